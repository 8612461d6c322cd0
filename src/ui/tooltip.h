// Tooltips: the pending box and the window it was started on. Updated and
// drawn by the frame driver every frame.
#pragma once
#include <cstdint>

extern int32_t tooltip_id;
extern uint8_t tooltip_saved_window;

void tooltip_update();
void tooltip_update_city();
void tooltip_draw();
void tooltip_clear();
