/*
 * Answers the clicks in the information window by changing the shared context, the settings of a
 * store or the city record, and then asking for a redraw. Nothing is drawn here: the next frame
 * reads the changed values. Handlers that serve several buttons tell them apart by button_param1,
 * which must be set before they are called.
 */
#include "info/info_callbacks.h"

#include "city/dev_switches.h"
#include "figures/speech.h"
#include "info/info_storage.h"
#include "info/info_window.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/storage_settings.h"
#include "ui/button.h"
#include "ui/message_window.h"
#include "ui/warnings.h"
#include "ui/window.h"

namespace {

InfoWindowContext& ctx = info_context;

void redraw() { ui_redraw = 1; }

void toggle_empty_all() {
    // A store without a settings record has nothing to change: record 0
    // belongs to no store.
    if (StorageSettings* s = info_store_settings(ctx.info_building_id)) s->empty_all = s->empty_all == 0 ? 1 : 0;
}

void toggle_switch(int32_t& sw, int32_t warning_on) {
    sw = sw ? 0 : 1;
    // Each switch owns two neighbouring warnings: switch a posts 5 when turned on and 6 when
    // turned off.
    warning_show(sw ? warning_on : warning_on + 1);
}

}  // namespace

void info_help_click() {
    msgwin_open(ctx.info_help_topic > 0 ? ctx.info_help_topic : 10, 0);
    redraw();
}

void info_exit_click() {
    // Closes one level per click: first the orders page, then the window itself.
    if (ctx.info_storage_orders_open) ctx.info_storage_orders_open = 0;
    else ui_window_id = WINDOW_CITY;
    redraw();
}

void info_figure_select() {
    const int32_t row = button_param1;
    // Rejects a row that is not in the present figure list before it is used as an index.
    if (row < 0 || row >= ctx.info_figure_count) return;
    ctx.info_figure_selected = row;
    const int32_t id = ctx.info_figure_ids[row];
    if (id > 0) phrase_play_figure(id);
    redraw();
}

void info_house_details_toggle() {
    ctx.info_house_details = ctx.info_house_details == 1 ? 0 : 1;
    redraw();
}

void info_granary_orders_open() {
    ctx.info_storage_orders_open = 1;
    redraw();
}
void info_warehouse_orders_open() { info_granary_orders_open(); }

void info_storage_order_cycle() {
    const int warehouse = building_records[ctx.info_building_id].type == BUILDING_WAREHOUSE;
    const int32_t row = button_param1;
    const int32_t count = warehouse ? info_goods_count : info_food_count;
    StorageSettings* s = info_store_settings(ctx.info_building_id);
    if (row >= 1 && row <= count && s) {
        // Rows count from 1. The mask keeps the resource within 0 to 15 before it indexes the
        // modes.
        const int32_t r = (warehouse ? info_goods_list : info_food_list)[row] & 15;
        s->resource_mode[r] = info_storage_next_mode(s->resource_mode[r]);
    }
    redraw();
}

void info_granary_empty_toggle() {
    toggle_empty_all();
    redraw();
}

void info_warehouse_orders_click() {
    // Button 1 makes this warehouse the city's trade centre, replacing the earlier one; any other
    // button flips the empty-all order.
    if (button_param1 == 1) city_current_record().trade_centre_id = ctx.info_building_id;
    else toggle_empty_all();
    redraw();
}

void dev_switch_a_toggle() { toggle_switch(dev_switch_a, 5); }
void dev_switch_b_toggle() { toggle_switch(dev_switch_b, 7); }
void dev_switch_c_toggle() { toggle_switch(dev_switch_c, 9); }
