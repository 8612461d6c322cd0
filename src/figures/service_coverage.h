// Service coverage: what a walking service figure does to the buildings in
// the 5 x 5 square around the tile it has reached (9 x 9 for the mission).
// Each operation returns the inhabited house tiles it reached; the figures'
// service pass calls them and books the count to the walker's home.
#pragma once
#include <cstdint>

// Results of the last pass, read by the figure right after the call.
extern int32_t service_max_damage;     // largest damage an engineer reset
extern int32_t service_min_sentiment;  // lowest sentiment a prefect saw
extern int32_t service_max_tax;        // largest tax value a tax collector saw

// The house access counters set to 96 on every inhabited house tile.
int32_t map_service_theatre(int32_t x, int32_t y);
int32_t map_service_amphitheatre(int32_t x, int32_t y, int32_t kinds);
int32_t map_service_colosseum(int32_t x, int32_t y, int32_t kinds);
int32_t map_service_hippodrome(int32_t x, int32_t y);
int32_t map_service_school(int32_t x, int32_t y);
int32_t map_service_academy(int32_t x, int32_t y);
int32_t map_service_library(int32_t x, int32_t y);
int32_t map_service_barber(int32_t x, int32_t y);
int32_t map_service_clinic(int32_t x, int32_t y);
int32_t map_service_baths(int32_t x, int32_t y);
int32_t map_service_hospital(int32_t x, int32_t y);
// god 0..4; another value serves nothing but still counts.
int32_t map_service_temple(int32_t x, int32_t y, int32_t god);
int32_t map_service_labour_seeker(int32_t x, int32_t y);

int32_t map_service_tax_collector(int32_t x, int32_t y);
int32_t map_service_engineer(int32_t x, int32_t y);
int32_t map_service_prefect(int32_t x, int32_t y);
void map_service_prefect_sentiment(int32_t x, int32_t y);
int32_t map_service_mission(int32_t x, int32_t y);
// Food and goods from the market to the houses, up to the next level's needs.
int32_t map_service_market(int32_t market_id, int32_t x, int32_t y);
