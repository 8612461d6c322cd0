/*
 * Finds where a bridge can cross water, lays it as coded pieces on the map, and later recodes or
 * removes it. Scanning comes first: build_bridge_scan leaves the length, far end, step and
 * direction in globals, and build_bridge lays its tiles from those, so it has to be given the same
 * starting tile. Bridge tiles keep their water bit, gain the road bit and hold a piece code in
 * map_bridge. No list of bridges is kept; removal and counting find the whole bridge again by
 * walking along neighbouring pieces.
 */
#include "map/bridge.h"

#include <array>

#include "map/grid.h"
#include "map/routing.h"

int32_t bridge_length;
int32_t bridge_end_offset;
int32_t bridge_step;
int32_t bridge_direction;

namespace {

constexpr std::array<int32_t, 4> sides = {-MAP_GRID_SIDE, 1, MAP_GRID_SIDE, -1};
constexpr std::array<int32_t, 4> diagonals = {-MAP_GRID_SIDE - 1, -MAP_GRID_SIDE + 1, MAP_GRID_SIDE + 1,
                                              MAP_GRID_SIDE - 1};

int water(int32_t o) { return (map_terrain_at(o) & TERRAIN_WATER) != 0; }

int sides_water(int32_t o) {
    int n = 0;
    for (int32_t s : sides) n += water(o + s);
    return n;
}

int diagonals_water(int32_t o) {
    for (int32_t s : diagonals)
        if (!water(o + s)) return 0;
    return 1;
}

// The offset is checked first because map_bridge is indexed directly. A code on a tile without
// water does not count as a bridge.
int has_piece(int32_t o) { return map_offset_valid(o) && water(o) && map_bridge[o] != 0; }

// Pieces by view-relative direction d / 2 (0, 2, 4, 6).
constexpr std::array<uint8_t, 4> low_first = {1, 2, 3, 4};
// The last piece for a direction is the first piece of the opposite one: low_last for direction 0
// and low_first for direction 4 are both 3.
constexpr std::array<uint8_t, 4> low_last = {3, 4, 1, 2};
// Middle pieces depend only on the axis, so opposite directions share a code.
constexpr std::array<uint8_t, 4> low_middle = {5, 6, 5, 6};
constexpr std::array<uint8_t, 4> tall_first = {7, 8, 9, 10};
constexpr std::array<uint8_t, 4> tall_last = {9, 10, 7, 8};
constexpr std::array<uint8_t, 4> tall_pillar = {14, 15, 14, 15};
constexpr std::array<uint8_t, 4> tall_middle = {11, 12, 11, 12};
constexpr uint8_t TALL_BESIDE_END = 13;

// Gives the middle index, (n - 1) / 2, for lengths 9 to 16, and 8 for the rest. Up to length 8
// that index lies past the last tile, so such bridges get no pillar.
int32_t pillar_index(int32_t n) {
    switch (n) {
        case 9: case 10: return 4;
        case 11: case 12: return 5;
        case 13: case 14: return 6;
        case 15: case 16: return 7;
        default: return 8;
    }
}

// The first tile of the bridge through o and its step, or -1 when o is no bridge tile.
int32_t bridge_first(int32_t o, int32_t* step) {
    if (!has_piece(o)) return -1;
    // Counts pieces up to two tiles away along each axis, and the axis with more gives the step.
    // On a tie the bridge is taken to run down the grid.
    int a = has_piece(o - 2 * MAP_GRID_SIDE) + has_piece(o - MAP_GRID_SIDE) + has_piece(o + MAP_GRID_SIDE) +
            has_piece(o + 2 * MAP_GRID_SIDE);
    int b = has_piece(o - 2) + has_piece(o - 1) + has_piece(o + 1) + has_piece(o + 2);
    *step = a < b ? 1 : MAP_GRID_SIDE;
    while (has_piece(o - *step)) o -= *step;
    return o;
}

}  // namespace

// A tall bridge of 9 tiles with d = 0 gets the codes 7, 13, 11, 11, 14, 11, 11, 13, 9. d may be
// negative or above 7: -2 wraps to 6 and selects entry 3.
uint8_t bridge_piece_code(int tall, int32_t d, int32_t i, int32_t n) {
    size_t k = static_cast<size_t>(map_wrap(d, 8) / 2);
    if (!tall) {
        if (i == 0) return low_first[k];
        if (i == n - 1) return low_last[k];
        return low_middle[k];
    }
    if (i == n - 2 || i == 1) return TALL_BESIDE_END;
    if (i == n - 1) return tall_last[k];
    if (i == 0) return tall_first[k];
    if (i == pillar_index(n)) return tall_pillar[k];
    return tall_middle[k];
}

void build_bridge_scan(int32_t x, int32_t y) {
    bridge_end_offset = bridge_length = bridge_step = bridge_direction = 0;
    if (!map_tile_inside(x, y)) return;
    int32_t o = map_grid_offset(x, y);
    uint16_t t = map_terrain[o];
    // The start has to be open water with exactly one land side, which then fixes the direction of
    // the bridge.
    if (!(t & TERRAIN_WATER) || (t & (TERRAIN_ROAD | TERRAIN_BUILDING)) || sides_water(o) != 3) return;
    if (!water(o - MAP_GRID_SIDE)) bridge_step = MAP_GRID_SIDE, bridge_direction = 4;
    else if (!water(o + 1)) bridge_step = -1, bridge_direction = 6;
    else if (!water(o + MAP_GRID_SIDE)) bridge_step = -MAP_GRID_SIDE, bridge_direction = 0;
    else bridge_step = 1, bridge_direction = 2;
    // The length counts water tiles, including the start. In a channel three tiles wide the loop
    // stops at the third tile with length 3 and records that tile as the end.
    bridge_length = 1;
    int32_t cur = o;
    for (int32_t i = 0; i < BRIDGE_SCAN_STEPS; i++) {
        cur += bridge_step;
        bridge_length++;
        uint16_t next = map_terrain_at(cur + bridge_step);
        if (next & TERRAIN_TREE) return;  // also the border beyond the map
        if (next & TERRAIN_WATER) {
            // Something already stands ahead, or land touches a corner of the current tile. The
            // scan gives up with a length set but no end, so bridge_end_offset is what tells
            // success.
            if ((next & (TERRAIN_ROAD | TERRAIN_BUILDING)) || !diagonals_water(cur)) return;
            continue;
        }
        // The far shore has to be straight as well: the last water tile may touch land on one side
        // only.
        if (sides_water(cur) == 3) bridge_end_offset = cur;
        return;
    }
}

void build_bridge(int32_t x, int32_t y, int tall) {
    if (!bridge_end_offset || bridge_length <= 1 || (tall && bridge_length < TALL_BRIDGE_MIN) || !map_tile_inside(x, y)) {
        bridge_length = 0;
        return;
    }
    // Pieces are stored as seen in the current view, so the map rotation is taken off the grid
    // direction.
    int32_t d = map_wrap(bridge_direction - map_geometry.map_rotation, 8);
    int32_t o = map_grid_offset(x, y);
    for (int32_t i = 0; i < bridge_length; i++, o += bridge_step) {
        if (!map_offset_valid(o)) break;
        map_terrain[o] |= TERRAIN_ROAD;
        map_bridge[o] = bridge_piece_code(tall, d, i, bridge_length);
    }
    // The new road bits change where things can pass, so the routing grids are rebuilt once all
    // tiles are laid.
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_water();
}

void bridge_remove(int32_t grid_offset, int count_only) {
    int32_t step = 0;
    int32_t o = bridge_first(grid_offset, &step);
    if (o < 0) return;
    // The loop tests the next tile, so clearing the current one does not end the walk. The first
    // tile has to be found beforehand, while the pieces still exist.
    for (; has_piece(o); o += step) {
        if (count_only) {
            map_tile_bits[o] |= TILE_BRIDGE_REMOVE;
        } else {
            map_bridge[o] = 0;
            map_terrain[o] &= static_cast<uint16_t>(~TERRAIN_ROAD);
        }
    }
}

int32_t bridge_figure_count(int32_t grid_offset) {
    int32_t step = 0;
    int32_t o = bridge_first(grid_offset, &step);
    if (o < 0) return 0;
    int32_t n = 0;
    for (; has_piece(o); o += step) {
        // Counts tiles, not figures: two figures on one tile add 1.
        if (map_figure_ids[o]) n++;
        map_tile_bits[o] &= static_cast<uint8_t>(~TILE_BRIDGE_REMOVE);
    }
    return n;
}

void bridges_rotate_pieces(int32_t last_dir) {
    // Each table maps an old code to its new one, and the two undo each other: left turns 1 into
    // 2, right turns 2 into 1. Code 13 looks the same from all directions and maps to itself.
    static constexpr std::array<uint8_t, 16> left = {0, 2, 3, 4, 1, 6, 5, 8, 9, 10, 7, 12, 11, 13, 15, 14};
    static constexpr std::array<uint8_t, 16> right = {0, 4, 1, 2, 3, 6, 5, 10, 7, 8, 9, 12, 11, 13, 15, 14};
    for (int32_t o = 0; o < MAP_GRID_TILES; o++) {
        uint8_t c = map_bridge[o];
        // Codes of 16 and above would run past the tables, so they are left alone.
        if (!c || c >= 16 || !(map_terrain[o] & TERRAIN_WATER)) continue;
        map_bridge[o] = last_dir == 1 ? left[c] : right[c];
    }
}
