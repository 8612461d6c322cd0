// Warehouses as stores: the chain of eight spaces behind each main record,
// the weekly totals of the city record, the searches that send carts to or
// from a warehouse, what a warehouse's own cart does next, and the booking of
// every load that enters or leaves (trade and the gods included). Carts,
// traders and dock workers call them; tick 16 runs the totals.
#pragma once
#include <cstdint>

// The resource a warehouse cart is to fetch, left by warehouse_choose_task.
extern int32_t warehouse_fetch_resource;

void warehouse_update_stocks(int32_t city);
// The room and loads of every space in use whose warehouse reaches a road,
// counted afresh (what warehouse_update_stocks stores in the city record).
void warehouse_recount(int16_t room[16], int16_t stored[16]);

// 1 when a space of the warehouse of that space (or main record) took one
// load of r; 0 when none has room or the record is not a standing warehouse,
// so the cart looks elsewhere.
int warehouse_add_load(int32_t city, int32_t space, int32_t resource);
// Over all warehouses in turn from the city's warehouse cursor.
void warehouses_add_resource(int32_t city, int32_t resource, int32_t loads);
int32_t warehouses_remove_resource(int32_t city, int32_t resource, int32_t loads);  // loads removed
// From one warehouse main: the loads still to remove.
int32_t warehouse_remove_resource(int32_t city, int32_t warehouse, int32_t resource, int32_t loads);
// Any goods, in chain order, booked on the current city.
void warehouse_remove_any(int32_t warehouse, int32_t loads);
// 0 for a chain with a missing link among its eight.
int32_t warehouse_amount_of(int32_t warehouse, int32_t resource);
// 0 while a space is empty, 2 below 32 loads, 1 full.
int32_t warehouse_fullness(int32_t warehouse);

// Searches: the id found (0 none), the tile to walk to in map_result_x, map_result_y.
int32_t storage_find_warehouse_for(int32_t source, int32_t x, int32_t y, int32_t resource, int32_t entry_distance,
                                   int32_t road_network);
int32_t warehouse_find_with_resource(int32_t warehouse, int32_t resource);
// -1 nothing, 0 fetch (warehouse_fetch_resource), else the resource to carry out.
int32_t warehouse_choose_task(int32_t warehouse);

// Trade: a trader figure buying or selling at a warehouse of a trade city.
// 1 while the id names a warehouse in use: a trader waiting at one that was
// pulled down must not trade with a record that may be another building's.
int warehouse_standing(int32_t warehouse);
int warehouse_has_export_for(int32_t figure, int32_t city, int32_t warehouse, int32_t trade_city);
int32_t warehouse_export_load(int32_t city, int32_t warehouse, int32_t trade_city);
int warehouse_can_import_for(int32_t figure, int32_t city, int32_t warehouse, int32_t trade_city);
int32_t warehouse_import_load(int32_t city, int32_t warehouse, int32_t trade_city);
