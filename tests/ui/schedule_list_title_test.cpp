// The four schedule lists' titles stand at (20, 12) of the dialog, as the
// other dialogs' titles stand at their left, not centred over the rows.
// A picture of the requests list goes to build/shots/.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/schedule_lists.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "kit_screen.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "shell/text_groups.h"
#include "test_dir.h"
#include "ui/panel.h"

namespace {

struct ScheduleListTitle : ::testing::Test {
    static constexpr int W = 800, H = 600;
    static constexpr int ROWS_TOP = 42;  // the first row of entries
    TestDir dir;
    KitScreen kit;
    ScenarioSettings settings_before = scenario_map_settings;
    void SetUp() override {
        kit.open(W, H);
        scenario_map_settings = ScenarioSettings{};
    }
    void TearDown() override { scenario_map_settings = settings_before; }
    // The band above the rows, as drawn by draw.
    std::vector<uint16_t> band(void (*draw)()) {
        std::fill(kit.pixels.begin(), kit.pixels.end(), uint16_t(0));
        draw();
        std::vector<uint16_t> out;
        for (int y = screen_ui_y; y < screen_ui_y + ROWS_TOP; y++)
            out.insert(out.end(), kit.pixels.begin() + y * W + screen_ui_x,
                       kit.pixels.begin() + y * W + screen_ui_x + 640);
        return out;
    }
};

struct ListCase {
    const char* name;
    void (*draw)();
    int32_t panel_height;
    int32_t title;
};

int32_t panel_height_now;
int32_t title_now;
void panel_only() { ui_draw_panel(screen_ui_x, screen_ui_y, 40, panel_height_now); }
void panel_and_title_at_its_place() {
    panel_only();
    text_draw_string(TEXT_GROUP_SCENARIO, title_now, screen_ui_x + 20, screen_ui_y + 12, FONT_LARGE_TITLE, 0);
}

TEST_F(ScheduleListTitle, EachListsTitleStandsAtTwentyTwelve) {
    ASSERT_FALSE(HasFatalFailure());
    const ListCase lists[] = {
        {"requests", editor_requests_draw, 30, 14},
        {"invasions", editor_invasions_draw, 30, 15},
        {"price changes", editor_price_changes_draw, 30, 95},
        {"demand changes", editor_demand_changes_draw, 23, 94},
    };
    for (const ListCase& l : lists) {
        SCOPED_TRACE(l.name);
        panel_height_now = l.panel_height;
        title_now = l.title;
        const std::vector<uint16_t> drawn = band(l.draw);
        EXPECT_NE(drawn, band(panel_only));  // a title is there at all
        EXPECT_EQ(drawn, band(panel_and_title_at_its_place));
    }
    band(editor_requests_draw);
    kit_shot("schedule_list_requests.bmp");
}

}  // namespace
