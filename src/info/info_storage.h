// The special orders page of granaries and warehouses: the lists of the
// resources the city can have, the per-resource accept, refuse and get
// orders, empty-all and the trade centre. The page edits the store's
// storage settings record directly.
#pragma once
#include <cstdint>

// Resources of the warehouse page and of the granary page, entries 1..count.
extern int32_t info_goods_list[16];
extern int32_t info_goods_count;
extern int32_t info_food_list[16];
extern int32_t info_food_count;
// Rebuilt at each opening of an information window.
void info_storage_lists_build();

// The settings record of a store, or nullptr when it has none (storage_id 0).
struct StorageSettings;
StorageSettings* info_store_settings(int32_t building_id);
// One step of accept -> refuse -> get -> accept (anything else -> accept).
uint8_t info_storage_next_mode(uint8_t mode);

void info_draw_granary_orders();
void info_draw_warehouse_orders();
// Foreground: the orders button while the page is closed, else its rows.
void info_storage_draw_foreground();
int info_storage_rows_mouse();
int info_storage_buttons_mouse();
