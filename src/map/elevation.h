// Land height in the editor: raising and lowering the 3 x 3 around the brush
// against the height where the drag began, access ramps, and the smoothing
// that evens out steep steps when the button is released. Called by the
// editor brush and the construction mouse handling.
#pragma once
#include <cstdint>

inline constexpr uint8_t ELEVATION_MAX = 5;

// The height of the tile where the drag began; set by the press.
extern int32_t build_start_elevation;

void editor_tile_raise(int32_t x, int32_t y);
void editor_tile_lower(int32_t x, int32_t y);
// A 2 x 2 ramp from (x, y) when a ramp direction fits there.
void editor_place_ramp(int32_t x, int32_t y);

// One pass in row order: a tile more than one step above a side neighbour
// (tested N, E, S, W; off the map counts as 0) goes down by one.
void terrain_elevation_smooth_pass();
// Four passes, then the height, rock, grass and meadow images of the map.
void terrain_elevation_smooth();
