// The special events: the earthquake with its size, the gladiator revolt and
// the message from Rome with their years, and the seven events that come at
// random when allowed.
#pragma once
#include <cstdint>

#include "ui/button.h"

inline constexpr int32_t SPECIAL_EVENT_ROWS = 10;
inline constexpr int32_t DATED_EVENT_ROWS = 3;

// The first buttons of rows 0..9, then the year buttons of rows 0..2.
extern TextButton editor_special_events_buttons[SPECIAL_EVENT_ROWS + DATED_EVENT_ROWS];

void editor_special_events_draw();
void window_special_events_input();
// button_param1: the row 0..9.
void editor_special_event_click();
// button_param1: the dated row 0..2.
void editor_special_event_year_click();
