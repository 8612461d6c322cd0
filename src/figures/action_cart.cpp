/*
 * Moves goods between stores as a state machine, one step per figure and tick. The two entry
 * functions take the figure from figure_current_id, set its route class, blank the cart picture,
 * run the step for its action_state and let finish_image turn the picture to the drawn direction.
 * A search returns a building id and leaves the tile to walk to in map_result_x and map_result_y,
 * so head_for has to follow it directly. wait_ticks is the one counter for waiting, loading and
 * unloading, which is why changes of state put it back to zero.
 */
#include "figures/action_cart.h"

#include <array>

#include "city/granary.h"
#include "city/storage.h"
#include "city/warehouse.h"
#include "city/workshop.h"
#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_goods.h"
#include "figures/figure_image.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "map/building.h"
#include "map/building_parts.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/tile_query.h"
#include "scenario/trade.h"

namespace {

constexpr int32_t CART_SEARCH_WAIT = 30;
// after() counts before it compares, so a warehouse is handed the load on the 11th tick after
// arrival.
constexpr int32_t WAREHOUSE_UNLOAD_TICKS = 11;
constexpr int32_t GRANARY_UNLOAD_TICKS = 6;
constexpr int32_t WORKSHOP_UNLOAD_TICKS = 6;
constexpr int32_t STORE_CART_CHOOSE_TICKS = 3;
constexpr int32_t STORE_CART_LOAD_TICKS = 5;
// From 8 loads on the cart picture is lifted by STORE_CART_HIGH_PIXELS; for food on its way home
// loads_cart switches to food_many at the same number.
constexpr int32_t STORE_CART_HIGH_LOADS = 8;
constexpr int32_t STORE_CART_HIGH_PIXELS = 40;

// Offsets of the pictures of several loads: food in 2..7 and 8 or more
// loads (in the goods carts group), other goods in 2 or more (in the
// other-goods group); -1 where no such cart is drawn.
constexpr std::array<int8_t, 16> food_some = {-1, 0, 8, 16, -1, -1, 24, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// Offsets go up in steps of 8 because finish_image still adds the drawn direction to them.
constexpr std::array<int8_t, 16> food_many = {-1, 40, 48, 56, -1, -1, 64, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// Apart from index 0, this is filled exactly where food_some holds -1, so a resource has a picture
// in one of the two tables.
constexpr std::array<int8_t, 16> goods_some = {-1, -1, -1, -1, 0, 8, -1, 16, 24, 32, 40, 48, 56, 64, 72, 80};

int is_food(int32_t r) { return r == RESOURCE_WHEAT || r == RESOURCE_VEGETABLES || r == RESOURCE_FIGS || r == RESOURCE_MEAT; }
// Anything outside 0..15 becomes 0, which keeps the 16-entry tables and the stockpile list from
// being indexed out of range.
int32_t resource_index(int32_t r) { return r >= 0 && r < 16 ? r : 0; }

// Does not reset the counter: after it has answered 1 it does so again on the next tick, unless
// the caller zeroes wait_ticks or changes state through a helper that does.
int after(FigureRecord& f, int32_t ticks) { return ++f.wait_ticks >= ticks; }

int in_use(int32_t building) {
    const BuildingRecord* b = building_get(building);
    return b && b->state == BUILDING_STATE_IN_USE;
}

// A workshop still standing that works the raw material: a demolished one
// whose record was reused by another building takes nothing.
int workshop_takes(int32_t building, int32_t resource) {
    const BuildingRecord* b = building_get(building);
    return b && b->state == BUILDING_STATE_IN_USE && workshop_is_workshop(b->type) &&
           b->sub_type == workshop_kind_for_raw(resource);
}

// Takes the tile the last search left in map_result_x and map_result_y; another search in between
// would send the cart to the wrong tile. It keeps the old route, so a caller whose cart already
// has one must release it.
void head_for(FigureRecord& f, uint8_t state, int32_t building) {
    f.action_state = state;
    f.destination_building = static_cast<int16_t>(building);
    figure_set_destination(f, map_result_x, map_result_y);
    f.wait_ticks = 0;
}

// The way back leads to the source tile. The route is dropped because it was planned toward the
// store.
void head_back(int32_t id, FigureRecord& f, uint8_t state) {
    f.action_state = state;
    figure_set_destination(f, f.source_x, f.source_y);
    figure_release_route(id);
    f.wait_ticks = 0;
}

// What the searches need to know about the cart, copied once so that a chain of them works from
// the same values.
struct Search {
    int32_t x, y, resource, entry, network;
};

// Off the map the network is 0, and without a home building the entry distance is 0, so the caller
// need not test either first.
Search search_of(const FigureRecord& f, const BuildingRecord* home) {
    int32_t network = map_offset_valid(f.grid_offset) ? map_road_network[f.grid_offset] : 0;
    return {f.x, f.y, f.resource, home ? home->distance_from_entry : 0, network};
}

int stockpiled(int32_t resource) { return city_current_record().resource_stockpiled[resource_index(resource)] != 0; }

// A pusher's search in its order; 1 when a destination was taken.
int pusher_find_destination(FigureRecord& f, const Search& s) {
    // The order is the priority. A stockpiled resource tries the warehouses first; if none takes
    // it, the cart goes on to granaries, workshops, warehouses again and at last granaries with
    // the first argument 1. Each condition assigns found, so a chain that fails to the end leaves
    // it 0.
    int32_t r = s.resource;
    int32_t found = 0;
    if (stockpiled(r) && (found = storage_find_warehouse_for(0, s.x, s.y, r, s.entry, s.network))) {
        head_for(f, ACTION_CART_TO_WAREHOUSE, found);
    } else if ((found = granary_find_accepting(0, s.x, s.y, r, s.entry, s.network))) {
        head_for(f, ACTION_CART_TO_GRANARY, found);
    } else if ((found = workshop_find_needing_raw(s.x, s.y, r, s.entry, s.network))) {
        head_for(f, ACTION_CART_TO_WORKSHOP, found);
    } else if ((found = storage_find_warehouse_for(0, s.x, s.y, r, s.entry, s.network))) {
        head_for(f, ACTION_CART_TO_WAREHOUSE, found);
    } else if ((found = granary_find_accepting(1, s.x, s.y, r, s.entry, s.network))) {
        head_for(f, ACTION_CART_TO_GRANARY, found);
    }
    return found != 0;
}

// The cart lives only while it stands on passable road and its home still names it in figure_id; a
// home that has another cart by now drops this one. A search comes after the wait, and a failed
// one starts the wait anew.
void pusher_wait(int32_t id, FigureRecord& f) {
    f.anim_frame = 0;
    f.cart_image = static_cast<int16_t>(figure_cart_one_load(f.resource));
    int32_t road = map_offset_valid(f.grid_offset) ? route_grid_citizen[f.grid_offset] : ROUTE_BLOCKED;
    const BuildingRecord* home = building_get(f.agent_for);
    if (road > ROUTE_CITIZEN_PATH || !home || home->state != BUILDING_STATE_IN_USE || home->figure_id != id) {
        figure_mark_removed(f);
        return;
    }
    // The comparison lets 30 ticks pass, so the search runs on the 31st.
    if (++f.wait_ticks <= CART_SEARCH_WAIT) return;
    // Cleared before the round so that the flag read below tells about these searches and not
    // about those of another cart.
    storage_understaffed_seen = 0;
    if (!pusher_find_destination(f, search_of(f, home))) {
        f.wait_ticks = 0;
        f.service_value_seen = storage_understaffed_seen ? CART_WAIT_UNDERSTAFFED : CART_WAIT_NO_TAKER;
    }
}

// The load stays in resource, and the count from zero gives the cart a full search wait before it
// looks for another taker.
void back_to_waiting(int32_t id, FigureRecord& f) {
    figure_release_route(id);
    f.action_state = ACTION_CART_WAITING;
    f.wait_ticks = 0;
}

// The destination is checked before each step, so a cart never walks on toward a building that is
// gone.
void pusher_deliver(int32_t id, FigureRecord& f) {
    f.cart_image = static_cast<int16_t>(figure_cart_one_load(f.resource));
    int32_t state = f.action_state;
    // A destination gone while the cart walks: its record may already be
    // another building's.
    if (!in_use(f.destination_building) ||
        (state == ACTION_CART_TO_WORKSHOP && !workshop_takes(f.destination_building, f.resource))) {
        figure_mark_removed(f);
        return;
    }
    figure_move_on_route(id, 1);
    if (f.direction == FIGURE_MOVE_ARRIVED) {
        // Relies on the AT states lying three above the TO states in the same order: 21 becomes
        // 24, 22 becomes 25 and 23 becomes 26. Renumbering one group means renumbering the other.
        f.action_state = static_cast<uint8_t>(state + 3);
        f.wait_ticks = 0;
    } else if (f.direction == FIGURE_MOVE_BLOCKED) {
        // With the route released, a cart still on ROUTE_CITIZEN_PATH keeps its state and plans a
        // new way to the same store; on other ground it goes back to waiting, where the road test
        // decides whether it stays.
        figure_release_route(id);
        int32_t road = map_offset_valid(f.grid_offset) ? route_grid_citizen[f.grid_offset] : ROUTE_BLOCKED;
        if (road != ROUTE_CITIZEN_PATH) back_to_waiting(id, f);
    } else if (f.direction == FIGURE_MOVE_NO_ROUTE) {
        // Without a route only the cart bound for a granary keeps its load and waits; the other
        // two end here together with theirs.
        if (state == ACTION_CART_TO_GRANARY) back_to_waiting(id, f);
        else figure_mark_removed(f);
    }
}

// A load that was accepted sends the cart back empty. A refused one stays aboard, and what happens
// next depends on the kind of store.
void pusher_unload(int32_t id, FigureRecord& f) {
    f.anim_frame = 0;
    f.cart_image = static_cast<int16_t>(figure_cart_one_load(f.resource));
    int32_t dest = f.destination_building, r = f.resource;
    switch (f.action_state) {
        case ACTION_CART_AT_WAREHOUSE:
            if (!after(f, WAREHOUSE_UNLOAD_TICKS)) return;
            // A full warehouse puts the cart back to waiting, from where the whole search order is
            // run again.
            if (warehouse_add_load(city_current, dest, r)) head_back(id, f, ACTION_CART_RETURNING);
            else back_to_waiting(id, f);
            return;
        case ACTION_CART_AT_GRANARY: {
            if (!after(f, GRANARY_UNLOAD_TICKS)) return;
            if (granary_add_food(dest, r, 1)) {
                head_back(id, f, ACTION_CART_RETURNING);
                return;
            }
            // A granary that refuses is answered on the spot: the cart looks for another store
            // from where it stands, without the stockpile rule and without workshops. home may be
            // null here, which search_of allows for.
            const BuildingRecord* home = building_get(f.agent_for);
            Search s = search_of(f, home);
            int32_t found = 0;
            if ((found = granary_find_accepting(0, s.x, s.y, r, s.entry, s.network))) {
                head_for(f, ACTION_CART_TO_GRANARY, found);
            } else if ((found = storage_find_warehouse_for(0, s.x, s.y, r, s.entry, s.network))) {
                head_for(f, ACTION_CART_TO_WAREHOUSE, found);
            } else if ((found = granary_find_accepting(1, s.x, s.y, r, s.entry, s.network))) {
                head_for(f, ACTION_CART_TO_GRANARY, found);
            } else {
                // No other taker: the cart stays and offers its load to the same granary again
                // after 6 more ticks.
                f.wait_ticks = 0;
                return;
            }
            // head_for left the route to the refusing granary in place, so it is released here for
            // all three branches that found a new store.
            figure_release_route(id);
            return;
        }
        // Reached for ACTION_CART_AT_WORKSHOP, the remaining one of the three states the entry
        // function sends here.
        default:
            if (!after(f, WORKSHOP_UNLOAD_TICKS)) return;
            // A replaced workshop takes nothing: the cart looks for another taker.
            if (workshop_takes(dest, r) && workshop_add_raw_load(dest)) head_back(id, f, ACTION_CART_RETURNING);
            else back_to_waiting(id, f);
            return;
    }
}

// Walking back or home: arrival and a missing route end the cart.
void walk_home(int32_t id, FigureRecord& f) {
    figure_move_on_route(id, 1);
    if (f.direction == FIGURE_MOVE_ARRIVED || f.direction == FIGURE_MOVE_NO_ROUTE) figure_mark_removed(f);
    else if (f.direction == FIGURE_MOVE_BLOCKED) figure_release_route(id);
}

// One step toward a store; 1 on arrival.
int walk_to(int32_t id, FigureRecord& f) {
    // Returns 1 on arrival alone. A cart marked removed here also gives 0, so the caller does not
    // move it on to its next state.
    figure_move_on_route(id, 1);
    if (f.direction == FIGURE_MOVE_ARRIVED) {
        // The next state counts its loading or unloading time with after(), which needs to start
        // from zero.
        f.wait_ticks = 0;
        return 1;
    }
    if (f.direction == FIGURE_MOVE_BLOCKED) figure_release_route(id);
    else if (f.direction == FIGURE_MOVE_NO_ROUTE) figure_mark_removed(f);
    return 0;
}

// Until here cart_image is the picture for direction 0, or 0 for no cart. The direction may be
// added once a tick only, which holds because the entry functions blank the field at the start of
// each step.
void finish_image(FigureRecord& f, int high) {
    f.image = figure_walker_image(f, IMAGE_GROUP_CART_PUSHER);
    if (f.action_state == FIGURE_ACTION_DYING) f.cart_image = 0;
    if (f.cart_image == 0) return;
    int32_t d = figure_drawn_direction(f);
    f.cart_image = static_cast<int16_t>(f.cart_image + d);
    figure_set_cart_offset(f, d);
    // Runs after figure_set_cart_offset, which sets the offset this line lowers.
    if (high) f.cart_offset_y = static_cast<int8_t>(f.cart_offset_y - STORE_CART_HIGH_PIXELS);
}

// The picture of several loads fetched by a storage cart.
int32_t loads_cart(const FigureRecord& f) {
    // The number of loads is kept in trip_loads_sold. It chooses between the one-load picture, the
    // tables for several loads and, for a single load being delivered, a picture computed from the
    // resource: resource 3 gives -8 + 24 = 16 past the group's start.
    int32_t r = resource_index(f.resource), n = f.trip_loads_sold;
    int32_t extra = resource_image_offset(r, 2);
    if (f.action_state == ACTION_STORE_CART_DELIVERING && n == 1 && r > 0)
        return figure_image_group(IMAGE_GROUP_CARTS_GOODS) - 8 + 8 * r + extra;
    if (n < 2) return figure_cart_one_load(r);
    // A cart in the food-home state counts as food whatever its resource, so it never reads
    // goods_some.
    int food = f.action_state == ACTION_STORE_CART_FOOD_HOME || is_food(r);
    if (food) {
        // Resource 3 on the way home with 8 loads reads 56 from food_many, with 7 loads 16 from
        // food_some. A -1 falls through to the one-load picture at the end.
        int32_t col = f.action_state == ACTION_STORE_CART_FOOD_HOME && n >= STORE_CART_HIGH_LOADS ? food_many[static_cast<size_t>(r)]
                                                                                                    : food_some[static_cast<size_t>(r)];
        if (col >= 0) return figure_image_group(IMAGE_GROUP_CARTS_GOODS) + col + extra;
    } else if (goods_some[static_cast<size_t>(r)] >= 0) {
        return figure_image_group(IMAGE_GROUP_CARTS_OTHER_GOODS) + goods_some[static_cast<size_t>(r)] + extra;
    }
    return figure_cart_one_load(r);
}

// Both kinds of store: the first taker found, or 0.
int32_t granary_cart_destination(const Search& s) {
    // Same order as the pusher's, but without the stockpile rule and workshops. Each search runs
    // only if the ones before found nothing, so map_result_x and map_result_y belong to the
    // building returned.
    int32_t found = granary_find_accepting(0, s.x, s.y, s.resource, s.entry, s.network);
    if (!found) found = storage_find_warehouse_for(0, s.x, s.y, s.resource, s.entry, s.network);
    if (!found) found = granary_find_accepting(1, s.x, s.y, s.resource, s.entry, s.network);
    return found;
}

// -1: the cart's only taker is its own warehouse.
int32_t warehouse_cart_destination(int32_t home, const Search& s) {
    // Barracks come first, then workshops short of the material, granaries, other warehouses and
    // last workshops that merely accept it.
    int32_t r = s.resource, found = 0;
    if ((found = building_find_barracks_for_weapons(s.x, s.y, r, s.network))) return found;
    if ((found = workshop_find_needing_raw(s.x, s.y, r, s.entry, s.network))) return found;
    if ((found = granary_find_accepting(0, s.x, s.y, r, s.entry, s.network))) return found;
    if ((found = granary_find_getting(s.x, s.y, r, s.entry, s.network))) return found;
    // The result can be a part of a warehouse, so its main part is compared with home. When it is
    // home itself, -1 ends the search before the last workshop try: the goods are already where
    // they would go.
    if ((found = storage_find_warehouse_for(home, s.x, s.y, r, s.entry, s.network)))
        return building_main_part(found) == home ? -1 : found;
    return workshop_find_accepting_raw(s.x, s.y, r, s.entry, s.network);
}

// resource 0 means the cart was sent out empty to fetch; any other value is a load to deliver.
// Which stores are asked depends on the type of the home building.
void store_cart_choose(int32_t id, FigureRecord& f) {
    f.anim_frame = 0;
    const BuildingRecord* home = building_get(f.agent_for);
    if (!home || home->state != BUILDING_STATE_IN_USE || home->figure_id != id) {
        figure_mark_removed(f);
        return;
    }
    if (!after(f, STORE_CART_CHOOSE_TICKS)) return;
    Search s = search_of(f, home);
    int32_t home_id = f.agent_for;
    if (home->type == BUILDING_GRANARY) {
        if (f.resource == 0) {
            int32_t supplier = granary_find_supplier(home_id);
            if (!supplier) return figure_mark_removed(f);
            f.trip_loads_sold = 0;
            head_for(f, ACTION_STORE_CART_TO_GRANARY, supplier);
            return;
        }
        int32_t found = granary_cart_destination(s);
        if (!found) return figure_mark_removed(f);
        // Stock is taken out only after a taker is known, so a cart that ends for want of one
        // leaves the granary as it was.
        head_for(f, ACTION_STORE_CART_DELIVERING, found);
        granary_remove_food(city_current, home_id, f.resource, STORAGE_LOAD_UNITS);
        return;
    }
    if (f.resource == 0) {
        // An empty warehouse cart carries the wanted resource in fetch_index, since resource
        // itself is 0 until the goods are loaded.
        int32_t other = warehouse_find_with_resource(home_id, f.fetch_index);
        if (!other) return figure_mark_removed(f);
        f.trip_loads_sold = 0;
        head_for(f, ACTION_STORE_CART_TO_WAREHOUSE, other);
        // Set here as well because the entry function chose the class for this tick from the old
        // state.
        f.route_class = ROUTE_CLASS_ROADS_FIRST;
        return;
    }
    int32_t found = warehouse_cart_destination(home_id, s);
    // Covers both answers without a journey: 0 for no taker and -1 for the own warehouse.
    if (found <= 0) return figure_mark_removed(f);
    head_for(f, ACTION_STORE_CART_DELIVERING, found);
    // Anything but 0 means the load was not taken out of stock, so the cart is ended instead of
    // delivering goods the warehouse still counts.
    if (warehouse_remove_resource(city_current, home_id, f.resource, 1) != 0) figure_mark_removed(f);
}

void store_cart_hand_over(int32_t id, FigureRecord& f) {
    f.anim_frame = 0;
    f.cart_image = static_cast<int16_t>(loads_cart(f));
    if (!after(f, STORE_CART_LOAD_TICKS)) return;
    int32_t dest = f.destination_building, r = f.resource;
    // The building type is read on unloading, not remembered from the search, because the record
    // may have changed during the walk. A missing record gives type 0 and then fails
    // workshop_takes, so nothing is added.
    const BuildingRecord* b = building_get(dest);
    int32_t type = b ? b->type : 0;
    if (type == BUILDING_GRANARY) granary_add_food(dest, r, 0);
    else if (type == BUILDING_BARRACKS) building_add_goods_load(dest);
    else if (type == BUILDING_WAREHOUSE || type == BUILDING_WAREHOUSE_SPACE) warehouse_add_load(city_current, dest, r);
    else if (workshop_takes(dest, r)) workshop_add_raw_load(dest);
    head_back(id, f, ACTION_STORE_CART_RETURNING);
}

void store_cart_take_food(int32_t id, FigureRecord& f) {
    f.anim_frame = 0;
    f.cart_image = static_cast<int16_t>(figure_cart_one_load(0));
    if (!after(f, STORE_CART_LOAD_TICKS)) return;
    // granary_take_for_cart returns the number of loads and leaves their kind in
    // granary_cart_food, which has to be read before another cart's call. With 0 loads the cart
    // still walks home and adds nothing there.
    int32_t loads = granary_take_for_cart(f.agent_for, f.destination_building);
    f.trip_loads_sold = static_cast<uint8_t>(loads);
    f.resource = static_cast<uint8_t>(granary_cart_food);
    head_back(id, f, ACTION_STORE_CART_FOOD_HOME);
}

void store_cart_take_goods(int32_t id, FigureRecord& f) {
    f.anim_frame = 0;
    f.cart_image = static_cast<int16_t>(figure_cart_one_load(0));
    if (!after(f, STORE_CART_LOAD_TICKS)) return;
    int32_t loads = 0;
    // Takes one load at a time until four are aboard or the warehouse refuses. The count is tested
    // first, so no fifth load leaves the stock.
    while (loads < STORE_CART_FETCH_LOADS &&
           warehouse_remove_resource(city_current, f.destination_building, f.fetch_index, 1) == 0)
        loads++;
    f.trip_loads_sold = static_cast<uint8_t>(loads);
    f.resource = f.fetch_index;
    head_back(id, f, ACTION_STORE_CART_GOODS_HOME);
}

// Loads enter the home store one by one on arrival. A cart without a route is removed with its
// loads, while a blocked one drops the route and tries again next tick.
void store_cart_bring_home(int32_t id, FigureRecord& f) {
    f.cart_image = static_cast<int16_t>(loads_cart(f));
    figure_move_on_route(id, 1);
    if (f.direction == FIGURE_MOVE_ARRIVED) {
        for (int32_t i = 0; i < f.trip_loads_sold; i++) {
            if (f.action_state == ACTION_STORE_CART_FOOD_HOME) granary_add_food(f.agent_for, f.resource, 0);
            else warehouse_add_load(city_current, f.agent_for, f.resource);
        }
        figure_mark_removed(f);
    } else if (f.direction == FIGURE_MOVE_BLOCKED) {
        figure_release_route(id);
    } else if (f.direction == FIGURE_MOVE_NO_ROUTE) {
        figure_mark_removed(f);
    }
}

}  // namespace

void figure_action_cart_pusher() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->route_class = ROUTE_CLASS_ROADS;
    figure_advance_walk_frame(*f);
    // Blank by default: states that set no picture, such as fighting, show no cart, and
    // finish_image does not add a direction to last tick's result.
    f->cart_image = 0;
    switch (f->action_state) {
        case FIGURE_ACTION_FIGHTING: figure_fight_step(id); break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case ACTION_CART_WAITING: pusher_wait(id, *f); break;
        case ACTION_CART_TO_WAREHOUSE:
        case ACTION_CART_TO_GRANARY:
        case ACTION_CART_TO_WORKSHOP: pusher_deliver(id, *f); break;
        case ACTION_CART_AT_WAREHOUSE:
        case ACTION_CART_AT_GRANARY:
        case ACTION_CART_AT_WORKSHOP: pusher_unload(id, *f); break;
        case ACTION_CART_RETURNING:
            f->cart_image = static_cast<int16_t>(figure_cart_one_load(0));
            walk_home(id, *f);
            break;
        default: break;
    }
    finish_image(*f, 0);
}

void figure_action_storage_cart() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    int32_t state = f->action_state;
    // Tests a range, so the three goods-fetching states must stay consecutive, 57 to 59.
    int fetching_goods = state >= ACTION_STORE_CART_TO_WAREHOUSE && state <= ACTION_STORE_CART_GOODS_HOME;
    f->route_class = fetching_goods ? ROUTE_CLASS_ROADS_FIRST : ROUTE_CLASS_ROADS;
    figure_advance_walk_frame(*f);
    f->cart_image = 0;
    switch (state) {
        case FIGURE_ACTION_FIGHTING: figure_fight_step(id); break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case ACTION_STORE_CART_CHOOSING:
            f->cart_image = static_cast<int16_t>(figure_cart_one_load(0));
            store_cart_choose(id, *f);
            break;
        case ACTION_STORE_CART_DELIVERING:
            f->cart_image = static_cast<int16_t>(loads_cart(*f));
            if (walk_to(id, *f)) f->action_state = ACTION_STORE_CART_UNLOADING;
            break;
        case ACTION_STORE_CART_UNLOADING: store_cart_hand_over(id, *f); break;
        case ACTION_STORE_CART_RETURNING:
            f->cart_image = static_cast<int16_t>(figure_cart_one_load(0));
            walk_home(id, *f);
            break;
        case ACTION_STORE_CART_TO_GRANARY:
        case ACTION_STORE_CART_TO_WAREHOUSE:
            f->cart_image = static_cast<int16_t>(figure_cart_one_load(0));
            // The AT state follows its TO state directly: 54 becomes 55 and 57 becomes 58.
            if (walk_to(id, *f)) f->action_state = static_cast<uint8_t>(state + 1);
            break;
        case ACTION_STORE_CART_AT_GRANARY: store_cart_take_food(id, *f); break;
        case ACTION_STORE_CART_AT_WAREHOUSE: store_cart_take_goods(id, *f); break;
        case ACTION_STORE_CART_FOOD_HOME:
        case ACTION_STORE_CART_GOODS_HOME: store_cart_bring_home(id, *f); break;
        default: break;
    }
    finish_image(*f, f->trip_loads_sold >= STORE_CART_HIGH_LOADS);
}
