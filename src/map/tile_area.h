// Area operations over a footprint grown by a radius: the square from
// (x - r, y - r) to (x + size - 1 + r, y + size - 1 + r), clamped to the map,
// scanned row by row with map_result_x / map_result_y as the scan position.
// Used by the placement rules, the ghost, clear land and the natives.
#pragma once
#include <cstdint>

void map_area_set_bits(int32_t x, int32_t y, int32_t size, int32_t r, uint16_t bits);
void map_area_and_bits(int32_t x, int32_t y, int32_t size, int32_t r, uint16_t mask);
int map_area_any_bits(int32_t x, int32_t y, int32_t size, int32_t r, uint16_t bits);
// 1 when every tile has at least one of the bits.
int map_area_all_bits(int32_t x, int32_t y, int32_t size, int32_t r, uint16_t bits);
// 1 when a tile other than skip_offset has no terrain bit at all.
int map_area_has_bare_tile(int32_t x, int32_t y, int32_t size, int32_t r, int32_t skip_offset);
void map_area_mark_unrest(int32_t x, int32_t y, int32_t size, int32_t r);
void map_area_unmark_unrest(int32_t x, int32_t y, int32_t size, int32_t r);
// 1 when a tile holds a building that is not a mission post or a native one.
int map_area_has_settler_building(int32_t x, int32_t y, int32_t size, int32_t r);
// The size x size square without radius; tiles off the map are skipped. 1
// when an inside tile has any of the bits (that tile in map_result_x / _y).
int map_area_has_bits(int32_t x, int32_t y, int32_t size, uint16_t bits);
