/*
 * Tiles panels, button frames and the top bar out of small pictures, each found as a group's start
 * plus a piece number. The framed and the inner panel share one routine that walks rows and
 * columns and takes its piece numbers from a constant layout, while button frames and the top bar
 * choose theirs directly. Nothing is kept between calls: the group start is read afresh for each
 * drawing. The top bar also depends on the screen width and on editor mode.
 */
#include "ui/panel.h"

#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "shell/display.h"
#include "shell/game_mode.h"

namespace {

// The piece layout shared by the framed and the inner panel: corner and edge
// pieces around a centre that cycles through its variants along a row
// (m, wrapping at variants) and from row to row (R, in steps of row_step).
struct PanelPieces {
    int group;
    int top_left, top, top_right;
    int left, centre, right;
    int bottom_left, bottom, bottom_right;
    int variants;
    int row_step;
    int row_variants;
};

// The numbers must fit together, since middle rows begin at left and take row_step pieces each.
// For framed 12 + 10 * 12 = 132, which is bottom_left; for inner 7 + 5 * 7 = 42.
constexpr PanelPieces framed = {IMAGE_GROUP_PANEL, 0, 1, 11, 12, 13, 23, 132, 133, 143, 10, 12, 10};
constexpr PanelPieces inner = {IMAGE_GROUP_INNER_PANEL, 0, 1, 6, 7, 8, 13, 42, 43, 48, 5, 7, 5};

// One row of a panel; which is 0 top, 1 middle, 2 bottom.
void panel_row(const PanelPieces& p, int which, int32_t x, int32_t y, int32_t w, int32_t r_offset) {
    const int32_t base = image_group_start[p.group];
    int32_t m = 0;
    for (int32_t c = 0; c < w; c++) {
        int32_t piece;
        int first = which == 0 ? p.top_left : which == 2 ? p.bottom_left : p.left + r_offset;
        int last = which == 0 ? p.top_right : which == 2 ? p.bottom_right : p.right + r_offset;
        int mid = which == 0 ? p.top : which == 2 ? p.bottom : p.centre + r_offset;
        // The left end is tested first, so a row of width 1 is a left piece without a right end.
        if (c == 0) {
            piece = first;
        } else if (c == w - 1) {
            piece = last;
        } else {
            piece = mid + m;
            m++;
        }
        // m moves on centre columns alone. A framed row 14 wide has 12 of them and shows variants
        // 0 to 9, then 0 and 1.
        if (m >= p.variants) m = 0;
        image_draw(base + piece, x + 16 * c, y);
    }
}

void panel(const PanelPieces& p, int32_t x, int32_t y, int32_t w, int32_t h) {
    int32_t r_offset = 0;
    for (int32_t r = 0; r < h; r++) {
        // A panel of height 1 is just a top row; at height 2 the bottom row follows directly.
        int which = r == 0 ? 0 : (r == h - 1 ? 2 : 1);
        panel_row(p, which, x, y + 16 * r, w, r_offset);
        if (which == 1) {
            // Moves on after middle rows only, so the first row under the top edge has offset 0.
            // For framed the offsets run 0, 12 and so on to 108, and the eleventh middle row
            // starts over.
            r_offset += p.row_step;
            if (r_offset >= p.row_step * p.row_variants) r_offset = 0;
        }
    }
}

struct TopBarPiece {
    int16_t x;
    int8_t piece;  // -1: nothing there
};

constexpr TopBarPiece top_bar_640[] = {
    {0, 0}, {24, 1}, {48, 2}, {72, 3}, {96, 4}, {120, 5}, {144, 6}, {168, 7}, {192, 8},
    {216, 1}, {240, 2}, {264, 3}, {288, 4}, {312, 5}, {336, 14}, {360, -1}, {384, -1}, {408, -1},
    {432, -1}, {456, 1}, {480, 2}, {504, 3}, {528, 4}, {552, 5}, {576, 6}, {600, 9},
};
static_assert(sizeof top_bar_640 / sizeof top_bar_640[0] == 26);

constexpr TopBarPiece top_bar_800[] = {
    {0, 0}, {24, 1}, {48, 2}, {72, 3}, {96, 4}, {120, 5}, {144, 6}, {168, 7}, {192, 8},
    {216, 1}, {240, 2}, {264, 3}, {288, 4}, {312, 5}, {336, 14}, {360, -1}, {384, -1}, {408, -1},
    {432, -1}, {456, 14}, {480, -1}, {504, -1}, {528, -1}, {552, -1}, {576, 8}, {600, 1}, {624, 2},
    {648, 14}, {672, -1}, {696, -1}, {720, -1}, {744, -1}, {768, 10},
};
static_assert(sizeof top_bar_800 / sizeof top_bar_800[0] == 33);

constexpr TopBarPiece top_bar_1024[] = {
    {0, 0}, {24, 1}, {48, 2}, {72, 3}, {96, 4}, {120, 5}, {144, 6}, {168, 7}, {192, 8},
    {216, 1}, {240, 2}, {264, 3}, {288, 4}, {312, 5}, {336, 6}, {360, 7}, {384, 8}, {408, 1},
    {432, 2}, {456, 3}, {480, 14}, {504, -1}, {528, -1}, {552, -1}, {576, -1}, {600, 1}, {624, 14},
    {648, -1}, {672, -1}, {696, -1}, {720, -1}, {744, 7}, {768, 8}, {792, 1}, {816, 2}, {840, 14},
    {864, -1}, {888, -1}, {912, -1}, {936, -1}, {960, 8}, {984, 9},
};
static_assert(sizeof top_bar_1024 / sizeof top_bar_1024[0] == 42);

// Taking the table as an array reference lets N, and with it the loop, follow the table's length.
// An entry of -1 leaves the screen there as it was.
template <size_t N>
void top_bar_table(const TopBarPiece (&table)[N]) {
    const int32_t base = image_group_start[IMAGE_GROUP_TOP_BAR];
    for (const TopBarPiece& p : table)
        if (p.piece >= 0) image_draw(base + p.piece, p.x, 0);
}

// Starts at 24, below the top bar's own row, and stops before bottom: 24 pieces for 600, the last
// at y 576, and 31 for 768, the last at y 744.
void side_strip(int piece, int32_t x, int32_t bottom) {
    const int32_t id = image_group_start[IMAGE_GROUP_TOP_BAR] + piece;
    for (int32_t y = 24; y < bottom; y += 24) image_draw(id, x, y);
}

}  // namespace

void ui_draw_panel(int32_t x, int32_t y, int32_t w, int32_t h) { panel(framed, x, y, w, h); }

// w and h count centre pieces alone, without edges, and the pattern starts with variant 0 at (x,
// y) whatever panel lies around it.
void ui_fill_panel_centre(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t base = image_group_start[IMAGE_GROUP_PANEL];
    int32_t r_offset = 0;
    for (int32_t r = 0; r < h; r++) {
        int32_t m = 0;
        for (int32_t c = 0; c < w; c++) {
            image_draw(base + framed.centre + m + r_offset, x + 16 * c, y + 16 * r);
            if (++m >= framed.variants) m = 0;
        }
        r_offset += framed.row_step;
        if (r_offset >= framed.row_step * framed.row_variants) r_offset = 0;
    }
}

void ui_draw_inner_panel(int32_t x, int32_t y, int32_t w, int32_t h) { panel(inner, x, y, w, h); }

// Passes offset 0 because the bottom pieces do not use it.
void ui_draw_inner_panel_row(int32_t x, int32_t y, int32_t w) { panel_row(inner, 2, x, y, w, 0); }

void ui_draw_button_frame(int32_t, int32_t x, int32_t y, int32_t w, int32_t h, int32_t highlighted) {
    // The size is rounded up to whole pieces, and the last column and row are pulled back by the
    // excess, overlapping their neighbours. A width of 100 gives 7 columns and ox 12, so the last
    // piece starts at x + 84 and ends at x + 100. The inside is not drawn and keeps the caller's
    // background.
    const int32_t cols = (w + 15) / 16, rows = (h + 15) / 16;
    const int32_t ox = 16 * cols - w, oy = 16 * rows - h;
    // Pieces 0 to 7 run clockwise from the top left corner; the highlighted set follows in the
    // same order, 8 further on.
    const int32_t base = image_group_start[IMAGE_GROUP_BUTTON_FRAME] + (highlighted ? 8 : 0);
    for (int32_t r = 0; r < rows; r++) {
        for (int32_t c = 0; c < cols; c++) {
            const int32_t px = x + 16 * c, py = y + 16 * r;
            const bool last_col = c == cols - 1;
            if (r == 0) {
                if (c == 0) image_draw(base + 0, px, py);
                else if (last_col) image_draw(base + 2, px - ox, py);
                else image_draw(base + 1, px, py);
            } else if (r == rows - 1) {
                if (c == 0) image_draw(base + 6, px, py - oy);
                else if (last_col) image_draw(base + 4, px - ox, py - oy);
                else image_draw(base + 5, px, py - oy);
            } else {
                if (c == 0) image_draw(base + 7, px, py);
                else if (last_col) image_draw(base + 3, px - ox, py);
            }
        }
    }
}

void ui_draw_top_bar_background() {
    if (editor_mode) {
        int32_t count = 0, end_piece = 0, end_x = 0;
        // The pieces are 24 px apart, so the end piece stands where the run stops: 25 * 24 = 600,
        // 32 * 24 = 768, 42 * 24 = 1008. Other widths draw nothing.
        switch (screen_width) {
        case 640: count = 25, end_piece = 9, end_x = 600; break;
        case 800: count = 32, end_piece = 10, end_x = 768; break;
        case 1024: count = 42, end_piece = 11, end_x = 1008; break;
        default: return;
        }
        const int32_t base = image_group_start[IMAGE_GROUP_TOP_BAR];
        // Cycles through pieces 1 to 8 without the gaps that the tables leave.
        for (int32_t i = 0; i < count; i++) image_draw(base + 1 + i % 8, 24 * i, 0);
        image_draw(base + end_piece, end_x, 0);
        return;
    }
    switch (screen_width) {
    case 640: top_bar_table(top_bar_640); break;
    case 800: top_bar_table(top_bar_800); break;
    case 1024: top_bar_table(top_bar_1024); break;
    default: break;
    }
}

void ui_draw_side_strip_800() { side_strip(12, 760, 600); }

void ui_draw_side_strip_1024() { side_strip(13, 1000, 768); }
