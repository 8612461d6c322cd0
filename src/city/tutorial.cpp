/*
 * Defines the tutorial progress globals; static storage starts them all at zero, before any event
 * is recorded.
 */
#include "city/tutorial.h"

int32_t tutorial_fire_done;
int32_t tutorial_riot_done;
int32_t tutorial_collapse_done;
int32_t tutorial_outbreak_done;
int32_t tutorial_granary_done;
int32_t tutorial_population_250_done;
int32_t tutorial_population_goal_done;
int32_t tutorial_population_450_done;
int32_t tutorial_pottery_done;
int32_t tutorial_pottery_year;
