// TerrainBits: the 16-bit set of a tile held in map_terrain, with the masks the
// construction, clearing and road tools test. Written by the brushes, terrain
// setters, footprints and construction; read everywhere on the map layer.
#pragma once
#include <cstdint>

enum TerrainBits : uint16_t {
    TERRAIN_TREE = 0x0001,
    TERRAIN_ROCK = 0x0002,
    TERRAIN_WATER = 0x0004,
    TERRAIN_BUILDING = 0x0008,
    TERRAIN_SHRUB = 0x0010,
    TERRAIN_GARDEN = 0x0020,
    TERRAIN_ROAD = 0x0040,
    TERRAIN_RESERVOIR_RANGE = 0x0080,
    TERRAIN_AQUEDUCT = 0x0100,
    TERRAIN_CLIFF = 0x0200,
    TERRAIN_ACCESS_RAMP = 0x0400,
    TERRAIN_MEADOW = 0x0800,
    TERRAIN_RUBBLE = 0x1000,
    TERRAIN_FOUNTAIN_RANGE = 0x2000,
    TERRAIN_WALL = 0x4000,
    TERRAIN_GATEHOUSE = 0x8000,
};

// Everything but the range bits and meadow: what stops a building.
inline constexpr uint16_t TERRAIN_MASK_BLOCKING = 0xd77f;
// What a footprint or a cleared tile keeps of the old terrain.
inline constexpr uint16_t TERRAIN_MASK_KEPT = 0x2e80;
// What a road or wall drag refuses.
inline constexpr uint16_t TERRAIN_MASK_BLOCKS_ROAD = 0x1237;
// Tree and water: beyond the edge neighbours see shore-less water and forest,
// builders see blocked land and routing an impassable tile.
inline constexpr uint16_t TERRAIN_OFF_MAP = TERRAIN_TREE | TERRAIN_WATER;

static_assert(TERRAIN_MASK_BLOCKING == (0xffff & ~(TERRAIN_RESERVOIR_RANGE | TERRAIN_MEADOW | TERRAIN_FOUNTAIN_RANGE)));
static_assert(TERRAIN_MASK_KEPT == (TERRAIN_RESERVOIR_RANGE | TERRAIN_CLIFF | TERRAIN_ACCESS_RAMP | TERRAIN_MEADOW | TERRAIN_FOUNTAIN_RANGE));
static_assert(TERRAIN_MASK_BLOCKS_ROAD == (TERRAIN_TREE | TERRAIN_ROCK | TERRAIN_WATER | TERRAIN_SHRUB | TERRAIN_GARDEN | TERRAIN_CLIFF | TERRAIN_RUBBLE));
