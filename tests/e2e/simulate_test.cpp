// The simulate tool run as the user runs it, one process a run: its exit
// codes and messages, the demo city's trace over three years against the
// stored trace, and a saved game written in the middle of a month that, once
// loaded, runs on exactly as the game it was saved from.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/new_map.h"
#include "app/savegame.h"
#include "city/sim_tick.h"
#include "figures/figure.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "scenario/mapfile.h"
#include "shell/game_mode.h"
#include "test_dir.h"

namespace {

struct Outcome {
    int code;
    std::string out, err;
};

Outcome simulate(const std::string& args) {
    std::string command = std::string(ZV_BINARY_DIR "/simulate ") + args + " 2>stderr.txt";
    Outcome r{-1, "", ""};
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = test_read_file("stderr.txt");
    return r;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> fields_of(const std::string& row) {
    std::vector<std::string> fields;
    std::istringstream in(row);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    return fields;
}

// A month is 16 weeks of 50 ticks.
constexpr int TICKS_PER_MONTH = 16 * 50;

// The ticks left in the month the kit's demo city was saved in (it is saved
// in the middle of one): the length of the first month of a run from it.
int demo_month_left() {
    editor_mode = 0;
    if (savegame_load("demo.sav") != 0) return -1;
    return TICKS_PER_MONTH - (week * 50 + tick);
}

TEST(Simulate, ExitCodesAndMessages) {
    TestDir dir;
    test_copy_kit();
    test_write_file("damaged.sav", std::string(5000, '\x5a'));
    test_write_file("notes.txt", "a city\n");
    struct Case {
        const char* args;
        int code;
        const char* message;  // a part of the line on standard error
    } cases[] = {
        {"missing.sav 1", 1, "no such file: missing.sav"},
        {"missing.map 1", 1, "no such file: missing.map"},
        {"damaged.sav 1", 1, "saved game refused: damaged.sav"},
        {"notes.txt 1", 1, "not a map file or saved game"},
        {"demo.sav", 2, "usage: simulate"},
        {"demo.sav twelve", 2, "usage: simulate"},
        {"demo.sav -1", 2, "usage: simulate"},
        {"demo.sav 1 --save-at x out.sav", 2, "usage: simulate"},
        {"demo.sav 1 --later 5 out.sav", 2, "usage: simulate"},
    };
    for (const Case& c : cases) {
        Outcome r = simulate(c.args);
        EXPECT_EQ(r.code, c.code) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(r.out.find('\n'), std::string::npos) << c.args << " printed no trace";
    }
}

TEST(Simulate, MapFileRunsFromItsStart) {
    TestDir dir;
    test_copy_kit();
    int mode = editor_mode;
    editor_mode = 1;
    map_new(1);
    ASSERT_EQ(mapfile_save("plain.map"), 0);
    editor_mode = mode;
    Outcome r = simulate("plain.map 2");
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::string> lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 3u);  // the header and a row a month
    EXPECT_EQ(lines[0].rfind("month,year,population,treasury,culture,prosperity,peace,favour,sentiment,health,", 0), 0u);
    EXPECT_EQ(lines[1].rfind("1,", 0), 0u);
    EXPECT_EQ(lines[2].rfind("2,", 0), 0u);
    // An empty city has nobody in it.
    EXPECT_EQ(fields_of(lines[2])[2], "0");
}

// The stored trace is a regression pin, not a worked example: it is what the
// engine computed for the demo city when the trace was last made, and it
// changes whenever the simulation does on purpose. After such a change, look
// at the new trace and store it with
//   cd build/kit && ../simulate demo.sav 36 > ../../tests/e2e/demo_trace.csv
// The run must also pass the weekly invariants (exit code 0).
TEST(DemoCity, ThreeYearsMatchTheStoredTrace) {
    TestDir dir;
    test_copy_kit();
    Outcome r = simulate("demo.sav 36");
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::string> got = lines_of(r.out);
    std::vector<std::string> want = lines_of(test_read_file(ZV_SOURCE_DIR "/tests/e2e/demo_trace.csv"));
    ASSERT_EQ(got.size(), 37u);
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < got.size(); i++) EXPECT_EQ(got[i], want[i]) << "row " << i;
    // The demo map has no river: nothing floods the water from an unset entry.
    EXPECT_EQ(test_read_file("status.txt").find("Route start off the map"), std::string::npos);
}

TEST(DemoCity, GameSavedInTheMiddleOfAMonthRunsOnTheSame) {
    TestDir dir;
    test_copy_kit();
    Outcome whole = simulate("demo.sav 36");
    ASSERT_EQ(whole.code, 0) << whole.err;
    std::vector<std::string> want = lines_of(whole.out);
    ASSERT_EQ(want.size(), 37u);
    // Six months on, week 8, tick 37 of the month: no week or month step
    // falls on it.
    const int left = demo_month_left();
    ASSERT_GE(left, TICKS_PER_MONTH - 8 * 50);
    int at = left + 5 * TICKS_PER_MONTH + 8 * 50 + 37;
    Outcome first = simulate("demo.sav 7 --save-at " + std::to_string(at) + " middle.sav");
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(lines_of(first.out), std::vector<std::string>(want.begin(), want.begin() + 8))
        << "the save leaves the game it was made from as it was";
    Outcome rest = simulate("middle.sav 30");
    ASSERT_EQ(rest.code, 0) << rest.err;
    std::vector<std::string> got = lines_of(rest.out);
    ASSERT_EQ(got.size(), 31u);
    EXPECT_EQ(got[0], want[0]);
    for (size_t m = 1; m < got.size(); m++) EXPECT_EQ(got[m], want[m + 6]) << "month " << m + 6;
}

}  // namespace

namespace {

bool file_exists(const char* name) {
    std::FILE* f = std::fopen(name, "rb");
    if (f) std::fclose(f);
    return f != nullptr;
}

// The last tick of a run is the end of its last month: a save there is the
// game as the run leaves it, and runs on as the longer run does. A tick past
// the end is refused before anything runs.
TEST(DemoCity, GameSavedAtTheLastTickRunsOnTheSame) {
    TestDir dir;
    test_copy_kit();
    Outcome whole = simulate("demo.sav 2");
    ASSERT_EQ(whole.code, 0) << whole.err;
    std::vector<std::string> want = lines_of(whole.out);
    ASSERT_EQ(want.size(), 3u);

    const int left = demo_month_left();
    ASSERT_GT(left, 0);
    Outcome past = simulate("demo.sav 1 --save-at " + std::to_string(left + 1) + " past.sav");
    EXPECT_EQ(past.code, 2);
    const std::string refusal = "the run ends at tick " + std::to_string(left) + ", before the save at tick " +
                                std::to_string(left + 1);
    EXPECT_NE(past.err.find(refusal), std::string::npos) << past.err;
    EXPECT_EQ(past.out, "") << "nothing ran";
    EXPECT_FALSE(file_exists("past.sav"));

    Outcome first = simulate("demo.sav 1 --save-at " + std::to_string(left) + " end.sav");
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(lines_of(first.out), std::vector<std::string>(want.begin(), want.begin() + 2));
    ASSERT_TRUE(file_exists("end.sav"));
    Outcome rest = simulate("end.sav 1");
    ASSERT_EQ(rest.code, 0) << rest.err;
    std::vector<std::string> got = lines_of(rest.out);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], want[2]) << "the second month from the save is the whole run's second";
}

}  // namespace

namespace {

// A month of the kit's demo city loaded, its records damaged in one way, and
// saved again: simulate runs it with every weekly check holding (a broken
// check would end it with exit 3), the damage mended with the repair line.
int32_t first_standing(int32_t min_size, int32_t other_than = 0) {
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if ((b.state == BUILDING_STATE_IN_USE || b.state == BUILDING_STATE_CREATED) && b.type != BUILDING_WAREHOUSE &&
            b.size >= min_size && id != other_than)
            return id;
    }
    return 0;
}

int32_t corner(int32_t id) { return map_grid_offset(building_records[id].x, building_records[id].y); }

struct Damage {
    const char* name;
    void (*spoil)();
    const char* line;  // a part of status.txt; null: nothing was mended
};

const Damage damages[] = {
    {"none", [] {}, nullptr},
    {"every building record 0xFF", [] { std::memset(building_records, 0xFF, sizeof building_records); },
     "ERR:Saved game values out of range mended damaged.sav"},
    {"a figure in use with type 0",
     [] {
         for (FigureRecord& f : figure_records)
             if (&f != &figure_records[0] && f.state) {
                 f.type = 0;
                 return;
             }
     },
     "ERR:Saved game values out of range mended damaged.sav"},
    {"a building record of type 0", [] { building_records[first_standing(1)].type = 0; },
     "ERR:Saved game values out of range mended damaged.sav"},
    {"a tile naming a building past the records",
     [] { map_building_ids[corner(first_standing(2))] = int16_t(BUILDING_CAPACITY + 7); },
     "ERR:Saved game values out of range mended damaged.sav"},
    {"a tile naming a free record",
     [] {
         int32_t free_id = BUILDING_CAPACITY - 1;
         building_records[free_id].state = BUILDING_STATE_FREE;
         map_building_ids[corner(first_standing(2))] = int16_t(free_id);
     },
     "ERR:Saved game values out of range mended damaged.sav"},
    {"a tile of one building claimed by another",
     [] {
         const int32_t a = first_standing(2), b = first_standing(1, a);
         map_building_ids[corner(a)] = int16_t(b);
         building_records[b].x = building_records[a].x;
         building_records[b].y = building_records[a].y;
         building_records[b].grid_offset = int16_t(corner(a));
     },
     "ERR:Saved game values out of range mended damaged.sav"},
    {"a population that its age cells do not add up to",
     [] { city_records[CITY_PLAYER].population = int32_t(city_records[CITY_PLAYER].population + 37); }, nullptr},
    {"stored loads the warehouses do not hold",
     [] { city_records[CITY_PLAYER].resource_stored[3] = int16_t(city_records[CITY_PLAYER].resource_stored[3] + 9); },
     nullptr},
    {"an age cell that is negative", [] { city_records[CITY_PLAYER].population_at_age[20] = -500; },
     "ERR:Saved game values out of range mended damaged.sav"},
    {"a building whose footprint leaves the grid",
     [] {
         BuildingRecord& b = building_records[first_standing(2)];
         b.x = uint8_t(MAP_GRID_SIDE - 1);
         b.grid_offset = int16_t(map_grid_offset(b.x, b.y));
     },
     "ERR:Saved game values out of range mended damaged.sav"},
};

TEST(DamagedSave, EachDamageIsMendedAndRunsWithTheWeeklyChecksHolding) {
    TestDir dir;
    test_copy_kit();
    // At the end of its month, the city has walkers on its streets.
    ASSERT_EQ(simulate("demo.sav 1 --save-at " + std::to_string(demo_month_left()) + " city.sav").code, 0);
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        ASSERT_EQ(savegame_load("city.sav"), 0);
        d.spoil();
        ASSERT_EQ(savegame_save("damaged.sav"), 0);
        Outcome r = simulate("damaged.sav 2");
        EXPECT_EQ(r.code, 0) << r.err;
        const std::string log = test_read_file("status.txt");
        if (d.line) EXPECT_NE(log.find(d.line), std::string::npos) << log;
        else EXPECT_EQ(log.find("mended"), std::string::npos) << log;
    }
}

// Bytes of the building records, figure records and building grid changed at
// random (a fixed seed): each game is refused or runs with the checks holding.
TEST(DamagedSave, RandomRecordBytesAreRefusedOrRunClean) {
    TestDir dir;
    test_copy_kit();
    ASSERT_EQ(simulate("demo.sav 1 --save-at " + std::to_string(demo_month_left()) + " city.sav").code, 0);
    std::mt19937 rng(20261217);
    struct Area {
        void* bytes;
        size_t size;
    };
    const Area areas[] = {{building_records, sizeof building_records},
                          {figure_records, sizeof figure_records},
                          {&map_building_ids, sizeof map_building_ids}};
    for (int run = 0; run < 12; run++) {
        SCOPED_TRACE(run);
        ASSERT_EQ(savegame_load("city.sav"), 0);
        for (int k = 0; k < 40; k++) {
            const Area& a = areas[rng() % 3];
            // Most of each table is empty: aim at its first records, where the city is.
            const size_t at = rng() % std::min<size_t>(a.size, 16384);
            static_cast<uint8_t*>(a.bytes)[at] = uint8_t(rng());
        }
        ASSERT_EQ(savegame_save("damaged.sav"), 0);
        Outcome r = simulate("damaged.sav 1");
        EXPECT_TRUE(r.code == 0 || r.code == 1) << r.code << " " << r.err;
    }
}

}  // namespace
