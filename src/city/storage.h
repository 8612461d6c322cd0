// Storage settings of granaries and warehouses: 200 saved records of 32 bytes
// (id 0 never used), allocated when construction places a store and released
// when the store is freed. The store's window edits them; carts read them.
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr int STORAGE_CAPACITY = 200;
inline constexpr int STORAGE_RESOURCE_COUNT = 16;

enum StorageMode : uint8_t {
    STORAGE_ACCEPT = 0,
    STORAGE_REFUSE = 1,
    STORAGE_GET = 2,
};

struct StorageSettings {
    uint8_t reserved_00[8];
    uint8_t in_use;
    uint8_t empty_all;
    uint8_t resource_mode[STORAGE_RESOURCE_COUNT];  // StorageMode by Resource
    uint8_t reserved_1a[6];
};
static_assert(sizeof(StorageSettings) == 32);
static_assert(offsetof(StorageSettings, in_use) == 8);
static_assert(offsetof(StorageSettings, empty_all) == 9);
static_assert(offsetof(StorageSettings, resource_mode) == 10);

extern StorageSettings storage_settings[STORAGE_CAPACITY];

void storage_clear_all();
// The first free record 1..199, zeroed and in use; 0 when all are taken.
int32_t storage_settings_alloc();
// Marks a record free again; ids outside 1..199 are ignored.
void storage_settings_release(int32_t id);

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
