// Aqueduct images: each aqueduct tile shows the piece its connections call for
// (other aqueducts, the middle of a reservoir's side, preview-marked tiles),
// full or dry, with crossing pieces where it runs over a road. Called by the
// aqueduct drags, the road images, the water update and the rebuild after a turn.
#pragma once
#include <cstdint>

inline constexpr int32_t AQUEDUCT_DRY = 15;  // a dry image lies this far above its full one

void terrain_set_aqueduct_bit(int32_t x, int32_t y);
void terrain_set_aqueduct_image(int32_t x, int32_t y, int dry);
void terrain_refresh_aqueducts(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int all_dry);
// Fills map_neighbours for map_scan_offset with the tile's aqueduct connections.
void terrain_aqueduct_neighbours();
// The image of a road tile that carries an aqueduct, for map_scan_offset.
void terrain_crossing_image();
