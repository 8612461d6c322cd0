// Mouse state from the window procedure's records: scaling, one-frame edges,
// the rectangle test, edge scrolling, and odd event orders.
#include <gtest/gtest.h>

#include "app/frame.h"
#include "app/window_proc.h"
#include "platform/clock.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "test_dir.h"

namespace {

// Builds a mouse record as the window procedure takes it; button 0 is the left one and 1 the
// right.
PlatEvent button(uint8_t type, uint8_t which, int32_t x = 0, int32_t y = 0) {
    PlatEvent e{};
    e.type = type;
    e.button = which;
    e.x = x;
    e.y = y;
    return e;
}

// Mouse, window and frame state is global, so each test starts from a reset, a fake clock and a
// client area as large as the 640 x 480 screen, where client and screen coordinates agree. A test
// that changes the geometry or the scroll speed need not put it back, since the next SetUp does.
struct MouseTest : ::testing::Test {
    TestDir dir;
    void SetUp() override {
        mouse_reset();
        window_proc_reset();
        frame_reset();
        clock_use_fake(1, 50000);
        screen_set_geometry(640, 480);
        window_client_rect = {0, 0, 640, 480};
        settings_scroll_speed = 70;
    }
    void TearDown() override { clock_use_fake(0, 0); }
};

TEST_F(MouseTest, ScaleFollowsClientArea) {
    struct Case { int32_t mode_w, client_w, client_x, want_x; };
    const Case cases[] = {
        {640, 640, 123, 123},
        {640, 1280, 700, 350},   // 50 %
        {800, 1024, 1000, 780},  // 78 %: whole percent steps
    };
    // The scale is cut to a whole percent before it is applied: 800 * 100 / 1024 gives 78, and
    // 1000 * 78 / 100 gives 780, where the exact ratio would give 781.
    for (const Case& c : cases) {
        screen_set_geometry(c.mode_w, c.mode_w * 3 / 4);
        window_client_rect = {0, 0, c.client_w, c.client_w * 3 / 4};
        window_proc(button(PLAT_EV_MOUSE_MOVE, 0, c.client_x, 10));
        mouse_update();
        EXPECT_EQ(mouse_x, c.want_x) << c.mode_w << " in " << c.client_w;
    }
}

TEST_F(MouseTest, HeldButtonGivesOneEdgeEachWay) {
    window_proc(button(PLAT_EV_BUTTON_DOWN, 0));
    mouse_update();
    EXPECT_EQ(mouse_left_pressed, 1);
    EXPECT_EQ(mouse_left_down, 1);
    EXPECT_EQ(mouse_left_clicked, 1);
    mouse_clear_clicks();
    // The pressed edge lasts for one update only, while the down state stays for as long as the
    // button is held.
    for (int i = 0; i < 3; i++) {
        mouse_update();
        EXPECT_EQ(mouse_left_pressed, 0);
        EXPECT_EQ(mouse_left_down, 1);
    }
    window_proc(button(PLAT_EV_BUTTON_UP, 0));
    mouse_update();
    EXPECT_EQ(mouse_left_released, 1);
    mouse_update();
    EXPECT_EQ(mouse_left_released, 0);
}

TEST_F(MouseTest, PressAndReleaseInOneFrameShowAsPressThenRelease) {
    // A tap of either button: the press edge in the first frame, the release
    // in the next, then nothing.
    for (uint8_t which : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(int(which));
        window_proc(button(PLAT_EV_BUTTON_DOWN, which, 40, 50));
        window_proc(button(PLAT_EV_BUTTON_UP, which, 40, 50));
        // Both records arrive before a single update. The release has to wait for the next one, or
        // a quick tap would pass without the frame ever seeing the button down.
        mouse_update();
        EXPECT_EQ(which == 0 ? mouse_left_pressed : mouse_right_pressed, 1);
        EXPECT_EQ(which == 0 ? mouse_left_down : mouse_right_down, 1);
        EXPECT_EQ(mouse_left_released + mouse_right_released, 0);
        // Only the left button raises the clicked flag; a right tap shows in its own pressed and
        // released edges alone.
        EXPECT_EQ(mouse_left_clicked, which == 0 ? 1 : 0);
        // No move record was sent: the position comes from the button records themselves.
        EXPECT_EQ(mouse_x, 40);
        mouse_clear_clicks();
        mouse_update();
        EXPECT_EQ(mouse_left_pressed + mouse_right_pressed, 0);
        EXPECT_EQ(which == 0 ? mouse_left_released : mouse_right_released, 1);
        EXPECT_EQ(mouse_left_down + mouse_right_down, 0);
        mouse_update();
        EXPECT_EQ(mouse_left_released + mouse_right_released + mouse_left_down + mouse_right_down, 0);
    }
    // A press held across the update is an ordinary press, and a tap lost
    // with the focus is forgotten.
    window_proc(button(PLAT_EV_BUTTON_DOWN, 0));
    window_proc(button(PLAT_EV_BUTTON_UP, 0));
    // The button ends up held, so the release in between must not be kept for the next update; it
    // would report a button as let go that is still down.
    window_proc(button(PLAT_EV_BUTTON_DOWN, 0));
    mouse_update();
    EXPECT_EQ(mouse_left_pressed, 1);
    mouse_update();
    EXPECT_EQ(mouse_left_down, 1);
    EXPECT_EQ(mouse_left_released, 0);
    window_proc(button(PLAT_EV_BUTTON_UP, 0));
    mouse_update();
    EXPECT_EQ(mouse_left_released, 1);
    window_proc(button(PLAT_EV_BUTTON_DOWN, 1));
    window_proc(button(PLAT_EV_BUTTON_UP, 1));
    PlatEvent lost{};
    // An activate record with x at zero, as here, tells of lost focus; it drops the waiting tap,
    // so the next update shows neither press nor down state.
    lost.type = PLAT_EV_ACTIVATE;
    window_proc(lost);
    mouse_update();
    EXPECT_EQ(mouse_right_pressed + mouse_right_down, 0);
}

TEST_F(MouseTest, OddOrdersLeaveNothingStuck) {
    // A release without a press, then a right press lost with the focus.
    window_proc(button(PLAT_EV_BUTTON_UP, 0));
    window_proc(button(PLAT_EV_BUTTON_UP, 1));
    mouse_update();
    // A release is an edge only after a press, so these two leave no trace.
    EXPECT_EQ(mouse_buttons, 0);
    EXPECT_EQ(mouse_left_released + mouse_right_released + mouse_left_down + mouse_right_down, 0);
    window_proc(button(PLAT_EV_BUTTON_DOWN, 1));
    PlatEvent ctrl{};
    ctrl.type = PLAT_EV_KEY_DOWN;
    ctrl.key = KEY_CTRL;
    window_proc(ctrl);
    // The key state changes within window_proc itself, on the press as on the lost focus, without
    // waiting for mouse_update.
    EXPECT_EQ(key_ctrl_down, 1);
    PlatEvent lost{};
    lost.type = PLAT_EV_ACTIVATE;
    lost.x = 0;
    window_proc(lost);
    EXPECT_EQ(key_ctrl_down, 0);
    mouse_update();
    EXPECT_EQ(mouse_right_down, 0);
}

TEST_F(MouseTest, InRect) {
    struct Case { int32_t x, y, in; };
    // The left and top sides belong to the rectangle, the right and bottom ones do not: from 10
    // with a size of 5, 14 is inside and 15 is outside.
    const Case cases[] = {{10, 10, 1}, {14, 14, 1}, {15, 12, 0}, {9, 12, 0}, {12, 15, 0}};
    for (const Case& c : cases) {
        mouse_x = c.x;
        mouse_y = c.y;
        EXPECT_EQ(mouse_in_rect(10, 10, 5, 5), c.in) << c.x << "," << c.y;
    }
}

TEST_F(MouseTest, EdgeScrollDirections) {
    struct Case { int32_t x, y; int32_t* key; int32_t dir; };
    // Directions run clockwise from 0 at the top to 7 at the top left, and 8 means no scrolling. A
    // scroll key counts like its edge and combines with the mouse: the left key with the mouse at
    // the bottom gives 5.
    const Case cases[] = {
        {0, 0, nullptr, 7},
        {300, 200, &key_scroll_left, 6},
        {300, 479, &key_scroll_left, 5},
        {639, 0, nullptr, 1},
        {639, 479, nullptr, 3},
        {300, 0, nullptr, 0},
        {300, 479, nullptr, 4},
        {639, 200, nullptr, 2},
        {300, 200, nullptr, 8},
    };
    for (const Case& c : cases) {
        mouse_client_x = static_cast<int16_t>(c.x);
        mouse_client_y = static_cast<int16_t>(c.y);
        if (c.key) *c.key = 1;
        mouse_update();
        // At the fixture's scroll speed of 70, this much time is enough for every case to get its
        // step.
        clock_advance_fake(100);
        EXPECT_EQ(mouse_edge_scroll_step(), c.dir) << c.x << "," << c.y;
        EXPECT_EQ(mouse_edge_scroll, c.dir != 8 ? 1 : 0);
        // The step uses up the key, so a key set for one case does not reach into the next.
        EXPECT_EQ(key_scroll_left, 0);
    }
}

TEST_F(MouseTest, ClosedScrollGateChangesNothing) {
    settings_scroll_speed = 0;
    mouse_edge_scroll = 1;
    key_scroll_left = 1;
    clock_advance_fake(10000);
    // A speed of 0 keeps the gate shut however much time has passed. The flag and the key are set
    // beforehand because an open step without a direction would clear the flag, and an open step
    // would use up the key; here both must survive.
    EXPECT_EQ(mouse_edge_scroll_step(), 8);
    EXPECT_EQ(mouse_edge_scroll, 1);
    EXPECT_EQ(key_scroll_left, 1);
}

}  // namespace
