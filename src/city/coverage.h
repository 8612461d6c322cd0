// Coverage of entertainment, religion, education and health: how many people
// the working buildings can serve, as a share of those who need it (tick 33
// after the building count, and whenever an advisor asks). Saved with the
// game; the ratings, the gods and the advisors read them.
#pragma once
#include <cstdint>

// 0..100 each.
extern int32_t coverage_theatre;
extern int32_t coverage_amphitheatre;
extern int32_t coverage_colosseum;
extern int32_t coverage_hippodrome;
extern int32_t coverage_religion[5];  // by god
extern int32_t coverage_oracle;
extern int32_t coverage_school;
extern int32_t coverage_library;
extern int32_t coverage_academy;
extern int32_t coverage_hospital;
// The city view's step through the coverage statistics (0..4).
extern int32_t coverage_stats_step;

void city_update_coverage();
void coverage_stats_reset();
// A new game starts with no coverage: the gods' first week must not see
// the temples of the game played before.
void coverage_clear();
