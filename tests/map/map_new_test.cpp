// New maps of every size: geometry, off-map ring, scenario defaults, routing grids.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "app/frame.h"
#include "app/new_map.h"
#include "app/savegame_holder.h"
#include "cityview/camera.h"
#include "map/city_record.h"
#include "city/map_events.h"
#include "city/sim_tick.h"
#include "city/victory.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map_fixture.h"
#include "scenario/empire.h"
#include "scenario/trade.h"
#include "scenario/mapfile.h"
#include "map/scenario_settings.h"
#include "test_dir.h"
#include "ui/file_dialog.h"

namespace {

// The array length is deduced from the argument, so every element is checked, and the index in the
// message tells which one failed.
template <typename T, size_t N>
void expect_all(const T (&field)[N], int32_t value, const char* what) {
    for (size_t i = 0; i < N; i++) EXPECT_EQ(field[i], value) << what << " " << i;
}

TEST(MapNew, EverySizeWithItsDefaults) {
    map_fixture_new(40, 40);
    for (int32_t size = 0; size < MAP_SIZE_PRESETS; size++) {
        const MapSizePreset& p = map_size_presets[size];
        // Fills the block with a known byte, so that fields map_new sets can be told from those it
        // leaves alone. An untouched 16-bit field then reads 0x5a5a and a single byte 0x5a.
        std::memset(&scenario_map_settings, 0x5a, sizeof scenario_map_settings);
        // Camera and rotation start from values a new map must not keep, which makes their reset
        // visible.
        map_geometry.camera_x = 3;
        map_geometry.map_rotation = 4;
        map_new(size);
        EXPECT_EQ(map_geometry.map_width, p.size);
        EXPECT_EQ(map_geometry.map_height, p.size);
        EXPECT_EQ(map_geometry.map_start_offset, p.start_offset);
        EXPECT_EQ(map_geometry.map_row_skip, p.row_skip);
        EXPECT_EQ(map_geometry.camera_x, 76);
        EXPECT_EQ(map_geometry.camera_y, 152);
        EXPECT_EQ(map_geometry.map_rotation, 0);

        const ScenarioSettings& s = scenario_map_settings;
        EXPECT_EQ(s.map_width, p.size);
        EXPECT_EQ(s.map_height, p.size);
        EXPECT_EQ(s.map_start_offset, p.start_offset);
        EXPECT_EQ(s.map_row_skip, p.row_skip);
        EXPECT_EQ(s.new_map_value_a, p.scenario_value_a);
        EXPECT_EQ(s.new_map_value_b, p.scenario_value_b);
        EXPECT_EQ(s.start_year, -500);
        EXPECT_EQ(s.initial_funds, 1000);
        EXPECT_EQ(s.rescue_loan, 500);
        expect_all(s.allowed_buildings, 1, "allowed");
        expect_all(s.request_deadline_years, 5, "deadline");
        expect_all(s.invasion_from, 8, "from");
        expect_all(s.request_favour, 8, "favour");
        expect_all(s.rating_goal, 10, "goal");
        expect_all(s.herd_point_x, -1, "herd");
        expect_all(s.fishing_point_y, -1, "fishing");
        expect_all(s.invasion_point_x, -1, "invasion");
        for (int16_t v : {s.earthquake_x, s.entry_x, s.entry_y, s.exit_y, s.river_entry_x, s.river_exit_y}) EXPECT_EQ(v, -1);
        EXPECT_EQ(s.time_limit_enabled, 0);
        EXPECT_EQ(s.milestone_years[2], 30);
        EXPECT_EQ(s.enemy_id, 0x5a5a);  // fields the new map does not set keep their bytes
        EXPECT_EQ(s.climate, 0x5a);

        // The presets are square, so one margin serves both axes: for 40 it is (162 - 40) / 2 =
        // 61.
        int32_t x0 = (MAP_GRID_SIDE - p.size) / 2;
        for (int32_t gy = 0; gy < MAP_GRID_SIDE; gy++)
            for (int32_t gx = 0; gx < MAP_GRID_SIDE; gx++) {
                int32_t o = gy * MAP_GRID_SIDE + gx;
                int inside = gx >= x0 && gx < x0 + p.size && gy >= x0 && gy < x0 + p.size;
                // ASSERT stops at the first wrong tile; 26244 tiles per size would otherwise flood
                // the log.
                ASSERT_EQ(map_terrain[o], inside ? 0 : TERRAIN_OFF_MAP) << size << " " << gx << "," << gy;
                // Free land reads differently in the two routing grids, ROUTE_CITIZEN_CLEAR here
                // and 0 for the others, but the ring is blocked in both.
                ASSERT_EQ(route_grid_citizen[o], inside ? ROUTE_CITIZEN_CLEAR : ROUTE_BLOCKED);
                ASSERT_EQ(route_grid_noncitizen[o], inside ? 0 : ROUTE_BLOCKED);
            }
        EXPECT_EQ(map_images[map_grid_offset(p.size - 1, p.size)], 1u);  // the edge row south of the map
    }
}

TEST(MapNew, SizeOutOfRangeMakesTheSmallest) {
    map_fixture_new(40, 40);
    // -1 lies below the preset table, 6 and 99 past its end, so none of them may serve as an
    // index. Each falls back to 40 x 40, whose start offset is 9943.
    for (int32_t size : {-1, 6, 99}) {
        map_new(size);
        EXPECT_EQ(map_geometry.map_width, 40);
        EXPECT_EQ(scenario_map_settings.map_start_offset, 9943);
    }
}

}  // namespace

namespace {

TEST(MapNew, PlayStartPutsAnUnsetEntryOnTheEastEdge) {
    TestDir dir;
    test_copy_kit();
    map_fixture_new(40, 40);
    // Size 1 is the 60 x 60 preset. Its entry and exit points stay at -1, and the start of play
    // has to fill them in.
    map_new(1);
    scenario_map_settings.earthquake_severity = 3;
    // Counted from the start year, so the earthquake falls in -500 + 4 = -496.
    scenario_map_settings.earthquake_year = 4;
    ASSERT_EQ(mapfile_save("plain.map"), 0);
    // editor_mode is global, so it is kept and put back after the start, which has to run as play
    // and not as editing.
    int32_t mode = editor_mode;
    editor_mode = 0;
    scenario_start_from_map("plain");
    editor_mode = mode;
    const ScenarioSettings& s = scenario_settings;
    EXPECT_EQ(map_geometry.map_width, 60);
    // The last column, 60 - 1, and halfway down, 60 / 2. The exit gets the same tile as the entry.
    EXPECT_EQ(s.entry_x, 59);
    EXPECT_EQ(s.entry_y, 30);
    EXPECT_EQ(s.exit_x, 59);
    EXPECT_EQ(s.exit_y, 30);
    const CityRecord& city = city_current_record();
    EXPECT_EQ(city.entry_point_grid_offset, map_grid_offset(59, 30));
    EXPECT_EQ(city.exit_point_grid_offset, map_grid_offset(59, 30));
    // The treasury starts with the scenario's initial funds.
    EXPECT_EQ(city.treasury, 1000);
    EXPECT_EQ(year, -500);
    EXPECT_EQ(earthquake_year, -496);
    EXPECT_EQ(earthquake_interval, 6);
    // The step count has a random part, so only its range can be checked: 250 to 250 + 127.
    EXPECT_GE(earthquake_max_steps, 250);
    EXPECT_LE(earthquake_max_steps, 377);
    // The new map has no time limit, which puts the end a million years after the start.
    EXPECT_EQ(scenario_end_year, -500 + 1000000);
    EXPECT_EQ(route_grid_citizen[map_grid_offset(59, 30)], ROUTE_CITIZEN_CLEAR);
    // One column further east is already the ring, so the entry really is on the last tile of the
    // map.
    EXPECT_EQ(route_grid_citizen[map_grid_offset(60, 30)], ROUTE_BLOCKED);
}

}  // namespace

namespace {

// A damaged file is read and refused before anything is cleared, so the map in use
// stays tile for tile; a good file after it still loads.
TEST(MapNew, ARefusedFileLeavesTheMapInUseWhole) {
    TestDir dir;
    test_copy_kit();
    map_fixture_new(40, 40);
    map_new(0);
    const int32_t tree = map_grid_offset(7, 9);
    map_terrain[tree] = TERRAIN_TREE;
    ASSERT_EQ(mapfile_save("good.map"), 0);
    // Changed after the save, so the map in use differs from the file. A load that wrote even part
    // of the terrain before refusing would bring the tree back.
    map_terrain[tree] = TERRAIN_ROCK;
    // Full copies of both grids, as the checks below compare every tile.
    const auto terrain = map_terrain;
    const auto images = map_images;

    // keep is the number of bytes left of the good file. With flip_geometry the length stays right
    // and one byte of the scenario's width is changed instead.
    struct Damage { const char* what; size_t keep; int flip_geometry; };
    const Damage cases[] = {{"truncated", 1000, 0}, {"bad geometry", MAPFILE_BYTES, 1}};
    std::string bytes = test_read_file("good.map");
    // The damaged byte is found by counting back from the end, which works only if the file has
    // exactly this length.
    ASSERT_EQ(bytes.size(), MAPFILE_BYTES);
    for (const Damage& d : cases) {
        std::string file = bytes.substr(0, d.keep);
        // The scenario block's map width sits near the end; one no size preset makes.
        if (d.flip_geometry) file[MAPFILE_BYTES - 4 - sizeof(ScenarioSettings) + offsetof(ScenarioSettings, map_width)] = 7;
        test_write_file("bad.map", file);
        // The name field takes the name without its extension, while the helpers that write files
        // need the full name.
        std::strcpy(mapfile_name_field, "bad");
        EXPECT_EQ(map_load_and_rebuild(), 0) << d.what;
        EXPECT_TRUE(map_terrain == terrain) << d.what;
        EXPECT_TRUE(map_images == images) << d.what;
        EXPECT_EQ(map_geometry.map_width, 40) << d.what;
    }
    std::strcpy(mapfile_name_field, "good");
    // The same call now succeeds, so the two refusals left nothing behind that stops a later load.
    EXPECT_EQ(map_load_and_rebuild(), 1);
    EXPECT_EQ(map_terrain[tree] & TERRAIN_TREE, TERRAIN_TREE);
}

// A camera far outside the grid in the file is inside the map after the
// load: for a 40 x 40 map the clamp keeps camera_x from (165 - 40) / 2 - 1 =
// 61 to 165 - 62 - cols, and camera_y from (323 - 80) / 2 = 121 to 327 - 121
// - rows, its lowest bit then cleared (so from 120).
TEST(MapNew, ACameraFarOutsideIsInsideTheMapAfterTheLoad) {
    TestDir dir;
    test_copy_kit();
    map_fixture_new(40, 40);
    map_new(0);
    // Both ends of the range, so the upper and the lower clamp each get their turn.
    for (int32_t far : {INT32_MAX, INT32_MIN}) {
        map_geometry.camera_x = far;
        map_geometry.camera_y = far;
        ASSERT_EQ(mapfile_save("far.map"), 0);
        std::strcpy(mapfile_name_field, "far");
        ASSERT_EQ(map_load_and_rebuild(), 1);
        EXPECT_GE(map_geometry.camera_x, 61) << far;
        // The bound holds for the camera plus the columns in view, so the right edge of the view
        // stays within 103 whatever the window size.
        EXPECT_LE(map_geometry.camera_x + camera_view_cols(), 165 - 62) << far;
        EXPECT_GE(map_geometry.camera_y, 120) << far;
        EXPECT_LE(map_geometry.camera_y + camera_view_rows(), 327 - 121) << far;
        // The lowest bit has to be clear, so that the view starts on an even row.
        EXPECT_EQ(map_geometry.camera_y % 2, 0) << far;
    }
}

}  // namespace

namespace {

// The editor reads a map's empire with the map: a trade city with no trade
// level at all trades every good at level 2, and a good that a city with
// levels neither sells nor buys drops to 0, before the editor shows it.
TEST(MapNew, ALoadedMapsEmpireHasItsTradeLevelsSet) {
    TestDir dir;
    test_copy_kit();
    map_fixture_new(40, 40);
    map_new(0);
    // The empire is saved under the number the map refers to, so that loading the map finds this
    // one.
    empire_current = scenario_map_settings.empire_id;
    empire_objects.fill(EmpireObject{});
    // Two trade cities alike in what they sell, good 3, and what they buy, good 8. Only their
    // trade levels differ.
    for (int i = 0; i < 2; i++) {
        EmpireObject& o = empire_objects[size_t(i)];
        o.in_use = 1;
        o.kind = EMPIRE_OBJECT_CITY;
        o.city_type = EMPIRE_CITY_TRADE;
        o.route_id = uint8_t(1 + i);
        o.sell_list[0] = 3;
        o.buy_list[0] = 8;
    }
    // Only the second city has levels, for goods 3 and 5. It sells 3 but does not trade 5 at all,
    // so that level is the one to be dropped.
    empire_objects[1].trade_mask_40 = 1 << 3 | 1 << 5;
    // The empire is written before the map is loaded, because the load in the editor reads it
    // along with the map.
    ASSERT_TRUE(empire_save());
    ASSERT_EQ(mapfile_save("traders.map"), 0);
    std::strcpy(mapfile_name_field, "traders");
    int32_t mode = editor_mode;
    // Loading has to run as in the editor; the old mode is put back before the checks, as it is
    // shared with other tests.
    editor_mode = 1;
    ASSERT_EQ(map_load_and_rebuild(), 1);
    editor_mode = mode;
    struct Case { int object, resource, level; };
    // City 0 had no level, so all goods tested get 2, even 5 and 15, which are on neither list.
    // City 1 keeps level 3 for good 3, loses good 5, and stays at 0 for good 8, since a city with
    // levels of its own gets no default.
    const Case cases[] = {{0, 3, 2}, {0, 5, 2}, {0, 8, 2}, {0, 15, 2}, {1, 3, 3}, {1, 5, 0}, {1, 8, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(empire_trade_level(c.object, c.resource), c.level) << c.object << " " << c.resource;
}

}  // namespace
