// The editor's title picture (the window the start-up videos lead to) and the
// loading picture shown while the graphics load at start-up.
#pragma once
#include <cstdint>

#include "graphics/image_groups.h"
#include "shell/text_groups.h"

inline constexpr int32_t TEXT_TITLE_CLICK = 7;

// Background of window 60: title music, the picture and the line under it.
void window_editor_title_draw();
// Variant 0 clears the screen first.
void window_draw_loading_picture(int32_t variant);
