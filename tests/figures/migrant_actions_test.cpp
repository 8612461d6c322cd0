// Immigrants, emigrants and homeless people walking between the map's edge
// and the houses, on a street of a small city started from a map.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "city/dev_switches.h"
#include "city/house.h"
#include "city/house_image.h"
#include "city/migration.h"
#include "figures/action_migrant.h"
#include "figures/figure.h"
#include "figures/figure_image.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "walker_scene.h"

namespace {

// A street along y = 10 from the entry at (2, 10) to the exit at (36, 10),
// houses on its north side.
struct Street {
    WalkerScene scene;
    std::array<HouseModel, MODEL_HOUSE_ROWS> saved_houses;
    std::array<BuildingModel, MODEL_BUILDING_ROWS> saved_buildings;
    Street() {
        std::copy(std::begin(house_model), std::end(house_model), saved_houses.begin());
        std::copy(std::begin(building_model), std::end(building_model), saved_buildings.begin());
        std::string model = test_read_file("zv_model.txt");
        model_parse(model.data(), model.size());
        for (BuildingModel& m : building_model) m.cost = 1;
        scene_road(2, 10, 36, 10);
        CityRecord& c = city_current_record();
        c.entry_point_x = 2;
        c.entry_point_y = 10;
        c.exit_point_x = 36;
        c.exit_point_y = 10;
        c.population = 0;
        for (int16_t& cell : c.population_at_age) cell = 0;
        c.homeless_count = 0;
    }
    ~Street() {
        std::copy(saved_houses.begin(), saved_houses.end(), house_model);
        std::copy(saved_buildings.begin(), saved_buildings.end(), building_model);
    }
};

// Distinct first ids for the picture groups, so that pictures can be told
// apart without the kit's graphics.
struct GroupIds {
    std::array<int16_t, IMAGE_GROUP_COUNT> saved;
    GroupIds() {
        std::copy(std::begin(image_group_start), std::end(image_group_start), saved.begin());
        for (int32_t g = 0; g < IMAGE_GROUP_COUNT; g++) image_group_start[g] = static_cast<int16_t>(6 + 20 * g);
    }
    ~GroupIds() { std::copy(saved.begin(), saved.end(), image_group_start); }
};

int32_t immigrant_to(int32_t house, int32_t people, int32_t wait) {
    const CityRecord& c = city_current_record();
    int32_t id = figure_create(city_current, FIGURE_IMMIGRANT, c.entry_point_x, c.entry_point_y, 0);
    FigureRecord& f = figure_records[id];
    f.action_state = ACTION_IMMIGRANT_CREATED;
    f.immigrant_to = static_cast<int16_t>(house);
    f.wait_ticks = static_cast<int16_t>(wait);
    f.people = static_cast<uint8_t>(people);
    building_records[house].immigrant_figure_id = static_cast<int16_t>(id);
    return id;
}

// An empty tent whose room the week's count has seen.
int32_t house_with_room(int32_t x, int32_t y) {
    int32_t id = scene_house(x, y, 0);
    building_records[id].house_population_room = static_cast<int16_t>(house_capacity(building_records[id]));
    last_building = std::max(last_building, id);  // as the count of tick 10 leaves it
    return id;
}

// Ticks until the figure is gone; the ticks it took, or -1 past the limit.
int32_t ticks_until_gone(int32_t id, int32_t limit) {
    for (int32_t t = 1; t <= limit; t++) {
        scene_ticks(1);
        if (figure_records[id].state == FIGURE_STATE_FREE) return t;
    }
    return -1;
}

TEST(MigrantActions, AnImmigrantWaitingOneTickStartsWalkingOnItsFirstTick) {
    Street s;
    int32_t house = scene_house(20, 9, 0);
    int32_t f = immigrant_to(house, 4, 1);
    scene_ticks(1);
    EXPECT_EQ(figure_records[f].action_state, ACTION_IMMIGRANT_ARRIVING);
    // The road found next to the house is where it heads.
    EXPECT_EQ(figure_records[f].destination_y, 10);
    EXPECT_LE(std::abs(figure_records[f].destination_x - 20), 2);
}

TEST(MigrantActions, ImmigrantsMoveInAsManyAsTheHouseHasRoomFor) {
    struct Case {
        int32_t people_inside, carried, moved_in;
    };
    // A tent holds 5: a full load into an empty one, 8 into a house with
    // room for 3, and a house already full.
    const Case cases[] = {{0, 4, 4}, {2, 8, 3}, {5, 4, 0}};
    for (const Case& k : cases) {
        Street s;
        int32_t house = scene_house(20, 9, k.people_inside);
        ASSERT_EQ(house_capacity(building_records[house]), 5);
        int32_t f = immigrant_to(house, k.carried, 1);
        ASSERT_GT(ticks_until_gone(f, 1000), 0) << k.carried;
        const BuildingRecord& b = building_records[house];
        EXPECT_EQ(b.house_population, k.people_inside + k.moved_in) << k.carried;
        EXPECT_EQ(b.house_population_room, 5 - b.house_population);
        EXPECT_EQ(city_current_record().population, k.moved_in);
        EXPECT_EQ(b.immigrant_figure_id, 0);
    }
}

TEST(MigrantActions, AnEmptyPlotBecomesATentUnlessTheDeveloperSwitchKeepsIt) {
    for (int32_t keep : {0, 1}) {
        Street s;
        GroupIds groups;
        int32_t house = scene_house(20, 9, 0);
        int16_t plot = map_images[map_grid_offset(20, 9)];
        dev_switch_a = keep;
        ASSERT_GT(ticks_until_gone(immigrant_to(house, 3, 1), 1000), 0);
        dev_switch_a = 0;
        EXPECT_EQ(building_records[house].house_population, 3);
        if (keep) EXPECT_EQ(map_images[map_grid_offset(20, 9)], plot);
        else EXPECT_NE(map_images[map_grid_offset(20, 9)], plot);
    }
}

TEST(MigrantActions, AnImmigrantWhoseHouseWentToAnotherCarriesItsPeopleNowhere) {
    Street s;
    int32_t house = scene_house(20, 9, 0);
    int32_t f = immigrant_to(house, 4, 30);
    int32_t other = immigrant_to(house, 2, 30);
    scene_ticks(1);
    EXPECT_EQ(figure_records[f].state, FIGURE_STATE_FREE);
    // Leaving, it did not free the claim of the one who holds the house now.
    EXPECT_EQ(building_records[house].immigrant_figure_id, other);
    ASSERT_GT(ticks_until_gone(other, 1000), 0);
    EXPECT_EQ(building_records[house].house_population, 2);
    EXPECT_EQ(city_current_record().population, 2);
}

TEST(MigrantActions, AnImmigrantWithNoWayToItsHouseMarksItCutOff) {
    Street s;
    scene_road(20, 30, 24, 30);  // a road of its own behind a ring of trees
    int32_t house = scene_house(22, 29, 0);
    for (int32_t x = 17; x <= 27; x++) {
        for (int32_t y = 26; y <= 33; y++) {
            if (x == 17 || x == 27 || y == 26 || y == 33) map_terrain[map_grid_offset(x, y)] |= TERRAIN_TREE;
        }
    }
    route_grid_build_citizen();
    int32_t f = immigrant_to(house, 4, 1);
    ASSERT_GT(ticks_until_gone(f, 100), 0);
    EXPECT_EQ(building_records[house].immigrant_figure_id, 0);
    EXPECT_EQ(building_records[house].distance_from_entry, 0);
    EXPECT_EQ(building_records[house].house_population, 0);
}

TEST(MigrantActions, AnEmigrantLeavesAfterFiveTicksInsideAndWalksOffAtTheEntry) {
    Street s;
    int32_t house = scene_house(20, 9, 1);
    int32_t f = figure_create(city_current, FIGURE_EMIGRANT, 20, 9, 0);
    figure_records[f].action_state = ACTION_EMIGRANT_CREATED;
    figure_records[f].people = 3;
    scene_ticks(4);
    EXPECT_EQ(figure_records[f].action_state, ACTION_EMIGRANT_CREATED);
    EXPECT_EQ(figure_records[f].ghost, 1);
    scene_ticks(1);
    EXPECT_EQ(figure_records[f].action_state, ACTION_EMIGRANT_EXITING_HOUSE);
    for (int32_t t = 0; t < 100 && figure_records[f].action_state != ACTION_EMIGRANT_LEAVING; t++) scene_ticks(1);
    ASSERT_EQ(figure_records[f].action_state, ACTION_EMIGRANT_LEAVING);
    EXPECT_EQ(figure_records[f].destination_x, 2);
    scene_ticks(1);
    // On the road it pulls its cart behind it, on the side it comes from.
    const FigureRecord& e = figure_records[f];
    int32_t d = figure_drawn_direction(e);
    EXPECT_EQ(e.cart_image, figure_image_group(IMAGE_GROUP_CARTS_PUSHED) + d);
    EXPECT_EQ(e.cart_offset_x, figure_cart_offsets[(d + 4) % 8].x);
    EXPECT_EQ(e.cart_offset_y, figure_cart_offsets[(d + 4) % 8].y);
    EXPECT_GT(ticks_until_gone(f, 20 * 15 + 30), 0);
    EXPECT_EQ(building_records[house].house_population, 1);  // the emigration took its people already
}

TEST(MigrantActions, AHomelessWithNoHouseHeadsForTheExitLookingEvery31Ticks) {
    Street s;
    CityRecord& c = city_current_record();
    c.exit_point_x = 8;  // near: it arrives before a house frees up
    int32_t f = population_create_homeless(city_current, 20, 10, 6);
    ASSERT_NE(f, 0);
    EXPECT_EQ(c.homeless_count, 6);
    scene_ticks(52);
    EXPECT_EQ(figure_records[f].action_state, ACTION_HOMELESS_LEAVING);
    EXPECT_EQ(figure_records[f].destination_x, 8);
    // A house with room appears; the next look, 31 ticks after the first,
    // finds it, not the one before.
    scene_ticks(29);
    int32_t house = house_with_room(14, 9);
    scene_ticks(1);
    EXPECT_EQ(figure_records[f].action_state, ACTION_HOMELESS_LEAVING);
    scene_ticks(1);
    EXPECT_EQ(figure_records[f].action_state, ACTION_HOMELESS_GOING_TO_HOUSE);
    EXPECT_EQ(building_records[house].immigrant_figure_id, f);
    ASSERT_GT(ticks_until_gone(f, 1000), 0);
    // Five fit in the tent; the sixth leaves the streets with the figure.
    EXPECT_EQ(building_records[house].house_population, 5);
    EXPECT_EQ(c.population, 5);
    EXPECT_EQ(c.homeless_count, 0);
}

TEST(MigrantActions, AHomelessReachingTheExitFirstLeavesTheCity) {
    Street s;
    CityRecord& c = city_current_record();
    c.exit_point_x = 18;
    int32_t f = population_create_homeless(city_current, 20, 10, 4);
    int32_t gone = ticks_until_gone(f, 200);
    // 52 ticks before the first look, then two tiles at 15 ticks each.
    EXPECT_GT(gone, 52);
    EXPECT_LE(gone, 52 + 2 * 15 + 1);
    EXPECT_EQ(c.homeless_count, 0);
    EXPECT_EQ(c.population, 0);
}

TEST(MigrantActions, AHomelessThatLosesItsWayKeepsAnotherFiguresClaim) {
    Street s;
    int32_t house = house_with_room(20, 9);
    int32_t f = population_create_homeless(city_current, 30, 10, 2);
    scene_ticks(52);
    ASSERT_EQ(figure_records[f].action_state, ACTION_HOMELESS_GOING_TO_HOUSE);
    // Another migrant takes the house; then the homeless loses its way.
    int32_t other = immigrant_to(house, 4, 500);
    figure_release_route(f);
    figure_records[f].destination_x = 255;  // nowhere it can route to
    figure_records[f].destination_y = 255;
    for (int32_t t = 0; t < 40 && figure_records[f].state != FIGURE_STATE_FREE; t++) scene_ticks(1);
    EXPECT_EQ(figure_records[f].state, FIGURE_STATE_FREE);
    EXPECT_EQ(building_records[house].immigrant_figure_id, other);
    EXPECT_EQ(city_current_record().homeless_count, 0);
}

TEST(MigrantActions, EachWayAHomelessSearchFailsEndsWhereItShould) {
    // A homeless of 3 at (30, 10) looks on its 52nd tick; then two more ticks.
    enum End { LEAVING, GONE, GOING };
    struct Case {
        const char* what;
        int32_t house_x, house_y;  // 0: no house with room
        int32_t exit_x;
        int lose_way;  // its route to the house made impossible after the look
        End end;
    };
    const Case cases[] = {
        {"no house: off to the exit", 0, 0, 36, 0, LEAVING},
        {"no house and no way to the exit: gone", 0, 0, 200, 0, GONE},
        {"a house three tiles from the road: gone", 20, 7, 36, 0, GONE},
        {"a house two tiles from the road: taken", 20, 8, 36, 0, GOING},
        {"the way to its house lost: gone, the house free again", 20, 9, 36, 1, GONE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Street s;
        CityRecord& c = city_current_record();
        c.exit_point_x = static_cast<uint8_t>(k.exit_x);
        const int32_t house = k.house_x ? house_with_room(k.house_x, k.house_y) : 0;
        const int32_t f = population_create_homeless(city_current, 30, 10, 3);
        ASSERT_NE(f, 0);
        scene_ticks(51);
        EXPECT_EQ(figure_records[f].action_state, ACTION_HOMELESS_CREATED);
        scene_ticks(1);
        if (k.lose_way) {
            ASSERT_EQ(figure_records[f].action_state, ACTION_HOMELESS_GOING_TO_HOUSE);
            EXPECT_EQ(building_records[house].immigrant_figure_id, f);
            figure_release_route(f);
            figure_records[f].destination_x = 255;
            figure_records[f].destination_y = 255;
        }
        scene_ticks(2);
        const FigureRecord& r = figure_records[f];
        if (k.end == GONE) {
            EXPECT_EQ(r.state, FIGURE_STATE_FREE);
            if (house) {
                EXPECT_EQ(building_records[house].immigrant_figure_id, 0);
            }
        } else {
            EXPECT_EQ(r.state, FIGURE_STATE_ALIVE);
            EXPECT_EQ(r.type, FIGURE_HOMELESS);
            EXPECT_EQ(r.action_state, k.end == LEAVING ? ACTION_HOMELESS_LEAVING : ACTION_HOMELESS_GOING_TO_HOUSE);
            if (k.end == LEAVING) {
                EXPECT_EQ(r.destination_x, 36);
            }
            EXPECT_EQ(r.destination_y, 10);  // the exit, or the road beside the house
            EXPECT_EQ(building_records[house].immigrant_figure_id, k.end == GOING ? f : 0);
        }
    }
}

}  // namespace
