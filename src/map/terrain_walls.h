// Wall images: each wall tile shows the piece its wall neighbours call for,
// with ends and junctions of their own beside gatehouses. Called by the wall
// drag, construction of gatehouses and towers, and the rebuild after a turn.
#pragma once
#include <cstdint>

// set 1 makes the tile pure wall (every other bit goes), 0 removes the wall
// bit; then the wall images of the 3 x 3 square are re-picked.
void terrain_set_wall(int32_t x, int32_t y, int set);
// The size x size square from (x - 1, y - 1), clipped.
void terrain_refresh_walls_area(int32_t x, int32_t y, int32_t size);
void terrain_refresh_walls();

// Neighbour fills for map_scan_offset: the four sides that are gatehouse
// tiles, then the four sides that are wall added to them.
void terrain_neighbours_gatehouses();
void terrain_neighbours_add_walls();
// Building id of the gatehouse tile at map_scan_offset + delta (a side), or 0.
int32_t terrain_gatehouse_beside(int32_t delta);
// Junction class 0..4 of the wall at map_scan_offset with the gatehouse on
// the side at delta.
int32_t terrain_wall_gate_junction(int32_t delta, int32_t gatehouse_id);
