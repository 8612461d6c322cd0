// Directions on the tile grid: the step tables of Direction (declared with the
// grids) and the direction from one tile toward another in 8, 16 or
// ratio-weighted 8 steps. Pure functions, used by the figures to face and
// steer and by the path read-back and the construction walks.
#pragma once
#include <array>
#include <cstdint>

#include "map/grid.h"

struct DirDelta {
    int8_t x, y;
};
inline constexpr std::array<int32_t, 8> route_dir_offset = {-162, -161, 1, 163, 162, 161, -1, -163};
inline constexpr std::array<DirDelta, 8> route_dir_delta = {
    DirDelta{0, -1}, DirDelta{1, -1}, DirDelta{1, 0}, DirDelta{1, 1},
    DirDelta{0, 1},  DirDelta{-1, 1}, DirDelta{-1, 0}, DirDelta{-1, -1},
};
// For each direction toward a target, the four orthogonal steps in the order
// a construction walk tries them.
inline constexpr std::array<std::array<uint8_t, 4>, 8> route_dir_try_order = {{
    {DIR_NORTH, DIR_EAST, DIR_WEST, DIR_SOUTH},
    {DIR_NORTH, DIR_EAST, DIR_WEST, DIR_SOUTH},
    {DIR_EAST, DIR_SOUTH, DIR_NORTH, DIR_WEST},
    {DIR_EAST, DIR_SOUTH, DIR_NORTH, DIR_WEST},
    {DIR_SOUTH, DIR_WEST, DIR_EAST, DIR_NORTH},
    {DIR_SOUTH, DIR_WEST, DIR_EAST, DIR_NORTH},
    {DIR_WEST, DIR_NORTH, DIR_SOUTH, DIR_EAST},
    {DIR_WEST, DIR_NORTH, DIR_SOUTH, DIR_EAST},
}};

constexpr int32_t route_dir_opposite(int32_t d) { return (d + 4) & 7; }

// By the signs of the differences alone; DIR_NONE for the same tile.
int32_t route_direction(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// 0..15 clockwise from north (even values are Direction * 2); 0 for the same tile.
int32_t route_direction_16(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Diagonal only while neither axis distance is four times the other; 0 for the same tile.
int32_t route_direction_ratio(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// DIR_NONE within near tiles on both axes, else the orthogonal step along the
// longer axis (vertical on a tie).
int32_t route_direction_4_near(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t near);
