// The widgets' mouse rules: image buttons fire on a press inside and not
// outside, hover changes are reported, radio buttons stay pressed; arrow
// buttons repeat on the fixed pattern; text buttons by their kind.
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "ui/button.h"
#include "ui/popup_confirm.h"
#include "ui/window.h"

namespace {

// Raised by the two callbacks below, which the button tables in these tests point at, so a test
// can tell which callback ran and how often. The fixture zeroes both before each test; tests that
// loop over cases zero them again for each case.
int fired_left, fired_right;
void on_left() { fired_left++; }
void on_right() { fired_right++; }

// Sets up the mouse for one frame. The press and release flags that are not passed in are cleared,
// so an event from the previous frame cannot fire a button again in the next call.
void put_mouse(int32_t x, int32_t y, int left_pressed = 0, int left_down = 0, int right_released = 0) {
    mouse_x = x;
    mouse_y = y;
    mouse_left_pressed = static_cast<uint8_t>(left_pressed);
    // A press also counts as the button being down, so a caller that passes only left_pressed
    // still gives a consistent state.
    mouse_left_down = static_cast<uint8_t>(left_down || left_pressed);
    mouse_right_released = static_cast<uint8_t>(right_released);
    mouse_left_clicked = 0;
    mouse_left_released = 0;
    mouse_right_pressed = 0;
}

// Every button made here sits at y 10 and is 20 wide and 10 high. The second parameter is ten
// times the first, so 7 comes with 70 and a mix-up of the two would show.
ImageButton image_button(int16_t x, int16_t kind, int32_t param) {
    return {x, 10, 20, 10, kind, 0, 0, on_left, on_right, 1, 0, 0, param, param * 10};
}

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        fired_left = fired_right = 0;
        button_param1 = button_param2 = 0;
        // With the fake clock, time moves only when a test advances it, so the arrow repeats do
        // not depend on how fast the machine runs. TearDown switches it off again for later tests.
        clock_use_fake(1, 1000);
    }
    void TearDown() override { clock_use_fake(0, 0); }
};

// One frame of mouse input and what it should give. expect_result is 1 for a hover change as well
// as for a fire, so the two callback counts are needed to tell them apart.
struct ImageCase {
    const char* name;
    int16_t kind;
    int32_t x, y;
    int left_pressed, left_down, right_released;
    int expect_result, expect_left, expect_right;
};

TEST_F(ButtonTest, ImageButtonPressReleaseAndHover) {
    // Origin (100, 50): the button spans x 105..124, y 60..69.
    const ImageCase cases[] = {
        {"press inside fires", BUTTON_NORMAL, 110, 65, 1, 1, 0, 1, 1, 0},
        {"press outside does nothing", BUTTON_NORMAL, 130, 65, 1, 1, 0, 0, 0, 0},
        {"right release inside fires on_right", BUTTON_NORMAL, 105, 60, 0, 0, 1, 1, 0, 1},
        {"right edge excluded", BUTTON_NORMAL, 125, 69, 1, 1, 0, 0, 0, 0},
        {"mouse entering reports a change", BUTTON_NORMAL, 124, 69, 0, 0, 0, 1, 0, 0},
        {"held button fires while held", BUTTON_HELD, 110, 65, 0, 1, 0, 1, 1, 0},
        {"held button idle without a press", BUTTON_HELD, 110, 65, 0, 0, 0, 1, 0, 0},
    };
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.name);
        fired_left = fired_right = 0;
        // A new button for each case starts with no hover. That is why the idle held button still
        // returns 1: the mouse has just entered it.
        ImageButton table[1] = {image_button(5, c.kind, 7)};
        put_mouse(c.x, c.y, c.left_pressed, c.left_down, c.right_released);
        EXPECT_EQ(button_image_mouse(100, 50, table, 1), c.expect_result);
        EXPECT_EQ(fired_left, c.expect_left);
        EXPECT_EQ(fired_right, c.expect_right);
        // The parameters and the pressed timer are checked only where a callback ran, since a mere
        // hover is not expected to set them.
        if (c.expect_left || c.expect_right) {
            EXPECT_EQ(button_param1, 7);
            EXPECT_EQ(button_param2, 70);
            EXPECT_EQ(table[0].pressed, BUTTON_PRESSED_FRAMES);
        }
    }
}

TEST_F(ButtonTest, HoverIsReportedOnEnteringAndLeavingOnly) {
    ImageButton table[1] = {image_button(0, BUTTON_NORMAL, 1)};
    // inside, inside, outside (hover counts down to 1), outside (reaches 0), outside
    const int32_t xs[] = {10, 11, 50, 50, 50};
    // Entering is reported at once, but leaving comes one frame late: the first frame at x 50 only
    // lowers the hover count, and the second brings it to 0 and returns 1.
    const int expect[] = {1, 0, 0, 1, 0};
    for (int i = 0; i < 5; i++) {
        put_mouse(xs[i], 15);
        EXPECT_EQ(button_image_mouse(0, 0, table, 1), expect[i]) << "frame " << i;
    }
    // A button left this frame still fires in it.
    put_mouse(10, 15);
    // This frame over the button is what lets the next press fire. Without it, a press at x 50
    // would be an ordinary press outside and do nothing.
    button_image_mouse(0, 0, table, 1);
    put_mouse(50, 15, 1);
    EXPECT_EQ(button_image_mouse(0, 0, table, 1), 1);
    EXPECT_EQ(fired_left, 1);
}

TEST_F(ButtonTest, RadioButtonStaysPressedUntilAnotherFires) {
    ImageButton table[2] = {image_button(0, BUTTON_RADIO, 1), image_button(40, BUTTON_RADIO, 2)};
    put_mouse(5, 15, 1);
    EXPECT_EQ(button_image_mouse(0, 0, table, 2), 1);
    // Thirty frames with the mouse far away give the pressed state time to run out, if it were
    // counted down for this kind.
    for (int i = 0; i < 30; i++) {
        put_mouse(200, 200);
        button_image_mouse(0, 0, table, 2);
    }
    EXPECT_NE(table[0].pressed, 0) << "a radio button keeps its pressed state";
    put_mouse(45, 15, 1);
    // The result is the button's place in the table counted from 1, so 2 means table[1]. Its fire
    // also clears the radio button chosen before.
    EXPECT_EQ(button_image_mouse(0, 0, table, 2), 2);
    EXPECT_EQ(table[0].pressed, 0);
    EXPECT_EQ(table[1].pressed, BUTTON_PRESSED_FRAMES);
    EXPECT_EQ(button_param1, 2);
}

// A button drawn in the frame after it fired is presented at once; a radio
// button that goes on showing the choice is not, or every full redraw while
// a tool is chosen would be presented out of turn.
TEST_F(ButtonTest, OnlyAFreshFireAsksForAPresent) {
    for (int16_t kind : {BUTTON_RADIO, BUTTON_NORMAL}) {
        ImageButton table[1] = {image_button(0, kind, 1)};
        ui_redraw = 1;
        put_mouse(5, 15, 1);
        ASSERT_EQ(button_image_mouse(0, 0, table, 1), 1);
        // Cleared after the mouse call, so that the request checked below can only come from the
        // draw.
        screen_present_request = 0;
        button_image_draw(0, 0, table, 1);
        EXPECT_EQ(screen_present_request, 1) << "kind " << kind << ": the draw after the fire";
        screen_present_request = 0;
        button_image_draw(0, 0, table, 1);
        // A normal button's timer counts down only in the mouse routine.
        EXPECT_EQ(screen_present_request, kind == BUTTON_NORMAL) << "kind " << kind << ": drawn again, not fired again";
        if (kind == BUTTON_RADIO) {
            // The pressed count is still full although the second draw asked for nothing, so that
            // count alone cannot mark a fresh fire of a radio button.
            EXPECT_EQ(table[0].pressed, BUTTON_PRESSED_FRAMES) << "still shows the choice";
        }
        ui_redraw = 0;
        screen_present_request = 0;
    }
}

// The result is 0 even though the mouse has just come over the button, so a disabled button
// reports no hover change either.
TEST_F(ButtonTest, DisabledButtonNeverFires) {
    ImageButton table[1] = {image_button(0, BUTTON_NORMAL, 1)};
    table[0].enabled = 0;
    put_mouse(5, 15, 1);
    EXPECT_EQ(button_image_mouse(0, 0, table, 1), 0);
    EXPECT_EQ(fired_left, 0);
}

TEST_F(ButtonTest, ArrowRepeatsOnThePattern) {
    ArrowButton table[1] = {{0, 0, 100, 24, on_left, 0, 0, 0, 4, 3, 4}};
    std::vector<int> fired_at;
    // One frame every 30 ms: one repeat tick per frame.
    for (int frame = 0; frame < 60; frame++) {
        clock_advance_fake(BUTTON_ARROW_TICK_MS);
        // Only frame 0 carries the press; the later frames just hold the button down, so every
        // later fire is a repeat.
        put_mouse(10, 10, frame == 0, 1);
        if (button_arrow_mouse(0, 0, table, 1)) fired_at.push_back(frame);
    }
    const std::vector<int> expected_start = {0, 8, 14, 19, 23, 26, 29, 32, 34, 36, 39, 40, 41, 42, 43, 44, 45, 46, 48};
    // Stops the test here if there are too few fires, because the loop below indexes fired_at by
    // the expected length.
    ASSERT_GE(fired_at.size(), expected_start.size());
    for (size_t i = 0; i < expected_start.size(); i++) EXPECT_EQ(fired_at[i], expected_start[i]) << i;
    // Held past the pattern (one quiet tick), it fires on every tick.
    for (size_t i = expected_start.size(); i < fired_at.size(); i++) EXPECT_EQ(fired_at[i], fired_at[i - 1] + 1);
    EXPECT_EQ(fired_at.back(), 59);
    EXPECT_EQ(button_param1, 3);
    // Sixty frames of one tick each have passed, yet the count reads 47: it stops growing once the
    // pattern is used up.
    EXPECT_EQ(button_repeat_count, 47);
}

TEST_F(ButtonTest, ArrowWithoutTicksDoesNotRepeat) {
    ArrowButton table[1] = {{0, 0, 100, 24, on_left, 0, 0, 0, 4, 0, 0}};
    put_mouse(10, 10, 1, 1);
    // The clock has not moved since SetUp, so the first fire comes from the press itself and waits
    // for no tick.
    EXPECT_EQ(button_arrow_mouse(0, 0, table, 1), 1);
    // Frames faster than the 30 ms tick: the held count does not move.
    for (int frame = 0; frame < 100; frame++) {
        // The hundred steps add up to 100 ms, little more than three ticks, while the first repeat
        // in the pattern above comes eight ticks after the press.
        clock_advance_fake(1);
        put_mouse(10, 10, 0, 1);
        EXPECT_EQ(button_arrow_mouse(0, 0, table, 1), 0);
    }
    EXPECT_EQ(fired_left, 1);
    // Released and outside: the timer runs out and the count clears.
    for (int frame = 0; frame < 4; frame++) {
        put_mouse(200, 200);
        button_arrow_mouse(0, 0, table, 1);
    }
    EXPECT_EQ(table[0].repeat_timer, 0);
    EXPECT_EQ(table[0].repeat_count, 0);
}

// Here expect only says whether the button fires; the test turns it into the table position 2.
struct TextCase {
    const char* name;
    uint8_t kind;
    uint8_t left_pressed, left_released, right_pressed, right_released;
    int expect, expect_left, expect_right;
};

TEST_F(ButtonTest, TextButtonsFireByKind) {
    const TextCase cases[] = {
        {"press kind on a left press", TEXT_BUTTON_PRESS, 1, 0, 0, 0, 1, 1, 0},
        {"press kind on a right press", TEXT_BUTTON_PRESS, 0, 0, 1, 0, 1, 0, 1},
        {"press kind ignores releases", TEXT_BUTTON_PRESS, 0, 1, 0, 1, 0, 0, 0},
        {"release kind on a left release", TEXT_BUTTON_RELEASE, 0, 1, 0, 0, 1, 1, 0},
        {"release kind on a right release", TEXT_BUTTON_RELEASE, 0, 0, 0, 1, 1, 0, 1},
        {"left kind ignores the right button", TEXT_BUTTON_LEFT, 0, 0, 1, 1, 0, 0, 0},
        {"left kind on a left press", TEXT_BUTTON_LEFT, 1, 0, 0, 0, 1, 1, 0},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        fired_left = fired_right = 0;
        // The two buttons meet at x 10 and the mouse is at x 15, so a result or parameter of 1
        // would mean that the wrong one was taken. Text buttons are given by their two corners,
        // not by a size.
        TextButton table[2] = {{0, 0, 10, 10, on_left, on_right, 0, c.kind, 1, 0},
                               {10, 0, 20, 10, on_left, on_right, 0, c.kind, 2, 0}};
        put_mouse(15, 5);
        // These follow put_mouse because it clears the flags; set earlier, they would be lost.
        mouse_left_pressed = c.left_pressed;
        mouse_left_released = c.left_released;
        mouse_right_pressed = c.right_pressed;
        mouse_right_released = c.right_released;
        EXPECT_EQ(button_text_mouse(0, 0, table, 2), c.expect ? 2 : 0);
        EXPECT_EQ(fired_left, c.expect_left);
        EXPECT_EQ(fired_right, c.expect_right);
        if (c.expect) {
            EXPECT_EQ(button_param1, 2);
        }
        // The hit test looks at the position alone and finds the second button even in the cases
        // where nothing fires.
        EXPECT_EQ(button_text_hit(0, 0, table, 2), 2);
    }
}

// Holds -1 while nothing has been answered, since 0 is a real answer: the no button and a closed
// note both give it.
int answered = -1;
void on_answer(int32_t answer, void*) {
    // The popup must have stored its answer before it calls back, so a handler may read either
    // one.
    EXPECT_EQ(answer, popup_confirm_answer);
    answered = answer;
}

TEST_F(ButtonTest, ConfirmPopupAnswersAndReturns) {
    struct Case {
        const char* name;
        int32_t buttons, x, y, left_pressed, right_released;
        int expect_answer;
    } cases[] = {
        {"yes button", 2, 200, 120, 1, 0, 1},
        {"no button", 2, 260, 120, 1, 0, 0},
        {"note closed by a right release", 0, 10, 10, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answered = -1;
        // The window open beforehand is the one the popup should return to, which the last check
        // of the case relies on.
        ui_window_id = WINDOW_CITY;
        popup_confirm_open(4, {on_answer, nullptr}, c.buttons);
        ASSERT_EQ(ui_window_id, WINDOW_POPUP_CONFIRM);
        // Puts the popup's corner at the origin, so the mouse positions in the table can be read
        // as offsets within it.
        popup_confirm_x = popup_confirm_y = 0;
        // Two frames of the mouse resting there, as a person moves before a click.
        for (int i = 0; i < 2; i++) {
            put_mouse(c.x, c.y);
            popup_confirm_mouse();
        }
        put_mouse(c.x, c.y, c.left_pressed, 0, c.right_released);
        popup_confirm_mouse();
        EXPECT_EQ(answered, c.expect_answer);
        EXPECT_EQ(ui_window_id, WINDOW_CITY);
    }
    // A press beside the buttons answers nothing.
    answered = -1;
    popup_confirm_open(4, {on_answer, nullptr}, 2);
    popup_confirm_x = popup_confirm_y = 0;
    for (int i = 0; i < 2; i++) {
        put_mouse(100, 100);
        popup_confirm_mouse();
    }
    put_mouse(100, 100, 1);
    popup_confirm_mouse();
    // Unlike the note without buttons, a popup with yes and no stays open until one of them is
    // chosen, at least for a left press elsewhere.
    EXPECT_EQ(answered, -1);
    EXPECT_EQ(ui_window_id, WINDOW_POPUP_CONFIRM);
}

}  // namespace
