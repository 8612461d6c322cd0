// The emperor's weekly watch (debt stages, anger and his army) and the
// distant battles, on a city started from a map and stepped by hand.
#include <gtest/gtest.h>

#include <vector>

#include "city/city_message.h"
#include "city/sim_tick.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "play_scene.h"
#include "scenario/emperor.h"
#include "scenario/empire.h"
#include "scenario/invasion.h"
#include "scenario/request.h"
#include "scenario/trade.h"
#include "shell/game_mode.h"

namespace {

void with_battle(ScenarioSettings& s) {
    s.empire_id = 0;
    s.invasion_type[0] = INVASION_TYPE_DISTANT_BATTLE;
    s.invasion_year[0] = 0;
    s.invasion_amount[0] = 300;  // kept in a byte: 44
    s.entry_x = 0;
    s.entry_y = 30;
    s.exit_x = 59;
    s.exit_y = 30;
}

struct EmperorTest : ::testing::Test {
    PlayScene scene{with_battle};
    static CityRecord& c() { return city_records[CITY_PLAYER]; }
    static std::vector<int32_t> types() {
        std::vector<int32_t> v;
        for (const PlayNotice& n : play_notices) v.push_back(n.type);
        return v;
    }
    static int popped(int32_t type) {
        for (const PlayNotice& n : play_notices)
            if (n.type == type) return n.popup;
        return -1;
    }
};

using Types = std::vector<int32_t>;

TEST_F(EmperorTest, DebtStagesAtTheirThresholds) {
    c().rating_favour = 30;  // an imperial army on the map is neither held nor recalled
    c().treasury = -1;
    emperor_update();
    EXPECT_EQ(c().debt_state, 1);
    EXPECT_EQ(c().treasury, 499);  // the rescue loan of a new map
    EXPECT_EQ(c().donations_this_year, 500);
    EXPECT_EQ(c().months_in_debt, 0);
    EXPECT_EQ(popped(MESSAGE_DEBT_BAILOUT), 1);

    emperor_update();  // out of debt again
    EXPECT_EQ(c().months_in_debt, -1);
    c().treasury = -100;
    play_notices.clear();
    emperor_update();  // rescued once only: straight to the second stage
    EXPECT_EQ(c().debt_state, 2);
    EXPECT_EQ(c().rating_favour, 25);
    EXPECT_EQ(types(), Types{MESSAGE_DEBT_STAGE_2});

    // Months count in the first week of each month only.
    week = 3;
    for (int i = 0; i < 20; i++) emperor_update();
    EXPECT_EQ(c().months_in_debt, 0);
    week = 0;
    for (int i = 0; i < 11; i++) emperor_update();
    EXPECT_EQ(c().debt_state, 2);
    EXPECT_EQ(c().months_in_debt, 11);
    emperor_update();
    EXPECT_EQ(c().debt_state, 3);
    EXPECT_EQ(c().rating_favour, 15);
    EXPECT_EQ(popped(MESSAGE_DEBT_STAGE_3), 1);

    // Out of debt and back: the stage's message again, the count from 0.
    c().treasury = 10;
    emperor_update();
    c().treasury = -10;
    play_notices.clear();
    week = 5;
    emperor_update();
    EXPECT_EQ(types(), Types{MESSAGE_DEBT_STAGE_3});
    EXPECT_EQ(c().months_in_debt, 0);

    // The last stage caps the favour at 10, unless the emperor's army is here.
    c().rating_favour = 30;
    week = 0;
    c().figures_imperial_soldiers_this_tick = 1;
    c().emperor_army_timer = 100;
    for (int i = 0; i < 12; i++) emperor_update();
    EXPECT_EQ(c().debt_state, 4);
    EXPECT_EQ(c().rating_favour, 30);

    c().debt_state = 3;
    c().figures_imperial_soldiers_this_tick = 0;
    for (int i = 0; i < 12; i++) emperor_update();
    EXPECT_EQ(c().debt_state, 4);
    EXPECT_EQ(c().rating_favour, 10);
}

TEST_F(EmperorTest, StageThreeWithTheArmyOnTheMapSkipsItsMessageAndPenalty) {
    c().rating_favour = 30;
    c().treasury = -5;
    c().debt_state = 2;
    c().months_in_debt = 11;
    c().figures_imperial_soldiers_this_tick = 3;
    c().emperor_army_timer = 50;
    week = 0;
    emperor_update();
    EXPECT_EQ(c().debt_state, 3);
    EXPECT_EQ(c().rating_favour, 30);
    EXPECT_TRUE(types().empty());
}

TEST_F(EmperorTest, AngerWarnsThenSendsArmiesOfGrowingSize) {
    c().rating_favour = 10;
    emperor_update();
    EXPECT_EQ(c().emperor_warnings, 1);
    EXPECT_EQ(c().emperor_army_countdown, EMPEROR_ARMY_WEEKS);
    EXPECT_EQ(types(), Types{MESSAGE_EMPEROR_WARNING});
    EXPECT_EQ(popped(MESSAGE_EMPEROR_WARNING), 1);
    for (int i = 0; i < EMPEROR_ARMY_WEEKS - 1; i++) emperor_update();
    EXPECT_EQ(c().emperor_army_countdown, 1);
    EXPECT_EQ(c().emperor_armies_sent, 0);
    play_notices.clear();
    emperor_update();  // the countdown ends: the army lands at the entry point
    EXPECT_EQ(c().emperor_armies_sent, 1);
    EXPECT_EQ(c().emperor_army_size, 32);
    EXPECT_EQ(c().emperor_army_timer, EMPEROR_ARMY_WEEKS);
    ASSERT_EQ(play_notices.size(), 1u);
    EXPECT_EQ(play_notices[0].type, MESSAGE_EMPEROR_ARMY);
    EXPECT_EQ(play_notices[0].param1, invasion_last_id);
    EXPECT_EQ(play_notices[0].param2, map_grid_offset(0, 30));
    // Still angry: the next warning counts without a message of its own.
    EXPECT_EQ(c().emperor_warnings, 2);
    EXPECT_EQ(c().emperor_army_countdown, EMPEROR_ARMY_WEEKS);

    c().emperor_armies_sent = 3;
    c().emperor_army_countdown = 1;
    emperor_update();
    EXPECT_EQ(c().emperor_army_size, 144);
}

TEST_F(EmperorTest, ArmyOnTheMapIsHeldRecalledOrStays) {
    struct Case {
        int32_t favour, timer;
        Types messages;
        int32_t recall_posted;
    };
    const Case cases[] = {
        {35, 177, {}, 0},                               // 176 after the step: still held
        {35, 176, {MESSAGE_EMPEROR_ARMY_RECALLED}, 1},  // 175: the 17th week since it landed
        {34, 100, {}, 0},                                  // held back
        {22, 1, {MESSAGE_EMPEROR_ARMY_STAYS}, 0},          // the timer ran out: the army stays
        {21, 1, {}, 0},
    };
    for (const Case& k : cases) {
        play_notices.clear();
        c().emperor_recall_posted = 0;
        c().figures_imperial_soldiers_this_tick = 5;
        c().rating_favour = k.favour;
        c().emperor_army_timer = k.timer;
        emperor_update();
        EXPECT_EQ(c().emperor_army_timer, k.timer - 1);
        EXPECT_EQ(types(), k.messages) << k.favour << " " << k.timer;
        EXPECT_EQ(c().emperor_recall_posted, k.recall_posted) << k.favour << " " << k.timer;
    }
    // The recall is told once an army.
    play_notices.clear();
    c().rating_favour = 50;
    emperor_update();
    emperor_update();
    EXPECT_EQ(types(), Types{MESSAGE_EMPEROR_ARMY_RECALLED});
}

// The emperor's army landed for real: its formations are the ones held back
// or sent away; a barbarian army on the map is left to its own orders.
TEST_F(EmperorTest, HeldAndRecalledArmiesAreTheImperialFormationsOnly) {
    c().rating_favour = 10;
    c().emperor_warnings = 1;
    c().emperor_army_countdown = 1;
    emperor_update();
    ASSERT_EQ(c().emperor_army_size, 32);
    const int32_t barbarians = formation_create(FIGURE_ENEMY_43, FORMATION_LAYOUT_MOB, 0, 20, 20);
    ASSERT_GT(barbarians, 0);
    formations[barbarians].wait_ticks = 7;
    std::vector<int32_t> imperial;
    for (int32_t id = 1; id < FORMATION_CAPACITY; id++)
        if (formations[id].in_use && formations[id].figure_type == FIGURE_ENEMY_LEGION_HEAVY) imperial.push_back(id);
    ASSERT_EQ(imperial.size(), 2u);  // 32 soldiers, 16 to a formation
    for (int32_t id : imperial) formations[id].wait_ticks = 3;

    c().figures_imperial_soldiers_this_tick = 32;
    c().rating_favour = 30;  // held back while the timer runs
    emperor_update();
    for (int32_t id : imperial) {
        EXPECT_EQ(formations[id].wait_ticks, 20);
        EXPECT_EQ(formations[id].waver_count, 0);
    }
    EXPECT_EQ(formations[barbarians].wait_ticks, 7);

    c().rating_favour = 35;
    c().emperor_army_timer = 176;  // 175 after the step: recalled
    emperor_update();
    for (int32_t id : imperial) {
        EXPECT_EQ(formations[id].waver_count, 1);
        EXPECT_EQ(formations[id].wait_ticks, 20);  // the recall leaves the wait alone
    }
    EXPECT_EQ(formations[barbarians].waver_count, 0);
    EXPECT_EQ(c().emperor_recall_posted, 1);
}

TEST_F(EmperorTest, ArmyDestroyedWinsFavourBackBelow35) {
    struct Case {
        int32_t favour, sent, message, favour_after;
    };
    const Case cases[] = {
        {20, 1, MESSAGE_EMPEROR_ARMY_DEFEATED_1, 30},
        {20, 2, MESSAGE_EMPEROR_ARMY_DEFEATED_2, 30},
        {34, 5, MESSAGE_EMPEROR_ARMY_DEFEATED_3, 44},
        {35, 1, 0, 35},
    };
    for (const Case& k : cases) {
        play_notices.clear();
        c().rating_favour = k.favour;
        c().emperor_armies_sent = k.sent;
        c().emperor_army_size = 32;
        c().figures_imperial_soldiers_killed = 32;
        c().emperor_army_countdown = 5;
        emperor_update();
        EXPECT_EQ(c().rating_favour, k.favour_after);
        EXPECT_EQ(c().figures_imperial_soldiers_killed, 0);
        EXPECT_EQ(c().emperor_army_size, 0);
        EXPECT_EQ(c().emperor_army_countdown, 5);  // nothing else that week
        EXPECT_EQ(types(), k.message ? Types{k.message} : Types{});
    }
}

TEST(DistantBattle, OutcomeTable) {
    struct Case {
        int32_t roman, enemy, losses;
    };
    const Case cases[] = {
        {10, 10, 70},  // equal strengths win with the heaviest losses
        {20, 10, 15},  // twice as strong: margin 50
        {100, 91, 70}, {100, 90, 50}, {100, 76, 50}, {100, 75, 25}, {100, 51, 25},
        {100, 50, 15}, {100, 26, 15}, {100, 25, 10}, {100, 1, 10},  {100, 0, 5},
        {9, 10, 100},  // weaker: all lost
        {0, 0, 100},   // nobody sent, or a sum that ran out of its byte: lost
        {255, 255, 70},
    };
    for (const Case& k : cases) EXPECT_EQ(distant_battle_losses(k.roman, k.enemy), k.losses) << k.roman << " " << k.enemy;
}

TEST_F(EmperorTest, BattleStartsInItsMonthOnlyWithFiveMarkersEachAndNoneUnderWay) {
    const ScenarioSettings& s = scenario_settings;
    ASSERT_EQ(s.legion_marker_count, 6);
    ASSERT_EQ(s.enemy_marker_count, 6);
    ASSERT_GT(c().distant_battle_city, 0);
    EXPECT_EQ(trade_cities[c().distant_battle_city].city_type, EMPIRE_CITY_THREATENED);

    month = s.invasion_month[0] - 1;
    invasion_distant_battle_monthly();
    EXPECT_EQ(c().distant_battle_months_until_battle, 0);

    scenario_settings.legion_marker_count = 4;
    month = s.invasion_month[0];
    invasion_distant_battle_monthly();
    EXPECT_EQ(c().distant_battle_months_until_battle, 0);
    scenario_settings.legion_marker_count = 6;

    c().distant_battle_city_foreign_months_left = 3;  // the last battle's aftermath
    invasion_distant_battle_monthly();
    EXPECT_EQ(c().distant_battle_months_until_battle, 0);
    EXPECT_EQ(c().distant_battle_city_foreign_months_left, 2);
    c().distant_battle_city_foreign_months_left = 0;

    play_notices.clear();
    invasion_distant_battle_monthly();
    EXPECT_EQ(c().distant_battle_months_until_battle, DISTANT_BATTLE_MONTHS);
    EXPECT_EQ(c().distant_battle_enemy_strength, 44);
    EXPECT_EQ(c().distant_battles_started, 1);
    EXPECT_EQ(c().distant_battle_enemy_months_traveled, 1);
    EXPECT_EQ(types(), Types{MESSAGE_REQUEST_TROOPS});
    EXPECT_EQ(popped(MESSAGE_REQUEST_TROOPS), 1);
    // The imperial advisor's first line is now the call for troops.
    EXPECT_EQ(request_check_dispatch(0), REQUEST_TROOPS_NO_LEGIONS);
}

TEST_F(EmperorTest, NoArmySentLosesTheCityUntilItIsThreatenedAgain) {
    const int32_t tc = c().distant_battle_city;
    month = scenario_settings.invasion_month[0];
    invasion_distant_battle_monthly();
    c().rating_favour = 60;
    std::vector<int32_t> places;
    for (int i = 0; i < 23; i++) {
        invasion_distant_battle_monthly();
        places.push_back(c().distant_battle_enemy_months_traveled);
    }
    // Place 1 while 6 or more months are left, then one marker a month.
    EXPECT_EQ(places, (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6}));
    play_notices.clear();
    invasion_distant_battle_monthly();
    EXPECT_EQ(types(), Types{MESSAGE_DISTANT_BATTLE_NO_ARMY});
    EXPECT_EQ(c().rating_favour, 10);
    EXPECT_EQ(trade_cities[tc].city_type, EMPIRE_CITY_FOREIGN);
    EXPECT_EQ(c().distant_battle_city_foreign_months_left, 24);
    EXPECT_EQ(c().distant_battle_months_until_battle, 0);
    EXPECT_EQ(c().distant_battle_enemy_months_traveled, 0);
    for (int i = 0; i < 23; i++) invasion_distant_battle_monthly();
    EXPECT_EQ(trade_cities[tc].city_type, EMPIRE_CITY_FOREIGN);
    play_notices.clear();
    invasion_distant_battle_monthly();
    EXPECT_EQ(types(), Types{MESSAGE_DISTANT_CITY_THREATENED_AGAIN});
    EXPECT_EQ(trade_cities[tc].city_type, EMPIRE_CITY_THREATENED);
}

TEST_F(EmperorTest, LegionsMarchAlongTheirMarkersAndWinOrComeTooLate) {
    month = scenario_settings.invasion_month[0];
    invasion_distant_battle_monthly();
    // Legions leave with ten months to go: six markers to walk.
    c().distant_battle_months_until_battle = 10;
    c().distant_battle_roman_months_to_travel_forth = 6;
    c().distant_battle_roman_strength = 88;  // twice the enemy: 15 % lost
    struct Step {
        int32_t forth, place, enemy;
    };
    const Step steps[] = {{5, 2, 1}, {4, 3, 1}, {3, 4, 1}, {2, 5, 1}, {1, 6, 2}, {1, 6, 3}, {1, 6, 4}, {1, 6, 5}, {1, 6, 6}};
    for (const Step& k : steps) {
        invasion_distant_battle_monthly();
        EXPECT_EQ(c().distant_battle_roman_months_to_travel_forth, k.forth);
        EXPECT_EQ(c().distant_battle_roman_months_traveled, k.place);
        EXPECT_EQ(c().distant_battle_enemy_months_traveled, k.enemy);
    }
    c().rating_favour = 50;
    play_notices.clear();
    invasion_distant_battle_monthly();
    EXPECT_EQ(types(), Types{MESSAGE_DISTANT_BATTLE_WON});
    EXPECT_EQ(c().rating_favour, 75);
    EXPECT_EQ(c().triumphal_arches_earned, 1);
    EXPECT_EQ(c().distant_battle_wins, 1);
    EXPECT_EQ(c().distant_battle_roman_months_to_travel_back, 6);
    EXPECT_EQ(c().distant_battle_roman_months_to_travel_forth, 0);
    // They walk home a marker a month and are welcomed at the exit.
    for (int i = 0; i < 5; i++) invasion_distant_battle_monthly();
    EXPECT_EQ(c().distant_battle_roman_months_traveled, 1);
    play_notices.clear();
    invasion_distant_battle_monthly();
    ASSERT_EQ(play_notices.size(), 1u);
    EXPECT_EQ(play_notices[0].type, MESSAGE_LEGIONS_RETURN_VICTORIOUS);
    EXPECT_EQ(play_notices[0].param2, c().exit_point_grid_offset);
    EXPECT_EQ(c().distant_battle_roman_months_traveled, 0);

    // A new battle; legions three months away when it is fought are too late
    // and turn back from where they stand.
    c().distant_battle_months_until_battle = 1;
    c().distant_battle_roman_months_to_travel_forth = 3;
    c().distant_battle_roman_months_traveled = 4;
    c().rating_favour = 50;
    play_notices.clear();
    invasion_distant_battle_monthly();
    EXPECT_EQ(types(), Types{MESSAGE_DISTANT_BATTLE_TOO_LATE});
    EXPECT_EQ(c().rating_favour, 25);
    EXPECT_EQ(c().distant_battle_roman_months_to_travel_back, 4);
    EXPECT_EQ(c().distant_battle_city_foreign_months_left, 24);
    EXPECT_EQ(trade_cities[c().distant_battle_city].city_type, EMPIRE_CITY_FOREIGN);
    for (int i = 0; i < 4; i++) invasion_distant_battle_monthly();
    EXPECT_EQ(play_notices.back().type, MESSAGE_LEGIONS_RETURN_DEFEATED);

    // Weaker legions two months away fight and are all lost.
    c().distant_battle_city_foreign_months_left = 0;
    c().distant_battle_months_until_battle = 1;
    c().distant_battle_roman_months_to_travel_forth = 2;
    c().distant_battle_roman_months_traveled = 5;
    c().distant_battle_roman_strength = 43;
    c().rating_favour = 50;
    play_notices.clear();
    invasion_distant_battle_monthly();
    EXPECT_EQ(types(), Types{MESSAGE_DISTANT_BATTLE_LOST});
    EXPECT_EQ(c().rating_favour, 40);
    EXPECT_EQ(c().distant_battle_roman_months_traveled, 0);
    EXPECT_EQ(c().distant_battle_roman_months_to_travel_back, 0);
}

TEST_F(EmperorTest, NoBattleStepInTheEditor) {
    month = scenario_settings.invasion_month[0];
    editor_mode = 1;
    invasion_distant_battle_monthly();
    editor_mode = 0;
    EXPECT_EQ(c().distant_battle_months_until_battle, 0);
}

TEST_F(EmperorTest, EachArmyIsLargerThanTheLastUpToTheFourth) {
    const int32_t sizes[][2] = {{0, 32}, {1, 64}, {2, 96}, {3, 144}, {7, 144}};
    for (const auto& k : sizes) {
        c().rating_favour = 50;
        c().figures_imperial_soldiers_this_tick = 0;
        c().figures_imperial_soldiers_killed = 0;
        c().emperor_armies_sent = k[0];
        c().emperor_army_countdown = 1;
        emperor_update();
        EXPECT_EQ(c().emperor_army_size, k[1]) << k[0];
        EXPECT_EQ(c().emperor_armies_sent, k[0] + 1);
        EXPECT_EQ(c().emperor_army_timer, 192);
    }
    // A warning sets the countdown of 192 weeks.
    c().rating_favour = 10;
    c().emperor_army_countdown = 0;
    emperor_update();
    EXPECT_EQ(c().emperor_army_countdown, 192);
}


TEST_F(EmperorTest, AngerAndTheArmysEndByTheirNumbers) {
    // A warning comes at favour 10 or less once the countdown is over; the
    // first is told (19), the later ones only counted.
    struct Warning {
        int32_t favour, warnings, countdown;
        Types messages;
        int32_t warnings_after, countdown_after;
    };
    const Warning warnings[] = {
        {11, 0, 0, {}, 0, 0},        {10, 0, 0, {19}, 1, 192}, {0, 0, 0, {19}, 1, 192},
        {10, 1, 0, {}, 2, 192},      {10, 0, 2, {}, 0, 1},
    };
    for (const Warning& w : warnings) {
        play_notices.clear();
        c().rating_favour = w.favour;
        c().emperor_warnings = w.warnings;
        c().emperor_army_countdown = w.countdown;
        c().figures_imperial_soldiers_this_tick = 0;
        c().figures_imperial_soldiers_killed = 0;
        emperor_update();
        EXPECT_EQ(types(), w.messages) << w.favour << " " << w.warnings << " " << w.countdown;
        EXPECT_EQ(c().emperor_warnings, w.warnings_after) << w.favour;
        EXPECT_EQ(c().emperor_army_countdown, w.countdown_after) << w.favour;
    }
    // The army destroyed: told by how many were sent, 106, 107, then 108.
    struct Defeat {
        int32_t sent, killed, message, favour_after;
    };
    const Defeat defeats[] = {{0, 32, 106, 30}, {1, 32, 106, 30}, {2, 32, 107, 30}, {3, 32, 108, 30},
                              {4, 32, 108, 30}, {1, 31, 0, 20}};
    for (const Defeat& d : defeats) {
        play_notices.clear();
        c().rating_favour = 20;
        c().emperor_armies_sent = d.sent;
        c().emperor_army_size = 32;
        c().figures_imperial_soldiers_killed = d.killed;
        c().emperor_army_countdown = 5;
        emperor_update();
        EXPECT_EQ(types(), d.message ? Types{d.message} : Types{}) << d.sent << " " << d.killed;
        EXPECT_EQ(c().rating_favour, d.favour_after) << d.sent << " " << d.killed;
        EXPECT_EQ(c().emperor_army_countdown, d.message ? 5 : 4) << d.sent << " " << d.killed;
    }
}

}  // namespace
