// Trade cities and traders: the 41-entry trade-city table derived from the
// empire, the 100 trader records, weekly trader spawning and the yearly
// route amounts. Set up at the scenario start; traders are figures.
#pragma once
#include <cstdint>

void trade_build_city_table();
void trade_traders_reset();
void trade_find_threatened_city();
// Gives a new caravan or ship its trader record.
void trade_trader_allocate(int32_t figure_id);
// A deleted trader of trade city `city` (an index read from the figure, so
// checked against the table): clears its block and its entry in trader_ids.
void trade_city_release_trader(int32_t city, int32_t figure_id);
void trade_spawn_traders();
void trade_open_scheduled_routes();
void trade_reset_year_amounts();
