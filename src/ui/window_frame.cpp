/*
 * Draws rows, bars and panels that grow to full size as a counter rises, and the blinking text
 * cursor. Each growing draw reads its slot of window_open_anim and picks a stage from the value
 * alone: nothing, then a small picture (bars have none), then 16 px pieces that spread until they
 * reach the asked size. The draw calls leave the counters as they are, so a window stands still
 * until something else raises them.
 */
#include "ui/window_frame.h"

#include "graphics/blit.h"
#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "shell/display.h"
#include "shell/frame_clock.h"
#include "shell/sound.h"
#include "ui/panel.h"
#include "ui/textinput.h"

int32_t window_open_anim[WINDOW_OPEN_ANIM_SLOTS];
const std::array<OpenAnimStep, 10> ui_open_anim_steps = {{
    {0, 14, 10}, {0, 14, 10}, {1, 13, 9}, {1, 13, 9}, {2, 12, 8},
    {3, 11, 7}, {4, 9, 5}, {5, 7, 3}, {6, 5, 1}, {7, 4, 0},
}};
int32_t text_cursor_visible;
int32_t text_cursor_toggle_time;

namespace {

// A slot outside the array reads as 0, which draws nothing, instead of reading past the end.
int32_t counter(int32_t slot) {
    return slot >= 0 && slot < WINDOW_OPEN_ANIM_SLOTS ? window_open_anim[slot] : 0;
}

int32_t opening(int32_t offset) { return image_group_start[IMAGE_GROUP_OPENING] + offset; }

// The small picture a row or panel opens from, for counters 5..14.
void growing_picture(int32_t n, int32_t style, int32_t x, int32_t y) {
    // n must be 5 to 14 to stay inside the ten steps. For n = 9 and style 1 this takes step 4, {2,
    // 12, 8}: picture 8 + 24 + 2 = 34, drawn 12 px right and 8 px down.
    const OpenAnimStep& s = ui_open_anim_steps[n - 5];
    image_draw(opening(8 * style + 24 + s.picture), x + s.dx, y + s.dy);
}

// k of w pieces, centred in the row: first, middle and last pieces from first_piece.
void piece_row(int32_t x, int32_t y, int32_t w, int32_t k, int32_t first_piece) {
    // The shift is half the missing width: w = 10 and k = 4 move the row 48 px right.
    if (k > w) k = w;
    else x += ((w - k) * 16) / 2;
    for (int32_t i = 0; i < k; i++) {
        int32_t piece = i == 0 ? 0 : (i == k - 1 ? 2 : 1);
        image_draw(opening(first_piece + piece), x + 16 * i, y);
    }
}

}  // namespace

uint16_t ui_menu_row_ink(int32_t style) { return style == 0 ? 0x0000 : 0xFFFF; }

void ui_draw_menu_row(int32_t slot, int32_t x, int32_t y, int32_t w, int32_t style) {
    const int32_t n = counter(slot);
    if (n < 5) return;
    if (n <= 14) {
        growing_picture(n, style, x + ((w - 2) * 16) / 2, y);
        return;
    }
    piece_row(x, y, w, n - 13, 3 * style);
}

void ui_draw_bar_row(int32_t slot, int32_t x, int32_t y, int32_t w, int32_t immediate, int32_t style) {
    int32_t k = w;
    if (!immediate) {
        const int32_t n = counter(slot);
        if (n < 20) return;
        k = n - 18;
    }
    piece_row(x, y, w, k, 3 * style + 40);
}

void ui_draw_open_anim_panel(int32_t slot, int32_t x, int32_t y, int32_t w, int32_t h, int32_t style) {
    const int32_t n = counter(slot);
    if (n <= 4) return;
    if (n <= 14) {
        growing_picture(n, style, x + ((w - 2) * 16) / 2, y + ((h - 2) * 16) / 2);
        return;
    }
    // The first value here, 15, gives k = 2; width and height then stop growing separately. With w
    // = 10, h = 4 and n = 19, k is 6: six columns starting 32 px in, and all four rows with no
    // shift.
    const int32_t k = n - 13;
    const int32_t cols = w < k ? w : k, rows = h < k ? h : k;
    if (w >= k) x += ((w - k) * 16) / 2;
    if (h >= k) y += ((h - k) * 16) / 2;
    for (int32_t r = 0; r < rows; r++) {
        int32_t row_base = r == 0 ? 6 : (r == rows - 1 ? 12 : 9);
        for (int32_t c = 0; c < cols; c++) {
            int32_t id = opening(9 * style + row_base + (c == 0 ? 0 : (c == cols - 1 ? 2 : 1)));
            if (slot == 8)
                image_draw_tinted(id, x + 16 * c, y + 16 * r, 0xF863);
            else
                image_draw(id, x + 16 * c, y + 16 * r);
        }
    }
}

int ui_anim_tick(int32_t slot) {
    // Slot 6 is set before the read, so a call for slot 6 sees 100 and plays nothing.
    window_open_anim[6] = 100;
    if (counter(slot) == 7) sound_effect_play(1);
    return 1;
}

void ui_clip_reset() {
    screen_clip_left = 0;
    screen_clip_right = screen_width;
    screen_clip_top = 0;
    screen_clip_bottom = screen_height;
}

void textinput_draw_cursor(int32_t x, int32_t y, uint16_t colour) {
    // The unsigned subtraction stays right when the millisecond clock wraps.
    const int32_t elapsed = static_cast<int32_t>(frame_now_ms - static_cast<uint32_t>(text_cursor_toggle_time));
    // The cursor stays hidden for 200 ms and shown for 400 ms, and flips at most once per call.
    if (!text_cursor_visible && elapsed >= 200) {
        text_cursor_visible = 1;
        text_cursor_toggle_time = static_cast<int32_t>(frame_now_ms);
    } else if (text_cursor_visible && elapsed >= 400) {
        text_cursor_visible = 0;
        text_cursor_toggle_time = static_cast<int32_t>(frame_now_ms);
    }
    if (!text_cursor_visible) return;
    int32_t cx = x + text_caret_x;
    const int32_t cy = y + text_caret_y;
    if (textinput_insert_mode) {
        // The glyphs stand with no gap between them: after the last one the
        // beam and its serifs move clear of it, or they would cover its edge.
        if (text_char_count <= textinput_active_cursor()) cx += 3;
        shape_draw_line(cx - 3, cy - 3, cx + 1, cy - 3, colour);
        shape_draw_line(cx - 1, cy - 3, cx - 1, cy + 13, colour);
        shape_draw_line(cx - 3, cy + 14, cx + 1, cy + 14, colour);
    } else {
        shape_fill_rect(cx, cy + 14, text_caret_width, 2, colour);
    }
}
