// The stores' jobs: distances between stores, the resource pictures of
// warehouse spaces, imports into warehouses, and the weekly and monthly
// passes of granaries, warehouses and workshops. Their settings records are
// in map/storage_settings.h.
#pragma once
#include <cstdint>

#include "map/storage_settings.h"

inline constexpr int WAREHOUSE_SPACES = 8;
inline constexpr int WAREHOUSE_SPACE_LOADS = 4;
inline constexpr int STORAGE_LOAD_UNITS = 100;

struct BuildingRecord;

// The settings of a store; the all-accepting record 0 for an id out of range.
const StorageSettings& storage_settings_of(const BuildingRecord& b);
// num_workers x 100 / the laborers of its model row, 0 when that row has none.
int32_t building_staffing_percent(const BuildingRecord& b);
// Stores passed over by the searches for staffing below 100: the cart pusher
// clears it before a search and reads it after.
extern int32_t storage_understaffed_seen;

// The larger axis distance between two tiles plus the difference of two
// distances from the map entry (that term 0 when a is -1): how every store
// and trade search ranks its candidates.
int32_t building_distance_estimate(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t a, int32_t b);
// Offset of a resource's pictures of one kind (0 the warehouse space, 1 and 2
// carts, 3 windows): meat has its own while the scenario allows entry 37.
int32_t resource_image_offset(int32_t resource, int32_t kind);
// Sets the map picture of a warehouse space by what it holds.
void warehouse_space_set_image(int32_t space);
// Stores one imported load in a space of city's warehouse and pays for it.
void warehouse_store_import(int32_t city, int32_t space, int32_t resource);

// Weekly and monthly jobs of the stores (city 1 while it is active).
void granaries_list_spare();
void storage_update_warehouses();
void granaries_update_stocks();
void storage_update_workshops();
void city_consume_food();
