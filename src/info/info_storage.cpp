/*
 * Draws the orders part of a store window, handles the mouse on it and works out which resources
 * the page offers. A store counts as a granary unless its building record says warehouse, and that
 * one test picks the list, the texts and the buttons. The lists have to be built before the page
 * is drawn or clicked, because the drawing and the mouse code walk them in the same order. Mouse
 * handling leaves the number of the hovered button in shared variables, which the drawing reads to
 * highlight a frame.
 */
#include "info/info_storage.h"

#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "info/info_callbacks.h"
#include "info/info_window.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/scenario_settings.h"
#include "map/storage_settings.h"
#include "scenario/trade.h"
#include "shell/text_groups.h"
#include "ui/button.h"
#include "ui/panel.h"

// Entry 0 stays 0 and the used entries start at 1, so 16 places hold resources 1..15.
int32_t info_goods_list[16];
int32_t info_goods_count;
int32_t info_food_list[16];
int32_t info_food_count;

namespace {

InfoWindowContext& ctx = info_context;

// The allowed-buildings entry of wharves and shipyards: meat comes by sea.
constexpr int ALLOWED_WHARF_ENTRY = 37;

// Resource r counts when the city can produce it now or an open trade city sells it. Resource 6
// has a third way in, the allowed-buildings entry, which alone is enough.
int city_can_have(int32_t r) {
    if (trade_can_produce_now(r) || trade_open_city_sells(r)) return 1;
    return r == 6 && scenario_settings.allowed_buildings[ALLOWED_WHARF_ENTRY] != 0;
}

int is_warehouse() { return building_records[ctx.info_building_id].type == BUILDING_WAREHOUSE; }

TextButton rows[15];
TextButton granary_bottom[1] = {{0, 0, 304, 20, info_granary_empty_toggle, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0}};
// The first four numbers are left, top, right and bottom offsets from the origin given to the hit
// test. With that origin at y 436, the first button covers 436..456 and the second, from -22 to 0,
// covers 414..436. Both share one click handler and differ in their parameter, 0 or 1.
TextButton warehouse_bottom[2] = {
    {0, 0, 304, 20, info_warehouse_orders_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0},
    {0, -22, 304, 0, info_warehouse_orders_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 1, 0},
};
TextButton granary_open[1] = {{0, 0, 304, 20, info_granary_orders_open, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0}};
TextButton warehouse_open[1] = {
    {0, 0, 304, 20, info_warehouse_orders_open, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0}};

// Row i carries parameter i + 1, the numbering of the lists, so the top row stands for list entry
// 1. All 15 rows are filled here; the mouse code limits its test to list_count().
void build_rows() {
    for (int16_t i = 0; i < 15; i++)
        rows[i] = {0, int16_t(22 * i), 210, int16_t(22 * i + 22), info_storage_order_cycle, ui_callback_none, 0,
                   TEXT_BUTTON_LEFT, i + 1, 0};
}

int32_t list_count() { return is_warehouse() ? info_goods_count : info_food_count; }
const int32_t* list() { return is_warehouse() ? info_goods_list : info_food_list; }

// Drawing and hit test both take the height from here, so the frame and its clickable area move
// together. A window of 20 blocks at y 100 gives 100 + 320 - 34 = 386.
int32_t orders_button_y() { return ctx.info_y + 16 * ctx.info_height_blocks - 34; }

void draw_orders_button() {
    const int32_t w = 16 * (ctx.info_width_blocks - 10);
    ui_draw_button_frame(0, ctx.info_x + 80, orders_button_y(), w, 20, button_hover_text == 1);
    if (is_warehouse())
        text_draw_string_centred(TEXT_GROUP_INFO_WAREHOUSE, 2, ctx.info_x + 80, orders_button_y() + 4, w,
                                 FONT_NORMAL_BODY, 0);
    else
        text_draw_string_centred(TEXT_GROUP_INFO_GRANARY, 5, ctx.info_x + 80, orders_button_y() + 4, w,
                                 FONT_NORMAL_BODY, 0);
}

void draw_rows() {
    const int32_t x = ctx.info_x;
    const int warehouse = is_warehouse();
    const StorageSettings* s = info_store_settings(ctx.info_building_id);
    const int32_t bw = 16 * (ctx.info_width_blocks - 10);
    const int32_t frame_w = 19 * (ctx.info_width_blocks - 10);
    // A store without a settings record is drawn as not emptying, and its rows below as accepting.
    const int empty = s && s->empty_all;
    ui_draw_button_frame(0, x + 50, 436, frame_w, 20, button_hover_text == 1);
    if (warehouse) {
        text_draw_string_centred(TEXT_GROUP_INFO_WAREHOUSE, empty ? 5 : 4, x + 60, 440, bw, FONT_NORMAL_BODY, 0);
        if (empty) text_draw_string_centred(TEXT_GROUP_INFO_WAREHOUSE, 6, x + 60, 458, bw, FONT_SMALL, 0);
        ui_draw_button_frame(0, x + 50, 414, frame_w, 20, button_hover_text == 2);
        // The city record holds a single trade centre id, so at most one warehouse shows text 11.
        const int centre = city_current_record().trade_centre_id == ctx.info_building_id;
        text_draw_string_centred(TEXT_GROUP_INFO_WAREHOUSE, centre ? 11 : 12, x + 80, 418, bw, FONT_NORMAL_BODY, 0);
    } else if (!empty) {
        text_draw_string_centred(TEXT_GROUP_INFO_GRANARY, 7, x + 80, 440, bw, FONT_NORMAL_BODY, 0);
    } else {
        text_draw_string_centred(TEXT_GROUP_INFO_GRANARY, 8, x + 60, 440, bw, FONT_NORMAL_BODY, 0);
        text_draw_string_centred(TEXT_GROUP_INFO_GRANARY, 9, x + 20, 416, bw, FONT_NORMAL_BODY, 0);
    }
    const int32_t icons = image_group_start[IMAGE_GROUP_RESOURCE_ICONS];
    for (int32_t i = 0; i < list_count(); i++) {
        const int32_t r = list()[i + 1];
        // Fifteen rows fit above the lower buttons: the last starts at 78 + 22 * 14 = 386 and ends
        // at 408. The hit test uses the same 78 and 22, so they must change together.
        const int32_t y = 78 + 22 * i;
        image_draw(icons + r, x + 32, y);
        image_draw(icons + r, x + 408, y);
        text_draw_string(TEXT_GROUP_RESOURCES, r, x + 72, y + 4, FONT_NORMAL_TEXT, 0);
        ui_draw_button_frame(0, x + (warehouse ? 180 : 160), y, warehouse ? 210 : 240, 22,
                             button_hover_text2 == i + 1);
        const int32_t tx = x + (warehouse ? 218 : 195), ty = y + 5;
        // Modes are indexed by resource number, not by row, since the rows skip resources the city
        // cannot have.
        switch (s ? s->resource_mode[r] : uint8_t(STORAGE_ACCEPT)) {
            case STORAGE_REFUSE: text_draw_string(TEXT_GROUP_INFO_WAREHOUSE, 8, tx, ty, FONT_NORMAL_LINK, 0); break;
            case STORAGE_GET:
                image_draw(image_group_start[IMAGE_GROUP_MESSAGE_ORNAMENTS] + 12, x + (warehouse ? 186 : 166), y + 3);
                text_draw_string(TEXT_GROUP_INFO_WAREHOUSE, warehouse ? 9 : 10, tx, ty, FONT_NORMAL_TEXT, 0);
                break;
            default: text_draw_string(TEXT_GROUP_INFO_WAREHOUSE, 7, tx, ty, FONT_NORMAL_TEXT, 0); break;
        }
    }
}

void draw_page(int32_t help, int32_t group, int32_t title) {
    ctx.info_help_topic = help;
    // The page ignores info_y and uses fixed heights. The outer panel's 28 blocks of 16 pixels run
    // from 32 to 480, and the inner one spans 74..410, which encloses the rows.
    ui_draw_panel(ctx.info_x, 32, ctx.info_width_blocks, 28);
    text_draw_string_centred(group, title, ctx.info_x, 42, 16 * ctx.info_width_blocks, FONT_LARGE_TITLE, 0);
    ui_draw_inner_panel(ctx.info_x + 16, 74, ctx.info_width_blocks - 2, 21);
}

}  // namespace

void info_storage_lists_build() {
    info_goods_count = info_food_count = 0;
    for (int32_t& r : info_goods_list) r = 0;
    for (int32_t& r : info_food_list) r = 0;
    // Ascending order here is the order of the rows on screen. If resources 2, 5 and 6 are
    // available, the goods list becomes 2, 5, 6 and the food list 2, 6.
    for (int32_t r = 1; r <= 15; r++) {
        if (!city_can_have(r)) continue;
        info_goods_list[++info_goods_count] = r;
        if (r == 1 || r == 2 || r == 3 || r == 6) info_food_list[++info_food_count] = r;
    }
}

StorageSettings* info_store_settings(int32_t building_id) {
    // Both ids are checked before they index a table, so callers may pass any number but must be
    // ready for nullptr.
    if (building_id <= 0 || building_id >= BUILDING_CAPACITY) return nullptr;
    const int32_t id = building_records[building_id].storage_id;
    return id > 0 && id < STORAGE_CAPACITY ? &storage_settings[id] : nullptr;
}

uint8_t info_storage_next_mode(uint8_t mode) {
    if (mode == STORAGE_ACCEPT) return STORAGE_REFUSE;
    if (mode == STORAGE_REFUSE) return STORAGE_GET;
    return STORAGE_ACCEPT;
}

void info_draw_granary_orders() { draw_page(3, TEXT_GROUP_INFO_GRANARY, 6); }
void info_draw_warehouse_orders() { draw_page(4, TEXT_GROUP_INFO_WAREHOUSE, 3); }

void info_storage_draw_foreground() {
    if (ctx.info_storage_orders_open) draw_rows();
    else draw_orders_button();
}

int info_storage_rows_mouse() {
    build_rows();
    const int32_t n = list_count();
    const int hit = button_text_hit(ctx.info_x + 180, 78, rows, n);
    // Written only on a hit, so a miss leaves the earlier hover number in place.
    if (hit) button_hover_text2 = hit;
    return button_text_mouse(ctx.info_x + 180, 78, rows, n);
}

int info_storage_buttons_mouse() {
    if (!ctx.info_storage_orders_open) {
        TextButton* b = is_warehouse() ? warehouse_open : granary_open;
        if (button_text_hit(ctx.info_x + 80, orders_button_y(), b, 1)) button_hover_text = 1;
        return button_text_mouse(ctx.info_x + 80, orders_button_y(), b, 1);
    }
    TextButton* b = is_warehouse() ? warehouse_bottom : granary_bottom;
    // Hits are numbered in array order, which gives the 1 and 2 that draw_rows compares for its
    // lower and upper frames.
    const int32_t n = is_warehouse() ? 2 : 1;
    const int hit = button_text_hit(ctx.info_x + 80, 436, b, n);
    if (hit) button_hover_text = hit;
    return button_text_mouse(ctx.info_x + 80, 436, b, n);
}
