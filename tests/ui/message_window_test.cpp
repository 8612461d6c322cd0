// The rich text's layout and the message window's history, scroll and links,
// on marker images: every glyph is one pixel wide, so a character takes 2 px
// and a blank 4 px.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "graphics/font.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/text.h"
#include "ui/message_window.h"
#include "ui/rich_text.h"
#include "ui/window.h"
#include "ui_fixture.h"

namespace {

class RichText : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::memset(image_group_start, 0, sizeof image_group_start);
        image_group_start[IMAGE_GROUP_FONTS] = 100;
        markers(100, FONT_COUNT * FONT_GLYPH_COUNT);
        image_group_start[IMAGE_GROUP_MESSAGE_PICTURES] = 2000;
        markers(2000, MESSAGE_PICTURE_COUNT);
        msgwin_scroll = 0;
        msgwin_visible_lines = 20;
        msgwin_text_width = 20;
        msgwin_links_clear();
    }
    static int32_t measure(const char* text, int32_t width) {
        msgwin_line_count = 0;
        return msgwin_draw_rich_text(text, 0, 0, width, 1);
    }
    // Rows (from 0) on which something was drawn in the column range.
    std::string rows_drawn(int x1, int x2) const {
        std::string rows;
        for (int y = 0; y < H; y++)
            for (int x = x1; x < x2; x++)
                if (at(x, y)) {
                    rows += std::to_string(y) + " ";
                    break;
                }
        return rows;
    }
};

TEST_F(RichText, LineCountsOfParagraphsBreaksAndPictures) {
    struct Case { const char* name; const char* text; int32_t width; int32_t lines; };
    const Case cases[] = {
        {"one short line", "aa bb cc", 200, 1},
        {"a word that does not fit starts the next line", "aaaa bbbb", 14, 2},
        {"a break ends the line", "aa@Lbb", 200, 2},
        {"two breaks leave an empty line", "aa@L@Lbb", 200, 3},
        {"a leading paragraph gives an empty line, then the indented one", "@Paa", 200, 2},
        // A marker picture is 1 px high: it takes 1 / 16 + 2 = 2 lines.
        {"a picture after words starts on the next line", "aa @G1 bb", 200, 1 + 2 + 1},
        {"a picture on an empty line starts there", "@G1 bb", 200, 2 + 1},
        {"a picture number outside the group is left out", "aa @G99 bb", 200, 1},
        {"picture 0 is left out", "aa @G0 bb", 200, 1},
        {"an empty text has no lines", "", 200, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(measure(c.text, c.width), c.lines) << c.name;
}

TEST_F(RichText, WordWiderThanTheAreaIsBrokenNotLost) {
    // 60 characters of 2 px in 41 px: 20 characters a line.
    std::string word(60, 'a');
    EXPECT_EQ(measure(word.c_str(), 41), 3);
    EXPECT_EQ(msgwin_line_count, 3);
    // The pieces are drawn on three rows.
    msgwin_draw_rich_text(word.c_str(), 0, 0, 41, 0);
    EXPECT_EQ(rows_drawn(0, 60), "0 16 32 ");
}

TEST_F(RichText, LongWordStaysInsideTheLineBuffer) {
    // Far more characters than a line buffer holds, in an area wide enough for all of them.
    std::string word(3 * RICH_LINE_BYTES, 'b');
    int32_t lines = measure(word.c_str(), 100000);
    EXPECT_EQ(lines, 4);  // 199 characters a line
    msgwin_draw_rich_text(word.c_str(), 0, 0, 100000, 0);
    EXPECT_EQ(rows_drawn(0, W), "0 16 32 48 ");
}

TEST_F(RichText, ScrollMovesLinesAndPicturesUpAndHidesLinesAbove) {
    const char* text = "aa@Lbb@Lcc @G1 dd";
    msgwin_draw_rich_text(text, 10, 100, 200, 0);
    // Lines at 100, 116, 132; the picture below line 2 at 148 + 8; dd after its two lines.
    EXPECT_EQ(rows_drawn(10, 20), "100 116 132 180 ");
    EXPECT_NE(rows_drawn(0, W).find("156 "), std::string::npos);
    screen.assign(screen.size(), 0);
    msgwin_scroll = 1;
    msgwin_draw_rich_text(text, 10, 100, 200, 0);
    EXPECT_EQ(rows_drawn(10, 20), "100 116 164 ");
    EXPECT_NE(rows_drawn(0, W).find("140 "), std::string::npos);
}

TEST_F(RichText, IndentAfterParagraph) {
    msgwin_draw_rich_text("@Paa", 0, 0, 200, 0);
    EXPECT_EQ(rows_drawn(0, RICH_PARAGRAPH_INDENT), "");
    EXPECT_EQ(rows_drawn(RICH_PARAGRAPH_INDENT, RICH_PARAGRAPH_INDENT + 4), "16 ");
}

TEST_F(RichText, LinksAddRectanglesOnlyForRecordsOfTheFile) {
    msgwin_draw_rich_text("see @12 here and @400 there or @7 a_b", 0, 0, 400, 0);
    ASSERT_EQ(msgwin_link_count, 2);
    // "see " takes 2 * 3 + 4 = 10 px; the link word "here" 8 px.
    EXPECT_EQ(msgwin_links[0].target, 12);
    EXPECT_EQ(msgwin_links[0].left, 10 - 2);
    EXPECT_EQ(msgwin_links[0].right, 18 + 2);
    EXPECT_EQ(msgwin_links[0].top, -1);
    EXPECT_EQ(msgwin_links[0].bottom, 13);
    // '_' joins a link's words: "a b" is 2 + 4 + 2 px.
    EXPECT_EQ(msgwin_links[1].target, 7);
    EXPECT_EQ(msgwin_links[1].right - msgwin_links[1].left, 8 + 4);

    mouse_x = 12;
    mouse_y = 5;
    mouse_left_pressed = 0;
    EXPECT_EQ(msgwin_link_hit(), -1);  // only in a frame with a press
    mouse_left_pressed = 1;
    EXPECT_EQ(msgwin_link_hit(), 12);
    mouse_y = 20;
    EXPECT_EQ(msgwin_link_hit(), -1);
    mouse_left_pressed = 0;
}

TEST_F(RichText, AtMostFiftyLinks) {
    std::string text;
    for (int i = 0; i < 60; i++) text += "@3 x ";
    msgwin_draw_rich_text(text.c_str(), 0, 0, 100000, 0);
    EXPECT_EQ(msgwin_link_count, MSGWIN_LINKS_MAX);
}

// The window on a small message file of hand-made records.
class MessageWindow : public RichText {
protected:
    void SetUp() override {
        RichText::SetUp();
        std::memset(msgwin_entries, 0, sizeof msgwin_entries);
        std::memset(msgwin_strings, 0, sizeof msgwin_strings);
        msgwin_strings_length = 0;
        add_record(1, "Short", "one line");
        std::string long_body;
        for (int i = 0; i < 40; i++) long_body += "line@L";
        add_record(2, "Long", long_body + "@1 link");
        ui_window_id = WINDOW_CITY;
    }
    void add_record(int n, const char* title, const std::string& body) {
        MessageTextEntry& e = msgwin_entries[n];
        e.layout = 0;
        e.x = 48;
        e.y = 32;
        e.width = 30;
        e.height = 20;
        e.title = put(title);
        e.body = put(body.c_str());
    }
    static int32_t put(const char* s) {
        int32_t at = msgwin_strings_length + 1;
        std::strcpy(msgwin_strings + at, s);
        msgwin_strings_length = at + int32_t(std::strlen(s)) + 1;
        return at;
    }
};

TEST_F(MessageWindow, BodyThatFitsHasNoScrollAndAWiderArea) {
    msgwin_open(1, 1);
    msgwin_draw_background();
    EXPECT_EQ(msgwin_max_scroll, 0);
    EXPECT_EQ(msgwin_text_width, 30 - 2);
    EXPECT_EQ(msgwin_line_count, 1);
}

TEST_F(MessageWindow, LongBodyScrollsToItsLastLine) {
    msgwin_open(2, 1);
    msgwin_draw_background();
    // Title centred: top y + 40; rows 20 - (40 + 48) / 16 - 1 = 14, 13 lines visible, 41 lines.
    EXPECT_EQ(msgwin_text_rows, 14);
    EXPECT_EQ(msgwin_text_width, 30 - 4);
    EXPECT_EQ(msgwin_max_scroll, 41 - 13);
    for (int i = 0; i < 100; i++) {
        button_param1 = 1;
        msgwin_scroll_click();
    }
    EXPECT_EQ(msgwin_scroll, msgwin_max_scroll);
    button_param1 = 0;
    msgwin_scroll_click();
    EXPECT_EQ(msgwin_scroll, msgwin_max_scroll - 1);
}

TEST_F(MessageWindow, LinkThenBackReturnsToTheSameScroll) {
    msgwin_open(2, 1);
    msgwin_draw_background();
    msgwin_scroll = msgwin_max_scroll;
    msgwin_draw_background();
    ASSERT_EQ(msgwin_link_count, 1);
    const MsgwinLink l = msgwin_links[0];
    mouse_x = (l.left + l.right) / 2;
    mouse_y = (l.top + l.bottom) / 2;
    mouse_left_pressed = 1;
    msgwin_mouse();
    mouse_left_pressed = 0;
    EXPECT_EQ(msgwin_message, 1);
    EXPECT_EQ(msgwin_scroll, 0);
    EXPECT_EQ(msgwin_history_length, 1);
    msgwin_back_click();
    EXPECT_EQ(msgwin_message, 2);
    EXPECT_EQ(msgwin_scroll, 41 - 13);
    EXPECT_EQ(msgwin_history_length, 0);
    msgwin_back_click();  // an empty history does nothing
    EXPECT_EQ(msgwin_message, 2);
}

TEST_F(MessageWindow, OpeningEmptiesTheHistoryAndCloseReturns) {
    ui_window_id = WINDOW_MESSAGE_LIST;
    msgwin_open(2, 1);
    msgwin_history_length = 5;
    msgwin_open(1, 1);
    EXPECT_EQ(msgwin_history_length, 0);
    EXPECT_EQ(ui_window_id, WINDOW_MESSAGE);
    msgwin_close();
    EXPECT_EQ(ui_window_id, WINDOW_MESSAGE_LIST);
}

TEST_F(MessageWindow, RecordNumbersOutsideTheFileShowRecordZero) {
    for (int32_t n : {-1, MESSAGE_COUNT, 100000}) {
        msgwin_open(n, 1);
        EXPECT_EQ(msgwin_message, 0) << n;
        msgwin_draw_background();  // record 0 of a zeroed file draws without fault
    }
    EXPECT_EQ(&msgwin_entry(-5), &msgwin_entries[0]);
}

TEST_F(MessageWindow, HistoryKeepsAtMost199Entries) {
    msgwin_open(2, 1);
    for (int i = 0; i < 250; i++) {
        // Record 2 again at its last lines, where its link shows.
        msgwin_message = 2;
        msgwin_line_count = 0;
        msgwin_scroll = 41 - 13;
        msgwin_draw_background();
        ASSERT_EQ(msgwin_link_count, 1);
        mouse_x = msgwin_links[0].left + 2;
        mouse_y = msgwin_links[0].top + 2;
        mouse_left_pressed = 1;
        msgwin_mouse();
        mouse_left_pressed = 0;
        ASSERT_EQ(msgwin_message, 1);
    }
    EXPECT_EQ(msgwin_history_length, MSGWIN_HISTORY_PUSHED);
}

// A city message's own header line by its kind: the good and trade partner of a
// demand change, the money of a theft, and below the body the request it names.
// The panel of 30 x 20 blocks at (48, 32) has its title centred, so the text
// area's top is 32 + 40 = 72.
TEST_F(MessageWindow, CityMessageKindsShowWhatTheyName) {
    screen_ui_x = screen_ui_y = 0;
    image_group_start[IMAGE_GROUP_RESOURCE_ICONS] = 3000;
    markers(3000, 20);
    const struct {
        int16_t kind;
        int32_t param1, param2;
        int x, y;
        uint16_t image;
    } cases[] = {
        {5, 2, 3, 48 + 64, 72 + 40, 3003},        // demand change: the good of param2
        {6, 250, 900, 48 + 64, 72 + 40, 3016},    // theft: the denarii, not the place in param2
        {2, 3, 0, 48 + 70, 72 + 16 + 86 - 5, 3004},  // request 3 under a body of one line
    };
    scenario_settings.request_resource[3] = 4;
    scenario_settings.request_amount[3] = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::fill(screen.begin(), screen.end(), uint16_t(0));
        msgwin_entries[1].layout = 2;
        msgwin_entries[1].kind = c.kind;
        msgwin_msg_param1 = c.param1;
        msgwin_msg_param2 = c.param2;
        msgwin_open(1, 1);
        msgwin_draw_background();
        EXPECT_EQ(at(c.x, c.y), c.image);
    }
    scenario_settings.request_resource[3] = 0;
    scenario_settings.request_amount[3] = 0;
    msgwin_msg_param1 = msgwin_msg_param2 = 0;
}

}  // namespace
