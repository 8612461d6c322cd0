// Migration: the room of every house, the weekly quotas of immigrants and
// emigrants from the city's sentiment, the migrant figures that carry them,
// the eviction of overfull houses as homeless figures and the population
// milestones (ticks 22, 23, 24). The figures' walking moves the people in.
#pragma once
#include <cstdint>

// The houses in use, in id order, listed at tick 22 for ticks 22..24.
extern int16_t house_list[2000];
extern int32_t house_list_count;

// The population caps of a campaign's first missions and everyone else.
inline constexpr int32_t MIGRATION_POPULATION_CAP = 200000;
// Milestones, each posted once: the message of milestone i is 2 + i.
inline constexpr int32_t population_milestones[9] = {500, 1000, 2000, 3000, 5000, 10000, 15000, 20000, 25000};

void house_update_room();
void migration_update();
void house_evict_overcrowded();

int32_t migration_percentage_from_sentiment(int32_t sentiment);
void migration_compute_quota();
// Sends up to n people to houses with room; returns nothing, the city's
// counters say how many went.
void migration_immigrate(int32_t n);
int32_t migration_emigrate(int32_t n);

int32_t house_find_nearest_with_room(int32_t x, int32_t y);
// A homeless figure carrying people from (x, y); 0 when none could be made,
// and then the people leave the city instead.
int32_t population_create_homeless(int32_t city, int32_t x, int32_t y, int32_t people);
