// House footprints: four equal small houses joining into a merged block, the
// growth of a house over its neighbours into 2x2, 3x3 and 4x4 houses, the
// splits back into small houses, the vacant plot and the picture of every
// level. Called by the evolve pass, emigration and the immigrants' arrival.
#pragma once
#include <cstdint>

// The merge origin of the growth step under way (tile of the square's top left).
extern int32_t house_merge_origin_x;
extern int32_t house_merge_origin_y;

int house_merge_lowest(int32_t id);
int house_find_room(int32_t id, int32_t tiles);
void house_split_neighbours(int32_t id, int32_t tiles);
int32_t house_absorb_neighbours(int32_t id, int32_t tiles);
void house_grow_2x2(int32_t id, int32_t people);
void house_grow_3x3(int32_t id, int32_t people);
void house_grow_4x4(int32_t id, int32_t people);
// The whole growth of a level-9, -13 or -17 house: room search, splits,
// absorbing and the growth step; 1 when the house grew.
int house_grow(int32_t id);
void house_merge_into_block(int32_t id, int32_t people);
void house_split_merged_block(int32_t id);
void house_split_2x2(int32_t id);
void house_split_3x3(int32_t id);
void house_devolve_3x3(int32_t id);
void house_devolve_4x4(int32_t id);
void house_change_level(int32_t id, int32_t type);
void house_make_vacant(int32_t id);
