/*
 * Runs the game's empire window and the notice shown after a trade route is opened. The window's
 * draw paints the panel for the selected object and records where the goods boxes went, the
 * foreground adds the map and buttons, and input moves the selection or asks to open a route. The
 * confirmation's answer opens the route and switches to the notice, whose back button returns
 * here. Everything hangs on empire_selected_object, which is looked up anew at each step.
 */
#include "editor/empire_window.h"

#include <array>

#include "map/city_record.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "editor/empire_map_view.h"
#include "scenario/empire.h"
#include "scenario/trade.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/text_groups.h"
#include "ui/button.h"
#include "ui/buildmenu.h"
#include "ui/message_window.h"
#include "ui/panel.h"
#include "ui/popup_confirm.h"
#include "ui/sidepanel.h"
#include "ui/window.h"

namespace {

constexpr int32_t POPUP_OPEN_ROUTE = 2;
constexpr int32_t MESSAGE_EMPIRE_HELP = 32;
constexpr int32_t ADVISOR_PAGE_TRADE = 5;  // the advisors' trade page

int32_t open_route_hover;

void help_click() { msgwin_open(MESSAGE_EMPIRE_HELP, 0); }
void close_click() { window_empire_close(); }
void advisor_click() { window_advisors_open(); }
// The selection isn't touched, so the window comes back with the same city, now with its open
// route.
void notice_back_click() {
    ui_window_id = WINDOW_EMPIRE;
    ui_redraw = 1;
}

// The zero positions are placeholders that place_window_buttons overwrites; the help button's x of
// 20 is the one coordinate that holds as written.
ImageButton window_buttons[] = {
    {20, 0, 24, 24, BUTTON_NORMAL, IMAGE_GROUP_EMPIRE_BUTTONS, 0, help_click, ui_callback_none, 1, 0, 0, 0, 0},
    {0, 0, 24, 24, BUTTON_NORMAL, IMAGE_GROUP_EMPIRE_BUTTONS, 4, close_click, ui_callback_none, 1, 0, 0, 0, 0},
    {0, 0, 24, 24, BUTTON_NORMAL, IMAGE_GROUP_EMPIRE_BUTTONS, 8, advisor_click, ui_callback_none, 1, 0, 0, ADVISOR_PAGE_TRADE, 0},
};

// Positions are relative to screen_ui_x and screen_ui_y, which both the drawing and the input of
// the notice pass as origin.
ImageButton notice_buttons[] = {
    {92, 248, 28, 28, BUTTON_NORMAL, IMAGE_GROUP_ADVISOR_BUTTONS, 12, advisor_click, ui_callback_none, 1, 0, 0, ADVISOR_PAGE_TRADE, 0},
    {522, 252, 24, 24, BUTTON_NORMAL, IMAGE_GROUP_MESSAGE_ORNAMENTS, 4, notice_back_click, ui_callback_none, 1, 0, 0, 0, 0},
};

// The buttons sit by the screen's corners, whatever its size.
void place_window_buttons() {
    const int32_t w = screen_width, h = screen_height;
    window_buttons[0].y = static_cast<int16_t>(h - 44);
    window_buttons[1].x = static_cast<int16_t>(w - 44);
    window_buttons[1].y = static_cast<int16_t>(h - 44);
    window_buttons[2].x = static_cast<int16_t>(w - 44);
    window_buttons[2].y = static_cast<int16_t>(h - 100);
}

// The trade-city entry of the selected city, 0 when the selection is none.
int32_t selected_trade_city() {
    int32_t i = empire_selected_object - 1;
    if (i < 0 || i >= EMPIRE_OBJECT_COUNT || empire_objects[size_t(i)].kind != EMPIRE_OBJECT_CITY) return 0;
    return trade_city_of_object(i);
}

// True just for a trade city whose route can still be opened. It also guarantees that
// selected_trade_city is not 0, which the button's drawing relies on.
bool selected_route_closed() {
    int32_t tc = selected_trade_city();
    return tc && trade_cities[size_t(tc)].city_type == EMPIRE_CITY_TRADE && !trade_cities[size_t(tc)].is_open;
}

// The goods boxes the panel drew last, for the tooltips: they name the good
// under the mouse exactly where its box stands, whichever row layout drew it.
struct GoodsBox {
    int32_t resource, x, y;
};
constexpr int32_t GOODS_BOX_SIDE = 26;
// Room for each good twice, once as sold and once as bought, the most that one city's panel can
// draw.
std::array<GoodsBox, 2 * TRADE_RESOURCES> drawn_boxes;
int32_t drawn_box_count;
int32_t drawn_for_object;  // empire_selected_object when they were drawn

void draw_goods_box(int32_t resource, int32_t x, int32_t y) {
    empire_draw_resource_box(resource, x, y);
    // With the list full the box is still drawn and merely goes unrecorded, so it would have no
    // tooltip.
    if (drawn_box_count < int32_t(drawn_boxes.size())) drawn_boxes[size_t(drawn_box_count++)] = {resource, x, y};
}

// One row of an open route: per good its box, the mark of its yearly limit and
// "traded of limit".
void draw_open_row(const TradeCity& t, bool sells, int32_t y) {
    // Left edge of a column 500 px wide in the middle of the screen: 262 on a screen 1024 wide.
    // The other panel code uses the same edge.
    const int32_t e = (screen_width - 500) / 2;
    text_draw_string(TEXT_GROUP_EMPIRE, sells ? 10 : 9, e + 33, y + 8, FONT_NORMAL_PANEL, 0);
    int k = 0;
    for (int32_t r = 1; r < TRADE_RESOURCES; r++) {
        if (!(sells ? t.sells[r] : t.buys[r])) continue;
        // Counts the goods drawn, not the good's number, so the row has no gaps: with e at 262 the
        // boxes stand at 382, 482, 582 and so on.
        const int32_t x = e + 120 + 100 * k++;
        // The remainder keeps the route's number inside the table.
        const int32_t limit = trade_route_limits[t.route_id % TRADE_ROUTE_COUNT][r];
        const int32_t traded = trade_route_traded[t.route_id % TRADE_ROUTE_COUNT][r];
        draw_goods_box(r, x, y);
        empire_draw_trade_mark(empire_level_of_limit(limit), x + 25, y + 3);
        // Reset once per good: the number, the word and the limit then follow one another by the
        // width drawn so far.
        text_advance = 0;
        text_draw_number(traded, '@', "", x + 42, y + 8, FONT_NORMAL_PANEL, 0);
        text_draw_string(TEXT_GROUP_EMPIRE, 11, x + 42 + text_advance, y + 8, FONT_NORMAL_PANEL, 0);
        // The second number never falls below the first: 18 traded against a limit of 15 reads as
        // 18 of 18.
        text_draw_number(traded > limit ? traded : limit, '@', "", x + 42 + text_advance, y + 8, FONT_NORMAL_PANEL, 0);
    }
}

// The goods of a closed route: icons each followed by the mark of its limit.
int32_t draw_goods(const TradeCity& t, bool sells, int32_t x, int32_t y) {
    for (int32_t r = 1; r < TRADE_RESOURCES; r++) {
        if (!(sells ? t.sells[r] : t.buys[r])) continue;
        draw_goods_box(r, x, y - 6);
        empire_draw_trade_mark(empire_level_of_limit(trade_route_limits[t.route_id % TRADE_ROUTE_COUNT][r]), x + 27,
                               y - 3);
        // A box of 26 px, its mark from +27 on, then space before the next good.
        x += 52;
    }
    return x;
}

void draw_city_panel(int32_t tc) {
    const int32_t w = screen_width, h = screen_height, e = (w - 500) / 2;
    const TradeCity& t = trade_cities[size_t(tc)];
    const CityRecord& c = city_current_record();
    // Stays -1 for a trade city, which goes on to its goods below; the other kinds handled here
    // get a single line of text and return.
    int32_t item = -1;
    switch (t.city_type) {
        case EMPIRE_CITY_ROMAN: item = 12; break;
        case EMPIRE_CITY_HOME: item = 1; break;
        case EMPIRE_CITY_FUTURE_TRADE: case EMPIRE_CITY_FOREIGN: case EMPIRE_CITY_FUTURE_ROMAN: item = 0; break;
        // A threatened city reads as an ordinary Roman one, item 12, unless months of foreign rule
        // remain.
        case EMPIRE_CITY_THREATENED: item = c.distant_battle_city_foreign_months_left > 0 ? 13 : 12; break;
        default: break;
    }
    if (item >= 0) {
        text_draw_string_centred(TEXT_GROUP_EMPIRE, item, (w - 240) / 2, h - 46, 240, FONT_NORMAL_PANEL, 0);
        return;
    }
    if (t.is_open) {
        draw_open_row(t, true, h - 78);
        draw_open_row(t, false, h - 48);
        return;
    }
    text_advance = 0;
    text_draw_string(TEXT_GROUP_EMPIRE, 5, e + 50, h - 66, FONT_NORMAL_PANEL, 0);
    // The x after the last sold good places the buying label, so both lists share one line.
    int32_t x = draw_goods(t, true, e + 58 + text_advance, h - 66);
    text_advance = 0;
    text_draw_string(TEXT_GROUP_EMPIRE, 4, x + 8, h - 66, FONT_NORMAL_PANEL, 0);
    draw_goods(t, false, x + 16 + text_advance, h - 66);
}

void draw_marker_panel(const EmpireObject& o) {
    const int32_t w = screen_width, h = screen_height;
    const CityRecord& c = city_current_record();
    int32_t item = -1;
    // Uses the same month test as the map, so the text belongs to the marker that is visible now.
    // The way out is checked before the way back, and a marker that matches neither leaves the
    // panel empty.
    if (o.kind == EMPIRE_OBJECT_LEGION_MARKER && o.marker_number == c.distant_battle_roman_months_traveled) {
        if (c.distant_battle_roman_months_to_travel_forth > 0) item = 15;
        else if (c.distant_battle_roman_months_to_travel_back > 0) item = 16;
    }
    if (o.kind == EMPIRE_OBJECT_ENEMY_MARKER && o.marker_number == c.distant_battle_enemy_months_traveled &&
        c.distant_battle_months_until_battle > 0)
        item = 14;
    if (item >= 0) text_draw_wrapped(TEXT_GROUP_EMPIRE, item, (w - 240) / 2, h - 68, 240, FONT_NORMAL_PANEL, 0);
}

void draw_open_route_button() {
    if (!selected_route_closed()) return;
    const int32_t e = (screen_width - 500) / 2, h = screen_height;
    const TradeCity& t = trade_cities[size_t(selected_trade_city())];
    ui_draw_button_frame(0, e + 50, h - 40, 400, 20, open_route_hover);
    text_advance = 0;
    text_draw_number(t.cost_to_open, '@', " ", e + 60, h - 35, FONT_NORMAL_PANEL, 0);
    text_draw_string(TEXT_GROUP_CURRENCY, 0, e + 60 + text_advance, h - 35, FONT_NORMAL_PANEL, 0);
    // text_advance still grows here: it holds the widths of the cost and the currency together,
    // and 70 instead of 60 adds a gap of 10 px.
    text_draw_string(TEXT_GROUP_EMPIRE, 6, e + 70 + text_advance, h - 35, FONT_NORMAL_PANEL, 0);
}

}  // namespace

void empire_window_draw() {
    // Emptied before the early returns, so a selection without goods leaves no old boxes behind
    // for the tooltips.
    drawn_box_count = 0;
    drawn_for_object = empire_selected_object;
    empire_draw_frame();
    const int32_t w = screen_width, h = screen_height;
    int32_t i = empire_selected_object - 1;
    if (i < 0 || i >= EMPIRE_OBJECT_COUNT || !empire_objects[size_t(i)].in_use) {
        text_draw_string_centred(TEXT_GROUP_EMPIRE, 8, (w - 640) / 2, h - 52, 640, FONT_NORMAL_PANEL, 0);
        return;
    }
    const EmpireObject& o = empire_objects[size_t(i)];
    if (o.kind == EMPIRE_OBJECT_CITY) {
        // A city without an entry in the trade table gets no panel text.
        if (int32_t tc = trade_city_of_object(i)) draw_city_panel(tc);
    } else {
        draw_marker_panel(o);
    }
}

void empire_window_draw_foreground() {
    // The map comes first because the plaque, the buttons and the route button are painted over or
    // beside it.
    empire_map_draw();
    empire_window_draw_bottom();
    place_window_buttons();
    // The map under them is painted every frame, so the buttons are too.
    ui_buttons_redraw = 1;
    button_image_draw(0, 0, window_buttons, 3);
    draw_open_route_button();
}

void empire_window_input() {
    empire_scroll_step(mouse_edge_scroll_step());
    place_window_buttons();
    if (button_image_mouse(0, 0, window_buttons, 3)) return;
    if (ui_window_id != WINDOW_EMPIRE) return;  // a button left the window
    const int32_t e = (screen_width - 500) / 2, h = screen_height;
    int hover = selected_route_closed() && mouse_x >= e + 50 && mouse_x < e + 450 && mouse_y >= h - 34 && mouse_y < h - 14;
    if (hover != open_route_hover) {
        open_route_hover = hover;
        ui_buttons_redraw = 1;
    }
    if (hover && mouse_left_pressed) {
        // Nothing is opened yet: the popup calls empire_window_open_route_answer with the choice.
        // Returning here keeps the same click from reaching the map and changing the selected
        // city.
        popup_confirm_open(POPUP_OPEN_ROUTE, {empire_window_open_route_answer, nullptr}, 2);
        return;
    }
    // Accepts objects of other kinds too, since the panel has texts for army markers as well as
    // for cities.
    empire_select_at_mouse(0);
}

int32_t empire_window_goods_at(int32_t x, int32_t y) {
    const int32_t tc = selected_trade_city();
    // The selection can change before the panel is drawn again. Until then the recorded boxes
    // belong to the former city, so no good is reported.
    if (!tc || trade_cities[size_t(tc)].city_type != EMPIRE_CITY_TRADE || drawn_for_object != empire_selected_object)
        return 0;
    for (int32_t i = 0; i < drawn_box_count; i++) {
        const GoodsBox& b = drawn_boxes[size_t(i)];
        // The far edges are excluded: a box at x 382 covers 382 to 407.
        if (x >= b.x && x < b.x + GOODS_BOX_SIDE && y >= b.y && y < b.y + GOODS_BOX_SIDE) return b.resource;
    }
    return 0;
}

void empire_window_open_route_answer(int32_t answer, void*) {
    if (!answer) return;
    // Looked up again because the answer comes later than the click, and the selection may no
    // longer be a city with a trade entry.
    int32_t tc = selected_trade_city();
    if (!tc) return;
    trade_open_route(tc);
    // Has to follow the opening of the route, as it works out afresh what the build menu offers.
    buildmenu_compute_enables();
    ui_window_id = WINDOW_TRADE_ROUTE_OPENED;
    ui_redraw = 1;
}

void trade_route_opened_notice_draw() {
    const int32_t x = screen_ui_x, y = screen_ui_y;
    ui_draw_panel(x + 80, y + 64, 30, 14);
    text_draw_string_centred(TEXT_GROUP_ROUTE_OPENED, 0, x + 80, y + 80, 480, FONT_LARGE_TITLE, 0);
    // The selection still names the city whose route was just opened, so it tells land from sea.
    int32_t tc = selected_trade_city();
    if (tc && trade_cities[size_t(tc)].is_sea_route) {
        // A sea route has a second paragraph, so the first moves up 32 px, from y + 152 to y +
        // 120, to make room for the one at y + 184.
        text_draw_wrapped(TEXT_GROUP_ROUTE_OPENED, 1, x + 112, y + 120, 416, FONT_NORMAL_BODY, 0);
        text_draw_wrapped(TEXT_GROUP_ROUTE_OPENED, 3, x + 112, y + 184, 416, FONT_NORMAL_BODY, 0);
    } else {
        text_draw_wrapped(TEXT_GROUP_ROUTE_OPENED, 1, x + 112, y + 152, 416, FONT_NORMAL_BODY, 0);
    }
    text_draw_string(TEXT_GROUP_ROUTE_OPENED, 2, x + 128, y + 256, FONT_NORMAL_BODY, 0);
}

void trade_route_opened_notice_draw_foreground() { button_image_draw(screen_ui_x, screen_ui_y, notice_buttons, 2); }

void trade_route_opened_notice_input() { button_image_mouse(screen_ui_x, screen_ui_y, notice_buttons, 2); }
