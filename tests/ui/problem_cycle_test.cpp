// The problems button and the message window's go-to button: a message about
// an army points to where that army stands now, and only while it is on the map.
#include <gtest/gtest.h>

#include <cstring>

#include "city/city_message.h"
#include "city/sim_tick.h"
#include "figures/formation.h"
#include "map/grid.h"
#include "shell/game_mode.h"
#include "shell/text.h"
#include "shell/window_id.h"
#include "cityview/camera.h"
#include "ui/message_list.h"
#include "ui/message_window.h"
#include "new_map.h"
#include "test_dir.h"

namespace {

// Checks two ways of jumping from a city message to the map: cycling through problems and the
// message window's go-to click. The tests post messages with a tile, act, then compare the camera
// with the position that centring on the expected tile gives. An army message carries INVASION,
// the same id army_at writes into a formation record, which is what ties the message to a moving
// army.
constexpr int32_t TYPE_ARMY = 24;   // an army marching on the city
constexpr int32_t TYPE_PLACE = 12;  // a fire
constexpr int32_t INVASION = 3;

class ProblemCycle : public ::testing::Test {
protected:
    TestDir dir;
    // Read when the fixture is constructed, before SetUp clears the hook, so TearDown can put the
    // program's own back.
    decltype(city_message_popup_hook) program_popup = city_message_popup_hook;
    void SetUp() override {
        test_copy_kit();
        test_new_map(2);
        editor_mode = 0;
        formation_clear_all();
        city_messages_reset();
        city_message_popup_hook = nullptr;
        std::memset(msgwin_entries, 0, sizeof msgwin_entries);
        msgwin_entries[city_message_text_index(TYPE_ARMY)].kind = 7;
        msgwin_entries[city_message_text_index(TYPE_PLACE)].kind = 1;
        year = 120;
        month = 4;
        // Starting away from the city window lets the first test see that cycling switches to it.
        ui_window_id = WINDOW_MESSAGE_LIST;
    }
    void TearDown() override {
        formation_clear_all();
        city_messages_reset();
        city_message_popup_hook = program_popup;
        ui_window_id = WINDOW_CITY;
    }
    // Always fills slot 5, so a second call would move the army, not add another. Coordinates must
    // fit in a byte.
    static void army_at(int32_t x, int32_t y) {
        FormationRecord& m = formations[5];
        m.in_use = 1;
        m.invasion_id = INVASION;
        m.x = static_cast<uint8_t>(x);
        m.y = static_cast<uint8_t>(y);
    }
    // The camera as centring the view on the tile leaves it.
    static std::pair<int32_t, int32_t> camera_on(int32_t x, int32_t y) {
        // Restoring the geometry keeps working out an expected position from moving the camera
        // under test.
        const MapGeometry saved = map_geometry;
        cityview_centre_on(map_grid_offset(x, y));
        std::pair<int32_t, int32_t> at{map_geometry.camera_x, map_geometry.camera_y};
        map_geometry = saved;
        return at;
    }
    static std::pair<int32_t, int32_t> camera() { return {map_geometry.camera_x, map_geometry.camera_y}; }
};

TEST_F(ProblemCycle, TheButtonVisitsAnArmyWhereItStandsNow) {
    army_at(30, 40);
    // Posted where the army first stood.
    city_message_post(TYPE_ARMY, INVASION, static_cast<int16_t>(map_grid_offset(10, 12)));
    const auto expected = camera_on(30, 40);
    // If both tiles gave the same camera, the check below could not tell the army's tile from the
    // posted one.
    ASSERT_NE(expected, camera_on(10, 12));

    city_message_cycle_problems();

    EXPECT_EQ(city_message_problem_flag, 1);
    EXPECT_EQ(city_message_problem_cycle, 1);
    EXPECT_EQ(camera(), expected);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
}

TEST_F(ProblemCycle, AnArmyNoLongerOnTheMapIsNoProblem) {
    // No formation carries INVASION here, so this message must be passed over despite its valid
    // tile.
    city_message_post(TYPE_ARMY, INVASION, static_cast<int16_t>(map_grid_offset(10, 12)));
    city_message_post(TYPE_PLACE, 0, static_cast<int16_t>(map_grid_offset(50, 50)));
    const auto expected = camera_on(50, 50);

    city_message_cycle_problems();

    EXPECT_EQ(city_message_problem_flag, 1);  // the fire alone
    EXPECT_EQ(camera(), expected);
}

TEST_F(ProblemCycle, GoToFollowsTheArmyAndFallsBackOnThePlace) {
    army_at(30, 40);
    city_message_post(TYPE_ARMY, INVASION, static_cast<int16_t>(map_grid_offset(10, 12)));
    city_message_shown = 0;
    msgwin_goto_place_click();
    EXPECT_EQ(camera(), camera_on(30, 40));

    // The same message stays shown; without its army, go-to uses the posted tile (10, 12), where
    // the problem cycle would skip it.
    formation_clear_all();
    msgwin_goto_place_click();
    EXPECT_EQ(camera(), camera_on(10, 12));
}

}  // namespace
