// The population's messages: people leaving, the milestones and the mood,
// each posted as a pop-up. One place for the posts so the simulation never
// reaches the message list but through it.
#pragma once
#include <cstdint>

inline constexpr int32_t MESSAGE_POPULATION_FIRST_MILESTONE = 2;  // 500 people; then one type per milestone
inline constexpr int32_t MESSAGE_MOOD_LOW = 46;
inline constexpr int32_t MESSAGE_MOOD_VERY_LOW = 47;
inline constexpr int32_t MESSAGE_MOOD_CRITICAL = 48;
inline constexpr int32_t MESSAGE_PEOPLE_LEAVING = 111;

void population_news_post(int32_t type);
// Milestone flags 1..9, saved with the messages.
int population_milestone_reached(int32_t milestone);
void population_milestone_mark(int32_t milestone);
