// The legion window on a fort's real legion, headless: what it reads of the
// formation record, which formation orders a legion accepts and what they
// write, the return order, and the barracks' demand from the legions' needs.
#include <gtest/gtest.h>

#include "app/scenario_start.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "info/info_legion.h"
#include "info/info_window.h"
#include "map/building.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "shell/game_mode.h"
#include "new_map.h"
#include "test_dir.h"
#include "ui/button.h"
#include "ui/window.h"
#include "ui/window_city.h"

namespace {

// The action state both soldiers must hold once a return order has been accepted.
constexpr uint8_t ACTION_LEGION_TO_FORT = 81;

// The tests run in game mode on a fresh map, and teardown switches back to editor mode and clears
// the window context and the selection. Until make_fort has run, legion is 0, so m() would refer
// to slot 0.
struct LegionWindow : testing::Test {
    TestDir dir;
    int32_t fort = 0, legion = 0;
    void SetUp() override {
        test_copy_kit();
        test_new_map(2);
        editor_mode = 0;
        info_context = {};
        legion_selected = 0;
        ui_window_id = WINDOW_CITY;
    }
    void TearDown() override {
        editor_mode = 1;
        ui_window_id = WINDOW_CITY;
        info_context = {};
        legion_selected = 0;
    }
    // A fort of the given soldiers at (20, 20) with its legion.
    void make_fort(int16_t soldier) {
        fort = building_create(1, BUILDING_FORT, 20, 20);
        building_records[fort].state = BUILDING_STATE_IN_USE;
        // The soldier kind has to be on the building before the legion is created, since the new
        // legion takes its figure type from there.
        building_records[fort].sub_type = soldier;
        footprint_add(fort, 20, 20, 3, 3, 100, TERRAIN_BUILDING);
        legion = formation_create_legion(fort);
        // A failed ASSERT leaves only this helper, not the calling test. The link from the
        // building back to its legion is then not written.
        ASSERT_GT(legion, 0);
        building_records[fort].formation_id = static_cast<int16_t>(legion);
    }
    // Writes only the figure's own link to the legion. Tests call formation_rebuild_members after
    // placing soldiers, so that the legion's side is brought up to date before the window opens.
    int32_t soldier(int32_t type, int32_t x, int32_t y) {
        int32_t id = figure_create(1, type, x, y, 0);
        figure_records[id].formation_id = static_cast<int16_t>(legion);
        return id;
    }
    FormationRecord& m() const { return formations[legion]; }
    void open_on_soldier(int32_t x, int32_t y) {
        // Stands in for the mouse: the grid offset and the x, y pair must name the same tile, the
        // one the soldier was placed on.
        map_geometry.cursor_grid_offset = map_grid_offset(x, y);
        map_geometry.cursor_x = x;
        map_geometry.cursor_y = y;
        ASSERT_EQ(info_window_open(), 1);
        ASSERT_EQ(info_context.info_kind, INFO_KIND_LEGION);
    }
    static void press(int32_t button) {
        button_param1 = button;
        legion_order_layout();
    }
};

TEST_F(LegionWindow, ReadsTheLegionsOwnRecord) {
    make_fort(FIGURE_LEGION_JAVELIN);
    m().morale = 85;
    m().total_damage = 30;
    m().max_total_damage = 100;
    m().has_military_training = 1;
    m().all_in_place = 1;
    m().num_figures = 9;
    m().is_at_fort = 0;
    const LegionView v = legion_view(legion);
    EXPECT_EQ(v.ordinal, legion - 1);  // the first legion is the first title
    EXPECT_EQ(v.figure_type, FIGURE_LEGION_JAVELIN);
    EXPECT_EQ(v.num_figures, 9);
    EXPECT_EQ(v.layout, FORMATION_LAYOUT_DOUBLE_LINE_X);  // a new legion's layout
    EXPECT_EQ(v.morale, 85);
    EXPECT_EQ(legion_health_item(v), 28);  // 30 % hurt
    EXPECT_EQ(v.has_military_training, 1);
    EXPECT_EQ(v.all_in_place, 1);
    EXPECT_EQ(v.is_at_fort, 0);

    // Nothing to read: a free slot, slot 0, a herd, an id out of range.
    const int32_t herd = formation_create(FIGURE_SHEEP, FORMATION_LAYOUT_HERD, 0, 30, 30);
    // The herd fills a formation slot without being a legion, so being in use is not enough for a
    // slot to be read.
    formation_make_herd(herd, 0, 8);
    // FORMATION_CAPACITY and -1 lie just past either end of the slots, so the range must be
    // checked before the record is touched. All five ids give an empty view.
    for (int32_t id : {0, 9, herd, FORMATION_CAPACITY, -1}) {
        const LegionView none = legion_view(id);
        EXPECT_EQ(none.num_figures, 0) << id;
        EXPECT_EQ(none.figure_type, 0) << id;
    }
}

// The count offered is taken from the end of the button row: 3 means buttons 2 to 4, and training
// adds button 1 to make 4.
TEST_F(LegionWindow, OrdersOfferedByKindAndTraining) {
    make_fort(FIGURE_LEGION_HEAVY);
    soldier(FIGURE_LEGION_HEAVY, 40, 40);
    formation_rebuild_members();
    open_on_soldier(40, 40);
    EXPECT_EQ(info_context.info_formation_id, legion);
    EXPECT_EQ(info_context.info_legion_order_count, 3);  // untrained heavy

    // Buttons 0 and 1 are not offered: no write, no selection.
    press(0);
    press(1);
    EXPECT_EQ(m().layout, FORMATION_LAYOUT_DOUBLE_LINE_X);
    EXPECT_EQ(ui_window_id, WINDOW_INFO);  // the window stays open
    EXPECT_EQ(legion_selected, 0);

    struct Step {
        int32_t button, layout, prev_layout;
    };
    // The attack remembers the layout it replaced, and only that one.
    const Step steps[] = {{2, 1, 0}, {3, 2, 0}, {4, 6, 2}, {4, 6, 2}, {2, 1, 2}};
    // The steps run on one legion, each starting from the layout the last one left. Button 4
    // replaces layout 2 and stores it as previous; pressed again it must not store its own 6 over
    // that 2, and the plain order after it leaves the 2 alone.
    for (const Step& k : steps) {
        // Reset so that the check below sees this press open the selected legion's window, not the
        // result of the step before.
        ui_window_id = WINDOW_CITY;
        press(k.button);
        EXPECT_EQ(m().layout, k.layout) << k.button;
        EXPECT_EQ(m().prev_layout, k.prev_layout) << k.button;
        EXPECT_EQ(legion_selected, legion);
        EXPECT_EQ(ui_window_id, WINDOW_LEGION_SELECTED);
    }

    m().has_military_training = 1;
    // Opened again so that the order count is worked out with the training in place.
    open_on_soldier(40, 40);
    EXPECT_EQ(info_context.info_legion_order_count, 4);
    press(1);  // the block, trained heavy legions only
    EXPECT_EQ(m().layout, FORMATION_LAYOUT_BLOCK);
    press(0);
    EXPECT_EQ(m().layout, FORMATION_LAYOUT_BLOCK);
}

TEST_F(LegionWindow, LightLegionsTakeFiveOrdersButNoneWhileAway) {
    make_fort(FIGURE_LEGION_FAST);
    soldier(FIGURE_LEGION_FAST, 40, 40);
    formation_rebuild_members();
    open_on_soldier(40, 40);
    EXPECT_EQ(info_context.info_legion_order_count, 5);
    // Indexed by button. Buttons 2 to 4 give the same layouts as for a heavy legion; only the
    // first two differ by kind.
    const int32_t layouts[5] = {3, 4, 1, 2, 6};
    for (int32_t b = 0; b < 5; b++) {
        press(b);
        EXPECT_EQ(m().layout, layouts[b]) << b;
    }
    // The loop ended on layout 6, and button 0 would write 3, so an unchanged 6 shows the order
    // was refused. The window must not move to the selected legion either.
    m().in_distant_battle = 1;
    ui_window_id = WINDOW_CITY;
    press(0);
    EXPECT_EQ(m().layout, 6);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
}

TEST_F(LegionWindow, ReturnSendsTheSoldiersHomeOnlyFromTheField) {
    make_fort(FIGURE_LEGION_JAVELIN);
    const int32_t a = soldier(FIGURE_LEGION_JAVELIN, 40, 40);
    const int32_t b = soldier(FIGURE_LEGION_JAVELIN, 41, 40);
    formation_rebuild_members();
    // Puts the legion itself in the field, well away from its fort at (20, 20).
    m().x = 40;
    m().y = 40;
    open_on_soldier(40, 40);
    // Cleared so that a later ACTION_LEGION_TO_FORT can only come from the return order.
    figure_records[a].action_state = 0;
    figure_records[b].action_state = 0;

    m().is_at_fort = 1;
    ui_window_id = WINDOW_INFO;
    legion_order_return();
    EXPECT_EQ(figure_records[a].action_state, 0);
    EXPECT_EQ(ui_window_id, WINDOW_INFO);

    // The at-fort flag is cleared first, so that the distant battle alone is what refuses this
    // order.
    m().is_at_fort = 0;
    m().in_distant_battle = 1;
    legion_order_return();
    EXPECT_EQ(m().is_at_fort, 0);
    EXPECT_EQ(ui_window_id, WINDOW_INFO);

    m().in_distant_battle = 0;
    legion_order_return();
    // The flag is set as soon as the order is accepted, while the soldiers have only been given
    // the state that takes them home.
    EXPECT_EQ(m().is_at_fort, 1);
    EXPECT_EQ(figure_records[a].action_state, ACTION_LEGION_TO_FORT);
    EXPECT_EQ(figure_records[b].action_state, ACTION_LEGION_TO_FORT);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
}

// The fort has no soldiers at all, yet counts as 0 at first: the legion's recruit type decides,
// not its number of members.
TEST_F(LegionWindow, TheBarracksDemandCountsALegionShortOfSoldiers) {
    make_fort(FIGURE_LEGION_HEAVY);
    EXPECT_EQ(info_legions_recruiting(), 0);
    m().legion_recruit_type = 3;
    EXPECT_EQ(info_legions_recruiting(), 1);
}

}  // namespace
