/*
 * Holds the global figure array and runs the life of its records. figure_create takes the lowest
 * free slot, fills it and links it into its tile's list; figure_delete first removes the
 * references that buildings, trade, routes and tiles hold, then zeroes the record, which frees the
 * slot. Since slots are used again, an id kept elsewhere is checked against the creation serial
 * before it is believed. Names are drawn from one counter per name group, which moves on with each
 * name given.
 */
#include "figures/figure.h"

#include <cstring>

#include "map/building.h"
#include "shell/calc.h"
#include "map/city_record.h"
#include "figures/figure_tile.h"
#include "figures/formation.h"
#include "figures/route.h"
#include "map/grid.h"
#include "scenario/trade.h"
#include "shell/log.h"
#include "shell/random.h"

FigureRecord figure_records[FIGURE_CAPACITY];
int32_t figure_current_id;
int32_t figure_live_count;
int32_t figure_highest_id;
int32_t figure_serial_counter;
int32_t figure_name_counters[FIGURE_NAME_GROUPS];

const FigureTypeProperties& figure_properties(int32_t type) {
    return figure_type_properties[type >= 0 && type < FIGURE_TYPE_COUNT ? type : 0];
}

FigureRecord* figure_get(int32_t id) { return figure_id_valid(id) ? &figure_records[id] : nullptr; }

int32_t figure_create(int32_t city, int32_t type, int32_t x, int32_t y, int32_t direction) {
    int32_t id = 0;
    // The search starts at 1 so that 0 can mean no figure. A slot in FIGURE_STATE_REMOVE still
    // counts as taken until figure_delete zeroes it.
    for (int32_t i = 1; i < FIGURE_CAPACITY; i++) {
        if (figure_records[i].state == FIGURE_STATE_FREE) {
            id = i;
            break;
        }
    }
    if (id == 0) return 0;
    // Fields not set below, such as damage and the attacker ids, keep the zeros left by
    // figure_delete or figure_clear_all.
    FigureRecord& f = figure_records[id];
    f.state = FIGURE_STATE_ALIVE;
    f.ruler = static_cast<uint8_t>(city);
    f.type = static_cast<uint8_t>(type);
    f.free_position = 0;
    f.is_friendly = 1;
    f.creation_serial = static_cast<int16_t>(figure_serial_counter);
    figure_serial_counter = calc_count_next(figure_serial_counter);
    f.direction = static_cast<int8_t>(direction);

    // An x of -1 turns into 255 in the byte fields, while the grid offset below is worked out from
    // the unconverted values.
    uint8_t tx = static_cast<uint8_t>(x), ty = static_cast<uint8_t>(y);
    f.x = f.previous_x = f.source_x = f.destination_x = tx;
    f.y = f.previous_y = f.source_y = f.destination_y = ty;
    int32_t offset = map_grid_offset(x, y);
    if (!map_offset_valid(offset)) {
        // Only (-1, -1) is meant to leave the map; anything further out would
        // link the figure into a list outside the grids.
        log_line("ERR:figure placed outside the grid ", nullptr, log_number(offset));
        offset = -1;
    }
    f.grid_offset = static_cast<int16_t>(offset);
    // Exact positions count fifteenths of a tile: tile 10 lies at 150. Even 255 gives 3825, which
    // fits 16 bits.
    f.exact_x = static_cast<int16_t>(tx * 15);
    f.exact_y = static_cast<int16_t>(ty * 15);
    f.progress_on_tile = 15;
    f.phrase_own_index = f.phrase_city_index = static_cast<uint8_t>(rand_a_bits7 & 3);

    // The name depends on the type, so this has to follow the assignment above.
    figure_assign_name(id);
    figure_tile_link(id);
    if (type == FIGURE_TRADE_CARAVAN || type == FIGURE_TRADE_SHIP) trade_trader_allocate(id);
    // Raised here but not lowered by figure_delete, so it is an upper bound and the slot it names
    // may be free.
    if (id > figure_highest_id) figure_highest_id = id;
    return id;
}

namespace {

// Types whose deletion leaves every building alone.
int figure_touches_no_building(int32_t type) {
    switch (type) {
        case FIGURE_EXPLOSION: case FIGURE_LEGION_STANDARD: case FIGURE_PATRICIAN:
        case FIGURE_ENEMY_ARROW: case FIGURE_JAVELIN: case FIGURE_BALLISTA_BOLT:
        case FIGURE_FISHING_MARKER: case FIGURE_DELIVERY_BOY: case FIGURE_SHEEP:
        case FIGURE_WOLF: case FIGURE_ZEBRA: case FIGURE_ENEMY_JAVELIN:
            return 1;
        default:
            return 0;
    }
}

// Which field of the building names the figure depends on the figure's type. Each branch compares
// with the id first, so a slot that now belongs to another figure is kept.
void figure_unhook_home(const FigureRecord& f, int32_t id) {
    if (figure_touches_no_building(f.type)) return;
    BuildingRecord* home = building_get(f.agent_for);
    if (!home) return;
    switch (f.type) {
        case FIGURE_LABOUR_SEEKER:
        case FIGURE_MARKET_BUYER:
            if (home->figure_id2 == id) home->figure_id2 = 0;
            break;
        case FIGURE_BALLISTA:
            if (home->figure_id4 == id) home->figure_id4 = 0;
            break;
        case FIGURE_DOCKER:
            // The loop variable is a reference, so the zero lands in the building's own array.
            for (int16_t& docker : home->dock_docker_ids) {
                if (docker == id) docker = 0;
            }
            break;
        default:
            // Only the walker the home names: clearing the field for a walker
            // it has already replaced would let it send one more.
            if (home->figure_id == id) home->figure_id = 0;
            break;
    }
}

}  // namespace

// The steps read ids and positions from the record, so it may be zeroed only after the last of
// them. Pointers to the record stay usable but then show a free slot.
void figure_delete(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f) return;
    // The count rises with the deletion, whatever caused it, and not with the deadly strike.
    if (f->type == FIGURE_ENEMY_LEGION_HEAVY) city_current_record().figures_imperial_soldiers_killed++;
    figure_unhook_home(*f, id);
    if (f->empire_city_id) trade_city_release_trader(f->empire_city_id, id);
    if (f->immigrant_to) {
        // Only its own reservation: another migrant may hold the house now.
        BuildingRecord* house = building_get(f->immigrant_to);
        if (house && house->immigrant_figure_id == id) house->immigrant_figure_id = 0;
    }
    figure_release_route(id);
    figure_tile_unlink(id);
    // All zeros also means FIGURE_STATE_FREE, which is what hands the slot back to figure_create.
    std::memset(f, 0, sizeof *f);
}

// Nothing is unhooked here: buildings, routes and tile lists that hold figure ids are not touched,
// and the serial and name counters go on from where they were.
void figure_clear_all() {
    std::memset(figure_records, 0, sizeof figure_records);
    figure_highest_id = 0;
}

int figure_serial_matches(int32_t id, int32_t serial) {
    const FigureRecord* f = figure_get(id);
    return f && f->state == FIGURE_STATE_ALIVE &&
           static_cast<uint16_t>(f->creation_serial) == static_cast<uint16_t>(serial);
}

int figure_target_is_valid(int32_t id) {
    const FigureRecord* f = figure_get(id);
    if (!f || f->target_figure_id <= 0) return 0;
    const FigureRecord* t = figure_get(f->target_figure_id);
    // Dying needs its own test, because a dying figure is still in FIGURE_STATE_ALIVE and its
    // serial still matches.
    return t && t->action_state != FIGURE_ACTION_DYING &&
           figure_serial_matches(f->target_figure_id, f->target_creation_serial);
}

void figure_sink_ships() {
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        FigureRecord& f = figure_records[id];
        if (f.state != FIGURE_STATE_ALIVE) continue;
        BuildingRecord* moored = nullptr;
        if (f.type == FIGURE_TRADE_SHIP) {
            // A trade ship finds its dock through its destination, a fishing boat its wharf
            // through its home building.
            moored = building_get(f.destination_building);
        } else if (f.type == FIGURE_FISHING_BOAT) {
            moored = building_get(f.agent_for);
        } else {
            continue;
        }
        if (moored) moored->dock_boat_id = 0;  // the same word as wharf_boat_id
        f.agent_for = 0;
        f.type = FIGURE_SHIPWRECK;
        f.wait_ticks = 0;
    }
}

void figure_names_randomise() {
    for (int32_t& counter : figure_name_counters) {
        // A fresh draw for each counter; without it the groups would share one starting value. The
        // start is 0..15, and one beyond a shorter cycle is set to 0 by figure_assign_name.
        rand_next();
        counter = rand_a_bits7 & 15;
    }
}

int32_t figure_name_group(int32_t type, int32_t enemy_kind) {
    if (type < 0 || type >= FIGURE_TYPE_COUNT) return 0;
    int32_t group = figure_name_group_by_type[type];
    // The table entry -2 means that the group depends on the enemy kind; other entries, negative
    // ones included, are returned as they stand.
    if (group != -2) return group;
    switch (enemy_kind) {
        case 7: return 5;
        case 8: return 14;
        case 9: return 15;
        case 1: case 5: case 10: return 16;
        default: return 13;
    }
}

void figure_assign_name(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f) return;
    int32_t group = figure_name_group(f->type, formation_enemy_type(f->formation_id));
    // A type without a name group keeps the name field it has.
    if (group < 0) return;
    const FigureNameGroup& g = figure_name_groups[group];
    // A reference, so the step below is kept for the next figure. With a cycle of 20, counter 19
    // gives base + 19 and then returns to 0.
    int32_t& counter = figure_name_counters[group];
    // A counter from a damaged saved game starts its cycle again.
    if (counter < 0 || counter >= g.cycle) counter = 0;
    f->name = static_cast<int16_t>(g.base + counter);
    if (++counter >= g.cycle) counter = 0;
}
