// Destruction of buildings: the linked parts that go with a building, what
// enemies pushing against a tile knock down, and the random map events'
// removal of the first building of a type. Fire, collapse, riots, invasions
// and map events call them.
#pragma once
#include <cstdint>

// The other parts of a building (previous, then next links, nine steps
// each): rubble, or burning ruins with burn 1.
void building_destroy_linked(int32_t building, int32_t burn);
// The building turned to rubble where it stands (with its explosion when
// explode is 1); not its linked parts, which the callers decide about.
void building_destroy_to_rubble(int32_t building, int explode);
// Counts a blow against a blocking tile; above limit whatever stands there goes.
void risk_damage_tile(int32_t grid_offset, int32_t limit);
void building_destroy_at_tile(int32_t x, int32_t y, int32_t grid_offset);
// The grid offset of the lowest id in use of the type, destroyed; 0 none.
int32_t building_destroy_first_of_type(int32_t type);
// The citizen and other walkers' routing after buildings went.
void risk_rebuild_routes();
