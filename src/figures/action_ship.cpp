/*
 * Runs sea trade as two linked state machines, the trade ship and the dockers of its dock. The
 * ship finds a mooring, lies docked while work goes on, and sails once it has lost the dock or its
 * dockers have been idle long enough. Dockers fetch their own work: an idle one tries an import
 * first, then an export, books the load on the ship's trip counters and walks between dock and
 * warehouse. The two meet in the dock building, through its boat id, docker list and shipside
 * slot. A docker also keeps the ship's id and serial, because the ship may vanish in the middle of
 * a job.
 */
#include "figures/action_ship.h"

#include "city/city_message.h"
#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_goods.h"
#include "figures/figure_image.h"
#include "figures/figure_tile.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/scenario_settings.h"
#include "map/tile_query.h"
#include "scenario/trade.h"
#include "scenario/trade_warehouse.h"

// Used as a flag: set to 1 when the message is posted, so that more stranded ships stay quiet, and
// cleared while a ship lies docked.
int32_t ship_no_route_message_count;

namespace {

constexpr int32_t SHIP_ARRIVAL_WAIT = 20;
constexpr int32_t SHIP_BERTH_WAIT = 40;
constexpr int32_t SHIP_IDLE_TICKS = 10;
constexpr int32_t SHIPSIDE_TICKS = 120;
constexpr int32_t UNLOAD_TICKS = 80;
constexpr int32_t LOAD_TICKS = 20;
constexpr int32_t WAREHOUSE_TICKS = 10;
// Bounds the walk along next_on_tile, so that a list that loops back on itself cannot hang the
// game.
constexpr int32_t TILE_LIST_GUARD = 1001;

// Null for a wharf too, although figure_action_docker accepts one as a docker's home.
BuildingRecord* dock_of(int32_t id) {
    BuildingRecord* d = building_get(id);
    return d && d->state == BUILDING_STATE_IN_USE && d->type == BUILDING_DOCK ? d : nullptr;
}

// Proves that the slot holds a live trade ship, not that it is the same one as before; kept_ship
// adds that test.
FigureRecord* live_ship(int32_t id) {
    FigureRecord* s = figure_get(id);
    return s && s->state == FIGURE_STATE_ALIVE && s->type == FIGURE_TRADE_SHIP ? s : nullptr;
}

// The figure must be on this dock's own list as well as alive and in one of the two states.
int docker_in(const BuildingRecord& d, int32_t figure, uint8_t a, uint8_t b) {
    for (int16_t k : d.dock_docker_ids) {
        const FigureRecord* f = figure_get(k);
        if (k == figure && f && f->state == FIGURE_STATE_ALIVE && (f->action_state == a || f->action_state == b))
            return 1;
    }
    return 0;
}

// Does not touch the dock: its boat id is cleared by drop_finished_ship, which sees the leaving
// state.
void sail_out(FigureRecord& s) {
    s.dock_wait_ticks = 0;
    s.action_state = ACTION_SHIP_LEAVING;
    s.wait_ticks = 0;
    figure_set_destination(s, scenario_settings.river_entry_x, scenario_settings.river_entry_y);
}

// A free dock, else a berth to wait at; 0 when there is neither.
int find_mooring(int32_t id, FigureRecord& s, int berth_allowed) {
    // A free dock wins over a berth. The result tile is copied at once, because the next search
    // would replace it.
    if (int32_t dock = map_find_free_dock(id)) {
        s.destination_building = static_cast<int16_t>(dock);
        s.action_state = ACTION_SHIP_TO_DOCK;
        figure_set_destination(s, map_result_x, map_result_y);
        return 1;
    }
    if (berth_allowed && map_find_dock_berth()) {
        s.action_state = ACTION_SHIP_TO_BERTH;
        figure_set_destination(s, map_result_x, map_result_y);
        return 1;
    }
    return 0;
}

void ship_sail(int32_t id, FigureRecord& s) {
    figure_move_on_route(id, 1);
    s.raised_ticks = 0;
    int8_t result = s.direction;
    // Kept from before the changes below, so the dock check at the end still covers the tick of
    // arrival and can send a ship that has just docked away again.
    uint8_t state = s.action_state;
    // The caller passes three states here, so the last branch is the leaving ship, which is
    // removed at the river entry.
    if (result == FIGURE_MOVE_ARRIVED) {
        if (state == ACTION_SHIP_TO_BERTH) s.action_state = ACTION_SHIP_AT_BERTH;
        else if (state == ACTION_SHIP_TO_DOCK) s.action_state = ACTION_SHIP_DOCKED;
        else figure_mark_removed(s);
    } else if (result == FIGURE_MOVE_BLOCKED) {
        figure_release_route(id);
    } else if (result == FIGURE_MOVE_NO_ROUTE) {
        figure_mark_removed(s);
        if (state == ACTION_SHIP_TO_DOCK && ship_no_route_message_count == 0) {
            city_message_popup_flag = 1;
            city_message_post(MESSAGE_SHIP_CANNOT_REACH_DOCK, 0, 0);
            ship_no_route_message_count = 1;
        }
    }
    if (state == ACTION_SHIP_TO_DOCK) {
        const BuildingRecord* d = building_get(s.destination_building);
        if (!d || d->state != BUILDING_STATE_IN_USE) sail_out(s);
    }
}

void ship_docked(int32_t id, FigureRecord& s) {
    BuildingRecord* d = building_get(s.destination_building);
    // The second question also counts idle ticks, so it must be asked only once a tick; asking
    // twice would halve the wait.
    if (figure_ship_lost_dock(id)) {
        sail_out(s);
    } else if (figure_ship_trade_done(id)) {
        sail_out(s);
        if (d) {
            // Frees the slot for the dockers of the next ship.
            d->dock_shipside_docker = 0;
            d->dock_shipside_ticks = 0;
        }
    }
    static constexpr int8_t facing[4] = {2, 4, 6, 0};
    int32_t o = d ? d->dock_orientation : 3;
    // Orientations 0, 1 and 2 give headings 2, 4 and 6; anything else, a missing dock included,
    // gives 0.
    s.direction = facing[o >= 0 && o < 3 ? o : 3];
    s.anim_frame = 0;
    ship_no_route_message_count = 0;
}

// The ship a docker works for while it is still the same figure; null when
// it has gone (its loads are then booked on no trader).
FigureRecord* kept_ship(const FigureRecord& f) {
    if (!figure_serial_matches(f.leader_id, f.target_creation_serial)) return nullptr;
    return live_ship(f.leader_id);
}

// Id and serial have to be written together, since kept_ship accepts the id only while the serial
// matches. The index is not checked here, so pass a ship already found live, as both callers do.
void keep_ship(FigureRecord& f, int32_t ship) {
    f.leader_id = static_cast<int16_t>(ship);
    f.target_creation_serial = figure_records[ship].creation_serial;
}

// Warehouse searches start from the trade centre when there is one, else from the docker's own
// tile. The y comes back through the pointer.
int32_t search_x(const FigureRecord& f, int32_t* y) {
    if (const BuildingRecord* c = building_get(city_current_record().trade_centre_id)) {
        *y = c->y;
        return c->x;
    }
    *y = f.y;
    return f.x;
}

// Lets one docker at a time work beside the ship. A free slot is taken and the wait restarted, and
// the holder renews the dock's tick count. The others check that the holder is still a live docker
// at the ship and clear the slot if not, so a dead or departed holder cannot block the dock.
void docker_at_shipside(int32_t id, FigureRecord& f, BuildingRecord& d) {
    if (d.dock_shipside_docker < 1) {
        d.dock_shipside_docker = static_cast<int16_t>(id);
        f.wait_ticks = 0;
    }
    if (d.dock_shipside_docker == id) {
        d.dock_shipside_ticks = SHIPSIDE_TICKS;
        // Together with the count in docker_load, the holder gains two a tick and reaches the 20
        // of LOAD_TICKS on its tenth tick.
        if (f.action_state == ACTION_DOCKER_LOADING) f.wait_ticks++;
    } else if (!docker_in(d, d.dock_shipside_docker, ACTION_DOCKER_UNLOADING, ACTION_DOCKER_LOADING)) {
        d.dock_shipside_docker = 0;
    }
}

void docker_unload(int32_t id, FigureRecord& f, BuildingRecord& d) {
    f.anim_frame = 0;
    docker_at_shipside(id, f, d);
    // Dockers without the slot stop here, so their wait does not advance until they get it.
    if (d.dock_shipside_docker != id) return;
    if (++f.wait_ticks < UNLOAD_TICKS) return;
    f.action_state = ACTION_DOCKER_IMPORT_OUT;
    f.wait_ticks = 0;
    f.cart_image = static_cast<int16_t>(figure_cart_one_load(f.resource));
    // Given up at once, so the next docker can step in without first having to find the holder
    // gone.
    d.dock_shipside_docker = 0;
}

void docker_load(int32_t id, FigureRecord& f, BuildingRecord& d) {
    f.cart_image = static_cast<int16_t>(figure_cart_one_load(f.resource));
    docker_at_shipside(id, f, d);
    // The slot is not cleared here: another docker at the ship finds its holder no longer
    // unloading or loading and frees it.
    if (++f.wait_ticks >= LOAD_TICKS) {
        f.action_state = ACTION_DOCKER_IDLE;
        f.wait_ticks = 0;
    }
    f.anim_frame = 0;
}

void docker_walk(int32_t id, FigureRecord& f) {
    uint8_t state = f.action_state;
    // On the way to fetch, resource already names the goods to collect, but nothing is on the cart
    // yet, so the picture is asked for with 0.
    f.cart_image = static_cast<int16_t>(figure_cart_one_load(state == ACTION_DOCKER_EXPORT_FETCH ? 0 : f.resource));
    figure_move_on_route(id, 1);
    if (f.direction == FIGURE_MOVE_ARRIVED) {
        // Each walk leads to the standing state that follows it: out with an import to storing,
        // off to fetch to taking, back with an export to loading. A plain return ends idle.
        if (state == ACTION_DOCKER_IMPORT_OUT) f.action_state = ACTION_DOCKER_STORING;
        else if (state == ACTION_DOCKER_EXPORT_FETCH) f.action_state = ACTION_DOCKER_TAKING;
        else if (state == ACTION_DOCKER_EXPORT_BACK) f.action_state = ACTION_DOCKER_LOADING;
        else f.action_state = ACTION_DOCKER_IDLE;
        f.wait_ticks = 0;
    } else if (f.direction == FIGURE_MOVE_BLOCKED) {
        figure_release_route(id);
    } else if (f.direction == FIGURE_MOVE_NO_ROUTE) {
        figure_mark_removed(f);
    }
    // Losing the warehouse removes the docker in every walking state but the plain return, even
    // when it is already on its way back with an export.
    if (state != ACTION_DOCKER_RETURNING) {
        const BuildingRecord* w = building_get(f.destination_building);
        if (!w || w->state != BUILDING_STATE_IN_USE) figure_mark_removed(f);
    }
}

void back_to_dock(FigureRecord& f) {
    f.action_state = ACTION_DOCKER_RETURNING;
    figure_set_destination(f, f.source_x, f.source_y);
    f.wait_ticks = 0;
}

void docker_store(FigureRecord& f, int32_t dock) {
    f.cart_image = static_cast<int16_t>(figure_cart_one_load(f.resource));
    f.anim_frame = 0;
    // Acts on the 11th tick, since ticks 1 to 10 return here.
    if (++f.wait_ticks <= WAREHOUSE_TICKS) return;
    FigureRecord* ship = kept_ship(f);
    // With the ship gone the goods are still delivered, under trade city 0 and with no trader
    // credited.
    int32_t tc = ship ? ship->empire_city_id : 0;
    int stored = trade_import_into_warehouse(f.destination_building, f.resource, tc);
    // Has to come before the attempt to start an export: a successful start sets a new state and
    // destination, which this call would undo if it came later.
    back_to_dock(f);
    // A refused load stays in resource during the walk back and is cleared once the docker is
    // idle.
    if (!stored) return;
    if (ship) trade_trader_count_purchase(f.leader_id, f.resource);
    f.resource = 0;
    figure_docker_start_export(dock);
}

void docker_take(FigureRecord& f, int32_t dock) {
    f.cart_image = static_cast<int16_t>(figure_cart_one_load(0));
    f.anim_frame = 0;
    if (++f.wait_ticks <= WAREHOUSE_TICKS) return;
    FigureRecord* ship = kept_ship(f);
    int32_t tc = ship ? ship->empire_city_id : 0;
    // Sets the way back first. A successful export then changes only the state and keeps this
    // destination, while a failed one may replace both with a trip to another warehouse.
    back_to_dock(f);
    if (trade_export_from_warehouse(f.destination_building, f.resource, tc)) {
        if (ship) trade_trader_count_sale(f.leader_id, f.resource);
        f.action_state = ACTION_DOCKER_EXPORT_BACK;
    } else {
        figure_docker_start_export(dock);
    }
}

// Lets go of a ship that is dead, leaving, or whose trader record has reached SHIP_LOADS in either
// direction. With the boat id cleared, figure_ship_lost_dock answers 1 and the ship sails on its
// next docked tick.
void drop_finished_ship(BuildingRecord& d) {
    if (!d.dock_boat_id) return;
    const FigureRecord* s = live_ship(d.dock_boat_id);
    const TraderRecord* t = s ? trade_trader_of(d.dock_boat_id) : nullptr;
    if (!s || (t && (t->loads_sold >= SHIP_LOADS || t->loads_bought >= SHIP_LOADS)) ||
        s->action_state == ACTION_SHIP_LEAVING)
        d.dock_boat_id = 0;
}

void docker_image(FigureRecord& f) {
    if (f.action_state == FIGURE_ACTION_DYING) f.cart_image = 0;
    f.image = figure_walker_image(f, IMAGE_GROUP_CART_PUSHER);
    // The cart image is cleared at the start of the tick, so 0 means the state set none, as when
    // idle, and the docker is then not drawn at all.
    if (f.cart_image == 0) {
        f.image = 0;
        return;
    }
    int32_t d = figure_drawn_direction(f);
    // Turns the first image of the load into the one for this heading, so it may be added only
    // once a tick.
    f.cart_image = static_cast<int16_t>(f.cart_image + d);
    figure_set_cart_offset(f, d);
}

}  // namespace

// A missing ship counts as having lost its dock. Otherwise the dock must be in use, have workers
// and still name this ship.
int figure_ship_lost_dock(int32_t ship) {
    const FigureRecord* s = figure_get(ship);
    if (!s) return 1;
    const BuildingRecord* d = dock_of(s->destination_building);
    return !d || d->num_workers < 1 || d->dock_boat_id != ship;
}

int figure_ship_trade_done(int32_t ship) {
    FigureRecord* s = figure_get(ship);
    if (!s) return 1;
    const BuildingRecord* d = dock_of(s->destination_building);
    if (!d || d->num_workers < 1) return 1;
    for (int16_t k : d->dock_docker_ids) {
        const FigureRecord* f = figure_get(k);
        // One busy docker keeps the ship in port. The idle count is paused, not reset, so idle
        // spells add up over the stay.
        if (f && f->state == FIGURE_STATE_ALIVE && f->action_state != ACTION_DOCKER_IDLE) return 0;
    }
    // The first nine idle calls answer 0 and the tenth answers 1; the count is then pinned at 11
    // so it cannot creep up further.
    if (++s->dock_wait_ticks < SHIP_IDLE_TICKS) return 0;
    s->dock_wait_ticks = SHIP_IDLE_TICKS + 1;
    return 1;
}

// Works on the current figure and changes nothing unless a warehouse is found, so on 0 the caller
// can go on to try an export.
int figure_docker_start_import(int32_t dock) {
    FigureRecord* f = figure_get(figure_current_id);
    const BuildingRecord* d = building_get(dock);
    if (!f || !d) return 0;
    FigureRecord* s = live_ship(d->dock_boat_id);
    if (!s || s->action_state != ACTION_SHIP_DOCKED || s->trip_loads_sold == 0) return 0;
    int32_t y = 0, x = search_x(*f, &y);
    int32_t w = trade_docker_find_import_warehouse(x, y, s->empire_city_id, d->distance_from_entry, d->road_network_id);
    if (!w) return 0;
    // Taken off the ship when the docker is assigned, not when it is unloaded, so two dockers
    // cannot claim the same load.
    s->trip_loads_sold--;
    f->destination_building = static_cast<int16_t>(w);
    f->wait_ticks = 0;
    f->action_state = ACTION_DOCKER_UNLOADING;
    // Set now but first used after unloading, when docker_unload passes on to the walking state.
    figure_set_destination(*f, map_result_x, map_result_y);
    // The goods are read from the import cursor right after the search, before another docker's
    // search can move it.
    f->resource = static_cast<uint8_t>(city_current_record().docker_import_cursor);
    keep_ship(*f, d->dock_boat_id);
    return 1;
}

int figure_docker_start_export(int32_t dock) {
    FigureRecord* f = figure_get(figure_current_id);
    const BuildingRecord* d = building_get(dock);
    if (!f || !d) return 0;
    FigureRecord* s = live_ship(d->dock_boat_id);
    // Needs a docked ship with room left; loads already being fetched count as bought, because
    // they are booked below at the start of the trip.
    if (!s || s->action_state != ACTION_SHIP_DOCKED || s->trip_loads_bought >= SHIP_LOADS) return 0;
    int32_t y = 0, x = search_x(*f, &y);
    int32_t w = trade_docker_find_export_warehouse(x, y, s->empire_city_id, d->distance_from_entry, d->road_network_id);
    if (!w) return 0;
    s->trip_loads_bought++;
    f->destination_building = static_cast<int16_t>(w);
    f->action_state = ACTION_DOCKER_EXPORT_FETCH;
    f->wait_ticks = 0;
    figure_set_destination(*f, map_result_x, map_result_y);
    f->resource = static_cast<uint8_t>(city_current_record().docker_export_cursor);
    keep_ship(*f, d->dock_boat_id);
    return 1;
}

// Answers 0 for no trade, 1 for importing and 2 for exporting. The first busy docker in the list
// decides, and a missing ship or dock also gives 1.
int32_t figure_dock_trade_activity(int32_t figure) {
    const FigureRecord* s = figure_get(figure);
    if (!s) return 1;
    const BuildingRecord* d = dock_of(s->destination_building);
    if (!d) return 1;
    for (int16_t k : d->dock_docker_ids) {
        const FigureRecord* f = figure_get(k);
        if (!f || f->state != FIGURE_STATE_ALIVE) continue;
        switch (f->action_state) {
            case ACTION_DOCKER_UNLOADING: case ACTION_DOCKER_IMPORT_OUT:
            case ACTION_DOCKER_RETURNING: case ACTION_DOCKER_STORING: return 1;
            case ACTION_DOCKER_LOADING: case ACTION_DOCKER_EXPORT_FETCH:
            case ACTION_DOCKER_EXPORT_BACK: case ACTION_DOCKER_TAKING: return 2;
            default: break;
        }
    }
    return 0;
}

// Counts the dockers standing at the dock, idle or unloading; those walking, loading or at a
// warehouse are left out.
int32_t figure_dock_dockers_present(int32_t dock_id) {
    const BuildingRecord* d = building_get(dock_id);
    if (!d) return 0;
    int32_t n = 0;
    for (int16_t k : d->dock_docker_ids) {
        const FigureRecord* f = figure_get(k);
        if (f && f->state == FIGURE_STATE_ALIVE &&
            (f->action_state == ACTION_DOCKER_IDLE || f->action_state == ACTION_DOCKER_UNLOADING))
            n++;
    }
    return n;
}

// Looks only at figures ahead of the given one in the tile's list: reaching the figure itself ends
// the search with 0.
int figure_docker_on_tile(int32_t figure, int32_t grid_offset) {
    if (!map_offset_valid(grid_offset)) return 0;
    int32_t k = map_figure_ids[grid_offset];
    for (int32_t guard = 0; k > 0 && k != figure && guard < TILE_LIST_GUARD; guard++) {
        const FigureRecord* f = figure_get(k);
        if (!f) return 0;
        if (f->type == FIGURE_DOCKER) return 1;
        k = f->next_on_tile;
    }
    return 0;
}

void figure_action_trade_ship() {
    int32_t id = figure_current_id;
    FigureRecord* s = figure_get(id);
    if (!s) return;
    s->ghost = 0;
    s->is_boat = 1;
    figure_advance_walk_frame(*s);
    s->cart_image = 0;
    switch (s->action_state) {
        case FIGURE_ACTION_FIGHTING: figure_fight_step(id); break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case ACTION_SHIP_ARRIVING:
            // Written on every tick of arrival, so the ship starts its trip with a full stock to
            // sell and nothing bought.
            s->trip_loads_sold = SHIP_LOADS;
            s->trip_loads_bought = 0;
            s->ghost = 1;
            s->anim_frame = 0;
            if (++s->wait_ticks > SHIP_ARRIVAL_WAIT) {
                // With neither a free dock nor a berth, the ship is removed on the spot.
                if (!find_mooring(id, *s, 1)) figure_mark_removed(*s);
                s->wait_ticks = 0;
            }
            break;
        case ACTION_SHIP_AT_BERTH:
            s->anim_frame = 0;
            if (++s->wait_ticks > SHIP_BERTH_WAIT) {
                // The ship at the head of the tile's list keeps its berth and leaves only for a
                // free dock; any other ship on the tile may also be sent to another berth.
                int heads_list = map_offset_valid(s->grid_offset) && map_figure_ids[s->grid_offset] == id;
                find_mooring(id, *s, !heads_list);
                s->wait_ticks = 0;
            }
            break;
        case ACTION_SHIP_TO_BERTH:
        case ACTION_SHIP_TO_DOCK:
        case ACTION_SHIP_LEAVING: ship_sail(id, *s); break;
        case ACTION_SHIP_DOCKED: ship_docked(id, *s); break;
        default: break;
    }
    s->image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_BOATS) + figure_drawn_direction(*s));
}

void figure_action_docker() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    figure_advance_walk_frame(*f);
    f->cart_image = 0;
    BuildingRecord* d = building_get(f->agent_for);
    if (!d || d->state != BUILDING_STATE_IN_USE || (d->type != BUILDING_DOCK && d->type != BUILDING_WHARF)) {
        figure_mark_removed(*f);
        f->image = 0;
        return;
    }
    // Runs in each docker's tick, so with three dockers the count falls by three a round, and 120
    // lasts 40 rounds without renewal.
    if (d->dock_shipside_ticks) d->dock_shipside_ticks--;
    // Done before the switch so that an idle docker cannot start a job for a finished ship.
    drop_finished_ship(*d);
    f->route_class = ROUTE_CLASS_ROADS;
    int32_t dock = f->agent_for;
    switch (f->action_state) {
        case FIGURE_ACTION_FIGHTING: figure_fight_step(id); break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case ACTION_DOCKER_IDLE:
            f->resource = 0;
            // An export is tried only when no import could be started.
            if (!figure_docker_start_import(dock)) figure_docker_start_export(dock);
            f->anim_frame = 0;
            break;
        case ACTION_DOCKER_UNLOADING: docker_unload(id, *f, *d); break;
        case ACTION_DOCKER_LOADING: docker_load(id, *f, *d); break;
        case ACTION_DOCKER_IMPORT_OUT:
        case ACTION_DOCKER_EXPORT_FETCH:
        case ACTION_DOCKER_EXPORT_BACK:
        case ACTION_DOCKER_RETURNING: docker_walk(id, *f); break;
        case ACTION_DOCKER_STORING: docker_store(*f, dock); break;
        case ACTION_DOCKER_TAKING: docker_take(*f, dock); break;
        default: break;
    }
    docker_image(*f);
}
