// Terrain templates: the kit's picture imported rectangle by rectangle, the
// round trip through an export, and broken pictures refused untouched.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/new_map.h"
#include "cityview/view_geometry.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/terrain_template.h"
#include "map_fixture.h"
#include "map/scenario_settings.h"
#include "test_dir.h"

namespace {

// Writes v low byte first, as bitmap headers store it, whatever the machine's own order: 999 is
// 0x3e7 and becomes e7 03 00 00. The four bytes must already exist, as the string is not grown.
void put32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) b[at + size_t(i)] = char(v >> (8 * i));
}

// Byte of pixel (px, py), rows counted from the top, in a bottom-up picture.
size_t pixel_index(const std::string& bmp, int32_t px, int32_t py) {
    uint32_t offset = 0;
    int32_t height = 0;
    // A bitmap header keeps the offset of the pixel data at byte 10 and the height at byte 22.
    std::memcpy(&offset, bmp.data() + 10, 4);
    std::memcpy(&height, bmp.data() + 22, 4);
    // One byte a pixel and no padding between rows. With a height of 100, the top row (py 0) is
    // stored as row 99, the last one in the file.
    return offset + size_t(height - 1 - py) * MAP_TEMPLATE_WIDTH + size_t(px);
}

TEST(TerrainTemplate, PixelCodesBothWays) {
    map_fixture_new(40, 40);
    struct Case {
        uint8_t pixel;
        uint16_t terrain;
        uint8_t tile_bits;
        uint8_t exported;
    };
    // Codes 5, 0 and 255 stand for no terrain of their own: they come in as plain land and go out
    // as 2, so a round trip does not keep them.
    const Case cases[] = {
        {16, TERRAIN_ROCK, 0, 16}, {11, TERRAIN_TREE, 0, 11}, {9, TERRAIN_SHRUB, 0, 9},
        {4, TERRAIN_WATER, 0, 4},  {8, TERRAIN_ROAD, 0, 8},   {3, 0, TILE_ALT_GRASS, 3},
        {2, 0, 0, 2},              {5, 0, 0, 2},              {0, 0, 0, 2},
        {255, 0, 0, 2},
    };
    int32_t o = at(3, 3);
    for (const Case& c : cases) {
        // Set beforehand so that each case shows the import clearing the old bits; only pixel 3
        // ends with the alternative grass bit.
        map_tile_bits[o] = 0x20;
        map_template_set_tile(o, c.pixel);
        EXPECT_EQ(map_terrain[o], c.terrain) << int(c.pixel);
        EXPECT_EQ(map_tile_bits[o], c.tile_bits) << int(c.pixel);
        EXPECT_EQ(map_template_pixel_of(o), c.exported) << int(c.pixel);
    }
    // Mixed terrain is plain land to a template.
    map_terrain[o] = TERRAIN_TREE | TERRAIN_MEADOW;
    // A tree alone exports as 11, but tree with meadow matches no single kind, so only the grass
    // bit decides between 2 and 3.
    map_tile_bits[o] = 0;
    EXPECT_EQ(map_template_pixel_of(o), 2);
    map_tile_bits[o] = TILE_ALT_GRASS;
    EXPECT_EQ(map_template_pixel_of(o), 3);
}

TEST(TerrainTemplate, EveryKitRectangleImportsAsAPlace) {
    TestDir dir;
    test_copy_kit();
    map_fixture_new(40, 40);
    for (int32_t n = 0; n < MAP_TEMPLATE_COUNT; n++) {
        // Camera and orientation are moved off their defaults each round, so the orientation of 0
        // checked below must come from the import.
        map_geometry.camera_x = 5;
        cityview_orientation = 2;
        ASSERT_EQ(map_import_template(n), 1) << n;
        EXPECT_EQ(cityview_orientation, 0);
        const MapGeometry& t = map_templates[n];
        // The whole block but the camera, which the import clamps to the new size.
        EXPECT_EQ(map_geometry.map_template_index, n);
        EXPECT_EQ(map_geometry.map_width, t.map_width);
        EXPECT_EQ(map_geometry.map_height, t.map_height);
        EXPECT_EQ(map_geometry.map_start_offset, t.map_start_offset);
        EXPECT_EQ(map_geometry.map_row_skip, t.map_row_skip);
        EXPECT_EQ(map_geometry.map_rotation, 0);
        EXPECT_EQ(map_geometry.cursor_grid_offset, 0);
        // The size is kept twice, in the geometry and in the scenario settings, and an import has
        // to update both.
        EXPECT_EQ(scenario_map_settings.map_width, t.map_width);
        EXPECT_EQ(scenario_map_settings.map_start_offset, t.map_start_offset);
        EXPECT_EQ(scenario_map_settings.map_row_skip, t.map_row_skip);
        int32_t counts[5] = {};  // plain, tree, water, rock, other kinds
        // The width serves for both directions, so the counts rely on square maps.
        int32_t side = t.map_width;
        for (int32_t y = 0; y < side; y++)
            for (int32_t x = 0; x < side; x++) {
                uint16_t v = map_terrain[map_grid_offset(x, y)];
                ASSERT_TRUE(v == 0 || v == TERRAIN_ROCK || v == TERRAIN_TREE || v == TERRAIN_SHRUB ||
                            v == TERRAIN_WATER || v == TERRAIN_ROAD)
                    << n << " " << x << "," << y;
                counts[v == 0 ? 0 : v == TERRAIN_TREE ? 1 : v == TERRAIN_WATER ? 2 : v == TERRAIN_ROCK ? 3 : 4]++;
            }
        int32_t tiles = side * side;
        // The division drops the fraction, so more than 30 means at least 31 percent: of 1600
        // tiles, 496 plain ones pass and 495 give 30 and fail.
        EXPECT_GT(counts[0] * 100 / tiles, 30) << n;  // room to build
        EXPECT_GT(counts[1] * 100 / tiles, 1) << n;   // woods
        EXPECT_LT(counts[2] * 100 / tiles, 40) << n;  // not drowned
        EXPECT_EQ(map_terrain[map_grid_offset(-1, 0)], TERRAIN_OFF_MAP);
        // Plain land is clear for citizens, the grids follow the new size.
        EXPECT_EQ(route_grid_citizen[map_grid_offset(side, 0)], ROUTE_BLOCKED);
    }
}

TEST(TerrainTemplate, ExportThenImportGivesTheTilesBack) {
    TestDir dir;
    test_copy_kit();
    // Read before anything is exported, as the yardstick for what the export may change.
    std::string before = test_read_file(MAP_TEMPLATE_FILE);
    map_fixture_new(40, 40);
    map_new(0);
    struct Tile {
        int32_t x, y;
        uint16_t terrain;
        uint8_t bits;
        uint16_t back;
        uint8_t back_bits;
    };
    // The corners of the 40 x 40 map would show a flipped or shifted picture, and the run in row 7
    // would show neighbours being mixed up. Tree with meadow and bit 0x20 goes out as pixel 3 and
    // comes back as bare land with that bit; meadow alone goes out as 2 and loses its meadow.
    const Tile tiles[] = {
        {0, 0, TERRAIN_ROCK, 0, TERRAIN_ROCK, 0},   {39, 0, TERRAIN_TREE, 0, TERRAIN_TREE, 0},
        {5, 7, TERRAIN_SHRUB, 0, TERRAIN_SHRUB, 0}, {6, 7, TERRAIN_WATER, 0, TERRAIN_WATER, 0},
        {7, 7, TERRAIN_ROAD, 0, TERRAIN_ROAD, 0},   {8, 7, TERRAIN_TREE | TERRAIN_MEADOW, 0x20, 0, 0x20},
        {9, 7, TERRAIN_MEADOW, 0, 0, 0},            {0, 39, 0, 0x20, 0, 0x20},
        {39, 39, 0, 0, 0, 0},
    };
    // Cleared over the whole grid so that the alternative grass comes only from the tiles listed
    // above.
    for (int32_t i = 0; i < MAP_GRID_TILES; i++) map_tile_bits[i] = 0;
    for (const Tile& t : tiles) {
        map_terrain[map_grid_offset(t.x, t.y)] = t.terrain;
        map_tile_bits[map_grid_offset(t.x, t.y)] = t.bits;
    }
    ASSERT_EQ(map_export_template(0), 1);
    std::string after = test_read_file(MAP_TEMPLATE_FILE);
    ASSERT_EQ(after.size(), before.size());
    // Only rectangle 0 changed.
    const TemplateOrigin& o = map_template_origins[0];
    // Samples every third row and every seventh column of the whole picture.
    for (int32_t py = 0; py < MAP_TEMPLATE_ROWS; py += 3)
        for (int32_t px = 0; px < MAP_TEMPLATE_WIDTH; px += 7) {
            // The map is 40 x 40, so its rectangle ends just before o.x + 40 and o.y + 40.
            int inside = px >= o.x && px < o.x + 40 && py >= o.y && py < o.y + 40;
            if (!inside) {
                ASSERT_EQ(after[pixel_index(after, px, py)], before[pixel_index(before, px, py)]);
            }
        }
    ASSERT_EQ(map_import_template(0), 1);
    for (const Tile& t : tiles) {
        EXPECT_EQ(map_terrain[map_grid_offset(t.x, t.y)], t.back) << t.x << "," << t.y;
        // Only the grass bit is compared, as a template pixel carries no other tile bit.
        EXPECT_EQ(map_tile_bits[map_grid_offset(t.x, t.y)] & TILE_ALT_GRASS, t.back_bits) << t.x << "," << t.y;
    }
}

// One way to spoil a picture: spoil edits a copy of the good file in place, and what names the
// case when a check fails.
struct Broken {
    const char* what;
    void (*spoil)(std::string& bmp);
};

// The offsets are those of the bitmap header: 0 the signature, 10 the data offset, 18 the width,
// 22 the height, 28 the bits per pixel, 30 the compression. A negative height means rows stored
// from the top down. Clearing the string stands for a missing file.
const Broken broken[] = {
    {"missing", [](std::string& b) { b.clear(); }},
    {"24 bits", [](std::string& b) { b[28] = 24; }},
    {"4 bits", [](std::string& b) { b[28] = 4; }},
    {"run-length", [](std::string& b) { b[30] = 1; }},
    {"not a bitmap", [](std::string& b) { b[0] = 'X'; }},
    {"headers cut", [](std::string& b) { b.resize(30); }},
    {"rows cut", [](std::string& b) { b.resize(b.size() / 2); }},
    {"width 0", [](std::string& b) { put32(b, 18, 0); }},
    {"width 999", [](std::string& b) { put32(b, 18, 999); }},
    // At the edges of the field, where a log line of the value plus one overflowed.
    {"width at the top", [](std::string& b) { put32(b, 18, 0x7fffffffu); }},
    {"width at the bottom", [](std::string& b) { put32(b, 18, 0x80000000u); }},
    {"height at the top", [](std::string& b) { put32(b, 22, 0x7fffffffu); }},
    {"height 0", [](std::string& b) { put32(b, 22, 0); }},
    {"height too small", [](std::string& b) { put32(b, 22, 600); }},
    {"height lying", [](std::string& b) { put32(b, 22, 2000); }},
    {"height top-down", [](std::string& b) { put32(b, 22, uint32_t(-930)); }},
    {"data offset lying", [](std::string& b) { put32(b, 10, 0x7fffff00u); }},
    {"data offset 0", [](std::string& b) { put32(b, 10, 0); }},
    {"larger than the buffer", [](std::string& b) { b.resize(MAP_TEMPLATE_FILE_MAX + 1, '\x02'); }},
};

TEST(TerrainTemplate, BrokenPicturesAreRefusedWithTheMapUnchanged) {
    TestDir dir;
    test_copy_kit();
    const std::string good = test_read_file(MAP_TEMPLATE_FILE);
    map_fixture_new(40, 40);
    map_new(2);
    // A tile changed by hand, with the citizen grid rebuilt to match, gives the map something that
    // a fresh start or an import would lose.
    map_terrain[map_grid_offset(10, 10)] = TERRAIN_ROCK;
    route_grid_build_citizen();
    // Full copies taken before the first attempt; every case is compared with them, so a change
    // made by one refusal shows at once.
    const auto terrain = map_terrain;
    const auto images = map_images;
    const auto citizen = route_grid_citizen;
    const MapGeometry geometry = map_geometry;
    const ScenarioSettings settings = scenario_map_settings;
    for (const Broken& c : broken) {
        std::string bmp = good;
        c.spoil(bmp);
        // An empty string would still write a file, so the missing case removes it instead.
        if (bmp.empty()) std::remove(MAP_TEMPLATE_FILE);
        else test_write_file(MAP_TEMPLATE_FILE, bmp);
        EXPECT_EQ(map_import_template(22), 0) << c.what;
        // Export is refused as well, since it writes its rectangle into the existing picture and
        // needs that picture to be sound.
        EXPECT_EQ(map_export_template(22), 0) << c.what;
        EXPECT_TRUE(map_terrain == terrain) << c.what;
        EXPECT_TRUE(map_images == images) << c.what;
        EXPECT_TRUE(route_grid_citizen == citizen) << c.what;
        EXPECT_EQ(0, std::memcmp(&map_geometry, &geometry, sizeof geometry)) << c.what;
        EXPECT_EQ(0, std::memcmp(&scenario_map_settings, &settings, sizeof settings)) << c.what;
        if (!bmp.empty()) {
            // A refused export must leave the file byte for byte as it was, however broken.
            EXPECT_TRUE(test_read_file(MAP_TEMPLATE_FILE) == bmp) << c.what;
        }
    }
    // With the good picture back, only the index can be the reason for a refusal: -1 and
    // MAP_TEMPLATE_COUNT lie just outside the valid range on either side.
    test_write_file(MAP_TEMPLATE_FILE, good);
    for (int32_t n : {-1, MAP_TEMPLATE_COUNT}) {
        EXPECT_EQ(map_import_template(n), 0);
        EXPECT_EQ(map_export_template(n), 0);
    }
    EXPECT_TRUE(map_terrain == terrain);
    // Refusals also leave a line in the status log; one such line is enough here.
    EXPECT_NE(test_read_file("status.txt").find("ERR:Template"), std::string::npos);
}

}  // namespace
