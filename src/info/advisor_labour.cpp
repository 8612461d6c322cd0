// The labour page: the nine sectors with their needs and allocations, the
// wages with their arrows, and the dialog that gives a sector its priority.
#include <array>
#include <utility>

#include "city/finance.h"
#include "city/labour.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "info/advisor_pages.h"
#include "info/advisors.h"
#include "map/city_record.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/window_id.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/window.h"

// Draws the labour page and carries out its two kinds of change, wages and sector priorities. A
// click on a sector row stores the sector here and opens the priority dialog; a click on a box
// there comes to labour_priority_set, which reads it back, reorders the priorities and shares out
// the workers again. The row and the box are clicked in different windows, so this variable is
// what links them.
int32_t labour_selected_category;
// The highest priority box shown as open in the dialog; worked out when the dialog opens, and
// boxes above it are darkened.
int32_t labour_max_priority;

namespace {

constexpr int32_t TEXT = TEXT_GROUP_LABOUR_ADVISOR;
constexpr int32_t SECTORS = LABOUR_CATEGORIES_USED;
constexpr int32_t WAGES_MAX = 100;
constexpr int32_t HINT_GROUP = TEXT_GROUP_TITLE, HINT_BACK = 3;

// The parameter is the sector counted from 0, while hover numbers count from 1. The rectangle
// matches the 560 by 22 frame in advisor_labour_draw_rows, so both must move together.
constexpr TextButton sector_row(int32_t i) {
    return {40, static_cast<int16_t>(77 + 25 * i), 600, static_cast<int16_t>(99 + 25 * i), advisor_labour_priority_open,
            ui_callback_none, 0, TEXT_BUTTON_LEFT, i, 0};
}
TextButton sector_rows[SECTORS] = {sector_row(0), sector_row(1), sector_row(2), sector_row(3), sector_row(4),
                                   sector_row(5), sector_row(6), sector_row(7), sector_row(8)};

ArrowButton wage_arrows[2] = {
    {158, 354, ARROW_IMAGE_DOWN, 24, advisor_wages_change, 0, 0, 0, 4, 1, 0},
    {182, 354, ARROW_IMAGE_UP, 24, advisor_wages_change, 0, 0, 0, 4, 0, 0},
};

// Here the parameter is the priority itself, i + 1, which leaves 0 for the no-priority box.
constexpr TextButton priority_box(int32_t i) {
    return {static_cast<int16_t>(178 + 32 * i), 221, static_cast<int16_t>(205 + 32 * i), 248, labour_priority_set,
            ui_callback_none, 0, TEXT_BUTTON_LEFT, i + 1, 0};
}
// The no-priority box first: its hover number is 1, box i's is i + 2.
TextButton priority_buttons[1 + SECTORS] = {
    {180, 256, 460, 281, labour_priority_set, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0},
    priority_box(0), priority_box(1), priority_box(2), priority_box(3), priority_box(4),
    priority_box(5), priority_box(6), priority_box(7), priority_box(8),
};

// Returns a reference into the current city's record, so assigning through it changes the city.
// The index is not checked; callers keep it within SECTORS.
LabourCategoryRecord& sector(int32_t i) { return city_current_record().labour_categories[static_cast<size_t>(i)]; }

void arrows_draw() {
    button_arrow_draw(advisor_panel_x, advisor_panel_y, wage_arrows, 2);
}

// Called once the priorities are final. The sectors' allocation comes first and the buildings'
// last, so keep this order.
void reallocate() {
    labour_allocate_categories();
    labour_update_shares();
    labour_allocate_fountains();
    labour_noop();
    labour_allocate_buildings();
}

}  // namespace

void advisor_labour_draw() {
    if (!advisor_page_panel(40, 26)) return;
    const CityRecord& c = city_current_record();
    const int32_t x = advisor_panel_x, y = advisor_panel_y;
    advisor_page_head(ADVISOR_LABOUR, 0);
    advisor_column_heads(TEXT, 21, 56, {60, 170, 400, 500});
    AdvisorRun(x + 32, y + 320, FONT_NORMAL_BODY)
        .number(c.workers_employed)
        .text(TEXT, 12)
        .number(c.workers_unemployed)
        .text(TEXT, 13)
        .number(c.unemployment_percentage, "%)");
    ui_draw_inner_panel(x + 64, y + 350, 32, 2);
    text_draw_string(TEXT, 14, x + 70, y + 359, FONT_NORMAL_BODY, 0);
    AdvisorRun(x + 230, y + 359, FONT_NORMAL_BODY).number(c.wages).text(TEXT, 15).text(TEXT, 18).number(c.wages_rome, " )");
    AdvisorRun(x + 64, y + 390, FONT_NORMAL_BODY).text(TEXT, 19).number(c.wages_estimate_this_year, " Dn");
}

// Kept apart from the page body because it depends on the hover. The inner panel is painted first
// and covers the rows of the previous pass.
void advisor_labour_draw_rows() {
    const int32_t x = advisor_panel_x, y = advisor_panel_y;
    ui_draw_inner_panel(x + 32, y + 70, 36, 15);
    for (int32_t i = 0; i < SECTORS; i++) {
        const LabourCategoryRecord& s = sector(i);
        const int32_t row_y = y + 25 * i;
        ui_draw_button_frame(0, x + 40, row_y + 77, 560, 22, button_hover_text == i + 1);
        if (s.priority) {
            image_draw(image_group_start[IMAGE_GROUP_PRIORITY], x + 70, row_y + 80);
            text_draw_number(s.priority, '@', " ", x + 90, row_y + 82, FONT_NORMAL_BODY, 0);
        }
        text_draw_string(TEXT, i + 1, x + 170, row_y + 82, FONT_NORMAL_BODY, 0);
        text_draw_number(s.workers_needed, '@', " ", x + 410, row_y + 82, FONT_NORMAL_BODY, 0);
        // Only an exact match gets the plain font; a surplus stands out just as a shortage does.
        const Font font = s.workers_allocated == s.workers_needed ? FONT_NORMAL_TEXT : FONT_NORMAL_LINK;
        text_draw_number(s.workers_allocated, '@', " ", x + 510, row_y + 82, font, 0);
    }
    arrows_draw();
}

void advisor_labour_input() {
    button_hover_text = button_text_hit(advisor_panel_x, advisor_panel_y, sector_rows, SECTORS);
    button_arrow_hover(advisor_panel_x, advisor_panel_y, wage_arrows, 2, 1);
    // A click taken by an arrow ends here, so it cannot also count as a click on a row.
    if (button_arrow_mouse(advisor_panel_x, advisor_panel_y, wage_arrows, 2)) return;
    button_text_mouse(advisor_panel_x, advisor_panel_y, sector_rows, SECTORS);
}

// Moves the wage by 1 within 0 to WAGES_MAX, then redoes the wage estimate ahead of the totals, so
// that the new wage shows at the next redraw.
void advisor_wages_change() {
    CityRecord& c = city_current_record();
    c.wages += button_param1 ? -1 : 1;
    if (c.wages < 0) c.wages = 0;
    if (c.wages > WAGES_MAX) c.wages = WAGES_MAX;
    finance_estimate_wages();
    finance_sum_totals();
    finance_estimate_tribute();
    ui_redraw = 1;
}

void advisor_labour_priority_open() {
    const int32_t chosen = button_param1;
    if (chosen < 0 || chosen >= SECTORS) return;
    labour_selected_category = chosen;
    int32_t in_use = 0;
    for (int32_t i = 0; i < SECTORS; i++) in_use += sector(i).priority > 0;
    labour_max_priority = in_use;
    // A sector without a priority may take the next free one; a ranked sector can only trade
    // places. With 3 sectors ranked the limit is 4 for an unranked choice and 3 for a ranked one.
    if (in_use < SECTORS && sector(chosen).priority == 0) labour_max_priority++;
    ui_window_id = WINDOW_LABOUR_PRIORITY;
    ui_redraw = 1;
}

// Paints the whole labour page again and then the dialog over it. The dialog is placed from the
// screen origin, not from the advisor panel.
void advisor_labour_priority_dialog_draw() {
    advisor_draw_frame();
    advisor_labour_draw();
    advisor_labour_draw_rows();
    const int32_t x = screen_ui_x, y = screen_ui_y;
    ui_draw_panel(x + 160, y + 176, 20, 9);
    text_draw_string_centred(TEXT, 25, x + 160, y + 185, 320, FONT_LARGE_TITLE, 0);
    for (int32_t i = 0; i < SECTORS; i++) {
        const int32_t bx = x + 178 + 32 * i, by = y + 221;
        shape_draw_rect(bx, by, 27, 27, SHAPE_BLACK);
        text_draw_string_centred(TEXT, 27 + i, bx, by + 4, 27, FONT_LARGE_TITLE, 0);
        // Darkens one pixel inside the box, which leaves its frame visible.
        if (i >= labour_max_priority) screen_darken_rect(bx + 1, by + 1, 25, 25, 1);
    }
    shape_draw_rect(x + 180, y + 256, 280, 25, SHAPE_BLACK);
    text_draw_string_centred(TEXT, 26, x + 180, y + 263, 280, FONT_NORMAL_BODY, 0);
    text_draw_string_centred(HINT_GROUP, HINT_BACK, x + 160, y + 296, 320, FONT_NORMAL_BODY, 0);
}

void advisor_labour_priority_dialog_hover() {
    const int32_t x = screen_ui_x, y = screen_ui_y;
    for (int32_t i = 0; i < SECTORS; i++)
        shape_draw_rect(x + 178 + 32 * i, y + 221, 27, 27, button_hover_text == i + 2 ? SHAPE_RED : SHAPE_BLACK);
    shape_draw_rect(x + 180, y + 256, 280, 25, button_hover_text == 1 ? SHAPE_RED : SHAPE_BLACK);
}

void advisor_labour_priority_input() {
    if (mouse_right_released) {
        advisor_dialog_back();
        return;
    }
    button_hover_text = button_text_hit(screen_ui_x, screen_ui_y, priority_buttons, 1 + SECTORS);
    button_text_mouse(screen_ui_x, screen_ui_y, priority_buttons, 1 + SECTORS);
}

// Closes the dialog before checking anything, so an unchanged choice closes it too. The priority
// is stored, the sectors are sorted by it, and the ranks are then numbered again from 1.
void labour_priority_set() {
    advisor_dialog_back();
    const int32_t p = button_param1, chosen = labour_selected_category;
    if (p < 0 || p > SECTORS || chosen < 0 || chosen >= SECTORS) return;
    const int32_t old = sector(chosen).priority;
    if (old == p) return;
    // Settles the tie with the sector that already holds p: 1 puts the chosen sector ahead of it,
    // -1 behind it. Moving to a larger number needs -1, as the others close up in front.
    int32_t d;
    if (old == 0) d = 1;
    else if (p == 0) d = -1;
    else d = old < p ? -1 : 1;
    sector(chosen).priority = p;

    std::array<int32_t, SECTORS> order;
    for (int32_t i = 0; i < SECTORS; i++) order[static_cast<size_t>(i)] = i;
    for (int32_t pass = 0; pass < SECTORS; pass++) {
        for (size_t j = 0; j + 1 < order.size(); j++) {
            const int32_t a = order[j], b = order[j + 1];
            const int32_t pa = sector(a).priority, pb = sector(b).priority;
            // Sectors without a priority never move forward, so they gather at the end.
            if (pb == 0) continue;
            bool swap = pa == 0 || pa > pb;
            // With A, B, C at 1, 2, 3 and A moved to 3, A and C tie. As d is -1, A goes behind C,
            // the order becomes B, C, A, and they are numbered 1, 2, 3.
            if (pa == pb) swap = (b == chosen && d == 1) || (a == chosen && d == -1);
            if (swap) std::swap(order[j], order[j + 1]);
        }
    }
    // Numbering by position closes gaps: 1 and 3, left after 2 was cleared, become 1 and 2.
    // Unranked sectors keep 0.
    for (size_t j = 0; j < order.size(); j++)
        if (sector(order[j]).priority) sector(order[j]).priority = static_cast<int32_t>(j) + 1;
    reallocate();
}
