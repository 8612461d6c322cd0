// Houses: the level and capacity of a house record, service decay and the
// service levels, every building's desirability and the weekly house
// statistics (ticks 35, 36, 38, 49; the advisors run the statistics too).
#pragma once
#include <cstdint>

struct BuildingRecord;

inline constexpr int HOUSE_LEVELS = 20;
inline constexpr int HOUSE_LEVEL_MAX = HOUSE_LEVELS - 1;

// The level 0..19 of a house from its type; a type outside the houses (a
// damaged saved game) reads as level 0 so that no table is indexed with it.
int32_t house_level(const BuildingRecord& b);
// The row of the level above, never beyond the top level.
int32_t house_next_level(const BuildingRecord& b);
// The people a house holds at its level (four times that for a merged block).
int32_t house_capacity(const BuildingRecord& b);
int building_is_house_type(int32_t type);

void house_decay_services();
void house_update_service_levels();
void building_update_desirability();
void house_aggregate_stats();
// A building falls into ruins (plague ruins with plague 1); the number of tiles handled.
int32_t building_collapse(int32_t id, int32_t plague);
