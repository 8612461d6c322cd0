// Window opening animations (rows and panels that grow in over a few frames,
// driven by per-window counters), the text-input cursor and the clip reset.
// The window openers and the warning lines set the counters; the start menu,
// mission screens, warnings, dialogs and developer panels draw with them.
#pragma once
#include <array>
#include <cstdint>

inline constexpr int WINDOW_OPEN_ANIM_SLOTS = 14;  // 0..8 windows, 9..13 warning lines

struct OpenAnimStep {
    int8_t picture;
    int8_t dx;
    int8_t dy;
};

extern int32_t window_open_anim[WINDOW_OPEN_ANIM_SLOTS];
// Counter values 5..14: the growing picture and its offset.
extern const std::array<OpenAnimStep, 10> ui_open_anim_steps;
extern int32_t text_cursor_visible;
extern int32_t text_cursor_toggle_time;

// Sizes in pieces of 16 px; style picks the piece set.
// The panel font has no colours of its own: where a screen gives none, its
// text takes the ink that reads on the menu row under it, dark on the light
// stone of style 0, light on the dark highlighted and list rows.
uint16_t ui_menu_row_ink(int32_t style);
void ui_draw_menu_row(int32_t slot, int32_t x, int32_t y, int32_t w, int32_t style);
void ui_draw_bar_row(int32_t slot, int32_t x, int32_t y, int32_t w, int32_t immediate, int32_t style);
void ui_draw_open_anim_panel(int32_t slot, int32_t x, int32_t y, int32_t w, int32_t h, int32_t style);
// Forces slot 6 to 100 and plays effect 1 when the slot's counter is 7; returns 1.
int ui_anim_tick(int32_t slot);
void ui_clip_reset();
// Blinking cursor at the caret captured by the last text_draw of the active field.
void textinput_draw_cursor(int32_t x, int32_t y, uint16_t colour);
