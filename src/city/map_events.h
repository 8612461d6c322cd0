// The scenario's dated and random events: the earthquake and its cracks, the
// gladiator revolt, the dated message and the monthly random events. Owns
// their state; the scenario start fixes their dates, the simulation tick runs
// the dated ones every tick and the month step the random one. None runs in
// the editor.
#pragma once
#include <cstdint>

enum EventState : int32_t { EVENT_WAITING = 0, EVENT_UNDER_WAY = 1, EVENT_OVER = 2 };

extern int32_t earthquake_state;
extern int32_t earthquake_year, earthquake_month;
extern int32_t earthquake_steps, earthquake_max_steps;
extern int32_t earthquake_ticks, earthquake_interval;
extern int32_t earthquake_heads[4][2];  // (x, y) of the four crack tips
extern int32_t revolt_state;
extern int32_t revolt_year, revolt_month, revolt_end_month;
extern int32_t dated_message_done;
extern int32_t dated_message_year, dated_message_month;

// The random-event kind drawn for each 7-bit random value (0 = none).
extern const uint8_t event_random_table[128];

// Dates and sizes from the play settings and one 7-bit random value r.
void events_setup(int32_t r);
void event_earthquake_tick();
void event_gladiator_revolt_tick();
void event_dated_message_tick();
void event_random_tick();
void event_earthquake_destroy_at(int32_t x, int32_t y);
// 1 when the tile holds no rock, water or cliff.
int event_earthquake_can_crack(int32_t x, int32_t y);
