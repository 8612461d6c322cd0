// The editor tools: the current terrain tool and the brush size. Set by the
// editor side panel, applied by the city view while the button is held.
#pragma once
#include <cstdint>

// stub: replaced when its module is built
extern int32_t editor_tool;
extern int32_t editor_brush_size;  // 0..4: diamonds of 1, 5, 13, 25, 41 tiles
