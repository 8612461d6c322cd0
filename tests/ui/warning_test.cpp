// Warning lines: which posts are shown, in which slot, for how long, and the
// text each box keeps.
#include <gtest/gtest.h>

#include <cstring>

#include "app/frame.h"
#include "shell/display.h"
#include "shell/settings.h"
#include "shell/text.h"
#include "ui/warnings.h"
#include "ui/window.h"

namespace {

// Brings its own two texts in place of the warnings group, so lengths are known exactly. Type 2
// shows item 0, the overlong one, and type 3 shows item 1, "Short".
class Warnings : public ::testing::Test {
protected:
    void SetUp() override {
        saved_strings_length = text_strings_length;
        saved_offset = text_group_index[TEXT_GROUP_WARNINGS].offset;
        // Item 0 of the warnings group: a text longer than a box holds.
        std::memset(text_strings, 'w', 300);
        text_strings[300] = 0;
        std::strcpy(text_strings + 301, "Short");
        // 300 letters and a zero, then five letters and a zero, make 307 bytes; the second text
        // starts at 301.
        text_strings_length = 307;
        text_group_index[TEXT_GROUP_WARNINGS].offset = 0;
        settings_warnings_on = 1;
        editor_mode = 0;
        screen_width = 800;
        frame_now_ms = 1000;
        ui_window_id = WINDOW_CITY;
        warnings_reset();
    }
    void TearDown() override {
        text_strings_length = saved_strings_length;
        text_group_index[TEXT_GROUP_WARNINGS].offset = saved_offset;
        std::memset(text_strings, 0, 310);
        warnings_reset();
        warning_shown = 0;
    }
    // Adds up the active flags, which gives the number of slots in use as long as a flag is 0 or
    // 1.
    int active() const {
        int n = 0;
        for (const WarningSlot& w : warning_slots) n += w.active;
        return n;
    }
    int32_t saved_strings_length = 0;
    int32_t saved_offset = 0;
};

// The sixth post finds the five slots taken and leaves them unchanged, but warning_show_count
// still counts it. The boxes share x = 310 and stand 25 pixels apart, from y = 30 down to 130.
TEST_F(Warnings, SlotsFillInOrderAndASixthIsDropped) {
    for (int i = 0; i < 6; i++) warning_show(3);
    EXPECT_EQ(active(), 5);
    EXPECT_EQ(warning_show_count, 6);
    for (int i = 0; i < WARNING_SLOTS; i++) {
        EXPECT_EQ(warning_slots[i].x, (800 - 180) / 2);
        EXPECT_EQ(warning_slots[i].y, 30 + 25 * i);
        EXPECT_EQ(warning_slots[i].type, 3);
    }
    EXPECT_EQ(warning_shown, 1);
}

TEST_F(Warnings, ATextTooLongForTheBoxIsCutAndTerminated) {
    warning_show(2);
    const WarningSlot& w = warning_slots[0];
    // A box holds 99 characters and a terminator at index 99, so the 300 letters are cut there.
    EXPECT_EQ(w.text_length, 99);
    EXPECT_EQ(w.text[99], 0);
    EXPECT_EQ(std::strlen(w.text), 99u);
    warning_show(3);
    EXPECT_STREQ(warning_slots[1].text, "Short");
    EXPECT_EQ(warning_slots[1].box_width, 200);
}

TEST_F(Warnings, NotShownWhenOffOrRefusedInTheEditor) {
    struct Case {
        // Type 2 is refused in the editor while type 3 passes; types 0 and 62 are not shown even
        // with warnings on outside the editor.
        int warnings_on, editor, type, shown;
    } cases[] = {{0, 0, 3, 0}, {1, 1, 2, 0}, {1, 1, 3, 1}, {1, 0, 2, 1}, {1, 0, 0, 0}, {1, 0, 62, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        warnings_reset();
        // Cleared per case, so that a 1 afterwards can come from this case's post alone.
        warning_shown = 0;
        settings_warnings_on = static_cast<uint8_t>(c.warnings_on);
        editor_mode = c.editor;
        warning_show(c.type);
        EXPECT_EQ(active(), c.shown);
        EXPECT_EQ(warning_shown, c.shown);
    }
}

TEST_F(Warnings, ExpireAfterFifteenSecondsAndClearOnOtherWindows) {
    warning_show(3);
    // Posted at 1000, the line is still drawn when exactly WARNING_SHOW_MS have passed and goes
    // one millisecond later.
    frame_now_ms = 1000 + WARNING_SHOW_MS;
    warnings_draw();
    EXPECT_EQ(warning_count, 1);
    EXPECT_EQ(active(), 1);
    frame_now_ms = 1001 + WARNING_SHOW_MS;
    warnings_draw();
    EXPECT_EQ(active(), 0);
    // Posted afresh at the current time, so its age can't be what removes it; the other window
    // does.
    warning_show(3);
    ui_window_id = WINDOW_DISPLAY_OPTIONS;
    warnings_draw();
    EXPECT_EQ(active(), 0);
    EXPECT_EQ(warning_count, 0);
}

}  // namespace
