// The emperor's weekly watch over the city's debt and favour, his army sent,
// held back or recalled, and the distant battles fought on the empire map.
// The calendar calls emperor_update weekly and the battle step monthly; the
// fields live in the player's city record and are saved with it.
#pragma once
#include <cstdint>

inline constexpr int32_t MESSAGE_DEBT_BAILOUT = 16;
inline constexpr int32_t MESSAGE_DEBT_STAGE_2 = 17;
inline constexpr int32_t MESSAGE_DEBT_STAGE_3 = 18;
inline constexpr int32_t MESSAGE_EMPEROR_WARNING = 19;
inline constexpr int32_t MESSAGE_EMPEROR_ARMY_STAYS = 20;
inline constexpr int32_t MESSAGE_EMPEROR_ARMY_RECALLED = 21;
inline constexpr int32_t MESSAGE_DISTANT_BATTLE_NO_ARMY = 84;
inline constexpr int32_t MESSAGE_DISTANT_BATTLE_TOO_LATE = 85;
inline constexpr int32_t MESSAGE_DISTANT_BATTLE_LOST = 86;
inline constexpr int32_t MESSAGE_DISTANT_BATTLE_WON = 87;
inline constexpr int32_t MESSAGE_LEGIONS_RETURN_DEFEATED = 88;
inline constexpr int32_t MESSAGE_LEGIONS_RETURN_VICTORIOUS = 89;
inline constexpr int32_t MESSAGE_DISTANT_CITY_THREATENED_AGAIN = 90;
inline constexpr int32_t MESSAGE_EMPEROR_ARMY_DEFEATED_1 = 106;
inline constexpr int32_t MESSAGE_EMPEROR_ARMY_DEFEATED_2 = 107;
inline constexpr int32_t MESSAGE_EMPEROR_ARMY_DEFEATED_3 = 108;

inline constexpr int32_t EMPEROR_ARMY_WEEKS = 192;
inline constexpr int32_t DISTANT_BATTLE_MONTHS = 24;

void emperor_update();
// The imperial armies on the map go back to deploying round their lead army.
void emperor_army_set_wait();
// The imperial armies leave the map; the recall is announced once an army.
void emperor_army_recall();

void invasion_distant_battle_monthly();
// 1 won, 0 lost; the legions' losses are applied.
int invasion_distant_battle_outcome();
// The share of the legions lost in percent, from both strengths.
int32_t distant_battle_losses(int32_t roman_strength, int32_t enemy_strength);

void empire_threatened_city_restore();
void empire_threatened_city_lost();
