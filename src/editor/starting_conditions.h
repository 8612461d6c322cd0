// The starting conditions (rank, start year, funds, rescue loan, wheat from
// Rome, river drifters, the three milestones) and the start year dialog with
// its era. Opened from the first row of the scenario page.
#pragma once
#include <cstdint>

#include "ui/button.h"

inline constexpr int32_t STARTING_CONDITION_ROWS = 9;
inline constexpr int32_t RANK_COUNT = 10;

extern TextButton editor_starting_conditions_buttons[STARTING_CONDITION_ROWS];
extern TextButton editor_start_year_buttons[2];

void editor_starting_conditions_draw();
void window_starting_conditions_input();
void editor_start_year_draw();
void window_start_year_input();
// Backgrounds: the dialogs each window is drawn over.
void window_starting_conditions_background();
void window_start_year_background();

void editor_start_rank_click();
void editor_start_year_open_click();
// button_param1: 0 funds, 1 rescue loan.
void editor_money_click();
// button_param1: 0 wheat from Rome, 1 river drifters.
void editor_start_toggle_click();
// button_param1: the milestone 0..2.
void editor_milestone_click();
void editor_start_era_click();
void editor_start_year_click();
