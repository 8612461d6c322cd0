// The weekly count of buildings by type, all and working, with the list of
// docks boats can reach, the venues' show counters and the hospitals'
// workers (tick 33). Coverage, ratings, trade, the build menu and the
// advisors read the counts; most are saved with the game.
#pragma once
#include <cstdint>

// Working: staffed; for reservoirs and fountains, holding water.
extern int32_t building_count_theatre, building_count_theatre_working;
extern int32_t building_count_amphitheatre, building_count_amphitheatre_working;
extern int32_t building_count_colosseum, building_count_colosseum_working;
extern int32_t building_count_hippodrome, building_count_hippodrome_working;  // at most 1 each
extern int32_t building_count_school, building_count_school_working;
extern int32_t building_count_library, building_count_library_working;
extern int32_t building_count_academy, building_count_academy_working;
extern int32_t building_count_barber, building_count_barber_working;
extern int32_t building_count_baths, building_count_baths_working;
extern int32_t building_count_clinic, building_count_clinic_working;
extern int32_t building_count_hospital, building_count_hospital_working;
extern int32_t building_count_senate_2, building_count_senate_2_working;
extern int32_t building_count_senate, building_count_senate_working;
extern int32_t building_count_forum, building_count_forum_working;
extern int32_t building_count_forum_2, building_count_forum_2_working;
extern int32_t building_count_gladiator_pit, building_count_gladiator_pit_working;
extern int32_t building_count_lion_pit, building_count_lion_pit_working;
extern int32_t building_count_actor_pit, building_count_actor_pit_working;
extern int32_t building_count_chariot_pit, building_count_chariot_pit_working;
extern int32_t building_count_market, building_count_market_working;
extern int32_t building_count_military_academy, building_count_military_academy_working;
extern int32_t building_count_barracks, building_count_barracks_working;
extern int32_t building_count_small_temple_farm, building_count_small_temple_farm_working;
extern int32_t building_count_small_temple_ship, building_count_small_temple_ship_working;
extern int32_t building_count_small_temple_commerce, building_count_small_temple_commerce_working;
extern int32_t building_count_small_temple_war, building_count_small_temple_war_working;
extern int32_t building_count_small_temple_love, building_count_small_temple_love_working;
extern int32_t building_count_large_temple_farm, building_count_large_temple_farm_working;
extern int32_t building_count_large_temple_ship, building_count_large_temple_ship_working;
extern int32_t building_count_large_temple_commerce, building_count_large_temple_commerce_working;
extern int32_t building_count_large_temple_war, building_count_large_temple_war_working;
extern int32_t building_count_large_temple_love, building_count_large_temple_love_working;
extern int32_t building_count_oracle;
extern int32_t building_count_reservoir, building_count_reservoir_with_water;
extern int32_t building_count_fountain, building_count_fountain_with_water;
// Production buildings by the resource they make, all and those working.
extern int32_t building_count_industry[16];
extern int32_t building_count_industry_working[16];

// The counts of a building type, for the readers that go by type (temples
// by god): total, working, or nullptr for a type that is not counted.
int32_t* building_count_total_of(int32_t type);
int32_t* building_count_working_of(int32_t type);

// No building counted, as in a city with none (a map start, before its first count).
void building_count_clear();
void building_count_update();
