/*
 * Helpers that the store code shares: looking up settings, staffing and distance figures, picture
 * offsets and the booking of one imported load. The functions work directly on the building and
 * city records and keep no state of their own besides the understaffed counter. A space's picture
 * is derived from its sub_type and loads_stored, so it has to be set again after either changes.
 */
#include "city/storage.h"
#include "graphics/image_groups.h"

#include <cstring>

#include "map/building.h"
#include "map/city_record.h"
#include "graphics/image_index.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"
#include "shell/calc.h"

namespace {
constexpr int ALLOWED_ENTRY_MEAT_PICTURES = 37;
}  // namespace

int32_t storage_understaffed_seen;

const StorageSettings& storage_settings_of(const BuildingRecord& b) {
    return storage_settings[b.storage_id < STORAGE_CAPACITY ? b.storage_id : 0];
}

int32_t building_staffing_percent(const BuildingRecord& b) {
    int32_t laborers = building_model_row(b.type).laborers;
    return laborers > 0 ? calc_percentage(b.num_workers, laborers) : 0;
}

int32_t building_distance_estimate(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t a, int32_t b) {
    int32_t d = calc_distance_max(x1, y1, x2, y2);
    if (a == -1) return d;
    return d + (a > b ? a - b : b - a);
}

int32_t resource_image_offset(int32_t resource, int32_t kind) {
    static constexpr int32_t meat[4] = {40, 648, 8, 11};
    // Kinds outside 0 to 3 leave here, before kind can index the four-entry table.
    if (resource != RESOURCE_MEAT || kind < 0 || kind > 3) return 0;
    return scenario_settings.allowed_buildings[ALLOWED_ENTRY_MEAT_PICTURES] ? meat[kind] : 0;
}

void warehouse_space_set_image(int32_t space) {
    const BuildingRecord* b = building_get(space);
    if (!b || !map_offset_valid(b->grid_offset)) return;
    int32_t r = b->sub_type;
    int32_t image = image_group_start[IMAGE_GROUP_WAREHOUSE_SPACE];
    // Each resource has four pictures, one per load count. Three loads of resource 2 give 4 * (2 -
    // 1) + 3 - 1 = 6 past the group start.
    if (r >= 1 && r < STORAGE_RESOURCE_COUNT && b->loads_stored > 0)
        image = image_group_start[IMAGE_GROUP_WAREHOUSE_GOODS] + 4 * (r - 1) + resource_image_offset(r, 0) +
                b->loads_stored - 1;
    map_images[b->grid_offset] = static_cast<uint16_t>(image);
}

// Room in the space is not tested here: the caller must pass an empty space or one already holding
// this resource with fewer than four loads.
void warehouse_store_import(int32_t city, int32_t space, int32_t resource) {
    BuildingRecord* b = building_get(space);
    if (!b || city < 0 || city >= CITY_RECORD_COUNT || resource < 1 || resource >= STORAGE_RESOURCE_COUNT) return;
    CityRecord& c = city_records[city];
    c.warehouse_room[resource]--;
    c.resource_stored[resource]++;
    b->loads_stored++;
    b->sub_type = static_cast<int16_t>(resource);
    c.treasury -= trade_prices[size_t(resource)].buy_price;
    c.import_cost_this_year += trade_prices[size_t(resource)].buy_price;
    warehouse_space_set_image(space);
}

