/*
 * Paints the top bar and finds the field under the mouse. topbar_draw compares the city with the
 * values last painted and calls topbar_paint only when something differs or a repaint was
 * requested. Painting stores those values and, in game mode, the field positions that
 * topbar_field_hit reads, so a hit test needs an earlier paint. The field it finds decides which
 * help message topbar_field_help opens.
 */
#include "ui/topbar.h"

#include "map/city_record.h"
#include "city/sim_tick.h"
#include "graphics/text.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "shell/text_groups.h"
#include "ui/menu_bar.h"
#include "ui/message_window.h"
#include "ui/panel.h"
#include "ui/window.h"

// Starts at 1 so that the first topbar_draw paints even if the city's values equal the zeroed
// drawn ones.
int32_t topbar_redraw = 1;
int32_t topbar_hover_field;
int32_t topbar_funds_x;
int32_t topbar_population_x;
int32_t topbar_date_x;
int32_t topbar_drawn_funds;
int32_t topbar_drawn_population;
int32_t topbar_drawn_month;

inline constexpr int32_t TOPBAR_FIELD_WIDTH = 128;

namespace {

// Pixel positions for one screen width. The _x values of the fields are the left edges for the hit
// test; the offsets are added to the label's text_advance to place the number behind it.
struct TopbarLayout {
    int32_t width;
    int32_t funds_x, population_x, date_x;
    int32_t funds_label_x, funds_offset;
    int32_t population_label_x, population_offset;
    Font population_font;
    int32_t month_x;
    Font month_font;
    int32_t year_kind, year_x;
    Font year_font;
    int32_t year_colour;
};

constexpr TopbarLayout topbar_layouts[] = {
    {640, 338, 453, 547, 350, 346, 458, 450, FONT_NORMAL_PANEL, 535, FONT_NORMAL_PANEL, 2, 531, FONT_NORMAL_PANEL, 0},
    {800, 338, 458, 652, 350, 346, 470, 466, FONT_NORMAL_SPACED, 655, FONT_NORMAL_SPACED, 0, 655,
     FONT_NORMAL_SPACED, 0xE70B},
    {1024, 493, 637, 852, 495, 501, 645, 651, FONT_NORMAL_SPACED, 850, FONT_NORMAL_SPACED, 0, 850,
     FONT_NORMAL_SPACED, 0xE70B},
};

void draw_fields() {
    const TopbarLayout* l = nullptr;
    for (const TopbarLayout& t : topbar_layouts)
        if (t.width == screen_width) l = &t;
    // A screen width without a row draws no fields and keeps the earlier hit positions.
    if (!l) return;
    topbar_funds_x = l->funds_x;
    topbar_population_x = l->population_x;
    topbar_date_x = l->date_x;
    const CityRecord& city = city_current_record();
    int32_t funds_colour = city.treasury >= 0 ? 0xFFFF : 0xF800;
    // text_advance is zeroed before each label, so the number's place depends on that label alone.
    text_advance = 0;
    text_draw_string(TEXT_GROUP_TOP_BAR, 0, l->funds_label_x, 5, FONT_NORMAL_SPACED, funds_colour);
    text_draw_number(city.treasury, '@', " ", l->funds_offset + text_advance, 5, FONT_NORMAL_SPACED, funds_colour);
    text_advance = 0;
    text_draw_string(TEXT_GROUP_TOP_BAR, 1, l->population_label_x, 5, l->population_font, 0xFFFF);
    text_draw_number(city.population, '@', " ", l->population_offset + text_advance, 5, l->population_font, 0xFFFF);
    text_advance = 0;
    text_draw_string(TEXT_GROUP_MONTHS, month, l->month_x, 5, l->month_font, 0xE70B);
    text_draw_year(l->year_kind, year, l->year_x + text_advance, 5, l->year_font, l->year_colour);
}

}  // namespace

int topbar_shown_on(int32_t window) {
    // The goals-reached box opens in the tick that reached them, before the
    // bar could show that tick's population: the bar under it keeps up.
    if (window == WINDOW_MISSION_WON) return 1;
    // Of the ids below 50, this and the two ranges after it leave 1 to 3, 6, 8 to 12, 22 to 39 and
    // 47 to 49 with a bar.
    if (window == 0 || window == 4 || window == 5 || window == 7 || window == 63 || window >= 50) return 0;
    if (window >= 13 && window <= 21) return 0;
    if (window >= 40 && window <= 46) return 0;
    return 1;
}

void topbar_draw(int32_t force) {
    if (!topbar_shown_on(ui_window_id)) return;
    const CityRecord& city = city_current_record();
    // The year is not compared: a year that changes without the month waits for the next repaint.
    if (force || city.population != topbar_drawn_population || city.treasury != topbar_drawn_funds ||
        month != topbar_drawn_month)
        topbar_redraw = 1;
    if (topbar_redraw <= 0) return;
    topbar_paint();
}

void topbar_paint() {
    const CityRecord& city = city_current_record();
    ui_draw_top_bar_background();
    // Cleared and recorded before the editor branch, so that neither mode repaints on every frame.
    topbar_redraw = 0;
    topbar_drawn_population = city.population;
    topbar_drawn_funds = city.treasury;
    topbar_drawn_month = month;
    if (editor_mode) {
        menu_bar_draw(editor_menu_bar, EDITOR_MENU_ENTRIES);
        return;
    }
    menu_bar_draw(game_menu_bar, GAME_MENU_ENTRIES);
    draw_fields();
}

void topbar_field_hit() {
    topbar_hover_field = 0;
    if (mouse_y < 4 || mouse_y > 17) return;
    const int32_t lefts[3] = {topbar_funds_x, topbar_population_x, topbar_date_x};
    // Edges are exclusive and the loop does not stop at a match, so the right-hand field wins
    // where two overlap. At width 640, x 460 lies in both funds (339 to 465) and population (454
    // to 580) and gives 2.
    for (int32_t i = 0; i < 3; i++)
        if (lefts[i] < mouse_x && mouse_x < lefts[i] + TOPBAR_FIELD_WIDTH) topbar_hover_field = i + 1;
}

void topbar_field_help() {
    // Fields 1 to 3 open messages 15 to 17; with no field only the redraw is requested.
    if (topbar_hover_field >= 1 && topbar_hover_field <= 3) msgwin_open(14 + topbar_hover_field, 0);
    ui_redraw = 1;
}
