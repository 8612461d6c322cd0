// The roaming walkers and the building walkers by their table: each type's
// picture group (walking and dying), its speed on the street, and what of its
// home keeps it alive. One row per type, each run through the figure tick.
#include <gtest/gtest.h>

#include "city/city_update.h"
#include "figures/figure.h"
#include "figures/figure_tick.h"
#include "figures/route.h"
#include "group_ids.h"
#include "map/building.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "test_dir.h"

namespace {

enum Keep { NAMED, IN_USE, OF_TYPE_51 };

struct WalkerRow {
    int32_t type;
    int32_t home_type;
    int32_t roaming_state;
    int32_t image_group;  // -1: the picture is never set
    int32_t speed;
    Keep keep;
};

const WalkerRow walker_rows[] = {
    {5, BUILDING_PREFECTURE, 125, 57, 1, NAMED},  // named by figure_id2
    {7, BUILDING_FORUM, 42, 104, 1, NAMED},
    {8, BUILDING_ENGINEER_POST, 62, 110, 1, NAMED},
    {10, BUILDING_PREFECTURE, 72, 117, 1, NAMED},
    {26, BUILDING_MARKET, 125, 106, 1, NAMED},
    {27, BUILDING_SMALL_TEMPLE_WAR, 125, 91, 1, NAMED},
    {28, BUILDING_SCHOOL, 125, 105, 2, OF_TYPE_51},
    {29, BUILDING_ACADEMY, 125, 231, 1, NAMED},
    {30, BUILDING_LIBRARY, 125, 231, 1, NAMED},
    {31, BUILDING_BARBER, 125, 116, 1, NAMED},
    {32, BUILDING_BATHS, 125, 88, 1, NAMED},
    {33, BUILDING_CLINIC, 125, 228, 1, NAMED},
    {34, BUILDING_HOSPITAL, 125, 228, 1, NAMED},
    {35, BUILDING_BARBER, 125, -1, 0, NAMED},
    {40, BUILDING_HOUSE_L12, 125, 229, 1, IN_USE},
    {64, BUILDING_MISSION_POST, 125, 230, 1, NAMED},
};

// A street along y = 5; the homes are records off the street.
void street() {
    map_geometry_set_size(40, 40);
    map_geometry.map_rotation = 0;
    map_grids_clear();
    map_figure_ids.fill(0);
    for (int32_t x = 2; x <= 36; x++) map_terrain[map_grid_offset(x, 5)] = TERRAIN_ROAD;
    route_grid_build_citizen();
    city_records_reset();
    building_clear_all();
    figure_clear_all();
    figure_route_pool_clear();
}

int32_t home_of(const WalkerRow& r) {
    int32_t home = building_create(CITY_PLAYER, r.home_type, 30, 30);
    building_records[home].state = BUILDING_STATE_IN_USE;
    return home;
}

// The walker on the street at (10, 5) heading east, roaming at junctions.
int32_t walker(const WalkerRow& r, int32_t home) {
    int32_t id = figure_create(CITY_PLAYER, r.type, 10, 5, 2);
    FigureRecord& f = figure_records[id];
    f.agent_for = static_cast<int16_t>(home);
    f.action_state = static_cast<uint8_t>(r.roaming_state);
    f.previous_direction = 2;
    f.roam_at_junctions = 1;
    f.roam_junctions_left = 100;
    f.anim_frame = 4;
    f.image = 1234;
    BuildingRecord& b = building_records[home];
    if (r.type == 5) b.figure_id2 = static_cast<int16_t>(id);
    else b.figure_id = static_cast<int16_t>(id);
    return id;
}

TEST(WalkerTable, EachTypesPicturesAndSpeed) {
    TestDir dir;
    SpacedGroupIds ids;
    for (const WalkerRow& r : walker_rows) {
        SCOPED_TRACE(r.type);
        street();
        int32_t id = walker(r, home_of(r));
        const FigureRecord& f = figure_records[id];
        figure_update_all();
        ASSERT_EQ(f.state, FIGURE_STATE_ALIVE);
        EXPECT_EQ(f.image, r.image_group < 0 ? 1234 : spaced_group(r.image_group) + 2 + 8 * 5);
        EXPECT_EQ(f.exact_x, 150 + r.speed);
        for (int32_t t = 1; t < 5; t++) figure_update_all();
        EXPECT_EQ(f.exact_x, 150 + 5 * r.speed);
        EXPECT_EQ(f.x, r.speed ? 11 : 10);
        if (r.image_group < 0) continue;
        // Facing the other way in a view turned by 2: drawn facing 4.
        map_geometry.map_rotation = 2;
        figure_records[id].direction = 6;
        figure_records[id].previous_direction = 6;
        figure_records[id].progress_on_tile = 5;
        figure_update_all();
        EXPECT_EQ(f.image, spaced_group(r.image_group) + 4 + 8 * f.anim_frame);
    }
}

TEST(WalkerTable, EachTypeDiesWithItsGroupsDyingPictures) {
    TestDir dir;
    SpacedGroupIds ids;
    // The dying count before the tick, and the frame drawn after it (of the
    // count one higher, halved): 0..3, then 4 for 4..15, 5 for 16..35, 6 for 36..63.
    const int32_t frames[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {6, 3}, {7, 4}, {30, 4},
                                 {31, 5}, {70, 5}, {71, 6}, {120, 6}};
    for (const WalkerRow& r : walker_rows) {
        if (r.image_group < 0) continue;
        SCOPED_TRACE(r.type);
        for (const auto& fr : frames) {
            street();
            int32_t id = walker(r, home_of(r));
            figure_records[id].action_state = FIGURE_ACTION_DYING;
            figure_records[id].wait_ticks = static_cast<int16_t>(fr[0]);
            figure_update_all();
            EXPECT_EQ(figure_records[id].image, spaced_group(r.image_group) + 96 + fr[1]) << "count " << fr[0];
        }
    }
}

TEST(WalkerTable, WhatOfItsHomeKeepsEachTypeAlive) {
    TestDir dir;
    for (const WalkerRow& r : walker_rows) {
        SCOPED_TRACE(r.type);
        // Its home naming another figure.
        street();
        int32_t home = home_of(r);
        int32_t id = walker(r, home);
        int32_t other = figure_create(CITY_PLAYER, FIGURE_NONE, 20, 20, 0);
        if (r.type == 5) building_records[home].figure_id2 = static_cast<int16_t>(other);
        else building_records[home].figure_id = static_cast<int16_t>(other);
        figure_update_all();
        EXPECT_EQ(figure_records[id].state == FIGURE_STATE_ALIVE, r.keep != NAMED);
        // Its home no longer in use.
        street();
        home = home_of(r);
        id = walker(r, home);
        building_records[home].state = BUILDING_STATE_DESTROYED;
        figure_update_all();
        EXPECT_EQ(figure_records[id].state, FIGURE_STATE_FREE);
        // Its home in use as another type.
        street();
        home = home_of(r);
        id = walker(r, home);
        building_records[home].type = BUILDING_ACADEMY;
        figure_update_all();
        EXPECT_EQ(figure_records[id].state == FIGURE_STATE_ALIVE, r.keep != OF_TYPE_51);
    }
    figure_clear_all();
    building_clear_all();
}

}  // namespace
