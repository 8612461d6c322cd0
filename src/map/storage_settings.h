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
