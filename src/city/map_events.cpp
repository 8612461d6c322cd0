/*
 * Runs the scenario's events as small state machines over the globals below. events_setup must
 * come first: it sets the dates, limits and starting states that the tick functions compare with
 * the current year and month. The earthquake goes from waiting to under way to over, moving four
 * crack tips across the map and destroying what lies on each tile they enter. The random events
 * keep no state of their own here; they act at once on the city record or on a building, and each
 * posts its message through post_popup.
 */
#include "city/map_events.h"

#include <algorithm>

#include "map/build_tools.h"
#include "map/building.h"
#include "map/city_record.h"
#include "city/city_message.h"
#include "city/sim_tick.h"
#include "figures/movement.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/terrain_images.h"
#include "map/terrain_roads.h"
#include "map/scenario_settings.h"
#include "shell/game_mode.h"
#include "shell/random.h"
#include "shell/sound.h"

int32_t earthquake_state;
int32_t earthquake_year, earthquake_month;
// Steps taken so far and the number at which the earthquake ends.
int32_t earthquake_steps, earthquake_max_steps;
// Ticks since the last step and the number that brings the next one.
int32_t earthquake_ticks, earthquake_interval;
int32_t earthquake_heads[4][2];
int32_t revolt_state;
int32_t revolt_year, revolt_month, revolt_end_month;
int32_t dated_message_done;
int32_t dated_message_year, dated_message_month;

namespace {

// event_random_table stores these values as plain numbers, so renumbering one here without the
// table changes which event a draw brings.
enum RandomEvent : uint8_t {
    EVENT_NONE = 0,
    EVENT_WAGE_RISE = 1,
    EVENT_WAGE_DROP = 2,
    EVENT_LAND_TRADE_STOP = 3,
    EVENT_SEA_TRADE_STOP = 4,
    EVENT_CONTAMINATED_WATER = 5,
    EVENT_MINE_COLLAPSE = 6,
    EVENT_CLAY_PIT_FLOOD = 7,
};

constexpr int32_t CLIMATE_DESERT = 2;
constexpr int16_t TRADE_STOP_WEEKS = 48;

// How each crack step moves: the random nibble picks the head and its move.
struct CrackMove { int8_t head, dx, dy; };
// Each head owns 4 of the 16 entries, so all four are equally likely to move. Two of a head's
// entries go in its main direction and one to either side, never back: head 0 runs toward lower y,
// 1 toward higher x, 2 toward higher y and 3 toward lower x. That spreads the cracks out from the
// centre.
constexpr CrackMove crack_moves[16] = {
    {0, 0, -1}, {1, 1, 0},  {2, 0, 1},  {3, -1, 0}, {0, 0, -1}, {0, -1, 0}, {0, 1, 0},  {1, 1, 0},
    {1, 0, -1}, {1, 0, 1},  {2, 0, 1},  {2, -1, 0}, {2, 1, 0},  {3, -1, 0}, {3, 0, -1}, {3, 0, 1},
};

// Steps and ticks between steps by severity 1..3; r is the scenario start's random value.
int32_t max_steps_for(int32_t severity, int32_t r) {
    // With r = 70 the severities give 31, 106 and 320 steps; the masks limit the first two to at
    // most 56 and 163.
    switch (severity) {
    case 1: return 25 + (r & 31);
    case 2: return 100 + (r & 63);
    case 3: return 250 + r;
    default: return 0;
    }
}

int32_t interval_for(int32_t severity) {
    // A smaller interval means faster cracks, so a stronger earthquake is quicker as well as
    // longer.
    switch (severity) {
    case 1: return 10;
    case 2: return 8;
    case 3: return 6;
    default: return 0;
    }
}

// The match is exact, so an event still waiting when its month has passed does not start later.
int date_is(int32_t y, int32_t m) { return year == y && month == m; }

void post_popup(int32_t type, int32_t param2) {
    city_message_popup_flag = 1;
    city_message_post(type, 0, param2);
}

int earthquake_point_set() { return scenario_settings.earthquake_x != -1 && scenario_settings.earthquake_y != -1; }

// A severity a file may hold outside 1..3 gives no earthquake rather than one that never ends.
int32_t earthquake_severity() {
    int32_t s = scenario_settings.earthquake_severity;
    return s >= 1 && s <= 3 ? s : 0;
}

// The building falls as rubble; the building clean-up frees its record.
void collapse_building(int32_t id) {
    BuildingRecord* b = building_get(id);
    if (!b || b->state == BUILDING_STATE_FREE) return;
    // A record with size 0 still turns its one tile to rubble.
    int32_t size = std::max<int32_t>(1, b->size);
    building_release_links(id);
    footprint_to_rubble(id, b->x, b->y, size, size);
    b->state = BUILDING_STATE_COLLAPSED;
}

int32_t count_working_gladiator_pits() {
    int32_t n = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord* b = building_get(id);
        if (b && b->state == BUILDING_STATE_IN_USE && b->type == BUILDING_GLADIATOR_PIT && b->num_workers > 0) n++;
    }
    return n;
}

// The grid offset of the first building of the type, which collapses; 0 when there is none.
int32_t destroy_first_of_type(int32_t type) {
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord* b = building_get(id);
        if (!b || b->state != BUILDING_STATE_IN_USE || b->type != type) continue;
        // Kept from before the collapse, because the caller passes it on with the message.
        int32_t offset = b->grid_offset;
        collapse_building(id);
        sound_effect_play(SOUND_EFFECT_EXPLOD1);
        return offset;
    }
    return 0;
}

void health_add(CityRecord& c, int32_t amount) { c.health = std::clamp(c.health + amount, 0, 100); }

void crack_step() {
    // The low four bits of the random value choose one of the 16 moves.
    const CrackMove& m = crack_moves[rand_a_bits7 & 15];
    int32_t* head = earthquake_heads[m.head];
    int32_t x = std::clamp(head[0] + m.dx, 0, map_geometry.map_width - 1);
    int32_t y = std::clamp(head[1] + m.dy, 0, map_geometry.map_height - 1);
    // The head stays where it is when the way is blocked, yet the step is spent, since the tick
    // has already counted it.
    if (!event_earthquake_can_crack(x, y)) return;
    head[0] = x;
    head[1] = y;
    event_earthquake_destroy_at(x, y);
}

}  // namespace

// An event's chance is the number of entries holding it. Most are 0, so most draws bring nothing;
// a draw of 6 finds 4, EVENT_SEA_TRADE_STOP.
const uint8_t event_random_table[128] = {
    0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 0, 3, 0, 0, 0, 0,  // 0..15
    0, 0, 0, 0, 0, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 6,  // 16..31
    0, 0, 2, 0, 0, 0, 7, 0, 5, 0, 0, 7, 0, 0, 0, 0,  // 32..47
    0, 7, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,  // 48..63
    6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0,  // 64..79
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 6, 0, 0,  // 80..95
    0, 7, 0, 1, 6, 0, 0, 0, 0, 0, 2, 0, 0, 4, 0, 0,  // 96..111
    0, 0, 3, 0, 7, 4, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0,  // 112..127
};

// Derives all the dates from the one r, so they are tied together. With r = 70 the earthquake
// falls in month 8, the revolt runs from month 5 to 8 and the dated message comes in month 7.
void events_setup(int32_t r) {
    const ScenarioSettings& s = scenario_settings;
    int32_t severity = earthquake_severity();
    earthquake_year = s.start_year + s.earthquake_year;
    earthquake_month = 2 + (r & 7);
    earthquake_max_steps = max_steps_for(severity, r);
    earthquake_interval = interval_for(severity);
    earthquake_state = EVENT_WAITING;
    earthquake_steps = earthquake_ticks = 0;
    // All four tips start on the same tile and separate as they move.
    for (auto& head : earthquake_heads) {
        head[0] = s.earthquake_x;
        head[1] = s.earthquake_y;
    }
    revolt_year = s.start_year + s.gladiator_revolt_year;
    revolt_month = 3 + (r & 3);
    // At most 9, so the revolt ends in the year it began and its end can be tested by month alone.
    revolt_end_month = revolt_month + 3;
    revolt_state = EVENT_WAITING;
    dated_message_year = s.start_year + s.dated_message_year;
    dated_message_month = 1 + (r & 7);
    dated_message_done = 0;
}

int event_earthquake_can_crack(int32_t x, int32_t y) {
    // Tested first, as the terrain lookup needs an offset inside the map.
    if (!map_tile_inside(x, y)) return 0;
    return (map_terrain[map_grid_offset(x, y)] & (TERRAIN_ROCK | TERRAIN_WATER | TERRAIN_CLIFF)) == 0;
}

// Cracks one tile and brings down the whole building on it. The order matters: the building goes
// first, then the terrain is replaced, and the images and route grids are rebuilt last from the
// result.
void event_earthquake_destroy_at(int32_t x, int32_t y) {
    if (!map_tile_inside(x, y)) return;
    int32_t offset = map_grid_offset(x, y);
    int32_t id = map_building_ids[offset];
    if (id) {
        collapse_building(id);
        sound_effect_play(SOUND_EFFECT_EXPLOD1);
        // A building the collapse left standing on the tile goes with it.
        if (int32_t still = map_building_ids[offset]) {
            if (BuildingRecord* b = building_get(still)) b->state = BUILDING_STATE_COLLAPSED;
        }
    }
    // Drops every earlier terrain flag of the tile, so that only the crack set next remains.
    map_terrain[offset] = 0;
    terrain_set_crack(x, y, 1);
    terrain_refresh_gardens();
    terrain_refresh_roads();
    // A crack through a plaza block leaves its other tiles as plazas of their own.
    terrain_refresh_plazas(0, 0, map_geometry.map_width - 1, map_geometry.map_height - 1, 1);
    // Walkers would otherwise go on using routes worked out for the old terrain.
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_walls();
    figure_spawn_explosion(x, y, 1);
}

void event_earthquake_tick() {
    if (editor_mode || earthquake_severity() == 0 || !earthquake_point_set()) return;
    if (earthquake_state == EVENT_WAITING) {
        if (!date_is(earthquake_year, earthquake_month)) return;
        earthquake_state = EVENT_UNDER_WAY;
        earthquake_steps = earthquake_ticks = 0;
        // The centre cracks on the starting tick and is not counted as a step.
        event_earthquake_destroy_at(earthquake_heads[0][0], earthquake_heads[0][1]);
        post_popup(MESSAGE_EARTHQUAKE, map_grid_offset(scenario_settings.earthquake_x, scenario_settings.earthquake_y));
        return;
    }
    if (earthquake_state != EVENT_UNDER_WAY) return;
    // With an interval of 10 the tips move on every tenth tick after the start.
    if (++earthquake_ticks < earthquake_interval) return;
    earthquake_ticks = 0;
    // Counted up to the limit, so that a limit from a damaged file still ends the quake.
    if (++earthquake_steps >= earthquake_max_steps) earthquake_state = EVENT_OVER;
    crack_step();
}

void event_gladiator_revolt_tick() {
    if (editor_mode || !scenario_settings.gladiator_revolt_enabled || revolt_state >= EVENT_OVER) return;
    if (revolt_state == EVENT_WAITING) {
        if (!date_is(revolt_year, revolt_month)) return;
        if (count_working_gladiator_pits() > 0) {
            revolt_state = EVENT_UNDER_WAY;
            post_popup(MESSAGE_GLADIATOR_REVOLT, 0);
        } else {
            // With no staffed gladiator pit on the date the revolt is cancelled silently, and pits
            // built later do not bring it back.
            revolt_state = EVENT_OVER;
        }
        return;
    }
    if (month == revolt_end_month) {
        revolt_state = EVENT_OVER;
        post_popup(MESSAGE_GLADIATOR_REVOLT_OVER, 0);
    }
}

void event_dated_message_tick() {
    if (editor_mode || !scenario_settings.dated_message_enabled || dated_message_done) return;
    if (!date_is(dated_message_year, dated_message_month)) return;
    dated_message_done = 1;
    post_popup(MESSAGE_DATED, 0);
}

void event_random_tick() {
    if (editor_mode) return;
    const ScenarioSettings& s = scenario_settings;
    CityRecord& c = city_current_record();
    // A draw whose scenario switch or condition fails does nothing; no other event is drawn in its
    // place.
    switch (event_random_table[rand_a_bits7 & 127]) {
    case EVENT_WAGE_RISE:
        if (s.event_wage_rise && c.wages_rome < 45) {
            // Adds 1 to 4. As the rise needs wages below 45, they end at 48 at most.
            c.wages_rome += 1 + (rand_b_bits7 & 3);
            post_popup(MESSAGE_WAGES_UP, 0);
        }
        break;
    case EVENT_WAGE_DROP:
        if (s.event_wage_fall && c.wages_rome > 5) {
            // Takes off 1 to 4. As the drop needs wages above 5, they stay at 2 or more.
            c.wages_rome -= 1 + (rand_b_bits7 & 3);
            post_popup(MESSAGE_WAGES_DOWN, 0);
        }
        break;
    case EVENT_LAND_TRADE_STOP:
        if (s.event_land_trade_problem && c.land_routes_open > 0) {
            // Set, not added, so a second stop restarts the 48 weeks instead of extending them.
            c.land_trade_problem_weeks = TRADE_STOP_WEEKS;
            post_popup(s.climate == CLIMATE_DESERT ? MESSAGE_LAND_TRADE_STOPPED_SAND : MESSAGE_LAND_TRADE_STOPPED, 0);
        }
        break;
    case EVENT_SEA_TRADE_STOP:
        if (s.event_sea_trade_problem && c.sea_routes_open > 0) {
            c.sea_trade_problem_weeks = TRADE_STOP_WEEKS;
            post_popup(MESSAGE_SEA_TRADE_STOPPED, 0);
        }
        break;
    case EVENT_CONTAMINATED_WATER:
        if (s.event_contaminated_water && c.population > 200) {
            // The healthier the city, the harder the blow: 85 drops to 35, 70 to 30 and 50 to 25.
            // health_add stops at 0.
            health_add(c, c.health > 80 ? -50 : c.health > 60 ? -40 : -25);
            post_popup(MESSAGE_CONTAMINATED_WATER, 0);
        }
        break;
    case EVENT_MINE_COLLAPSE:
        if (s.event_iron_mine_collapse) {
            // An offset of 0 means no such building was in use, and then no message goes out.
            if (int32_t at = destroy_first_of_type(BUILDING_MINE)) post_popup(MESSAGE_MINE_COLLAPSED, at);
        }
        break;
    case EVENT_CLAY_PIT_FLOOD:
        if (s.event_clay_pit_flood) {
            if (int32_t at = destroy_first_of_type(BUILDING_CLAY_PIT)) post_popup(MESSAGE_CLAY_PIT_FLOODED, at);
        }
        break;
    default: break;
    }
}
