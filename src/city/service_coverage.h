// What a walking service figure does to the buildings around the tile it has
// just entered: marks the houses of the 5 x 5 square as served (a countdown
// of 96 in their records), resets the risk counters of every building there,
// or hands out the market's food and goods. Each operation answers the number
// of inhabited house tiles it reached, which the figure adds to its home's
// houses_covered. Called by the figures' actions on every new tile.
#pragma once
#include <cstdint>

// Left by the last engineer, prefect and tax-collector passes for the figure.
extern int32_t service_max_damage;
extern int32_t service_min_sentiment;
extern int32_t service_max_tax;

int32_t map_service_theatre(int32_t x, int32_t y);
// kinds 2 when the venue runs shows of both its performer kinds, else 1.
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
// god 0..4; another value serves nobody, but the houses still count.
int32_t map_service_temple(int32_t x, int32_t y, int32_t god);
int32_t map_service_labour_seeker(int32_t x, int32_t y);
int32_t map_service_tax_collector(int32_t x, int32_t y);
int32_t map_service_engineer(int32_t x, int32_t y);
int32_t map_service_prefect(int32_t x, int32_t y);
void map_service_prefect_sentiment(int32_t x, int32_t y);
// The 9 x 9 square: native huts and centres there are calmed. Answers 1.
int32_t map_service_mission(int32_t x, int32_t y);
int32_t map_service_market(int32_t market_id, int32_t x, int32_t y);
