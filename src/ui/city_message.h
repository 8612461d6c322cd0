// City messages: the 1000-entry saved message list, per-kind counters and
// cooldowns, and the side panel's problem-message state. The simulation posts;
// the message list and pop-ups show them.
#pragma once
#include <cstdint>

extern int32_t city_message_popup_flag;  // set right before a post to ask for a pop-up
extern int32_t city_message_sound_on;
extern int32_t city_message_cooldowns[20];

// Entry index, -1 when the list is full.
int32_t city_message_post(int32_t type, int32_t param1, int32_t param2);
void city_messages_reset();
void city_message_problems_reset();
void city_message_cooldowns_tick();
void city_messages_sort();

// Message types posted by the week step.
enum CityMessageType : int32_t {
    MESSAGE_TUTORIAL_POPULATION_250 = 57,
    MESSAGE_CAMPAIGN_HINT = 58,
    MESSAGE_TUTORIAL_POPULATION_GOAL = 59,
    MESSAGE_TUTORIAL_POPULATION_450 = 60,
    MESSAGE_TUTORIAL_HEALTH = 119,
};
