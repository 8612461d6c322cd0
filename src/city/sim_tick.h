// The calendar and the tick schedule: 50 ticks a week, each running its fixed
// job, then the week step with its month and year steps. The frame driver
// calls sim_tick_run once per simulation tick while the editor mode is off;
// the scenario start resets the clock.
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr int32_t SIM_TICKS_PER_WEEK = 50;
inline constexpr int32_t SIM_WEEKS_PER_MONTH = 16;
inline constexpr int32_t SIM_MONTHS_PER_YEAR = 12;
inline constexpr int32_t SIM_YEAR_AFTER_RESET = 2098;

// Saved with the game.
extern int32_t tick;   // 0..49, the tick whose job runs next
extern int32_t week;   // 0..15
extern int32_t month;  // 0..11
extern int32_t year;   // negative years are BC
extern int32_t weeks_elapsed;
extern int32_t evolve_error;
// Set to 1 at ticks 3 and 30; the side panel redraws the minimap and clears it.
extern int32_t sim_minimap_refresh;

using SimJob = void (*)();

struct SimTickJob {
    int32_t tick;
    SimJob job;
};

// Every job of the calendar in the order it runs. The tick jobs are listed
// by tick, several jobs of one tick in their order.
struct SimSchedule {
    SimTickJob tick_jobs[48];
    SimJob month_jobs[19];       // the month step's list
    SimJob year_open_jobs[1];    // the year step before the year advances
    SimJob year_jobs[13];        // the year step after it advanced
    SimJob other_month_jobs[1];  // months that end no year
    SimJob month_end_jobs[2];    // after the year check in every month step
    SimJob sentiment_job;        // weeks 0 and 8
};

extern const SimSchedule sim_schedule_standard;
// The schedule sim_tick_run follows (the standard one).
extern const SimSchedule* sim_schedule;

void sim_clock_reset();
void sim_tick_run();
void sim_advance_week();
// The job of tick 40: new buildings go into use, removed ones are freed.
void building_clean_up();
// A building given up leaves the map now: its people off the city's count,
// its tiles grass, its slot free. 1 when it stood in the walls, whose
// pictures must then follow; the routing grids are the caller's.
int building_take_down(int32_t id);
