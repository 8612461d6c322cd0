/*
 * Checks which picture pieces the panel, button frame, bar, menu and top bar drawing puts where,
 * and when the text cursor is visible. Each image group gets its own range of numbers and marker
 * pictures, so a pixel read back from the screen names the piece drawn there. The tests draw into
 * that screen, read single spots or a whole row of 16-pixel blocks, and compare them with expected
 * offsets into the group. Opening animations are driven by setting window_open_anim by hand, and
 * the cursor by setting the frame time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/frame.h"
#include "graphics/text.h"
#include "ui/panel.h"
#include "ui/textinput.h"
#include "ui/window_frame.h"
#include "ui_fixture.h"

namespace {

// The ranges must not overlap, or a pixel could stand for two pieces: the panel group ends at 1143
// and the next starts at 1200, and the opening group ends at 1519, before 1600.
constexpr int PANEL = 1000, INNER = 1200, FRAME = 1300, OPENING = 1400, TOP_BAR = 1600;

// Lays the groups out at the bases above and gives each as many markers as it has pieces, for
// example 144 for a panel of 12 x 12.
class Panels : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        image_group_start[IMAGE_GROUP_PANEL] = PANEL;
        image_group_start[IMAGE_GROUP_INNER_PANEL] = INNER;
        image_group_start[IMAGE_GROUP_BUTTON_FRAME] = FRAME;
        image_group_start[IMAGE_GROUP_OPENING] = OPENING;
        image_group_start[IMAGE_GROUP_TOP_BAR] = TOP_BAR;
        markers(PANEL, 144);
        markers(INNER, 49);
        markers(FRAME, 16);
        markers(OPENING, 120);
        markers(TOP_BAR, 15);
        // The animation counters are globals; at 0 no window is left partly open by an earlier
        // test.
        for (int& n : window_open_anim) n = 0;
    }
    // Pieces of row r of a panel at the origin, as offsets into the group.
    std::vector<int> row(int base, int r, int w) const {
        std::vector<int> out;
        // An empty spot reads 0 and becomes -1, which no piece can give, as the offsets start at
        // 0.
        for (int c = 0; c < w; c++) out.push_back(at(16 * c, 16 * r) ? at(16 * c, 16 * r) - base : -1);
        return out;
    }
};

TEST_F(Panels, SmallPanelsLetTheFirstColumnAndRowWin) {
    // With one column the block is both the left and the right edge, and the left piece 0 is
    // drawn; with two, the right edge 11 appears. The same holds for the single row, which shows
    // the top pieces.
    ui_draw_panel(0, 0, 1, 1);
    EXPECT_EQ(row(PANEL, 0, 2), (std::vector<int>{0, -1}));
    ui_draw_panel(0, 32, 2, 1);
    EXPECT_EQ(row(PANEL, 2, 2), (std::vector<int>{0, 11}));
}

TEST_F(Panels, PanelVariantsRepeatAlongRowsAndDownColumns) {
    // Between the edges ten pieces repeat, so of 13 columns the eleventh middle one shows piece 1
    // again. Rows lie 12 pieces apart: row 10 starts at 12 + 108 = 120, row 11 goes back to 12,
    // and the bottom row starts at 132.
    ui_draw_panel(0, 0, 13, 13);
    EXPECT_EQ(row(PANEL, 0, 13), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11}));
    EXPECT_EQ(row(PANEL, 1, 13), (std::vector<int>{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 13, 23}));
    EXPECT_EQ(row(PANEL, 2, 3), (std::vector<int>{24, 25, 26}));
    EXPECT_EQ(at(16 * 12, 32), PANEL + 35);
    EXPECT_EQ(row(PANEL, 10, 2), (std::vector<int>{12 + 108, 13 + 108}));
    EXPECT_EQ(at(16 * 12, 160), PANEL + 23 + 108);
    EXPECT_EQ(row(PANEL, 11, 2), (std::vector<int>{12, 13}));  // the eleventh middle row starts over
    EXPECT_EQ(at(16 * 12, 176), PANEL + 23);
    EXPECT_EQ(row(PANEL, 12, 13), (std::vector<int>{132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 133, 143}));
}

TEST_F(Panels, CentreFillAndInnerPanel) {
    // The fill has no edges: it starts with the middle pieces, 13 in the first row and 13 + 12 =
    // 25 in the second.
    ui_fill_panel_centre(0, 0, 2, 2);
    EXPECT_EQ(row(PANEL, 0, 2), (std::vector<int>{13, 14}));
    EXPECT_EQ(row(PANEL, 1, 2), (std::vector<int>{25, 26}));
    // The inner panel works alike with seven pieces a row and five middle ones. Its middle rows
    // run from 7 to 35, the sixth starts over at 7, and the bottom row begins at 42.
    ui_draw_inner_panel(0, 64, 7, 8);
    EXPECT_EQ(row(INNER, 4, 7), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(row(INNER, 5, 7), (std::vector<int>{7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(row(INNER, 9, 7), (std::vector<int>{7 + 28, 8 + 28, 9 + 28, 10 + 28, 11 + 28, 12 + 28, 13 + 28}));
    EXPECT_EQ(row(INNER, 10, 7), (std::vector<int>{7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(row(INNER, 11, 7), (std::vector<int>{42, 43, 44, 45, 46, 47, 48}));
    ui_draw_inner_panel_row(0, 240, 8);
    EXPECT_EQ(row(INNER, 15, 8), (std::vector<int>{42, 43, 44, 45, 46, 47, 43, 48}));
}

TEST_F(Panels, ButtonFrameEndsExactlyAtItsPixelSize) {
    // 290 pixels take 19 columns, 304 pixels, so the last is pulled back by 14 from 288 to 274.
    // For the height of 25, two rows are 7 too many and the second starts at 9.
    ui_draw_button_frame(0, 10, 20, 290, 25, 0);
    EXPECT_EQ(at(10, 20), FRAME + 0);
    EXPECT_EQ(at(26, 20), FRAME + 1);
    EXPECT_EQ(at(10 + 274, 20), FRAME + 2);  // 19 columns, pulled back by the overhang
    EXPECT_EQ(at(10, 20 + 9), FRAME + 6);    // 2 rows, the last pulled up
    EXPECT_EQ(at(26, 29), FRAME + 5);
    EXPECT_EQ(at(284, 29), FRAME + 4);
    // 32 x 48 is a whole number of blocks, so nothing is pulled back. The highlighted frame uses
    // the second set of eight pieces.
    ui_draw_button_frame(1, 10, 100, 32, 48, 1);
    EXPECT_EQ(at(10, 116), FRAME + 8 + 7);   // highlighted left edge
    EXPECT_EQ(at(26, 116), FRAME + 8 + 3);
    EXPECT_EQ(at(26, 132), FRAME + 8 + 4);
}

TEST_F(Panels, BarRowsGrowFromTheCentre) {
    // Nothing is drawn up to 19. At 20 two end pieces appear in the middle of the 240 pixels, at
    // (240 - 32) / 2 = 104 and at 120.
    window_open_anim[9] = 19;
    ui_draw_bar_row(9, 0, 0, 15, 0, 1);
    EXPECT_EQ(lit_count(), 0);
    window_open_anim[9] = 20;
    ui_draw_bar_row(9, 0, 0, 15, 0, 1);
    EXPECT_EQ(lit_count(), 2);
    EXPECT_EQ(at(104, 0), OPENING + 43);
    EXPECT_EQ(at(120, 0), OPENING + 45);
    window_open_anim[9] = 40;
    ui_draw_bar_row(9, 0, 16, 15, 0, 2);
    EXPECT_EQ(row(OPENING, 1, 15)[0], 46);
    EXPECT_EQ(row(OPENING, 1, 15)[7], 47);
    EXPECT_EQ(row(OPENING, 1, 15)[14], 48);
    // Here the counter is still 0 from SetUp and the row is drawn whole all the same; the fifth
    // argument of 1 makes the difference.
    ui_draw_bar_row(0, 0, 32, 3, 1, 0);
    EXPECT_EQ(row(OPENING, 2, 3), (std::vector<int>{40, 41, 42}));
}

TEST_F(Panels, MenuRowsAndPanelsOpenFromASmallPicture) {
    // At this step a single small picture stands for the row: seven blocks in, 112 pixels, plus
    // the step's own shift of 13 and 9.
    window_open_anim[6] = 7;  // step (1, 13, 9)
    ui_draw_menu_row(6, 100, 100, 16, 0);
    EXPECT_EQ(lit_count(), 1);
    EXPECT_EQ(at(100 + 112 + 13, 109), OPENING + 25);
    // Three pieces are 48 pixels wide, so in a row of 256 they start at (256 - 48) / 2 = 104.
    window_open_anim[6] = 16;  // 3 pieces centred in 16
    ui_draw_menu_row(6, 100, 200, 16, 1);
    EXPECT_EQ(at(100 + 104, 200), OPENING + 3);
    EXPECT_EQ(at(100 + 120, 200), OPENING + 4);
    EXPECT_EQ(at(100 + 136, 200), OPENING + 5);

    // Centring leaves (96 - 64) / 2 = 16 pixels at the left and (80 - 64) / 2 = 8 at the top, so
    // the corners are at 16, 308 and 64, 356.
    window_open_anim[3] = 17;  // a 4 x 4 panel centred in 6 x 5
    ui_draw_open_anim_panel(3, 0, 300, 6, 5, 0);
    EXPECT_EQ(at(16, 308), OPENING + 6);
    EXPECT_EQ(at(64, 308), OPENING + 8);
    EXPECT_EQ(at(32, 324), OPENING + 10);
    EXPECT_EQ(at(64, 356), OPENING + 14);
}

TEST_F(Panels, MenuPanelsOpenAsATint) {
    // A tint changes what is already on the screen, so the screen is made white first; 0xFFFF then
    // becomes 0xF863 where a piece has a pixel.
    std::fill(screen.begin(), screen.end(), 0xFFFF);
    window_open_anim[8] = 15;  // a 2 x 2 panel of tinted pieces
    ui_draw_open_anim_panel(8, 0, 0, 2, 2, 0);
    EXPECT_EQ(at(0, 0), 0xF863);
    EXPECT_EQ(at(16, 16), 0xF863);
    EXPECT_EQ(at(1, 0), 0xFFFF);  // only under the pieces' own pixels
}

TEST_F(Panels, TopBarInEditorAndGameMode) {
    editor_mode = 1;
    ui_draw_top_bar_background();
    EXPECT_EQ(at(0, 0), TOP_BAR + 1);
    EXPECT_EQ(at(24 * 9, 0), TOP_BAR + 2);
    EXPECT_EQ(at(576, 0), TOP_BAR + 1);
    EXPECT_EQ(at(600, 0), TOP_BAR + 9);
    // Cleared between the two modes, since the game's bar leaves a gap at 360 that must read as
    // empty and not as the editor's bar.
    std::fill(screen.begin(), screen.end(), 0);
    editor_mode = 0;
    ui_draw_top_bar_background();
    EXPECT_EQ(at(0, 0), TOP_BAR + 0);
    EXPECT_EQ(at(336, 0), TOP_BAR + 14);
    EXPECT_EQ(at(360, 0), 0);
    EXPECT_EQ(at(600, 0), TOP_BAR + 9);
}

TEST_F(Panels, CursorBlinksTwoHundredHiddenAndFourHundredShown) {
    text_cursor_visible = 0;
    text_cursor_toggle_time = 1000;
    text_caret_x = 20;
    text_caret_y = 0;
    text_caret_width = 6;
    textinput_insert_mode = 0;
    // Counted from the toggle at 1000: hidden for 200 ms until 1200, shown for 400 until 1600,
    // then hidden again until 1800. The times 1199 and 1599 lie just before a change.
    const std::pair<uint32_t, int> frames[] = {{1100, 0}, {1199, 0}, {1200, 1}, {1599, 1}, {1600, 0}, {1800, 1}};
    for (auto [now, shown] : frames) {
        std::fill(screen.begin(), screen.end(), 0);
        frame_now_ms = now;
        textinput_draw_cursor(100, 50, 0xFFFF);
        EXPECT_EQ(text_cursor_visible, shown) << now;
        EXPECT_EQ(lit_count(), shown ? 12 : 0) << now;  // a bar 6 x 2
        if (shown) {
            EXPECT_EQ(at(120, 64), 0xFFFF);
        }
    }
    // The caret before the first of five characters, then after the last
    // of a text whose glyphs end at x 119: the beam moves clear of them.
    textinput_insert_mode = 1;
    textinput_active = 0;
    // The count is a global shared with the text drawing, so it is kept here and put back at the
    // end.
    const int32_t count = text_char_count;
    const struct {
        int32_t drawn_chars, stem_x;
    } beams[] = {{5, 119}, {0, 122}};
    for (const auto& b : beams) {
        text_char_count = b.drawn_chars;
        std::fill(screen.begin(), screen.end(), 0);
        textinput_draw_cursor(100, 50, 0xFFFF);
        EXPECT_EQ(at(b.stem_x, 47), 0xFFFF) << b.drawn_chars;  // the I-beam's stem from y - 3 to y + 13
        EXPECT_EQ(at(b.stem_x, 63), 0xFFFF) << b.drawn_chars;
        EXPECT_EQ(at(b.stem_x - 2, 64), 0xFFFF) << b.drawn_chars;
        // The beam's foot reaches two pixels to the left of the stem and no further.
        EXPECT_EQ(at(b.stem_x - 3, 64), 0) << b.drawn_chars;
    }
    EXPECT_EQ(at(119, 50), 0) << "nothing on the last glyph's column";
    text_char_count = count;
}

}  // namespace
