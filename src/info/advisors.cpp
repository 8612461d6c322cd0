/*
 * Runs the advisors window: one full-screen frame, the row of icons along its bottom, a help
 * button and whichever page advisor_current selects. Opening it sets the window id, page and
 * opening counter, then recomputes the city figures the pages read. Each pass looks the page up
 * with advisor_page and calls its draw, foreground or input function if it has one. Pages place
 * everything relative to the shared advisor_panel values, so a page's draw has to call
 * advisor_page_panel before it draws into the panel.
 */
#include "info/advisors.h"

#include "city/city_update.h"
#include "city/coverage.h"
#include "city/finance.h"
#include "city/labour.h"
#include "city/ratings.h"
#include "city/sentiment.h"
#include "city/storage.h"
#include "city/tutorial.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "info/advisor_pages.h"
#include "map/city_record.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "shell/window_id.h"
#include "ui/button.h"
#include "ui/message_window.h"
#include "ui/panel.h"
#include "ui/warnings.h"
#include "ui/window.h"
#include "ui/window_frame.h"

int32_t advisor_current;
int32_t advisor_panel_x;
int32_t advisor_panel_y;
int32_t advisor_panel_width_blocks = 40;
int32_t advisor_panel_height_blocks = 26;
std::array<int32_t, 16> advisor_list;

namespace {

constexpr int32_t BOTTOM_BAR = 13;  // of the gods' group
constexpr int32_t ICON_LIT = 13;    // a lit icon follows the plain ones
// Added to the page number: labour (1) opens message 20, the chief advisor (12) message 31.
constexpr int32_t HELP_MESSAGE_BASE = 19;
constexpr int32_t HELP_HOVER = 10;  // the tooltips read hovered image buttons from 10

// Parameters 1 to 12 switch pages. The thirteenth icon passes 13, fails the range test and so
// leads back to the city.
void icon_click() {
    if (button_param1 >= ADVISOR_LABOUR && button_param1 <= ADVISOR_LAST) {
        advisor_current = button_param1;
        settings_last_advisor = button_param1;
    } else {
        ui_window_id = WINDOW_CITY;
    }
    ui_redraw = 1;
}

// Icons are 40 px wide at a 48 px pitch: icon 0 spans x 12 to 52, icon 12 spans 588 to 628. The
// parameter is i + 1 because page numbers start at 1.
constexpr TextButton icon(int32_t i) {
    return {static_cast<int16_t>(12 + 48 * i), 1, static_cast<int16_t>(52 + 48 * i), 41, icon_click, ui_callback_none,
            0, TEXT_BUTTON_LEFT, i + 1, 0};
}
TextButton icon_buttons[ADVISOR_ICONS] = {icon(0), icon(1), icon(2), icon(3),  icon(4),  icon(5), icon(6),
                                          icon(7), icon(8), icon(9), icon(10), icon(11), icon(12)};

ImageButton help_button[1] = {
    {11, -7, 27, 27, BUTTON_NORMAL, IMAGE_GROUP_MESSAGE_ORNAMENTS, 0, advisor_help_click, ui_callback_none, 1, 0, 0, 0,
     0},
};

int32_t help_x() { return advisor_panel_x; }
// Two blocks above the panel's bottom edge, so the button follows the page's height: 26 blocks put
// it 384 px below the panel's top.
int32_t help_y() { return advisor_panel_y + (advisor_panel_height_blocks - 2) * 16; }

// While the campaign lock holds, nothing changes, not even the remembered page. The counter starts
// at 6, which advisor_page_state reads as fully open.
void open_on(int32_t advisor, int32_t remember) {
    if (warning_campaign_locked()) return;
    ui_window_id = WINDOW_ADVISORS;
    advisor_current = advisor;
    if (remember) settings_last_advisor = advisor;
    window_open_anim[ADVISOR_PANEL_SLOT] = 6;
    ui_redraw = 1;
    advisor_refresh_city();
}

}  // namespace

// Zeroes the global text_advance that all runs share, so finish one run before starting another.
AdvisorRun::AdvisorRun(int32_t x0, int32_t y0, int32_t f, int32_t c) : x(x0), y(y0), font(f), colour(c) {
    text_advance = 0;
}

AdvisorRun& AdvisorRun::text(int32_t group, int32_t item) {
    text_draw_string(group, item, x + text_advance, y, Font(font), colour);
    return *this;
}

AdvisorRun& AdvisorRun::literal(const char* s) {
    text_draw(s, x + text_advance, y, Font(font), colour);
    return *this;
}

AdvisorRun& AdvisorRun::number(int32_t value, const char* suffix) {
    text_draw_number(value, '@', suffix, x + text_advance, y, Font(font), colour);
    return *this;
}

// Exactly 1 takes the singular; 0 and negative values take the plural, item + 1.
AdvisorRun& AdvisorRun::count(int32_t group, int32_t item, int32_t value) {
    number(value, " ");
    return text(group, item + (value == 1 ? 0 : 1));
}

// These calls pass nothing to each other directly; any results they share travel through global
// state. Check what each one reads before changing their order.
void advisor_refresh_city() {
    labour_allocate_categories();
    labour_update_shares();
    labour_allocate_fountains();
    labour_noop();
    labour_allocate_buildings();
    finance_estimate_taxes();
    finance_estimate_wages();
    finance_copy_interest();
    finance_copy_salary();
    finance_sum_totals();
    finance_estimate_tribute();
    city_update_advisor_status();
    city_update_coverage();
    granaries_update_stocks();
    advisor_refresh_formations();
    rating_culture_explanation();
    rating_prosperity_explanation();
    rating_peace_explanation();
    rating_favour_explanation();
}

void advisor_open() { open_on(button_param1, 1); }

// A stored value outside 1 to 12 falls back to labour. The setting itself is left as it was, since
// remember is 0.
void advisor_open_last() {
    const int32_t last = settings_last_advisor;
    open_on(last >= ADVISOR_LABOUR && last <= ADVISOR_LAST ? last : ADVISOR_LABOUR, 0);
}

void advisor_help_click() {
    if (advisor_current >= ADVISOR_LABOUR && advisor_current <= ADVISOR_LAST)
        msgwin_open(HELP_MESSAGE_BASE + advisor_current, 1);
}

// Counter 0 or less gives 0, 1 to 4 give 1, and 5 or more give 2.
int32_t advisor_page_state() {
    const int32_t closed = 5 - window_open_anim[ADVISOR_PANEL_SLOT];
    if (closed >= 5) return 0;
    return closed >= 1 ? 1 : 2;
}

// The geometry is stored before the state is tested, because the help button and the icon input
// use it even when the page is not drawn whole.
int32_t advisor_page_panel(int32_t w, int32_t h) {
    advisor_panel_x = screen_ui_x;
    advisor_panel_y = screen_ui_y;
    advisor_panel_width_blocks = w;
    advisor_panel_height_blocks = h;
    const int32_t state = advisor_page_state();
    if (state == 0) return 0;
    if (state == 1) {
        // The outline grows as the counter rises: at 3 the inset is 2, so a 40 x 26 panel shows a
        // 576 x 384 rectangle, 32 px in from the sides and 16 px from top and bottom.
        const int32_t inset = 5 - window_open_anim[ADVISOR_PANEL_SLOT];
        shape_draw_rect(advisor_panel_x + 16 * inset, advisor_panel_y + 8 * inset, w * 16 - 32 * inset,
                        h * 16 - 16 * inset, SHAPE_BLACK);
        return 0;
    }
    ui_draw_panel(advisor_panel_x, advisor_panel_y, w, h);
    return 1;
}

void advisor_page_head(int32_t advisor, int32_t title_item) {
    image_draw(image_group_start[IMAGE_GROUP_ADVISOR_ICONS] + advisor - 1, advisor_panel_x + 10, advisor_panel_y + 10);
    text_draw_string(TEXT_GROUP_ADVISOR_PAGES + advisor, title_item, advisor_panel_x + 60, advisor_panel_y + 12,
                     FONT_LARGE_TITLE, 0);
}

void advisor_column_heads(int32_t group, int32_t first, int32_t row_y, std::initializer_list<int32_t> columns) {
    int32_t item = first;
    for (int32_t column : columns)
        text_draw_string(group, item++, advisor_panel_x + column, advisor_panel_y + row_y, FONT_SMALL, 0);
}

void advisor_draw_frame() {
    // Centres the view in a 1024 x 768 area: an 800 x 600 screen gives the offset 112, 84.
    image_view_x = (1024 - screen_width) / 2;
    image_view_y = (768 - screen_height) / 2;
    image_view_width = screen_width;
    image_view_height = screen_height;
    image_draw(image_group_start[IMAGE_GROUP_ADVISOR_BACKGROUND], 0, 0);
    image_draw(image_group_start[IMAGE_GROUP_GODS] + BOTTOM_BAR, screen_ui_x, screen_ui_y + 432);
    const int32_t icons = image_group_start[IMAGE_GROUP_ADVISOR_ICONS];
    for (int32_t i = 0; i < ADVISOR_ICONS; i++) {
        // Pages count from 1 and icons from 0, so page 1 lights icon 0. The return icon stays
        // plain for pages 1 to 12.
        const int32_t lit = i == advisor_current - 1 ? ICON_LIT : 0;
        image_draw(icons + i + lit, screen_ui_x + 12 + 48 * i, screen_ui_y + 441);
    }
}

// Skips whatever is left of the opening. The redraw is requested just once, since the counter then
// stands at 6.
void advisor_panel_anim_finish() {
    if (window_open_anim[ADVISOR_PANEL_SLOT] < 6) {
        window_open_anim[ADVISOR_PANEL_SLOT] = 6;
        ui_redraw = 1;
    }
}

void advisor_draw() {
    advisor_draw_frame();
    const AdvisorPage* page = advisor_page(advisor_current);
    if (page && page->draw) page->draw();
}

void advisor_draw_foreground() {
    // Must come first: it lifts the counter to at least 6, which the page's foreground test below
    // requires.
    advisor_panel_anim_finish();
    const AdvisorPage* page = advisor_page(advisor_current);
    if (page && page->foreground && window_open_anim[ADVISOR_PANEL_SLOT] > 5) page->foreground();
    if (advisor_current >= ADVISOR_LABOUR && advisor_current <= ADVISOR_LAST)
        button_image_draw(help_x(), help_y(), help_button, 1);
}

// Handlers run in order of priority, and one that takes the click returns, so the page beneath
// does not act on it as well.
void advisor_input() {
    if (mouse_right_released) {
        ui_window_id = WINDOW_CITY;
        ui_redraw = 1;
        return;
    }
    // The buttons' own top of 1 makes this 441, matching where advisor_draw_frame paints the icons
    // once advisor_page_panel has set advisor_panel_y to screen_ui_y.
    if (button_text_mouse(screen_ui_x, advisor_panel_y + 440, icon_buttons, ADVISOR_ICONS)) return;
    if (advisor_current >= ADVISOR_LABOUR && advisor_current <= ADVISOR_LAST) {
        button_image_hover(help_x(), help_y(), help_button, 1, HELP_HOVER);
        if (button_image_mouse(help_x(), help_y(), help_button, 1)) return;
    }
    const AdvisorPage* page = advisor_page(advisor_current);
    if (page && page->input) page->input();
}

// Returns to the page that was showing, without refreshing the city figures or touching the
// opening counter.
void advisor_dialog_back() {
    ui_window_id = WINDOW_ADVISORS;
    ui_redraw = 1;
}
