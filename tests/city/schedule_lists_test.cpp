// The month's, the year's and the month end's lists by name, in their order,
// and jobs seen at their own tick (one tick before and at it) in a city
// started from a map: a job moved or two lists swapped passes the counting
// tests of the calendar but changes what the city sees.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "city/city_message.h"
#include "city/festival.h"
#include "city/finance.h"
#include "city/gods.h"
#include "city/health.h"
#include "city/map_events.h"
#include "city/migration.h"
#include "city/population.h"
#include "city/risk.h"
#include "city/sentiment.h"
#include "city/sim_tick.h"
#include "city/storage.h"
#include "city/victory.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "graphics/image_index.h"
#include "house_scene.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/routing.h"
#include "map/scenario_settings.h"
#include "map/terrain.h"
#include "map/terrain_roads.h"
#include "play_scene.h"
#include "scenario/emperor.h"
#include "scenario/invasion.h"
#include "scenario/request.h"
#include "scenario/trade.h"

namespace {

struct Named {
    const char* name;
    SimJob job;  // nullptr: a job of the schedule's own, checked by what it does
};

template <size_t N>
void expect_list(const SimJob (&jobs)[N], const std::vector<Named>& published, const char* list) {
    ASSERT_EQ(N, published.size()) << list;
    for (size_t i = 0; i < N; i++) {
        if (published[i].job) {
            EXPECT_EQ(jobs[i], published[i].job) << list << " place " << i << ": " << published[i].name;
        } else {
            for (const Named& other : published) EXPECT_NE(jobs[i], other.job) << list << " place " << i;
        }
    }
}

TEST(ScheduleLists, TheMonthYearAndMonthEndListsHoldTheirJobsInOrder) {
    const SimSchedule& s = sim_schedule_standard;
    expect_list(s.month_jobs,
                {{"health_update_monthly", health_update_monthly},
                 {"event_random_tick", event_random_tick},
                 {"finance_collect_taxes", finance_collect_taxes},
                 {"finance_pay_wages", finance_pay_wages},
                 {"finance_pay_interest", finance_pay_interest},
                 {"finance_pay_salary", finance_pay_salary},
                 {"city_consume_food", city_consume_food},
                 {"invasion_distant_battle_monthly", invasion_distant_battle_monthly},
                 {"invasion_monthly", invasion_monthly},
                 {"request_monthly", request_monthly},
                 {"trade_demand_changes_monthly", trade_demand_changes_monthly},
                 {"trade_price_changes_monthly", trade_price_changes_monthly},
                 {"victory_count_months", victory_count_months},
                 {"formation_update_morale", formation_update_morale},
                 {"city_message_cooldowns_tick", city_message_cooldowns_tick},
                 {"terrain_refresh_roads", terrain_refresh_roads},
                 {"the whole map's water", nullptr},
                 {"route_grid_build_citizen", route_grid_build_citizen},
                 {"city_messages_sort", city_messages_sort}},
                "month");
    expect_list(s.year_open_jobs, {{"trade_open_scheduled_routes", trade_open_scheduled_routes}}, "year open");
    expect_list(s.year_jobs,
                {{"population_year_start", population_year_start},
                 {"finance_year_taxes", finance_year_taxes},
                 {"finance_year_wages", finance_year_wages},
                 {"finance_year_trade", finance_year_trade},
                 {"finance_year_construction", finance_year_construction},
                 {"finance_year_interest", finance_year_interest},
                 {"finance_year_salary", finance_year_salary},
                 {"finance_year_sundries", finance_year_sundries},
                 {"finance_year_end", finance_year_end},
                 {"trade_reset_year_amounts", trade_reset_year_amounts},
                 {"risk_new_fire_direction", risk_new_fire_direction},
                 {"the ratings with flag 1", nullptr},
                 {"the ship blessing's end", nullptr}},
                "year");
    expect_list(s.month_end_jobs,
                {{"population_history_record", population_history_record},
                 {"festival_update_monthly", festival_update_monthly}},
                "month end");
    EXPECT_EQ(s.sentiment_job, house_update_sentiment);
}

TEST(ScheduleLists, TheYearEndsTheShipBlessingAndRatesThePeaceAndOtherMonthsKeepBoth) {
    PlayScene scene;
    const SimSchedule& s = sim_schedule_standard;
    CityRecord& c = city_records[CITY_PLAYER];
    c.ship_blessing_active = 1;
    c.rating_peace = 77;
    s.other_month_jobs[0]();
    EXPECT_EQ(c.ship_blessing_active, 1);
    EXPECT_EQ(c.rating_peace, 77);  // the peace is rated at the year's end only
    s.year_jobs[11]();
    EXPECT_NE(c.rating_peace, 77);
    s.year_jobs[12]();
    EXPECT_EQ(c.ship_blessing_active, 0);
}

// Water whose picture went stale, far from anything that changed and out to
// the map's last column and row, gets its picture back at the month's turn
// and not at a week's.
TEST(ScheduleLists, TheMonthsTurnRepaintsTheWaterOfTheWholeMap) {
    PlayScene scene;
    ASSERT_EQ(map_geometry.map_width, 60);
    ASSERT_EQ(map_geometry.map_height, 60);
    map_geometry.map_rotation = 0;
    const int32_t water = image_group_start[5];
    // Ponds of one tile: land all round gives offset 79; in a corner the
    // tiles beyond the edge count as water, so two sides are open: north-west
    // 36, north-east 24, south-east 28, south-west 32, each the first match of
    // its four-variant shore and so its variant 1. A pond of two tiles side by
    // side: the west one open to the east 45, the east one open to the west 47.
    struct Pond {
        int32_t x, y, picture;
    } const ponds[] = {{0, 0, 37}, {59, 0, 25}, {59, 59, 29}, {0, 59, 33}, {30, 12, 79}, {20, 44, 45}, {21, 44, 47}};
    for (const Pond& p : ponds) {
        const int32_t o = map_grid_offset(p.x, p.y);
        map_terrain[o] = static_cast<uint16_t>((map_terrain[o] & ~TERRAIN_MASK_BLOCKING) | TERRAIN_WATER);
        map_images[o] = 7;  // stale
    }
    tick = 49;
    week = 3;
    sim_tick_run();
    for (const Pond& p : ponds) EXPECT_EQ(map_images[map_grid_offset(p.x, p.y)], 7) << p.x << ", " << p.y;
    tick = 49;
    week = 15;
    sim_tick_run();
    ASSERT_EQ(week, 0);
    for (const Pond& p : ponds)
        EXPECT_EQ(map_images[map_grid_offset(p.x, p.y)], water + p.picture) << p.x << ", " << p.y;
}

struct ScheduleAtTick : ::testing::Test {
    PlayScene scene;
    static CityRecord& c() { return city_records[CITY_PLAYER]; }
    // Runs the jobs of one tick only, as the dispatcher does at that tick.
    static void run_tick(int32_t t) {
        tick = t;
        sim_tick_run();
    }
};

TEST_F(ScheduleAtTick, TheGodsMoodsMoveAtTickOneOnly) {
    // Without temples every god's target lies below 90: a moving mood falls by 1.
    for (int32_t g = 0; g < 5; g++) c().god_mood[g] = 90;
    week = 3;
    for (int32_t t : {0, 2}) {
        run_tick(t);
        for (int32_t g = 0; g < 5; g++) EXPECT_EQ(c().god_mood[g], 90) << "tick " << t << " god " << g;
    }
    run_tick(1);
    for (int32_t g = 0; g < 5; g++) EXPECT_EQ(c().god_mood[g], 89) << "god " << g;
}

TEST_F(ScheduleAtTick, TheEmperorActsAtTickFour) {
    c().treasury = -1;
    c().debt_state = 0;
    run_tick(3);
    EXPECT_EQ(c().debt_state, 0);
    run_tick(4);
    EXPECT_EQ(c().debt_state, 1);  // rescued
}

TEST_F(ScheduleAtTick, BattleMoraleCountsAtTickFiveAndNotAtTwentyNine) {
    scenario_settings.invasion_point_x[0] = 30;
    scenario_settings.invasion_point_y[0] = 30;
    ASSERT_GT(invasion_spawn(0, 5, 0, 0, 0), 0);
    FormationRecord& army = formations[FORMATION_FIRST_ARMY];
    ASSERT_EQ(army.in_use, 1);
    struct Case {
        int32_t tick, rout_after, morale_after;
    };
    // An army at morale 15 wavers for the first time in the pass with flag 0
    // only: every army loses 10, which leaves it at 5 and routing.
    for (Case k : {Case{4, 0, 15}, Case{5, 1, 5}, Case{28, 0, 15}, Case{29, 0, 15}, Case{30, 0, 15}}) {
        army.morale = 15;
        army.waver_count = 0;
        army.rout_count = 0;
        run_tick(k.tick);
        EXPECT_EQ(army.rout_count, k.rout_after) << "tick " << k.tick;
        EXPECT_EQ(army.waver_count, 0) << "tick " << k.tick;
        EXPECT_EQ(army.morale, k.morale_after) << "tick " << k.tick;
    }
    // The pass of tick 29 still rebuilds the members: an army without
    // soldiers is gone after it, not before.
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++)
        if (figure_records[id].state && !figure_records[id].is_friendly) figure_records[id].state = FIGURE_STATE_FREE;
    run_tick(28);
    EXPECT_EQ(army.in_use, 1);
    run_tick(29);
    EXPECT_EQ(army.in_use, 0);
}

TEST_F(ScheduleAtTick, RoomMigrationAndEvictionRunAtTwentyTwoTwentyThreeAndTwentyFour) {
    house_model[0].max_people = 20;
    int32_t roomy = building_create(CITY_PLAYER, BUILDING_HOUSE_L0, 10, 10);
    int32_t cut = building_create(CITY_PLAYER, BUILDING_HOUSE_L0, 12, 10);
    for (int32_t id : {roomy, cut}) {
        building_records[id].state = BUILDING_STATE_IN_USE;
        building_records[id].house_population = 6;
    }
    building_records[roomy].distance_from_entry = 5;
    building_records[cut].distance_from_entry = 0;
    c().population_at_age[30] = 12;
    population_recount(CITY_PLAYER);
    c().sentiment = 80;  // 12 immigrants a week
    c().immigration_pause_weeks = 0;

    EXPECT_EQ(building_records[roomy].house_population_room, 0);
    run_tick(22);
    EXPECT_EQ(building_records[roomy].house_population_room, 14);
    EXPECT_EQ(building_records[cut].house_population_room, -6);
    EXPECT_EQ(c().immigrated_this_week, 0);
    run_tick(23);
    EXPECT_EQ(c().immigrated_this_week, 4);  // room of 14: one figure of 4
    EXPECT_EQ(building_records[cut].state, BUILDING_STATE_IN_USE);
    run_tick(24);
    EXPECT_EQ(building_records[cut].state, BUILDING_STATE_TO_REMOVE);
    EXPECT_EQ(c().homeless_count, 6);
}

// The month step pays the wages before it reads the requests: a money
// request of 500 announced with 520 in the treasury meets 30 of wages first
// (120 workers at 30: 120 x 30 / 10 / 12), so the city cannot yet comply.
void money_request(ScenarioSettings& s) {
    s.request_year[0] = 0;
    s.request_resource[0] = RESOURCE_MONEY;
    s.request_amount[0] = 500;
    s.request_deadline_years[0] = 2;
    s.request_favour[0] = 5;
}

TEST(ScheduleMonthOrder, WagesAreTakenBeforeAMoneyRequestIsRead) {
    PlayScene scene{money_request};
    CityRecord& c = city_records[CITY_PLAYER];
    for (int32_t treasury : {520, 540}) {
        SCOPED_TRACE(treasury);
        scenario_settings.request_state[0] = REQUEST_STATE_OPEN;
        scenario_settings.request_visible[0] = 0;
        scenario_settings.request_can_comply[0] = 0;
        c.treasury = treasury;
        c.workers_employed = 120;
        c.wages = 30;
        c.salary_amount = 0;
        c.tax_percentage = 0;
        year = scenario_settings.start_year;
        month = scenario_settings.request_month[0];
        week = 15;
        sim_advance_week();
        EXPECT_EQ(scenario_settings.request_visible[0], 1);
        EXPECT_EQ(c.treasury, treasury - 30);
        EXPECT_EQ(scenario_settings.request_can_comply[0], treasury - 30 > 500 ? 1 : 0);
    }
}

}  // namespace
