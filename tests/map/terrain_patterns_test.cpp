#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "map/grid.h"
#include "map/terrain.h"
#include "map/terrain_images.h"
#include "map/terrain_patterns.h"
#include "map/terrain_roads.h"
#include "map/terrain_walls.h"
#include "map_fixture.h"

namespace {

int32_t group_image(int group, int32_t k) { return map_fixture_group_base(group) + k; }

// A small drawing of a neighbourhood around (10, 10): each character one tile,
// 'w' water, 'r' rock, 'R' road, '#' wall, '.' plain land; the centre of the
// 5 x 5 picture is the tile looked at.
void draw(const char* const rows[5], void (*paint)(int32_t x, int32_t y, char c)) {
    for (int dy = 0; dy < 5; dy++)
        for (int dx = 0; dx < 5; dx++) paint(8 + dx, 8 + dy, rows[dy][dx]);
}

}  // namespace

TEST(TerrainPatterns, TablesKeepTheirTurnedRecords) {
    // A quarter turn moves the west requirement to north and the offsets one
    // rotation on.
    const TerrainPattern& r1 = terrain_patterns_water[1];
    const TerrainPattern& r2 = terrain_patterns_water[2];
    for (int i = 0; i < 8; i++) EXPECT_EQ(r2.requirements[i], r1.requirements[(i + 6) % 8]) << i;
    EXPECT_EQ(r2.offsets[0], 44);
    EXPECT_EQ(r2.offsets[1], 47);
    // Paved records 1, 5, 9, 13 are one turned group, 2, 6, 10, 14 the next.
    EXPECT_EQ(terrain_patterns_paved_road[1].offsets[0], 13);
    EXPECT_EQ(terrain_patterns_paved_road[5].offsets[0], 14);
    EXPECT_EQ(terrain_patterns_paved_road[2].offsets[0], 18);
    EXPECT_EQ(terrain_patterns_paved_road[16].offsets[0], 29);
    EXPECT_EQ(terrain_patterns_paved_road[46].offsets[0], 48);
    EXPECT_EQ(terrain_patterns_aqueduct[5].shape, 6);
    EXPECT_EQ(terrain_patterns_aqueduct[14].shape, 15);
    EXPECT_EQ(terrain_patterns_elevation[0].shape, 2);
    EXPECT_EQ(terrain_patterns_elevation[13].variants, 4);
}

TEST(TerrainPatterns, HandMadeNeighbourhoods) {
    struct Case {
        const char* name;
        const char* rows[5];
        int32_t rotation;
        int group;
        int32_t offset;
    } cases[] = {
        {"lone water", {".....", ".....", "..w..", ".....", "....."}, 0, IMAGE_GROUP_WATER, 79},
        {"lone water turned", {".....", ".....", "..w..", ".....", "....."}, 4, IMAGE_GROUP_WATER, 79},
        {"inlet open to the south", {".....", ".....", "..w..", "..w..", "..w.."}, 0, IMAGE_GROUP_WATER, 46},
        {"inlet turned", {".....", ".....", "..w..", "..w..", "..w.."}, 2, IMAGE_GROUP_WATER, 45},
        {"shore to the north", {".....", ".....", "wwwww", "wwwww", "wwwww"}, 0, IMAGE_GROUP_WATER, 16},
        {"dirt road crossing", {".....", "..R..", ".RRR.", "..R..", "....."}, 0, IMAGE_GROUP_ROADS, 49 + 17},
        {"dirt road east-west", {".....", ".....", "RRRRR", ".....", "....."}, 0, IMAGE_GROUP_ROADS, 49 + 1},
        {"dirt road end", {".....", ".....", "..RRR", ".....", "....."}, 0, IMAGE_GROUP_ROADS, 49 + 9},
        {"wall east-west", {".....", ".....", ".###.", ".....", "....."}, 0, IMAGE_GROUP_WALLS, 1},
        {"wall east-west turned", {".....", ".....", ".###.", ".....", "....."}, 2, IMAGE_GROUP_WALLS, 4},
        {"wall corner", {".....", ".....", "..###", "..#..", "..#.."}, 0, IMAGE_GROUP_WALLS, 22},
        {"lone wall", {".....", ".....", "..#..", ".....", "....."}, 0, IMAGE_GROUP_WALLS, 26},
    };
    for (const Case& c : cases) {
        map_fixture_new(40, 40);
        map_geometry.map_rotation = c.rotation;
        draw(c.rows, [](int32_t x, int32_t y, char ch) {
            if (ch == 'w') map_terrain[at(x, y)] |= TERRAIN_WATER;
            if (ch == 'R') map_terrain[at(x, y)] |= TERRAIN_ROAD;
            if (ch == '#') map_terrain[at(x, y)] = TERRAIN_WALL;
        });
        terrain_refresh_water(0, 0, 39, 39);
        terrain_refresh_roads();
        terrain_refresh_walls();
        // Each of these records has one variant or is matched once after the reset.
        EXPECT_EQ(map_images[at(10, 10)], group_image(c.group, c.offset)) << c.name;
        EXPECT_EQ(map_footprint_pos[at(10, 10)] & FOOTPRINT_ANCHOR, FOOTPRINT_ANCHOR) << c.name;
    }
}

TEST(TerrainPatterns, LakeInteriorCyclesThroughSixImages) {
    map_fixture_new(40, 40);
    terrain_patterns_reset_all();
    map_neighbours.fill(0);
    std::string seen;
    for (int i = 0; i < 7; i++) {
        ASSERT_EQ(terrain_pattern_match(terrain_patterns_water), 47);
        seen += std::to_string(terrain_match_variant);
    }
    EXPECT_EQ(seen, "1234501");
    terrain_patterns_reset(terrain_patterns_water);
    terrain_pattern_match(terrain_patterns_water);
    EXPECT_EQ(terrain_match_variant, 1);
}

TEST(TerrainPatterns, PavedRoadByDesirability) {
    struct Case {
        int8_t desirability;
        int fountain;
        int paved;
    } cases[] = {{3, 1, 1}, {3, 0, 0}, {5, 0, 1}, {-10, 1, 0}, {0, 1, 0}, {4, 1, 1}};
    map_fixture_new(40, 40);
    for (const Case& c : cases) {
        map_scan_offset = at(5, 5);
        map_desirability[map_scan_offset] = c.desirability;
        map_terrain[map_scan_offset] = static_cast<uint16_t>(TERRAIN_ROAD | (c.fountain ? TERRAIN_FOUNTAIN_RANGE : 0));
        EXPECT_EQ(terrain_road_is_paved(), c.paved) << int(c.desirability) << " " << c.fountain;
    }
}

TEST(TerrainPatterns, WallDropsEveryOtherBit) {
    map_fixture_new(40, 40);
    map_terrain[at(5, 5)] = TERRAIN_TREE | TERRAIN_MEADOW;
    terrain_set_wall(5, 5, 1);
    EXPECT_EQ(map_terrain[at(5, 5)], TERRAIN_WALL);
}

namespace {

// A row of a published pattern table: the pattern in N NE E SE S SW W NW order
// ('#' present, '.' absent, '?' any), how many turned records it stands for, the
// offsets for rotations 0, 2, 4, 6 and the variants.
struct PublishedRow {
    const char* pattern;
    int records;
    uint8_t offsets[4];
    uint8_t variants;
};

// Every record the rows stand for: each next record turned a quarter clockwise
// (its requirement i is the previous record's i - 2) with its offsets turned by
// one (its offset k is the previous record's k - 1).
std::vector<TerrainPattern> expand(const PublishedRow* rows, size_t count) {
    std::vector<TerrainPattern> out;
    for (size_t r = 0; r < count; r++) {
        TerrainPattern p{};
        for (int i = 0; i < 8; i++) {
            const char c = rows[r].pattern[i];
            p.requirements[i] = c == '#' ? 1 : c == '.' ? 0 : 2;
        }
        for (int k = 0; k < 4; k++) p.offsets[k] = rows[r].offsets[k];
        p.variants = rows[r].variants;
        for (int n = 0; n < rows[r].records; n++) {
            out.push_back(p);
            TerrainPattern turned = p;
            for (int i = 0; i < 8; i++) turned.requirements[i] = p.requirements[(i + 6) % 8];
            for (int k = 0; k < 4; k++) turned.offsets[k] = p.offsets[(k + 3) % 4];
            p = turned;
        }
    }
    return out;
}

const PublishedRow published_water[] = {
    {"#?#?#?#?", 1, {79, 79, 79, 79}, 1}, {"#?#?#?.?", 4, {47, 46, 45, 44}, 1},
    {"#?.?#?.?", 2, {40, 42, 40, 42}, 2}, {"#?#?...?", 4, {32, 28, 24, 36}, 4},
    {"#?#?.#.?", 4, {77, 76, 75, 78}, 1}, {"#?.....?", 4, {16, 12, 8, 20}, 4},
    {"#?.#...?", 4, {69, 66, 63, 72}, 1}, {"#?...#.?", 4, {70, 67, 64, 73}, 1},
    {"#?.#.#.?", 4, {71, 68, 65, 74}, 1}, {".#.#.#.#", 1, {62, 62, 62, 62}, 1},
    {".#.#.#..", 4, {60, 59, 58, 61}, 1}, {".#...#..", 2, {48, 49, 48, 49}, 1},
    {".#.#....", 4, {56, 55, 54, 57}, 1}, {".#......", 4, {52, 51, 50, 53}, 1},
    {"........", 1, {0, 0, 0, 0}, 6},     {"........", 1, {0, 0, 0, 0}, 0},
};

}  // namespace

// Every record of the water table against the published rows: a wrong offset in
// one turned record shows only on the shores that meet it.
TEST(TerrainPatterns, EveryWaterRecordIsThePublishedOne) {
    const std::vector<TerrainPattern> want = expand(published_water, std::size(published_water));
    ASSERT_EQ(want.size(), size_t(TERRAIN_PATTERNS_WATER));
    for (size_t r = 0; r < want.size(); r++) {
        SCOPED_TRACE(testing::Message() << "water record " << r);
        const TerrainPattern& got = terrain_patterns_water[r];
        for (int i = 0; i < 8; i++) EXPECT_EQ(got.requirements[i], want[r].requirements[i]) << "neighbour " << i;
        for (int k = 0; k < 4; k++) EXPECT_EQ(got.offsets[k], want[r].offsets[k]) << "rotation index " << k;
        EXPECT_EQ(got.variants, want[r].variants);
    }
}
