#include "scenario/trade.h"

// stub: replaced when its module is built
void trade_build_city_table() {}
void trade_traders_reset() {}
void trade_find_threatened_city() {}
void trade_trader_allocate(int32_t) {}
void trade_city_release_trader(int32_t, int32_t) {}
void trade_spawn_traders() {}
void trade_open_scheduled_routes() {}
void trade_reset_year_amounts() {}
