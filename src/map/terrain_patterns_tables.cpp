// The neighbour-pattern tables. Each row is written as in the design notes: a
// pattern of eight characters N NE E SE S SW W NW ('#' present, '.' absent,
// '?' any), the image offsets for the four rotations, and how many records the
// row stands for. A row of two or four records continues with the pattern
// turned a quarter clockwise each time (the west requirement moves to north)
// and its offsets shifted by one rotation.
#include <array>

#include "map/grid.h"
#include "map/terrain_patterns.h"

namespace {

struct PatternRow {
    const char* pattern;
    std::array<uint8_t, 4> offsets;
    uint8_t variants;
    uint8_t repeat;                // 1, 2 or 4 records
    std::array<uint8_t, 4> shape;  // per record of the row
};

// Not constexpr: reaching it while a table is built at compile time stops the build.
inline void rows_do_not_fill_the_table() {}

// Any character other than '#' and '.' becomes 2, so a mistyped one silently matches both states.
constexpr uint8_t requirement(char c) { return c == '#' ? 1 : c == '.' ? 0 : 2; }

// Writes the records in row order, which is also the order of matching. Each repeat emits p and
// then turns it: "#?#?#?.?" with offsets {47, 46, 45, 44} is followed by ".?#?#?#?" with {44, 47,
// 46, 45}. The turned record thus shows at one rotation what the unturned one shows at the
// rotation before. The shape is not turned but read per record from the row.
template <size_t N, size_t R>
constexpr std::array<TerrainPattern, N> expand(const std::array<PatternRow, R>& rows) {
    std::array<TerrainPattern, N> out{};
    size_t n = 0;
    for (const PatternRow& row : rows) {
        TerrainPattern p{};
        for (int i = 0; i < 8; i++) p.requirements[i] = requirement(row.pattern[i]);
        for (int k = 0; k < 4; k++) p.offsets[k] = row.offsets[k];
        p.variants = row.variants;
        for (int r = 0; r < row.repeat; r++) {
            p.shape = row.shape[r];
            out[n++] = p;
            TerrainPattern next = p;
            // Entries are 45 degrees apart, so a quarter turn moves them by two: north (0) takes
            // west (6), east (2) takes north (0).
            for (int i = 0; i < 8; i++) next.requirements[i] = p.requirements[map_wrap(i - 2, 8)];
            for (int k = 0; k < 4; k++) next.offsets[k] = p.offsets[map_wrap(k - 1, 4)];
            p = next;
        }
    }
    // The repeats must add up to N. Too few reach the non-constexpr call, and too many index past
    // the end of out; either one stops the constant evaluation.
    if (n != N) rows_do_not_fill_the_table();
    return out;
}

// One shape for all records of a row; the matcher hands it on in terrain_match_shape.
constexpr std::array<uint8_t, 4> S0 = {0, 0, 0, 0};
constexpr std::array<uint8_t, 4> S2 = {2, 2, 2, 2};
constexpr std::array<uint8_t, 4> S4 = {4, 4, 4, 4};

// The rows sort by the four sides first and look at a diagonal only where both sides next to it
// are absent. Together they match each of the 256 neighbour sets. Offsets in a row are spaced by
// its variant count: {16, 12, 8, 20} with 4 variants leaves room for 16 to 19, 12 to 15, 8 to 11
// and 20 to 23.
constexpr auto water = expand<TERRAIN_PATTERNS_WATER>(std::array<PatternRow, 16>{{
    {"#?#?#?#?", {79, 79, 79, 79}, 1, 1, S0},
    {"#?#?#?.?", {47, 46, 45, 44}, 1, 4, S0},
    {"#?.?#?.?", {40, 42, 40, 42}, 2, 2, S0},
    {"#?#?...?", {32, 28, 24, 36}, 4, 4, S0},
    {"#?#?.#.?", {77, 76, 75, 78}, 1, 4, S0},
    {"#?.....?", {16, 12, 8, 20}, 4, 4, S0},
    {"#?.#...?", {69, 66, 63, 72}, 1, 4, S0},
    {"#?...#.?", {70, 67, 64, 73}, 1, 4, S0},
    {"#?.#.#.?", {71, 68, 65, 74}, 1, 4, S0},
    {".#.#.#.#", {62, 62, 62, 62}, 1, 1, S0},
    {".#.#.#..", {60, 59, 58, 61}, 1, 4, S0},
    {".#...#..", {48, 49, 48, 49}, 1, 2, S0},
    {".#.#....", {56, 55, 54, 57}, 1, 4, S0},
    {".#......", {52, 51, 50, 53}, 1, 4, S0},
    {"........", {0, 0, 0, 0}, 6, 1, S0},
    {"........", {0, 0, 0, 0}, 0, 1, S0},
}});

// Diagonals are ignored here, so only the pattern of the four sides picks the record.
constexpr auto crack = expand<TERRAIN_PATTERNS_CRACK>(std::array<PatternRow, 7>{{
    {"#?#?#?#?", {29, 29, 29, 29}, 1, 1, S0},
    {"#?#?#?.?", {25, 28, 27, 26}, 1, 4, S0},
    {"#?#?.?.?", {8, 14, 12, 10}, 2, 4, S0},
    {"#?.?#?.?", {0, 4, 0, 4}, 4, 2, S0},
    {"#?.?.?.?", {16, 22, 18, 20}, 2, 4, S0},
    {".?.?.?.?", {24, 24, 24, 24}, 1, 1, S0},
    {"????????", {24, 24, 24, 24}, 1, 1, S0},
}});

constexpr auto elevation = expand<TERRAIN_PATTERNS_ELEVATION>(std::array<PatternRow, 5>{{
    {"########", {44, 44, 44, 44}, 1, 1, S2},
    {"#####.##", {30, 18, 28, 22}, 2, 4, S4},
    {"###???##", {0, 8, 12, 4}, 4, 4, S4},
    {"###?????", {24, 16, 26, 20}, 2, 4, S4},
    {"????????", {32, 32, 32, 32}, 4, 1, S4},
}});

// The same sixteen patterns in the same order as the water table, with other offsets; most have a
// single variant.
constexpr auto wall = expand<TERRAIN_PATTERNS_WALL>(std::array<PatternRow, 16>{{
    {"#?#?#?#?", {26, 26, 26, 26}, 1, 1, S0},
    {"#?#?#?.?", {15, 10, 5, 16}, 1, 4, S0},
    {"#?.?#?.?", {1, 4, 1, 4}, 1, 2, S0},
    {"#?#?...?", {10, 7, 5, 12}, 1, 4, S0},
    {"#?#?.#.?", {10, 22, 5, 12}, 1, 4, S0},
    {"#?.....?", {3, 2, 1, 4}, 1, 4, S0},
    {"#?.#...?", {22, 24, 1, 4}, 1, 4, S0},
    {"#?...#.?", {25, 22, 1, 4}, 1, 4, S0},
    {"#?.#.#.?", {22, 22, 1, 4}, 1, 4, S0},
    {".#.#.#.#", {22, 22, 22, 22}, 1, 1, S0},
    {".#.#.#..", {22, 22, 23, 22}, 1, 4, S0},
    {".#...#..", {17, 18, 17, 18}, 1, 2, S0},
    {".#.#....", {22, 21, 19, 22}, 1, 4, S0},
    {".#......", {21, 20, 19, 22}, 1, 4, S0},
    {"........", {0, 0, 0, 0}, 1, 1, S0},
    {"........", {0, 0, 0, 0}, 0, 1, S0},
}});

// No row accepts everything: a tile with no side present, or with three or four, gets return value
// 0 and zeroed results, which a caller must tell apart from a real match by the return value.
constexpr auto wall_end = expand<TERRAIN_PATTERNS_WALL_END>(std::array<PatternRow, 3>{{
    {"#?.?.?.?", {16, 15, 10, 5}, 1, 4, S0},
    {"#?#?.?.?", {27, 12, 28, 22}, 1, 4, S0},
    {"#?.?#?.?", {31, 32, 31, 32}, 1, 2, S0},
}});

// Sides only. With road to the north and south, record 9 matches and gives offset 0, or 1 once
// map_rotation is 2; the record after it does the reverse for east and west.
constexpr auto dirt_road = expand<TERRAIN_PATTERNS_DIRT_ROAD>(std::array<PatternRow, 7>{{
    {"#?#?#?#?", {17, 17, 17, 17}, 1, 1, S0},
    {"#?#?#?.?", {13, 16, 15, 14}, 1, 4, S0},
    {"#?#?.?.?", {4, 7, 6, 5}, 1, 4, S0},
    {"#?.?#?.?", {0, 1, 0, 1}, 1, 2, S0},
    {"#?.?.?.?", {8, 11, 10, 9}, 1, 4, S0},
    {".?.?.?.?", {12, 12, 12, 12}, 1, 1, S0},
    {"????????", {12, 12, 12, 12}, 1, 1, S0},
}});

// Records 1..16 of the paved table hold four turned groups interleaved: the
// groups are expanded one after the other and then dealt out in turn.
constexpr auto paved_groups = expand<16>(std::array<PatternRow, 4>{{
    {"#.#.#?.?", {13, 16, 15, 14}, 1, 4, S0},
    {"#####?.?", {18, 21, 20, 19}, 1, 4, S0},
    {"#.###?.?", {26, 33, 32, 31}, 1, 4, S0},
    {"###.#?.?", {30, 29, 28, 27}, 1, 4, S0},
}});
// Unlike dirt roads, paved ones look at diagonals, so the detailed rows must stand before the
// plain "#?#?.?.?" corner. The row of all '?' is left with tiles that have diagonals but no side,
// and gives the same 12 as an isolated tile.
constexpr auto paved_rest = expand<32>(std::array<PatternRow, 12>{{
    {"###?...?", {22, 25, 24, 23}, 1, 4, S0},
    {"#.#.####", {34, 37, 36, 35}, 1, 4, S0},
    {"#.#.#.##", {38, 41, 40, 39}, 1, 4, S0},
    {"#####.##", {42, 45, 44, 43}, 1, 4, S0},
    {"###.###.", {46, 47, 46, 47}, 1, 2, S0},
    {"#?#?.?.?", {4, 7, 6, 5}, 1, 4, S0},
    {"#?.?#?.?", {0, 1, 0, 1}, 1, 2, S0},
    {"#?.?.?.?", {8, 11, 10, 9}, 1, 4, S0},
    {"........", {12, 12, 12, 12}, 1, 1, S0},
    {"########", {48, 48, 48, 48}, 1, 1, S0},
    {"????????", {12, 12, 12, 12}, 1, 1, S0},
    {"#.#.#.#.", {17, 17, 17, 17}, 1, 1, S0},  // record 0, moved to the front below
}});
// Record 31 of paved_rest stands behind the row that accepts everything and would never match
// there, hence the move to the front.
constexpr std::array<TerrainPattern, TERRAIN_PATTERNS_PAVED_ROAD> paved_road_table() {
    std::array<TerrainPattern, TERRAIN_PATTERNS_PAVED_ROAD> out{};
    out[0] = paved_rest[31];
    // Deals one record from each group per round: i = 0, 1, 2, 3 take 0, 4, 8, 12, the unturned
    // records, and i = 4 takes 1, the first group turned once.
    for (int i = 0; i < 16; i++) out[1 + i] = paved_groups[(i % 4) * 4 + i / 4];
    for (int i = 0; i < 31; i++) out[17 + i] = paved_rest[i];
    return out;
}
constexpr auto paved_road = paved_road_table();

// The shapes 1 to 15 name each set of joined sides, which the offset alone cannot: north only and
// north with south both give offset 2, but shapes 1 and 5. Shape 0 means no side is joined.
constexpr auto aqueduct = expand<TERRAIN_PATTERNS_AQUEDUCT>(std::array<PatternRow, 6>{{
    {"#?#?.?.?", {4, 7, 6, 5}, 1, 4, {7, 8, 9, 10}},
    {"#?.?#?.?", {2, 3, 2, 3}, 1, 2, {5, 6, 0, 0}},
    {"#?.?.?.?", {2, 3, 2, 3}, 1, 4, {1, 2, 3, 4}},
    {"#?#?#?.?", {10, 13, 12, 11}, 1, 4, {11, 12, 13, 14}},
    {"#?#?#?#?", {14, 14, 14, 14}, 1, 1, {15, 0, 0, 0}},
    {"????????", {2, 2, 2, 2}, 1, 1, S0},
}});

}  // namespace

// Writable copies, needed for the counters. The indexes below are built from the constants, so
// changing a requirement at run time would leave them out of step.
std::array<TerrainPattern, TERRAIN_PATTERNS_WATER> terrain_patterns_water = water;
std::array<TerrainPattern, TERRAIN_PATTERNS_WALL> terrain_patterns_wall = wall;
std::array<TerrainPattern, TERRAIN_PATTERNS_WALL_END> terrain_patterns_wall_end = wall_end;
std::array<TerrainPattern, TERRAIN_PATTERNS_ELEVATION> terrain_patterns_elevation = elevation;
std::array<TerrainPattern, TERRAIN_PATTERNS_CRACK> terrain_patterns_crack = crack;
std::array<TerrainPattern, TERRAIN_PATTERNS_DIRT_ROAD> terrain_patterns_dirt_road = dirt_road;
std::array<TerrainPattern, TERRAIN_PATTERNS_PAVED_ROAD> terrain_patterns_paved_road = paved_road;
std::array<TerrainPattern, TERRAIN_PATTERNS_AQUEDUCT> terrain_patterns_aqueduct = aqueduct;

namespace {

// For every set of present neighbours (bit i = entry i), the index + 1 of the
// first record that matches it: the matcher's answer without the walk.
template <size_t N>
constexpr std::array<uint8_t, 256> first_matches(const std::array<TerrainPattern, N>& table) {
    std::array<uint8_t, 256> out{};
    for (int mask = 0; mask < 256; mask++) {
        // Stops at the first record that fits, since out[mask] is then no longer 0. The index + 1
        // fits a byte, the largest table having 48 records.
        for (size_t r = 0; r < N && out[mask] == 0; r++) {
            int ok = 1;
            for (int i = 0; i < 8; i++) {
                int present = (mask >> i) & 1, need = table[r].requirements[i];
                if (need != 2 && need != present) ok = 0;
            }
            if (ok) out[mask] = static_cast<uint8_t>(r + 1);
        }
    }
    return out;
}

constexpr auto water_first = first_matches(water);
constexpr auto wall_first = first_matches(wall);
constexpr auto wall_end_first = first_matches(wall_end);
constexpr auto elevation_first = first_matches(elevation);
constexpr auto crack_first = first_matches(crack);
constexpr auto dirt_road_first = first_matches(dirt_road);
constexpr auto paved_road_first = first_matches(paved_road);
constexpr auto aqueduct_first = first_matches(aqueduct);

struct FirstMatchIndex {
    const TerrainPattern* table;
    const uint8_t* first;
};

}  // namespace

// Looks the table up by address, so a copy of a table gets nullptr and is walked in full. A new
// table needs its pair here to gain the shortcut, and its own first-match array, since the matcher
// starts at the record it names.
const uint8_t* terrain_pattern_first_matches(const TerrainPattern* table) {
    static const FirstMatchIndex index[] = {
        {terrain_patterns_water.data(), water_first.data()},
        {terrain_patterns_wall.data(), wall_first.data()},
        {terrain_patterns_wall_end.data(), wall_end_first.data()},
        {terrain_patterns_elevation.data(), elevation_first.data()},
        {terrain_patterns_crack.data(), crack_first.data()},
        {terrain_patterns_dirt_road.data(), dirt_road_first.data()},
        {terrain_patterns_paved_road.data(), paved_road_first.data()},
        {terrain_patterns_aqueduct.data(), aqueduct_first.data()},
    };
    for (const FirstMatchIndex& i : index)
        if (i.table == table) return i.first;
    return nullptr;
}
