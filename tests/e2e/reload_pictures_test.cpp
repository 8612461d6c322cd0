// A saved game shows, once loaded, the very pictures the city showed when it
// was saved: the picture grid is a row of the file and the rebuild after a
// load re-picks none of them, even after another game ran in between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/savegame.h"
#include "headless.h"
#include "map/grid.h"
#include "shell/game_mode.h"
#include "test_dir.h"

namespace {

std::vector<uint16_t> pictures() { return std::vector<uint16_t>(map_images.begin(), map_images.end()); }

int32_t tiles_differing(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
    int32_t n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); i++) n += a[i] != b[i];
    return n;
}

// Each test plays the demo city in a folder of its own and leaves the mode
// as it found it.
class DemoCityReload : public ::testing::Test {
protected:
    void SetUp() override {
        test_copy_kit();
        ASSERT_TRUE(headless_setup());
        ASSERT_TRUE(headless_start("demo.sav", &error)) << error;
    }
    void TearDown() override { editor_mode = mode; }

    TestDir dir;
    int mode = editor_mode;
    std::string error;
};

TEST_F(DemoCityReload, ALoadedGameShowsThePicturesItWasSavedWith) {
    // Two months and a half: houses have grown, walkers are out.
    for (int32_t t = 0; t < 2 * 16 * 50 + 8 * 50 + 13; t++) headless_tick();
    const std::vector<uint16_t> saved = pictures();
    ASSERT_EQ(savegame_save("pictures.sav"), 0);
    // The same game saved and loaded at once.
    ASSERT_TRUE(headless_start("pictures.sav", &error)) << error;
    EXPECT_EQ(tiles_differing(pictures(), saved), 0);
    // Another game run in between: the demo city from its start.
    ASSERT_TRUE(headless_start("demo.sav", &error)) << error;
    for (int32_t t = 0; t < 16 * 50; t++) headless_tick();
    ASSERT_GT(tiles_differing(pictures(), saved), 0);
    ASSERT_TRUE(headless_start("pictures.sav", &error)) << error;
    EXPECT_EQ(tiles_differing(pictures(), saved), 0);
}

// The month's refresh re-picks every shore and road picture, cycling each
// pattern's variant from a counter the file does not keep: a game loaded in
// the middle of a month, after another game ran, shows at the next month the
// pictures the game it was saved from shows.
TEST_F(DemoCityReload, TheMonthAfterALoadShowsThePicturesOfTheGameNotInterrupted) {
    // Saved a week and a half into the third month, run past the fourth's start.
    constexpr int32_t BEFORE = 2 * 16 * 50 + 8 * 50 + 13, AFTER = 16 * 50;
    for (int32_t t = 0; t < BEFORE; t++) headless_tick();
    ASSERT_EQ(savegame_save("month.sav"), 0);
    const std::vector<uint16_t> at_save = pictures();
    for (int32_t t = 0; t < AFTER; t++) headless_tick();
    const std::vector<uint16_t> uninterrupted = pictures();
    ASSERT_GT(tiles_differing(uninterrupted, at_save), 0);
    // Another game moves every counter on before the load.
    ASSERT_TRUE(headless_start("demo.sav", &error)) << error;
    for (int32_t t = 0; t < 16 * 50 + 7; t++) headless_tick();
    ASSERT_TRUE(headless_start("month.sav", &error)) << error;
    EXPECT_EQ(tiles_differing(pictures(), at_save), 0);
    for (int32_t t = 0; t < AFTER; t++) headless_tick();
    EXPECT_EQ(tiles_differing(pictures(), uninterrupted), 0);
}

}  // namespace
