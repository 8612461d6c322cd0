// The population's messages: people leaving, the milestones and the mood,
// each posted as a pop-up, and the once-only milestone flags.
#pragma once
#include <cstdint>

#include "city/city_message.h"

void population_news_post(int32_t type);
// Milestone flags 1..9, saved with the messages.
int population_milestone_reached(int32_t milestone);
void population_milestone_mark(int32_t milestone);
