// Routing grids: the passability of every tile for citizens, other walkers,
// boats and wall sentries, and the RouteClass that picks a figure's floods.
// Rebuilt whole after terrain or building changes (construction, clearing,
// undo, collapse, the monthly job, map set-up and loads); read by the floods.
#pragma once
#include <cstdint>

#include "map/grid.h"

// Citizen values: 0 road or walk-through building tile, 2 garden, ramp,
// rubble or fort ground, 4 clear land, 252 middle of a reservoir side,
// 253 aqueduct a road may cross, 255 blocked.
inline constexpr uint8_t ROUTE_CITIZEN_ROAD = 0;
inline constexpr uint8_t ROUTE_CITIZEN_PATH = 2;
inline constexpr uint8_t ROUTE_CITIZEN_CLEAR = 4;
inline constexpr uint8_t ROUTE_CITIZEN_RESERVOIR_SIDE = 252;
inline constexpr uint8_t ROUTE_CITIZEN_AQUEDUCT = 253;
// Non-citizen values: 0 free, 1 attacked building, 2 garden, ramp, rubble or
// aqueduct, 3 wall, 4 gatehouse, 5 fort.
inline constexpr uint8_t ROUTE_ENEMY_BUILDING = 1;
inline constexpr uint8_t ROUTE_ENEMY_PATH = 2;
inline constexpr uint8_t ROUTE_ENEMY_WALL = 3;
inline constexpr uint8_t ROUTE_ENEMY_GATEHOUSE = 4;
// Water values: 0 open, 253 under a low bridge, 254 the map's outermost ring.
inline constexpr uint8_t ROUTE_WATER_LOW_BRIDGE = 253;
inline constexpr uint8_t ROUTE_WATER_BORDER = 254;
inline constexpr uint8_t ROUTE_BLOCKED = 255;

extern MapGrid<uint8_t> route_grid_citizen;
extern MapGrid<uint8_t> route_grid_noncitizen;
extern MapGrid<uint8_t> route_grid_water;
extern MapGrid<uint8_t> route_grid_walls;

// A figure's RouteClass: which floods route it (any other value is citizen).
enum RouteClass : uint8_t {
    ROUTE_CLASS_CITIZEN = 0,
    ROUTE_CLASS_ROADS = 1,
    ROUTE_CLASS_ENEMY = 2,
    ROUTE_CLASS_ROADS_FIRST = 3,
    ROUTE_CLASS_WALLS = 4,
    ROUTE_CLASS_ANIMAL = 5,
};

// The citizen build also repairs building tiles that have no building; run it
// before the non-citizen build, which reads the repaired tiles.
void route_grid_build_citizen();
void route_grid_build_noncitizen();
void route_grid_build_water();
// Follows cityview_orientation: rebuild after every rotation.
void route_grid_build_walls();
void route_grid_clear_citizen();
