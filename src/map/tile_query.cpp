/*
 * Builds tables of the square rings around a footprint and uses them to test terrain and to spread
 * desirability. For each footprint size the rings lie one after another in a single list, and
 * map_ring_start and map_ring_count cut out the ring at distance d. Queries check their arguments
 * first, then take a short path when the whole ring fits in the map and its one-tile border, or
 * else test tile by tile. Most tables are compile-time constants; map_ring_offsets is filled by
 * map_build_ring_tables and holds zeros until then.
 */
#include "map/tile_query.h"

#include "map/grid.h"
#include "map/terrain.h"

int32_t map_result_x;
int32_t map_result_y;

namespace {

using RingList = std::array<RingCoord, MAP_RING_ENTRIES>;

// The ring is the edge of a square of side s + 2d, which has 4 * (side - 1) tiles: s = 3 and d = 2
// give side 7 and 24 tiles.
constexpr int ring_count(int s, int d) { return 4 * (s + 2 * d - 1); }

constexpr std::array<RingList, MAP_RING_SIZES + 1> ring_coords() {
    std::array<RingList, MAP_RING_SIZES + 1> out{};
    for (int s = 1; s <= MAP_RING_SIZES; s++) {
        int n = 0;
        for (int d = 1; d <= MAP_RINGS; d++) {
            // The perimeter clockwise from its north-west corner, then turned
            // to start at (0, -d): the first d entries go to the end.
            RingCoord walk[MAP_RING_ENTRIES] = {};
            int k = 0;
            int lo = -d, hi = s - 1 + d;
            for (int x = lo; x <= hi; x++) walk[k++] = {static_cast<int8_t>(x), static_cast<int8_t>(lo)};
            for (int y = lo + 1; y <= hi; y++) walk[k++] = {static_cast<int8_t>(hi), static_cast<int8_t>(y)};
            for (int x = hi - 1; x >= lo; x--) walk[k++] = {static_cast<int8_t>(x), static_cast<int8_t>(hi)};
            for (int y = hi - 1; y > lo; y--) walk[k++] = {static_cast<int8_t>(lo), static_cast<int8_t>(y)};
            // For s = 1 and d = 1 the walk begins (-1, -1), (0, -1), so starting at i + 1 puts (0,
            // -1) first and the corner last.
            for (int i = 0; i < k; i++) out[s][n++] = walk[(i + d) % k];
        }
    }
    return out;
}

// With start 0 it yields the ring lengths, otherwise the index of each ring's first entry: size 1
// has lengths 8, 16, 24 and starts 0, 8, 24.
constexpr std::array<std::array<int16_t, MAP_RINGS + 1>, MAP_RING_SIZES + 1> ring_table(int start) {
    std::array<std::array<int16_t, MAP_RINGS + 1>, MAP_RING_SIZES + 1> out{};
    for (int s = 1; s <= MAP_RING_SIZES; s++) {
        int sum = 0;
        for (int d = 1; d <= MAP_RINGS; d++) {
            out[s][d] = static_cast<int16_t>(start ? sum : ring_count(s, d));
            sum += ring_count(s, d);
        }
    }
    return out;
}

// Over six rings 4 * (s + 2d - 1) adds up to 24 * s + 144, so the largest size fills its list
// exactly; smaller sizes leave zeros at the end.
static_assert(24 * MAP_RING_SIZES + 144 == MAP_RING_ENTRIES);

// The rings around one tile as grid-offset steps, for the tests of tiles far
// enough from the edge that no step leaves the grid.
constexpr std::array<int32_t, MAP_RING_ENTRIES> single_tile_ring_steps() {
    const RingList coords = ring_coords()[1];
    std::array<int32_t, MAP_RING_ENTRIES> out{};
    for (size_t i = 0; i < out.size(); i++) out[i] = coords[i].dx + MAP_GRID_SIDE * coords[i].dy;
    return out;
}
constexpr std::array<int32_t, MAP_RING_ENTRIES> single_ring_steps = single_tile_ring_steps();

}  // namespace

const std::array<RingList, MAP_RING_SIZES + 1> map_ring_coords = ring_coords();
const std::array<std::array<int16_t, MAP_RINGS + 1>, MAP_RING_SIZES + 1> map_ring_count = ring_table(0);
const std::array<std::array<int16_t, MAP_RINGS + 1>, MAP_RING_SIZES + 1> map_ring_start = ring_table(1);
std::array<std::array<int32_t, MAP_RING_ENTRIES>, MAP_RING_SIZES + 1> map_ring_offsets;

void map_build_ring_tables() {
    for (int s = 1; s <= MAP_RING_SIZES; s++)
        for (int d = 1; d <= MAP_RINGS; d++)
            for (int i = 0; i < map_ring_count[s][d]; i++) {
                const RingCoord& c = map_ring_coords[s][map_ring_start[s][d] + i];
                map_ring_offsets[s][map_ring_start[s][d] + i] = c.dx + MAP_GRID_SIDE * c.dy;
            }
}

// The range tests come before the table lookup, which relies on them for its indices.
static int ring_args_valid(int32_t size, int32_t d, int32_t index) {
    return size >= 1 && size <= MAP_RING_SIZES && d >= 1 && d <= MAP_RINGS && index >= 0 &&
           index < map_ring_count[size][d];
}

// The border ring counts as not outside: on a map 40 wide, x from -1 to 40 is accepted. Invalid
// arguments count as outside.
int map_ring_tile_outside(int32_t x, int32_t y, int32_t size, int32_t d, int32_t index) {
    if (!ring_args_valid(size, d, index)) return 1;
    const RingCoord& c = map_ring_coords[size][map_ring_start[size][d] + index];
    int32_t tx = x + c.dx, ty = y + c.dy;
    return tx < -1 || ty < -1 || tx > map_geometry.map_width || ty > map_geometry.map_height;
}

// Every ring tile that is not outside lies in the map or its border ring, so
// its grid offset is always inside the 162 x 162 square.
int map_ring_all(int32_t x, int32_t y, int32_t d, uint16_t bits) {
    // Looks only at the ring at distance d, not at the tiles within it, and one matching bit per
    // tile is enough. Tiles outside are skipped, so they cannot make the test fail; an invalid d
    // gives 0.
    if (!ring_args_valid(1, d, 0)) return 0;
    if (x - d >= -1 && y - d >= -1 && x + d <= map_geometry.map_width && y + d <= map_geometry.map_height) {
        const uint16_t* centre = &map_terrain[static_cast<size_t>(map_grid_offset(x, y))];
        const int32_t* steps = &single_ring_steps[static_cast<size_t>(map_ring_start[1][d])];
        for (int32_t i = 0; i < map_ring_count[1][d]; i++)
            if (!(centre[steps[i]] & bits)) return 0;
        return 1;
    }
    for (int32_t i = 0; i < map_ring_count[1][d]; i++) {
        if (map_ring_tile_outside(x, y, 1, d, i)) continue;
        const RingCoord& c = map_ring_coords[1][map_ring_start[1][d] + i];
        if (!(map_terrain_at(map_grid_offset(x + c.dx, y + c.dy)) & bits)) return 0;
    }
    return 1;
}

int map_ring_all_tree_or_rock(int32_t x, int32_t y, int32_t d) { return map_ring_all(x, y, d, TERRAIN_TREE | TERRAIN_ROCK); }

int map_ring_all_meadow(int32_t x, int32_t y, int32_t d) { return map_ring_all(x, y, d, TERRAIN_MEADOW); }


void map_desirability_add_ring(int32_t x, int32_t y, int32_t size, int32_t d, int32_t value) {
    if (!ring_args_valid(size, d, 0)) return;
    const MapGeometry& g = map_geometry;
    int whole = x - d >= -1 && y - d >= -1 && x + d + size - 1 <= g.map_width && y + d + size - 1 <= g.map_height;
    // The ring is read into locals first: every byte stored into the grid
    // may alias any table, so the loop would read them all again per tile.
    const RingCoord* ring = &map_ring_coords[size][map_ring_start[size][d]];
    const int32_t count = map_ring_count[size][d];
    const int32_t centre = map_grid_offset(x, y);
    int8_t* grid = map_desirability.data();
    auto add = [grid, value](int32_t o) {
        if (!map_offset_valid(o)) return;
        // The sum is formed in 32 bits because 100 + 100 would not fit an int8_t. Clamping on
        // every add makes the order count: 95 + 10 is stored as 100, and a later -10 leaves 90.
        int32_t v = grid[o] + value;
        grid[o] = static_cast<int8_t>(v < -100 ? -100 : v > 100 ? 100 : v);
    };
    if (whole) {
        for (int32_t i = 0; i < count; i++) add(centre + ring[i].dx + MAP_GRID_SIDE * ring[i].dy);
        return;
    }
    for (int32_t i = 0; i < count; i++)
        if (!map_ring_tile_outside(x, y, size, d, i)) add(centre + ring[i].dx + MAP_GRID_SIDE * ring[i].dy);
}

// The value changes by step after every rings_per_step rings: value 10, two rings per step, step
// -3 and range 5 add 10, 10, 7, 7, 4. The footprint itself gets nothing, as the rings start at
// distance 1.
void map_desirability_add(int32_t x, int32_t y, int32_t size, int32_t value, int32_t rings_per_step, int32_t step,
                          int32_t range) {
    if (size <= 0) return;
    int32_t counter = 0;
    for (int32_t d = 1; d <= range && d <= MAP_RINGS; d++) {
        map_desirability_add_ring(x, y, size, d, value);
        if (++counter >= rings_per_step) {
            value += step;
            counter = 0;
        }
    }
}
