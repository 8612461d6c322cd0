/*
 * Moves trade caravans through the city and lets them buy and sell at its warehouses. A caravan
 * waits on arrival, walks to a warehouse, trades there until nothing more moves, then goes on to
 * the next one or to the exit. choose_warehouse makes that decision for both the arriving and the
 * trading state. The donkeys decide nothing themselves: they follow their leader and vanish with
 * it.
 */
#include "figures/action_caravan.h"

#include "city/warehouse.h"
#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_goods.h"
#include "figures/figure_image.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/routing.h"
#include "map/tile_query.h"
#include "scenario/trade.h"
#include "scenario/trade_warehouse.h"

namespace {

void leave_city(FigureRecord& f) {
    const CityRecord& c = city_current_record();
    f.action_state = ACTION_CARAVAN_LEAVING;
    figure_set_destination(f, c.exit_point_x, c.exit_point_y);
}

// The next warehouse from (x, y), or the exit when none wants anything.
void choose_warehouse(FigureRecord& f, int32_t id, int32_t x, int32_t y, int32_t entry) {
    int32_t w = trade_caravan_find_warehouse(id, x, y, f.empire_city_id, entry);
    if (w) {
        f.destination_building = static_cast<int16_t>(w);
        f.action_state = ACTION_CARAVAN_TO_WAREHOUSE;
        // The warehouse's tile comes from the shared map_result_x and map_result_y, so no call
        // that writes them may come between the search and this line.
        figure_set_destination(f, map_result_x, map_result_y);
    } else {
        leave_city(f);
    }
    // Both waiting states count in this field, so it must restart from zero before the next one
    // begins.
    f.wait_ticks = 0;
}

void count_route_load(int32_t trade_city, int32_t resource) {
    // City 0 and resource 0 mean none here, and neither is counted.
    if (trade_city <= 0 || trade_city >= TRADE_CITY_COUNT || resource <= 0 || resource >= TRADE_RESOURCES) return;
    trade_route_traded[trade_cities[static_cast<size_t>(trade_city)].route_id % TRADE_ROUTE_COUNT][resource]++;
}

// One exchange at the warehouse: a load bought from the city and one sold to
// it; 1 when either moved.
int exchange(int32_t id, FigureRecord& f) {
    int32_t w = f.destination_building, tc = f.empire_city_id, moved = 0;
    // Export is seen from the city: what it sells, the caravan buys, hence a counted sale beside
    // trip_loads_bought. The import below is the reverse.
    if (warehouse_has_export_for(id, f.ruler, w, tc)) {
        // The load can still come back as 0 after the test, and then nothing is counted.
        if (int32_t r = warehouse_export_load(f.ruler, w, tc)) {
            count_route_load(tc, r);
            trade_trader_count_sale(id, r);
            f.trip_loads_bought++;
            moved = 1;
        }
    }
    // Tried whether or not the export succeeded, so one exchange can move two loads and add both
    // to the route's count.
    if (warehouse_can_import_for(id, f.ruler, w, tc)) {
        if (int32_t r = warehouse_import_load(f.ruler, w, tc)) {
            count_route_load(tc, r);
            trade_trader_count_purchase(id, r);
            f.trip_loads_sold++;
            moved = 1;
        }
    }
    return moved;
}

void trade(int32_t id, FigureRecord& f) {
    f.anim_frame = 0;
    // A warehouse that is gone is left at once, without sitting out the wait.
    if (!warehouse_standing(f.destination_building)) {
        choose_warehouse(f, id, f.x, f.y, -1);
        return;
    }
    // The exchange happens on the tick after CARAVAN_EXCHANGE_WAIT full ones; with a wait of 10 it
    // would be the eleventh.
    if (++f.wait_ticks <= CARAVAN_EXCHANGE_WAIT) return;
    f.wait_ticks = 0;
    // As long as something moves, the caravan stays and tries again after another wait.
    if (!exchange(id, f)) choose_warehouse(f, id, f.x, f.y, -1);
}

void arrive(int32_t id, FigureRecord& f) {
    // Set again on each waiting tick, since the caller clears ghost before it comes here.
    f.ghost = 1;
    f.anim_frame = 0;
    if (++f.wait_ticks <= CARAVAN_ARRIVAL_WAIT) return;
    int32_t x = f.x, y = f.y;
    // The first search starts from the trade centre if there is one, otherwise from the caravan's
    // own tile. Later searches start from where the caravan stands.
    if (const BuildingRecord* centre = building_get(city_current_record().trade_centre_id)) {
        x = centre->x;
        y = centre->y;
    }
    choose_warehouse(f, id, x, y, 0);
}

void walk_to_warehouse(int32_t id, FigureRecord& f) {
    figure_move_on_route(id, 1);
    if (f.direction == FIGURE_MOVE_ARRIVED) {
        f.action_state = ACTION_CARAVAN_TRADING;
    } else if (f.direction == FIGURE_MOVE_BLOCKED) {
        // The state is kept, so the next tick tries to move again without the old route.
        figure_release_route(id);
    } else if (f.direction == FIGURE_MOVE_NO_ROUTE) {
        figure_mark_removed(f);
        f.ghost = 1;
    }
    // Checked after the move on every tick, even the one of arrival: a caravan whose warehouse is
    // no longer in use is removed.
    const BuildingRecord* w = building_get(f.destination_building);
    if (!w || w->state != BUILDING_STATE_IN_USE) figure_mark_removed(f);
}

void walk_out(int32_t id, FigureRecord& f) {
    figure_move_on_route(id, 1);
    // Having no route out counts as having left, so a caravan cannot stay stuck in the city.
    if (f.direction == FIGURE_MOVE_ARRIVED || f.direction == FIGURE_MOVE_NO_ROUTE) figure_mark_removed(f);
    else if (f.direction == FIGURE_MOVE_BLOCKED) figure_release_route(id);
}

int16_t caravan_image(const FigureRecord& f) {
    // Images come in blocks of eight directions per frame: direction 3 in frame 2 is the group's
    // base + 19.
    return static_cast<int16_t>(figure_image_group(IMAGE_GROUP_TRADE_CARAVAN) + figure_drawn_direction(f) +
                                8 * f.anim_frame);
}

}  // namespace

void figure_action_trade_caravan() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    // Cleared before the switch because the handlers set it again where it applies.
    f->ghost = 0;
    f->route_class = ROUTE_CLASS_ROADS_FIRST;
    figure_advance_walk_frame(*f);
    f->cart_image = 0;
    switch (f->action_state) {
        case FIGURE_ACTION_FIGHTING: figure_fight_step(id); break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case ACTION_CARAVAN_ARRIVING: arrive(id, *f); break;
        case ACTION_CARAVAN_TO_WAREHOUSE: walk_to_warehouse(id, *f); break;
        case ACTION_CARAVAN_TRADING: trade(id, *f); break;
        case ACTION_CARAVAN_LEAVING: walk_out(id, *f); break;
        default: break;
    }
    f->image = caravan_image(*f);
}

void figure_action_caravan_donkey() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->ghost = 0;
    f->route_class = ROUTE_CLASS_ROADS_FIRST;
    figure_advance_walk_frame(*f);
    f->cart_image = 0;
    const FigureRecord* leader = figure_get(f->leader_id);
    // The type test catches a leader_id that now names some other kind of figure. A donkey is
    // accepted as leader too, so donkeys can follow one another in a chain.
    if (!leader || leader->action_state == FIGURE_ACTION_DYING || leader->state != FIGURE_STATE_ALIVE ||
        (leader->type != FIGURE_TRADE_CARAVAN && leader->type != FIGURE_TRADE_CARAVAN_DONKEY)) {
        figure_mark_removed(*f);
    } else {
        figure_follow_step(id, f->leader_id, 1);
        // A donkey is a ghost while its leader is one, so the flag passes down the chain.
        if (leader->ghost) f->ghost = 1;
    }
    f->image = caravan_image(*f);
}
