// The trade page: each good the city can make or buy with its stock and
// trade setting; the dialog of one good's settings and the table of prices.
#include "info/advisor_trade.h"

#include "city/building_count.h"
#include "city/storage.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "info/advisor_pages.h"
#include "info/advisors.h"
#include "map/city_record.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/window_id.h"
#include "ui/button.h"
#include "ui/message_window.h"
#include "ui/panel.h"
#include "ui/sidepanel.h"
#include "ui/window.h"

// Lists the goods the city can make or buy, and lets the player set how each is traded, made and
// stockpiled. Drawing the page rebuilds the goods list first; the rows and the clicks on them work
// from that list, and the good picked there stays in a global for the dialog. The dialog's
// callbacks write straight to the city record and ask for a redraw. Stockpiling and exporting
// exclude each other, so switching one on clears the other. The price table is a separate dialog
// that only reads.
int32_t advisor_goods_count;
// Filled from slot 1 with slot 0 left at zero, so sixteen slots are enough for fifteen goods;
// granary_food_count is also the last slot used.
std::array<int32_t, 16> granary_food_list;
int32_t granary_food_count;
int32_t trade_good_selected;
int32_t trade_good_hover_stockpile;

namespace {

constexpr int32_t TEXT = TEXT_GROUP_TRADE_ADVISOR;
constexpr int32_t GOODS = 15;
constexpr int32_t MEAT_ALLOWED_ENTRY = 37;  // the allowed-buildings entry of the wharf and its meat
constexpr int32_t TRADE_NONE = 0, TRADE_IMPORT = 1, TRADE_EXPORT = 2;
constexpr int32_t EXPORT_MAX = 100;
constexpr int32_t MESSAGE_TRADE_GOOD_HELP = 46;
constexpr int32_t INDUSTRY_OFF_ITEM = 5;  // of the answers' group

constexpr TextButton row(int32_t x1, int32_t y1, int32_t x2, int32_t y2, ButtonCallback cb, int32_t param = 0) {
    return {static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2), static_cast<int16_t>(y2),
            cb, ui_callback_none, 0, TEXT_BUTTON_LEFT, param, 0};
}
// The rows lie 22 apart and pass their row number from 0, not the good; the good is looked up in
// the list at the click.
constexpr TextButton good_row(int32_t i) { return row(80, 56 + 22 * i, 560, 76 + 22 * i, advisor_trade_good_open, i); }
// The two buttons first (hover 1 and 2), then the goods rows (hover i + 3).
TextButton page_buttons[2 + GOODS] = {
    row(400, 398, 600, 421, advisor_trade_prices_open), row(100, 398, 300, 421, advisor_trade_empire_open),
    good_row(0),  good_row(1),  good_row(2),  good_row(3),  good_row(4),  good_row(5),  good_row(6), good_row(7),
    good_row(8),  good_row(9),  good_row(10), good_row(11), good_row(12), good_row(13), good_row(14),
};

TextButton status_button[1] = {row(98, 212, 530, 242, advisor_trade_status_cycle)};
TextButton industry_button[1] = {row(98, 250, 530, 280, advisor_industry_toggle)};
TextButton stockpile_button[1] = {row(98, 288, 530, 338, advisor_stockpile_toggle)};
ArrowButton export_arrows[2] = {
    {314, 215, ARROW_IMAGE_DOWN, 24, advisor_export_amount_step, 0, 0, 0, 4, 1, 0},
    {338, 215, ARROW_IMAGE_UP, 24, advisor_export_amount_step, 0, 0, 0, 4, 0, 0},
};
ImageButton dialog_buttons[2] = {
    {58, 332, 27, 27, BUTTON_NORMAL, IMAGE_GROUP_MESSAGE_ORNAMENTS, 0, trade_good_help_click, ui_callback_none, 1, 0, 0,
     0, 0},
    {558, 335, 24, 24, BUTTON_NORMAL, IMAGE_GROUP_MESSAGE_ORNAMENTS, 4, trade_good_back_click, ui_callback_none, 1, 0, 0,
     0, 0},
};

// Zero stands for no good, and the callers turn back on it, so that an unset selection does not
// index the record's arrays.
int32_t good() { return trade_good_selected >= 1 && trade_good_selected <= GOODS ? trade_good_selected : 0; }

// Meat is listed as soon as its building is allowed, even when it cannot be produced now and no
// open city sells it.
int listed(int32_t r) {
    if (trade_can_produce_now(r) || trade_open_city_sells(r)) return 1;
    return r == RESOURCE_MEAT && scenario_settings.allowed_buildings[MEAT_ALLOWED_ENTRY];
}

void icon(int32_t r, int32_t x, int32_t y) {
    image_draw(image_group_start[IMAGE_GROUP_RESOURCE_ICONS] + r + resource_image_offset(r, 3), x, y);
}

int exported(int32_t r) { return city_current_record().trade_status[r] == TRADE_EXPORT; }

void arrows_draw() {
    button_arrow_draw(screen_ui_x, screen_ui_y, export_arrows, 2);
}

}  // namespace

// Both lists are built in one pass by rising good number, so they stay sorted. The count is raised
// before each store, which fills them from slot 1: if the first two goods listed are 2 and 5,
// advisor_list[1] is 2 and advisor_list[2] is 5.
void advisor_trade_lists_build() {
    advisor_list.fill(0);
    granary_food_list.fill(0);
    advisor_goods_count = 0;
    granary_food_count = 0;
    for (int32_t r = 1; r <= GOODS; r++) {
        if (!listed(r)) continue;
        advisor_list[static_cast<size_t>(++advisor_goods_count)] = r;
        // Foods are taken as the goods up to meat apart from olives and vines, so this test
        // depends on the order of the resource numbers.
        if (r <= RESOURCE_MEAT && r != RESOURCE_OLIVES && r != RESOURCE_VINES)
            granary_food_list[static_cast<size_t>(++granary_food_count)] = r;
    }
}

void advisor_trade_prices_open() {
    ui_window_id = WINDOW_TRADE_PRICES;
    ui_redraw = 1;
}

void advisor_trade_empire_open() { window_empire_open(); }

void advisor_trade_good_open() {
    // A row past the list's end shows no good and takes no click.
    if (button_param1 < 0 || button_param1 >= advisor_goods_count) return;
    // The parameter counts rows from 0 and the list starts at slot 1, so row 0 opens the good in
    // slot 1.
    trade_good_selected = advisor_list[static_cast<size_t>(button_param1 + 1)];
    ui_window_id = WINDOW_TRADE_GOOD;
    ui_redraw = 1;
}

void advisor_trade_draw() {
    // Rebuilt before the panel check, so the list and its count are current for the rows and the
    // input even when this function stops there.
    advisor_trade_lists_build();
    if (!advisor_page_panel(40, 27)) return;
    advisor_page_head(ADVISOR_TRADE, 0);
    text_draw_string(TEXT, 1, advisor_panel_x + 300, advisor_panel_y + 38, FONT_NORMAL_BODY, 0);
}

void advisor_trade_draw_rows() {
    const CityRecord& c = city_current_record();
    const int32_t x = advisor_panel_x, y0 = advisor_panel_y;
    ui_draw_inner_panel(x + 32, y0 + 52, 36, 21);
    for (int32_t i = 0; i < advisor_goods_count && i < GOODS; i++) {
        const int32_t r = advisor_list[static_cast<size_t>(i + 1)], y = y0 + 54 + 22 * i;
        icon(r, x + 48, y);
        icon(r, x + 568, y);
        // Hover 1 and 2 belong to the two buttons below, so row i lights up at i + 3: the third
        // row, i = 2, at 5.
        ui_draw_button_frame(0, x + 80, y, 480, 24, button_hover_text == i + 3);
        text_draw_string(TEXT_GROUP_RESOURCES, r, x + 88, y + 7, FONT_NORMAL_TEXT, 0);
        text_draw_number_centred(c.resource_stored[r], '@', " ", x + 180, y + 7, 100, FONT_NORMAL_TEXT, 0);
        if (c.industry_mothballed[r]) text_draw_string(TEXT_GROUP_ANSWERS, INDUSTRY_OFF_ITEM, x + 270, y + 7, FONT_NORMAL_TEXT, 0);
        // Stockpiling is shown in place of the trade setting; a good neither stockpiled nor traded
        // shows nothing here.
        if (c.resource_stockpiled[r]) {
            text_draw_string(TEXT, 3, x + 350, y + 7, FONT_NORMAL_TEXT, 0);
        } else if (c.trade_status[r] == TRADE_IMPORT) {
            text_draw_string(TEXT, 5, x + 350, y + 7, FONT_NORMAL_TEXT, 0);
        } else if (c.trade_status[r] == TRADE_EXPORT) {
            text_draw_string(TEXT, 6, x + 350, y + 7, FONT_NORMAL_TEXT, 0);
            text_draw_number(c.export_over[r], '@', " ", x + 500, y + 7, FONT_NORMAL_TEXT, 0);
        }
    }
    ui_draw_button_frame(0, x + 398, y0 + 396, 205, 24, button_hover_text == 1);
    text_draw_string_centred(TEXT, 2, x + 400, y0 + 402, 200, FONT_NORMAL_BODY, 0);
    ui_draw_button_frame(0, x + 98, y0 + 396, 205, 24, button_hover_text == 2);
    text_draw_string_centred(TEXT, 30, x + 100, y0 + 402, 200, FONT_NORMAL_BODY, 0);
}

void advisor_trade_input() {
    // Only entries in use are tested: with 6 goods listed the first 8 count, and the empty rows
    // below neither light up nor take a click.
    const int32_t count = 2 + (advisor_goods_count < GOODS ? advisor_goods_count : GOODS);
    button_hover_text = button_text_hit(advisor_panel_x, advisor_panel_y, page_buttons, count);
    button_text_mouse(advisor_panel_x, advisor_panel_y, page_buttons, count);
}

void advisor_trade_good_dialog_draw() {
    advisor_draw_frame();
    // The page is painted again under the panel, which also rebuilds the goods list. With no good
    // chosen the page is all that appears.
    advisor_trade_draw();
    advisor_trade_draw_rows();
    const int32_t r = good();
    if (!r) return;
    const CityRecord& c = city_current_record();
    const int32_t x = screen_ui_x, y = screen_ui_y;
    ui_draw_panel(x + 48, y + 128, 34, 15);
    icon(r, x + 58, y + 136);
    text_draw_string(TEXT_GROUP_RESOURCES, r, x + 92, y + 137, FONT_LARGE_TITLE, 0);
    if (trade_can_produce_now(r)) {
        const int32_t n = building_count_industry[r], w = building_count_industry_working[r];
        AdvisorRun line(x + 98, y + 172, FONT_NORMAL_BODY);
        // The cases run from no buildings, through mothballed and all working, to some idle: 5
        // buildings with 3 working print 3 and item 12, then 2 and item 14.
        if (n == 0) line.text(TEXT, 7);
        else if (c.industry_mothballed[r]) line.number(n).text(TEXT, n == 1 ? 10 : 11);
        else if (w == n) line.number(n).text(TEXT, n == 1 ? 8 : 9);
        else line.number(w).text(TEXT, 12).number(n - w).text(TEXT, w == 1 ? 13 : 14);
    } else if (!(r == RESOURCE_MEAT && scenario_settings.allowed_buildings[MEAT_ALLOWED_ENTRY])) {
        text_draw_string(TEXT, 25, x + 98, y + 172, FONT_NORMAL_BODY, 0);
    }
    AdvisorRun(x + 98, y + 192, FONT_NORMAL_BODY).count(TEXT_GROUP_CURRENCY, 10, c.resource_stored[r]).text(TEXT, 15);
    // The trade setting is offered only for a good that some open city buys or sells; otherwise a
    // text takes the place of the box.
    if (trade_open_city_sells(r) || trade_open_city_buys(r)) {
        ui_draw_button_frame(0, x + 98, y + 212, 432, 30, button_hover_text2 == 1);
        if (c.trade_status[r] == TRADE_EXPORT) {
            // Centred in 200 rather than 400, which leaves the right of the box to the arrows and
            // the amount.
            text_draw_string_centred(TEXT, 20, x + 98, y + 221, 200, FONT_NORMAL_BODY, 0);
            AdvisorRun(x + 386, y + 221, FONT_NORMAL_BODY).count(TEXT_GROUP_CURRENCY, 10, c.export_over[r]);
            arrows_draw();
        } else {
            text_draw_string_centred(TEXT, c.trade_status[r] == TRADE_IMPORT ? 19 : 18, x + 98, y + 221, 400,
                                     FONT_NORMAL_BODY, 0);
        }
    } else {
        text_draw_wrapped(TEXT, 24, x + 98, y + 212, 500, FONT_NORMAL_BODY, 0);
    }
    if (building_count_industry[r] > 0) {
        ui_draw_button_frame(0, x + 98, y + 250, 432, 30, button_hover_text == 1);
        text_draw_string_centred(TEXT, c.industry_mothballed[r] ? 17 : 16, x + 98, y + 259, 432, FONT_NORMAL_BODY, 0);
    }
    ui_draw_button_frame(0, x + 98, y + 288, 432, 50, trade_good_hover_stockpile == 1);
    if (c.resource_stockpiled[r]) {
        text_draw_string_centred(TEXT, 26, x + 98, y + 294, 432, FONT_NORMAL_BODY, 0);
        text_draw_string_centred(TEXT, 27, x + 98, y + 314, 432, FONT_SMALL, 0);
    } else {
        text_draw_string_centred(TEXT, 28, x + 98, y + 294, 432, FONT_NORMAL_BODY, 0);
        text_draw_string_centred(TEXT, 29, x + 98, y + 314, 432, FONT_SMALL, 0);
    }
}

// Repaints parts that answer to the mouse, under the same conditions as the full drawing, so no
// frame appears for a box that is not there. The arrows come after the status frame because they
// lie inside it.
void advisor_trade_good_dialog_foreground() {
    const int32_t x = screen_ui_x, y = screen_ui_y, r = good();
    button_image_draw(x, y, dialog_buttons, 2);
    if (!r) return;
    if (trade_open_city_sells(r) || trade_open_city_buys(r))
        ui_draw_button_frame(0, x + 98, y + 212, 432, 30, button_hover_text2 == 1);
    if (building_count_industry[r] > 0) ui_draw_button_frame(0, x + 98, y + 250, 432, 30, button_hover_text == 1);
    if (exported(r) && (trade_open_city_sells(r) || trade_open_city_buys(r))) arrows_draw();
}

void advisor_trade_good_input() {
    if (mouse_right_released) {
        advisor_dialog_back();
        return;
    }
    const int32_t x = screen_ui_x, y = screen_ui_y, r = good();
    if (button_image_mouse(x, y, dialog_buttons, 2)) return;
    if (!r) return;
    const int trades = trade_open_city_sells(r) || trade_open_city_buys(r);
    // The arrows lie inside the status box, so they must take the click first; otherwise a press
    // on one could also move the trade setting on.
    if (trades && exported(r) && button_arrow_mouse(x, y, export_arrows, 2)) return;
    const int producers = building_count_industry[r] > 0;
    // A box that is not shown has its hover set to zero, so an old value cannot carry over from
    // another good.
    button_hover_text2 = trades ? button_text_hit(x, y, status_button, 1) : 0;
    button_hover_text = producers ? button_text_hit(x, y, industry_button, 1) : 0;
    trade_good_hover_stockpile = button_text_hit(x, y, stockpile_button, 1);
    if (trades && button_text_mouse(x, y, status_button, 1)) return;
    if (producers && button_text_mouse(x, y, industry_button, 1)) return;
    button_text_mouse(x, y, stockpile_button, 1);
}

void advisor_trade_status_cycle() {
    const int32_t r = good();
    if (!r) return;
    CityRecord& c = city_current_record();
    // The cycle is none, import, export and back to none, passing over what no open city offers.
    // With only buyers, none goes to 1 and on to 2; with only sellers, import goes to 2 and falls
    // back to 0.
    int32_t s = (c.trade_status[r] + 1) % 3;
    if (s == TRADE_IMPORT && !trade_open_city_sells(r)) s = TRADE_EXPORT;
    if (s == TRADE_EXPORT) {
        if (!trade_open_city_buys(r)) s = TRADE_NONE;
        c.resource_stockpiled[r] = 0;
    }
    c.trade_status[r] = static_cast<int16_t>(s);
    ui_redraw = 1;
}

void advisor_industry_toggle() {
    const int32_t r = good();
    // The same condition as for drawing the button, so a good without industry buildings cannot be
    // mothballed.
    if (!r || building_count_industry[r] <= 0) return;
    CityRecord& c = city_current_record();
    c.industry_mothballed[r] = c.industry_mothballed[r] ? 0 : 1;
    ui_redraw = 1;
}

void advisor_stockpile_toggle() {
    const int32_t r = good();
    if (!r) return;
    CityRecord& c = city_current_record();
    if (c.resource_stockpiled[r]) {
        c.resource_stockpiled[r] = 0;
    } else {
        c.resource_stockpiled[r] = 1;
        // Export falls back to none, while import is left as it is. Turning stockpiling off later
        // does not bring the export back.
        if (c.trade_status[r] == TRADE_EXPORT) c.trade_status[r] = TRADE_NONE;
    }
    ui_redraw = 1;
}

void advisor_export_amount_step() {
    const int32_t r = good();
    if (!r || !exported(r)) return;
    CityRecord& c = city_current_record();
    // A nonzero parameter steps down and zero steps up. The clamp holds both ends: 100 plus 1
    // stays 100, and 0 less 1 stays 0.
    int32_t v = c.export_over[r] + (button_param1 ? -1 : 1);
    v = v < 0 ? 0 : v > EXPORT_MAX ? EXPORT_MAX : v;
    c.export_over[r] = static_cast<int16_t>(v);
    ui_redraw = 1;
}

void trade_good_help_click() { msgwin_open(MESSAGE_TRADE_GOOD_HELP, 1); }

void trade_good_back_click() { advisor_dialog_back(); }

void advisor_trade_prices_dialog_draw() {
    const int32_t x = screen_ui_x, y = screen_ui_y;
    // Darkens what is already on the screen instead of painting the page anew.
    screen_darken_rect(x + 33, y + 53, 574, 334, 1);
    ui_draw_panel(x + 16, y + 144, 38, 11);
    text_draw_string(TEXT, 21, x + 26, y + 153, FONT_LARGE_TITLE, 0);
    text_draw_string(TEXT, 22, x + 26, y + 228, FONT_NORMAL_BODY, 0);
    text_draw_wrapped(TEXT, 23, x + 26, y + 253, 150, FONT_NORMAL_BODY, 0);
    // All fifteen goods are shown, listed on the page or not, in columns 30 wide: the prices of
    // good 1 are centred from x + 150, those of good 15 from x + 570.
    for (int32_t r = 1; r <= GOODS; r++) {
        icon(r, x + 126 + 30 * r, y + 194);
        const ResourcePrice& p = trade_prices[static_cast<size_t>(r)];
        text_draw_number_centred(p.buy_price, '@', " ", x + 120 + 30 * r, y + 229, 30, FONT_SMALL, 0);
        text_draw_number_centred(p.sell_price, '@', " ", x + 120 + 30 * r, y + 254, 30, FONT_SMALL, 0);
    }
    text_draw_string_centred(TEXT_GROUP_TITLE, 1, x + 16, y + 296, 608, FONT_NORMAL_BODY, 0);
}

void advisor_trade_prices_input() {
    if (mouse_right_released) advisor_dialog_back();
}
