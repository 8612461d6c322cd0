/*
 * Advises on a building just placed by comparing its type and site with the city's counters,
 * stocks and terrain, and posts through warning_show. warning_placement_checks runs the checks in
 * a fixed order. Most of them fall silent once warning_shown is set, so an earlier check takes
 * precedence over a later one; the workshop and road checks ignore that flag and can add their own
 * warnings. No check changes the city.
 */
#include "ui/warning_checks.h"

#include "city/building_count.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/scenario_settings.h"
#include "map/terrain.h"
#include "map/tile_query.h"
#include "scenario/trade.h"
#include "shell/calc.h"
#include "shell/game_mode.h"
#include "ui/warnings.h"

namespace {

// These are warning types, not text entries: warning_show subtracts 2, so type 17 shows entry 15
// of the warnings group.
enum : int32_t {
    WARN_NOT_ENOUGH_WORKERS = 17,
    WARN_FOOD_SUPPLY = 18,
    WARN_GRANARY_NO_MARKET = 19,
    WARN_IMPORT_RAW = 31,       // no way to the raw material: open a trade route
    WARN_TRADE_RAW = 32,        // an open route sells it: import it
    WARN_NO_RESERVOIR_WATER = 38,
    WARN_RESERVOIR_UNCONNECTED = 39,
    WARN_RESERVOIR_FILLED = 40,
    WARN_TOWER_NOT_ON_WALL = 41,
    WARN_NEEDS_BARRACKS = 42,
    WARN_BARRACKS_NO_WEAPONS = 43,
};


// warning_show sets warning_shown only when a warning really gets a slot. With warnings switched
// off or the slots full, the later checks therefore still run.
int silent() { return editor_mode || warning_shown; }

// Holds a pointer to the counter, not a copy, so the check reads the count at that moment.
struct Venue {
    int32_t type;
    const int32_t* pit_working;
    int32_t warning;
};

// raw and product are resource numbers that index the city's stocks; raw also indexes the working
// industries. warning names the shortage, and producer_warning follows it when the city can
// produce the raw material itself.
struct Workshop {
    int32_t type, raw, product, warning, producer_warning;
};
constexpr Workshop workshops[] = {
    {BUILDING_WEAPONS_WORKSHOP, 9, 13, 26, 33},
    {BUILDING_WINE_WORKSHOP, 5, 7, 27, 34},
    {BUILDING_OIL_WORKSHOP, 4, 8, 28, 35},
    {BUILDING_FURNITURE_WORKSHOP, 10, 14, 30, 37},
    {BUILDING_POTTERY_WORKSHOP, 11, 15, 29, 36},
};

// Types that get no road warning, whatever lies beside them.
int road_access_needless(int32_t type) {
    return type == BUILDING_HOUSE_L0 || (type >= BUILDING_FORT_HEAVY && type <= BUILDING_FORT_FAST) ||
           type == BUILDING_ARCH || type == BUILDING_FORT || type == BUILDING_GATEHOUSE || type == BUILDING_RESERVOIR ||
           type == BUILDING_FOUNTAIN || type == BUILDING_WELL;
}

int is_fort_tool(int32_t type) {
    return type == BUILDING_FORT_HEAVY || type == BUILDING_FORT_JAVELIN || type == BUILDING_FORT_FAST;
}

int has_reservoir_range(int32_t x, int32_t y) {
    // The bounds test must come first: it keeps the terrain lookup from using a tile off the map,
    // as when baths are checked at the map's edge.
    return map_tile_inside(x, y) && (map_terrain[map_grid_offset(x, y)] & TERRAIN_RESERVOIR_RANGE) != 0;
}

}  // namespace

void warning_check_housing(int32_t type) {
    if (silent() || type != BUILDING_HOUSE_L0) return;
    const CityRecord& c = city_current_record();
    if (c.population < 200 || scenario_settings.rome_supplies_wheat) return;
    // The limit is inclusive: deliveries at 95 percent of consumption warn, at 96 they do not.
    if (calc_percentage(c.food_delivered_last_month, c.food_consumed_last_month) <= 95) warning_show(WARN_FOOD_SUPPLY);
}

void warning_check_workers(int32_t type) {
    // Wells are left out by type, other buildings when their model row asks for no laborers.
    if (silent() || type == BUILDING_WELL || building_model_row(type).laborers <= 0) return;
    if (city_current_record().workers_short >= 10) warning_show(WARN_NOT_ENOUGH_WORKERS);
}

void warning_check_granary(int32_t type) {
    if (silent() || type != BUILDING_GRANARY) return;
    if (building_count_market_working <= 0) warning_show(WARN_GRANARY_NO_MARKET);
}

void warning_check_venues(int32_t type) {
    const Venue venues[] = {
        {BUILDING_THEATRE, &building_count_actor_pit_working, 44},
        {BUILDING_AMPHITHEATRE, &building_count_gladiator_pit_working, 45},
        {BUILDING_COLOSSEUM, &building_count_lion_pit_working, 46},
        {BUILDING_HIPPODROME, &building_count_chariot_pit_working, 47},
    };
    for (const Venue& v : venues) {
        if (silent()) return;
        if (type == v.type && *v.pit_working <= 0) warning_show(v.warning);
    }
}

void warning_check_needs_barracks(int32_t type) {
    if (silent() || !is_fort_tool(type)) return;
    if (building_count_barracks_working <= 0) warning_show(WARN_NEEDS_BARRACKS);
}

void warning_check_barracks(int32_t type) {
    if (silent() || type != BUILDING_BARRACKS) return;
    if (city_current_record().resource_stored[RESOURCE_WEAPONS] <= 0) warning_show(WARN_BARRACKS_NO_WEAPONS);
}

void warning_check_tower(int32_t type, int32_t x, int32_t y, int32_t size) {
    if (silent() || type != BUILDING_TOWER) return;
    if (!map_wall_beside(x, y, size)) warning_show(WARN_TOWER_NOT_ON_WALL);
}

void warning_check_water_supply(int32_t type, int32_t x, int32_t y) {
    if (silent()) return;
    int watered = 0;
    // A fountain is judged by its own tile. Baths test four tiles, and one of them in reservoir
    // range is enough.
    if (type == BUILDING_FOUNTAIN) watered = has_reservoir_range(x, y);
    else if (type == BUILDING_BATHS)
        watered = has_reservoir_range(x, y) || has_reservoir_range(x + 1, y) || has_reservoir_range(x, y + 1) ||
                  has_reservoir_range(x + 1, y + 1);
    else return;
    if (!watered) warning_show(WARN_NO_RESERVOIR_WATER);
}

void warning_check_reservoir(int32_t type) {
    if (silent() || type != BUILDING_RESERVOIR) return;
    // One of the two messages is posted for every reservoir, so this also reports the good case.
    warning_show(building_count_reservoir_with_water ? WARN_RESERVOIR_FILLED : WARN_RESERVOIR_UNCONNECTED);
}

void warning_check_workshops(int32_t type) {
    if (editor_mode) return;
    const CityRecord& c = city_current_record();
    for (const Workshop& w : workshops) {
        if (type != w.type) continue;
        // A working producer of the raw material, or any stock of the product or the raw material,
        // is enough to say nothing.
        if (building_count_industry_working[w.raw] > 0 || c.resource_stored[w.product] > 0 || c.resource_stored[w.raw] > 0)
            return;
        warning_show(w.warning);
        // The second message names the remedy. For a pottery workshop, 29 is followed by 36 if the
        // city can produce resource 11, by 32 if an open trade city sells it and its trade status
        // is not 1, and by 31 if neither source exists.
        if (trade_can_produce_now(w.raw)) warning_show(w.producer_warning);
        else if (trade_open_city_sells(w.raw)) {
            if (c.trade_status[w.raw] != 1) warning_show(WARN_TRADE_RAW);
        } else warning_show(WARN_IMPORT_RAW);
        return;
    }
}

void warning_check_road_access(int32_t type, int32_t x, int32_t y, int32_t size) {
    if (editor_mode || road_access_needless(type)) return;
    if (map_best_road_tile(x, y, size)) return;
    // The warehouse gets a second search with size 3, and the hippodrome one of its own, because
    // the size passed in may not cover their whole footprint.
    if (type == BUILDING_WAREHOUSE && map_best_road_tile(x, y, 3)) return;
    if (type == BUILDING_HIPPODROME && map_best_road_tile_triple(x, y)) return;
    warning_show(WARNING_NO_ROAD_ACCESS);
}

void warning_placement_checks(int32_t type, int32_t x, int32_t y, int32_t size) {
    if (editor_mode) return;
    // The reservoir's check replaces the whole list, so it never gets a worker or road warning.
    if (type == BUILDING_RESERVOIR) {
        warning_check_reservoir(type);
        return;
    }
    // The order sets the priority. If ten workers are short and a granary that needs laborers has
    // no market, only the worker warning appears, though a missing road is still reported.
    warning_check_housing(type);
    warning_check_workers(type);
    warning_check_granary(type);
    warning_check_venues(type);
    warning_check_needs_barracks(type);
    warning_check_barracks(type);
    warning_check_tower(type, x, y, size);
    warning_check_water_supply(type, x, y);
    warning_check_workshops(type);
    warning_check_road_access(type, x, y, size);
}
