/*
 * Keeps the trade side of the empire map: which cities trade what, how much each route may carry
 * in a year, the prices and the records of travelling traders. trade_build_city_table derives the
 * city table and route limits from empire_objects, and the can_export, can_import and can_produce
 * queries then read that table with the city record. Slot 0 of the table stays empty, so 0 serves
 * as "no city" in lookups and arguments. Amounts traded are held per route, not per city, and
 * figures reach their trader record through trader_id.
 */
#include "scenario/trade.h"
#include "graphics/image_groups.h"

#include <cstring>

#include "map/city_record.h"
#include "city/building_count.h"
#include "figures/figure.h"
#include "graphics/image_index.h"
#include "scenario/empire.h"
#include "map/scenario_settings.h"
#include "city/sim_tick.h"

std::array<TradeCity, TRADE_CITY_COUNT> trade_cities;
int32_t trade_route_limits[TRADE_ROUTE_COUNT][TRADE_RESOURCES];
int32_t trade_route_traded[TRADE_ROUTE_COUNT][TRADE_RESOURCES];
std::array<TraderRecord, TRADE_TRADER_COUNT> trade_traders;
// Index of the next trader record to hand out; it runs round the table.
int32_t trade_trader_cursor;
// The prices a new run starts with; a scenario start keeps what the price
// changes made of them, a saved game brings its own.
const std::array<ResourcePrice, TRADE_RESOURCES> trade_prices_initial = {{
    {0, 0}, {28, 22}, {38, 30}, {38, 30}, {42, 34}, {44, 36}, {44, 36}, {215, 160},
    {180, 140}, {60, 40}, {50, 35}, {40, 30}, {200, 140}, {250, 180}, {200, 150}, {180, 140},
}};
std::array<ResourcePrice, TRADE_RESOURCES> trade_prices = trade_prices_initial;
int32_t empire_home_city_x;
int32_t empire_home_city_y;
// Null until a hook is set, so it is tested before each call.
void (*trade_post_message)(int32_t type);
namespace {
int32_t no_dock_countdown_plain;
}
// Points at plain storage from the start, so it can be read before it is aimed elsewhere.
int32_t* trade_no_dock_countdown = &no_dock_countdown_plain;

namespace {

// Yearly loads for the levels 0 to 3 that empire_trade_level returns. The demand changes in
// request.cpp step through the same four values.
constexpr int32_t LIMIT_BY_LEVEL[4] = {0, 15, 25, 40};


bool valid_resource(int32_t r) { return r >= 1 && r < TRADE_RESOURCES; }

// Gives null for 0 and for unused slots, so the result of a lookup that found nothing can be
// passed straight in.
const TradeCity* entry(int32_t tc) {
    return tc >= 1 && tc < TRADE_CITY_COUNT && trade_cities[size_t(tc)].in_use ? &trade_cities[size_t(tc)]
                                                                                : nullptr;
}

CityRecord* city_of(int32_t city) {
    return city >= 0 && city < CITY_RECORD_COUNT ? &city_records[city] : nullptr;
}

// Falls back to route 0 for an id past the table, which keeps the indexing in bounds.
int32_t route_of(const TradeCity& t) { return t.route_id < TRADE_ROUTE_COUNT ? t.route_id : 0; }

bool route_has_room(const TradeCity& t, int32_t r) {
    int32_t route = route_of(t);
    // With a limit of 15 the load after the 14th still passes and the one after the 15th does not;
    // a limit of 0 shuts the resource out.
    return trade_route_traded[route][r] < trade_route_limits[route][r];
}

// How many loads of a resource the city stores before it stops importing it.
int32_t import_ceiling(const CityRecord& c, int32_t r) {
    switch (r) {
        case RESOURCE_WHEAT: case RESOURCE_VEGETABLES: case RESOURCE_FIGS: case RESOURCE_MEAT:
        case RESOURCE_WINE: case RESOURCE_OIL: case RESOURCE_FURNITURE: case RESOURCE_POTTERY:
            if (c.population < 2000) return 10;
            if (c.population < 4000) return 20;
            if (c.population < 6000) return 30;
            return 40;
        case RESOURCE_OLIVES: case RESOURCE_VINES: case RESOURCE_ORE: case RESOURCE_TIMBER:
        case RESOURCE_CLAY: {
            // Maps a raw material to the good made of it, the reverse of trade_raw_material_of. It
            // is indexed by position, so it depends on the numbering of the resource constants.
            static constexpr int32_t good_of[TRADE_RESOURCES] = {0, 0, 0, 0, RESOURCE_OIL, RESOURCE_WINE, 0, 0, 0,
                                                               RESOURCE_WEAPONS, RESOURCE_FURNITURE,
                                                               RESOURCE_POTTERY};
            // Three working workshops allow 8 loads; with none the ceiling is still 2.
            return 2 * building_count_industry_working[good_of[r]] + 2;
        }
        case RESOURCE_STONE: case RESOURCE_WEAPONS: return 10;
        default: return 0;
    }
}

// An in-use entry of the given type (any type when -1), open when asked, that
// sells (or buys) the resource.
int any_entry(int32_t type, bool open_only, bool sells, int32_t r) {
    if (!valid_resource(r)) return 0;
    for (int32_t i = 1; i < TRADE_CITY_COUNT; i++) {
        const TradeCity& t = trade_cities[size_t(i)];
        if (!t.in_use || t.city_type != type || (open_only && !t.is_open)) continue;
        if (sells ? t.sells[r] : t.buys[r]) return 1;
    }
    return 0;
}

// A resource counts as producible when the home city yields its raw material, or when a trade city
// sells that material. The second way needs raw != r: buying wheat is no production of wheat, but
// buying vines allows wine. The callback decides whether closed routes count as sources.
int can_produce(int32_t r, int (*sells)(int32_t)) {
    if (!valid_resource(r)) return 0;
    int32_t raw = trade_raw_material_of(r);
    if (raw != r && sells(raw)) return 1;
    return any_entry(EMPIRE_CITY_HOME, false, true, raw);
}

}  // namespace

int32_t trade_raw_material_of(int32_t resource) {
    switch (resource) {
        case RESOURCE_WINE: return RESOURCE_VINES;
        case RESOURCE_OIL: return RESOURCE_OLIVES;
        case RESOURCE_WEAPONS: return RESOURCE_ORE;
        case RESOURCE_FURNITURE: return RESOURCE_TIMBER;
        case RESOURCE_POTTERY: return RESOURCE_CLAY;
        default: return resource;
    }
}

// Rebuilds the table from nothing. City objects take slots 1 upward in object order, so objects 0,
// 3 and 7 become slots 1, 2 and 3, and empire_object keeps the way back. Cities beyond the last
// slot are left out.
void trade_build_city_table() {
    std::memset(trade_cities.data(), 0, sizeof trade_cities);
    int32_t n = 0;
    for (int32_t i = 0; i < EMPIRE_OBJECT_COUNT && n < TRADE_CITY_COUNT - 1; i++) {
        EmpireObject& o = empire_objects[size_t(i)];
        if (!o.in_use || o.kind != EMPIRE_OBJECT_CITY) continue;
        TradeCity& t = trade_cities[size_t(++n)];
        t.in_use = 1;
        t.city_type = o.city_type;
        t.name_id = o.city_name_id;
        if (o.city_type == EMPIRE_CITY_HOME) {
            empire_home_city_x = o.x;
            empire_home_city_y = o.y;
        }
        // Written back to the object too, so that both sides name the same route, and done before
        // the id indexes the limit tables below.
        if (o.route_id >= TRADE_ROUTE_COUNT) o.route_id = TRADE_ROUTE_COUNT - 1;
        t.route_id = o.route_id;
        t.is_open = o.route_open;
        t.cost_to_open = o.route_cost;
        t.is_sea_route = static_cast<uint8_t>(empire_route_is_sea(t.route_id));
        // Cities due to trade later get their goods and limits now, so trade_open_scheduled_routes
        // only has to change their type. Other kinds of city leave the tables of their route
        // untouched.
        bool trades = o.city_type == EMPIRE_CITY_HOME || o.city_type == EMPIRE_CITY_TRADE ||
                      o.city_type == EMPIRE_CITY_FUTURE_TRADE;
        for (int32_t r = 1; trades && r < TRADE_RESOURCES; r++) {
            t.sells[r] = static_cast<uint8_t>(empire_city_sells(i, r));
            t.buys[r] = static_cast<uint8_t>(empire_city_buys(i, r));
            trade_route_limits[t.route_id][r] = LIMIT_BY_LEVEL[empire_trade_level(i, r)];
            trade_route_traded[t.route_id][r] = 0;
        }
        t.unused_28 = 10;
        t.trader_delay = 4;
        t.empire_object = static_cast<int16_t>(i);
    }
}

// The last threatened city in the table wins; 0 is stored when there is none.
void trade_find_threatened_city() {
    uint8_t found = 0;
    for (int32_t i = 1; i < TRADE_CITY_COUNT; i++)
        if (trade_cities[size_t(i)].in_use && trade_cities[size_t(i)].city_type == EMPIRE_CITY_THREATENED)
            found = static_cast<uint8_t>(i);
    city_current_record().distant_battle_city = found;
}

void trade_reset_year_amounts() {
    for (int32_t i = 1; i < TRADE_CITY_COUNT; i++) {
        const TradeCity& t = trade_cities[size_t(i)];
        if (!t.in_use || !t.is_open) continue;
        for (int32_t r = 1; r < TRADE_RESOURCES; r++) trade_route_traded[route_of(t)][r] = 0;
    }
}

int32_t trade_city_of_object(int32_t object) {
    for (int32_t i = 1; i < TRADE_CITY_COUNT; i++)
        if (trade_cities[size_t(i)].in_use && trade_cities[size_t(i)].empire_object == object) return i;
    return 0;
}

// Gives the first city on the route, or 0, which entry() turns into null.
int32_t trade_city_of_route(int32_t route) {
    for (int32_t i = 1; i < TRADE_CITY_COUNT; i++)
        if (trade_cities[size_t(i)].in_use && trade_cities[size_t(i)].route_id == route) return i;
    return 0;
}

int trade_route_is_open(int32_t route) {
    const TradeCity* t = entry(trade_city_of_route(route));
    return t && t->is_open ? 1 : 0;
}

// Cities carry a route_id as well, so only objects of the two route kinds decide, the first one
// found settling it. A route without such an object counts as land.
int empire_route_is_sea(int32_t route) {
    for (const EmpireObject& o : empire_objects) {
        if (!o.in_use || o.route_id != route) continue;
        if (o.kind == EMPIRE_OBJECT_SEA_ROUTE) return 1;
        if (o.kind == EMPIRE_OBJECT_LAND_ROUTE) return 0;
    }
    return 0;
}

// Returns a level, not an amount: level 2 stands for 25 loads. The masks are tested from the
// highest down, so a resource set in several counts at the highest.
int empire_trade_level(int32_t object, int32_t resource) {
    if (object < 0 || object >= EMPIRE_OBJECT_COUNT || !valid_resource(resource)) return 0;
    const EmpireObject& o = empire_objects[size_t(object)];
    if (o.kind != EMPIRE_OBJECT_CITY || o.city_type < EMPIRE_CITY_TRADE || o.city_type > EMPIRE_CITY_THREATENED)
        return 0;
    int bit = 1 << resource;
    if (o.trade_mask_40 & bit) return 3;
    if (o.trade_mask_25 & bit) return 2;
    if (o.trade_mask_15 & bit) return 1;
    return 0;
}

void empire_set_trade_level(int32_t object, int32_t resource, int level) {
    if (object < 0 || object >= EMPIRE_OBJECT_COUNT || !valid_resource(resource)) return;
    EmpireObject& o = empire_objects[size_t(object)];
    if (o.kind != EMPIRE_OBJECT_CITY || o.city_type < EMPIRE_CITY_TRADE || o.city_type > EMPIRE_CITY_THREATENED)
        return;
    // Resource r is bit r. For 15 that is the sign bit of the 16-bit mask, and the bit operations
    // still touch that bit alone.
    auto bit = static_cast<int16_t>(1 << resource);
    // Clearing all three masks first keeps a resource in at most one of them, and makes level 0
    // simply the cleared state.
    o.trade_mask_15 = static_cast<int16_t>(o.trade_mask_15 & ~bit);
    o.trade_mask_25 = static_cast<int16_t>(o.trade_mask_25 & ~bit);
    o.trade_mask_40 = static_cast<int16_t>(o.trade_mask_40 & ~bit);
    if (level == 1) o.trade_mask_15 = static_cast<int16_t>(o.trade_mask_15 | bit);
    if (level == 2) o.trade_mask_25 = static_cast<int16_t>(o.trade_mask_25 | bit);
    if (level == 3) o.trade_mask_40 = static_cast<int16_t>(o.trade_mask_40 | bit);
}

// A city with no level at all gets level 2 for every resource. One that has levels keeps them,
// except for resources it neither sells nor buys, which drop to 0. The sum is taken before
// anything changes, so one city never gets both treatments.
void empire_fix_trade_levels() {
    for (int32_t i = 0; i < EMPIRE_OBJECT_COUNT; i++) {
        if (empire_objects[size_t(i)].kind != EMPIRE_OBJECT_CITY) continue;
        int sum = 0;
        for (int32_t r = 1; r < TRADE_RESOURCES; r++) sum += empire_trade_level(i, r);
        for (int32_t r = 1; r < TRADE_RESOURCES; r++) {
            if (sum == 0) empire_set_trade_level(i, r, 2);
            else if (!empire_city_sells(i, r) && !empire_city_buys(i, r)) empire_set_trade_level(i, r, 0);
        }
    }
}

// With trade_city 0 the partner's demand and route are left out, and only the city's own stock and
// settings count. The stock must exceed export_over: with 10 to keep, the 11th load is the first
// that may go.
int trade_can_export(int32_t city, int32_t trade_city, int32_t resource) {
    const CityRecord* c = city_of(city);
    if (!c || !valid_resource(resource)) return 0;
    if (trade_city) {
        const TradeCity* t = entry(trade_city);
        if (!t || !route_has_room(*t, resource) || !t->buys[resource]) return 0;
    }
    return c->resource_stored[resource] > c->export_over[resource] && c->trade_status[resource] == 2;
}

// Unlike trade_can_export this needs a partner, since trade_city 0 gives 0. The trade status must
// be 1 here, where exporting needs 2.
int trade_can_import(int32_t city, int32_t trade_city, int32_t resource) {
    const CityRecord* c = city_of(city);
    const TradeCity* t = entry(trade_city);
    if (!c || !t || !valid_resource(resource)) return 0;
    if (!t->sells[resource] || c->trade_status[resource] != 1 || !route_has_room(*t, resource)) return 0;
    return c->resource_stored[resource] < import_ceiling(*c, resource);
}

int trade_open_city_sells(int32_t resource) { return any_entry(EMPIRE_CITY_TRADE, true, true, resource); }
int trade_any_city_sells(int32_t resource) { return any_entry(EMPIRE_CITY_TRADE, false, true, resource); }
int trade_open_city_buys(int32_t resource) { return any_entry(EMPIRE_CITY_TRADE, true, false, resource); }
int trade_can_produce_now(int32_t resource) { return can_produce(resource, trade_open_city_sells); }
int trade_can_produce(int32_t resource) { return can_produce(resource, trade_any_city_sells); }

void trade_open_scheduled_routes() {
    ScenarioSettings& s = scenario_settings;
    // Works once a scenario, as empire_second_layout is set to 1 at the end. The year is compared
    // as "reached", not as an exact match: start year 10 and change year 5 hold from year 15 on.
    if (s.empire_second_layout == 1 || s.empire_change_year <= 0 || year < s.start_year + s.empire_change_year)
        return;
    for (int32_t i = 1; i < TRADE_CITY_COUNT; i++) {
        TradeCity& t = trade_cities[size_t(i)];
        if (!t.in_use) continue;
        int group = 0;
        if (t.city_type == EMPIRE_CITY_FUTURE_TRADE) {
            t.city_type = EMPIRE_CITY_TRADE;
            group = IMAGE_GROUP_EMPIRE_TRADE_CITY;
        } else if (t.city_type == EMPIRE_CITY_FUTURE_ROMAN) {
            t.city_type = EMPIRE_CITY_ROMAN;
            group = IMAGE_GROUP_EMPIRE_ROMAN_CITY;
        } else {
            continue;
        }
        // The empire object gets the new type as well as the table, so a later
        // trade_build_city_table reads the same kind of city. The route itself is not opened here.
        if (t.empire_object >= 0 && t.empire_object < EMPIRE_OBJECT_COUNT) {
            EmpireObject& o = empire_objects[size_t(t.empire_object)];
            o.city_type = t.city_type;
            o.second_image_id = image_group_start[group];
        }
    }
    s.empire_second_layout = 1;
    if (trade_post_message) trade_post_message(MESSAGE_EMPIRE_CHANGED);
}

void trade_open_route(int32_t trade_city) {
    if (trade_city < 1 || trade_city >= TRADE_CITY_COUNT || !trade_cities[size_t(trade_city)].in_use) return;
    TradeCity& t = trade_cities[size_t(trade_city)];
    // Keeps a route that is open already from being paid for twice.
    if (t.is_open) return;
    CityRecord& c = city_current_record();
    c.treasury -= t.cost_to_open;
    c.expense_construction_this_year += t.cost_to_open;
    t.is_open = 1;
}

void trade_traders_reset() {
    std::memset(trade_traders.data(), 0, sizeof trade_traders);
    trade_trader_cursor = 0;
}

// Records are handed out in a ring, so a record lasts until the cursor comes round and clears it
// for a new trader. The cursor is brought into range before it is used as an index.
void trade_trader_allocate(int32_t figure_id) {
    FigureRecord* f = figure_get(figure_id);
    if (!f) return;
    if (trade_trader_cursor < 0 || trade_trader_cursor >= TRADE_TRADER_COUNT) trade_trader_cursor = 0;
    f->trader_id = static_cast<uint8_t>(trade_trader_cursor);
    trade_traders[size_t(trade_trader_cursor)] = TraderRecord{};
    trade_trader_cursor = (trade_trader_cursor + 1) % TRADE_TRADER_COUNT;
}

TraderRecord* trade_trader_of(int32_t figure_id) {
    const FigureRecord* f = figure_get(figure_id);
    if (!f || f->trader_id >= TRADE_TRADER_COUNT) return nullptr;
    return &trade_traders[f->trader_id];
}

void trade_trader_count_sale(int32_t figure_id, int32_t resource) {
    TraderRecord* t = trade_trader_of(figure_id);
    if (!t || !valid_resource(resource)) return;
    t->loads_sold++;
    t->sold_by_resource[resource]++;
    // What the trader sells, the city buys, hence buy_price; a purchase by the trader uses
    // sell_price. At the initial prices of resource 1 a sale adds 28 and a purchase 22.
    t->money_from_sales += trade_prices[size_t(resource)].buy_price;
}

void trade_trader_count_purchase(int32_t figure_id, int32_t resource) {
    TraderRecord* t = trade_trader_of(figure_id);
    if (!t || !valid_resource(resource)) return;
    t->loads_bought++;
    t->bought_by_resource[resource]++;
    t->money_for_purchases += trade_prices[size_t(resource)].sell_price;
}

// Frees the trader's place in the city by zeroing its id, 0 being an empty slot, and resets
// trader_block even when the id is not found.
void trade_city_release_trader(int32_t city, int32_t figure_id) {
    if (city < 1 || city >= TRADE_CITY_COUNT) return;
    TradeCity& t = trade_cities[size_t(city)];
    t.trader_block = 0;
    for (int16_t& id : t.trader_ids)
        if (id == figure_id) id = 0;
}

// Brings the values used as table indexes back into range and returns how many were changed, 0
// when all were good. Bounds are inclusive.
int32_t trade_tables_mend() {
    int32_t mended = 0;
    auto mend = [&mended](int32_t& v, int32_t lo, int32_t hi, int32_t to) {
        if (v < lo || v > hi) {
            v = to;
            mended++;
        }
    };
    mend(trade_trader_cursor, 0, TRADE_TRADER_COUNT - 1, 0);
    // A cursor names a resource; 0 (a fresh record) steps on to the first one.
    CityRecord& c = city_current_record();
    mend(c.caravan_import_cursor, 0, TRADE_RESOURCES - 1, 1);
    mend(c.docker_import_cursor, 0, TRADE_RESOURCES - 1, 1);
    mend(c.docker_export_cursor, 0, TRADE_RESOURCES - 1, 1);
    // Slot 0 and unused slots are mended too, so in_use need not be trusted. Route 0 is the same
    // fallback that route_of takes.
    for (TradeCity& t : trade_cities) {
        if (t.route_id >= TRADE_ROUTE_COUNT) {
            t.route_id = 0;
            mended++;
        }
        if (t.empire_object < 0 || t.empire_object >= EMPIRE_OBJECT_COUNT) {
            t.empire_object = 0;
            mended++;
        }
        for (int16_t& id : t.trader_ids) {
            if (id < 0 || id >= FIGURE_CAPACITY) {
                id = 0;
                mended++;
            }
        }
    }
    return mended;
}
