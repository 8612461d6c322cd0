// The map events in a running city, headless: a map made in the editor with an
// earthquake, a gladiator revolt and a dated message is started in game mode,
// a year of ticks runs, and the city's records show what happened.
#include <gtest/gtest.h>

#include <cstring>

#include "app/frame.h"
#include "app/scenario_start.h"
#include "city/city_message.h"
#include "city/map_events.h"
#include "city/sim_tick.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "scenario/mapfile.h"
#include "map/scenario_settings.h"
#include "shell/settings.h"
#include "test_dir.h"

namespace {

constexpr int32_t QUAKE_X = 40, QUAKE_Y = 40;
constexpr int32_t TICKS_A_YEAR = SIM_TICKS_PER_WEEK * SIM_WEEKS_PER_MONTH * SIM_MONTHS_PER_YEAR;

struct MapEvents : ::testing::Test {
    TestDir dir;
    void SetUp() override { test_copy_kit(); }
    void TearDown() override {
        editor_mode = 0;
        scenario_game_type = GAME_TYPE_CAMPAIGN;
    }
    // A new editor map whose events all fall in its first year.
    static void write_map(const char* file, int32_t severity) {
        editor_mode = 1;
        scenario_init(nullptr, 2);
        ScenarioSettings& m = scenario_map_settings;
        m.earthquake_severity = severity;
        m.earthquake_year = 0;
        m.earthquake_x = QUAKE_X;
        m.earthquake_y = QUAKE_Y;
        m.gladiator_revolt_enabled = 1;
        m.gladiator_revolt_year = 0;
        m.dated_message_enabled = 1;
        m.dated_message_year = 0;
        ASSERT_EQ(mapfile_save(file), 0);
    }
    static void play(const char* file) {
        editor_mode = 0;
        scenario_game_type = GAME_TYPE_SINGLE_MAP;
        char name[64];
        std::strcpy(name, file);
        scenario_start(name, sizeof name);
    }
    static void run_a_year() {
        for (int32_t i = 0; i < TICKS_A_YEAR; i++) sim_tick();
    }
    static int posted(int32_t type) {
        int n = 0;
        for (const CityMessage& m : city_messages) n += m.type == type;
        return n;
    }
    static const CityMessage* find(int32_t type) {
        for (const CityMessage& m : city_messages)
            if (m.type == type) return &m;
        return nullptr;
    }
    static int crack_tiles() {
        int n = 0;
        for (int32_t y = 0; y < map_geometry.map_height; y++)
            for (int32_t x = 0; x < map_geometry.map_width; x++)
                n += (map_tile_bits[map_grid_offset(x, y)] & TILE_PLAZA_OR_CRACK) != 0;
        return n;
    }
};

TEST_F(MapEvents, AYearOfPlayBringsTheQuakeTheMessageAndNoRevoltWithoutPits) {
    write_map("quake.map", 1);
    play("quake.map");
    ASSERT_EQ(editor_mode, 0);
    EXPECT_EQ(earthquake_state, EVENT_WAITING);
    EXPECT_EQ(earthquake_year, scenario_settings.start_year);
    EXPECT_GE(earthquake_month, 2);
    EXPECT_LE(earthquake_month, 9);
    EXPECT_EQ(earthquake_interval, 10);
    EXPECT_GE(earthquake_max_steps, 25);
    EXPECT_LE(earthquake_max_steps, 56);
    for (const auto& head : earthquake_heads) {
        EXPECT_EQ(head[0], QUAKE_X);
        EXPECT_EQ(head[1], QUAKE_Y);
    }

    run_a_year();

    // Severity 1 makes at most 56 steps ten ticks apart: over within its month.
    EXPECT_EQ(earthquake_state, EVENT_OVER);
    EXPECT_EQ(earthquake_steps, earthquake_max_steps);
    const CityMessage* quake = find(MESSAGE_EARTHQUAKE);
    ASSERT_NE(quake, nullptr);
    EXPECT_EQ(posted(MESSAGE_EARTHQUAKE), 1);
    EXPECT_EQ(quake->param2, map_grid_offset(QUAKE_X, QUAKE_Y));
    EXPECT_EQ(quake->month, earthquake_month);
    EXPECT_NE(map_tile_bits[map_grid_offset(QUAKE_X, QUAKE_Y)] & TILE_PLAZA_OR_CRACK, 0);
    const int cracks = crack_tiles();
    EXPECT_GE(cracks, 2);  // the point and at least one step on open grass
    EXPECT_LE(cracks, 1 + earthquake_max_steps);
    int moved = 0;
    for (const auto& head : earthquake_heads) moved += head[0] != QUAKE_X || head[1] != QUAKE_Y;
    EXPECT_GE(moved, 1);

    // The dated message comes once, in its month.
    EXPECT_EQ(dated_message_done, 1);
    EXPECT_EQ(posted(MESSAGE_DATED), 1);
    EXPECT_EQ(find(MESSAGE_DATED)->month, dated_message_month);
    // The revolt date found no working gladiator pit: cancelled for good.
    EXPECT_EQ(revolt_state, EVENT_OVER);
    EXPECT_EQ(posted(MESSAGE_GLADIATOR_REVOLT), 0);
    EXPECT_EQ(posted(MESSAGE_GLADIATOR_REVOLT_OVER), 0);
}

TEST_F(MapEvents, ASeverityOutsideTheRangeOrAnUnsetPointBringsNoQuake) {
    struct Case {
        int32_t severity;
        int16_t x;
    };
    const Case cases[] = {{7, QUAKE_X}, {-2, QUAKE_X}, {2, -1}};
    for (const Case& c : cases) {
        write_map("calm.map", c.severity);
        scenario_map_settings.earthquake_x = c.x;
        ASSERT_EQ(mapfile_save("calm.map"), 0);
        play("calm.map");
        run_a_year();
        EXPECT_EQ(earthquake_state, EVENT_WAITING) << c.severity << " " << c.x;
        EXPECT_EQ(posted(MESSAGE_EARTHQUAKE), 0) << c.severity;
        EXPECT_EQ(crack_tiles(), 0) << c.severity;
        EXPECT_EQ(posted(MESSAGE_DATED), 1);  // the rest of the city's year went on
    }
}

TEST_F(MapEvents, TheEditorRunsNoEvent) {
    write_map("quake.map", 3);
    ASSERT_EQ(editor_mode, 1);
    // The editor's own scenario: its events fall in the year shown.
    scenario_settings = scenario_map_settings;
    events_setup(0);
    // The editor's calendar stands still: walk it through the events' year by hand.
    year = scenario_settings.start_year;
    for (month = 0; month < SIM_MONTHS_PER_YEAR; month++)
        for (int32_t i = 0; i < 100; i++) sim_tick();
    EXPECT_EQ(earthquake_state, EVENT_WAITING);
    EXPECT_EQ(revolt_state, EVENT_WAITING);
    EXPECT_EQ(dated_message_done, 0);
    EXPECT_EQ(city_message_count, 0);
    EXPECT_EQ(crack_tiles(), 0);
}

}  // namespace
