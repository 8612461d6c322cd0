/*
 * Checks how a map is written to a file, read back and refused or mended. The map lives in globals
 * (six grids, two random states, the camera and scenario_map_settings), and mapfile_blocks
 * describes them as rows in file order. make_map fills these globals, mapfile_save writes them and
 * mapfile_load replaces them, while current_rows gathers the same rows so that two states can be
 * compared byte for byte. A file of the wrong size or geometry is refused and changes none of the
 * rows; single values out of range are mended in memory and noted in status.txt.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_seed.h"
#include "graphics/image_index.h"
#include "map/grid.h"
#include "scenario/empire.h"
#include "scenario/mapfile.h"
#include "map/scenario_settings.h"
#include "shell/random.h"
#include "test_dir.h"

namespace {

// Takes a snapshot of the live map in the layout of the file. The gathered size must be exactly
// MAPFILE_BYTES, or the comparisons built on it would miss rows.
std::vector<uint8_t> current_rows() {
    std::vector<uint8_t> v(MAPFILE_BYTES);
    EXPECT_EQ(save_rows_gather(mapfile_blocks, v.data(), v.size()), MAPFILE_BYTES);
    return v;
}

// A valid 80 x 60 map with every row holding something recognisable.
void make_map() {
    // Each grid gets its own pattern, so two grids of the same width that changed places would
    // show up. The casts let the larger products wrap.
    for (int i = 0; i < MAP_GRID_TILES; i++) {
        map_images[i] = uint16_t(i * 7);
        map_terrain[i] = uint16_t(i % 5);
        map_footprint_pos[i] = uint8_t(i);
        map_tile_bits[i] = uint8_t(i >> 3);
        map_random[i] = uint8_t(i * 13);
        map_elevation[i] = uint8_t(i % 3);
    }
    rand_state_a = 0x1234567;
    rand_state_b = 0x7654321;
    map_geometry.camera_x = 76;
    map_geometry.camera_y = 152;
    std::memset(&scenario_map_settings, 0, sizeof scenario_map_settings);
    // Order matters: the size call works out the start offset and row skip that are copied into
    // the settings below, and the off-map marking has to follow the loop above, which would
    // overwrite it in map_terrain.
    map_geometry_set_size(80, 60);
    map_mark_off_map();
    scenario_map_settings.map_width = 80;
    scenario_map_settings.map_height = 60;
    scenario_map_settings.map_start_offset = map_geometry.map_start_offset;
    scenario_map_settings.map_row_skip = map_geometry.map_row_skip;
    scenario_map_settings.empire_id = 7;
    scenario_map_settings.entry_x = 3;
    // The bottom row of a map 60 tiles high, so still inside; the exit at -1, -1 is an unset
    // point.
    scenario_map_settings.entry_y = 59;
    scenario_map_settings.exit_x = -1;
    scenario_map_settings.exit_y = -1;
    std::strcpy(scenario_map_settings.scenario_name, "Lugdunum");
}

TEST(MapFile, SavesExactly211692BytesAndLoadsThemBack) {
    TestDir dir;
    test_copy_kit();
    make_map();
    // Saving fills the native image bases from these group starts: base a is 900, base b is two
    // further on at 902, and base c comes from group 23.
    image_group_start[183] = 900;
    image_group_start[23] = 300;
    mapfile_saved = 0;
    ASSERT_EQ(mapfile_save("first.map"), 0);
    EXPECT_EQ(mapfile_saved, 1);
    std::string file = test_read_file("first.map");
    ASSERT_EQ(file.size(), MAPFILE_BYTES);
    fuzz_seed_write("mapfile_load", "first.map", file.data(), file.size());
    EXPECT_EQ(scenario_map_settings.native_image_base_a, 900);
    EXPECT_EQ(scenario_map_settings.native_image_base_b, 902);
    EXPECT_EQ(scenario_map_settings.native_image_base_c, 300);
    // The snapshot is taken after the save because saving itself writes the image bases into the
    // settings.
    std::vector<uint8_t> saved = current_rows();

    // Zeros are committed over the rows first, so that what matches after the load can only have
    // come from the file.
    std::vector<uint8_t> junk(MAPFILE_BYTES, 0);
    save_rows_commit(mapfile_blocks, junk.data(), junk.size());
    ASSERT_EQ(mapfile_load("first.map"), 0);
    EXPECT_TRUE(current_rows() == saved);
    EXPECT_EQ(empire_current, 7);
    EXPECT_EQ(map_geometry.map_width, 80);
    // A second save must give the same bytes, which shows that the load altered nothing in a valid
    // map.
    ASSERT_EQ(mapfile_save("second.map"), 0);
    EXPECT_EQ(test_read_file("second.map"), file);
}

TEST(MapFile, BadFilesLeaveTheMapAsItWas) {
    TestDir dir;
    make_map();
    ASSERT_EQ(mapfile_save("good.map"), 0);
    const std::string good = test_read_file("good.map");
    // Counts back from the end of the file over the spare word of 4 bytes and the scenario block
    // of 1,720: 211,692 - 1,724 = 209,968.
    const size_t settings_at = MAPFILE_BYTES - 1720 - 4;
    auto patched = [&](size_t off, int32_t v) {
        std::string f = good;
        std::memcpy(&f[settings_at + off], &v, 4);
        return f;
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Three wrong sizes, then files of the right size with one bad field. The extreme widths test
    // that the range check comes before arithmetic that could overflow, and a row skip of 3 is
    // small enough for the grid but does not fit a width of 80.
    std::vector<Case> cases = {
        {"empty", ""},
        {"one byte short", good.substr(0, MAPFILE_BYTES - 1)},
        {"one byte long", good + "x"},
        {"width 170", patched(offsetof(ScenarioSettings, map_width), 170)},
        {"width 30", patched(offsetof(ScenarioSettings, map_width), 30)},
        {"width at the top", patched(offsetof(ScenarioSettings, map_width), INT32_MAX)},
        {"width at the bottom", patched(offsetof(ScenarioSettings, map_width), INT32_MIN)},
        {"start offset off the grid", patched(offsetof(ScenarioSettings, map_start_offset), 90000)},
        {"row skip wrong", patched(offsetof(ScenarioSettings, map_row_skip), 3)},
    };
    // Makes the live map differ from the good file, where this tile holds 700. A refused file that
    // was partly committed would bring the 700 back and be noticed.
    map_images[100] = 4242;
    const std::vector<uint8_t> before = current_rows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_write_file("bad.map", c.bytes);
        EXPECT_EQ(mapfile_load("bad.map"), 1);
        EXPECT_TRUE(current_rows() == before);
    }
    EXPECT_EQ(mapfile_load("missing.map"), 1);
    EXPECT_NE(test_read_file("status.txt").find("ERR:Map size not one this program makes"),
              std::string::npos);
}

TEST(MapFile, OutOfRangeValuesAreMendedOnLoad) {
    TestDir dir;
    make_map();
    // A reference to the live settings: saving writes the odd values as they are, and after the
    // load the same names show the mended ones.
    ScenarioSettings& s = scenario_map_settings;
    s.entry_x = 80;  // one past the east edge
    s.herd_point_x[1] = 5;
    // One bad coordinate unsets the point, so the valid x of 5 becomes -1 too.
    s.herd_point_y[1] = -7;
    s.fishing_point_x[0] = 10;
    s.fishing_point_y[0] = 10;  // inside: kept
    s.empire_id = 40;
    s.climate = 3;
    s.demand_change_resource[0] = 16;
    s.demand_change_route[1] = 21;
    s.demand_change_route[2] = 20;  // the editor's own upper bound: kept
    s.start_rank = 12;              // a start above the rank titles: kept
    s.invasion_from[3] = 9;
    s.enemy_id = -1;
    // Fills the name to its last byte with no terminator; the load has to end it there, which
    // leaves a length of one less than the array.
    std::memset(s.scenario_name, 'a', sizeof s.scenario_name);
    map_geometry.camera_x = 0x7FFFFFFF;  // a camera the view's arithmetic would overflow on
    ASSERT_EQ(mapfile_save("odd.map"), 0);
    ASSERT_EQ(mapfile_load("odd.map"), 0);
    // The camera is limited to four times the grid side, not reset to 0.
    EXPECT_EQ(map_geometry.camera_x, 4 * MAP_GRID_SIDE);
    EXPECT_EQ(s.entry_x, -1);
    EXPECT_EQ(s.entry_y, -1);
    EXPECT_EQ(s.herd_point_x[1], -1);
    EXPECT_EQ(s.fishing_point_x[0], 10);
    EXPECT_EQ(s.empire_id, 0);
    EXPECT_EQ(s.climate, 0);
    EXPECT_EQ(s.demand_change_resource[0], 0);
    EXPECT_EQ(s.demand_change_route[1], 0);
    EXPECT_EQ(s.demand_change_route[2], 20);
    EXPECT_EQ(s.start_rank, 12);
    EXPECT_EQ(s.invasion_from[3], 0);
    EXPECT_EQ(s.enemy_id, 0);
    EXPECT_EQ(std::strlen(s.scenario_name), sizeof s.scenario_name - 1);
    // The off-map border is marked again whatever the file held there.
    EXPECT_EQ(map_terrain[0], TERRAIN_OFF_MAP);
    std::string log = test_read_file("status.txt");
    EXPECT_NE(log.find("ERR:Special points outside the map unset"), std::string::npos);
    EXPECT_NE(log.find("ERR:Scenario values out of range mended"), std::string::npos);
}

// A generator state of 0 stays 0 at every step, so every draw of the game
// would be 0: such a state gets its start-up seed, the other is kept.
TEST(MapFile, RandomStateOfZeroGetsItsSeedAgain) {
    TestDir dir;
    make_map();
    struct Case {
        uint32_t a, b, want_a, want_b;
    } cases[] = {
        {0, 0x7654321, 0x54657687, 0x7654321},
        {0x1234567, 0, 0x1234567, 0x72641663},
        {0, 0, 0x54657687, 0x72641663},
    };
    for (const Case& c : cases) {
        rand_state_a = c.a;
        rand_state_b = c.b;
        ASSERT_EQ(mapfile_save("zero.map"), 0);
        // A marker value that is neither in the file nor a seed. It must survive mapfile_read,
        // because replacing the live state is left to mapfile_commit.
        rand_state_a = rand_state_b = 99;
        ASSERT_EQ(mapfile_read("zero.map"), 0);
        EXPECT_EQ(rand_state_a, 99u) << "nothing replaced before the commit";
        mapfile_commit();
        EXPECT_EQ(rand_state_a, c.want_a);
        EXPECT_EQ(rand_state_b, c.want_b);
    }
    EXPECT_NE(test_read_file("status.txt").find("ERR:Random states of 0 seeded again"), std::string::npos);
}

}  // namespace

// Where each row of a map file sits, by the file's published layout: the six
// grids (52,488 / 26,244 bytes), then rand_state_a, rand_state_b, camera x and y,
// the scenario block of 1,720 bytes and the spare word. A swap of two rows of the
// same size, such as the two random states, moves a value to the other offset.
TEST(MapFile, EveryRowSitsAtItsOffsetInTheFile) {
    TestDir dir;
    make_map();
    const int32_t tile = map_grid_offset(10, 20);  // a playable tile of the 80 x 60 map
    map_images[size_t(tile)] = 0xA1B2;
    map_footprint_pos[size_t(tile)] = 0xC3;
    map_terrain[size_t(tile)] = 0x0D0E;
    map_tile_bits[size_t(tile)] = 0x5F;
    map_random[size_t(tile)] = 0x6A;
    map_elevation[size_t(tile)] = 4;
    rand_state_a = 0x11223344;
    rand_state_b = 0x55667788;
    map_geometry.camera_x = 76;
    map_geometry.camera_y = 152;
    ASSERT_EQ(mapfile_save("rows.map"), 0);
    const std::string file = test_read_file("rows.map");
    ASSERT_EQ(file.size(), MAPFILE_BYTES);
    // Reads a field of 1, 2 or 4 bytes into a zeroed word, so the unread bytes stay 0. The value
    // comes out right on a little-endian machine, where the low byte is first.
    auto at = [&](size_t offset, int bytes) {
        uint32_t v = 0;
        std::memcpy(&v, file.data() + offset, size_t(bytes));
        return v;
    };
    const size_t t = size_t(tile);
    struct Row {
        const char* name;
        size_t offset;
        int bytes;
        uint32_t value;
    };
    // Each grid starts where the one before it ends: 52,488 + 26,244 = 78,732, then 131,220,
    // 157,464, 183,708 and 209,952. Two-byte grids add twice the tile index, one-byte grids the
    // index itself.
    const Row rows[] = {
        {"map_images", 0 + 2 * t, 2, 0xA1B2},
        {"map_footprint_pos", 52488 + t, 1, 0xC3},
        {"map_terrain", 78732 + 2 * t, 2, 0x0D0E},
        {"map_tile_bits", 131220 + t, 1, 0x5F},
        {"map_random", 157464 + t, 1, 0x6A},
        {"map_elevation", 183708 + t, 1, 4},
        {"rand_state_a", 209952, 4, 0x11223344},
        {"rand_state_b", 209956, 4, 0x55667788},
        {"camera_x", 209960, 4, 76},
        {"camera_y", 209964, 4, 152},
        {"map_width", 209968 + offsetof(ScenarioSettings, map_width), 4, 80},
        {"map_height", 209968 + offsetof(ScenarioSettings, map_height), 4, 60},
        {"empire_id", 209968 + offsetof(ScenarioSettings, empire_id), 2, 7},
        {"spare word", 211688, 4, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(at(r.offset, r.bytes), r.value) << r.name;

    // And the other way: values put at those offsets by hand come back in their rows.
    std::string hand = file;
    // Both values are non-zero, since the load would replace a 0 with a seed, and they differ so
    // that a swap of the two states shows.
    const uint32_t a = 0x0BADCAFE, b = 0x01234567;
    std::memcpy(&hand[209952], &a, 4);
    std::memcpy(&hand[209956], &b, 4);
    hand[157464 + t] = char(0x17);
    test_write_file("hand.map", hand);
    ASSERT_EQ(mapfile_load("hand.map"), 0);
    EXPECT_EQ(rand_state_a, a);
    EXPECT_EQ(rand_state_b, b);
    EXPECT_EQ(map_random[t], 0x17);
    // The grid that follows map_random in the file keeps its value, so the patched byte reached
    // its own row alone.
    EXPECT_EQ(map_elevation[t], 4);
}
