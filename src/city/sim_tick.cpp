/*
 * Drives the simulated calendar. A call of sim_tick_run runs the jobs scheduled for the current
 * tick and moves the tick on; the last tick of the week leads to sim_advance_week, and the last
 * week of the month to advance_month, which also turns the year. The jobs are read from the table
 * behind sim_schedule, so their order in that table is the order in which they run.
 * building_clean_up, one of these jobs, is where the state changes requested on building records
 * take effect.
 */
#include "city/sim_tick.h"

#include "map/building.h"
#include "city/building_count.h"
#include "city/building_update.h"
#include "map/city_record.h"
#include "city/citysound.h"
#include "city/coverage.h"
#include "city/desirability.h"
#include "city/festival.h"
#include "city/figure_spawn.h"
#include "city/finance.h"
#include "city/gods.h"
#include "city/government.h"
#include "city/health.h"
#include "city/house.h"
#include "city/house_evolve.h"
#include "city/labour.h"
#include "city/industry.h"
#include "city/migration.h"
#include "city/natives.h"
#include "city/population.h"
#include "city/problems.h"
#include "city/ratings.h"
#include "city/risk.h"
#include "city/road_network.h"
#include "city/sentiment.h"
#include "city/sim_hooks.h"
#include "city/storage.h"
#include "city/tutorial.h"
#include "city/victory.h"
#include "city/water_supply.h"
#include "figures/formation.h"
#include "city/map_events.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain_images.h"
#include "map/terrain_roads.h"
#include "map/terrain_walls.h"
#include "map/undo.h"
#include "scenario/emperor.h"
#include "scenario/invasion.h"
#include "scenario/request.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"
#include "shell/frame_clock.h"
#include "shell/settings.h"
#include "city/city_message.h"

int32_t tick;
int32_t week;
int32_t month;
int32_t year;
int32_t weeks_elapsed;
int32_t evolve_error;
int32_t sim_minimap_refresh;

namespace {

void tick_god_update() { god_update(1); }
void tick_minimap_refresh() { sim_minimap_refresh = 1; }
void tick_formations_first() { formation_update_all(0); }
void tick_formations_second() { formation_update_all(1); }
// The far corner is inclusive, hence the - 1.
void month_refresh_water() {
    terrain_refresh_water(0, 0, map_geometry.map_width - 1, map_geometry.map_height - 1);
}
// Runs in the eleven months that don't turn the year; year_ratings takes its place at the turn, so
// ratings are updated once a month either way.
void month_ratings() { ratings_update(0); }
void year_ratings() { ratings_update(1); }
void year_end_blessing() { city_records[CITY_PLAYER].ship_blessing_active = 0; }

}  // namespace

// The groups are, in order: jobs by tick, jobs of each month, jobs at the turn of the year before
// the year number changes, jobs after it changes, jobs of the other months, jobs that close each
// month, and the sentiment job. Entries with the same tick run from top to bottom, as the labour
// jobs of tick 25 do.
constexpr SimSchedule sim_schedule_standard = {
    {
        {1, tick_god_update},
        {2, citysound_music_update},
        {3, tick_minimap_refresh},
        {4, emperor_update},
        {5, tick_formations_first},
        {6, natives_update},
        {7, network_update_roads},
        {8, granaries_list_spare},
        {10, building_update_highest_id},
        {12, building_decay_houses_covered},
        {16, storage_update_warehouses},
        {17, granaries_update_stocks},
        {18, storage_update_workshops},
        {19, building_update_dock_reach},
        {20, industry_update_production},
        {21, building_update_road_access},
        {22, house_update_room},
        {23, migration_update},
        {24, house_evict_overcrowded},
        {25, labour_count_needs},
        {25, labour_update_unemployment},
        {25, labour_update_shares},
        {25, labour_allocate_fountains},
        {25, labour_noop},
        {25, labour_allocate_buildings},
        {27, building_update_water_supply},
        {28, building_update_wells},
        {29, tick_formations_second},
        {30, tick_minimap_refresh},
        {31, building_generate_figures},
        {31, building_mark_problems},
        {32, trade_spawn_traders},
        {33, building_count_update},
        {33, city_update_coverage},
        {34, government_update_shares},
        {35, house_decay_services},
        {36, house_update_service_levels},
        {37, desirability_update_buildings},
        {37, desirability_update_terrain},
        {38, building_update_desirability},
        {39, house_evolve_all},
        {40, building_clean_up},
        {43, risk_update_burning_ruins},
        {44, risk_update_fire_and_collapse},
        {45, risk_update_crime},
        {46, industry_grow_wheat},
        {48, house_decay_tax_coverage},
        {49, house_aggregate_stats},
    },
    {
        health_update_monthly, event_random_tick, finance_collect_taxes, finance_pay_wages,
        finance_pay_interest, finance_pay_salary, city_consume_food, invasion_distant_battle_monthly,
        invasion_monthly, request_monthly, trade_demand_changes_monthly, trade_price_changes_monthly,
        victory_count_months, formation_update_morale, city_message_cooldowns_tick,
        terrain_refresh_roads, month_refresh_water, route_grid_build_citizen, city_messages_sort,
    },
    {trade_open_scheduled_routes},
    {
        population_year_start, finance_year_taxes, finance_year_wages, finance_year_trade,
        finance_year_construction, finance_year_interest, finance_year_salary, finance_year_sundries,
        finance_year_end, trade_reset_year_amounts, risk_new_fire_direction, year_ratings,
        year_end_blessing,
    },
    {month_ratings},
    {population_history_record, festival_update_monthly},
    house_update_sentiment,
};

// The clock reads the schedule through this pointer, but the compile-time checks below cover the
// standard table only.
const SimSchedule* sim_schedule = &sim_schedule_standard;

namespace {

template <size_t N>
void run_jobs(const SimJob (&jobs)[N]) {
    // The count comes from the array type and entries aren't tested, so a list must fill its
    // array: a gap would be called as a null pointer.
    for (SimJob job : jobs) job();
}

// Ticks of the schedule must rise so that each tick's jobs sit together.
constexpr bool ticks_rise() {
    for (size_t i = 1; i < std::size(sim_schedule_standard.tick_jobs); i++)
        if (sim_schedule_standard.tick_jobs[i].tick < sim_schedule_standard.tick_jobs[i - 1].tick) return false;
    return true;
}
static_assert(ticks_rise());

// A job outside this range would never run, because the tick wraps before reaching it.
constexpr bool ticks_in_week() {
    for (const SimTickJob& j : sim_schedule_standard.tick_jobs)
        if (j.tick < 0 || j.tick >= SIM_TICKS_PER_WEEK) return false;
    return true;
}
static_assert(ticks_in_week());

void refresh_build_menu() {
    if (sim_hooks.build_menu_refresh) sim_hooks.build_menu_refresh();
}

void post_popup(int32_t type) {
    // Set before posting, so that it is already in place when the message goes out.
    city_message_popup_flag = 1;
    city_message_post(type, 0, 0);
}

// Each stage runs once per game: its flag is saved.
void tutorial_stages() {
    CityRecord& c = city_records[CITY_PLAYER];
    if (tutorial_fire_done && !c.tutorial_fire_stage_done) {
        c.tutorial_fire_stage_done = 1;
        city_message_popup_flag = 1;  // for whichever message comes next
    }
    if (tutorial_outbreak_done && !c.tutorial_health_stage_done) {
        c.tutorial_health_stage_done = 1;
        post_popup(MESSAGE_TUTORIAL_HEALTH);
    }
    // Tested before the 450 stage, which depends on it. A city that already has 450 people passes
    // both in the same week.
    if (tutorial_granary_done && !tutorial_population_250_done && c.population >= 250) {
        tutorial_population_250_done = 1;
        refresh_build_menu();
        post_popup(MESSAGE_TUTORIAL_POPULATION_250);
    }
    if (tutorial_population_250_done && !tutorial_population_450_done && c.population >= 450) {
        tutorial_population_450_done = 1;
        refresh_build_menu();
        post_popup(MESSAGE_TUTORIAL_POPULATION_450);
    }
    if (tutorial_fire_done && !tutorial_population_goal_done) {
        // Within 20 of the goal: with a goal of 500, from 480 people on.
        int32_t near_goal = c.population >= scenario_settings.population_goal - 20;
        // Away from the goal this is looked at only in the first week of a month. The stage then
        // opens once a senate has been counted; close to the goal it opens in any week, senate or
        // not.
        if (week == 0 || near_goal) {
            if (c.senate_grid_offset != 0) c.tutorial_goal_weeks++;
            if (c.tutorial_goal_weeks >= 1 || near_goal) {
                tutorial_population_goal_done = 1;
                refresh_build_menu();
                post_popup(MESSAGE_TUTORIAL_POPULATION_GOAL);
            }
        }
    }
}

void advance_month() {
    const SimSchedule& s = *sim_schedule;
    CityRecord& c = city_records[CITY_PLAYER];
    c.immigrants_this_month = 0;
    c.months_since_festival++;
    // These jobs still see the month that is ending, since month is raised only afterwards.
    run_jobs(s.month_jobs);
    month++;
    if (month >= SIM_MONTHS_PER_YEAR) {
        month = 0;
        // Month is already 0 here but year is still the old one; the year_jobs below see the new
        // year.
        run_jobs(s.year_open_jobs);
        // Lets the test for the autosave at the end pass when the year turns.
        frame_tick_burst = 0;
        undo_valid = 0;
        year++;
        run_jobs(s.year_jobs);
    } else {
        run_jobs(s.other_month_jobs);
    }
    // Run for both branches, and see the new month and year.
    run_jobs(s.month_end_jobs);
    if (scenario_rank == 2 && scenario_game_type == GAME_TYPE_CAMPAIGN && month == 5 &&
        city_message_cooldowns[9] <= 0) {
        post_popup(MESSAGE_CAMPAIGN_HINT);
        // Holds the hint back for as long as this stays above 0.
        city_message_cooldowns[9] = 1200;
    }
    if (frame_tick_burst == 0 && settings_autosave == 1 && sim_hooks.autosave) sim_hooks.autosave("last.sav");
}

}  // namespace

void sim_clock_reset() {
    evolve_error = 0;
    tick = 0;
    weeks_elapsed = 0;
    week = 0;
    month = 0;
    // The year starts from a set value, not 0 like the other counters.
    year = SIM_YEAR_AFTER_RESET;
    ever = 0;
    house_position_repairs = 0;
    house_position_lost = 0;
    coverage_stats_reset();
    coverage_clear();
}

void sim_tick_run() {
    // The whole list is walked on every tick, and a tick with no entry just passes.
    for (const SimTickJob& j : sim_schedule->tick_jobs) {
        if (j.tick == tick) j.job();
    }
    // Counted without overflow whatever tick a damaged saved game brought.
    if (tick < 0 || tick >= SIM_TICKS_PER_WEEK - 1) {
        tick = 0;
        sim_advance_week();
    } else {
        tick++;
    }
}

void sim_advance_week() {
    weeks_elapsed++;
    week++;
    if (week >= SIM_WEEKS_PER_MONTH) {
        week = 0;
        // Comes before the sentiment job and the tutorial, so in week 0 both work with the new
        // month and the results of its jobs.
        advance_month();
    }
    if (week == 0 || week == 8) sim_schedule->sentiment_job();
    tutorial_stages();
}

// Answers 1 when a gatehouse or tower went, so the caller knows the walls need new pictures.
int building_take_down(int32_t id) {
    BuildingRecord* b = building_get(id);
    if (!b) return 0;
    // A house cut off from the city goes with the people nobody released:
    // they must not stay counted.
    if (b->house_size) population_remove(b->city_id, b->house_population);
    footprint_to_grass(id, b->x, b->y);
    // Read before the record is freed, as are the position and the people above.
    const int walls = b->type == BUILDING_GATEHOUSE || b->type == BUILDING_TOWER;
    building_free(id);
    return walls;
}

void building_clean_up() {
    int walls_changed = 0, grids_changed = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        switch (b.state) {
            // A new building counts as in use only from here on; until then, loops that test for
            // that state pass it by.
            case BUILDING_STATE_CREATED:
                b.state = BUILDING_STATE_IN_USE;
                break;
            case BUILDING_STATE_TO_REMOVE:
            case BUILDING_STATE_CLEARED:
                // Collected with |= so that a later building without walls can't wipe out an
                // earlier 1.
                walls_changed |= building_take_down(id);
                grids_changed = 1;
                break;
            // Only the people and the record are dropped here; the tiles aren't touched and no
            // grid rebuild is asked for.
            case BUILDING_STATE_DESTROYED:
                if (b.house_size) population_remove(b.city_id, b.house_population);
                building_free(id);
                break;
            // building_collapse has already removed the people and cleared the footprint, so only
            // the record is left to free.
            case BUILDING_STATE_COLLAPSED:
                building_free(id);
                break;
            default:
                break;
        }
    }
    // Pictures and grids are redone once after the loop, however many buildings went, when all the
    // cleared tiles are in their final state.
    if (walls_changed) terrain_refresh_walls();
    if (grids_changed) {
        route_grid_build_citizen();
        route_grid_build_noncitizen();
    }
}
