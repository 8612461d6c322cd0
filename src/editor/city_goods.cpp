/*
 * Edits how much of each good the selected empire city trades in a year. Opening checks that the
 * object is a suitable city; drawing and clicks then look the selection up again each time, so
 * they act on whichever object is selected at that moment. The button's param is the good's
 * number, shared by the level, text and picture calls.
 */
#include "editor/city_goods.h"

#include "editor/editor_dialog.h"
#include "editor/empire_builder.h"
#include "editor/empire_map_view.h"
#include "graphics/text.h"
#include "scenario/empire.h"
#include "scenario/trade.h"
#include "shell/display.h"
#include "shell/text_groups.h"
#include "ui/panel.h"
#include "ui/window.h"

namespace {

constexpr int32_t PANEL_X = 96, PANEL_Y = 40, PANEL_W = 28, PANEL_H = 25;  // blocks of 16 px
constexpr int32_t ROW_X = 112, ROW_Y = 92, ROW_STEP = 20, ROW_W = 416;
constexpr int32_t TEXT_LEVELS = 117;  // not traded, then 15, 25 and 40 a year
constexpr int32_t TEXT_SELLS = 5, TEXT_BUYS = 4;
constexpr int LEVEL_COUNT = 4;

// r counts from 0 but goods from 1: row(14) is good 15 at y 92 + 280 = 372.
constexpr TextButton row(int32_t r) {
    return editor_row(ROW_X, ROW_Y + ROW_STEP * r, ROW_W, ROW_STEP, city_goods_level_click, r + 1);
}

// empire_selected_object counts from 1, so the array index is one less; -1 means nothing is
// selected.
int32_t selected_index() { return empire_builder_selected() ? empire_selected_object - 1 : -1; }

}  // namespace

TextButton city_goods_buttons[CITY_GOODS_ROWS] = {
    row(0), row(1), row(2), row(3), row(4), row(5), row(6), row(7),
    row(8), row(9), row(10), row(11), row(12), row(13), row(14),
};

int city_goods_apply(const EmpireObject& o) {
    // The range test relies on the order of the city types: one inserted between these two would
    // be accepted as well.
    return o.kind == EMPIRE_OBJECT_CITY && o.city_type >= EMPIRE_CITY_TRADE && o.city_type <= EMPIRE_CITY_THREATENED;
}

void city_goods_open() {
    const EmpireObject* o = empire_builder_selected();
    if (!o || !city_goods_apply(*o)) return;
    editor_dialog_open(WINDOW_EDITOR_CITY_GOODS);
}

void city_goods_level_click() {
    const int32_t i = selected_index(), r = button_param1;
    if (i < 0 || r < 1 || r > CITY_GOODS_ROWS) return;
    // Level 3 wraps to 0, so a fourth click brings back the level a good started with.
    empire_set_trade_level(i, r, (empire_trade_level(i, r) + 1) % LEVEL_COUNT);
    empire_builder_object_edited();
}

void editor_city_goods_draw() {
    const int32_t i = selected_index();
    // Without a selection the index is -1, which must not reach empire_objects below.
    if (i < 0) return;
    const EmpireObject& o = empire_objects[size_t(i)];
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    ui_draw_panel(x0 + PANEL_X, y0 + PANEL_Y, PANEL_W, PANEL_H);
    text_draw_string_centred(TEXT_GROUP_CITY_NAMES, o.city_name_id, x0 + PANEL_X, y0 + PANEL_Y + 16, 16 * PANEL_W,
                             FONT_LARGE_TITLE, 0);
    editor_dialog_frames(city_goods_buttons, CITY_GOODS_ROWS);
    for (int32_t r = 1; r <= CITY_GOODS_ROWS; r++) {
        const int32_t y = y0 + ROW_Y + ROW_STEP * (r - 1);
        // Takes dialog coordinates, as the callee adds the screen origin; the texts take screen
        // ones.
        editor_dialog_draw_resource(r, ROW_X + 4, ROW_Y + ROW_STEP * (r - 1));
        text_draw_string(TEXT_GROUP_RESOURCES, r, x0 + ROW_X + 32, y + 5, FONT_NORMAL_BODY, 0);
        // Selling is tested first and hides buying; a good with neither leaves this column blank.
        if (empire_city_sells(i, r)) text_draw_string(TEXT_GROUP_EMPIRE, TEXT_SELLS, x0 + ROW_X + 170, y + 5, FONT_NORMAL_BODY, 0);
        else if (empire_city_buys(i, r)) text_draw_string(TEXT_GROUP_EMPIRE, TEXT_BUYS, x0 + ROW_X + 170, y + 5, FONT_NORMAL_BODY, 0);
        const int level = empire_trade_level(i, r);
        text_draw_string(TEXT_GROUP_SCENARIO, TEXT_LEVELS + level, x0 + ROW_X + 250, y + 5, FONT_NORMAL_BODY, 0);
        empire_draw_trade_mark(level, x0 + ROW_X + ROW_W - 26, y);
    }
    editor_dialog_draw_hint(PANEL_X, PANEL_Y + 16 * PANEL_H - 28, 16 * PANEL_W);
}

void window_city_goods_input() {
    editor_dialog_input(city_goods_buttons, CITY_GOODS_ROWS, [] { editor_dialog_open(WINDOW_EMPIRE_EDITOR); });
}
