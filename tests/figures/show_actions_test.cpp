// Entertainers, hippodrome chariots and fishing boats on the walkers' map:
// a show given at a venue, the pictures by the show counter, the revolt, the
// chariots' race and its track by the view's orientation, and a boat's
// timing at its wharf.
#include <gtest/gtest.h>

#include "city/map_events.h"
#include "figures/action_chariot.h"
#include "figures/action_entertainer.h"
#include "figures/action_fishing.h"
#include "figures/figure.h"
#include "figures/figure_image.h"
#include "goods_scene.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/scenario_settings.h"

namespace {

constexpr int32_t ROAD_Y = 10;

// Members are built in the order written, so the scene has to stay first: the pit and the theatre
// are placed on it.
struct Show {
    GoodsScene s;
    int32_t pit = goods_building(BUILDING_ACTOR_PIT, 4, 7);
    int32_t theatre = goods_building(BUILDING_THEATRE, 20, 8);
    // One test starts a revolt, and this global would otherwise leak into the tests after it.
    ~Show() { revolt_state = EVENT_WAITING; }
    int32_t from_school(int32_t type) {
        int32_t id = goods_figure(type, pit, 5, 8, ACTION_ENTERTAINER_AT_SCHOOL);
        // One tick of waiting is left, so the first tick of a test takes the entertainer out of
        // the school.
        figure_records[id].wait_ticks = 1;
        return id;
    }
};

TEST(Entertainers, AnActorFromItsSchoolGivesAShowAtTheTheatre) {
    Show s;
    ASSERT_NE(s.theatre, 0);
    int32_t a = s.from_school(FIGURE_ACTOR);
    scene_ticks(1);
    EXPECT_EQ(figure_records[a].action_state, ACTION_ENTERTAINER_EXITING);
    EXPECT_EQ(figure_records[a].ghost, 1);
    // The bound ends the loop if the actor gets stuck; the state check after it then fails.
    for (int32_t t = 0; t < 200 && figure_records[a].action_state == ACTION_ENTERTAINER_EXITING; t++) scene_ticks(1);
    EXPECT_EQ(figure_records[a].action_state, ACTION_ENTERTAINER_TO_VENUE);
    EXPECT_EQ(figure_records[a].destination_building, s.theatre);
    EXPECT_GT(goods_run_until_gone(a, 3000), 0);
    // The show is recorded on the theatre as 32 in venue_days_1; with no show given, as in the
    // next test, it stays 0.
    EXPECT_EQ(building_records[s.theatre].venue_days_1, 32);
}

TEST(Entertainers, WithNoVenueTheEntertainerVanishesOnceOutOfItsSchool) {
    Show s;
    building_records[s.theatre].state = BUILDING_STATE_DESTROYED;
    int32_t a = s.from_school(FIGURE_ACTOR);
    // More than one tick: the actor is not removed while still inside, but only after it has come
    // out and looked for a venue.
    EXPECT_GT(goods_run_until_gone(a, 200), 1);
    EXPECT_EQ(building_records[s.theatre].venue_days_1, 0);
}

TEST(Entertainers, ALionTamersPictureShowsTheBiteIn24Of120Ticks) {
    Show s;
    int32_t lion = goods_figure(FIGURE_LION_TAMER, s.theatre, 21, ROAD_Y, ACTION_ENTERTAINER_RETURNING);
    figure_records[lion].destination_x = 21;
    figure_records[lion].destination_y = ROAD_Y;
    // Groups far apart, whatever the kit loaded.
    int16_t saved_bite = image_group_start[IMAGE_GROUP_LION_TAMER_BITE], saved_plain = image_group_start[IMAGE_GROUP_LION_TAMER];
    // Each picture group is taken as 104 images, so 1000 to 1103 and 2000 to 2103 cannot overlap
    // and every picture belongs to exactly one group.
    image_group_start[IMAGE_GROUP_LION_TAMER_BITE] = 2000;
    image_group_start[IMAGE_GROUP_LION_TAMER] = 1000;
    int32_t bite = 2000, plain = 1000;
    int32_t bites = 0;
    for (int32_t t = 0; t < 120; t++) {
        FigureRecord& f = figure_records[lion];
        // State and action are written again before each tick, so that nothing a tick does to the
        // lion tamer can end the count early.
        f.state = FIGURE_STATE_ALIVE;
        f.action_state = FIGURE_ACTION_FIGHTING + 1;  // a state with no step: only the pictures change
        scene_ticks(1);
        if (f.image >= bite && f.image < bite + 104) bites++;
        else EXPECT_TRUE(f.image >= plain && f.image < plain + 104);
    }
    // The picture table is global and has to be put back. The loop uses only EXPECT, which does
    // not leave the test, so a failure there still reaches these lines.
    image_group_start[IMAGE_GROUP_LION_TAMER_BITE] = saved_bite;
    image_group_start[IMAGE_GROUP_LION_TAMER] = saved_plain;
    EXPECT_EQ(bites, 24);
}

TEST(Entertainers, ACharioteerWalksTwoStepsATickTheOthersOne) {
    struct Case {
        int32_t type, units;
    };
    // The destination at x 30 lies far beyond what 31 ticks of walking cover, so no figure arrives
    // while it is being measured.
    for (const Case& k : {Case{FIGURE_CHARIOTEER, 30}, Case{FIGURE_ACTOR, 15}, Case{FIGURE_GLADIATOR, 15}}) {
        Show s;
        int32_t f = goods_figure(k.type, s.theatre, 4, ROAD_Y, ACTION_ENTERTAINER_RETURNING);
        figure_records[f].destination_x = 30;
        figure_records[f].destination_y = ROAD_Y;
        // The first 16 ticks get the figure under way and are left out; the distance is taken over
        // the next 15. One unit a tick gives 15, two give 30.
        scene_ticks(16);
        int32_t x0 = figure_records[f].exact_x;
        scene_ticks(15);
        EXPECT_EQ(figure_records[f].exact_x - x0, k.units) << k.type;
    }
}

TEST(Entertainers, AGladiatorRebelsOnlyOnceOnTheStreet) {
    Show s;
    revolt_state = EVENT_UNDER_WAY;
    int32_t g = s.from_school(FIGURE_GLADIATOR);
    // The theatre's record is turned into an amphitheatre in place, which gives the gladiator a
    // venue to set out for.
    building_records[s.theatre].type = BUILDING_AMPHITHEATRE;
    scene_ticks(1);
    ASSERT_EQ(figure_records[g].action_state, ACTION_ENTERTAINER_EXITING);
    // The revolt is already under way here, yet the type must not change while the gladiator is
    // still leaving the school.
    for (int32_t t = 0; t < 200 && figure_records[g].action_state == ACTION_ENTERTAINER_EXITING; t++) {
        EXPECT_EQ(figure_records[g].type, FIGURE_GLADIATOR);
        scene_ticks(1);
    }
    ASSERT_EQ(figure_records[g].action_state, ACTION_ENTERTAINER_TO_VENUE);
    // The first tick spent walking to the venue is the one that turns it.
    scene_ticks(1);
    EXPECT_EQ(figure_records[g].type, FIGURE_REBEL_GLADIATOR);
    EXPECT_EQ(figure_records[g].action_state, ACTION_REBEL_GLADIATOR);
}

// A hippodrome's record on open land (the race needs no road) with its pair.
struct Race {
    GoodsScene s;
    int32_t hippodrome, chariot[2];
    // The rotation is set before the hippodrome and its chariots exist, so their first tick
    // already places them for that view.
    explicit Race(int32_t rotation = 0) {
        map_geometry.map_rotation = rotation;
        hippodrome = building_create(city_current, BUILDING_HIPPODROME, 10, 20);
        building_records[hippodrome].state = BUILDING_STATE_IN_USE;
        // The pair differs in two values: resource holds the chariot's number, 0 or 1, and the
        // speeds start at 3 and 2.
        for (int32_t v = 0; v < 2; v++) {
            chariot[v] = figure_create(city_current, FIGURE_HIPPODROME_CHARIOT, 12, 21 + v, 2);
            FigureRecord& f = figure_records[chariot[v]];
            f.agent_for = static_cast<int16_t>(hippodrome);
            f.action_state = ACTION_CHARIOT_WAITING;
            f.resource = static_cast<uint8_t>(v);
            f.speed_multiplier = static_cast<uint8_t>(3 - v);
        }
    }
    ~Race() { map_geometry.map_rotation = 0; }
    FigureRecord& of(int v) { return figure_records[chariot[v]]; }
};

TEST(Chariots, TheSecondStartsInItsEleventhTickTheFirstInItsThirtyFirst) {
    Race r;
    // 0 means not started yet, so only the first tick seen racing is kept for each chariot.
    int32_t started[2] = {0, 0};
    for (int32_t t = 1; t <= 40; t++) {
        scene_ticks(1);
        for (int v = 0; v < 2; v++)
            if (!started[v] && r.of(v).action_state == ACTION_CHARIOT_RACING) started[v] = t;
    }
    EXPECT_EQ(started[0], 31);
    EXPECT_EQ(started[1], 11);
    // This reads 1 while both chariots are running, so it is not the number of chariots.
    EXPECT_EQ(city_current_record().chariots_alive, 1);
}

TEST(Chariots, TheStartTileFollowsTheViewsOrientation) {
    struct Case {
        int32_t rotation, dx, dy;
    };
    // Offsets from the hippodrome's corner at (10, 20): views 0 and 6 start the first chariot at
    // (12, 21), views 2 and 4 at (22, 23). The second starts one row below.
    for (const Case& k : {Case{0, 2, 1}, Case{6, 2, 1}, Case{2, 12, 3}, Case{4, 12, 3}}) {
        Race r(k.rotation);
        scene_ticks(1);
        EXPECT_EQ(r.of(0).x, 10 + k.dx) << k.rotation;
        EXPECT_EQ(r.of(0).y, 20 + k.dy) << k.rotation;
        EXPECT_EQ(r.of(1).y, 20 + k.dy + 1) << k.rotation;
    }
}

TEST(Chariots, SixLapsWithSpeedChangesOnlyAtPointsElevenAndZeroThenTheFinish) {
    Race r;
    int32_t last_point = 0, last_speed = r.of(0).speed_multiplier;
    int32_t ticks = 0;
    for (; ticks < 20000 && r.of(0).action_state != ACTION_CHARIOT_FINISHING; ticks++) {
        scene_ticks(1);
        FigureRecord& f = r.of(0);
        // The speed is compared with that of the tick before, and reload_ticks holds the track
        // point reached, so a change anywhere except at points 11 and 0 is caught in the tick it
        // happens.
        if (f.speed_multiplier != last_speed) {
            EXPECT_TRUE(f.reload_ticks == 11 || f.reload_ticks == 0) << "point " << int(f.reload_ticks);
        }
        last_speed = f.speed_multiplier;
        last_point = f.reload_ticks;
    }
    (void)last_point;
    ASSERT_EQ(r.of(0).action_state, ACTION_CHARIOT_FINISHING);
    // leader_id serves as the lap count on a chariot.
    EXPECT_EQ(r.of(0).leader_id, 6);
    // Once finishing, the chariot stays 76 more ticks before it is removed.
    EXPECT_EQ(goods_run_until_gone(r.chariot[0], 200), 76);
}

TEST(Chariots, TurningTheViewPutsThemBackOnTheFirstPointKeepingTheLaps) {
    Race r;
    // By now both chariots have long started, in ticks 31 and 11, and are out on the track.
    scene_ticks(200);
    r.of(0).leader_id = 3;
    map_geometry.map_rotation = 2;
    // Changing the rotation does not move the chariots by itself; this call has to follow it.
    figure_hippodrome_chariots_reposition();
    for (int v = 0; v < 2; v++) {
        EXPECT_EQ(r.of(v).reload_ticks, 0);
        // The same offsets, 12 and 3, that the start test expects for view 2.
        EXPECT_EQ(r.of(v).x, 10 + 12);
        EXPECT_EQ(r.of(v).y, 20 + 3 + v);
    }
    EXPECT_EQ(r.of(0).leader_id, 3);
}

// A wharf's record with its boat lying at the mooring.
struct Wharf {
    GoodsScene s;
    int32_t wharf, boat;
    explicit Wharf(int32_t workers, int32_t needed) {
        building_model[BUILDING_WHARF].laborers = needed;
        wharf = building_create(city_current, BUILDING_WHARF, 10, 20);
        BuildingRecord& w = building_records[wharf];
        w.state = BUILDING_STATE_IN_USE;
        w.num_workers = static_cast<int16_t>(workers);
        boat = figure_create(city_current, FIGURE_FISHING_BOAT, 11, 19, 0);
        FigureRecord& f = figure_records[boat];
        // Wharf and boat name each other, here and in wharf_boat_id below; set both when changing
        // the pair.
        f.agent_for = static_cast<int16_t>(wharf);
        f.action_state = ACTION_BOAT_AT_WHARF;
        w.wharf_boat_id = static_cast<int16_t>(boat);
        scenario_settings.fishing_point_x[0] = 30;
        scenario_settings.fishing_point_y[0] = 30;
    }
    // The fishing point is part of the global scenario settings, so it is cleared for the tests
    // that follow.
    ~Wharf() { scenario_settings.fishing_point_x[0] = scenario_settings.fishing_point_y[0] = 0; }
};

TEST(FishingBoat, ABoatWhoseWharfIsGoneIsRemoved) {
    Wharf w(10, 10);
    // Only the wharf's state changes; its record and the boat's link to it remain, and the boat
    // still goes in the very next tick.
    building_records[w.wharf].state = BUILDING_STATE_DESTROYED;
    EXPECT_EQ(goods_run_until_gone(w.boat, 5), 1);
}

TEST(Shipwreck, LivesAThousandAndOneTicks) {
    GoodsScene s;
    int32_t wreck = figure_create(city_current, FIGURE_SHIPWRECK, 20, 20, 0);
    EXPECT_EQ(goods_run_until_gone(wreck, 3000), 1001);
}

}  // namespace
