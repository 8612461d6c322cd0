#include <gtest/gtest.h>

#include "map/building.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/terrain_aqueducts.h"
#include "map/terrain_images.h"
#include "map/terrain_patterns.h"
#include "map/terrain_roads.h"
#include "map/terrain_walls.h"
#include "map_fixture.h"

namespace {

int32_t group_image(int group, int32_t k) { return map_fixture_group_base(group) + k; }

void fill(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint16_t bits) {
    for (int32_t y = y1; y <= y2; y++)
        for (int32_t x = x1; x <= x2; x++) map_terrain[at(x, y)] |= bits;
}

void set_random(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t value) {
    for (int32_t y = y1; y <= y2; y++)
        for (int32_t x = x1; x <= x2; x++) map_random[at(x, y)] = value;
}

// The edit sequence behind the golden hashes: what a designer's brushes and a
// few constructions leave on a map, then the image rebuild of a map load.
void paint_and_rebuild(int32_t w, int32_t h) {
    map_fixture_new(w, h);
    for (int32_t y = 2; y < h / 3; y++)
        for (int32_t x = 3; x < w / 2; x++) terrain_set_water(x, y, 1);
    for (int32_t i = 0; i < w - 2; i++) {
        terrain_set_water(i, h / 2 + i / 4, 1);
        terrain_set_water(i, h / 2 + i / 4 + 1, 1);
    }
    for (int32_t y = h / 3 + 2; y < h / 2 - 1; y++)
        for (int32_t x = w / 2; x < w - 1; x++) terrain_set_tree(x, y, (x * 7 + y * 3) % 11 != 0);
    for (int32_t y = 1; y < 9; y++)
        for (int32_t x = w - 12; x < w - 4; x++) {
            if ((x + y) % 5 == 0) terrain_set_shrub(x, y, 1);
            else if ((x * y) % 3 == 0) map_terrain[at(x, y)] |= TERRAIN_ROCK;
            else terrain_set_meadow(x, y, 1);
        }
    for (int32_t x = 4; x < 10; x++) terrain_set_crack(x, h - 5, 1);
    for (int32_t y = h - 12; y < h - 6; y++)
        for (int32_t x = w - 14; x < w - 6; x++) map_elevation[at(x, y)] = 1;
    map_terrain[at(w - 10, h - 6)] |= TERRAIN_ACCESS_RAMP;
    for (int32_t x = 1; x < w - 1; x++) terrain_set_road(x, h - 3, 1);
    for (int32_t y = h / 2 - 6; y < h - 1; y++) terrain_set_road(w / 3, y, 1);
    for (int32_t x = w / 3 - 3; x <= w / 3 + 3; x++) map_desirability[at(x, h - 3)] = 6;
    for (int32_t x = 2; x < w / 3; x++) terrain_set_wall(x, h - 8, 1);
    for (int32_t y = h - 12; y < h - 8; y++) terrain_set_wall(w / 3 - 4, y, 1);
    for (int32_t x = w / 3 - 3; x < w / 3 + 5; x++) terrain_set_aqueduct_bit(x, h - 10);
    terrain_refresh_elevation(0, 0, w - 2, h - 2);
    terrain_refresh_water(0, 0, w - 1, h - 1);
    terrain_refresh_cracks(0, 0, w - 1, h - 1);
    terrain_refresh_rocks();
    terrain_refresh_grass(0, 0, w - 1, h - 1);
    terrain_refresh_meadow(0, 0, w - 1, h - 1);
    terrain_refresh_roads();
    terrain_refresh_walls();
    terrain_refresh_aqueducts(0, 0, w - 1, h - 1, 0);
}

}  // namespace

TEST(TerrainImages, GoldenImageGrids) {
    struct Case {
        int32_t w, h;
        uint32_t hash;
    } cases[] = {{40, 40, 539944683u}, {160, 160, 923353817u}};
    for (const Case& c : cases) {
        paint_and_rebuild(c.w, c.h);
        uint32_t hash = map_fixture_image_hash();
        paint_and_rebuild(c.w, c.h);
        EXPECT_EQ(map_fixture_image_hash(), hash);  // the same edits give the same map
        EXPECT_EQ(hash, c.hash) << c.w;
    }
}

TEST(TerrainImages, GrassBlocks) {
    map_fixture_new(40, 40);
    fill(9, 9, 14, 14, TERRAIN_TREE);  // a frame of trees around the 4 x 4 square
    for (int32_t y = 10; y < 14; y++)
        for (int32_t x = 10; x < 14; x++) map_terrain[at(x, y)] = 0;
    set_random(10, 10, 13, 13, 200);
    for (int32_t y = 10; y < 14; y++)
        for (int32_t x = 10; x < 14; x++) map_tile_bits[at(x, y)] &= static_cast<uint8_t>(~TILE_ALT_GRASS);
    terrain_refresh_grass(10, 10, 13, 13);
    for (int32_t k = 0; k < 16; k++)
        EXPECT_EQ(map_images[at(10 + k % 4, 10 + k / 4)], group_image(IMAGE_GROUP_GRASS, 42 + k)) << k;

    // The alternate bit of the first tile chooses the group; a figure stops the 4 x 4.
    map_tile_bits[at(10, 10)] |= TILE_ALT_GRASS;
    map_figure_ids[at(13, 13)] = 5;
    terrain_refresh_grass(10, 10, 13, 13);
    EXPECT_EQ(map_images[at(10, 10)], group_image(IMAGE_GROUP_GRASS_ALT, 24 + (200 & 1) * 9));
    EXPECT_EQ(map_images[at(12, 12)], group_image(IMAGE_GROUP_GRASS_ALT, 24 + 8));
    map_figure_ids[at(13, 13)] = 0;

    // A random byte below 16 always gives a single tile.
    map_random[at(11, 11)] = 3;
    terrain_refresh_grass(10, 10, 13, 13);
    EXPECT_EQ(map_images[at(11, 11)], group_image(IMAGE_GROUP_GRASS, 3));
    EXPECT_EQ(map_tile_bits[at(11, 11)] & TILE_SIZE_MASK, 0);
}

TEST(TerrainImages, TreeDensityByRings) {
    // Only the outermost ring that is whole counts, not the rings inside it.
    struct Case {
        int gaps;  // bit d-1 set: ring d has a plain tile
        int32_t density;
    } cases[] = {{0, 24}, {1, 24}, {2, 24}, {4, 16}, {5, 16}, {6, 8}, {7, 0}};
    for (const Case& c : cases) {
        map_fixture_new(40, 40);
        fill(16, 16, 24, 24, TERRAIN_TREE);
        for (int d = 1; d <= 3; d++)
            if (c.gaps & (1 << (d - 1))) map_terrain[at(20 + d, 20)] = 0;
        map_random[at(20, 20)] = 5;
        terrain_set_tree(20, 20, 1);
        EXPECT_EQ(map_images[at(20, 20)], group_image(IMAGE_GROUP_TREES, c.density + 5)) << c.gaps;
    }
}

TEST(TerrainImages, ShrubClearKeepsImageAndRockBlocks) {
    map_fixture_new(40, 40);
    map_random[at(5, 5)] = 2;
    terrain_set_shrub(5, 5, 1);
    terrain_set_shrub(5, 5, 0);
    EXPECT_EQ(map_terrain[at(5, 5)] & TERRAIN_SHRUB, 0);
    EXPECT_EQ(map_images[at(5, 5)], group_image(IMAGE_GROUP_SHRUB, 2));

    fill(10, 10, 13, 13, TERRAIN_ROCK);
    set_random(10, 10, 13, 13, 1);
    terrain_refresh_rocks();
    EXPECT_EQ(map_tile_bits[at(10, 10)] & TILE_SIZE_MASK, 2);
    EXPECT_EQ(map_images[at(12, 12)], group_image(IMAGE_GROUP_ROCKS, 13));
    int singles = 0;
    for (int32_t i = 0; i < 4; i++) {
        singles += map_images[at(13, 10 + i)] == group_image(IMAGE_GROUP_ROCKS, 1);
        singles += i < 3 && map_images[at(10 + i, 13)] == group_image(IMAGE_GROUP_ROCKS, 1);
    }
    EXPECT_EQ(singles, 7);
    // A cliff within four tiles chooses the cliff-side rocks.
    map_terrain[at(30, 30)] = TERRAIN_ROCK;
    map_terrain[at(34, 34)] |= TERRAIN_CLIFF;
    map_random[at(30, 30)] = 6;
    terrain_refresh_rocks();
    EXPECT_EQ(map_images[at(30, 30)], group_image(IMAGE_GROUP_ROCKS_CLIFF, 6));
}

TEST(TerrainImages, StraightShoreBesideABuilding) {
    map_fixture_new(40, 40);
    fill(5, 10, 30, 20, TERRAIN_WATER);  // land north of row 10
    terrain_refresh_water(0, 0, 39, 39);
    EXPECT_EQ(map_images[at(15, 10)] - group_image(IMAGE_GROUP_WATER, 0) - 16 < 4, true);
    map_terrain[at(15, 8)] |= TERRAIN_BUILDING;
    terrain_set_water(15, 10, 1);
    EXPECT_EQ(map_images[at(15, 10)], group_image(IMAGE_GROUP_SHORE_BUILDING, 9));
}

TEST(TerrainImages, CliffsAndRamps) {
    map_fixture_new(40, 40);
    for (int32_t y = 10; y < 20; y++)
        for (int32_t x = 10; x < 20; x++) map_elevation[at(x, y)] = 1;
    terrain_refresh_elevation(0, 0, 38, 38);
    EXPECT_EQ(map_terrain[at(15, 15)] & TERRAIN_CLIFF, 0);  // plateau
    EXPECT_NE(map_terrain[at(15, 10)] & TERRAIN_CLIFF, 0);  // north slope
    EXPECT_EQ(map_images[at(15, 15)] / 100, group_image(IMAGE_GROUP_GRASS, 0) / 100);
    EXPECT_EQ(map_images[at(15, 10)] / 100, group_image(IMAGE_GROUP_CLIFFS, 0) / 100);

    // A ramp up the south slope: cliff tiles (upper) at row 19, plateau beyond at 18,
    // the lower tiles at row 20.
    EXPECT_EQ(map_ramp_fit(14, 19, 1), 999);  // the lower tiles carry no ramp yet
    EXPECT_EQ(map_ramp_fit(14, 19, 0), 0);
    EXPECT_EQ(map_ramp_fit(14, 14, 0), 999);  // no cliff inside the plateau
    map_terrain[at(14, 20)] |= TERRAIN_ACCESS_RAMP;
    map_terrain[at(15, 20)] |= TERRAIN_ACCESS_RAMP;
    EXPECT_EQ(map_ramp_fit(14, 19, 1), 0);
    EXPECT_EQ(ramp_direction, 2);
    map_terrain[at(14, 19)] |= TERRAIN_ACCESS_RAMP;
    terrain_refresh_elevation(0, 0, 38, 38);
    EXPECT_EQ(map_images[at(14, 19)], group_image(IMAGE_GROUP_RAMPS, 2));
    EXPECT_EQ(map_tile_bits[at(14, 19)] & TILE_SIZE_MASK, 1);
}

TEST(TerrainImages, AqueductConnections) {
    map_fixture_new(40, 40);
    // Two crossings side by side do not join: each gets the plain crossing piece.
    for (int32_t x : {10, 11}) {
        map_terrain[at(x, 10)] |= TERRAIN_ROAD | TERRAIN_AQUEDUCT;
    }
    terrain_refresh_aqueducts(10, 10, 11, 10, 0);
    EXPECT_EQ(map_images[at(10, 10)], group_image(IMAGE_GROUP_AQUEDUCT, AQUEDUCT_DRY + 2 + 6));
    EXPECT_EQ(map_images[at(11, 10)], group_image(IMAGE_GROUP_AQUEDUCT, AQUEDUCT_DRY + 2 + 6));

    // A plaza keeps its image through road refreshes; an aqueduct over it clears the plaza.
    map_terrain[at(20, 5)] |= TERRAIN_ROAD;
    map_tile_bits[at(20, 5)] |= TILE_PLAZA_OR_CRACK;
    map_images[at(20, 5)] = 4242;
    terrain_refresh_roads();
    EXPECT_EQ(map_images[at(20, 5)], 4242);
    map_terrain[at(20, 5)] |= TERRAIN_AQUEDUCT;
    terrain_set_aqueduct_image(20, 5, 1);
    EXPECT_EQ(map_tile_bits[at(20, 5)] & TILE_PLAZA_OR_CRACK, 0);

    // North of a reservoir only the middle of its north side connects.
    int32_t id = building_create(1, BUILDING_RESERVOIR, 25, 21);
    ASSERT_GT(id, 0);
    footprint_add(id, 25, 21, 3, 3, 999, TERRAIN_BUILDING);
    for (int32_t x : {25, 26}) {
        map_terrain[at(x, 20)] |= TERRAIN_AQUEDUCT;
        map_scan_offset = at(x, 20);
        terrain_aqueduct_neighbours();
        map_terrain[at(x, 20)] &= static_cast<uint16_t>(~TERRAIN_AQUEDUCT);
        EXPECT_EQ(map_neighbours[DIR_SOUTH], x == 26 ? 1 : 0) << x;
    }
}

TEST(TerrainImages, GatehousesAndGranaries) {
    map_fixture_new(40, 40);
    int32_t gate = building_create(1, BUILDING_GATEHOUSE, 10, 10);
    ASSERT_GT(gate, 0);
    building_get(gate)->sub_type = 2;  // road east-west
    footprint_add(gate, 10, 10, 2, 2, 999, TERRAIN_BUILDING | TERRAIN_GATEHOUSE);
    terrain_set_road(12, 10, 1);
    terrain_set_road(13, 10, 1);
    EXPECT_EQ(map_images[at(12, 10)], group_image(IMAGE_GROUP_ROADS, 49 + 1));  // runs on into the gate
    EXPECT_EQ(map_road_sides_count(at(12, 10)), 2);
    EXPECT_EQ(map_road_exits(at(12, 10)), 1);  // a gatehouse is never an exit

    int32_t granary = building_create(1, BUILDING_GRANARY, 20, 20);
    ASSERT_GT(granary, 0);
    footprint_add(granary, 20, 20, 3, 3, 999, TERRAIN_BUILDING);
    for (int d = 0; d < 8; d += 2) map_terrain[at(21, 21) + map_neighbour_offsets[d]] |= TERRAIN_ROAD;
    route_grid_build_citizen();  // the granary's passages are read from the citizen grid
    EXPECT_EQ(map_road_sides_count(at(21, 21)), 2);

    // A wall ending at the gatehouse's side takes an end piece.
    terrain_set_wall(10, 12, 1);
    terrain_set_wall(10, 13, 1);
    EXPECT_EQ(map_images[at(10, 12)], group_image(IMAGE_GROUP_WALLS, 31));
    EXPECT_EQ(map_images[at(10, 13)], group_image(IMAGE_GROUP_WALLS, 16));
}

TEST(TerrainImages, WallJunctionsAtAGatehouse) {
    // Walls on every side of (10, 12) below a gatehouse at (10, 10): the
    // junction class depends on which neighbours are wall.
    struct Case {
        const char* name;
        int32_t walls[6][2];
        int count;
        int32_t rotation;
        int32_t offset;
    } cases[] = {
        {"wall on, class 2", {{9, 12}, {11, 12}, {9, 13}, {10, 13}, {11, 13}}, 5, 0, 29},
        {"no wall to the south-west, class 1", {{9, 12}, {11, 12}, {10, 13}, {11, 13}}, 4, 0, 29},
        {"south open, class 0 keeps the plain piece", {{9, 12}, {11, 12}, {9, 13}}, 3, 0, 1},
        {"turned view, class 2", {{9, 12}, {11, 12}, {9, 13}, {10, 13}, {11, 13}}, 5, 2, 33},
    };
    for (const Case& c : cases) {
        map_fixture_new(40, 40);
        map_geometry.map_rotation = c.rotation;
        int32_t gate = building_create(1, BUILDING_GATEHOUSE, 10, 10);
        ASSERT_GT(gate, 0);
        footprint_add(gate, 10, 10, 2, 2, 999, TERRAIN_BUILDING | TERRAIN_GATEHOUSE);
        for (int i = 0; i < c.count; i++) map_terrain[at(c.walls[i][0], c.walls[i][1])] = TERRAIN_WALL;
        terrain_set_wall(10, 12, 1);
        EXPECT_EQ(map_images[at(10, 12)], group_image(IMAGE_GROUP_WALLS, c.offset)) << c.name;
    }
}
