// The menu bar: a left press on a title opens its drop-down, the mouse over
// an item hovers it, moving onto another title switches the drop-down, a
// press on an item runs it and closes the menu (unless the item keeps it
// open), the item under the pointer at the press even when the pointer came
// onto it in that frame, and a press outside every item closes it.
#include <gtest/gtest.h>

#include "shell/mouse.h"
#include "ui/menu_bar.h"
#include "ui/window.h"

namespace {

int chosen, chosen_param, keep_open;
void choose() {
    chosen++;
    chosen_param = button_param1;
    if (keep_open) menu_stay_open = 1;
}

MenuItem first_items[] = {{0, 1, choose, 0, 11}, {20, 2, choose, 0, 12}, {40, 3, choose, 0, 13}};
MenuItem second_items[] = {{0, 1, choose, 0, 21}};

void put_mouse(int32_t x, int32_t y, int press) {
    mouse_x = x;
    mouse_y = y;
    mouse_left_pressed = static_cast<uint8_t>(press);
    mouse_left_down = static_cast<uint8_t>(press);
}

class MenuBarTest : public ::testing::Test {
protected:
    // Two titles at y 6: x 10..40 and 72..110.
    MenuBarEntry bar[2] = {{10, 40, 6, 7, first_items, 3}, {72, 110, 6, 2, second_items, 1}};
    void SetUp() override {
        chosen = chosen_param = keep_open = 0;
        ui_window_id = WINDOW_CITY;
        menu_open_index = menu_open_entry = menu_hover_item = 0;
    }
    void open_first() {
        put_mouse(20, 10, 1);
        menu_bar_hover = menu_bar_hit(bar, 2);
        ASSERT_EQ(menu_bar_open(bar), 1);
    }
    int frame(int32_t x, int32_t y, int press) {
        put_mouse(x, y, press);
        return menu_dropdown_mouse(bar, 2);
    }
};

TEST_F(MenuBarTest, TitlesAreHitInsideTheirRangeOnly) {
    struct Case {
        int32_t x, y;
        int expect;
    } cases[] = {{10, 6, 1}, {39, 17, 1}, {40, 10, 0}, {20, 18, 0}, {20, 5, 0}, {72, 10, 2}, {109, 10, 2}, {50, 10, 0}};
    for (const Case& c : cases) {
        put_mouse(c.x, c.y, 0);
        EXPECT_EQ(menu_bar_hit(bar, 2), c.expect) << c.x << "," << c.y;
    }
}

TEST_F(MenuBarTest, OpensOnlyOnALeftPressOverATitle) {
    put_mouse(20, 10, 0);
    menu_bar_hover = menu_bar_hit(bar, 2);
    EXPECT_EQ(menu_bar_open(bar), 0) << "hovering alone opens nothing";
    open_first();
    EXPECT_EQ(ui_window_id, WINDOW_MENU_DROPDOWN);
    EXPECT_EQ(menu_open_index, 1);
    EXPECT_EQ(menu_saved_window, WINDOW_CITY);
}

TEST_F(MenuBarTest, HoverThenChooseRunsTheItemAndCloses) {
    open_first();
    // Item 2's band: x 10..169, y 6 + 20 + 30 = 56..70.
    EXPECT_EQ(frame(100, 60, 0), 0);
    EXPECT_EQ(menu_hover_item, 2);
    EXPECT_EQ(frame(100, 71, 0), 0);
    EXPECT_EQ(menu_hover_item, 0) << "between the item bands nothing is hovered";
    frame(169, 56, 0);
    EXPECT_EQ(menu_hover_item, 2);
    EXPECT_EQ(frame(169, 56, 1), 1);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(chosen_param, 12);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    EXPECT_EQ(menu_open_index, 0);
    EXPECT_EQ(menu_hover_item, 0);
}

TEST_F(MenuBarTest, APressInTheFrameThePointerReachedAnItemChoosesThatItem) {
    struct Case {
        int32_t hover_y;  // where the pointer rested before, 0 nowhere in the drop-down
        int32_t press_y;
        int expect_param;
    } cases[] = {
        {0, 60, 12},   // straight from the title onto item 2
        {60, 40, 11},  // from item 2 onto item 1
        {40, 80, 13},  // from item 1 onto item 3
    };
    for (const Case& c : cases) {
        SetUp();
        open_first();
        if (c.hover_y) frame(100, c.hover_y, 0);
        EXPECT_EQ(frame(100, c.press_y, 1), 1);
        EXPECT_EQ(chosen, 1) << c.press_y;
        EXPECT_EQ(chosen_param, c.expect_param) << c.hover_y << " -> " << c.press_y;
        EXPECT_EQ(ui_window_id, WINDOW_CITY);
    }
}

TEST_F(MenuBarTest, AnItemThatAsksStaysOpen) {
    open_first();
    keep_open = 1;
    frame(20, 36, 0);
    frame(20, 36, 1);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(ui_window_id, WINDOW_MENU_DROPDOWN);
    EXPECT_EQ(menu_open_index, 1);
}

TEST_F(MenuBarTest, MovingOntoAnotherTitleSwitchesWithoutAClick) {
    open_first();
    frame(80, 10, 0);
    EXPECT_EQ(menu_open_index, 2);
    EXPECT_EQ(ui_window_id, WINDOW_MENU_DROPDOWN);
    // The second entry's item band starts at its own x.
    frame(75, 40, 0);
    EXPECT_EQ(menu_hover_item, 1);
    frame(75, 40, 1);
    EXPECT_EQ(chosen_param, 21);
}

TEST_F(MenuBarTest, APressOutsideTheItemsCloses) {
    open_first();
    EXPECT_EQ(frame(400, 300, 1), 1);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    EXPECT_EQ(menu_open_index, 0);
}

}  // namespace
