// The tick each job of the week runs on, by the published schedule: a job moved
// to another tick passes every count and order test but changes what the city
// sees (a house evolving before its services decay, traders before the counts).
#include <gtest/gtest.h>

#include <vector>

#include "city/building_count.h"
#include "city/building_update.h"
#include "city/citysound.h"
#include "city/coverage.h"
#include "city/desirability.h"
#include "city/figure_spawn.h"
#include "city/finance.h"
#include "city/government.h"
#include "city/house.h"
#include "city/house_evolve.h"
#include "city/industry.h"
#include "city/labour.h"
#include "city/migration.h"
#include "city/natives.h"
#include "city/risk.h"
#include "city/road_network.h"
#include "city/sim_tick.h"
#include "city/storage.h"
#include "city/water_supply.h"
#include "map/building.h"
#include "scenario/emperor.h"
#include "scenario/trade.h"

namespace {

// Compares the standard schedule's tick table with a hand-kept list of jobs, matching entries by
// function pointer, so the names serve the failure messages alone. One test goes from the list to
// the table: it finds a job's entry, checks its tick, then checks that the labour jobs stand next
// to each other. The other goes from the table to the list: it calls the entries it finds no match
// for and reads sim_minimap_refresh to see which of them ask for the minimap. Both lean on the
// same list, so a job dropped from it may be run for real by the second test.
struct Placed {
    const char* name;
    SimJob job;
    int32_t tick;
};

// Ticks as the schedule's table gives them; several jobs of one tick in its order.
const Placed published_ticks[] = {
    {"citysound_music_update", citysound_music_update, 2},
    {"emperor_update", emperor_update, 4},
    {"natives_update", natives_update, 6},
    {"network_update_roads", network_update_roads, 7},
    {"granaries_list_spare", granaries_list_spare, 8},
    {"building_update_highest_id", building_update_highest_id, 10},
    {"building_decay_houses_covered", building_decay_houses_covered, 12},
    {"storage_update_warehouses", storage_update_warehouses, 16},
    {"granaries_update_stocks", granaries_update_stocks, 17},
    {"storage_update_workshops", storage_update_workshops, 18},
    {"building_update_dock_reach", building_update_dock_reach, 19},
    {"industry_update_production", industry_update_production, 20},
    {"building_update_road_access", building_update_road_access, 21},
    {"house_update_room", house_update_room, 22},
    {"migration_update", migration_update, 23},
    {"house_evict_overcrowded", house_evict_overcrowded, 24},
    {"labour_count_needs", labour_count_needs, 25},
    {"labour_update_unemployment", labour_update_unemployment, 25},
    {"labour_update_shares", labour_update_shares, 25},
    {"labour_allocate_fountains", labour_allocate_fountains, 25},
    {"labour_noop", labour_noop, 25},
    {"labour_allocate_buildings", labour_allocate_buildings, 25},
    {"building_update_water_supply", building_update_water_supply, 27},
    {"building_update_wells", building_update_wells, 28},
    {"building_generate_figures", building_generate_figures, 31},
    {"trade_spawn_traders", trade_spawn_traders, 32},
    {"building_count_update", building_count_update, 33},
    {"city_update_coverage", city_update_coverage, 33},
    {"government_update_shares", government_update_shares, 34},
    {"house_decay_services", house_decay_services, 35},
    {"house_update_service_levels", house_update_service_levels, 36},
    {"desirability_update_buildings", desirability_update_buildings, 37},
    {"desirability_update_terrain", desirability_update_terrain, 37},
    {"building_update_desirability", building_update_desirability, 38},
    {"house_evolve_all", house_evolve_all, 39},
    {"building_clean_up", building_clean_up, 40},
    {"risk_update_burning_ruins", risk_update_burning_ruins, 43},
    {"risk_update_fire_and_collapse", risk_update_fire_and_collapse, 44},
    {"risk_update_crime", risk_update_crime, 45},
    {"industry_grow_wheat", industry_grow_wheat, 46},
    {"house_decay_tax_coverage", house_decay_tax_coverage, 48},
    {"house_aggregate_stats", house_aggregate_stats, 49},
};

// The entries of the standard schedule holding a job, in table order.
std::vector<const SimTickJob*> entries_of(SimJob job) {
    // The result points into the schedule's own table and holds no copies, which is what lets a
    // caller compare the places of two entries. A job that is not in the table gives an empty
    // vector.
    std::vector<const SimTickJob*> found;
    for (const SimTickJob& j : sim_schedule_standard.tick_jobs)
        if (j.job == job) found.push_back(&j);
    return found;
}

}  // namespace

TEST(ScheduleTicks, EachJobRunsOnItsPublishedTick) {
    for (const Placed& p : published_ticks) {
        std::vector<const SimTickJob*> found = entries_of(p.job);
        // A missing job gives 0 entries and a job listed twice gives 2. The assertion ends the
        // test in both cases, so found[0] below has an entry to read.
        ASSERT_EQ(found.size(), 1u) << p.name;
        EXPECT_EQ(found[0]->tick, p.tick) << p.name;
    }
    // Within tick 25 the labour jobs keep the published order.
    const SimTickJob* previous = nullptr;
    for (SimJob job : {labour_count_needs, labour_update_unemployment, labour_update_shares, labour_allocate_fountains,
                       labour_noop, labour_allocate_buildings}) {
        // Taking the first entry without a check is sound here because the loop above has already
        // asserted exactly one entry for each of these six jobs.
        const SimTickJob* now = entries_of(job)[0];
        if (previous) {
            // Stricter than order alone: the next job must fill the very next place of the table,
            // so another job put between two labour jobs fails as well.
            EXPECT_EQ(now, previous + 1);
        }
        previous = now;
    }
}

TEST(ScheduleTicks, TheMinimapIsAskedForAtTicksThreeAndThirtyAndTicksZeroNineAndFortySevenRunNothing) {
    std::vector<int32_t> refresh_ticks;
    for (const SimTickJob& j : sim_schedule_standard.tick_jobs) {
        EXPECT_NE(j.tick, 0);
        EXPECT_NE(j.tick, 9);
        EXPECT_NE(j.tick, 47);
        // Cleared before each entry, so that a request raised by one job is not put down to the
        // next.
        sim_minimap_refresh = 0;
        int known = 0;
        for (const Placed& p : published_ticks) known += p.job == j.job;
        // Listed jobs are not called, since they would work on a city this test has not set up.
        // Ticks 1, 5, 29 and 31 are left out by number because they hold entries the list does not
        // name. What remains is called and judged by the flag.
        if (known || j.tick == 1 || j.tick == 5 || j.tick == 29 || j.tick == 31) continue;
        j.job();
        if (sim_minimap_refresh) refresh_ticks.push_back(j.tick);
    }
    // The flag is global, so it is put back to 0 for whatever test runs next.
    sim_minimap_refresh = 0;
    // The ticks were gathered in table order, so this also demands one request at each of the two
    // ticks, with tick 3 first.
    EXPECT_EQ(refresh_ticks, (std::vector<int32_t>{3, 30}));
}
