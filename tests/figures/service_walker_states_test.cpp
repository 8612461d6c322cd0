// The states of the tax collector, the engineer and the prefect on the
// walkers' street: each one's states in their order from inside its building
// back into it, the edges of its wait, its road search and its roaming time,
// and the prefect's searches for targets and fires at their periods and
// ranges, its states at a fire and after a chase.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "city/risk.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "walker_scene.h"

namespace {

constexpr int32_t ROAD_Y = 10;

// The scene member is built before the constructor body runs, so the road is laid on a ready map.
// The two globals are set to 0 at both ends because tests raise them and they would outlive the
// fixture.
struct Street {
    WalkerScene scene;
    Street() {
        scene_road(2, ROAD_Y, 36, ROAD_Y);
        burning_ruins = 0;
        // With this countdown and the enemy count both 0 the prefect seeks no targets; a test that
        // wants a chase has to raise one of them.
        city_current_record().figures_hostile_countdown = 0;
        figure_enemy_count = 0;
    }
    ~Street() {
        burning_ruins = 0;
        figure_enemy_count = 0;
    }
};

// The four states of a type are consecutive: first inside, first + 1 crossing between building and
// road in either direction, first + 2 roaming, first + 3 on the way back. For the prefect that is
// 70 to 73; 74 to 76 are its states for fires and chases.
struct WalkerRow {
    int32_t type, home_type, home_x, home_y;
    int32_t first;  // the state inside the building
    int32_t max_roam;
};

const WalkerRow walker_rows[] = {
    {FIGURE_TAX_COLLECTOR, BUILDING_FORUM, 14, 8, 40, 512},
    {FIGURE_ENGINEER, BUILDING_ENGINEER_POST, 14, 9, 60, 640},
    {FIGURE_PREFECT, BUILDING_PREFECTURE, 14, 9, 70, 640},
};

// Only the figures a test made: the map start's flags and herds stay out of
// the prefect's searches.
void keep_only(std::initializer_list<int32_t> ids) {
    // Id 0 stands for no figure, so the scan starts at 1. Call this after the test has made all
    // its figures: one that exists but is not named in the list is deleted.
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        bool kept = false;
        for (int32_t k : ids) kept = kept || k == id;
        if (!kept && figure_records[id].state) figure_delete(id);
    }
}

TEST(ServiceWalkerStates, EachWalkerGoesThroughItsFourStatesInOrderAndBackIntoItsHome) {
    for (const WalkerRow& r : walker_rows) {
        SCOPED_TRACE(r.type);
        Street s;
        int32_t home = scene_building(r.home_type, r.home_x, r.home_y);
        ASSERT_NE(home, 0);
        int32_t w = scene_walker(r.type, home, r.home_x, r.home_y, r.first);
        keep_only({w});
        FigureRecord& f = figure_records[w];
        f.wait_ticks = 2;
        // The two lists run in step: states gets an entry at each change, ticks_in the number of
        // ticks seen in that entry. Only the last entry is compared, so first + 1 can appear
        // twice, on the way out and on the way in.
        std::vector<int32_t> states;
        std::vector<int32_t> ticks_in;
        int32_t most_roamed = 0;
        // The bound of 4000 keeps a walker that never gets home from hanging the test; the check
        // for a free slot after the loop then fails instead.
        for (int32_t t = 0; t < 4000 && f.state == FIGURE_STATE_ALIVE; t++) {
            scene_ticks(1);
            // Once the walker is gone its fields say nothing about a state, so the tick that
            // removes it is neither checked nor counted.
            if (f.state != FIGURE_STATE_ALIVE) break;
            EXPECT_EQ(f.route_class, 1);
            EXPECT_EQ(f.max_roam_length, r.max_roam);
            if (states.empty() || states.back() != f.action_state) {
                states.push_back(f.action_state);
                ticks_in.push_back(0);
                // The roaming count has to be 0 on entering both states. For the second crossing
                // this shows that the count of the finished roam has been cleared by the time the
                // walker goes in.
                if (f.action_state == r.first + 1 || f.action_state == r.first + 2) {
                    EXPECT_EQ(f.roam_length, 0);
                }
            }
            ticks_in.back()++;
            if (f.action_state == r.first) {
                EXPECT_EQ(f.ghost, 1);
            }
            // Out on the road from its second roaming tick on.
            if (f.action_state == r.first + 2 && ticks_in.back() > 1) {
                EXPECT_EQ(f.ghost, 0);
            }
            if (f.action_state == r.first + 2 && f.roam_length > most_roamed) most_roamed = f.roam_length;
        }
        EXPECT_EQ(f.state, FIGURE_STATE_FREE);
        // Inside, out in a line, roaming, back on a route, in again in a line.
        const std::vector<int32_t> expected = {r.first, r.first + 1, r.first + 2, r.first + 3, r.first + 1};
        EXPECT_EQ(states, expected);
        // An assertion, because the lines below index ticks_in and would read past its end if
        // states were missing.
        ASSERT_EQ(ticks_in.size(), 5u);
        EXPECT_EQ(ticks_in[0], 1);  // waiting 2: the second tick takes it out
        // The count restarts at the first roaming point; the tick it reaches
        // the limit turns the walker.
        EXPECT_GE(ticks_in[2], r.max_roam);
        // For the tax collector the highest count seen in state 42 is 511: the tick that would
        // make it 512 already ends in state 43.
        EXPECT_EQ(most_roamed, r.max_roam - 1);
    }
}

TEST(ServiceWalkerStates, AWalkerLeavesOnlyWithARoadWithinTwoTilesOfItsHome) {
    struct Case {
        int32_t type, home_type, first, road_distance, leaves;
    };
    const Case cases[] = {
        {FIGURE_TAX_COLLECTOR, BUILDING_FORUM, 40, 2, 1},   {FIGURE_TAX_COLLECTOR, BUILDING_FORUM, 40, 3, 0},
        {FIGURE_ENGINEER, BUILDING_ENGINEER_POST, 60, 1, 1}, {FIGURE_ENGINEER, BUILDING_ENGINEER_POST, 60, 2, 1},
        {FIGURE_ENGINEER, BUILDING_ENGINEER_POST, 60, 3, 0}, {FIGURE_PREFECT, BUILDING_PREFECTURE, 70, 2, 1},
        {FIGURE_PREFECT, BUILDING_PREFECTURE, 70, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " road at " << c.road_distance);
        // The fixture's own street at y 10 is ten rows above this home and out of reach, so the
        // single tile laid below decides the case.
        Street s;
        int32_t home = scene_building(c.home_type, 20, 20);
        ASSERT_NE(home, 0);
        // The size is read from the record so that the distance counts from the bottom row of
        // whatever footprint the type has. With size 2 and distance 2, ry = 20 + 2 - 1 + 2 = 23;
        // the building covers rows 20 and 21, so 23 is the second row below it.
        int32_t size = building_records[home].size;
        // A road tile on the ring at that distance below the footprint.
        int32_t ry = 20 + size - 1 + c.road_distance;
        scene_road(20, ry, 20, ry);
        int32_t w = scene_walker(c.type, home, 20, 20, c.first);
        // One tick of waiting is left, so the single tick below makes the choice.
        figure_records[w].wait_ticks = 1;
        scene_ticks(1);
        if (c.leaves) {
            // The walker heads for the road tile itself, also when that tile does not touch the
            // building.
            EXPECT_EQ(figure_records[w].action_state, c.first + 1);
            EXPECT_EQ(figure_records[w].destination_x, 20);
            EXPECT_EQ(figure_records[w].destination_y, ry);
        } else {
            // Without a road the walker is not kept inside for a later try; its slot is freed in
            // the same tick.
            EXPECT_EQ(figure_records[w].state, FIGURE_STATE_FREE);
        }
    }
}

TEST(ServiceWalkerStates, TheRoamingTimeEndsAtItsLimitHomewardOrGoneWithoutARoadHome) {
    struct Case {
        int32_t type, home_type, first, roamed, road_home, state;  // state after one tick; 0 gone
    };
    // One tick adds 1 to the count. From 510 the tax collector reaches 511 and stays in 42; from
    // 511 it reaches the limit of 512 and turns to 43, or is removed if its home has no road. The
    // 638 and 639 rows do the same for the limit of 640.
    const Case cases[] = {
        {FIGURE_TAX_COLLECTOR, BUILDING_FORUM, 40, 510, 1, 42},
        {FIGURE_TAX_COLLECTOR, BUILDING_FORUM, 40, 511, 1, 43},
        {FIGURE_TAX_COLLECTOR, BUILDING_FORUM, 40, 511, 0, 0},
        {FIGURE_ENGINEER, BUILDING_ENGINEER_POST, 60, 638, 1, 62},
        {FIGURE_ENGINEER, BUILDING_ENGINEER_POST, 60, 639, 1, 63},
        {FIGURE_ENGINEER, BUILDING_ENGINEER_POST, 60, 639, 0, 0},
        {FIGURE_PREFECT, BUILDING_PREFECTURE, 70, 638, 1, 72},
        {FIGURE_PREFECT, BUILDING_PREFECTURE, 70, 639, 1, 73},
        {FIGURE_PREFECT, BUILDING_PREFECTURE, 70, 639, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " after " << c.roamed << " road " << c.road_home);
        Street s;
        // The home off the street, with or without a road tile of its own beside it.
        int32_t home = scene_building(c.home_type, 20, 20);
        // The farthest distance that still counts as a road beside the home.
        int32_t ry = 20 + building_records[home].size + 1;  // two tiles below the footprint
        if (c.road_home) scene_road(20, ry, 20, ry);
        // The walker starts on the street, away from its home, so road_home alone decides between
        // turning back and being removed.
        int32_t w = scene_walker(c.type, home, 14, ROAD_Y, c.first + 2);
        keep_only({w});
        FigureRecord& f = figure_records[w];
        f.roam_at_junctions = 1;
        f.roam_length = static_cast<int16_t>(c.roamed);
        scene_ticks(1);
        if (c.state == 0) {
            EXPECT_EQ(f.state, FIGURE_STATE_FREE);
            continue;
        }
        EXPECT_EQ(f.action_state, c.state);
        // Turning home aims at the road tile below the building, not at the building's own tile
        // (20, 20).
        if (c.state == c.first + 3) {
            EXPECT_EQ(f.destination_x, 20);
            EXPECT_EQ(f.destination_y, ry);
        }
    }
}

TEST(ServiceWalkerStates, AWalkerWithNoWayHomeOrNoHomeIsGone) {
    for (const WalkerRow& r : walker_rows) {
        // Each pass breaks one thing only. With the home standing, the destination cannot be
        // reached; with the home destroyed, the destination is a tile of the street, so only the
        // lost home can end the walker.
        for (int home_stands : {1, 0}) {
            SCOPED_TRACE(testing::Message() << r.type << " home " << home_stands);
            Street s;
            int32_t home = scene_building(r.home_type, r.home_x, r.home_y);
            int32_t w = scene_walker(r.type, home, 30, ROAD_Y, r.first + 3);
            FigureRecord& f = figure_records[w];
            if (home_stands) {
                // Nowhere on the map to route to.
                f.destination_x = 255;
                f.destination_y = 255;
            } else {
                f.destination_x = static_cast<uint8_t>(r.home_x);
                f.destination_y = ROAD_Y;
                building_records[home].state = BUILDING_STATE_DESTROYED;
            }
            // A few ticks are allowed, since the removal need not come in the first one.
            for (int32_t t = 0; t < 3 && f.state == FIGURE_STATE_ALIVE; t++) scene_ticks(1);
            EXPECT_EQ(f.state, FIGURE_STATE_FREE);
        }
    }
}

// A prefect roaming at (4, 10) from the prefecture beside it.
struct PrefectStreet : Street {
    // Initialisers of a derived struct run after the base constructor, so the street already lies
    // there when the prefecture is placed.
    int32_t prefecture = scene_building(BUILDING_PREFECTURE, 4, 9);
    // The state is a parameter so that a test can drop a prefect into the middle of its work
    // without playing the way there.
    int32_t prefect(int32_t state) {
        int32_t p = scene_walker(FIGURE_PREFECT, prefecture, 4, ROAD_Y, state);
        figure_records[p].roam_at_junctions = 1;
        return p;
    }
};

TEST(PrefectStates, ATargetIsSoughtEveryTenthTickOnlyWhileHostilesAreAbout) {
    // ticks_after tells three outcomes apart: a search that finds its target sets the count to 0,
    // a tick before the tenth raises it (8 to 9), and in a quiet city it stays at 9.
    struct Case {
        int32_t countdown, enemies, ticks_before, chases, ticks_after;
    };
    const Case cases[] = {
        // The tick lowers the countdown before the prefect acts.
        {50, 0, 9, 1, 0}, {50, 0, 8, 0, 9}, {2, 0, 9, 1, 0}, {1, 0, 9, 0, 9}, {0, 1, 9, 1, 0}, {0, 0, 9, 0, 9},
    };
    // A countdown of 2 falls to 1 and still counts as hostile, while 1 falls to 0 and does not. A
    // single enemy is enough with the countdown at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.countdown << "/" << c.enemies << " after " << c.ticks_before);
        PrefectStreet s;
        int32_t p = s.prefect(72);
        int32_t t = figure_create(city_current, FIGURE_RIOTER, 10, 12, 0);
        keep_only({p, t});
        city_current_record().figures_hostile_countdown = static_cast<int16_t>(c.countdown);
        figure_enemy_count = c.enemies;
        FigureRecord& f = figure_records[p];
        f.target_search_ticks = static_cast<uint8_t>(c.ticks_before);
        scene_ticks(1);
        EXPECT_EQ(f.action_state == 76, c.chases);
        // The chase is recorded on both figures: the rioter names the prefect here, and the
        // prefect names the rioter below.
        EXPECT_EQ(figure_records[t].targeted_by_figure_id, c.chases ? p : 0);
        EXPECT_EQ(f.target_search_ticks, c.ticks_after);
        if (c.chases) {
            EXPECT_EQ(f.target_creation_serial, figure_records[t].creation_serial);
            EXPECT_EQ(f.target_figure_id, t);
        }
    }
}

TEST(PrefectStates, ATargetIsChasedBelowAWeightedThirtyOne) {
    struct Case {
        int32_t type, state, distance, chased;
    };
    // The edges fit a distance multiplied by a weight per type and kept below 31: 1 for rioters
    // and rebel gladiators, 3 for the enemy (10 gives 30, 11 gives 33), 4 for the wolf (7 gives
    // 28, 8 gives 32). A native is a target in state 159 but not in state 0, and the criminal is
    // not chased even at 4 tiles.
    const Case cases[] = {
        {FIGURE_RIOTER, 0, 20, 1},           {FIGURE_RIOTER, 0, 30, 1},     {FIGURE_RIOTER, 0, 31, 0},
        {FIGURE_REBEL_GLADIATOR, 0, 30, 1},  {FIGURE_REBEL_GLADIATOR, 0, 31, 0},
        {FIGURE_ENEMY_44, 0, 10, 1},         {FIGURE_ENEMY_44, 0, 11, 0},   {FIGURE_ENEMY_44, 0, 12, 0},
        {FIGURE_WOLF, 0, 7, 1},              {FIGURE_WOLF, 0, 8, 0},
        {FIGURE_NATIVE, 0, 5, 0},            {FIGURE_NATIVE, 159, 5, 1},    {FIGURE_CRIMINAL, 0, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " in " << c.state << " at " << c.distance);
        PrefectStreet s;
        city_current_record().figures_hostile_countdown = 50;
        int32_t p = s.prefect(72);
        // The target is four rows below the street and at least four columns away, so the larger
        // of the two differences is the column distance named in the case. Adding both would put
        // the rioter at 30 out of range.
        int32_t t = figure_create(city_current, c.type, 4 + c.distance, 14, 0);
        figure_records[t].action_state = static_cast<uint8_t>(c.state);
        if (c.type == FIGURE_NATIVE) {
            // A native stays only while its hut stands and names it.
            int32_t hut = building_create(city_current, BUILDING_NATIVE_HUT, 30, 30);
            building_records[hut].state = BUILDING_STATE_IN_USE;
            building_records[hut].figure_id = static_cast<int16_t>(t);
            figure_records[t].agent_for = static_cast<int16_t>(hut);
        }
        keep_only({p, t});
        // Nine ticks are already counted, so the next one is the tenth and searches.
        figure_records[p].target_search_ticks = 9;
        scene_ticks(1);
        EXPECT_EQ(figure_records[p].action_state == 76, c.chased);
        EXPECT_EQ(figure_records[p].target_figure_id, c.chased ? t : 0);
        EXPECT_EQ(figure_records[t].targeted_by_figure_id, c.chased ? p : 0);
    }
}

TEST(PrefectStates, NoSearchRunsInsideOnTheWayOutAtAFireOrInAChase) {
    struct Case {
        int32_t state, searches;
    };
    // Only roaming and going back search. The other five states do not advance the count either,
    // which therefore stays at 9.
    const Case cases[] = {{70, 0}, {71, 0}, {72, 1}, {73, 1}, {74, 0}, {75, 0}, {76, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        PrefectStreet s;
        city_current_record().figures_hostile_countdown = 50;
        int32_t p = s.prefect(c.state);
        int32_t t = figure_create(city_current, FIGURE_RIOTER, 9, 12, 0);
        keep_only({p, t});
        FigureRecord& f = figure_records[p];
        // Long enough that a state which counts down its wait does not run out of it in the one
        // tick played.
        f.wait_ticks = 50;
        f.destination_x = 20;
        f.destination_y = ROAD_Y;
        // The search is due in every case, so the state alone decides whether it runs.
        f.target_search_ticks = 9;
        scene_ticks(1);
        EXPECT_EQ(figure_records[t].targeted_by_figure_id, c.searches ? p : 0);
        EXPECT_EQ(f.target_search_ticks, c.searches ? 0 : 9);
    }
}

// A burning ruin south of the street, its road tile on the street.
int32_t ruin_at(int32_t x) {
    int32_t r = scene_building(BUILDING_RUINS, x, ROAD_Y + 1);
    BuildingRecord& b = building_records[r];
    b.distance_from_entry = 5;
    // The prefect is sent to this access tile, not to the ruin's own tile, so it has to lie on the
    // street for a route to exist.
    b.road_access_x = static_cast<uint8_t>(x);
    b.road_access_y = ROAD_Y;
    // A low value, so that the 32 left by a tick at the fire can be told from it.
    b.fire_duration = 3;
    return r;
}

TEST(PrefectStates, AFireIsSoughtEveryHundredthTickWithinTwentyFiveTiles) {
    struct Case {
        int32_t reload_before, ruin_distance, goes;
    };
    const Case cases[] = {{99, 25, 1}, {98, 25, 0}, {99, 26, 0}, {99, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reload_before << " at " << c.ruin_distance);
        PrefectStreet s;
        int32_t ruin = ruin_at(4 + c.ruin_distance);
        // Registers the ruin before the prefect acts. The assertion that follows makes sure that a
        // case with no departure is due to the period or the range and not to an uncounted fire.
        risk_update_burning_ruins();
        ASSERT_EQ(burning_ruins, 1);
        int32_t p = s.prefect(72);
        keep_only({p});
        FigureRecord& f = figure_records[p];
        f.reload_ticks = static_cast<uint8_t>(c.reload_before);
        scene_ticks(1);
        EXPECT_EQ(f.action_state == 74, c.goes);
        if (c.goes) {
            EXPECT_EQ(f.reload_ticks, 0);
            EXPECT_EQ(f.destination_building, ruin);
            EXPECT_EQ(f.destination_x, 4 + c.ruin_distance);
            EXPECT_EQ(f.destination_y, ROAD_Y);
            EXPECT_EQ(building_records[ruin].figure_id4, p);
            // The way to a fire uses route class 0, where the four ordinary states have 1.
            EXPECT_EQ(f.route_class, 0);
        } else {
            // A due search that finds no ruin in range does not restart the count: at 26 tiles it
            // goes from 99 to 100.
            EXPECT_EQ(f.reload_ticks, c.reload_before + 1);
            EXPECT_EQ(building_records[ruin].figure_id4, 0);
        }
    }
}

TEST(PrefectStates, AtTheFireFiftyTicksOfWaterThenHomeward) {
    PrefectStreet s;
    int32_t ruin = ruin_at(9);
    risk_update_burning_ruins();
    int32_t p = s.prefect(72);
    keep_only({p});
    FigureRecord& f = figure_records[p];
    f.reload_ticks = 99;
    scene_ticks(1);
    ASSERT_EQ(f.action_state, 74);
    for (int32_t t = 0; t < 300 && f.action_state == 74; t++) scene_ticks(1);
    ASSERT_EQ(f.action_state, 75);
    // Arriving sets the full wait and gives up the route, so the prefect stands still while it
    // works.
    EXPECT_EQ(f.wait_ticks, 50);
    EXPECT_EQ(f.roam_length, 0);
    EXPECT_EQ(f.route_id, 0);
    // Each tick at the fire puts it out again; the fiftieth turns the prefect home.
    for (int32_t t = 1; t <= 49; t++) {
        // Put back to 3 before each tick, so the 32 below must have been written by that very
        // tick.
        building_records[ruin].fire_duration = 3;
        scene_ticks(1);
        ASSERT_EQ(f.action_state, 75) << t;
        EXPECT_EQ(building_records[ruin].fire_duration, 32) << t;
        EXPECT_EQ(f.wait_ticks, 50 - t);
    }
    // The wait stands at 1 after the 49 ticks above; this one uses it up.
    scene_ticks(1);
    EXPECT_EQ(f.action_state, 73);
    // The count is left at 100, not at the 0 it had on leaving for the fire.
    EXPECT_EQ(f.reload_ticks, 100);
    EXPECT_EQ(f.destination_y, ROAD_Y);
    EXPECT_LE(std::abs(f.destination_x - 4), 1);  // the street beside the prefecture
}

TEST(PrefectStates, AFireGoneUnderThePrefectSendsItHomeInTheNextTick) {
    PrefectStreet s;
    int32_t ruin = ruin_at(9);
    int32_t p = s.prefect(75);
    keep_only({p});
    FigureRecord& f = figure_records[p];
    f.x = 9;
    f.y = ROAD_Y;
    f.destination_building = static_cast<int16_t>(ruin);
    // A full wait, so that turning home cannot come from the wait running out.
    f.wait_ticks = 50;
    building_records[ruin].state = BUILDING_STATE_DESTROYED;
    scene_ticks(1);
    EXPECT_EQ(f.action_state, 73);
}

TEST(PrefectStates, AChaseWhoseTargetIsGoneOrDyingTurnsHome) {
    for (int gone : {1, 0}) {
        SCOPED_TRACE(gone);
        PrefectStreet s;
        city_current_record().figures_hostile_countdown = 50;
        int32_t p = s.prefect(72);
        int32_t t = figure_create(city_current, FIGURE_RIOTER, 20, 12, 0);
        keep_only({p, t});
        FigureRecord& f = figure_records[p];
        // The chase is begun by a real search, not by writing state 76, so the target's id and
        // creation serial are filled in as the chase needs them.
        f.target_search_ticks = 9;
        scene_ticks(1);
        ASSERT_EQ(f.action_state, 76);
        // Two more ticks with a living target stay in the chase, so the turn below must come from
        // what happens to the target.
        scene_ticks(2);
        ASSERT_EQ(f.action_state, 76);
        if (gone) {
            figure_delete(t);
        } else {
            // The dying rioter still occupies its slot, so checking only that the target exists
            // would not end the chase.
            figure_records[t].action_state = FIGURE_ACTION_DYING;
        }
        // Any count other than 0 would do; it lets the reset show.
        f.roam_length = 7;
        scene_ticks(1);
        EXPECT_EQ(f.action_state, 73);
        EXPECT_EQ(f.roam_length, 0);
        EXPECT_LE(std::abs(f.destination_x - 4), 1);
        EXPECT_EQ(f.destination_y, ROAD_Y);
    }
}

}  // namespace
