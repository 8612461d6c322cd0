#include "city/population.h"

// stub: replaced when its module is built
void house_update_room() {}
void migration_update() {}
void house_evict_overcrowded() {}
void house_update_sentiment() {}
void population_year_start() {}
void population_history_record() {}
void population_remove(int32_t, int32_t) {}
void house_sentiment_add(int32_t) {}
void house_sentiment_cap(int32_t) {}
