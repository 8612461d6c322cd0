// The construction preview of the city view: the tinted ghost of the building
// or tool under the mouse, green where it can stand, or the diamond outlines
// of its footprint tiles, red for each tile that blocks it. Drawn by
// cityview_draw after the row pass; only shows, placing is build_place.
#pragma once
#include <array>
#include <cstdint>

inline constexpr uint16_t PREVIEW_GREEN = 0x1fe3;
inline constexpr uint16_t PREVIEW_RED = 0xf863;
inline constexpr uint32_t PREVIEW_AXIS_TOGGLE_MS = 1500;

struct PreviewStep {
    int8_t dx, dy;
};
// Footprint tiles from the cursor for view rotation 0, so that the first
// N * N entries form the N x N square; turned views turn the steps.
extern const std::array<PreviewStep, 25> preview_tile_steps;
struct PreviewScreenStep {
    int16_t x, y;
};
// Screen offset of tile k from the cursor cell, the same under every rotation.
extern const std::array<PreviewScreenStep, 25> preview_tile_screen_steps;
inline constexpr std::array<int32_t, 6> preview_tile_count = {0, 1, 4, 9, 16, 25};
extern uint32_t build_preview_axis_ms;

void cityview_draw_preview();
// Tile k of the footprint at the cursor (cx, cy) under the rotation.
void preview_tile(int32_t rotation, int32_t k, int32_t cx, int32_t cy, int32_t* x, int32_t* y);
