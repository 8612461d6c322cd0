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
#include "map/build_tools.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/terrain_images.h"
#include "map/undo.h"
#include "scenario/mapfile.h"
#include "map/scenario_settings.h"
#include "shell/random.h"
#include "shell/settings.h"
#include "new_map.h"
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
        test_new_map(2);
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

// A crack through the corner of a 2x2 plaza block: the three tiles left are
// plazas again, each with the single picture its parity gives.
TEST_F(MapEvents, ACrackThroughAPlazaBlockLeavesSinglePlazaTiles) {
    test_new_map(2);
    constexpr int32_t X = 20, Y = 20;  // both even
    for (int32_t dy = 0; dy < 2; dy++)
        for (int32_t dx = 0; dx < 2; dx++) map_terrain[map_grid_offset(X + dx, Y + dy)] = TERRAIN_ROAD;
    ASSERT_EQ(undo_snapshot(), 1);
    build_plaza(0, X, Y, X + 1, Y + 1);
    const int32_t plaza = terrain_group(58);
    ASSERT_GE(map_images[map_grid_offset(X + 1, Y + 1)], plaza + 6);  // one block

    event_earthquake_destroy_at(X, Y);

    EXPECT_NE(map_tile_bits[map_grid_offset(X, Y)] & TILE_PLAZA_OR_CRACK, 0);
    EXPECT_EQ(map_terrain[map_grid_offset(X, Y)] & TERRAIN_ROAD, 0);
    struct Left { int32_t dx, dy, image; };
    for (const Left& t : {Left{1, 0, 2}, Left{0, 1, 2}, Left{1, 1, 1}}) {
        const int32_t o = map_grid_offset(X + t.dx, Y + t.dy);
        EXPECT_EQ(map_images[o], plaza + t.image) << t.dx << "," << t.dy;
        EXPECT_EQ(map_tile_bits[o] & 0x0F, 0) << t.dx << "," << t.dy;
    }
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

// The monthly random event is chosen by the month's random byte from the
// event table; each acts only with its flag on and its condition met, and
// tells the city with a pop-up.
TEST_F(MapEvents, EachMonthlyRandomEventNeedsItsFlagAndItsCondition) {
    write_map("events.map", 0);
    play("events.map");
    ASSERT_EQ(editor_mode, 0);
    ScenarioSettings& s = scenario_settings;
    CityRecord& c = city_current_record();
    const int32_t mine = building_create(1, BUILDING_MINE, 20, 20);
    building_records[mine].state = BUILDING_STATE_IN_USE;
    footprint_add(mine, 20, 20, 2, 2, 100, TERRAIN_BUILDING);
    const int32_t mine_at = map_grid_offset(20, 20);

    struct Case {
        const char* what;
        int32_t random;  // the month's random byte
        int32_t flag_on, wages, routes, population, health, climate;
        int32_t message, wages_after, weeks_after, health_after;
    };
    // The second random byte is 2: a wage change of 1 + (2 AND 3) = 3.
    constexpr Case cases[] = {
        {"wage rise", 2, 1, 30, 0, 0, 50, 0, 68, 33, 0, 50},
        {"wage rise at the cap", 60, 1, 45, 0, 0, 50, 0, 0, 45, 0, 50},
        {"wage rise without its flag", 99, 0, 30, 0, 0, 50, 0, 0, 30, 0, 50},
        {"wage drop", 34, 1, 30, 0, 0, 50, 0, 69, 27, 0, 50},
        {"wage drop at the floor", 92, 1, 5, 0, 0, 50, 0, 0, 5, 0, 50},
        {"land trade stop", 11, 1, 30, 1, 0, 50, 0, 67, 30, 48, 50},
        {"land trade stop in the desert", 21, 1, 30, 1, 0, 50, 2, 65, 30, 48, 50},
        {"land trade stop without routes", 22, 1, 30, 0, 0, 50, 0, 0, 30, 0, 50},
        {"sea trade stop", 6, 1, 30, 1, 0, 50, 0, 66, 30, 48, 50},
        {"bad water in a healthy city", 40, 1, 30, 0, 300, 90, 0, 70, 30, 0, 40},
        {"bad water in a fair city", 126, 1, 30, 0, 300, 70, 0, 70, 30, 0, 30},
        {"bad water in a sickly city", 40, 1, 30, 0, 300, 50, 0, 70, 30, 0, 25},
        {"bad water in a village", 40, 1, 30, 0, 200, 90, 0, 0, 30, 0, 90},
        {"no event this month", 0, 1, 30, 1, 300, 90, 0, 0, 30, 0, 90},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        city_messages_reset();
        s.event_wage_rise = s.event_wage_fall = s.event_land_trade_problem = s.event_sea_trade_problem = k.flag_on;
        s.event_contaminated_water = k.flag_on;
        s.climate = static_cast<uint8_t>(k.climate);
        c.wages_rome = k.wages;
        c.land_routes_open = c.sea_routes_open = static_cast<int16_t>(k.routes);
        c.land_trade_problem_weeks = c.sea_trade_problem_weeks = 0;
        c.population = k.population;
        c.health = k.health;
        rand_a_bits7 = k.random;
        rand_b_bits7 = 2;
        event_random_tick();
        EXPECT_EQ(city_message_count, k.message ? 1 : 0);
        EXPECT_EQ(k.message ? posted(k.message) : 1, 1);
        EXPECT_EQ(c.wages_rome, k.wages_after);
        EXPECT_EQ(c.land_trade_problem_weeks + c.sea_trade_problem_weeks, k.weeks_after);
        EXPECT_EQ(c.health, k.health_after);
    }

    // The mine collapse takes the first mine and names its place; the clay
    // pit flood finds no clay pit and says nothing.
    s.event_iron_mine_collapse = s.event_clay_pit_flood = 1;
    city_messages_reset();
    rand_a_bits7 = 38;  // clay pit flood
    event_random_tick();
    EXPECT_EQ(city_message_count, 0);
    rand_a_bits7 = 31;  // mine collapse
    event_random_tick();
    ASSERT_EQ(posted(71), 1);
    EXPECT_EQ(find(71)->param2, mine_at);
    EXPECT_NE(building_records[mine].state, BUILDING_STATE_IN_USE);
    rand_a_bits7 = 64;  // no mine is left
    event_random_tick();
    EXPECT_EQ(posted(71), 1);
}

}  // namespace
