// Melee: who engages whom, the strike timers, damage against the maximum,
// two opponents, and the dying time.
#include <gtest/gtest.h>

#include "city/city_update.h"
#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_tile.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "map/grid.h"
#include "open_land.h"

namespace {

// Places figures on open land, starts fights between them and checks the records both sides are
// left with. A test puts its figures down through this helper, which overwrites the action state
// after creation and returns the id. It then calls figure_engage_tile or sets the fight fields
// itself, and calls figure_fight_step once per tick for a chosen figure, so a tick count in a test
// is an exact number of calls. All results are read from the shared figure_records, which is why
// open_land comes before the figures are placed.
int32_t at(int32_t type, int32_t x, int32_t y, int32_t action_state = 0) {
    int32_t id = figure_create(CITY_PLAYER, type, x, y, 0);
    figure_records[id].action_state = static_cast<uint8_t>(action_state);
    return id;
}

struct EngageCase {
    int32_t attacker, defender, defender_state;
    int engages;
};

TEST(Combat, WhoEngagesWhom) {
    const EngageCase cases[] = {
        {FIGURE_PREFECT, FIGURE_CRIMINAL, 0, 1},
        {FIGURE_PREFECT, FIGURE_RIOTER, 0, 1},
        {FIGURE_PREFECT, FIGURE_ENEMY_44, 0, 1},
        {FIGURE_PREFECT, FIGURE_NATIVE, 0, 0},    // a calm native is left alone
        {FIGURE_PREFECT, FIGURE_NATIVE, 159, 1},  // a restless one is not
        {FIGURE_PREFECT, FIGURE_IMMIGRANT, 0, 0},
        {FIGURE_PREFECT, FIGURE_LEGION_HEAVY, 0, 0},
        {FIGURE_ENEMY_44, FIGURE_IMMIGRANT, 0, 1},
        {FIGURE_ENEMY_44, FIGURE_PREFECT, 0, 1},
        {FIGURE_ENEMY_44, FIGURE_CRIMINAL, 0, 1},
        {FIGURE_ENEMY_44, FIGURE_ENEMY_45, 0, 0},
        {FIGURE_ENEMY_44, FIGURE_NATIVE, 159, 0},
        {FIGURE_WOLF, FIGURE_SHEEP, 0, 1},
        {FIGURE_ENEMY_44, FIGURE_MAP_FLAG, 0, 0},  // category none takes no part
        {FIGURE_ENEMY_44, FIGURE_PREFECT, FIGURE_ACTION_DYING, 0},
        {FIGURE_IMMIGRANT, FIGURE_ENEMY_44, 0, 0},  // citizens only answer
        {FIGURE_CRIMINAL, FIGURE_PREFECT, 0, 0},
        {FIGURE_NATIVE, FIGURE_PREFECT, 0, 0},
    };
    for (const EngageCase& c : cases) {
        open_land();
        // The defender stands alone on (5,5) and the attacker beside it on (4,5), so the id read
        // from that tile is the defender's and not the attacker's own.
        int32_t b = at(c.defender, 5, 5, c.defender_state);
        int32_t a = at(c.attacker, 4, 5);
        figure_engage_tile(a, map_figure_ids[map_grid_offset(5, 5)]);
        EXPECT_EQ(figure_records[a].action_state == FIGURE_ACTION_FIGHTING, c.engages)
            << c.attacker << " on " << c.defender << " in " << c.defender_state;
        if (c.engages) {
            EXPECT_EQ(figure_records[b].action_state, FIGURE_ACTION_FIGHTING);
            // The state held before the fight must be kept, as the fight overwrites it. Among the
            // rows that engage, the native in state 159 is the one with a non-zero state, so it
            // tells a stored state from a field left at 0.
            EXPECT_EQ(figure_records[b].action_before_fight, c.defender_state);
            EXPECT_EQ(figure_records[a].opponent_id, b);
            EXPECT_EQ(figure_records[b].opponent_id, a);
        }
    }
}

TEST(Combat, AThirdAttackerIsRefused) {
    open_land();
    int32_t b = at(FIGURE_IMMIGRANT, 5, 5);
    int32_t e1 = at(FIGURE_ENEMY_44, 4, 5), e2 = at(FIGURE_ENEMY_44, 6, 5), e3 = at(FIGURE_ENEMY_44, 5, 4);
    int32_t head = map_figure_ids[map_grid_offset(5, 5)];
    // The order of these calls decides the slots: e1 takes attacker_id1, e2 takes attacker_id2,
    // and e3 finds both filled. The refusal must leave e3 out of the fight as well as keep the
    // count at 2.
    figure_engage_tile(e1, head);
    figure_engage_tile(e2, head);
    figure_engage_tile(e3, head);
    EXPECT_EQ(figure_records[b].num_attackers, 2);
    EXPECT_EQ(figure_records[b].attacker_id1, e1);
    EXPECT_EQ(figure_records[b].attacker_id2, e2);
    EXPECT_NE(figure_records[e3].action_state, FIGURE_ACTION_FIGHTING);
}

TEST(Combat, FacingComesFromThePreviousTiles) {
    open_land();
    int32_t b = at(FIGURE_CRIMINAL, 5, 5);
    figure_records[b].destination_x = 9;  // walking on: aimed at where it came from
    figure_records[b].previous_x = 6;
    int32_t a = at(FIGURE_PREFECT, 5, 5);
    figure_records[a].previous_y = 4;  // came from the north
    figure_engage_tile(a, map_figure_ids[map_grid_offset(5, 5)]);
    EXPECT_EQ(figure_records[a].attack_direction, 3);  // (5,4) toward (6,5): south-east
    // The two fighters face each other, half a turn apart in the ring of eight directions: (3 + 4)
    // % 8 = 7.
    EXPECT_EQ(figure_records[b].attack_direction, 7);
    // A strike falls when the timer reaches 24. The attacker starts at 12 and so strikes after 12
    // ticks, while the defender starts at 0 and needs the full 24.
    EXPECT_EQ(figure_records[a].attack_timer, 12);
    EXPECT_EQ(figure_records[b].attack_timer, 0);
}

TEST(Combat, StrikesByTimerUntilTheDamagePassesTheMaximum) {
    open_land();
    // A prefect (attack 4) against a criminal (defence 0, maximum damage 12):
    // the prefect strikes after 12 ticks and every 12 ticks after; the fourth
    // strike makes 16 > 12. At 12 exactly the criminal still stands.
    int32_t c = at(FIGURE_CRIMINAL, 5, 5);
    int32_t p = at(FIGURE_PREFECT, 5, 5);
    figure_engage_tile(p, c);
    int32_t seen[5] = {};
    for (int32_t tick = 1; tick <= 48; tick++) {
        // Stepping the prefect alone keeps the criminal from striking back, so the damage read
        // here comes from one side's timer.
        figure_fight_step(p);
        // Ticks 12, 24, 36 and 48 fill seen[1] to seen[4]; seen[0] stays unused so that the index
        // is the number of the strike.
        if (tick % 12 == 0) seen[tick / 12] = figure_records[c].damage;
        if (tick == 36) {
            EXPECT_NE(figure_records[c].action_state, FIGURE_ACTION_DYING);
        }
    }
    EXPECT_EQ(seen[1], 4);
    EXPECT_EQ(seen[2], 8);
    EXPECT_EQ(seen[3], 12);
    EXPECT_EQ(seen[4], 16);
    EXPECT_EQ(figure_records[c].action_state, FIGURE_ACTION_DYING);
    // The dying time is counted in wait_ticks, so it has to begin at 0 whatever the figure was
    // waiting for before.
    EXPECT_EQ(figure_records[c].wait_ticks, 0);
    // Its opponent dying, the prefect leaves the fight and goes back to its walk.
    figure_fight_step(p);
    // 0 is the state the prefect held when it engaged, given by the default argument of at.
    EXPECT_EQ(figure_records[p].action_state, 0);
    EXPECT_EQ(figure_records[p].num_attackers, 0);
}

TEST(Combat, TheDefenderStrikesAfterTwentyFourTicks) {
    open_land();
    int32_t p = at(FIGURE_PREFECT, 5, 5);
    int32_t e = at(FIGURE_ENEMY_44, 5, 5);  // attack 7 against the prefect's defence 0
    figure_engage_tile(e, p);
    // The defender is the one stepped, from a timer of 0: 23 calls leave it one short of the
    // strike, and the next call deals the prefect's 4.
    for (int32_t tick = 1; tick <= 23; tick++) figure_fight_step(p);
    EXPECT_EQ(figure_records[e].damage, 0);
    figure_fight_step(p);
    EXPECT_EQ(figure_records[e].damage, 4);
    EXPECT_EQ(figure_records[p].attack_timer, 0);  // an invader is struck every 24 ticks
}

TEST(Combat, WithTwoOpponentsTheSurvivorIsFought) {
    open_land();
    int32_t b = at(FIGURE_PREFECT, 5, 5);
    int32_t e1 = at(FIGURE_ENEMY_44, 5, 5), e2 = at(FIGURE_ENEMY_44, 5, 5);
    figure_engage_tile(e1, b);
    figure_engage_tile(e2, b);
    // The first opponent is marked as dying by hand, without a blow, so the next step of b has to
    // notice it, drop it and turn to the other one.
    figure_records[e1].action_state = FIGURE_ACTION_DYING;
    figure_fight_step(b);
    EXPECT_EQ(figure_records[b].action_state, FIGURE_ACTION_FIGHTING);
    EXPECT_EQ(figure_records[b].num_attackers, 1);
    EXPECT_EQ(figure_records[b].opponent_id, e2);
    // The survivor moves up from the second slot to the first and leaves the second at 0, so one
    // remaining attacker is found in attacker_id1.
    EXPECT_EQ(figure_records[b].attacker_id1, e2);
    EXPECT_EQ(figure_records[b].attacker_id2, 0);
}

TEST(Combat, DamageSaturatesInsteadOfWrapping) {
    open_land();
    int32_t e = at(FIGURE_ENEMY_ELEPHANT, 5, 5);  // maximum 200
    int32_t b = at(FIGURE_BALLISTA_BOLT, 5, 5);
    figure_records[e].damage = 250;
    figure_records[b].action_state = FIGURE_ACTION_FIGHTING;
    figure_records[b].num_attackers = 1;
    // The fight is linked by hand here, without figure_engage_tile, so both figures need their
    // state and opponent set before either is stepped.
    figure_records[b].opponent_id = figure_records[b].attacker_id1 = static_cast<int16_t>(e);
    figure_records[e].action_state = FIGURE_ACTION_FIGHTING;
    figure_records[e].opponent_id = static_cast<int16_t>(b);
    // One short of 24, so a single step delivers the strike.
    figure_records[e].attack_timer = 23;
    figure_fight_step(e);  // the elephant strikes (20) at the bolt
    figure_records[b].attack_timer = 23;
    // A lion tamer's 15 on 250 would wrap past 255 to a healthy 9.
    figure_records[b].type = FIGURE_LION_TAMER;
    figure_fight_step(b);
    EXPECT_EQ(figure_records[e].damage, 255);
    EXPECT_EQ(figure_records[e].action_state, FIGURE_ACTION_DYING);
}

TEST(Combat, DyingLastsOneHundredAndTwentyEightTicks) {
    open_land();
    int32_t f = at(FIGURE_IMMIGRANT, 5, 5, FIGURE_ACTION_DYING);
    figure_records[f].wait_ticks = -5;  // counts as 0
    // 127 calls bring the count from 0 to 127 with the figure still alive. The 128th changes the
    // state and leaves the count at 127.
    for (int32_t t = 1; t < 128; t++) figure_dying_step(f);
    EXPECT_EQ(figure_records[f].state, FIGURE_STATE_ALIVE);
    EXPECT_EQ(figure_records[f].wait_ticks, 127);
    figure_dying_step(f);
    EXPECT_EQ(figure_records[f].state, FIGURE_STATE_REMOVE);
    EXPECT_EQ(figure_records[f].wait_ticks, 127);
}

TEST(Combat, DyingFramesAndNeighbourDirections) {
    // Each pair is a wait count and its frame. The pairs 7 and 8, 31 and 32, 71 and 72 stand on
    // both sides of a frame change, and 127 is the highest count the dying time reaches.
    const int32_t frames[][2] = {{0, 0}, {7, 3}, {8, 4}, {31, 4}, {32, 5}, {71, 5}, {72, 6}, {127, 6}};
    for (const auto& c : frames) EXPECT_EQ(figure_dying_frame(c[0]), c[1]) << c[0];
    // Directions form a ring of eight, so 7 and 0 are neighbours although their numbers differ by
    // 7.
    EXPECT_TRUE(direction_within_one(7, 0));
    EXPECT_TRUE(direction_within_one(0, 7));
    EXPECT_TRUE(direction_within_one(3, 3));
    EXPECT_FALSE(direction_within_one(2, 0));
    EXPECT_FALSE(direction_within_one(4, 0));
}

TEST(Combat, SteppingOntoATileStartsTheMelee) {
    open_land();
    map_terrain[map_grid_offset(5, 5)] = 0;
    int32_t c = at(FIGURE_CRIMINAL, 6, 5);
    int32_t p = at(FIGURE_PREFECT, 5, 5);
    // Direction 2 is east, so the step leads from (5,5) to (6,5), where the criminal stands. No
    // engage call is made here: the move itself has to start the fight.
    figure_records[p].direction = 2;
    figure_advance_tile(p);
    EXPECT_EQ(figure_records[p].action_state, FIGURE_ACTION_FIGHTING);
    EXPECT_EQ(figure_records[c].opponent_id, p);
}

}  // namespace
