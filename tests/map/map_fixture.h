// A map of a chosen size with a fixed random grid and an image index whose
// terrain groups start far apart, so image ids name their group and offset.
#pragma once
#include <cstdint>

#include "map/grid.h"

// Group g starts at map_fixture_group_base(g) for every terrain group.
int32_t map_fixture_group_base(int group);
void map_fixture_new(int32_t width, int32_t height);
// FNV-1a over the whole image grid.
uint32_t map_fixture_image_hash();
inline int32_t at(int32_t x, int32_t y) { return map_grid_offset(x, y); }
