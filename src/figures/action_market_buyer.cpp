/*
 * Runs the ticks of the market buyer and the delivery boys and moves stock from a granary or
 * warehouse into the market. Reaching the store creates the boys, each linked by leader_id to the
 * figure ahead, and takes their loads out of the store at once; from then on a load exists only as
 * its boy. Removal is the signal that passes down the chain: a buyer removed at home lets the
 * first boy deliver and be removed, which lets the next one deliver. A boy who must give up
 * therefore has to take those behind him along.
 */
#include "figures/action_market_buyer.h"

#include <array>

#include "city/granary.h"
#include "city/storage.h"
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
#include "scenario/trade.h"

namespace {

constexpr int32_t MARKET_ITEMS = 8;
// Items below this index are food from a granary, the rest goods from a warehouse, so the foods
// must stay first in the table below. The same index is the slot in market_inventory.
constexpr int32_t FIRST_GOODS_ITEM = 4;
constexpr std::array<uint8_t, MARKET_ITEMS> item_resource = {
    RESOURCE_WHEAT, RESOURCE_VEGETABLES, RESOURCE_FIGS, RESOURCE_MEAT,
    RESOURCE_WINE,  RESOURCE_OIL,        RESOURCE_FURNITURE, RESOURCE_POTTERY};
// The stock the buyer fills the market up to, for wheat and for each other food, in the units of
// market_inventory. Goods are fetched without such a limit.
constexpr int32_t WHEAT_ROOM = 800;
constexpr int32_t FOOD_ROOM = 600;

BuildingRecord* standing_market(int32_t id) {
    BuildingRecord* m = building_get(id);
    return m && m->state == BUILDING_STATE_IN_USE && m->type == BUILDING_MARKET ? m : nullptr;
}

// Boys for up to n loads, the first following the buyer and each later one
// the boy before it; how many exist.
int32_t create_boys(int32_t buyer, int32_t n) {
    const FigureRecord* b = figure_get(buyer);
    if (!b) return 0;
    int32_t leader = buyer, made = 0;
    for (int32_t i = 0; i < n; i++) {
        int32_t id = figure_create(city_current, FIGURE_DELIVERY_BOY, b->x, b->y, 0);
        FigureRecord* boy = figure_get(id);
        // When no more figures can be created the chain is simply shorter, so callers must take
        // only the returned number of loads from the store.
        if (!boy) break;
        boy->leader_id = static_cast<int16_t>(leader);
        // Each boy carries the item and the market himself, because the figures ahead of him are
        // gone when he delivers.
        boy->fetch_index = b->fetch_index;
        boy->agent_for = b->agent_for;
        leader = id;
        made++;
    }
    return made;
}

// A boy who gives up takes the boys behind him along: none of them was
// following a figure that reached the market.
void drop_chain(int32_t boy) {
    for (int32_t guard = 0; boy && guard < FIGURE_CAPACITY; guard++) {
        int32_t next = 0;
        for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
            FigureRecord& f = figure_records[id];
            if (f.state == FIGURE_STATE_ALIVE && f.type == FIGURE_DELIVERY_BOY && f.leader_id == boy) {
                f.state = FIGURE_STATE_REMOVE;
                // Cuts the link to the boy in front, whose removal would otherwise read as an
                // arrival at the market.
                f.leader_id = 0;
                next = id;
                break;
            }
        }
        boy = next;
    }
}

void buyer_walk(int32_t id, FigureRecord& f) {
    if (f.action_state == ACTION_BUYER_TO_STORE) {
        figure_move_on_route(id, 1);
        int8_t result = f.direction;
        if (result == FIGURE_MOVE_ARRIVED) {
            int taken = f.fetch_index < FIRST_GOODS_ITEM
                            ? figure_market_buyer_take_food(id, f.agent_for, f.destination_building)
                            : figure_market_buyer_take_goods(id, f.agent_for, f.destination_building);
            // A buyer who got nothing ends here at the store instead of walking home.
            if (!taken) figure_mark_removed(f);
        }
        if (result >= FIGURE_MOVE_ARRIVED && result <= FIGURE_MOVE_NO_ROUTE) {
            f.action_state = ACTION_BUYER_HOME;
            figure_set_destination(f, f.source_x, f.source_y);
            if (result != FIGURE_MOVE_ARRIVED) figure_release_route(id);
        }
        return;
    }
    figure_move_on_route(id, 1);
    // Removal at home is what tells the first boy to deliver. A blocked buyer only drops its route
    // and keeps its state, so it tries again on the next tick.
    if (f.direction == FIGURE_MOVE_ARRIVED || f.direction == FIGURE_MOVE_NO_ROUTE) figure_mark_removed(f);
    else if (f.direction == FIGURE_MOVE_BLOCKED) figure_release_route(id);
}

}  // namespace

int figure_market_buyer_take_food(int32_t buyer, int32_t market, int32_t granary) {
    const FigureRecord* b = figure_get(buyer);
    const BuildingRecord* m = standing_market(market);
    const BuildingRecord* g = building_get(granary);
    if (!b || !m || !g || g->type != BUILDING_GRANARY || b->fetch_index >= FIRST_GOODS_ITEM) return 0;
    int32_t item = b->fetch_index, r = item_resource[item];
    // With 12 loads in the granary and room for 5 in the market, level is cut to 8 and n becomes
    // 5. A market already over its limit gives a negative room, so n falls below 1 and nothing is
    // taken.
    int32_t room = (item == 0 ? WHEAT_ROOM : FOOD_ROOM) - m->market_inventory[item];
    int32_t level = g->granary_stock[r] / STORAGE_LOAD_UNITS;
    if (level > BUYER_MAX_FOOD_LOADS) level = BUYER_MAX_FOOD_LOADS;
    int32_t n = level < room / STORAGE_LOAD_UNITS ? level : room / STORAGE_LOAD_UNITS;
    if (n < 1) return 0;
    // Only what the boys carry leaves the granary.
    n = create_boys(buyer, n);
    if (n < 1) return 0;
    granary_remove_food(city_current, granary, r, STORAGE_LOAD_UNITS * n);
    return 1;
}

int figure_market_buyer_take_goods(int32_t buyer, int32_t market, int32_t warehouse) {
    const FigureRecord* b = figure_get(buyer);
    if (!b || !standing_market(market) || b->fetch_index < FIRST_GOODS_ITEM || b->fetch_index >= MARKET_ITEMS)
        return 0;
    int32_t r = item_resource[b->fetch_index];
    int32_t a = warehouse_amount_of(warehouse, r);
    if (a < 1) return 0;
    // One boy per load and two at most: 5 stored loads send 2 boys, a single load sends 1.
    int32_t n = create_boys(buyer, a >= 2 ? 2 : 1);
    if (n < 1) return 0;
    // The warehouse is charged in whole loads, unlike the granary, which is charged in units.
    warehouse_remove_resource(city_current, warehouse, r, n);
    return 1;
}

void figure_action_market_buyer() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->route_class = ROUTE_CLASS_ROADS;
    f->free_position = 0;
    f->max_roam_length = 800;
    const BuildingRecord* m = building_get(f->agent_for);
    // The market must still stand and name this figure as its buyer.
    if (!m || m->state != BUILDING_STATE_IN_USE || m->figure_id2 != id) figure_mark_removed(*f);
    figure_advance_walk_frame(*f);
    switch (f->action_state) {
        case FIGURE_ACTION_FIGHTING: figure_fight_step(id); break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case ACTION_BUYER_TO_STORE:
        case ACTION_BUYER_HOME: buyer_walk(id, *f); break;
        default: break;
    }
    f->image = figure_walker_image(*f, IMAGE_GROUP_MARKET_BUYER);
}

void figure_action_delivery_boy() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->ghost = 0;
    f->route_class = ROUTE_CLASS_ROADS;
    figure_advance_walk_frame(*f);
    f->cart_image = 0;
    const FigureRecord* leader = figure_get(f->leader_id);
    if (!leader || leader->action_state == FIGURE_ACTION_DYING) {
        figure_mark_removed(*f);
        // Without this the boy behind would find his leader removed and add a load to the market.
        drop_chain(id);
    } else if (leader->state == FIGURE_STATE_ALIVE) {
        // An id that now holds some other kind of figure is no longer part of the chain and must
        // not be followed.
        if (leader->type == FIGURE_MARKET_BUYER || leader->type == FIGURE_DELIVERY_BOY) {
            figure_follow_step(id, f->leader_id, 1);
        } else {
            figure_mark_removed(*f);
            drop_chain(id);
        }
    } else {
        // The figure ahead is gone at the market: the load goes into its stock.
        BuildingRecord* m = standing_market(f->agent_for);
        if (m && f->fetch_index < MARKET_ITEMS)
            m->market_inventory[f->fetch_index] =
                static_cast<int16_t>(m->market_inventory[f->fetch_index] + STORAGE_LOAD_UNITS);
        figure_mark_removed(*f);
    }
    if (leader && leader->ghost) f->ghost = 1;
    f->image = figure_walker_image(*f, IMAGE_GROUP_DELIVERY_BOY);
}
