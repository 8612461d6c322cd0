// What the game's map view prints over itself: the months left of a time
// limit or a survival period, and the message count on the side panel with
// the enabling of its message buttons. Glyphs are one-pixel markers.
#include <gtest/gtest.h>

#include <cstring>

#include "city/city_message.h"
#include "city/sim_tick.h"
#include "city/victory.h"
#include "graphics/font.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/scenario_settings.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "shell/text.h"
#include "shell/text_groups.h"
#include "shell/window_id.h"
#include "ui/sidepanel.h"
#include "ui/window.h"
#include "ui_fixture.h"

namespace {

constexpr uint16_t RED = 0xF800;

class MapViewTexts : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::memset(image_group_start, 0, sizeof image_group_start);
        image_group_start[IMAGE_GROUP_FONTS] = 100;
        markers(100, FONT_COUNT * FONT_GLYPH_COUNT);
        // Glyphs take the colour they are drawn in.
        for (int32_t id = 100; id < 100 + FONT_COUNT * FONT_GLYPH_COUNT; id++) image_records[id].kind = IMAGE_KIND_COLOUR;
        saved_length = text_strings_length;
        saved_offset = text_group_index[TEXT_GROUP_TOP_BAR].offset;
        // Items 2 and 3 of the top bar's group: two and three letters.
        static const char strings[] = "F\0P\0ab\0xyz\0";
        std::memcpy(text_strings, strings, sizeof strings);
        text_strings_length = sizeof strings;
        text_group_index[TEXT_GROUP_TOP_BAR].offset = 0;
        editor_mode = 0;
        scenario_game_type = GAME_TYPE_CAMPAIGN;
        scenario_settings = ScenarioSettings{};
        year = 100;
        saved_counts = {city_message_count, city_message_problem_flag};
    }
    void TearDown() override {
        text_strings_length = saved_length;
        text_group_index[TEXT_GROUP_TOP_BAR].offset = saved_offset;
        std::memset(text_strings, 0, 16);
        scenario_settings = ScenarioSettings{};
        editor_mode = 1;
        city_message_count = saved_counts.first;
        city_message_problem_flag = saved_counts.second;
        ScreenTest::TearDown();
    }
    int count(uint16_t colour) const {
        int n = 0;
        for (uint16_t p : screen) n += p == colour;
        return n;
    }
    void status_texts() {
        std::fill(screen.begin(), screen.end(), 0xFFFF);
        window_city_draw_status_texts();
    }
    int32_t saved_length = 0, saved_offset = 0;
    std::pair<int32_t, int32_t> saved_counts;
};

// Months left = 12 x max(0, end year - year - 1) + 12 - month: the number of
// its digits shows in the red glyphs after the two-letter label.
TEST_F(MapViewTexts, TheTimeLimitCountsTheMonthsLeft) {
    scenario_settings.time_limit_enabled = 1;
    struct Case { int32_t years_to_end, month, digits; };
    const Case cases[] = {
        {1, 3, 1},   // 9
        {1, 2, 2},   // 10
        {9, 9, 2},   // 99
        {9, 8, 3},   // 100
        {-5, 3, 1},  // past the end: 9, never negative
    };
    month = 3;
    scenario_end_year = year + 1;
    status_texts();
    const int base = count(RED) - 1;  // the label's glyphs: the 9 is one
    EXPECT_GE(base, 2);
    for (const Case& c : cases) {
        scenario_end_year = year + c.years_to_end;
        month = c.month;
        status_texts();
        EXPECT_EQ(count(RED), base + c.digits) << c.years_to_end << " years, month " << c.month;
        // The strip under the text is dimmed.
        EXPECT_EQ(at(150, 30), 0xFFFF & 0x1FE3);
    }
}

TEST_F(MapViewTexts, SurvivalHasItsOwnLabelAndNeitherDrawsNothing) {
    scenario_end_year = year + 1;
    month = 3;
    scenario_settings.time_limit_enabled = 1;
    status_texts();
    const int time_limit = count(RED);
    scenario_settings.time_limit_enabled = 0;
    scenario_settings.survival_enabled = 1;
    status_texts();
    EXPECT_EQ(count(RED), time_limit + 1);  // three letters instead of two
    scenario_settings.survival_enabled = 0;
    status_texts();
    EXPECT_EQ(count(0xFFFF), W * H);
}

TEST_F(MapViewTexts, TheMessageButtonsFollowTheCountAndTheProblems) {
    ui_window_id = WINDOW_CITY;
    sidepanel_collapsed = 0;
    side_panel_x1 = 478;
    ImageButton& messages = sidepanel_main_buttons[13];
    ImageButton& problems = sidepanel_main_buttons[14];

    city_message_count = 0;
    city_message_problem_flag = 0;
    sidepanel_draw_message_count(1);
    EXPECT_EQ(messages.enabled, 0);
    EXPECT_EQ(problems.enabled, 0);
    EXPECT_EQ(lit_count(), 0);  // no count printed

    city_message_count = 12;
    city_message_problem_flag = 1;
    sidepanel_draw_message_count(1);
    EXPECT_EQ(messages.enabled, 1);
    EXPECT_EQ(problems.enabled, 1);
    // The count in white over its shadow, inside the 32-px box from x1 + 71, at y 452.
    int white = 0, outside = 0;
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            if (!at(x, y)) continue;
            white += at(x, y) == 0xFFFF;
            outside += x < 478 + 71 || x >= 478 + 72 + 32 || y < 452;
        }
    EXPECT_GE(white, 2);
    EXPECT_EQ(outside, 0);
}

}  // namespace
