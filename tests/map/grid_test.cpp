/*
 * Checks the map's geometry block and the 162 x 162 grids that every map size shares. A map sits
 * centred in that square, so start offset and row skip follow from its size, and the tiles around
 * it form the off-map ring. The geometry tests pass a block through its byte form and expect bad
 * values to be mended, while the grid tests look at ring, edge codes, random values and single
 * steps. They all work on global state such as map_geometry, so a test sets the size it relies on
 * before it reads offsets.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "map/grid.h"
#include "map/terrain.h"
#include "map_fixture.h"
#include "shell/bytes.h"
#include "shell/random.h"
#include "test_dir.h"

// The start offset is (162 - w) / 2 rows and as many columns: for 40 that is 61 * 162 + 61 = 9943.
// The skip is what remains of a grid row, 162 - 40 = 122.
TEST(MapGeometry, SizesGiveStartOffsetAndRowSkip) {
    struct Case {
        int32_t w, h, start, skip;
    } cases[] = {{40, 40, 9943, 122}, {60, 60, 8313, 102}, {80, 80, 6683, 82},
                 {100, 100, 5053, 62}, {120, 120, 3423, 42}, {160, 160, 163, 2}};
    for (const Case& c : cases) {
        map_geometry_set_size(c.w, c.h);
        EXPECT_EQ(map_geometry.map_start_offset, c.start) << c.w;
        EXPECT_EQ(map_geometry.map_row_skip, c.skip) << c.w;
    }
    map_geometry_set_size(40, 40);
    // The last tile of the map: 9943 + 39 * 162 + 39 = 16300.
    EXPECT_EQ(map_grid_offset(39, 39), 16300);
}

TEST(MapGeometry, HostileBlockIsMadeSafe) {
    TestDir dir;
    // Sizes clamp to 40 and 160. Rotations 3 and -2 are not among the quarter turns 0, 2, 4 and 6
    // and become 0. Cursor 26244 equals 162 * 162, one past the last tile, and becomes 0 as well.
    struct Case {
        int32_t width, height, start, rotation, cursor;
        int32_t want_width, want_height, want_rotation, want_cursor;
    } cases[] = {
        {80, 80, 6683, 2, 6700, 80, 80, 2, 6700},    // sound block kept
        {500, 7, 0, 0, 0, 160, 40, 0, 0},            // sizes brought into range
        {160, 160, 99999, 3, -5, 160, 160, 0, 0},    // offsets and rotation replaced
        {-1, 200, 163, -2, 26244, 40, 160, 0, 0},
    };
    for (const Case& c : cases) {
        MapGeometry g{};
        g.map_width = c.width;
        g.map_height = c.height;
        g.map_start_offset = c.start;
        g.map_rotation = c.rotation;
        g.cursor_grid_offset = c.cursor;
        uint8_t bytes[48];
        std::memcpy(bytes, &g, 48);
        ASSERT_EQ(map_geometry_from_bytes(bytes, sizeof bytes), 1);
        EXPECT_EQ(map_geometry.map_width, c.want_width);
        EXPECT_EQ(map_geometry.map_height, c.want_height);
        EXPECT_EQ(map_geometry.map_rotation, c.want_rotation);
        EXPECT_EQ(map_geometry.cursor_grid_offset, c.want_cursor);
        // The block left its row skip at 0, so the value must have been worked out from the mended
        // width.
        EXPECT_EQ(map_geometry.map_row_skip, MAP_GRID_SIDE - map_geometry.map_width);
        uint8_t out[48];
        map_geometry_to_bytes(out);
        // The width sits at byte 24 of the block, and what is written back is the mended value.
        EXPECT_EQ(bytes_i32(out + 24), c.want_width);
    }
    MapGeometry before = map_geometry;
    // One byte short of a full block: the read must refuse it and leave the geometry in use as it
    // was.
    uint8_t shortblock[47] = {};
    EXPECT_EQ(map_geometry_from_bytes(shortblock, sizeof shortblock), 0);
    EXPECT_EQ(std::memcmp(&before, &map_geometry, sizeof before), 0);
}

TEST(MapGrids, OffMapRingForEverySize) {
    for (int32_t size : {40, 60, 80, 100, 120, 160}) {
        map_fixture_new(size, size);
        // The map covers lo up to but not including hi on both axes; size 40 gives 61 and 101.
        int32_t lo = (162 - size) / 2, hi = lo + size;
        int wrong = 0;
        for (int32_t gy = 0; gy < 162; gy++)
            for (int32_t gx = 0; gx < 162; gx++) {
                int inside = gx >= lo && gx < hi && gy >= lo && gy < hi;
                // Counted rather than checked tile by tile, so a broken ring gives one failure per
                // size and not thousands.
                wrong += map_terrain[gy * 162 + gx] != (inside ? 0 : TERRAIN_OFF_MAP);
            }
        EXPECT_EQ(wrong, 0) << size;
    }
    // At the largest size the ring is a single tile wide, so stepping up or left from (0, 0) must
    // still land on it.
    map_fixture_new(160, 160);
    for (int d = 0; d < 8; d++) {
        if (map_neighbour_dx[d] < 0 || map_neighbour_dy[d] < 0) {
            EXPECT_EQ(map_terrain[at(0, 0) + map_neighbour_offsets[d]], TERRAIN_OFF_MAP) << d;
        }
    }
}

TEST(MapGrids, EdgeCodesOnlyEastAndSouth) {
    // Width and height differ, so mixing them up would show.
    map_fixture_new(60, 40);
    // Wipes the grass images, so that a value other than 0 outside the map is an edge code.
    map_images.fill(0);
    map_mark_edges();
    int32_t w = 60, h = 40;
    EXPECT_EQ(map_images[at(5, 5)], 6);
    EXPECT_EQ(map_images[at(5, h)], 1);
    EXPECT_EQ(map_images[at(w, 5)], 2);
    // The first tile of the south row and of the east column have codes of their own, 3 and 4, and
    // the corner where both meet has 5.
    EXPECT_EQ(map_images[at(0, h)], 3);
    EXPECT_EQ(map_images[at(w, 0)], 4);
    EXPECT_EQ(map_images[at(w, h)], 5);
    int coded = 0;
    for (int32_t i = 0; i < MAP_GRID_TILES; i++) {
        int32_t x = map_offset_x(i), y = map_offset_y(i);
        if (map_tile_inside(x, y)) continue;
        if (map_images[i] != 0) {
            coded++;
            EXPECT_TRUE(x == w || y == h) << x << "," << y;
        }
    }
    // 60 tiles to the south, 40 to the east and the corner make 101.
    EXPECT_EQ(coded, w + h + 1);
}

TEST(MapGrids, RandomGridDiffersBetweenTwoNewMaps) {
    rand_seed();
    map_geometry_set_size(40, 40);
    map_grids_clear();
    // A copy of the whole grid, since the next clear fills map_random anew.
    MapGrid<uint8_t> first = map_random;
    map_grids_clear();
    EXPECT_NE(first, map_random);
}

// Tile 161 ends the first grid row. A plain + 1 would give 162, the start of the next row, so the
// step east returns -1, while southwest gives 161 + 162 - 1 = 322. Offsets outside the grid and
// directions outside 0 to 7 also return -1.
TEST(MapGrids, StepsNeverLeaveTheSquare) {
    struct Case {
        int32_t offset, dir, want;
    } cases[] = {
        {0, DIR_NORTH, -1}, {0, DIR_WEST, -1}, {0, DIR_EAST, 1}, {0, DIR_SOUTHEAST, 163},
        {161, DIR_EAST, -1}, {161, DIR_SOUTHWEST, 322}, {MAP_GRID_TILES - 1, DIR_SOUTH, -1},
        {MAP_GRID_TILES - 162, DIR_NORTHWEST, -1}, {-4, DIR_EAST, -1}, {MAP_GRID_TILES, DIR_NORTH, -1},
        {5000, 9, -1}, {5000, -1, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(map_offset_step(c.offset, c.dir), c.want) << c.offset << " " << c.dir;
    EXPECT_EQ(map_wrap(-1, 4), 3);
    // The remainder of -9 by 8 is -1 in C++, and wrapping brings it up to 7.
    EXPECT_EQ(map_wrap(-9, 8), 7);
}

// Values at the ends of the 32-bit range, as a damaged zvmap.inf holds them: the size
// clamps, the camera comes near the grid so the view's arithmetic cannot overflow.
TEST(MapGeometry, ExtremeSizesAndCamerasAreBroughtIn) {
    TestDir dir;
    MapGeometry g{};
    g.map_width = INT32_MIN;
    g.map_height = INT32_MAX;
    g.camera_x = INT32_MAX;
    g.camera_y = INT32_MIN;
    uint8_t bytes[48];
    std::memcpy(bytes, &g, 48);
    ASSERT_EQ(map_geometry_from_bytes(bytes, sizeof bytes), 1);
    EXPECT_EQ(map_geometry.map_width, 40);
    EXPECT_EQ(map_geometry.map_height, 160);
    // The camera limit is four grid sides each way, 648.
    EXPECT_EQ(map_geometry.camera_x, 4 * MAP_GRID_SIDE);
    EXPECT_EQ(map_geometry.camera_y, -4 * MAP_GRID_SIDE);
    EXPECT_NE(test_read_file("status.txt").find("ERR:Camera out of range"), std::string::npos);

    // y is exactly the lower limit, -648, which still counts as in range.
    int32_t x = 76, y = -4 * MAP_GRID_SIDE;  // in range: kept, nothing logged
    EXPECT_EQ(map_camera_mend(&x, &y, "test"), 0);
    EXPECT_EQ(x, 76);
    EXPECT_EQ(y, -4 * MAP_GRID_SIDE);
}
