// The problem marks of the city view's problems overlay: buildings that lack
// water, raw materials or a destination for their goods. Kept by the city
// tick (and refreshed when the overlay is chosen); the overlay only reads them.
#pragma once
#include <cstdint>

struct BuildingRecord;

// 1 when the building has one of the problems the overlay shows.
int building_has_problem(int32_t building_id, const BuildingRecord& b);
// Sets the problem mark of every building in use that has a problem; marks
// are cleared by the weekly figure generation, not here.
void building_mark_problems();
