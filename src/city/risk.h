// Risks: buildings aging toward collapse and fire (tick 44), burning ruins
// spreading fire downwind and burning out (tick 43), unhappy houses sending
// protesters, criminals and rioters (tick 45), the year's wind, the search
// that sends a prefect to the nearest fire, and the commerce god's effects
// on the stores.
#pragma once
#include <cstdint>

inline constexpr int RISK_BURNING_LIST_SIZE = 500;
inline constexpr int RISK_BURNING_RUINS_MAX = 499;  // saved games hold one place fewer than the list

void risk_update_burning_ruins();
void risk_update_fire_and_collapse();
void risk_update_crime();
void risk_new_fire_direction();
// The length of the burning-ruin list found again after a saved game is
// loaded, whose file keeps the list but not its length.
void risk_list_burning_ruins();
// The commerce god's curse (major: the fullest store burns) and blessing.
void storage_god_curse(int32_t major);
void storage_god_blessing();

// Burning ruins this week (not capped), and the distance of the fire the last search found.
extern int32_t burning_ruins;
extern int32_t risk_nearest_fire_distance;
extern int32_t fire_spread_direction;  // a Direction, drawn at each year end
extern int16_t risk_burning_ruin_list[RISK_BURNING_LIST_SIZE];
extern int32_t risk_burning_ruin_count;
// Frame times of the last sounding fire, collapse and riot messages.
extern uint32_t alert_time_fire;
extern uint32_t alert_time_collapse;
extern uint32_t alert_time_riot;
// The nearest listed burning ruin that no prefect is on its way to; 0 when none.
int32_t risk_find_nearest_fire(int32_t x, int32_t y);
