/*
 * Draws shapes onto the fixture's 16-bit screen buffer and reads pixels back, singly or as a list
 * of lit points. Lit means non-zero, so the buffer is refilled between drawings that are compared.
 * Clip edge, pixel format and blink state are globals, set before the call that depends on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "graphics/shapes.h"
#include "ui_fixture.h"

namespace {

using Shapes = ScreenTest;

// Scanning by rows orders the points by y, then x, so lists compare equal whatever order the
// pixels were drawn in. At width 640, index 3210 is (10, 5).
std::vector<std::pair<int, int>> lit_points(const std::vector<uint16_t>& screen, int w) {
    std::vector<std::pair<int, int>> out;
    for (size_t i = 0; i < screen.size(); i++)
        if (screen[i]) out.emplace_back(static_cast<int>(i % w), static_cast<int>(i / w));
    return out;
}

TEST_F(Shapes, RectanglesMoveAtTheLeftAndAreCutAtTheRight) {
    // Cutting at the left would end this at x 89; a lit 99 shows the full width moved to 0..99.
    shape_draw_rect(-10, 5, 100, 20, 7);
    EXPECT_EQ(at(0, 5), 7);
    EXPECT_EQ(at(99, 5), 7);
    EXPECT_EQ(at(100, 5), 0);
    EXPECT_EQ(at(99, 24), 7);
    shape_draw_rect(600, 100, 100, 10, 9);
    EXPECT_EQ(at(639, 105), 9);  // the right side lands on the last column
    EXPECT_EQ(at(600, 105), 9);
}

TEST_F(Shapes, FillsNeedAPositiveSize) {
    shape_fill_rect(10, 10, 0, 5, 3);
    shape_fill_rect(10, 10, 5, -1, 3);
    shape_and_rect(10, 10, 0, 5, 0);
    EXPECT_EQ(lit_count(), 0);
    // Of its 400 pixels 10 x 10 lie on screen. The mask below covers x 630..634, where 3 & 2 gives
    // 2; 635 keeps its 3.
    shape_fill_rect(630, 470, 20, 20, 3);
    EXPECT_EQ(lit_count(), 100);
    shape_and_rect(630, 470, 5, 5, 2);
    EXPECT_EQ(at(630, 470), 2);
    EXPECT_EQ(at(635, 470), 3);
}

TEST_F(Shapes, LinesIncludeBothEnds) {
    shape_draw_line(10, 10, 10, 5, 1);
    std::vector<std::pair<int, int>> expected;
    for (int y = 5; y <= 10; y++) expected.emplace_back(10, y);
    EXPECT_EQ(lit_points(screen, W), expected);

    std::fill(screen.begin(), screen.end(), 0);
    shape_draw_line(3, 7, 3, 7, 1);
    EXPECT_EQ(lit_points(screen, W), (std::vector<std::pair<int, int>>{{3, 7}}));

    // Shallow, steep and partly off-screen lines: swapping the ends must light the same pixels.
    const int slopes[][4] = {{0, 0, 7, 3}, {2, 9, 5, 0}, {-3, -3, 4, 2}};
    for (const auto& s : slopes) {
        std::fill(screen.begin(), screen.end(), 0);
        shape_draw_line(s[0], s[1], s[2], s[3], 1);
        auto forward = lit_points(screen, W);
        std::fill(screen.begin(), screen.end(), 0);
        shape_draw_line(s[2], s[3], s[0], s[1], 1);
        EXPECT_EQ(lit_points(screen, W), forward);
        // (-3, -3) is no screen pixel to read.
        if (s[0] >= 0) {
            EXPECT_EQ(at(s[0], s[1]), 1);
            EXPECT_EQ(at(s[2], s[3]), 1);
        }
    }
}

TEST_F(Shapes, BevelledBoxesLightTheirOwnSides) {
    shape_draw_box_inset(10, 10, 20, 10);
    EXPECT_EQ(at(15, 10), SHAPE_GREY);
    EXPECT_EQ(at(10, 15), SHAPE_GREY);
    EXPECT_EQ(at(29, 15), SHAPE_WHITE);
    EXPECT_EQ(at(15, 19), SHAPE_WHITE);
    shape_draw_box_outset(100, 10, 20, 10);
    EXPECT_EQ(at(105, 10), SHAPE_WHITE);
    EXPECT_EQ(at(119, 15), SHAPE_GREY);
}

TEST_F(Shapes, BlinkFrameDashesRunThroughTheColourCycle) {
    shape_blink_colour = SHAPE_RED;
    shape_blink_counter = 0;
    // Red lasts 19 steps and turns black on the 20th; 40 more bring it back, which fits three
    // colours of 20 steps each.
    for (int i = 0; i < 19; i++) shape_blink_colour_step();
    EXPECT_EQ(shape_blink_colour, SHAPE_RED);
    shape_blink_colour_step();
    EXPECT_EQ(shape_blink_colour, SHAPE_BLACK);
    for (int i = 0; i < 40; i++) shape_blink_colour_step();
    EXPECT_EQ(shape_blink_colour, SHAPE_RED);

    std::fill(screen.begin(), screen.end(), 0x1234);
    // The clip edge splits the white dash: x 9 keeps the background, x 10 is drawn.
    screen_clip_left = 10;
    shape_draw_blink_frame(0, 20, 24, 5);
    // Hidden points still count: dashes of 4 from x = 0, so x 8..11 are white.
    EXPECT_EQ(at(9, 20), 0x1234);
    EXPECT_EQ(at(10, 20), SHAPE_WHITE);
    EXPECT_EQ(at(12, 20), SHAPE_RED);
    EXPECT_EQ(at(16, 20), SHAPE_BLACK);
    EXPECT_EQ(at(23, 20), SHAPE_BLACK);

    // The bottom 32 rows are never written.
    std::fill(screen.begin(), screen.end(), 0x1234);
    screen_clip_left = 0;
    // Rows H - 40 to H - 11 are asked for, so the limit at H - 32 falls inside the frame.
    shape_draw_blink_frame(0, H - 40, 20, 30);
    EXPECT_NE(at(0, H - 33), 0x1234);
    EXPECT_EQ(at(0, H - 32), 0x1234);
}

TEST_F(Shapes, DarkeningTurnsPixelsGrey) {
    std::fill(screen.begin(), screen.end(), 0xFFFF);
    screen_darken_rect(0, 0, 2, 1, 0);
    screen_darken_rect(0, 1, 2, 1, 1);
    // The grey repeats one five-bit level in all three channels, leaving green's sixth bit clear:
    // 31 stays 31 with a last argument of 0 and becomes 15 with 1.
    EXPECT_EQ(at(0, 0), 0xFFDF);  // white without the lowest green bit
    EXPECT_EQ(at(0, 1), (15 << 11) | (15 << 6) | 15);
    EXPECT_EQ(at(2, 0), 0xFFFF);
    screen_pixel_format = PIXEL_FORMAT_555;
    screen_darken_rect(10, 0, 1, 1, 0);
    EXPECT_EQ(at(10, 0), 0x7FFF);
    // A rectangle past the screen edge darkens only what is on screen.
    screen_darken_rect(630, 470, 50, 50, 0);
    EXPECT_EQ(at(639, 479), 0x7FFF);
}

TEST_F(Shapes, TilePanelUsesTheNinePieces) {
    markers(6, 9);
    shape_draw_tile_panel(0, 0, 3, 3);
    // Images 6 to 14 fill the 16-pixel tiles row by row; each marker's colour is its image number.
    const int expected[3][3] = {{6, 7, 8}, {9, 10, 11}, {12, 13, 14}};
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++) EXPECT_EQ(at(16 * c, 16 * r), expected[r][c]);
    screen_clear();
    EXPECT_EQ(lit_count(), 0);
}

}  // namespace
