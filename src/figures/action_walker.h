// The building walkers that leave their building in a straight line, roam
// the roads for a fixed time and walk back in: labour seekers, tax
// collectors and engineers (prefects share the walk), and the debris of an
// explosion. Entries of the figure action table.
#pragma once
#include <cstdint>

struct FigureRecord;

inline constexpr uint8_t ACTION_TAX_COLLECTOR_INSIDE = 40;
inline constexpr uint8_t ACTION_ENGINEER_INSIDE = 60;
inline constexpr uint8_t ACTION_PREFECT_INSIDE = 70;
// Offsets from a walker's first state.
inline constexpr uint8_t WALKER_INSIDE = 0;
inline constexpr uint8_t WALKER_LINE = 1;  // walking out of or into the building
inline constexpr uint8_t WALKER_ROAMING = 2;
inline constexpr uint8_t WALKER_RETURNING = 3;

inline constexpr int32_t EXPLOSION_TICKS = 45;

// The walk of states first..first + 3; release_on_turn also drops the route
// when the roaming time is over (prefects).
void figure_walker_walk(int32_t id, FigureRecord& f, int32_t first, int release_on_turn);
// The home is gone or has sent another walker in this one's place.
int figure_walker_home_lost(const FigureRecord& f, int32_t id);
// Heads for the road next to home (the returning state), or marks the walker
// for removal when there is none; 1 when it heads home.
int figure_walker_head_home(int32_t id, FigureRecord& f, int32_t first);

void figure_action_labour_seeker();
void figure_action_explosion();
void figure_action_tax_collector();
void figure_action_engineer();
