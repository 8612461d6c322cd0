// The windows of the buildings that make, store and move goods: market,
// granary, warehouse, shipyard, dock, wharf, farms, raw-material sites and
// workshops, with the rules that choose their sentences.
#pragma once
#include <cstdint>

#include "info/info_buildings.h"

// The product of a farm, raw-material site or workshop type (0 for others).
int32_t info_producer_resource(int32_t type);
int32_t info_producer_sentence(const BuildingRecord& b, int32_t road_access, int32_t worker_percentage,
                               int32_t mothballed);
int32_t info_dock_sentence(const BuildingRecord& b, int32_t road_access, int32_t worker_percentage);
// boat_action: the wharf's boat's action state, -1 when it has none.
int32_t info_wharf_sentence(int32_t road_access, int32_t boat_action);

void info_draw_market(const InfoBuildingWindow& row);
void info_draw_granary(const InfoBuildingWindow& row);
void info_draw_warehouse(const InfoBuildingWindow& row);
void info_draw_shipyard(const InfoBuildingWindow& row);
void info_draw_dock(const InfoBuildingWindow& row);
void info_draw_wharf(const InfoBuildingWindow& row);
void info_draw_producer(const InfoBuildingWindow& row);
