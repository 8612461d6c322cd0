// Invasions of the scenario: the warning table shown on the empire map, the
// monthly step that reveals warnings and lands armies, and the spawner that
// turns an invader kind and a head count into army formations at a landing
// tile. Set up at the scenario start; the warnings and the last invasion id
// are saved with the game. The emperor and the war god land through it too.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int INVASION_WARNING_COUNT = 101;  // entry 0 is never filled by the set-up
inline constexpr int INVASION_POINTS = 8;
inline constexpr int INVASION_POINT_RANDOM = 8;
inline constexpr int INVASION_KIND_COUNT = 12;
inline constexpr int INVASION_KIND_IMPERIAL = 11;
inline constexpr int INVASION_SOLDIERS_MAX = 150;
inline constexpr int INVASION_ENEMY_COUNT = 20;
inline constexpr int INVASION_LANDING_POINTS = 7;    // per landing group
inline constexpr int32_t INVASION_ENTRY_CURSE = 23;
inline constexpr int32_t INVASION_ENTRY_EMPEROR = 24;
inline constexpr int16_t INVASION_LAST_ID_MAX = 32000;

enum InvasionType : int16_t {
    INVASION_TYPE_NONE = 0,
    INVASION_TYPE_UPRISING = 1,
    INVASION_TYPE_ENEMY = 2,
    INVASION_TYPE_CAESAR = 3,
    INVASION_TYPE_DISTANT_BATTLE = 4,
};

inline constexpr int32_t MESSAGE_UPRISING = 22;
inline constexpr int32_t MESSAGE_ENEMY_INVASION = 23;
inline constexpr int32_t MESSAGE_EMPEROR_ARMY = 24;
inline constexpr int32_t MESSAGE_INVASION_WARNING_CLASS3 = 25;  // far away
inline constexpr int32_t MESSAGE_INVASION_WARNING_CLASS2 = 26;
inline constexpr int32_t MESSAGE_INVASION_WARNING_CLASS1 = 27;  // the last stop before the city
inline constexpr int32_t MESSAGE_ENEMY_INVASION_FOREIGN = 114;
inline constexpr int32_t MESSAGE_CURSE_UPRISING = 121;

// One warning of an approaching army at a landing point of the empire map.
struct InvasionWarning {
    uint8_t in_use;
    uint8_t visible;
    uint8_t landing_group;
    uint8_t point_number;  // 1 = the last stop before the city
    int16_t x, y;
    int16_t image_id;
    int16_t empire_object;
    int16_t month_shown;
    int16_t year_shown;
    int32_t months_until_visible;
    uint8_t invasion_entry;  // the schedule entry 0..19
    uint8_t reserved_15[11];
};
static_assert(sizeof(InvasionWarning) == 32);
static_assert(offsetof(InvasionWarning, x) == 0x04);
static_assert(offsetof(InvasionWarning, image_id) == 0x08);
static_assert(offsetof(InvasionWarning, empire_object) == 0x0a);
static_assert(offsetof(InvasionWarning, month_shown) == 0x0c);
static_assert(offsetof(InvasionWarning, year_shown) == 0x0e);
static_assert(offsetof(InvasionWarning, months_until_visible) == 0x10);
static_assert(offsetof(InvasionWarning, invasion_entry) == 0x14);
static_assert(sizeof(InvasionWarning) * INVASION_WARNING_COUNT == 3232);

// The figures of an invader kind: up to three figure types with their share
// in percent (the first takes what the others leave) and the army's layout.
struct InvasionComposition {
    int32_t share[3];
    int32_t figure_type[3];
    int32_t layout;
};

extern std::array<InvasionWarning, INVASION_WARNING_COUNT> invasion_warnings;
extern int32_t invasion_landing_group;      // the group the next announced invasion uses
extern uint8_t invasion_landing_group_max;  // the highest group on the empire map
extern int16_t invasion_last_id;            // 1..32000, wrapping to 1

extern const std::array<InvasionComposition, INVASION_KIND_COUNT> invasion_compositions;
extern const std::array<int32_t, INVASION_ENEMY_COUNT> invasion_enemy_kinds;
extern const std::array<int32_t, 20> invasion_curse_sizes;

void invasion_setup();
void invasion_monthly();
// The empire object of landing point n of the current group; 0 when none.
int32_t invasion_landing_point(int32_t n);
// 1 when a warning is shown on the empire map (never in the editor).
int invasion_warning_active();
// The grid offset of the landing tile, -1 when nothing landed. point 0..7 or
// INVASION_POINT_RANDOM; entry 0..19, or the curse's or the emperor's.
int32_t invasion_spawn(int32_t kind, int32_t soldiers, int32_t point, int32_t attack_type, int32_t entry);
// The war god's uprising: 1 when one was spawned.
int invasion_spawn_curse();

// The head count of each figure type of a kind, and how a head count of one
// type is split into formations (zeros past the last); both as the spawner does.
std::array<int32_t, 3> invasion_soldiers_per_type(int32_t kind, int32_t soldiers);
std::array<int32_t, 3> invasion_formation_sizes(int32_t soldiers);
