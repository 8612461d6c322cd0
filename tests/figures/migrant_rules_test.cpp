// How many people the migrants carry and move, and where their carts are
// drawn: the three immigration passes by the houses' room, emigration level
// by level, moving into a house by its room and level, the waits and road
// searches at their edges, and the cart behind an immigrant or emigrant for
// every facing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <set>

#include "city/house.h"
#include "city/migration.h"
#include "city/population.h"
#include "figures/action_migrant.h"
#include "figures/figure.h"
#include "group_ids.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/model.h"
#include "walker_scene.h"

namespace {

constexpr int32_t ROAD_Y = 10;

// The walkers' street with the entry at its west end and the exit at its
// east end, nobody living in the city, and the house levels' room set here:
// 5 at level 0 unless a test says otherwise, 20 at level 3.
struct Town {
    WalkerScene scene;
    std::array<HouseModel, MODEL_HOUSE_ROWS> saved;
    Town() {
        std::copy(std::begin(house_model), std::end(house_model), saved.begin());
        for (HouseModel& h : house_model) h.max_people = 5;
        house_model[3].max_people = 20;
        scene_road(2, ROAD_Y, 36, ROAD_Y);
        CityRecord& c = city_current_record();
        c.entry_point_x = 2;
        c.entry_point_y = ROAD_Y;
        c.exit_point_x = 36;
        c.exit_point_y = ROAD_Y;
        for (int16_t& cell : c.population_at_age) cell = 0;
        population_recount(city_current);
        c.homeless_count = 0;
    }
    ~Town() { std::copy(saved.begin(), saved.end(), house_model); }
};

// A house of the level, its people counted into the city.
int32_t house_of(int32_t level, int32_t x, int32_t y, int32_t people) {
    int32_t id = scene_house(x, y, people);
    BuildingRecord& b = building_records[id];
    b.type = static_cast<int16_t>(BUILDING_HOUSE_L0 + level);
    b.sub_type = static_cast<int16_t>(level);
    CityRecord& c = city_current_record();
    c.population_at_age[30] = static_cast<int16_t>(c.population_at_age[30] + people);
    population_recount(city_current);
    return id;
}

// An immigrant at the entry for the house, carrying four.
int32_t immigrant_for(int32_t house, int32_t wait) {
    int32_t f = figure_create(city_current, FIGURE_IMMIGRANT, 2, ROAD_Y, 0);
    FigureRecord& m = figure_records[f];
    m.action_state = 1;
    m.immigrant_to = static_cast<int16_t>(house);
    m.wait_ticks = static_cast<int16_t>(wait);
    m.people = 4;
    building_records[house].immigrant_figure_id = static_cast<int16_t>(f);
    return f;
}

int32_t carried_to(int32_t house) {
    const FigureRecord* f = figure_get(building_records[house].immigrant_figure_id);
    return f && f->type == FIGURE_IMMIGRANT ? f->people : 0;
}

TEST(MigrantRules, ImmigrantsFillEmptyHousesThenRoomyOnesThenAnyRoom) {
    struct Case {
        int32_t quota;
        int32_t room7, room1, room8, empty, full;  // people sent to each
    };
    // Fours to empty houses, fours to houses with room for 8 or more, then
    // each house's own room; the list order only orders a pass.
    const Case cases[] = {
        {100, 7, 1, 4, 4, 0}, {9, 1, 0, 4, 4, 0}, {6, 0, 0, 2, 4, 0}, {3, 0, 0, 0, 3, 0}, {17, 7, 1, 4, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quota);
        Town t;
        for (HouseModel& h : house_model) h.max_people = 20;
        int32_t h7 = house_of(0, 4, 9, 13);
        int32_t h1 = house_of(0, 6, 9, 19);
        int32_t h8 = house_of(0, 8, 9, 12);
        int32_t h0 = house_of(0, 12, 9, 0);
        int32_t hf = house_of(0, 14, 9, 20);
        house_update_room();
        ASSERT_EQ(building_records[h8].house_population_room, 8);
        migration_immigrate(c.quota);
        EXPECT_EQ(carried_to(h7), c.room7);
        EXPECT_EQ(carried_to(h1), c.room1);
        EXPECT_EQ(carried_to(h8), c.room8);
        EXPECT_EQ(carried_to(h0), c.empty);
        EXPECT_EQ(carried_to(hf), c.full);
        EXPECT_EQ(city_current_record().immigrated_this_week, c.room7 + c.room1 + c.room8 + c.empty);
        EXPECT_EQ(city_current_record().refused_immigrants_this_week, 0);
    }
}

TEST(MigrantRules, EmigrantsLeaveByFoursFromTheLowestLevelsUpToNine) {
    struct Case {
        int32_t quota, sent;
        int32_t left[5];  // people left in the houses of levels 9, 10, 0, 3, 1
    };
    const Case cases[] = {
        {20, 14, {6, 10, 0, 2, 0}},
        {5, 5, {10, 10, 0, 6, 1}},
        {2, 2, {10, 10, 0, 6, 4}},
        {1, 1, {10, 10, 1, 6, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quota);
        Town t;
        for (HouseModel& h : house_model) h.max_people = 20;
        const int32_t levels[5] = {9, 10, 0, 3, 1};
        const int32_t people[5] = {10, 10, 2, 6, 4};
        int32_t ids[5];
        for (int32_t k = 0; k < 5; k++) ids[k] = house_of(levels[k], 4 + 3 * k, 7, people[k]);
        house_update_room();
        EXPECT_EQ(migration_emigrate(c.quota), c.sent);
        EXPECT_EQ(city_current_record().emigrated_this_week, c.sent);
        EXPECT_EQ(city_current_record().population, 32 - c.sent);
        int32_t carried = 0;
        for (const FigureRecord& f : figure_records)
            if (f.state == FIGURE_STATE_ALIVE && f.type == FIGURE_EMIGRANT) {
                EXPECT_LE(f.people, 4);
                EXPECT_EQ(f.action_state, 4);
                carried += f.people;
            }
        EXPECT_EQ(carried, c.sent);
        for (int32_t k = 0; k < 5; k++) EXPECT_EQ(building_records[ids[k]].house_population, c.left[k]) << k;
    }
}

TEST(MigrantRules, PeopleMoveInUpToTheRoomOfTheLevelTheyFind) {
    struct Case {
        int32_t level, merged, inside, carried, keep_plot;
        int32_t moved, level_after;
    };
    // Level 0 holds 5, four times that merged; level 3 holds 20, but an
    // empty house becomes the smallest first unless the plot is kept.
    const Case cases[] = {
        {0, 0, 0, 4, 0, 4, 0},   {0, 0, 2, 8, 0, 3, 0},   {0, 0, 5, 4, 0, 0, 0},  {0, 0, 7, 4, 0, 0, 0},
        {0, 1, 15, 8, 0, 5, 0},  {0, 1, 11, 8, 0, 8, 0},  {3, 0, 0, 8, 0, 5, 0},  {3, 0, 0, 8, 1, 8, 3},
        {3, 0, 12, 10, 0, 8, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << (c.merged ? " merged " : " ") << c.inside << " + " << c.carried);
        Town t;
        int32_t h = house_of(c.level, 20, 9, c.inside);
        building_records[h].house_is_merged = static_cast<uint8_t>(c.merged);
        EXPECT_EQ(figure_migrants_move_in(h, c.carried, c.keep_plot), c.moved);
        const BuildingRecord& b = building_records[h];
        EXPECT_EQ(b.house_population, c.inside + c.moved);
        EXPECT_EQ(house_level(b), c.level_after);
        int32_t capacity = (c.level_after == 3 ? 20 : 5) * (c.merged ? 4 : 1);
        EXPECT_EQ(b.house_population_room, capacity - b.house_population);
    }
}

TEST(MigrantRules, AnImmigrantWaitsItsTicksHiddenThenWalks) {
    for (int32_t wait : {1, 2, 3}) {
        SCOPED_TRACE(wait);
        Town t;
        FigureRecord& m = figure_records[immigrant_for(house_of(0, 20, 9, 0), wait)];
        scene_ticks(wait - 1);
        EXPECT_EQ(m.action_state, 1);
        if (wait > 1) {
            EXPECT_EQ(m.ghost, 1);
        }
        scene_ticks(1);
        EXPECT_EQ(m.action_state, 2);
    }
}

TEST(MigrantRules, AnEmigrantFindsItsRoadWithinFiveTilesOrIsGone) {
    for (int32_t distance : {1, 5, 6}) {
        SCOPED_TRACE(distance);
        Town t;
        scene_road(20, 20 + distance, 20, 20 + distance);
        int32_t f = figure_create(city_current, FIGURE_EMIGRANT, 20, 20, 0);
        figure_records[f].action_state = 4;
        figure_records[f].people = 2;
        scene_ticks(5);
        if (distance <= 5) {
            EXPECT_EQ(figure_records[f].action_state, 5);
            EXPECT_EQ(figure_records[f].destination_y, 20 + distance);
        } else {
            EXPECT_EQ(figure_records[f].state, FIGURE_STATE_FREE);
        }
    }
}

TEST(MigrantRules, AHomelessLooksOnItsFiftySecondTickAndPassesFullOrRoadlessHouses) {
    struct Case {
        int what;  // 0 a full house only; 1 a house with room and a road; 2 a house with room, its road 3 tiles off
        int32_t state;  // after the 52nd tick; 0 gone
    };
    for (const Case& c : {Case{0, 10}, Case{1, 8}, Case{2, 0}}) {
        SCOPED_TRACE(c.what);
        Town t;
        int32_t house = 0;
        if (c.what == 0) house = house_of(0, 14, 9, 5);
        if (c.what == 1) house = house_of(0, 14, 9, 1);
        if (c.what == 2) house = house_of(0, 14, 13, 1);
        last_building = std::max(last_building, house);
        house_update_room();
        int32_t f = population_create_homeless(city_current, 20, ROAD_Y, 3);
        scene_ticks(51);
        EXPECT_EQ(figure_records[f].action_state, 7);
        scene_ticks(1);
        if (c.state == 0) {
            EXPECT_EQ(figure_records[f].state, FIGURE_STATE_FREE);
            EXPECT_EQ(city_current_record().homeless_count, 0);  // they left with the figure
            continue;
        }
        EXPECT_EQ(figure_records[f].action_state, c.state);
        EXPECT_EQ(building_records[house].immigrant_figure_id, c.state == 8 ? f : 0);
        if (c.state == 10) {
            EXPECT_EQ(figure_records[f].destination_x, 36);
            EXPECT_EQ(figure_records[f].wait_ticks, 0);
        }
    }
}

TEST(MigrantRules, TheCartFollowsBehindForEveryFacing) {
    // Offsets by the direction opposite the drawn one.
    const int32_t offsets[8][2] = {{13, -7}, {18, -1}, {12, 7}, {0, 11}, {-13, 6}, {-18, -1}, {-13, -7}, {0, -12}};
    std::set<int32_t> seen;
    const int32_t targets[8][2] = {{30, 20}, {30, 30}, {20, 30}, {10, 30}, {10, 20}, {10, 12}, {20, 12}, {30, 12}};
    for (int32_t rotation : {0, 2, 4, 6}) {
        for (const auto& to : targets) {
            SCOPED_TRACE(testing::Message() << "turned " << rotation << " to " << to[0] << "," << to[1]);
            Town t;
            SpacedGroupIds ids;
            map_geometry.map_rotation = rotation;
            city_current_record().entry_point_x = static_cast<uint8_t>(to[0]);
            city_current_record().entry_point_y = static_cast<uint8_t>(to[1]);
            int32_t f = figure_create(city_current, FIGURE_EMIGRANT, 20, 20, 0);
            FigureRecord& e = figure_records[f];
            e.action_state = 6;
            e.destination_x = static_cast<uint8_t>(to[0]);
            e.destination_y = static_cast<uint8_t>(to[1]);
            scene_ticks(2);
            map_geometry.map_rotation = 0;
            ASSERT_EQ(e.action_state, 6);
            int32_t d = (e.direction - rotation + 8) % 8;
            seen.insert(d);
            EXPECT_EQ(e.cart_image, spaced_group(131) + d);
            EXPECT_EQ(e.cart_offset_x, offsets[(d + 4) % 8][0]) << d;
            EXPECT_EQ(e.cart_offset_y, offsets[(d + 4) % 8][1]) << d;
        }
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST(MigrantRules, OnlyTheWalkToTheHouseAndTheWalkOffTheMapPullACart) {
    Town t;
    SpacedGroupIds ids;
    FigureRecord& m = figure_records[immigrant_for(house_of(0, 20, 9, 0), 2)];
    scene_ticks(1);
    EXPECT_EQ(m.cart_image, 0);  // waiting
    scene_ticks(2);
    ASSERT_EQ(m.action_state, 2);
    EXPECT_GE(m.cart_image, spaced_group(131));
    EXPECT_LT(m.cart_image, spaced_group(131) + 8);
    for (int32_t k = 0; k < 400 && m.action_state == 2; k++) scene_ticks(1);
    ASSERT_EQ(m.action_state, 3);
    EXPECT_EQ(m.cart_image, 0);  // walking in
    // The emigrant inside and on its way out, and the homeless, pull none.
    int32_t e = figure_create(city_current, FIGURE_EMIGRANT, 20, 9, 0);
    figure_records[e].action_state = 4;
    int32_t h = population_create_homeless(city_current, 30, ROAD_Y, 2);
    for (int32_t k = 0; k < 60; k++) {
        scene_ticks(1);
        if (figure_records[e].action_state == 4 || figure_records[e].action_state == 5) {
            EXPECT_EQ(figure_records[e].cart_image, 0) << k;
        }
        EXPECT_EQ(figure_records[h].cart_image, 0) << k;
    }
}

}  // namespace
