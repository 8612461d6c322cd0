#include "city/building_update.h"

#include "city/building.h"
#include "map/route_water.h"
#include "map/tile_query.h"
#include "scenario/scenario_settings.h"

void building_decay_houses_covered() {
    for (BuildingRecord& b : building_records) {
        if (b.state == BUILDING_STATE_FREE || b.type == BUILDING_TOWER) continue;
        b.houses_covered = static_cast<int16_t>(b.houses_covered < 2 ? 0 : b.houses_covered - 1);
    }
}

void building_update_dock_reach() {
    route_flood_water(scenario_settings.river_entry_x, scenario_settings.river_entry_y);
    for (BuildingRecord& b : building_records) {
        if (b.state != BUILDING_STATE_IN_USE || b.house_size || b.type != BUILDING_DOCK) continue;
        b.has_water_access = map_water_reached_beside(b.x, b.y, 3) ? 1 : 0;
    }
}

int building_dock_site_reachable(int32_t x, int32_t y) {
    route_flood_water(scenario_settings.river_entry_x, scenario_settings.river_entry_y);
    return map_water_reached_beside(x, y, 3);
}

// stub: replaced when its module is built
void building_update_road_access() {}
void building_remove_newest() {}
