/*
 * Carries producing buildings from empty to a full load of goods. The weekly update adds the
 * workers' output to industry_progress, industry_production_done compares it with progress_max,
 * and industry_start_new_cycle sets it back to 0 and uses up one load of a workshop's stock.
 * Blight and blessing act through two week counters on the same record, which the weekly update
 * runs down.
 */
#include "city/industry.h"

#include "map/building.h"
#include "graphics/image_groups.h"
#include "map/footprint.h"
#include "graphics/image_index.h"
#include "map/scenario_settings.h"

namespace {

constexpr int32_t CLIMATE_NORTHERN = 1;

bool is_workshop(const BuildingRecord& b) { return b.sub_type != 0 && !b.house_size; }

int32_t progress_max(const BuildingRecord& b) { return is_workshop(b) ? WORKSHOP_PROGRESS_MAX : INDUSTRY_PROGRESS_MAX; }

void redraw_fields(int32_t id) {
    const BuildingRecord& b = building_records[id];
    if (!industry_is_farm(b.type) || b.output_resource_id < 1) return;
    // The crops lie five images apart: resource 1 starts at the group's base, resource 3 at base +
    // 10.
    int32_t crops = image_group_start[IMAGE_GROUP_FARM_FIELDS] + 5 * (b.output_resource_id - 1);
    footprint_add_farm(id, b.x, b.y, crops, b.industry_progress);
}

void grow(BuildingRecord& b, int32_t amount) {
    // Capped before narrowing to 16 bits: with a cap of 200, 195 + 10 stores 200.
    int32_t p = b.industry_progress + amount, cap = progress_max(b);
    b.industry_progress = static_cast<int16_t>(p > cap ? cap : p);
}

template <typename Visit>
void each_farm(Visit visit) {
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state == BUILDING_STATE_IN_USE && industry_is_farm(b.type) && b.output_resource_id) {
            visit(b);
            redraw_fields(id);
        }
    }
}

}  // namespace

int industry_is_farm(int32_t type) { return type >= BUILDING_WHEAT_FARM && type <= BUILDING_MEAT_FARM; }

void industry_update_production() {
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || !b.output_resource_id) continue;
        // Cleared ahead of the checks, so the flag set by industry_start_new_cycle lasts no longer
        // than the next weekly pass, even when the building stands idle.
        b.industry_has_raw_materials = 0;
        if (b.houses_covered <= 0 || b.num_workers <= 0) continue;
        if (is_workshop(b) && b.loads_stored <= 0) continue;
        // A cursed week only counts down: nothing grows and the blessing weeks stand still.
        if (b.industry_curse_weeks) {
            b.industry_curse_weeks--;
            continue;
        }
        if (b.industry_blessing_weeks) b.industry_blessing_weeks--;
        grow(b, b.type == BUILDING_QUARRY ? b.num_workers / 2 : b.num_workers);
        if (b.industry_blessing_weeks && b.type < BUILDING_QUARRY) grow(b, b.num_workers);
        redraw_fields(id);
    }
}

void industry_grow_wheat() {
    if (scenario_settings.climate == CLIMATE_NORTHERN) return;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || b.type != BUILDING_WHEAT_FARM || !b.output_resource_id ||
            b.houses_covered <= 0 || b.num_workers <= 0 || b.industry_curse_weeks)
            continue;
        grow(b, b.industry_blessing_weeks ? 2 * b.num_workers : b.num_workers);
        redraw_fields(id);
    }
}

void industry_farm_blight(int32_t major) {
    each_farm([major](BuildingRecord& b) {
        b.industry_progress = 0;
        b.industry_blessing_weeks = 0;
        b.industry_curse_weeks = major == 1 ? 48 : 4;
    });
}

void industry_farm_bless() {
    each_farm([](BuildingRecord& b) {
        b.industry_progress = INDUSTRY_PROGRESS_MAX;
        b.industry_curse_weeks = 0;
        b.industry_blessing_weeks = 16;
    });
}

int industry_production_done(int32_t building) {
    const BuildingRecord* b = building_get(building);
    return b && b->output_resource_id && b->industry_progress >= progress_max(*b);
}

void industry_start_new_cycle(int32_t building) {
    BuildingRecord* b = building_get(building);
    if (!b) return;
    b->industry_progress = 0;
    if (is_workshop(*b) && b->loads_stored > 0) {
        // With 3 loads the flag is set and 2 remain. With the last load the flag is left alone and
        // 0 remain, so the weekly pass skips the workshop until a new load is stored.
        if (b->loads_stored > 1) b->industry_has_raw_materials = 1;
        b->loads_stored--;
    }
    redraw_fields(building);
}
