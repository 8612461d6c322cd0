// Invaders' and rebels' pictures over time: the archer's throw shows in the
// first 32 ticks of its timer only, and a rebel gladiator's fight runs
// through sixteen frames.
#include <gtest/gtest.h>

#include <vector>

#include "city/city_update.h"
#include "city/map_events.h"
#include "figures/action_enemy.h"
#include "figures/figure.h"
#include "figures/figure_image.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "map/grid.h"
#include "open_land.h"

namespace {

// An archer of the first invader kind standing at its place, facing north,
// its stagger far from over and its next search far off.
int32_t standing_archer(int32_t attack_timer) {
    const int32_t id = figure_create(CITY_PLAYER, FIGURE_ENEMY_43, 10, 10, 0);
    FigureRecord& f = figure_records[id];
    f.action_state = 151;
    f.direction = 0;
    f.wait_ticks = 500;
    f.reload_ticks = 0;
    f.attack_timer = static_cast<uint8_t>(attack_timer);
    return id;
}

TEST(EnemyPictures, TheArchersThrowShowsOnlyInTheFirstThirtyTwoTicksOfItsTimer) {
    struct Case {
        int32_t timer_before;  // the timer moves on by one in the tick
        int32_t frame;         // of 0, 1, 2, 3, six 4s, six 5s, then 0
    };
    const Case cases[] = {{2, 1}, {6, 3}, {8, 4}, {19, 5}, {30, 5}, {31, 0}, {64, 0}, {66, 0}, {90, 0}, {99, 0}};
    for (const Case& c : cases) {
        open_land();
        const int32_t id = standing_archer(c.timer_before);
        figure_current_id = id;
        figure_action_enemy_soldier();
        const FigureRecord& f = figure_records[id];
        ASSERT_EQ(f.attack_timer, c.timer_before + 1);
        // Set A of the enemy pictures: base 601, the shooting pictures 96 on.
        EXPECT_EQ(f.image, 601 + 96 + 0 + 8 * c.frame) << "timer " << c.timer_before;
    }
}

TEST(EnemyPictures, ARebelGladiatorFightsThroughSixteenFrames) {
    open_land();
    const int32_t saved_revolt = revolt_state;
    revolt_state = EVENT_UNDER_WAY;
    const int32_t g = figure_create(CITY_PLAYER, FIGURE_REBEL_GLADIATOR, 10, 10, 0);
    const int32_t p = figure_create(CITY_PLAYER, FIGURE_PREFECT, 10, 10, 0);
    FigureRecord& rebel = figure_records[g];
    FigureRecord& prefect = figure_records[p];
    rebel.action_state = FIGURE_ACTION_FIGHTING;
    rebel.action_before_fight = 158;
    rebel.num_attackers = 1;
    rebel.opponent_id = rebel.attacker_id1 = static_cast<int16_t>(p);
    prefect.action_state = FIGURE_ACTION_FIGHTING;
    prefect.num_attackers = 1;
    prefect.opponent_id = prefect.attacker_id1 = static_cast<int16_t>(g);
    rebel.anim_frame = 0;
    std::vector<int32_t> frames;
    for (int32_t t = 0; t < 17; t++) {
        rebel.attack_timer = 0;  // no blow falls: the fight goes on
        figure_current_id = g;
        figure_action_rebel_gladiator();
        ASSERT_EQ(rebel.action_state, FIGURE_ACTION_FIGHTING);
        frames.push_back(rebel.anim_frame);
    }
    const std::vector<int32_t> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1};
    EXPECT_EQ(frames, expected);
    // The fight pictures, 104 on, change every second frame: frame 1 of the
    // last tick shows the first of them.
    EXPECT_EQ(rebel.image, figure_image_group(IMAGE_GROUP_GLADIATOR) + 104 + (rebel.attack_direction & 7));
    revolt_state = saved_revolt;
}

}  // namespace
