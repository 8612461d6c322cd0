// Water: reservoirs filled from open water and from each other along the
// aqueducts, fountains working in reservoir range (tick 27), and the houses'
// fountain and well supply (tick 28). Owns the well list and the aqueduct
// flood's queue.
#pragma once
#include <cstdint>

inline constexpr int WATER_WELL_LIST_SIZE = 500;
inline constexpr int WATER_WELLS_MAX = 499;  // saved games hold one place fewer than the list

// The wells of the last pass in id order; further wells supply nothing.
extern int16_t water_well_list[WATER_WELL_LIST_SIZE];
extern int32_t water_well_count;

// What joins the middle of each side of the reservoir (north, east, south,
// west): 0 no aqueduct, 1 a dry one, 2 one carrying water. For the
// developer's building screen.
inline constexpr int32_t RESERVOIR_SIDES = 4;
void water_reservoir_links(int32_t reservoir, int16_t links[RESERVOIR_SIDES]);

void building_update_water_supply();
void building_update_wells();
// From one aqueduct tile (nothing on other tiles): marks every aqueduct tile
// reached as carrying water, and a dry reservoir met at a side as filling.
void water_flood_aqueducts(int32_t grid_offset);
