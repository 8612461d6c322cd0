// Images of natural terrain: grass blocks, trees by density, shrub, meadow,
// rubble, rock blocks, earthquake cracks, water shores, gardens, cliffs and
// ramps, each chosen from the tile's bits, its neighbours and map_random.
// Called by the brushes, map set-up and loading, footprint removal,
// construction, the earthquake and the city simulation.
#pragma once
#include <cstdint>

#include "graphics/image_groups.h"  // the groups the terrain draws

// First image id of a group of the loaded index (0 for a group number out of range).
int32_t terrain_group(int group);
// Writes the image of a single tile: its own anchor, no footprint size.
void terrain_set_single_image(int32_t offset, int32_t image_id);

// Setters of one tile that re-pick the kind's images in the 3 x 3 square around it.
void terrain_set_tree(int32_t x, int32_t y, int set);
void terrain_set_meadow(int32_t x, int32_t y, int set);
void terrain_set_water(int32_t x, int32_t y, int set);
void terrain_set_crack(int32_t x, int32_t y, int set);
void terrain_set_shrub(int32_t x, int32_t y, int set);  // its own tile only
void terrain_set_rubble_image(int32_t x, int32_t y);

// Refreshes of a rectangle, each bound clipped to the map.
void terrain_refresh_trees(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void terrain_refresh_water(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void terrain_refresh_cracks(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void terrain_refresh_shrub(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void terrain_refresh_meadow(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void terrain_refresh_rubble(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void terrain_refresh_grass(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void terrain_refresh_elevation(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Whole map.
void terrain_fill_grass();
void terrain_refresh_rocks();
void terrain_refresh_gardens();
void terrain_gardens_from_images();
