// Where traders and dock workers take and fetch goods: the warehouse searches
// of a caravan and of a ship's dock workers, and the booking of one load
// imported into or exported from a warehouse, which moves the treasury, the
// trade accounts and the route's yearly count.
#pragma once
#include <cstdint>

// Resources that qualify in the last search (1 = yes), by resource.
extern int32_t trade_export_candidates[16];
extern int32_t trade_import_candidates[16];

// Each returns the warehouse id (0 none) with its road tile in map_result_x,
// map_result_y; x, y and entry_distance are the trader's.
int32_t trade_caravan_find_warehouse(int32_t figure_id, int32_t x, int32_t y, int32_t trade_city,
                                     int32_t entry_distance);
int32_t trade_docker_find_import_warehouse(int32_t x, int32_t y, int32_t trade_city, int32_t entry_distance,
                                           int32_t road_network);
int32_t trade_docker_find_export_warehouse(int32_t x, int32_t y, int32_t trade_city, int32_t entry_distance,
                                           int32_t road_network);
// 1 when the load was stored (taken); 0 when the warehouse has no room (none).
int trade_import_into_warehouse(int32_t warehouse, int32_t resource, int32_t trade_city);
int trade_export_from_warehouse(int32_t warehouse, int32_t resource, int32_t trade_city);
