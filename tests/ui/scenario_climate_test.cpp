// The scenario page's climate row on the kit's graphics: each click steps
// the climate 0, 1, 2 and back to 0, and the graphics of the new climate are
// the ones loaded.
#include <gtest/gtest.h>

#include "editor/scenario_panel.h"
#include "graphics/gfx_load.h"
#include "kit_screen.h"
#include "map/map_saved.h"
#include "map/scenario_settings.h"
#include "test_dir.h"
#include "ui/button.h"
#include "ui/window.h"

namespace {

struct ScenarioClimate : ::testing::Test {
    TestDir dir;
    KitScreen kit;
    ScenarioSettings settings_before = scenario_map_settings;
    void SetUp() override {
        kit.open(800, 600);
        if (HasFatalFailure()) return;
        scenario_map_settings = ScenarioSettings{};
        ui_window_id = WINDOW_CITY;
    }
    void TearDown() override {
        scenario_map_settings = settings_before;
        gfx_load_climate(0);
    }
};

TEST_F(ScenarioClimate, EachClickStepsTheClimateAndLoadsItsGraphicsWrappingAfterTheSouth) {
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(gfx_climate_loaded, 0);
    struct Case {
        uint8_t from, to;
    };
    // From the central climate round twice.
    const Case cases[] = {{0, 1}, {1, 2}, {2, 0}, {0, 1}, {1, 2}, {2, 0}};
    ScenarioSettings& s = scenario_map_settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.from) << " to " << int(c.to));
        ASSERT_EQ(s.climate, c.from);
        mapfile_saved = 1;
        const TextButton& row = editor_scenario_buttons[1];
        button_param1 = row.param1;
        button_param2 = row.param2;
        row.on_click();
        EXPECT_EQ(s.climate, c.to);
        EXPECT_EQ(gfx_climate_loaded, c.to);
        EXPECT_EQ(mapfile_saved, 0);
    }
    // A stored climate whose graphics are not the ones shown, as after a
    // map load: the click loads the next climate's all the same.
    struct Set {
        uint8_t stored;
        int32_t shown;
        int32_t after;
    };
    for (const Set& c : {Set{2, 1, 0}, Set{1, 0, 2}, Set{0, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << "stored " << int(c.stored) << " with " << c.shown << " shown");
        ASSERT_EQ(gfx_load_climate(c.shown), 0);
        s.climate = c.stored;
        editor_scenario_climate_click();
        EXPECT_EQ(s.climate, c.after);
        EXPECT_EQ(gfx_climate_loaded, c.after);
    }
}

}  // namespace
