// The advisors window: a full-screen frame with one page per advisor, the row
// of 13 icons that switches pages and the help button. Owns the current page,
// the page panel that every page draws into and the pages' scratch list. The
// menu bar, the side panel, the message, empire and information windows open
// it (through the ui's hooks); the window table draws it and runs its input.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

enum Advisor : int32_t {
    ADVISOR_NONE = 0,
    ADVISOR_LABOUR = 1,
    ADVISOR_MILITARY = 2,
    ADVISOR_IMPERIAL = 3,
    ADVISOR_RATINGS = 4,
    ADVISOR_TRADE = 5,
    ADVISOR_POPULATION = 6,
    ADVISOR_HEALTH = 7,
    ADVISOR_EDUCATION = 8,
    ADVISOR_ENTERTAINMENT = 9,
    ADVISOR_RELIGION = 10,
    ADVISOR_FINANCE = 11,
    ADVISOR_CHIEF = 12,
};
inline constexpr int32_t ADVISOR_LAST = ADVISOR_CHIEF;
inline constexpr int32_t ADVISOR_ICONS = 13;  // the twelve pages and the way back to the city
inline constexpr int32_t ADVISOR_PANEL_SLOT = 5;  // the pages' opening-animation counter

extern int32_t advisor_current;
// The page panel: origin (the 640 x 480 dialog origin) and size in 16-px blocks.
extern int32_t advisor_panel_x;
extern int32_t advisor_panel_y;
extern int32_t advisor_panel_width_blocks;
extern int32_t advisor_panel_height_blocks;
// Entry 0: the military page's legion count; 1..advisor_goods_count: the trade page's goods.
extern std::array<int32_t, 16> advisor_list;

// The window's three passes.
void advisor_draw();
void advisor_draw_foreground();
void advisor_input();
void advisor_draw_frame();
void advisor_panel_anim_finish();

// Opens the window on the page in button_param1 / on the page chosen last.
void advisor_open();
void advisor_open_last();
// The city figures every page reads, brought up to date (on opening).
void advisor_refresh_city();
// The help button: the page's help message.
void advisor_help_click();

// How far the page panel has opened: 0 nothing, 1 its outline, 2 the whole page.
int32_t advisor_page_state();
// Sets the page panel to w x h blocks at the dialog origin and draws it by the
// opening rule; returns 1 when the page is to be drawn whole.
int32_t advisor_page_panel(int32_t w, int32_t h);
// The page's picture and title at their usual places.
void advisor_page_head(int32_t advisor, int32_t title_item);
// The small headings over a page's columns: items first, first + 1, ... of
// the group at panel x + each column, panel y + row_y.
void advisor_column_heads(int32_t group, int32_t first, int32_t row_y, std::initializer_list<int32_t> columns);
// A text run along one line from x: each piece follows the last.
struct AdvisorRun {
    int32_t x, y;
    int32_t font;
    int32_t colour;
    AdvisorRun(int32_t x0, int32_t y0, int32_t f, int32_t c = 0);
    AdvisorRun& text(int32_t group, int32_t item);
    AdvisorRun& literal(const char* s);
    AdvisorRun& number(int32_t value, const char* suffix = " ");
    // value with the singular (item) or plural (item + 1) word of the group.
    AdvisorRun& count(int32_t group, int32_t item, int32_t value);
};
