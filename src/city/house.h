// House evolution: service decay and levels, building desirability, the
// evolve pass and the weekly house statistics (ticks 35, 36, 38, 39, 49).
#pragma once
#include <cstdint>

void house_decay_services();
void house_update_service_levels();
void building_update_desirability();
void house_evolve_all();
void house_aggregate_stats();
// A building falls into ruins (plague ruins with plague 1); the number of tiles handled.
int32_t building_collapse(int32_t id, int32_t plague);
