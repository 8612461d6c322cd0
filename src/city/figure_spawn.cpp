/*
 * Gives every building in use a turn, in order of id, to send out the figures its type provides. A
 * typical turn marks the building for the problem overlay, checks its walker link, finds a road
 * tile, seeks labour and creates a walker once a delay set by staffing has passed. Building and
 * walker are tied both ways, by figure_id and agent_for. The map searches leave their tile in the
 * shared map_result_x and map_result_y, so a turn copies it before anything else can overwrite it.
 * Choices about goods, production and soldiers go through figure_spawn_hooks, and an unset hook
 * skips its step.
 */
#include "city/figure_spawn.h"

#include "map/building.h"
#include "map/city_record.h"
#include "city/city_message.h"
#include "figures/figure.h"
#include "figures/movement.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/footprint.h"
#include "map/direction.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/tile_area.h"
#include "map/tile_query.h"
#include "map/model.h"
#include "shell/calc.h"

FigureSpawnHooks figure_spawn_hooks;
// Shared by all patrician houses in one pass, so that at most one of them sends a walker.
int32_t patrician_sent_this_week;
// A tower sets this to 2 and each pass takes 1 off at its start, so a request still stands at 1
// while the next pass runs, even for buildings with lower ids than the tower.
int32_t sentry_request_weeks;

namespace {

using Delays = int32_t[5];

// Each row is indexed by the staffing bracket, from full staff to hardly any, and holds the turns
// to let pass: 0 sends on every turn, 15 on every sixteenth.
constexpr Delays delays_civic = {0, 1, 3, 7, 15};
constexpr Delays delays_entertainer = {3, 7, 15, 29, 44};
constexpr Delays delays_lion_pit = {5, 10, 20, 35, 60};
constexpr Delays delays_chariot_pit = {7, 15, 30, 60, 90};
constexpr Delays delays_hippodrome = {7, 15, 30, 50, 80};
constexpr Delays delays_colosseum = {6, 12, 20, 40, 70};
constexpr Delays delays_market = {2, 5, 10, 20, 30};
constexpr Delays delays_temple = {3, 7, 10, 15, 20};
constexpr Delays delays_barracks = {8, 12, 16, 32, 48};
// Progress a turn by staffing bracket; here the larger number is the faster.
constexpr int32_t shipyard_progress[5] = {10, 8, 6, 4, 2};
constexpr int32_t PATRICIAN_WEEKS = 40;
// The boat comes when progress exceeds this: 16 turns at full staff (16 times 10 is 160), 80 turns
// in the lowest bracket.
constexpr int32_t SHIPYARD_BOAT_READY = 159;

constexpr uint8_t ACTION_STORAGE_CART = 50;
constexpr uint8_t ACTION_CART = 20;
constexpr uint8_t ACTION_ROAMING = 125;
constexpr uint8_t ACTION_BUYER = 145;
constexpr uint8_t ACTION_BUYER_STAYS = 146;
constexpr uint8_t ACTION_ENTERTAINER_TO_VENUE = 90;
constexpr uint8_t ACTION_ENTERTAINER_ROAMING = 94;
constexpr uint8_t ACTION_DOCKER_IDLE = 132;
constexpr uint8_t ACTION_BALLISTA = 180;
constexpr uint8_t ACTION_BOAT = 190;
constexpr uint8_t ACTION_NATIVE = 158;
constexpr uint8_t ACTION_NATIVE_TRADER = 162;
constexpr uint8_t ACTION_CHARIOT = 200;
constexpr uint8_t ACTION_TAX_COLLECTOR = 40;
constexpr uint8_t ACTION_ENGINEER = 60;
constexpr uint8_t ACTION_PREFECT = 70;

// One building's turn: its record and the road tile its figures start from.
struct Turn {
    int32_t id;
    // A reference into building_records, so changes made during the turn go straight to the
    // record.
    BuildingRecord& b;
    int32_t road_x = 0, road_y = 0;
};

int32_t image_of(int group, int32_t offset = 0) { return image_group_start[group] + offset; }

// A type whose model needs no labourers gives 0, as if unstaffed, which also spares the division
// by zero.
int32_t staffing(const BuildingRecord& b) {
    int32_t laborers = building_model_row(b.type).laborers;
    return laborers > 0 ? b.num_workers * 100 / laborers : 0;
}

// Bracket 0 is full staff and 4 is anything from 1 to 24 percent; -1 means no staff and must not
// be used as an index. 60 percent gives 2.
int32_t bracket_of(int32_t percent) {
    if (percent >= 100) return 0;
    if (percent >= 75) return 1;
    if (percent >= 50) return 2;
    if (percent >= 25) return 3;
    if (percent >= 1) return 4;
    return -1;
}

// Counts the week toward the next figure; 1 when it is due.
int delay_due(BuildingRecord& b, int32_t delay) {
    b.figure_spawn_delay++;
    // Counted first and compared after, so a delay of 3 is due on the fourth call.
    if (b.figure_spawn_delay <= delay) return 0;
    b.figure_spawn_delay = 0;
    return 1;
}

// Unstaffed, the counter does not move.
int delay_due(BuildingRecord& b, const Delays& delays) {
    // At 60 percent a civic building uses delay 3; at 0 percent the bracket is -1 and the test
    // stops before the table is read.
    int32_t k = bracket_of(staffing(b));
    return k >= 0 && delay_due(b, delays[k]);
}

void problem_mark(BuildingRecord& b) {
    // Marks only buildings that no house covers; the mark was cleared at the start of the turn.
    if (b.houses_covered < 1) b.show_on_problem_overlay = 2;
}

// The later parts of a building take its mark.
void copy_mark_to_parts(BuildingRecord& b) {
    // Follows the next links only, so it has to start from the first part, and it stops at the
    // first link without a record.
    int32_t next = b.next_part_building_id;
    for (int32_t i = 0; i < BUILDING_PART_CHAIN_MAX; i++) {
        BuildingRecord* part = building_get(next);
        if (!part) return;
        part->show_on_problem_overlay = b.show_on_problem_overlay;
        next = part->next_part_building_id;
    }
}

// Takes the result of a search that has just run. When nothing was found the old coordinates stay,
// and the callers give up their turn.
int road(Turn& t, int found) {
    if (!found) return 0;
    t.road_x = map_result_x;
    t.road_y = map_result_y;
    return 1;
}
int road(Turn& t) { return road(t, map_best_road_tile(t.b.x, t.b.y, t.b.size)); }

// Seeks labour while houses_covered is below the threshold, or regardless of it when also is set.
// The road tile is written back to the shared result because building_spawn_labour_seeker reads
// its starting tile there.
void labour_seeker(Turn& t, int32_t threshold, int also = 0) {
    if (t.b.houses_covered < threshold || also) {
        map_result_x = t.road_x;
        map_result_y = t.road_y;
        building_spawn_labour_seeker(t.id);
    }
}

// Ties the figure to the building but leaves the building's own link to the caller, since
// different figures are kept in different fields. Null when no figure could be made.
FigureRecord* create(Turn& t, int32_t type, int32_t x, int32_t y, int32_t direction, uint8_t action) {
    FigureRecord* f = figure_get(figure_create(t.b.city_id, type, x, y, direction));
    if (!f) return nullptr;
    f->agent_for = static_cast<int16_t>(t.id);
    f->action_state = action;
    return f;
}

// The figure's place in figure_records, so the pointer has to lie in that array.
int32_t id_of(const FigureRecord* f) { return f ? static_cast<int32_t>(f - figure_records) : 0; }

// The building's main walker, at the road tile.
FigureRecord* send_main(Turn& t, int32_t type, uint8_t action, int32_t direction = DIR_NORTH) {
    FigureRecord* f = create(t, type, t.road_x, t.road_y, direction, action);
    // Replaces any earlier walker in the link, so callers that want only one out test for it
    // beforehand.
    if (f) t.b.figure_id = static_cast<int16_t>(id_of(f));
    return f;
}

void send_roamer(Turn& t, int32_t type, uint8_t action, int32_t direction = DIR_NORTH) {
    if (FigureRecord* f = send_main(t, type, action, direction)) figure_roam_start(id_of(f));
}

void send_cart(Turn& t, int32_t type, uint8_t action, int32_t resource) {
    if (FigureRecord* f = send_main(t, type, action, DIR_SOUTH)) f->resource = static_cast<uint8_t>(resource);
}

// Not a pure question: when no such walker is out, the building's figure_id is cleared.
int alive(Turn& t, int32_t a, int32_t b = FIGURE_NONE) { return building_has_figure_of_type(t.id, a, b); }

int population() { return city_records[CITY_PLAYER].population > 0; }

// Unlike alive, this leaves the links untouched and does not ask which building the figure belongs
// to, so it suits the other link fields.
int live_of_type(int32_t id, int32_t type) {
    const FigureRecord* f = figure_get(id);
    return f && f->state == FIGURE_STATE_ALIVE && f->type == type;
}

// A roaming service walker: staffed, sent by delay while none of its kind is out.
void service_walker(Turn& t, int32_t alive_type, int32_t walker, const Delays& delays, int32_t threshold = 51) {
    problem_mark(t.b);
    // Asked before the road test, so a dead link is dropped even when the building has lost its
    // road.
    int out = alive(t, alive_type);
    if (!road(t)) return;
    labour_seeker(t, threshold);
    if (!out && delay_due(t.b, delays)) send_roamer(t, walker, ACTION_ROAMING);
}

void warehouse(Turn& t) {
    problem_mark(t.b);
    copy_mark_to_parts(t.b);
    // The search first treats the warehouse as its own single tile and only then as the whole 3 by
    // 3 block.
    if (!road(t, map_best_road_tile(t.b.x, t.b.y, 1)) && !road(t, map_best_road_tile(t.b.x, t.b.y, 3))) return;
    labour_seeker(t, 101);
    if (alive(t, FIGURE_STORAGE_CART) || !figure_spawn_hooks.warehouse_choose_task) return;
    // Filled in by the hook and used only for task 0, where the cart leaves without a resource and
    // fetch_index says what to bring back.
    int32_t fetch = 0;
    int32_t task = figure_spawn_hooks.warehouse_choose_task(t.id, &fetch);
    // Negative means there is nothing to do; 0 is a valid task.
    if (task < 0) return;
    if (FigureRecord* f = send_main(t, FIGURE_STORAGE_CART, ACTION_STORAGE_CART, DIR_SOUTH)) {
        f->resource = static_cast<uint8_t>(task);
        if (task == 0) f->fetch_index = static_cast<uint8_t>(fetch);
    }
}

void granary(Turn& t) {
    problem_mark(t.b);
    // A granary is reached only by road at the middle of a side, so a road touching its corner
    // does not do.
    if (!road(t, map_road_at_side_middle(t.b.x, t.b.y))) return;
    labour_seeker(t, 101);
    if (alive(t, FIGURE_STORAGE_CART) || !figure_spawn_hooks.granary_choose_task) return;
    int32_t task = figure_spawn_hooks.granary_choose_task(t.id);
    if (task >= 0) send_cart(t, FIGURE_STORAGE_CART, ACTION_STORAGE_CART, task);
}

void tower(Turn& t) {
    problem_mark(t.b);
    if (!road(t)) return;
    labour_seeker(t, 51);
    if (t.b.num_workers <= 0) return;
    // Read before the alive call below, which may clear figure_id.
    int has_sentry = live_of_type(t.b.figure_id, FIGURE_TOWER_SENTRY);
    // The ballista appears only once a sentry is on duty, and has a link of its own so that it
    // does not displace him.
    if (!live_of_type(t.b.figure_id4, FIGURE_BALLISTA) && has_sentry) {
        FigureRecord* f = create(t, FIGURE_BALLISTA, t.b.x, t.b.y, DIR_NORTH, ACTION_BALLISTA);
        if (f) t.b.figure_id4 = static_cast<int16_t>(id_of(f));
    }
    // The tower makes no sentry itself; it only raises the request.
    if (!alive(t, FIGURE_TOWER_SENTRY)) sentry_request_weeks = 2;
}

// Engineers and prefects: labour is sought up to a higher cover than for most services, and at
// full staff a walker that has gone is replaced on the next turn.
void civic_walker(Turn& t, int32_t type, uint8_t action) {
    problem_mark(t.b);
    int out = alive(t, type);
    if (!road(t)) return;
    labour_seeker(t, 101);
    if (!out && delay_due(t.b, delays_civic)) send_roamer(t, type, action);
}

// Entertainer schools: performers walk to a venue, sent even while others are out.
void school_of(Turn& t, int32_t type, const Delays& delays) {
    problem_mark(t.b);
    if (!road(t)) return;
    labour_seeker(t, 51);
    // figure_id is left with the latest performer; those sent earlier walk on without a link from
    // the school.
    if (delay_due(t.b, delays)) send_main(t, type, ACTION_ENTERTAINER_TO_VENUE);
}

// Both counters have to be empty; one running show is enough to make this 0.
int no_shows(const BuildingRecord& b) { return b.venue_days_1 == 0 && b.venue_days_2 == 0; }

void post_popup(int32_t type) {
    city_message_popup_flag = 1;
    city_message_post(type, 0, 0);
}

void amphitheatre(Turn& t) {
    problem_mark(t.b);
    int out = alive(t, FIGURE_ACTOR, FIGURE_GLADIATOR);
    if (!road(t)) return;
    // A venue without any show seeks labour even when its house cover is sufficient.
    labour_seeker(t, 51, no_shows(t.b));
    if (out || !delay_due(t.b, delays_entertainer)) return;
    // In an amphitheatre venue_days_1 belongs to gladiators, so an actor goes round while no
    // gladiator show is running.
    send_roamer(t, t.b.venue_days_1 == 0 ? FIGURE_ACTOR : FIGURE_GLADIATOR, ACTION_ENTERTAINER_ROAMING);
}

void theatre(Turn& t) {
    problem_mark(t.b);
    int out = alive(t, FIGURE_ACTOR);
    if (!road(t)) return;
    labour_seeker(t, 51, t.b.venue_days_1 == 0);
    if (!out && delay_due(t.b, delays_entertainer)) send_roamer(t, FIGURE_ACTOR, ACTION_ENTERTAINER_ROAMING);
}

void hippodrome(Turn& t) {
    problem_mark(t.b);
    copy_mark_to_parts(t.b);
    int out = alive(t, FIGURE_CHARIOTEER);
    // The search takes in all three parts of the track, not just the first.
    if (!road(t, map_best_road_tile_triple(t.b.x, t.b.y))) return;
    labour_seeker(t, 51, t.b.venue_days_1 == 0);
    if (out || !delay_due(t.b, delays_hippodrome)) return;
    send_roamer(t, FIGURE_CHARIOTEER, ACTION_ENTERTAINER_ROAMING);
    CityRecord& city = city_records[CITY_PLAYER];
    // New chariots wait until none is left on the track, so a race is never doubled.
    if (city.chariots_alive != 0) return;
    for (int32_t i = 0; i < 2; i++) {
        // The two start side by side, one tile apart in y, numbered 0 and 1 in resource and with
        // speed multipliers 3 and 2.
        FigureRecord* f = create(t, FIGURE_HIPPODROME_CHARIOT, t.b.x + 2, t.b.y + 1 + i, DIR_EAST, ACTION_CHARIOT);
        if (!f) continue;
        f->resource = static_cast<uint8_t>(i);
        f->speed_multiplier = static_cast<uint8_t>(3 - i);
    }
    if (t.b.venue_days_1 != 0 && !city.hippodrome_message_shown) {
        city.hippodrome_message_shown = 1;
        post_popup(MESSAGE_HIPPODROME_OPENED);
    }
}

void colosseum(Turn& t) {
    problem_mark(t.b);
    int out = alive(t, FIGURE_GLADIATOR, FIGURE_LION_TAMER);
    if (!road(t)) return;
    labour_seeker(t, 51, no_shows(t.b));
    if (out || !delay_due(t.b, delays_colosseum)) return;
    // Here venue_days_1 belongs to lion tamers, so a gladiator goes round while they have no show.
    send_roamer(t, t.b.venue_days_1 == 0 ? FIGURE_GLADIATOR : FIGURE_LION_TAMER, ACTION_ENTERTAINER_ROAMING);
    CityRecord& city = city_records[CITY_PLAYER];
    // The flag lives in the city record, so the opening is announced once for the city and not for
    // each colosseum.
    if (!no_shows(t.b) && !city.colosseum_message_shown) {
        city.colosseum_message_shown = 1;
        post_popup(MESSAGE_COLOSSEUM_OPENED);
    }
}

void market_buyer(Turn& t) {
    // The link is shared with the labour seeker, so while either is out no buyer leaves. A dead
    // link is only cleared here; the next buyer can go on a later turn at the earliest.
    if (t.b.figure_id2) {
        const FigureRecord* f = figure_get(t.b.figure_id2);
        if (!f || f->state != FIGURE_STATE_ALIVE ||
            (f->type != FIGURE_MARKET_BUYER && f->type != FIGURE_LABOUR_SEEKER))
            t.b.figure_id2 = 0;
        return;
    }
    if (!road(t) || !figure_spawn_hooks.market_choose_supplier) return;
    int32_t supplier = figure_spawn_hooks.market_choose_supplier(t.id);
    BuildingRecord* s = building_get(supplier);
    if (!s) return;
    FigureRecord* f = create(t, FIGURE_MARKET_BUYER, t.road_x, t.road_y, DIR_NORTH, ACTION_BUYER);
    if (!f) return;
    t.b.figure_id2 = static_cast<int16_t>(id_of(f));
    f->destination_building = static_cast<int16_t>(supplier);
    f->fetch_index = t.b.market_fetch_slot;
    // The second search, with size 3, helps suppliers whose record covers less than their whole
    // block, such as a warehouse.
    if (map_best_road_tile(s->x, s->y, s->size) || map_best_road_tile(s->x, s->y, 3)) {
        f->destination_x = static_cast<uint8_t>(map_result_x);
        f->destination_y = static_cast<uint8_t>(map_result_y);
        f->destination_grid_offset = static_cast<int16_t>(map_grid_offset(map_result_x, map_result_y));
    } else {
        // Without a road at the supplier the buyer still exists but has no destination set.
        f->action_state = ACTION_BUYER_STAYS;
    }
}

void market(Turn& t) {
    market_update_image(t.id);
    problem_mark(t.b);
    if (!road(t)) return;
    labour_seeker(t, 51);
    if (staffing(t.b) <= 0) return;
    // The trader comes first: while none is out and the delay still runs, no buyer is sent either.
    if (!alive(t, FIGURE_MARKET_TRADER)) {
        if (!delay_due(t.b, delays_market)) return;
        send_roamer(t, FIGURE_MARKET_TRADER, ACTION_ROAMING);
    }
    market_buyer(t);
}

void baths(Turn& t) {
    // Refreshed first, because the water test below reads the flag this sets.
    baths_update_water_and_image(t.id);
    problem_mark(t.b);
    // Dry baths are marked even when houses are covered.
    if (!t.b.has_water_access) t.b.show_on_problem_overlay = 2;
    int out = alive(t, FIGURE_BATHHOUSE_WORKER);
    if (!road(t) || !t.b.has_water_access) return;
    labour_seeker(t, 51);
    if (!out && delay_due(t.b, delays_entertainer)) send_roamer(t, FIGURE_BATHHOUSE_WORKER, ACTION_ROAMING);
}

void school(Turn& t) {
    problem_mark(t.b);
    int out = alive(t, FIGURE_SCHOOL_CHILD);
    if (!road(t)) return;
    labour_seeker(t, 51);
    if (out || !delay_due(t.b, delays_entertainer)) return;
    // Four children leave together, but only the first is linked, so the next group depends on
    // that one alone. If figures run out part way, those already made still go.
    int16_t first = 0;
    for (int32_t i = 0; i < 4; i++) {
        FigureRecord* f = create(t, FIGURE_SCHOOL_CHILD, t.road_x, t.road_y, DIR_NORTH, ACTION_ROAMING);
        if (!f) break;
        if (!first) first = static_cast<int16_t>(id_of(f));
        figure_roam_start(id_of(f));
    }
    if (first) t.b.figure_id = first;
}

void temple(Turn& t) {
    problem_mark(t.b);
    int out = alive(t, FIGURE_PRIEST);
    if (!road(t)) return;
    labour_seeker(t, 51);
    if (out) return;
    // A temple that needs no labourers would never be due by staffing, so it uses a fixed delay
    // and sends on every eighth turn.
    int due = building_model_row(t.b.type).laborers == 0 ? delay_due(t.b, 7) : delay_due(t.b, delays_temple);
    if (due) send_roamer(t, FIGURE_PRIEST, ACTION_ROAMING);
}

void mission_post(Turn& t) {
    if (alive(t, FIGURE_MISSIONARY) || !road(t) || !population()) return;
    // Set as soon as a post has a road and the city has people, before any missionary leaves;
    // native centres wait for it before they trade.
    city_records[CITY_PLAYER].mission_in_place = 1;
    if (delay_due(t.b, 1)) send_roamer(t, FIGURE_MISSIONARY, ACTION_ROAMING);
}

// 1 to 49 percent staff gives one docker, 50 to 74 two, and 75 or more three.
int32_t dockers_wanted(const BuildingRecord& b) {
    int32_t p = staffing(b);
    if (p <= 0) return 0;
    if (p < 50) return 1;
    if (p < 75) return 2;
    return 3;
}

void dock(Turn& t) {
    problem_mark(t.b);
    if (!road(t)) return;
    labour_seeker(t, 51);
    int32_t have = 0, last = -1, first_empty = -1;
    for (int32_t i = 0; i < 3; i++) {
        int16_t& d = t.b.dock_docker_ids[i];
        // Slots of dockers no longer alive are freed before counting, so the comparison below
        // rests on live figures.
        if (d && !live_of_type(d, FIGURE_DOCKER)) d = 0;
        if (d) {
            have++;
            last = i;
        } else if (first_empty < 0) {
            first_empty = i;
        }
    }
    int32_t wanted = dockers_wanted(t.b);
    // One docker is added or dismissed a turn. Going from three to one takes two turns, starting
    // with the highest slot.
    if (have > wanted) {
        // The slot keeps its id for now; the next turn finds the figure no longer alive and frees
        // it.
        figure_records[t.b.dock_docker_ids[last]].state = FIGURE_STATE_REMOVE;
    } else if (have < wanted) {
        // Fewer than wanted means fewer than three, so a free slot was found above.
        if (FigureRecord* f = create(t, FIGURE_DOCKER, t.road_x, t.road_y, DIR_SOUTH, ACTION_DOCKER_IDLE))
            t.b.dock_docker_ids[first_empty] = static_cast<int16_t>(id_of(f));
    }
}

void wharf(Turn& t) {
    problem_mark(t.b);
    if (t.b.wharf_boat_id && !live_of_type(t.b.wharf_boat_id, FIGURE_FISHING_BOAT)) t.b.wharf_boat_id = 0;
    if (!road(t)) return;
    labour_seeker(t, 51);
    // In a wharf figure_spawn_delay is not a counter but a signal: anything other than 0 means a
    // catch is waiting for a cart.
    if (alive(t, FIGURE_CART_PUSHER) || !t.b.figure_spawn_delay) return;
    t.b.figure_spawn_delay = 0;
    t.b.wharf_catch_loads = 0;
    t.b.output_resource_id = 6;
    if (FigureRecord* f = send_main(t, FIGURE_CART_PUSHER, ACTION_CART, DIR_SOUTH)) {
        f->resource = 6;
        f->wait_ticks = 30;
    }
}

void shipyard(Turn& t) {
    problem_mark(t.b);
    if (!road(t)) return;
    labour_seeker(t, 51);
    if (alive(t, FIGURE_FISHING_BOAT)) return;
    int32_t k = bracket_of(staffing(t.b));
    // Without staff progress stands still but is not lost.
    t.b.industry_progress = static_cast<int16_t>(t.b.industry_progress + (k >= 0 ? shipyard_progress[k] : 0));
    if (t.b.industry_progress <= SHIPYARD_BOAT_READY) return;
    // Progress is spent before the water is looked for, so a yard without open water beside it
    // begins again from 0.
    t.b.industry_progress = 0;
    if (!map_open_water_beside(t.b.x, t.b.y, t.b.size)) return;
    // The boat starts on the water tile just found, not at the road.
    FigureRecord* boat = create(t, FIGURE_FISHING_BOAT, map_result_x, map_result_y, DIR_NORTH, ACTION_BOAT);
    if (boat) t.b.figure_id = static_cast<int16_t>(id_of(boat));
}

void native_hut(Turn& t) {
    int32_t o = t.b.grid_offset;
    // The tile's random value picks one of two pictures, and since it belongs to the tile the hut
    // keeps the same look every turn.
    if (map_offset_valid(o)) map_images[o] = static_cast<uint16_t>(image_of(IMAGE_GROUP_NATIVE_HUTS, map_random[o] & 1));
    // Natives need no road: any free tile or road beside the hut will do.
    if (alive(t, FIGURE_NATIVE) || t.b.sub_type <= 0 || !map_free_or_road_beside(t.b.x, t.b.y, 1)) return;
    int32_t x = map_result_x, y = map_result_y;
    if (delay_due(t.b, 4)) {
        FigureRecord* f = create(t, FIGURE_NATIVE, x, y, DIR_NORTH, ACTION_NATIVE);
        if (f) t.b.figure_id = static_cast<int16_t>(id_of(f));
    }
}

void native_centre(Turn& t) {
    // Picture 2 of the group follows the two for huts; the footprint is written every turn, even
    // while no mission stands.
    footprint_add(t.id, t.b.x, t.b.y, 2, 2, image_of(IMAGE_GROUP_NATIVE_HUTS, 2), TERRAIN_BUILDING);
    if (city_records[CITY_PLAYER].mission_in_place <= 0) return;
    if (alive(t, FIGURE_NATIVE_TRADER) || !map_free_or_road_beside(t.b.x, t.b.y, 2)) return;
    int32_t x = map_result_x, y = map_result_y;
    if (delay_due(t.b, 8)) {
        FigureRecord* f = create(t, FIGURE_NATIVE_TRADER, x, y, DIR_NORTH, ACTION_NATIVE_TRADER);
        if (f) t.b.figure_id = static_cast<int16_t>(id_of(f));
    }
}

void barracks(Turn& t) {
    problem_mark(t.b);
    if (!road(t)) return;
    labour_seeker(t, 101);
    // The counter has already restarted at this point, so a turn on which nobody can be sent still
    // costs the full delay.
    if (!delay_due(t.b, delays_barracks) || !road(t)) return;
    const FigureSpawnHooks& h = figure_spawn_hooks;
    // Towers come before legions: a recruit is considered only when no sentry was sent.
    if (h.figure_sentry_send && h.figure_sentry_send(t.id)) return;
    // The recruit hook is given only the building, so the starting tile is handed over in the
    // shared result.
    map_result_x = t.road_x;
    map_result_y = t.road_y;
    if (h.formation_legion_recruit) h.formation_legion_recruit(t.id);
}

void government(Turn& t) {
    if (t.b.type == BUILDING_SENATE) senate_update_image(t.id);
    problem_mark(t.b);
    int out = alive(t, FIGURE_TAX_COLLECTOR);
    if (!road(t)) return;
    labour_seeker(t, 51);
    // Sent without starting to roam, unlike the other civic walkers.
    if (!out && delay_due(t.b, delays_civic)) send_main(t, FIGURE_TAX_COLLECTOR, ACTION_TAX_COLLECTOR);
}

void patrician_house(Turn& t) {
    if (!road(t)) return;
    t.b.figure_spawn_delay++;
    // Due from the 41st turn. A house that finds the week's patrician already sent keeps its count
    // and tries again next turn, so waiting costs it nothing more.
    if (t.b.figure_spawn_delay <= PATRICIAN_WEEKS || patrician_sent_this_week) return;
    patrician_sent_this_week = 1;
    t.b.figure_spawn_delay = 0;
    send_roamer(t, FIGURE_PATRICIAN, ACTION_ROAMING, DIR_SOUTH);
}

void producer(Turn& t) {
    problem_mark(t.b);
    if (!road(t)) return;
    labour_seeker(t, 51);
    if (alive(t, FIGURE_CART_PUSHER)) return;
    const FigureSpawnHooks& h = figure_spawn_hooks;
    // Asked only when no cart is out, so finished goods wait in the building until the last cart
    // is gone.
    if (!h.industry_production_done || !h.industry_production_done(t.id)) return;
    if (h.industry_start_new_cycle) h.industry_start_new_cycle(t.id);
    if (FigureRecord* f = send_main(t, FIGURE_CART_PUSHER, ACTION_CART, DIR_SOUTH)) {
        f->resource = t.b.output_resource_id;
        f->wait_ticks = 30;
    }
}

// Single types go through the switch; families of types are told apart by range afterwards.
void building_turn(Turn& t) {
    int32_t type = t.b.type;
    switch (type) {
        case BUILDING_WAREHOUSE: warehouse(t); return;
        case BUILDING_GRANARY: granary(t); return;
        case BUILDING_TOWER: tower(t); return;
        case BUILDING_ENGINEER_POST: civic_walker(t, FIGURE_ENGINEER, ACTION_ENGINEER); return;
        case BUILDING_PREFECTURE: civic_walker(t, FIGURE_PREFECT, ACTION_PREFECT); return;
        case BUILDING_ACTOR_PIT: school_of(t, FIGURE_ACTOR, delays_entertainer); return;
        case BUILDING_GLADIATOR_PIT: school_of(t, FIGURE_GLADIATOR, delays_entertainer); return;
        case BUILDING_LION_PIT: school_of(t, FIGURE_LION_TAMER, delays_lion_pit); return;
        case BUILDING_CHARIOT_PIT: school_of(t, FIGURE_CHARIOTEER, delays_chariot_pit); return;
        case BUILDING_AMPHITHEATRE: amphitheatre(t); return;
        case BUILDING_THEATRE: theatre(t); return;
        case BUILDING_HIPPODROME: hippodrome(t); return;
        case BUILDING_COLOSSEUM: colosseum(t); return;
        case BUILDING_MARKET: market(t); return;
        case BUILDING_BATHS: baths(t); return;
        case BUILDING_SCHOOL: school(t); return;
        case BUILDING_LIBRARY: service_walker(t, FIGURE_LIBRARIAN, FIGURE_LIBRARIAN, delays_entertainer); return;
        case BUILDING_ACADEMY: service_walker(t, FIGURE_TEACHER, FIGURE_TEACHER, delays_entertainer); return;
        case BUILDING_BARBER: service_walker(t, FIGURE_BARBER, FIGURE_BARBER, delays_entertainer); return;
        case BUILDING_CLINIC: service_walker(t, FIGURE_DOCTOR, FIGURE_DOCTOR, delays_entertainer); return;
        case BUILDING_HOSPITAL: service_walker(t, FIGURE_SURGEON, FIGURE_SURGEON, delays_entertainer); return;
        case BUILDING_MISSION_POST: mission_post(t); return;
        case BUILDING_DOCK: dock(t); return;
        case BUILDING_WHARF: wharf(t); return;
        case BUILDING_SHIPYARD: shipyard(t); return;
        case BUILDING_NATIVE_HUT: native_hut(t); return;
        case BUILDING_NATIVE_CENTRE: native_centre(t); return;
        case BUILDING_NATIVE_CROPS: footprint_native_field_grow(t.id); return;
        case BUILDING_FORT:
            if (figure_spawn_hooks.formation_legion_update_need) figure_spawn_hooks.formation_legion_update_need(t.id);
            return;
        case BUILDING_BARRACKS: barracks(t); return;
        case BUILDING_MILITARY_ACADEMY:
            problem_mark(t.b);
            if (road(t)) labour_seeker(t, 101);
            return;
        default: break;
    }
    // These ranges rely on the order of the type numbers, so a type inserted within one would join
    // that family.
    if (type >= BUILDING_SMALL_TEMPLE_FARM && type <= BUILDING_LARGE_TEMPLE_LOVE) temple(t);
    else if (type >= BUILDING_SENATE_2 && type <= BUILDING_FORUM_2) government(t);
    else if (type >= BUILDING_HOUSE_L12 && type <= BUILDING_HOUSE_L19) patrician_house(t);
    else if (type >= BUILDING_WHEAT_FARM && type <= BUILDING_POTTERY_WORKSHOP) producer(t);
}

// Desirable surroundings give the finer picture.
int32_t picture_by_desirability(const BuildingRecord& b, int plain, int desirable) {
    int32_t o = b.grid_offset;
    // A tile off the map gets the plain picture, and the grid is not read for it.
    int fine = map_offset_valid(o) && map_desirability[o] >= 31;
    return image_of(fine ? desirable : plain);
}

void rewrite_footprint(int32_t id, const BuildingRecord& b, int32_t image) {
    footprint_add(id, b.x, b.y, b.size, b.size, image, TERRAIN_BUILDING);
}

}  // namespace

// The walker counts only if it also names this building as its own, since a figure record may have
// been reused for somebody else's walker of the same type. When the test fails, the link is
// cleared on the spot.
int building_has_figure_of_type(int32_t building, int32_t type_a, int32_t type_b) {
    BuildingRecord* b = building_get(building);
    if (!b) return 0;
    const FigureRecord* f = figure_get(b->figure_id);
    if (f && f->state != FIGURE_STATE_FREE && (f->type == type_a || f->type == type_b) && f->agent_for == building)
        return 1;
    b->figure_id = 0;
    return 0;
}

// Returns 0 to 4 as bracket_of does, and -1 both for no staff and for a missing building.
int32_t building_staffing_bracket(int32_t building) {
    const BuildingRecord* b = building_get(building);
    return b ? bracket_of(staffing(*b)) : -1;
}

// The caller must have put the starting tile in map_result_x and map_result_y. An empty city has
// nobody to recruit, so none is sent.
void building_spawn_labour_seeker(int32_t building) {
    BuildingRecord* b = building_get(building);
    if (!b || !population()) return;
    if (b->figure_id2) {
        const FigureRecord* f = figure_get(b->figure_id2);
        // A market's own buyer shares the link; it is not a seeker gone astray.
        int buyer = b->type == BUILDING_MARKET && f && f->type == FIGURE_MARKET_BUYER;
        if (!f || f->state == FIGURE_STATE_FREE || (f->type != FIGURE_LABOUR_SEEKER && !buyer) ||
            f->agent_for != building)
            b->figure_id2 = 0;
        // Whether the link was good or has just been cleared, no seeker leaves now; a replacement
        // comes on a later call.
        return;
    }
    int32_t id = figure_create(b->city_id, FIGURE_LABOUR_SEEKER, map_result_x, map_result_y, DIR_NORTH);
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->action_state = ACTION_ROAMING;
    f->agent_for = static_cast<int16_t>(building);
    b->figure_id2 = static_cast<int16_t>(id);
    figure_roam_start(id);
}

void baths_update_water_and_image(int32_t building) {
    BuildingRecord* b = building_get(building);
    if (!b) return;
    // One tile within reservoir range is enough for the whole 2 by 2 area.
    b->has_water_access = static_cast<uint8_t>(map_area_has_bits(b->x, b->y, 2, TERRAIN_RESERVOIR_RANGE));
    // Water without staff still shows the idle picture.
    int working = b->num_workers > 0 && b->has_water_access;
    int32_t image = working ? picture_by_desirability(*b, IMAGE_GROUP_BATHS, IMAGE_GROUP_BATHS_WORKING_DESIRABLE)
                            : picture_by_desirability(*b, IMAGE_GROUP_BATHS_DRY, IMAGE_GROUP_BATHS_IDLE_DESIRABLE);
    rewrite_footprint(building, *b, image);
}

void market_update_image(int32_t building) {
    if (const BuildingRecord* b = building_get(building))
        rewrite_footprint(building, *b, picture_by_desirability(*b, IMAGE_GROUP_MARKET, IMAGE_GROUP_MARKET_DESIRABLE));
}

// The footprint is rewritten on each call, so the picture follows desirability both up and down.
void senate_update_image(int32_t building) {
    if (const BuildingRecord* b = building_get(building))
        rewrite_footprint(building, *b, picture_by_desirability(*b, IMAGE_GROUP_SENATE, IMAGE_GROUP_SENATE_UPGRADED));
}

void building_generate_figures() {
    patrician_sent_this_week = 0;
    // Lowered before the buildings have their turns, so a request raised in this pass keeps its
    // full value until the next.
    if (sentry_request_weeks > 0) sentry_request_weeks--;
    for (int32_t id = 1; id <= last_building && id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || b.type == BUILDING_WAREHOUSE_SPACE) continue;
        // Skipped before the mark is reset: the first part acts for the whole track and copies its
        // mark here, and a reset would wipe it out.
        if (b.type == BUILDING_HIPPODROME && b.prev_part_building_id) continue;
        b.show_on_problem_overlay = 0;
        Turn t{id, b};
        building_turn(t);
    }
}

// Gives performers the venue with the lowest score, or 0 when there is none. Venues with no
// distance from the entry are left out, and only the first 499 that qualify are compared.
int32_t building_find_venue(int32_t x, int32_t y, int32_t type_a, int32_t type_b) {
    constexpr int32_t VENUES_LISTED = 499;
    int32_t listed = 0, best = 0, best_score = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY && listed < VENUES_LISTED; id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || (b.type != type_a && b.type != type_b) || b.distance_from_entry == 0)
            continue;
        if (b.type == BUILDING_HIPPODROME && b.prev_part_building_id) continue;
        listed++;
        // Distance and remaining show days weigh the same: a venue 10 tiles away with 32 days left
        // scores 42 and loses to one 30 tiles away with none.
        int32_t score = calc_distance_max(x, y, b.x, b.y) + (b.type == type_a ? b.venue_days_1 : b.venue_days_2);
        // On equal scores the lower id stays.
        if (!best || score < best_score) {
            best = id;
            best_score = score;
        }
    }
    return best;
}

// The show goes to the counter that belongs to the performer in that kind of venue. It is set to
// 32, not added to, so arrivals close together do not pile up days.
void building_venue_add_show(int32_t figure) {
    const FigureRecord* f = figure_get(figure);
    if (!f) return;
    BuildingRecord* v = building_get(f->destination_building);
    if (!v) return;
    switch (f->type) {
        case FIGURE_LION_TAMER:
        case FIGURE_CHARIOTEER:
            v->venue_days_1 = 32;
            break;
        case FIGURE_ACTOR:
            // Plays run 0 to 4 and start over; each arriving actor moves on by one.
            v->theatre_play = static_cast<uint8_t>(v->theatre_play >= 4 ? 0 : v->theatre_play + 1);
            // An actor is the main show in a theatre but the second one elsewhere, which matches
            // the counters the venues test when they choose a walker.
            if (v->type == BUILDING_THEATRE) v->venue_days_1 = 32;
            else v->venue_days_2 = 32;
            break;
        case FIGURE_GLADIATOR:
            if (v->type == BUILDING_AMPHITHEATRE) v->venue_days_1 = 32;
            else v->venue_days_2 = 32;
            break;
        default:
            break;
    }
}
