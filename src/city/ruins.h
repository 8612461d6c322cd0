// Ruins: any building that collapses or burns down becomes one ruin record
// per dry tile of its footprint. Called by fire and collapse, outbreaks,
// rioters and the earthquake.
#pragma once
#include <cstdint>

// The number of tiles of the old footprint (1, 4, 9, 16 or 25).
int32_t building_collapse(int32_t id, int32_t plague);
// The picture of a ruin at the grid offset; small houses leave their own.
int32_t ruin_image_id(int32_t grid_offset, int small_house);
