// Footprints on the grids: writing, anchoring, removal and the flags of the
// entry and exit points.
#include <gtest/gtest.h>

#include "map/building.h"
#include "cityview/view_geometry.h"
#include "graphics/image_index.h"
#include "map/footprint.h"
#include "map/construction.h"
#include "map/grid.h"
#include "map/rotation.h"
#include "map/terrain.h"
#include "map_fixture.h"
#include "map/scenario_settings.h"

namespace {

// Width and height of the square maps here, so valid coordinates run from 0 to 39.
constexpr int32_t N = 40;

// Scans the s by s square at (x, y) row by row. ax and ay stay untouched when no tile carries the
// flag and hold the last hit when several do, so they mean something only beside a count of 1.
int32_t anchor_count(int32_t x, int32_t y, int32_t s, int32_t* ax, int32_t* ay) {
    int32_t n = 0;
    for (int32_t dy = 0; dy < s; dy++)
        for (int32_t dx = 0; dx < s; dx++)
            if (map_footprint_pos[at(x + dx, y + dy)] & FOOTPRINT_ANCHOR) {
                n++;
                *ax = x + dx;
                *ay = y + dy;
            }
    return n;
}

TEST(Footprint, AddWritesEveryGridAndTheAnchorFollowsTheView) {
    map_fixture_new(N, N);
    // One bit to keep and one to lose on each of two tiles: the building takes the place of tree
    // and rubble, while meadow and reservoir range stay under it.
    map_terrain[at(11, 11)] = TERRAIN_MEADOW | TERRAIN_TREE;
    map_terrain[at(12, 12)] = TERRAIN_RESERVOIR_RANGE | TERRAIN_RUBBLE;
    footprint_add(7, 10, 10, 3, 3, 555, TERRAIN_BUILDING);
    for (int32_t dy = 0; dy < 3; dy++)
        for (int32_t dx = 0; dx < 3; dx++) {
            int32_t o = at(10 + dx, 10 + dy);
            EXPECT_EQ(map_building_ids[o], 7);
            EXPECT_EQ(map_images[o], 555);
            // The size bits hold the side minus one, so a 3 x 3 building stores 2.
            EXPECT_EQ(map_tile_bits[o] & TILE_SIZE_MASK, 2);
            // Each tile stores its own place in the building, dx in the low three bits and dy
            // above them. Tile (12, 11) has dx 2 and dy 1 and so holds 2 | 8 = 10.
            EXPECT_EQ(map_footprint_pos[o] & FOOTPRINT_POS_MASK, dx | (dy << 3));
        }
    EXPECT_EQ(map_terrain[at(11, 11)], TERRAIN_BUILDING | TERRAIN_MEADOW);
    EXPECT_EQ(map_terrain[at(12, 12)], TERRAIN_BUILDING | TERRAIN_RESERVOIR_RANGE);
    int32_t ax = -1, ay = -1;
    // At orientation 0 the anchor is the bottom left tile, (10, 12).
    EXPECT_EQ(anchor_count(10, 10, 3, &ax, &ay), 1);
    EXPECT_EQ(ax, 10);
    EXPECT_EQ(ay, 12);
    // Each quarter turn moves the anchor to the next corner of the 3 x 3 square. The row for 0
    // comes last, so the walk also returns to where the add had put it.
    const struct {
        int32_t orientation, x, y;
    } turns[] = {{2, 10, 10}, {4, 12, 10}, {6, 12, 12}, {0, 10, 12}};
    for (const auto& t : turns) {
        cityview_orientation = t.orientation;
        footprint_anchors_refresh();
        // A count of 1 proves that the refresh took the flag off the old corner as well as setting
        // the new one.
        EXPECT_EQ(anchor_count(10, 10, 3, &ax, &ay), 1);
        EXPECT_EQ(ax, t.x) << t.orientation;
        EXPECT_EQ(ay, t.y) << t.orientation;
    }
    cityview_orientation = 0;
}

TEST(Footprint, SquaresLeavingTheMapWriteNothing) {
    map_fixture_new(N, N);
    // Taken after the fixture has drawn its grass, so a single image written by the calls below
    // changes the hash.
    uint32_t images = map_fixture_image_hash();
    // Starting at x = 38, three tiles reach x = 40, one past the last column. Two of the three
    // columns would fit, so this catches a partial write.
    footprint_add(3, N - 2, 5, 3, 3, 555, TERRAIN_BUILDING);
    footprint_add(3, -1, 5, 2, 2, 555, TERRAIN_BUILDING);
    // The square covers x = 39 and 40, so it leaves the map by one column too.
    footprint_to_rubble(3, N - 1, 0, 2, 2);
    footprint_to_grass(3, N, 3);
    EXPECT_EQ(map_fixture_image_hash(), images);
    for (int32_t y = 0; y < N; y++)
        for (int32_t x = 0; x < N; x++) EXPECT_EQ(map_building_ids[at(x, y)], 0);
}

TEST(Footprint, ToGrassFromAnyTileClearsTheWholeBuilding) {
    map_fixture_new(N, N);
    // The 30 given here comes back as the rubble type of the cleared tiles.
    int32_t id = building_create(1, 30, 10, 10);
    ASSERT_NE(id, 0);
    map_terrain[at(11, 10)] = TERRAIN_WATER;  // stands partly in the water
    footprint_add(id, 10, 10, 2, 2, 555, TERRAIN_BUILDING);
    // Set again after the add, so the tile holds both bits whatever the add did with the water.
    map_terrain[at(11, 10)] |= TERRAIN_WATER;
    // A flag in the same grid as the tile positions. It has to outlive the clearing, which
    // rewrites those positions.
    map_footprint_pos[at(10, 11)] |= FOOTPRINT_UNREST;
    int32_t size = 0;
    // Asked from the far corner, whose stored position is 1 | (1 << 3) = 9, one step from the
    // origin each way. The size comes back as the full side, 2, not as the stored 1.
    EXPECT_EQ(footprint_find_origin(11, 11, &size), at(10, 10));
    EXPECT_EQ(size, 2);
    footprint_to_grass(id, 11, 11);
    for (int32_t y = 10; y <= 11; y++)
        for (int32_t x = 10; x <= 11; x++) {
            int32_t o = at(x, y);
            EXPECT_EQ(map_building_ids[o], 0);
            EXPECT_EQ(map_tile_bits[o] & TILE_SIZE_MASK, 0);
            // Once cleared, the tiles no longer form a block: each is a single tile with size bits
            // 0 and is its own anchor.
            EXPECT_TRUE(map_footprint_pos[o] & FOOTPRINT_ANCHOR);
            EXPECT_EQ(map_rubble_type[o], 30);
            EXPECT_NE(map_images[o], 555);
        }
    // An exact match: the building bit is gone and the water is all that remains.
    EXPECT_EQ(map_terrain[at(11, 10)], TERRAIN_WATER);
    EXPECT_EQ(map_terrain[at(10, 10)], 0);
    EXPECT_TRUE(map_footprint_pos[at(10, 11)] & FOOTPRINT_UNREST);
}

TEST(Footprint, RubbleKeepsWaterAndMarksTheRest) {
    map_fixture_new(N, N);
    int32_t id = building_create(1, 30, 10, 10);
    footprint_add(id, 10, 10, 2, 2, 555, TERRAIN_BUILDING);
    // Added after the footprint, so this tile is building and water at once when the rubble is
    // made.
    map_terrain[at(10, 10)] |= TERRAIN_WATER;
    footprint_to_rubble(id, 10, 10, 2, 2);
    EXPECT_EQ(map_terrain[at(10, 10)], TERRAIN_WATER);
    EXPECT_EQ(map_terrain[at(11, 11)], TERRAIN_RUBBLE);
    EXPECT_EQ(map_rubble_type[at(11, 11)], 30);
    // Compared whole, not masked: the old position 9 must be gone, leaving a single tile that
    // anchors itself.
    EXPECT_EQ(map_footprint_pos[at(11, 11)], FOOTPRINT_ANCHOR);
}

TEST(Footprint, ShoreSitesFindTheirWaterSide) {
    struct Case {
        const char* name;
        int32_t road_x, road_y;  // -1: none
        // 0 for a site that fits, 1 for a shore whose land is taken, and 999, used further down,
        // when no side fits.
        int expected;
        int32_t direction;
    } const cases[] = {{"free land", -1, -1, 0, 0}, {"a road on the land", 11, 11, 1, 0}};
    for (const Case& c : cases) {
        map_fixture_new(N, N);
        // Water from row 10 up, land below: a north-facing site at (10, 10).
        for (int32_t y = 0; y <= 10; y++)
            for (int32_t x = 0; x < N; x++) map_terrain[at(x, y)] = TERRAIN_WATER;
        // Tile (11, 11) lies in the land part of both sites, the 2 x 2 and the 3 x 3, so one road
        // blocks both.
        if (c.road_x >= 0) map_terrain[at(c.road_x, c.road_y)] = TERRAIN_ROAD;
        EXPECT_EQ(map_waterside_fit_2x2(10, 10, 0), c.expected) << c.name;
        // Read before the 3 x 3 call, so the value is the one the 2 x 2 fit left behind. It is set
        // even when a road blocks the site.
        EXPECT_EQ(waterside_direction, c.direction) << c.name;
        EXPECT_EQ(map_waterside_fit_3x3(10, 10, 0), c.expected) << c.name;
    }
    // All land: no side fits.
    map_fixture_new(N, N);
    EXPECT_EQ(map_waterside_fit_2x2(10, 10, 0), 999);
    EXPECT_EQ(map_waterside_fit_3x3(N - 2, 10, 0), 999);
    // A site standing in the water keeps the water under it.
    for (int32_t x = 0; x < N; x++) map_terrain[at(x, 10)] = TERRAIN_WATER;
    // Row 10 is water and row 11 land, so the 2 x 2 site has one row of each.
    footprint_add_waterside_2x2(4, 10, 10, 555);
    EXPECT_EQ(map_terrain[at(10, 10)], TERRAIN_WATER | TERRAIN_BUILDING);
    EXPECT_EQ(map_terrain[at(10, 11)], TERRAIN_BUILDING);
    EXPECT_EQ(map_tile_bits[at(11, 11)] & TILE_SIZE_MASK, 1);
}

TEST(Footprint, FarmFieldsShowTheirGrowth) {
    // The expected pictures fit one step per 10 growth, four steps to a field, filled in order: 35
    // gives 3 steps, all in the first field, and 100 gives 10, split 4 + 4 + 2.
    struct Case {
        int32_t growth;
        int32_t fields[5];
    } const cases[] = {{35, {3, 0, 0, 0, 0}}, {100, {4, 4, 2, 0, 0}}, {0, {0, 0, 0, 0, 0}}};
    // The order in which fields fill: along the bottom row from left to right, then up the right
    // column.
    const int32_t fx[5] = {0, 1, 2, 2, 2}, fy[5] = {2, 2, 2, 1, 0};
    for (const Case& c : cases) {
        map_fixture_new(N, N);
        footprint_add_farm(9, 10, 10, 700, c.growth);
        for (int i = 0; i < 5; i++) {
            int32_t o = at(10 + fx[i], 10 + fy[i]);
            EXPECT_EQ(map_images[o], 700 + c.fields[i]) << c.growth << " field " << i;
            EXPECT_EQ(map_building_ids[o], 9);
            // A field is drawn as a single tile, so each one is an anchor although all five share
            // one building id.
            EXPECT_TRUE(map_footprint_pos[o] & FOOTPRINT_ANCHOR);
        }
        // Tile (11, 11) is no field. It belongs to the 2 x 2 block in the remaining corner, whose
        // size bits are 2 - 1 = 1.
        EXPECT_EQ(map_tile_bits[at(11, 11)] & TILE_SIZE_MASK, 1);
    }
}

TEST(Footprint, PreviewMarksTurnWithTheMap) {
    map_fixture_new(N, N);
    // Half a turn: a size 2 square given at (11, 11) now grows up and to the left, covering 10 to
    // 11 on both axes instead of 11 to 12.
    map_geometry.map_rotation = 4;
    // Cleared first, so that the 1 checked below can only come from the call.
    build_preview_ok = 0;
    map_area_mark_preview(2, 11, 11, TERRAIN_MASK_BLOCKING, 0);
    EXPECT_EQ(build_preview_ok, 1);
    EXPECT_TRUE(map_tile_bits[at(10, 10)] & TILE_PREVIEW);
    EXPECT_FALSE(map_tile_bits[at(12, 12)] & TILE_PREVIEW);
    map_terrain[at(10, 10)] = TERRAIN_TREE;
    EXPECT_EQ(map_area_free_rotated(2, 11, 11, TERRAIN_MASK_BLOCKING), 0);
    // From (12, 12) the turned square covers 11 to 12 and misses the tree on (10, 10).
    EXPECT_EQ(map_area_free_rotated(2, 12, 12, TERRAIN_MASK_BLOCKING), 1);
    map_geometry.map_rotation = 0;
}

// -1 marks a point as unset, so a test that starts here has only the points it sets itself.
void reset_points() {
    ScenarioSettings& s = scenario_settings;
    s.entry_x = s.entry_y = s.exit_x = s.exit_y = -1;
}

TEST(Footprint, FlagsBesideTheEntryAndExit) {
    map_fixture_new(N, N);
    reset_points();
    scenario_settings.entry_x = N - 1;
    scenario_settings.entry_y = 20;
    scenario_settings.exit_x = 5;
    // The square around the exit starts at (4, -1), off the map, which makes (4, 0) its first
    // usable tile.
    scenario_settings.exit_y = 0;
    map_terrain[at(N - 2, 19)] = TERRAIN_TREE;  // the first tile of the square is taken
    // Set before the flags are placed, because their pictures depend on the view.
    cityview_orientation = 2;
    // Has to follow map_fixture_new, which rewrites the table of group starts.
    image_group_start[240] = 5000;
    map_place_entry_exit_flags(0);
    EXPECT_EQ(entry_flag_grid_offset, at(N - 1, 19));
    EXPECT_EQ(map_terrain[at(N - 1, 19)], TERRAIN_ROCK);
    // East edge (6) seen from orientation 2 is the first entry picture; the
    // north edge (0) the second of the exit's.
    EXPECT_EQ(map_images[at(N - 1, 19)], 5000);
    EXPECT_EQ(exit_flag_grid_offset, at(4, 0));
    // The four entry pictures come first, hence the + 4. The picture numbers fit (edge +
    // orientation) mod 8, halved: 6 + 2 wraps to 0 for the entry, 0 + 2 gives 1 here.
    EXPECT_EQ(map_images[at(4, 0)], 5000 + 4 + 1);
    // With 1 the call takes both flags away again and leaves bare land.
    map_place_entry_exit_flags(1);
    EXPECT_EQ(map_terrain[at(N - 1, 19)], 0);
    EXPECT_EQ(map_terrain[at(4, 0)], 0);
    cityview_orientation = 0;
}

TEST(Footprint, NoFlagWithoutABareTileOrOffTheEdge) {
    map_fixture_new(N, N);
    reset_points();
    for (int32_t y = 0; y < N; y++)
        for (int32_t x = 0; x < N; x++) map_terrain[at(x, y)] = TERRAIN_TREE;
    scenario_settings.entry_x = 0;
    scenario_settings.entry_y = 20;
    scenario_settings.exit_x = 10;  // not on the edge
    scenario_settings.exit_y = 10;
    // A bare tile right beside the exit point, so only its distance from the edge can keep the
    // flag away.
    map_terrain[at(10, 11)] = 0;
    map_place_entry_exit_flags(0);
    // Offset 0 can stand for no flag because it lies in the ring around the map at every size.
    EXPECT_EQ(entry_flag_grid_offset, 0);
    EXPECT_EQ(exit_flag_grid_offset, 0);
    for (int32_t y = 0; y < N; y++)
        for (int32_t x = 0; x < N; x++) EXPECT_FALSE(map_terrain[at(x, y)] & TERRAIN_ROCK);
    // A point from a damaged file far outside the map places nothing either.
    scenario_settings.entry_x = 0;
    // Row 300 is past the 162 rows of the grid, while x = 0 alone would pass for the west edge.
    scenario_settings.entry_y = 300;
    map_place_entry_exit_flags(0);
    EXPECT_EQ(entry_flag_grid_offset, 0);
}

TEST(Footprint, TurningTheViewMovesAnchorsAndFlagPictures) {
    map_fixture_new(N, N);
    reset_points();
    scenario_settings.entry_x = N - 1;
    scenario_settings.entry_y = 20;
    image_group_start[240] = 5000;
    footprint_add(7, 10, 10, 3, 3, 555, TERRAIN_BUILDING);
    map_place_entry_exit_flags(0);
    int32_t flag = entry_flag_grid_offset;
    EXPECT_EQ(map_images[flag], 5000 + 3);  // east edge seen from orientation 0
    // Both values turn together, as the anchors and the flag pictures must agree on the view.
    cityview_orientation = map_geometry.map_rotation = 2;
    map_rebuild_after_rotation();
    // Turning the view keeps the flag on its tile; only the picture changes, from 5003 to 5000.
    EXPECT_EQ(entry_flag_grid_offset, flag);
    EXPECT_EQ(map_terrain[flag], TERRAIN_ROCK);
    EXPECT_EQ(map_images[flag], 5000);
    int32_t ax = -1, ay = -1;
    EXPECT_EQ(anchor_count(10, 10, 3, &ax, &ay), 1);
    EXPECT_EQ(ax, 10);
    EXPECT_EQ(ay, 10);
    cityview_orientation = map_geometry.map_rotation = 0;
}

}  // namespace
