// The tutorial flags of a campaign: saved globals set once by the events they
// name (first fire, riot, collapse, outbreak, granary, population stages,
// pottery) and read by the build menu, the briefing and the week step.
#pragma once
#include <cstdint>

extern int32_t tutorial_fire_done;
extern int32_t tutorial_riot_done;
extern int32_t tutorial_collapse_done;
extern int32_t tutorial_outbreak_done;
extern int32_t tutorial_granary_done;
extern int32_t tutorial_population_250_done;
extern int32_t tutorial_population_goal_done;
extern int32_t tutorial_population_450_done;
extern int32_t tutorial_pottery_done;
extern int32_t tutorial_pottery_year;
