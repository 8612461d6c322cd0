// A single map started for play, headless: the scenario start resets every
// table, then tests place buildings and set the records by hand and run the
// calendar with no drawing.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "map/city_record.h"
#include "test_dir.h"

struct PlayTest : ::testing::Test {
    static std::unique_ptr<TestDir> dir;
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The map started again: every table reset (the model rows stay as set).
    static void start();
    static CityRecord& city() { return city_records[CITY_PLAYER]; }
    // A building in use (its creation week over) at (x, y).
    static int32_t place(int32_t type, int32_t x, int32_t y);
    // An inhabited house of a level (0..19) on a tile of its own.
    static int32_t house(int32_t level, int32_t people);
    // Runs the calendar for a number of ticks, figures and the victory check included.
    static void run_ticks(int32_t ticks);

    int32_t saved_editor_mode = 0;
};

inline constexpr int32_t TICKS_PER_MONTH = 50 * 16;
inline constexpr int32_t TICKS_PER_YEAR = TICKS_PER_MONTH * 12;
