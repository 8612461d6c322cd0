// Buildings that stand over a road (the gatehouse and the arch carry it
// through along an axis), the walk to a multi-part building's first part, and
// the water-supply queries around a well. Used by the construction, its
// ghost, the rebuild after a turn, the water update and the well's window.
#pragma once
#include <cstdint>

// Axis 1: the road runs along the map's y axis; 2: along x; 0 none. The
// cursor tile (x, y) is shifted to the footprint's north-west tile by the view.
int32_t build_gatehouse_axis(int32_t x, int32_t y);
int32_t build_arch_axis(int32_t x, int32_t y);
// The road through a placed gatehouse (2 x 2) or arch (3 x 3) from (x, y).
void build_gatehouse_roads(int32_t x, int32_t y, int32_t axis);
void build_arch_roads(int32_t x, int32_t y, int32_t axis);
// First part of a multi-part building; 0 when its chain is longer than 9.
int32_t building_main_part(int32_t building_id);
// Every building in the square of radius around the building's tile gets
// its well supply.
void map_mark_well_supply(int32_t building_id, int32_t radius);
// 0 when a house in the square lacks fountain water, 1 all have it, 2 no house.
int32_t map_houses_in_range_watered(int32_t building_id, int32_t radius);
