// Population, migration and house sentiment: room, migration, eviction,
// sentiment, the yearly ageing and the monthly history.
#pragma once
#include <cstdint>

void house_update_room();
void migration_update();
void house_evict_overcrowded();
void house_update_sentiment();
void population_year_start();
void population_history_record();
void population_remove(int32_t city, int32_t people);
// Every house's sentiment moved by delta, or lowered to a maximum (gods, festivals, crime).
void house_sentiment_add(int32_t delta);
void house_sentiment_cap(int32_t maximum);
