// Text fields edited by sequences of keys, checked against the text and the
// cursor a user would see.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../graphics/text_fixture.h"
#include "ui/textinput.h"

namespace {

// Keys in a sequence: printable characters are typed; these stand for keys.
constexpr char BACKSPACE = '\b', DEL = '\x7f', HOME = '\x01', END = '\x05', LEFT = '\x02', RIGHT = '\x06',
               INSERT = '\x0f', FRAME = '\n';

// One row of the table: the field's text and cursor before the keys, then the text and cursor
// expected after them.
struct EditCase {
    const char* name;
    const char* start;
    int32_t cursor;
    // Counts characters without the terminator: with a limit of 5, "abcd" still takes an x and
    // "abcde" takes nothing more.
    int32_t max_chars;
    int32_t file_name_flag;
    const char* keys;
    const char* text;
    int32_t cursor_after;
};

// Each frame the owning window activates its field again; FRAME in a sequence
// stands for that.
void run_keys(const char* keys) {
    // A zero byte ends the sequence, so a row cannot send character 0.
    for (const char* k = keys; *k; k++) {
        switch (*k) {
        case BACKSPACE: textinput_key_backspace(); break;
        case DEL: textinput_key_delete(); break;
        case HOME: textinput_cursor_home(); break;
        case END: textinput_cursor_end(); break;
        case LEFT: textinput_cursor_left(); break;
        case RIGHT: textinput_cursor_right(); break;
        case INSERT: textinput_toggle_insert(); break;
        // Activating again must keep the cursor: in "w\nxyz" typed after "abc", the x has to land
        // behind the w.
        case FRAME: textinput_activate(1); break;
        // Carriage return, tab and slashes also arrive here, so refusing them is left to
        // textinput_type_char. The cast keeps bytes above 0x7f from turning negative where char is
        // signed.
        default: textinput_type_char(static_cast<uint8_t>(*k)); break;
        }
    }
}

// A hex escape swallows every hex digit after it, so a typed letter right behind one must not be a
// to f; "\x0fxy" works because x ends the escape. Limits count per character: "abc" with cursor 1
// and limit 5 takes w and x to give "awxbc" with cursor 3, then refuses y and z.
const EditCase edit_cases[] = {
    {"insert at start", "abc", 0, 25, 0, "x", "xabc", 1},
    {"insert after first", "abc", 1, 25, 0, "x", "axbc", 2},
    {"insert after second", "abc", 2, 25, 0, "x", "abxc", 3},
    {"insert at end", "abc", 3, 25, 0, "x", "abcx", 4},
    {"delete in the middle", "abcd", 1, 25, 0, "\x7f", "acd", 1},
    {"delete at the end does nothing", "abc", 3, 25, 0, "\x7f", "abc", 3},
    {"backspace in the middle", "abcd", 2, 25, 0, "\b", "acd", 1},
    {"backspace at start does nothing", "abc", 0, 25, 0, "\b", "abc", 0},
    {"backspace empties the field", "ab", 2, 25, 0, "\b\b\b", "", 0},
    {"home then right", "abc", 3, 25, 0, "\x01\x06", "abc", 1},
    {"end after home", "abc", 0, 25, 0, "\x01\x05", "abc", 3},
    {"right stops at the terminator", "abc", 2, 25, 0, "\x06\x06\x06", "abc", 3},
    {"left stops at 0", "ab", 1, 25, 0, "\x02\x02\x02", "ab", 0},
    {"overwrite in the middle", "abcd", 1, 25, 0, "\x0fxy", "axyd", 3},
    {"overwrite at the end appends", "ab", 2, 25, 0, "\x0fxy", "abxy", 4},
    {"fills to the limit", "abcd", 4, 5, 0, "x", "abcdx", 5},
    {"one over the limit is refused", "abcde", 5, 5, 0, "x", "abcde", 5},
    {"full field refuses in the middle", "abcde", 2, 5, 0, "x", "abcde", 2},
    {"several in one frame stop at the limit", "abc", 3, 5, 0, "wxyz", "abcwx", 5},
    {"several in one frame in the middle", "abc", 1, 5, 0, "wxyz", "awxbc", 3},
    {"typing after a frame", "abc", 3, 5, 0, "w\nxyz", "abcwx", 5},
    {"file name refuses punctuation", "ab", 2, 32, 1, ".?!',", "ab", 2},
    {"player name takes punctuation", "ab", 2, 25, 0, ".?", "ab.?", 4},
    {"slash and control codes never enter", "ab", 2, 25, 0, "/\\:\r\t", "ab", 2},
};

class TextInputEdit : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        std::memset(buffer, 0, sizeof buffer);
        textinput_insert_mode = 1;
    }
    // The mode and the active field are globals that outlive the test. With no field active, later
    // keys cannot write into this fixture's buffer after it is gone.
    void TearDown() override {
        textinput_insert_mode = 1;
        textinput_active = 0;
    }
    // Far larger than the highest limit used here, 32, so a write just past a limit stays inside
    // the array, where a test can see it.
    char buffer[600];
};

TEST_F(TextInputEdit, SequencesGiveTheTextAndCursor) {
    for (const EditCase& c : edit_cases) {
        SCOPED_TRACE(c.name);
        std::memset(buffer, 0, sizeof buffer);
        std::strcpy(buffer, c.start);
        // A row with INSERT leaves the shared mode on overwrite, which would change the rows after
        // it.
        textinput_insert_mode = 1;
        // The width of 100000 is out of reach for these short texts, so only max_chars can stop
        // the typing.
        textinput_register(1, buffer, c.max_chars, 100000, c.file_name_flag, FONT_NORMAL_SPACED);
        textinput_activate(1);
        // Set after activation, so that the keys start from the row's own cursor.
        textinput_cursor[1] = c.cursor;
        run_keys(c.keys);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(textinput_cursor[1], c.cursor_after);
        EXPECT_EQ(textinput_length[1], static_cast<int32_t>(std::strlen(c.text)));
        EXPECT_LE(textinput_cursor[1], textinput_length[1]);
        // The terminator of a full field sits at index max_chars; the byte after it must still be
        // zero from the memset.
        EXPECT_EQ(buffer[c.max_chars + 1], 0);
    }
}

TEST_F(TextInputEdit, WidthLimitRefusesTheNextCharacter) {
    // Each glyph draws 5 px wide: the text may end one glyph past the width.
    textinput_register(1, buffer, 25, 20, 0, FONT_NORMAL_SPACED);
    textinput_activate(1);
    // Ten characters stay below the limit of 25, so a shorter result can only come from the width.
    for (int i = 0; i < 10; i++) textinput_type_char('a');
    const int32_t length = textinput_length[1];
    EXPECT_LT(length, 10);
    EXPECT_GE(text_width(buffer, FONT_NORMAL_SPACED), 20);
    // Taking off the last accepted character shows where typing stopped: the text was still under
    // 20 before it and had reached 20 with it.
    buffer[length - 1] = 0;
    EXPECT_LT(text_width(buffer, FONT_NORMAL_SPACED), 20);
}

TEST_F(TextInputEdit, CheckPullsAStrayCursorBackToTheTerminator) {
    std::strcpy(buffer, "abc");
    textinput_register(1, buffer, 25, 100000, 0, FONT_NORMAL_SPACED);
    textinput_activate(1);
    // Both stray values are written straight into the cursor, past the terminator at 3 and then
    // below 0; the check brings each to the nearer end of the text.
    textinput_cursor[1] = 9;
    textinput_check();
    EXPECT_EQ(textinput_status, 1);
    EXPECT_EQ(textinput_cursor[1], 3);
    textinput_cursor[1] = -4;
    textinput_check();
    EXPECT_EQ(textinput_cursor[1], 0);
}

TEST_F(TextInputEdit, UnterminatedTextIsCutAtTheLimit) {
    // The first zero byte is now at index 40, beyond the limit of 32, so the field must write its
    // own terminator at index 32.
    std::memset(buffer, 'q', 40);
    textinput_register(2, buffer, 32, 100000, 1, FONT_NORMAL_TEXT);
    textinput_activate_at_end(2);
    EXPECT_EQ(textinput_length[2], 32);
    EXPECT_EQ(textinput_cursor[2], 32);
    EXPECT_EQ(std::strlen(buffer), 32u);
}

TEST_F(TextInputEdit, KeysWithoutAnActiveFieldChangeNothing) {
    std::strcpy(buffer, "abc");
    textinput_register(1, buffer, 25, 100000, 0, FONT_NORMAL_SPACED);
    textinput_active = 0;
    run_keys("x\b\x7f\x01\x05");
    // Unlike 0, this is a field number, but one with no buffer registered by this test; the keys
    // must leave field 1's text alone.
    textinput_active = 3;  // never registered
    run_keys("x\b\x7f");
    EXPECT_STREQ(buffer, "abc");
    // Enter is noted even though field 3 has no text to edit.
    textinput_key_enter();
    EXPECT_EQ(textinput_entered, 1);
    // TearDown does not reset this global, so it is cleared here for the tests that follow.
    textinput_entered = 0;
}

}  // namespace
