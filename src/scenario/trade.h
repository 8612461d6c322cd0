// Trade cities and traders: the 41-entry trade-city table derived from the
// empire's city objects, the yearly loads per route and resource with their
// limits, the prices of one load, the 100 trader records, the weekly trader
// spawning, and the queries of what the city may export, import or produce.
// The warehouse searches and bookings of traders are in trade_warehouse.h.
// Everything here is saved with the game except the scratch lists.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

enum Resource : uint8_t {
    RESOURCE_NONE = 0,
    RESOURCE_WHEAT = 1,
    RESOURCE_VEGETABLES = 2,
    RESOURCE_FIGS = 3,
    RESOURCE_OLIVES = 4,
    RESOURCE_VINES = 5,
    RESOURCE_MEAT = 6,
    RESOURCE_WINE = 7,
    RESOURCE_OIL = 8,
    RESOURCE_ORE = 9,
    RESOURCE_TIMBER = 10,
    RESOURCE_CLAY = 11,
    RESOURCE_STONE = 12,
    RESOURCE_WEAPONS = 13,
    RESOURCE_FURNITURE = 14,
    RESOURCE_POTTERY = 15,
    RESOURCE_MONEY = 16,
    RESOURCE_TROOPS = 17,
};
inline constexpr int TRADE_RESOURCES = 16;  // arrays by resource; trade uses 1..15
inline constexpr int TRADE_CITY_COUNT = 41;  // entry 0 never used
inline constexpr int TRADE_ROUTE_COUNT = 20;
inline constexpr int TRADE_TRADER_COUNT = 100;
inline constexpr int TRADE_TRADER_SLOTS = 3;
inline constexpr int16_t TRADE_SEA_DELAY = 30;   // weeks between two ships of a route
inline constexpr int16_t TRADE_LAND_DELAY = 4;   // weeks between two caravans
inline constexpr int32_t TRADE_NO_DOCK_REPEAT = 384;
inline constexpr int32_t MESSAGE_EMPIRE_CHANGED = 77;
inline constexpr int32_t MESSAGE_NO_WORKING_DOCK = 117;

struct TradeCity {
    uint8_t in_use;
    uint8_t reserved_01;
    uint8_t city_type;  // EmpireCityType
    uint8_t name_id;    // item of the city-name text group
    uint8_t route_id;   // 0..19
    uint8_t is_open;
    uint8_t buys[TRADE_RESOURCES];   // 1: the city may export the resource there
    uint8_t sells[TRADE_RESOURCES];  // 1: the city may import it from there
    int16_t cost_to_open;
    int16_t unused_28;
    int16_t trader_delay;  // weeks until the next trader may leave
    int16_t trader_block;  // no trader leaves while it is not 0
    int16_t empire_object;
    uint8_t is_sea_route;
    uint8_t reserved_31;
    int16_t trader_ids[TRADE_TRADER_SLOTS];  // figures out on the route, 0 free
    uint8_t reserved_38[10];
};
static_assert(sizeof(TradeCity) == 66);
static_assert(offsetof(TradeCity, buys) == 0x06);
static_assert(offsetof(TradeCity, sells) == 0x16);
static_assert(offsetof(TradeCity, cost_to_open) == 0x26);
static_assert(offsetof(TradeCity, trader_delay) == 0x2a);
static_assert(offsetof(TradeCity, empire_object) == 0x2e);
static_assert(offsetof(TradeCity, is_sea_route) == 0x30);
static_assert(offsetof(TradeCity, trader_ids) == 0x32);

struct TraderRecord {
    int32_t loads_sold;    // exports: loads the city sold to the trader
    int32_t loads_bought;  // imports: loads the city bought from it
    uint8_t sold_by_resource[TRADE_RESOURCES];
    uint8_t bought_by_resource[TRADE_RESOURCES];
    int32_t money_from_sales;
    int32_t money_for_purchases;
};
static_assert(sizeof(TraderRecord) == 48);
static_assert(offsetof(TraderRecord, sold_by_resource) == 0x08);
static_assert(offsetof(TraderRecord, bought_by_resource) == 0x18);
static_assert(offsetof(TraderRecord, money_from_sales) == 0x28);

struct ResourcePrice {
    int32_t buy_price;   // what the city pays for one imported load
    int32_t sell_price;  // what it receives for one exported load
};
static_assert(sizeof(ResourcePrice) == 8);

extern std::array<TradeCity, TRADE_CITY_COUNT> trade_cities;
extern int32_t trade_route_limits[TRADE_ROUTE_COUNT][TRADE_RESOURCES];  // 0, 15, 25 or 40
extern int32_t trade_route_traded[TRADE_ROUTE_COUNT][TRADE_RESOURCES];  // loads this year
extern std::array<TraderRecord, TRADE_TRADER_COUNT> trade_traders;
extern int32_t trade_trader_cursor;  // 0..99, the next record handed out
extern std::array<ResourcePrice, TRADE_RESOURCES> trade_prices;
extern const std::array<ResourcePrice, TRADE_RESOURCES> trade_prices_initial;  // of a new run
extern int32_t empire_home_city_x;  // the home city on the empire picture
extern int32_t empire_home_city_y;

// City messages go through this hook (set by start-up; null in tests: nothing
// is posted). It asks for a pop-up.
extern void (*trade_post_message)(int32_t type);
// The repeat countdown of the no-dock message; start-up points it into the
// saved message counters, tests leave it on a plain counter.
extern int32_t* trade_no_dock_countdown;

// The raw material a workshop good is made from (wine from vines, ...); the
// resource itself for every other one.
int32_t trade_raw_material_of(int32_t resource);

void trade_build_city_table();
void trade_find_threatened_city();
void trade_reset_year_amounts();
int32_t trade_city_of_object(int32_t object);
int32_t trade_city_of_route(int32_t route);
int trade_route_is_open(int32_t route);
int empire_route_is_sea(int32_t route);
// The yearly level 0..3 of a resource of a city object (levels 1, 2, 3 allow
// 15, 25 and 40 loads a year).
int empire_trade_level(int32_t object, int32_t resource);
void empire_set_trade_level(int32_t object, int32_t resource, int level);
void empire_fix_trade_levels();

// city: the city record; trade_city 0 means a native trader (no route).
int trade_can_export(int32_t city, int32_t trade_city, int32_t resource);
int trade_can_import(int32_t city, int32_t trade_city, int32_t resource);
int trade_open_city_sells(int32_t resource);
int trade_any_city_sells(int32_t resource);
int trade_open_city_buys(int32_t resource);
int trade_can_produce_now(int32_t resource);
int trade_can_produce(int32_t resource);
// Opens the routes of a scheduled empire change once its year has come.
void trade_open_scheduled_routes();
// Opens the route of a trade city for its cost (the empire window's yes).
void trade_open_route(int32_t trade_city);

void trade_traders_reset();
// Gives a new caravan or ship its trader record.
void trade_trader_allocate(int32_t figure_id);
void trade_trader_count_sale(int32_t figure_id, int32_t resource);
void trade_trader_count_purchase(int32_t figure_id, int32_t resource);
// The record of a trader figure, nullptr for a figure id or record index
// that is out of range.
TraderRecord* trade_trader_of(int32_t figure_id);
// A deleted trader of trade city `city` (an index read from the figure, so
// checked against the table): clears its block and its entry in trader_ids.
void trade_city_release_trader(int32_t city, int32_t figure_id);
// Brings every stored value that indexes a table back into range after a
// saved game was read; the number of values mended.
int32_t trade_tables_mend();

// The weekly trader spawning: at most one trader a week.
void trade_spawn_traders();
// 1 when the river entry point lies on the map, both coordinates of it.
int trade_river_entry_set();
