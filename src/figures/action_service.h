// Roaming service walkers: priests, teachers, doctors, barbers, bath workers,
// market traders, school children, patricians and missionaries wander the
// roads from their building, serving what they pass, and walk back. Entries
// of the figure action table; the shared roaming step also drives the labour
// seeker.
#pragma once
#include <cstdint>

inline constexpr uint8_t ACTION_ROAMING = 125;
inline constexpr uint8_t ACTION_ROAMING_RETURNING = 126;

// One tick of the roaming family for figure_current_id, at steps a tick.
void figure_roam_step(int32_t steps);

void figure_action_market_trader();
void figure_action_priest();
void figure_action_school_child();
void figure_action_teacher();
void figure_action_librarian();
void figure_action_barber();
void figure_action_bathhouse_worker();
void figure_action_doctor();
void figure_action_surgeon();
void figure_action_type_35();
void figure_action_patrician();
void figure_action_missionary();
