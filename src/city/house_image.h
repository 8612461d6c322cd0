// House pictures: the image of every level with its variant by the tile's
// random bits, the merged block of four small houses and the vacant plot.
// Read by every step that redraws a house.
#pragma once
#include <cstdint>

// The picture of a house of this level standing at the grid offset (levels
// with one picture ignore the offset).
int32_t house_image_id(int32_t level, int32_t grid_offset);
int32_t house_merged_image_id(int32_t level);
int32_t house_vacant_image_id();
