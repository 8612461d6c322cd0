// The herd animals by their table: each kind's rest, speed, walk frames and
// pictures (walking, resting, grazing, dying, a wolf's bite), and which
// figures a wolf takes for prey.
#include <gtest/gtest.h>

#include "city/city_update.h"
#include "figures/figure.h"
#include "figures/figure_tick.h"
#include "figures/formation.h"
#include "figures/formation_army.h"
#include "figures/route.h"
#include "group_ids.h"
#include "map/building.h"
#include "map/grid.h"
#include "map/routing.h"
#include "test_dir.h"

namespace {

// What the tests expect of one animal type; each test runs over the rows and builds a fresh Field
// for each.
struct AnimalRow {
    int32_t type;
    int32_t rest;    // wait_ticks above this send it walking
    int32_t speed;   // units a tick
    int32_t frames;  // walk frames before the count wraps
    int32_t group;
};

// In order: sheep, wolf and zebra. The wolf, for example, rests until wait_ticks passes 400, then
// covers 2 units a tick.
const AnimalRow animal_rows[] = {
    {68, 400, 1, 6, 233},
    {69, 400, 2, 12, 234},
    {70, 200, 2, 12, 235},
};

// An empty 40 by 40 map with one herd, rebuilt for each use. The map is sized and cleared before
// the route grids are built from it, and old formations are cleared before the herd is created.
// The spaced group ids last as long as the Field does.
struct Field {
    TestDir dir;
    SpacedGroupIds ids;
    int32_t herd = 0;
    explicit Field(int32_t type) {
        map_geometry_set_size(40, 40);
        map_geometry.map_rotation = 0;
        map_grids_clear();
        map_figure_ids.fill(0);
        route_grid_build_citizen();
        route_grid_build_noncitizen();
        city_records_reset();
        building_clear_all();
        figure_clear_all();
        figure_route_pool_clear();
        formation_clear_all();
        herd = formation_create(type, FORMATION_LAYOUT_HERD, 0, 20, 20);
        formation_make_herd(herd, 24, 10);
        // The target lies east of the animals, which start at (10, 20), so walking shows as growth
        // in exact_x.
        formations[herd].target_x = 30;
        formations[herd].target_y = 20;
    }
    ~Field() {
        figure_clear_all();
        formation_clear_all();
    }
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;
    // Adds an animal to the herd in the given action state. The tests use 196 for resting, 197 for
    // walking, 149 for dying and 150 for a fight.
    int32_t animal(int32_t type, int32_t state) {
        int32_t id = figure_create(CITY_PLAYER, type, 10, 20, 2);
        FigureRecord& f = figure_records[id];
        f.formation_id = static_cast<int16_t>(herd);
        f.action_state = static_cast<uint8_t>(state);
        // Direction 2 is the + 2 in the picture ids expected below; a frame takes 8 pictures, one
        // for each direction.
        f.previous_direction = 2;
        return id;
    }
};

TEST(HerdTable, EachKindRestsItsTicksThenWalksAtItsSpeed) {
    for (const AnimalRow& r : animal_rows) {
        SCOPED_TRACE(r.type);
        Field field(r.type);
        int32_t id = field.animal(r.type, 196);
        FigureRecord& f = figure_records[id];
        // One below the limit, to test both sides of it. For type 70 the first tick gives 200,
        // which still rests, and the second passes 200 and starts the walk.
        f.wait_ticks = static_cast<int16_t>(r.rest - 1);
        figure_update_all();
        EXPECT_EQ(f.action_state, 196);
        EXPECT_EQ(f.wait_ticks, r.rest);
        EXPECT_EQ(city_records[CITY_PLAYER].figures_animals_this_tick, 1);
        figure_update_all();
        EXPECT_EQ(f.action_state, 197);
        // The count restarts from the id, so animals with neighbouring ids do not count in step.
        EXPECT_EQ(f.wait_ticks, id % 32);
        // Its place: the herd's target and the first place of the herd's layout.
        LayoutOffset o = formation_layout_offset(FORMATION_LAYOUT_HERD, 0);
        EXPECT_EQ(f.destination_x, 30 + o.x);
        EXPECT_EQ(f.destination_y, 20 + o.y);
        EXPECT_EQ(f.route_class, 5);
        int32_t x0 = f.exact_x;
        for (int32_t t = 0; t < 4; t++) figure_update_all();
        EXPECT_EQ(f.exact_x - x0, 4 * r.speed);
    }
}

TEST(HerdTable, EachKindsWalkFramesAndPictures) {
    for (const AnimalRow& r : animal_rows) {
        SCOPED_TRACE(r.type);
        Field field(r.type);
        int32_t id = field.animal(r.type, 197);
        FigureRecord& f = figure_records[id];
        f.destination_x = 30;
        // Two short of the wrap: with 12 frames the count goes from 10 to 11, whose picture is 2 +
        // 8 * 11 = 90 past the group start, and then back to 0.
        f.anim_frame = static_cast<uint8_t>(r.frames - 2);
        figure_update_all();
        EXPECT_EQ(f.anim_frame, r.frames - 1);
        EXPECT_EQ(f.image, spaced_group(r.group) + 2 + 8 * (r.frames - 1));
        figure_update_all();
        EXPECT_EQ(f.anim_frame, 0);
        EXPECT_EQ(f.image, spaced_group(r.group) + 2);
        // Dying: the sheep's pictures start at 104, the others' at 96.
        f.action_state = 149;
        f.wait_ticks = 40;  // 41 / 2 = 20: frame 5
        figure_update_all();
        EXPECT_EQ(f.image, spaced_group(r.group) + (r.type == 68 ? 104 : 96) + 5);
    }
}

TEST(HerdTable, RestingPicturesAndTheSheepsGrazing) {
    // Grazing frame by wait_ticks mod 64; -1 draws from 40.
    int32_t graze[64];
    // Frames 0, 1 and 2 last two ticks each, 3 holds from tick 6 to 51, and 4 and 5 take two ticks
    // each. From 56 on, -1 gives 48 - 8 = 40, the frame just before the grazing set.
    for (int32_t k = 0; k < 64; k++) graze[k] = k < 6 ? k / 2 : k < 52 ? 3 : k < 56 ? 4 + (k - 52) / 2 : -1;
    // Checks the table itself at the edges of its ranges before it is used to judge the pictures.
    EXPECT_EQ(graze[5], 2);
    EXPECT_EQ(graze[51], 3);
    EXPECT_EQ(graze[53], 4);
    EXPECT_EQ(graze[54], 5);
    {
        Field field(68);
        int32_t sheep = field.animal(68, 196);  // id 1
        // Fillers take ids 2 to 7 so that the next sheep gets id 8. The id decides whether a
        // resting sheep grazes: 1 does, 8 stands still.
        for (int32_t n = 2; n < 8; n++) figure_create(CITY_PLAYER, FIGURE_NONE, 1, 1, 0);
        int32_t still = field.animal(68, 196);  // id 8
        ASSERT_EQ(sheep, 1);
        ASSERT_EQ(still, 8);
        // Runs through the 64 tick cycle twice, to show that it repeats. The counters are set to k
        // - 1 because the tick adds one before it picks the picture.
        for (int32_t k = 0; k < 128; k++) {
            SCOPED_TRACE(k);
            figure_records[sheep].wait_ticks = static_cast<int16_t>(k - 1);
            figure_records[still].wait_ticks = static_cast<int16_t>(k - 1);
            figure_update_all();
            EXPECT_EQ(figure_records[sheep].image, spaced_group(233) + 48 + 2 + 8 * graze[k % 64]);
            EXPECT_EQ(figure_records[still].image, spaced_group(233) + 96 + 2);
        }
    }
    {
        Field field(69);
        int32_t wolf = field.animal(69, 196);
        figure_update_all();
        EXPECT_EQ(figure_records[wolf].image, spaced_group(234) + 152 + 2);
        // Its bite: 104 + d + 8 * (attack_timer / 4).
        FigureRecord& f = figure_records[wolf];
        f.action_state = 150;
        f.num_attackers = 1;
        f.opponent_id = f.attacker_id1 = static_cast<int16_t>(field.animal(68, 196));
        // The tick raises it to 15, and 15 / 4 = 3 in whole numbers, so the fourth bite frame is
        // drawn.
        f.attack_timer = 14;
        f.progress_on_tile = 10;
        figure_update_all();
        EXPECT_EQ(f.attack_timer, 15);
        EXPECT_EQ(f.image, spaced_group(234) + 104 + 2 + 8 * 3);
    }
    {
        Field field(70);
        int32_t zebra = field.animal(70, 196);
        figure_update_all();
        // A resting zebra has no pictures of its own here: this is the same id as its first walk
        // frame.
        EXPECT_EQ(figure_records[zebra].image, spaced_group(235) + 2);
    }
}

TEST(HerdTable, AWolfsPreyByType) {
    Field field(69);
    // Lists the types a wolf leaves alone, its own kind and the other herd animals (68 to 70)
    // among them; any type not listed is prey.
    auto is_prey = [](int32_t t) {
        if (t == 0 || t == 6 || t == 14 || t == 20 || t == 25 || t == 36 || t == 37) return 0;
        if (t >= 41 && t <= 63) return 0;
        if (t >= 67 && t <= 70) return 0;
        return 1;
    };
    for (int32_t t = 0; t < FIGURE_TYPE_COUNT; t++) {
        SCOPED_TRACE(t);
        figure_clear_all();
        // The figure is alone on the map, 3 tiles from the searching point and well within the
        // range of 6, so only its type can decide the result.
        int32_t id = figure_create(CITY_PLAYER, t, 13, 20, 0);
        figure_records[id].action_state = 1;
        EXPECT_EQ(figure_find_prey(10, 20, 6), is_prey(t) ? id : 0);
    }
    // A legion soldier resting at its fort is left alone.
    for (int32_t t : {11, 12, 13}) {
        figure_clear_all();
        int32_t id = figure_create(CITY_PLAYER, t, 13, 20, 0);
        // State 80 is the soldier at rest; changing nothing but the state to 81 makes the same
        // figure prey.
        figure_records[id].action_state = 80;
        EXPECT_EQ(figure_find_prey(10, 20, 6), 0) << t;
        figure_records[id].action_state = 81;
        EXPECT_EQ(figure_find_prey(10, 20, 6), id) << t;
        // Dying is no prey.
        figure_records[id].action_state = 149;
        EXPECT_EQ(figure_find_prey(10, 20, 6), 0) << t;
    }
    // Distance by the larger axis, up to the range; a chased figure counts twice.
    figure_clear_all();
    int32_t near = figure_create(CITY_PLAYER, FIGURE_PRIEST, 14, 22, 0);  // 4 away
    int32_t far = figure_create(CITY_PLAYER, FIGURE_PRIEST, 4, 17, 0);    // 6 away
    EXPECT_EQ(figure_find_prey(10, 20, 6), near);
    // Doubled from 4 to 8, it now loses to the unchased figure at 6.
    figure_records[near].targeted_by_figure_id = 500;  // counts 8
    EXPECT_EQ(figure_find_prey(10, 20, 6), far);
    // The range is compared with the doubled distance: near is only 4 tiles away but counts 8, and
    // far at 6 is also beyond 5, so nothing is found.
    EXPECT_EQ(figure_find_prey(10, 20, 5), 0);
    figure_records[far].targeted_by_figure_id = 500;   // 12
    // Near counts exactly 8, which shows that the range includes its own limit.
    EXPECT_EQ(figure_find_prey(10, 20, 8), near);
    // A tie goes to the first id.
    figure_records[near].targeted_by_figure_id = 0;
    figure_records[far].targeted_by_figure_id = 0;
    // Moves far to 4 tiles away on both axes, level with near, which was created first and has the
    // lower id.
    figure_records[far].x = 14;
    figure_records[far].y = 16;
    EXPECT_EQ(figure_find_prey(10, 20, 6), near);
}

}  // namespace
