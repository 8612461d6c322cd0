// Health and outbreaks, the gods' moods, blessings and curses, and festivals.
#include <gtest/gtest.h>
#include <functional>

#include <algorithm>
#include <vector>

#include "map/building.h"
#include "city/city_message.h"
#include "city/coverage.h"
#include "city/festival.h"
#include "city/gods.h"
#include "city/health.h"
#include "city/sim_tick.h"
#include "city/tutorial.h"
#include "figures/formation.h"
#include "play_fixture.h"
#include "scenario/trade.h"
#include "shell/random.h"
#include "shell/settings.h"

namespace {

// The type of the message posted last, 0 when none was.
int32_t last_message() { return city_message_last >= 0 ? city_messages[city_message_last].type : 0; }

// The types of the messages posted since the sequence number, in posting order.
std::vector<int32_t> posted_since(int32_t sequence) {
    // The sequence number comes first in each pair, so the plain sort below orders by posting and
    // looks at the type only when two numbers are equal. The slots of city_messages are not taken
    // to be in posting order.
    std::vector<std::pair<int32_t, int32_t>> found;
    // Slots of type 0 are skipped as empty. The bound is inclusive: callers read
    // city_message_sequence just before the step under test, so a message that takes that very
    // number still counts.
    for (const CityMessage& m : city_messages)
        if (m.type != 0 && m.sequence >= sequence) found.emplace_back(m.sequence, m.type);
    std::sort(found.begin(), found.end());
    std::vector<int32_t> types;
    for (const auto& f : found) types.push_back(f.second);
    return types;
}

// The helper turns its flags into the record's own counters, 10 for a clinic visit and 2 for
// months of hunger. It adds a house to whatever city stands, so a loop over cases has to call
// start() first or the houses of earlier cases would join in the share.
struct HealthTest : PlayTest {
    // One house of 100 people in a city of 1000.
    static void one_house(int32_t level, int clinic, int hungry) {
        int32_t id = house(level, 100);
        building_records[id].house_clinic = static_cast<uint8_t>(clinic ? 10 : 0);
        building_records[id].house_hunger_months = static_cast<uint8_t>(hungry ? 2 : 0);
        // The city's population is set apart from the house's 100 people. The tests reach a target
        // of 100 with this single house, so the share is taken over the people living in houses,
        // not over these 1000.
        city().population = 1000;
    }
};

TEST_F(HealthTest, ASmallCityOrAnEarlyMissionKeepsHealth50) {
    CityRecord& c = city();
    one_house(3, 0, 1);
    // This has to follow one_house, which sets the population to 1000. A hungry level 3 house
    // without a clinic would give a target of 0 in a bigger city, so the 50 expected below can
    // come only from the rule for small cities.
    c.population = 150;
    c.health = 80;
    health_update_monthly();
    EXPECT_EQ(c.health, 50);
    EXPECT_EQ(c.health_target, 50);
    // With 1000 people again the small-city rule is out of play, so the second 50 rests on the
    // campaign and its rank alone.
    c.population = 1000;
    scenario_game_type = GAME_TYPE_CAMPAIGN;
    scenario_rank = 1;
    c.health = 80;
    health_update_monthly();
    EXPECT_EQ(c.health, 50);
    // The rank is a global outside the city record, so the test puts it back by hand.
    scenario_rank = 0;
}

TEST_F(HealthTest, TheTargetIsTheShareOfHealthyPeopleAndHealthMovesTwoTowardIt) {
    struct Case {
        int32_t level;
        int clinic, hungry;
        int32_t target;
    };
    // At level 3 one want, hunger or no clinic, leaves a quarter of the people healthy and both
    // together leave none. At level 1 hunger costs nothing: the hungry house still gives 100 with
    // a clinic and 25 without.
    const Case cases[] = {
        {3, 1, 0, 100}, {3, 1, 1, 25}, {3, 0, 0, 25}, {3, 0, 1, 0}, {1, 0, 1, 25}, {1, 1, 1, 100},
    };
    for (const Case& k : cases) {
        start();
        one_house(k.level, k.clinic, k.hungry);
        city().health = 60;
        health_update_monthly();
        EXPECT_EQ(city().health_target, k.target) << k.level << k.clinic << k.hungry;
        // Health starts at 60 and no case has a target of 60, so it always has two points to move:
        // a target of 100 gives 62, targets of 25 and 0 give 58.
        EXPECT_EQ(city().health, k.target > 60 ? 62 : 58);
    }
    struct Move {
        int32_t health, after;
    };
    // These moves run on the city left by the last case above, whose target is 100, so that case
    // has to stay last. From 99 the step of two is cut short at the target and gives 100, not 101.
    const Move moves[] = {{99, 100}, {100, 100}, {60, 62}};
    for (const Move& m : moves) {
        city().health = m.health;
        health_update_monthly();
        EXPECT_EQ(city().health, m.after) << m.health;
    }
}

// With nobody in houses there is no share to work out, so the old target of 70 stands and health
// still steps toward it, 60 to 62. The 300 people are enough to escape the small-city rule, which
// would put both values at 50.
TEST_F(HealthTest, PeopleButNoHousesLeaveTheTargetWhereItWas) {
    CityRecord& c = city();
    c.population = 300;
    c.health_target = 70;
    c.health = 60;
    health_update_monthly();
    EXPECT_EQ(c.health_target, 70);
    EXPECT_EQ(c.health, 62);
}

TEST_F(HealthTest, OutbreaksBelow40) {
    struct Case {
        const char* what;
        int32_t random, forced, hospital_workers;
        int32_t health_after, message, tutorial;
    };
    // Health 37 falls to 35: chance 5 of 64. Sick: 100 x (7 + (random & 3)) / 100.
    const Case cases[] = {
        {"roll 5 strikes", 5, 0, 0, 45, MESSAGE_OUTBREAK_NO_CARE, 1},
        {"roll 6 spares", 6, 0, 0, 35, 0, 0},
        {"a god's curse always strikes", 63, 1, 0, 45, MESSAGE_OUTBREAK_NO_CARE, 1},
        {"hospitals care for some", 4, 0, 3, 45, MESSAGE_OUTBREAK, 1},
        {"hospitals care for all", 4, 0, 7, 45, MESSAGE_OUTBREAK_CONTAINED, 0},
    };
    for (const Case& k : cases) {
        start();
        one_house(3, 0, 1);
        CityRecord& c = city();
        c.health = 37;
        c.forced_outbreak = k.forced;
        c.hospital_workers = k.hospital_workers;
        // The flag lives outside the city record and an earlier case may have set it, so each case
        // clears it before the update.
        tutorial_outbreak_done = 0;
        rand_a_bits7 = k.random;
        health_update_monthly();
        EXPECT_EQ(c.health, k.health_after) << k.what;
        EXPECT_EQ(last_message(), k.message) << k.what;
        EXPECT_EQ(tutorial_outbreak_done, k.tutorial) << k.what;
        // A curse's outbreak has to be used up by the month it strikes in, or it would strike
        // again the month after. The other cases check that the flag is not raised by an ordinary
        // roll.
        EXPECT_EQ(c.forced_outbreak, 0) << k.what;
    }
}

TEST_F(HealthTest, OutbreakStrikesHousesWithoutAClinicThenTheLowestThenAnyInIdOrder) {
    // Six houses in id order; the last holds most of the city. 1000 people
    // and a roll of 0 make 70 sick; the hospitals care for the rest.
    struct House {
        int32_t level;
        int clinic;
        int32_t people;
    };
    const House houses[] = {{3, 1, 10}, {1, 1, 10}, {5, 0, 10}, {0, 1, 10}, {6, 0, 10}, {3, 1, 950}};
    struct Case {
        int32_t hospital_workers;
        std::vector<int32_t> struck;  // indexes into houses, in the order they fall
    };
    // Houses fall whole until the sick are used up, so a remainder of one is enough to take
    // another. With 35 sick, houses 2, 4 and 1 account for 30 and the last 5 take house 3 and its
    // ten people. With 70, the five small houses account for 50 and the last 20 bring down the
    // house of 950.
    const Case cases[] = {
        {65, {2}},                 // 5 sick: the first house without a clinic
        {55, {2, 4}},              // 15: both houses without a clinic
        {50, {2, 4}},              // 20: used up exactly by them
        {49, {2, 4, 1}},           // 21: then the lowest levels, level 1 first by id
        {35, {2, 4, 1, 3}},        // 35
        {29, {2, 4, 1, 3, 0}},     // 41: then any house
        {0, {2, 4, 1, 3, 0, 5}},   // 70
    };
    for (const Case& k : cases) {
        start();
        std::vector<int32_t> ids;
        for (const House& h : houses) {
            ids.push_back(house(h.level, h.people));
            building_records[ids.back()].house_clinic = static_cast<uint8_t>(h.clinic ? 10 : 0);
        }
        CityRecord& c = city();
        c.population = 1000;
        c.health = 30;
        // Forcing the outbreak leaves nothing to chance, so the roll of 0 serves only to fix the
        // number of sick at 7 in 100.
        c.forced_outbreak = 1;
        c.hospital_workers = k.hospital_workers;
        rand_a_bits7 = 0;
        health_update_monthly();
        std::vector<int32_t> struck;
        for (size_t i = 0; i < ids.size(); i++) {
            const BuildingRecord& b = building_records[ids[i]];
            if (b.type != BUILDING_RUINS) continue;
            struck.push_back(static_cast<int32_t>(i));
            EXPECT_EQ(b.ruin_plague, 1) << i;
        }
        // The ruins are gathered by index, so the expected list is sorted to match and a single
        // case checks which houses fell, not in what order. The order shows in how the set grows
        // from one case to the next.
        std::vector<int32_t> want = k.struck;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(struck, want) << k.hospital_workers << " hospital workers";
    }
}

// Helpers that steer the target moods. The temple types of the five gods have to follow one
// another in the order of the god numbers, since a god's temple is found by adding its number to
// the first type. Each god gets a row of its own with temples three tiles apart, so none overlap,
// and a count of 0 places nothing.
struct GodsTest : PlayTest {
    static void temples(int32_t god, int32_t count) {
        for (int32_t i = 0; i < count; i++) place(BUILDING_SMALL_TEMPLE_FARM + god, 2 + 3 * i, 2 + 3 * god);
    }
    static void coverage(int32_t value) {
        for (int32_t& v : coverage_religion) v = value;
    }
    // A fresh city of 1000 whose five gods stand at one mood, each heading
    // for the target, their festivals just held.
    static CityRecord& every_god_at(int32_t mood, int32_t target) {
        start();
        CityRecord& c = city();
        c.population = 1000;
        // A festival just held is worth 12 points, so this coverage makes the target come out
        // exactly: for 50 it is 38 + 12. A low target gives a negative coverage, -12 for a target
        // of 0. The 1000 people matter too, since a smaller town has a floor under its targets.
        coverage(target - 12);
        for (int g = 0; g < GOD_COUNT; g++) {
            c.god_mood[g] = static_cast<int8_t>(mood);
            c.god_months_since_festival[g] = 0;
        }
        return c;
    }
};

TEST_F(GodsTest, TargetMoodsFromCoverageFestivalsTemplesAndPopulation) {
    struct Case {
        const char* what;
        int32_t population, coverage, months;
        int32_t temples[5];
        int32_t target[5];
    };
    // The sum is coverage + 12 - months, with the months counted up to 40, then the temples, then
    // the town's floor and the cap of 100. For the most and least served at coverage 20: 20 + 12 =
    // 32, the one god with most temples gets 32 + 50 = 82 and the one with fewest 32 - 25 = 7. A
    // tie at either end gives that end no change.
    const Case cases[] = {
        {"coverage and a recent festival", 1000, 40, 0, {}, {52, 52, 52, 52, 52}},
        {"five months without", 1000, 40, 5, {}, {47, 47, 47, 47, 47}},
        {"long without, counted up to 40", 1000, 40, 50, {}, {12, 12, 12, 12, 12}},
        {"the most served is content", 1000, 40, 0, {2, 1, 1, 1, 1}, {100, 52, 52, 52, 52}},
        {"most and least served", 1000, 40, 0, {2, 0, 1, 1, 1}, {100, 27, 52, 52, 52}},
        {"the most served below 50 gains 50", 1000, 20, 0, {2, 0, 1, 1, 1}, {82, 7, 32, 32, 32}},
        {"the most served at 49 gains 50", 1000, 37, 0, {1, 1, 1, 1, 2}, {49, 49, 49, 49, 99}},
        {"the most served at 50 is content", 1000, 38, 0, {1, 1, 1, 1, 2}, {50, 50, 50, 50, 100}},
        {"the least served alone loses 25", 1000, 40, 0, {1, 1, 0, 1, 1}, {52, 52, 27, 52, 52}},
        {"40 months counted whole", 1000, 40, 40, {}, {12, 12, 12, 12, 12}},
        {"41 months count as 40", 1000, 40, 41, {}, {12, 12, 12, 12, 12}},
        {"39 months", 1000, 40, 39, {}, {13, 13, 13, 13, 13}},
        {"a tie for most: nobody", 1000, 20, 0, {2, 2, 1, 1, 1}, {32, 32, 32, 32, 32}},
        {"a small town is forgiven", 50, 0, 40, {}, {50, 50, 50, 50, 50}},
        {"a town of 450", 450, 0, 40, {}, {10, 10, 10, 10, 10}},
        {"never above 100", 1000, 100, 0, {}, {100, 100, 100, 100, 100}},
    };
    for (const Case& k : cases) {
        start();
        CityRecord& c = city();
        c.population = k.population;
        coverage(k.coverage);
        for (int g = 0; g < GOD_COUNT; g++) {
            c.god_months_since_festival[g] = k.months;
            temples(g, k.temples[g]);
        }
        god_update(0);
        for (int g = 0; g < GOD_COUNT; g++) EXPECT_EQ(c.god_target_mood[g], k.target[g]) << k.what << " god " << g;
        EXPECT_EQ(c.god_mood[0], 50) << k.what;  // flag 0 leaves the moods
    }
}

TEST_F(GodsTest, MoodsMoveOneAWeekAndWrathGrowsWithTheChosenGodsDiscontent) {
    struct Case {
        int32_t mood, coverage, wrath, mood_after, wrath_after;
    };
    // In the first four cases the coverage is the mood less 12, so the target equals the mood and
    // it stays put. In the last two the target is 12, the mood climbs from 5 to 6, and wrath grows
    // by 5, where 48 stops at 50 instead of reaching 53.
    const Case cases[] = {
        {60, 48, 10, 60, 0}, {45, 33, 10, 45, 10}, {30, 18, 10, 30, 11}, {15, 3, 10, 15, 12},
        {5, 0, 10, 6, 15},   {5, 0, 48, 6, 50},
    };
    week = 3;  // not the month's first week: no blessing or curse
    CityRecord& c = city();
    c.population = 1000;
    for (const Case& k : cases) {
        coverage(k.coverage);
        c.god_mood[GOD_WAR] = static_cast<int8_t>(k.mood);
        c.god_wrath[GOD_WAR] = static_cast<int8_t>(k.wrath);
        // The roll names the god whose wrath is weighed in this update, so it has to be set to the
        // god that the case looks at.
        rand_a_bits7 = GOD_WAR;
        god_update(1);
        EXPECT_EQ(c.god_mood[GOD_WAR], k.mood_after) << k.mood;
        EXPECT_EQ(c.god_wrath[GOD_WAR], k.wrath_after) << k.mood;
        EXPECT_EQ(c.god_months_since_festival[GOD_WAR], 0);
    }
    // In the first mission of a campaign no mood falls below 50.
    scenario_game_type = GAME_TYPE_CAMPAIGN;
    scenario_rank = 0;
    // Without coverage the target is 12 at most, so the coming step would take the mood from 50 to
    // 49 if the early mission did not hold it.
    coverage(0);
    c.god_mood[GOD_FARM] = 50;
    god_update(1);
    EXPECT_EQ(c.god_mood[GOD_FARM], 50);
}

TEST_F(GodsTest, AnAngryGodStrikesOnlyMoreThanThreeMonthsAfterItsFestival) {
    CityRecord& c = city();
    c.population = 1000;
    coverage(18);  // target 30
    // Each update run with week 0 counts as the first week of another month, so the two calls
    // below are two months, although nothing here moves the calendar on.
    week = 0;
    c.god_mood[GOD_FARM] = 30;
    c.god_wrath[GOD_FARM] = 20;
    // The first call moves the mood toward 18 + 12 - 2 = 28 and then counts the third month, which
    // is too soon to strike. The second aims at 27, counts the fourth month and strikes, since
    // wrath has passed 20 by then.
    c.god_months_since_festival[GOD_FARM] = 2;
    rand_a_bits7 = GOD_FARM;
    god_update(1);  // three months now: not yet
    EXPECT_EQ(c.god_small_curse_done[GOD_FARM], 0);
    EXPECT_EQ(c.god_wrath[GOD_FARM], 21);
    god_update(1);
    EXPECT_EQ(c.god_small_curse_done[GOD_FARM], 1);
    EXPECT_EQ(c.god_wrath[GOD_FARM], 0);
    EXPECT_EQ(c.god_mood[GOD_FARM], 40);  // down to 28 toward a target lowered by the months, then 12 more
    EXPECT_EQ(last_message(), MESSAGE_SMALL_CURSE_GOD0);
}

TEST_F(GodsTest, BlessingsComeOnceAtFullMood) {
    CityRecord& c = city();
    c.population = 1000;
    coverage(100);  // target 100 however long since the festival
    week = 0;
    c.god_mood[GOD_SHIP] = 100;
    rand_a_bits7 = GOD_SHIP;
    god_update(1);
    EXPECT_EQ(c.ship_blessing_active, 1);
    EXPECT_EQ(c.god_blessing_done[GOD_SHIP], 1);
    EXPECT_EQ(last_message(), MESSAGE_BLESSING_GOD1);
    // Cleared by hand so that a second blessing would show. The mood is still 100 and the god is
    // still chosen, so only god_blessing_done holds it back.
    c.ship_blessing_active = 0;
    god_update(1);
    EXPECT_EQ(c.ship_blessing_active, 0);
    rand_a_bits7 = GOD_WAR;
    c.god_mood[GOD_WAR] = 100;
    god_update(1);
    EXPECT_EQ(c.enemy_kills_pending, 10);
}

TEST_F(GodsTest, TheGreatCurseOfLoveAndItsMercyInEarlyCampaigns) {
    CityRecord& c = city();
    c.population = 1000;
    coverage(0);
    week = 0;
    // Sets up everything the major curse asks for: wrath of 50, a minor curse already done, more
    // than three months since the festival, and the roll that picks this god. It is run again
    // before the second half because the first update clears the minor curse mark and moves the
    // mood and the months.
    auto enrage = [&c] {
        c.god_mood[GOD_LOVE] = 5;
        c.god_wrath[GOD_LOVE] = 50;
        c.god_small_curse_done[GOD_LOVE] = 1;
        c.god_months_since_festival[GOD_LOVE] = 10;
        rand_a_bits7 = GOD_LOVE;
    };
    scenario_game_type = GAME_TYPE_CAMPAIGN;
    scenario_rank = 3;
    enrage();
    god_update(1);
    // Mercy takes back the mark of the minor curse but leaves the wrath at 50. The major curse
    // needs that mark, so it cannot follow until a minor one has struck again.
    EXPECT_EQ(c.god_small_curse_done[GOD_LOVE], 0);
    EXPECT_EQ(c.god_wrath[GOD_LOVE], 50);

    scenario_game_type = GAME_TYPE_SINGLE_MAP;
    enrage();
    c.health = 80;
    god_update(1);
    EXPECT_EQ(c.god_wrath[GOD_LOVE], 0);
    EXPECT_EQ(c.god_mood[GOD_LOVE], 34);  // 4 after the week's step, then 30 more
    EXPECT_EQ(c.health, 30);
    EXPECT_EQ(c.forced_outbreak, 1);
    EXPECT_EQ(last_message(), MESSAGE_CURSE_GOD4);
    scenario_rank = 0;
}

TEST_F(GodsTest, TheAngriestGodAndTheUnhappyMessage) {
    struct Case {
        int32_t wrath[5], mood[5], found;
    };
    // A found value of 0 stands for nobody, and the function returns whether there was somebody.
    // Wrath decides first; with no wrath anywhere the lowest mood does, but only below 40, so 39
    // and 20 count in the second case and the 40 in the third does not.
    const Case cases[] = {
        {{0, 5, 9, 9, 0}, {50, 50, 50, 50, 50}, 3},
        {{0, 0, 0, 0, 0}, {50, 39, 20, 20, 45}, 3},
        {{0, 0, 0, 0, 0}, {50, 40, 41, 50, 45}, 0},
    };
    CityRecord& c = city();
    for (const Case& k : cases) {
        for (int g = 0; g < GOD_COUNT; g++) {
            c.god_wrath[g] = static_cast<int8_t>(k.wrath[g]);
            c.god_mood[g] = static_cast<int8_t>(k.mood[g]);
        }
        EXPECT_EQ(god_find_angriest(), k.found != 0);
        EXPECT_EQ(c.god_angriest, k.found);
    }
    c.population = 1000;
    coverage(0);
    week = 0;
    rand_a_bits7 = 6;  // the roll picks no god; the angriest has no wrath to strike with
    for (int g = 0; g < GOD_COUNT; g++) {
        c.god_wrath[g] = 0;
        c.god_mood[g] = 45;
    }
    // Coverage of 0 gives a target of 12 at most, so this mood steps down to 25, under the 30 at
    // which the gods speak up, while the others only fall to 44.
    c.god_mood[GOD_COMMERCE] = 26;
    god_update(1);
    EXPECT_EQ(last_message(), MESSAGE_GODS_UNHAPPY);
    EXPECT_EQ(c.god_message_cooldown, 20);
    god_update(1);
    EXPECT_EQ(c.god_message_cooldown, 19);
}

using FestivalTest = PlayTest;

TEST_F(FestivalTest, APlannedFestivalIsHeldWhenItsMonthsRunOut) {
    CityRecord& c = city();
    // The 9s are marks: a count that still reads 9 was not touched by the festival. Two months to
    // go means that the first update only counts down and the second holds the festival.
    auto plan = [&c](int32_t size, int32_t god) {
        c.festival_planned_size = size;
        c.festival_months_to_go = 2;
        c.festival_god = god;
        c.god_months_since_festival[god] = 9;
        c.months_since_festival = 9;
    };
    plan(2, GOD_WAR);
    festival_update_monthly();
    EXPECT_EQ(c.festival_months_to_go, 1);
    EXPECT_EQ(c.god_months_since_festival[GOD_WAR], 9);
    festival_update_monthly();
    EXPECT_EQ(c.festival_planned_size, 0);
    EXPECT_EQ(c.festival_months_to_go, 0);
    // The city's own count starts again from 1 in the month of the festival, while the count of
    // the honoured god starts from 0.
    EXPECT_EQ(c.months_since_festival, 1);
    EXPECT_EQ(c.god_months_since_festival[GOD_WAR], 0);
    EXPECT_EQ(c.festival_bonus_cooldown, 12);
    EXPECT_EQ(c.festival_small_bonus_cooldown, 0);
    EXPECT_EQ(last_message(), MESSAGE_FESTIVAL_SIZE2);

    // A second festival soon after gives only the small bonus, a third none.
    plan(3, GOD_LOVE);
    festival_update_monthly();
    festival_update_monthly();
    // The two updates lower the first cooldown from 12 to 10. As it is still running when this
    // festival is held, the small bonus is given instead and starts a cooldown of its own.
    EXPECT_EQ(c.festival_bonus_cooldown, 10);
    EXPECT_EQ(c.festival_small_bonus_cooldown, 12);
    EXPECT_EQ(last_message(), MESSAGE_FESTIVAL_SIZE3);
    plan(1, GOD_FARM);
    festival_update_monthly();
    festival_update_monthly();
    // With both cooldowns running, neither is started again and each just loses two months. The
    // festival still counts for its god, whose months go back to 0.
    EXPECT_EQ(c.festival_bonus_cooldown, 8);
    EXPECT_EQ(c.festival_small_bonus_cooldown, 10);
    EXPECT_EQ(c.god_months_since_festival[GOD_FARM], 0);
    // A god out of range from a damaged saved game touches nothing.
    plan(1, GOD_FARM);
    // The bad number is put in after plan has run, because plan itself uses the god as an index
    // into the array of months.
    c.festival_god = 9;
    festival_update_monthly();
    festival_update_monthly();
    EXPECT_EQ(c.god_months_since_festival[GOD_FARM], 9);
}


TEST_F(GodsTest, EachBlessingAndEveryBranchOfEachCurse) {
    // The chosen god in the month's first week, long after its festival: at
    // mood 100 it blesses; with wrath 20 (rising to 25 this week) it strikes
    // with its minor curse; with wrath 50 after a minor curse, its major one.
    enum Kind { BLESS, MINOR, MAJOR };
    struct Case {
        const char* what;
        int32_t god;
        Kind kind;
        std::function<void(CityRecord&)> set;
        int32_t message;
        std::function<void(CityRecord&)> check;
    };
    auto farm = [] { return place(BUILDING_WHEAT_FARM, 30, 30); };
    // Stocked with 2000 so that both commerce curses have something to take: the minor one leaves
    // 400 of it, the major one turns the building into ruins.
    auto store = [] {
        int32_t g = place(BUILDING_GRANARY, 40, 40);
        building_records[g].granary_stock[RESOURCE_WHEAT] = 2000;
        return g;
    };
    // The ids are known only once a case's set function has placed its building. The lambdas
    // therefore capture these by reference, so that check reads the id which set has just written.
    int32_t farm_id = 0, granary_id = 0, house_id = 0;
    const Case cases[] = {
        {"farm blessing", GOD_FARM, BLESS, [&](CityRecord&) { farm_id = farm(); }, 96,
         [&](CityRecord&) {
             EXPECT_EQ(building_records[farm_id].industry_blessing_weeks, 16);
             EXPECT_EQ(building_records[farm_id].industry_curse_weeks, 0);
         }},
        {"sea blessing", GOD_SHIP, BLESS, [](CityRecord&) {}, 97,
         [](CityRecord& c) { EXPECT_EQ(c.ship_blessing_active, 1); }},
        {"commerce blessing", GOD_COMMERCE, BLESS, [&](CityRecord&) { granary_id = place(BUILDING_GRANARY, 40, 40); }, 98,
         [&](CityRecord&) {
             // The granary starts empty, so the gift comes to 600 of each of the four foods, 2400
             // in all.
             for (int32_t f : {RESOURCE_WHEAT, RESOURCE_VEGETABLES, RESOURCE_FIGS, RESOURCE_MEAT})
                 EXPECT_EQ(building_records[granary_id].granary_stock[f], 600) << f;
         }},
        {"war blessing", GOD_WAR, BLESS, [](CityRecord&) {}, 99,
         [](CityRecord& c) { EXPECT_EQ(c.enemy_kills_pending, 10); }},
        {"love blessing", GOD_LOVE, BLESS,
         [&](CityRecord&) {
             house_id = house(3, 10);
             building_records[house_id].sentiment = 50;
         },
         100, [&](CityRecord&) { EXPECT_EQ(building_records[house_id].sentiment, 75); }},
        {"farm blight", GOD_FARM, MINOR, [&](CityRecord&) { farm_id = farm(); }, 91,
         [&](CityRecord&) { EXPECT_EQ(building_records[farm_id].industry_curse_weeks, 4); }},
        {"ships sunk", GOD_SHIP, MINOR, [](CityRecord&) {}, 92,
         [](CityRecord& c) {
             EXPECT_EQ(c.drifter_special_pending, 1);
             EXPECT_EQ(c.sea_trade_problem_weeks, 0);
         }},
        {"goods lost", GOD_COMMERCE, MINOR, [&](CityRecord&) { granary_id = store(); }, 93,
         [&](CityRecord&) { EXPECT_EQ(building_records[granary_id].granary_stock[RESOURCE_WHEAT], 400); }},
        {"an uprising", GOD_WAR, MINOR, [](CityRecord&) { scenario_mission_index = 5; }, 94,
         [](CityRecord&) {}},
        {"no uprising to raise", GOD_WAR, MINOR, [](CityRecord&) { scenario_mission_index = 0; }, 44,
         [](CityRecord&) {}},
        {"love withdrawn", GOD_LOVE, MINOR, [](CityRecord& c) { c.health = 50; }, 95,
         [](CityRecord& c) {
             EXPECT_EQ(c.health, 40);
             EXPECT_EQ(c.forced_outbreak, 0);
         }},
        {"long blight", GOD_FARM, MAJOR, [&](CityRecord&) { farm_id = farm(); }, 41,
         [&](CityRecord&) { EXPECT_EQ(building_records[farm_id].industry_curse_weeks, 48); }},
        {"no sea routes", GOD_SHIP, MAJOR, [](CityRecord& c) { c.sea_routes_open = 0; }, 42,
         [](CityRecord& c) {
             // With no sea route open the curse finds nothing to harm and leaves both effects
             // unset. It still posts its message and, by the checks common to the curses, still
             // spends the god's wrath.
             EXPECT_EQ(c.sea_trade_problem_weeks, 0);
             EXPECT_EQ(c.drifter_special_pending, 0);
         }},
        {"sea trade sunk", GOD_SHIP, MAJOR, [](CityRecord& c) { c.sea_routes_open = 1; }, 81,
         [](CityRecord& c) {
             EXPECT_EQ(c.sea_trade_problem_weeks, 80);
             EXPECT_EQ(c.drifter_special_pending, 1);
         }},
        {"the fullest store burns", GOD_COMMERCE, MAJOR, [&](CityRecord&) { granary_id = store(); }, 43,
         [&](CityRecord&) { EXPECT_EQ(building_records[granary_id].type, BUILDING_RUINS); }},
        {"a legion disbanded", GOD_WAR, MAJOR,
         [](CityRecord&) {
             // The case after the next expects to find no legion at all, so it relies on start()
             // to clear the formation set up here.
             formations[1].in_use = 1;
             formations[1].is_legion = 1;
         },
         82, [](CityRecord&) { EXPECT_EQ(formations[1].cursed_lose_orders, 96); }},
        {"no legion to disband", GOD_WAR, MAJOR, [](CityRecord&) {}, 44, [](CityRecord&) {}},
        {"love cursed", GOD_LOVE, MAJOR, [](CityRecord& c) { c.health = 50; }, 45,
         [](CityRecord& c) {
             EXPECT_EQ(c.health, 30);
             EXPECT_EQ(c.forced_outbreak, 1);
         }},
    };
    for (const Case& k : cases) {
        start();
        // One of the cases raises the mission index to 5, so it is put back to 0 on each pass
        // before set may change it.
        scenario_mission_index = 0;
        CityRecord& c = city();
        c.population = 1000;
        week = 0;
        rand_a_bits7 = k.god;
        c.god_months_since_festival[k.god] = 10;
        // Ten months after the festival full coverage still gives 100 + 12 - 10, cut to 100, so
        // the blessing's mood holds. No coverage gives a target of 2, so a curse's mood of 5 steps
        // down to 4.
        coverage(k.kind == BLESS ? 100 : 0);
        c.god_mood[k.god] = static_cast<int8_t>(k.kind == BLESS ? 100 : 5);
        c.god_wrath[k.god] = static_cast<int8_t>(k.kind == MAJOR ? 50 : k.kind == MINOR ? 20 : 0);
        c.god_small_curse_done[k.god] = k.kind == MAJOR;
        c.god_message_cooldown = 5;  // no word of unhappy gods this month
        // Runs after the common setup so that a case can override it, and before the sequence
        // number is read so that the setup's own messages are not counted.
        k.set(c);
        int32_t from = city_message_sequence;
        god_update(1);
        std::vector<int32_t> posted = posted_since(from);
        // Asks only that the message be among those posted, so a curse may post others beside it.
        // The tests further down compare the whole list.
        EXPECT_NE(std::find(posted.begin(), posted.end(), k.message), posted.end()) << k.what;
        if (k.kind == BLESS) {
            EXPECT_EQ(c.god_blessing_done[k.god], 1) << k.what;
        } else {
            // Down to 4 toward its target this week, then 12 or 30 up.
            EXPECT_EQ(c.god_mood[k.god], k.kind == MINOR ? 16 : 34) << k.what;
            EXPECT_EQ(c.god_wrath[k.god], 0) << k.what;
            // The minor curse sets this mark and the major one leaves it set. The mood ends at 16
            // or 34, not above 50, where the mark would be cleared.
            EXPECT_EQ(c.god_small_curse_done[k.god], 1) << k.what;
        }
        k.check(c);
    }
    scenario_mission_index = 0;
}

TEST_F(GodsTest, TheGodsStrikeAndBlessOnlyAtTheirThresholds) {
    // Moods held where they stand (a target equal to the mood): wrath and
    // mood on both sides of each threshold of the month's step.
    struct Case {
        const char* what;
        int32_t mood, wrath, small_done, game_type, rank, health;
        int32_t message, wrath_after, health_after;
    };
    // A mood of 45 lies in the band where wrath neither grows nor fades, so the wrath given is
    // exactly what the threshold is tested against. It is also high enough that no word of unhappy
    // gods is posted. The major curse takes 50 health from 80 up, 40 from 60 to 79 and 20 below
    // that, stopping at 0; the minor curse takes 50 to 40.
    const Case cases[] = {
        {"wrath 19: nothing", 45, 19, 0, GAME_TYPE_SINGLE_MAP, 0, 50, 0, 19, 50},
        {"wrath 20: the minor curse", 45, 20, 0, GAME_TYPE_SINGLE_MAP, 0, 50, 95, 0, 40},
        {"wrath 49 after a minor curse: nothing", 45, 49, 1, GAME_TYPE_SINGLE_MAP, 0, 50, 0, 49, 50},
        {"wrath 50: the major curse", 45, 50, 1, GAME_TYPE_SINGLE_MAP, 0, 50, 45, 0, 30},
        {"campaign rank 3 is spared", 45, 50, 1, GAME_TYPE_CAMPAIGN, 3, 50, 0, 50, 50},
        {"campaign rank 4 is not", 45, 50, 1, GAME_TYPE_CAMPAIGN, 4, 50, 45, 0, 30},
        {"health 80 loses 50", 45, 50, 1, GAME_TYPE_SINGLE_MAP, 0, 80, 45, 0, 30},
        {"health 79 loses 40", 45, 50, 1, GAME_TYPE_SINGLE_MAP, 0, 79, 45, 0, 39},
        {"health 60 loses 40", 45, 50, 1, GAME_TYPE_SINGLE_MAP, 0, 60, 45, 0, 20},
        {"health 59 loses 20", 45, 50, 1, GAME_TYPE_SINGLE_MAP, 0, 59, 45, 0, 39},
        {"health 10 ends at 0", 45, 50, 1, GAME_TYPE_SINGLE_MAP, 0, 10, 45, 0, 0},
        {"mood 99: no blessing", 99, 0, 0, GAME_TYPE_SINGLE_MAP, 0, 50, 0, 0, 50},
        {"mood 100: the blessing", 100, 0, 0, GAME_TYPE_SINGLE_MAP, 0, 50, 100, 0, 50},
    };
    for (const Case& k : cases) {
        start();
        scenario_game_type = k.game_type;
        scenario_rank = k.rank;
        CityRecord& c = city();
        c.population = 1000;
        c.health = k.health;
        week = 0;
        rand_a_bits7 = GOD_LOVE;
        c.god_months_since_festival[GOD_LOVE] = 10;
        coverage(k.mood - 2);  // 12 less the ten months
        c.god_mood[GOD_LOVE] = static_cast<int8_t>(k.mood);
        c.god_wrath[GOD_LOVE] = static_cast<int8_t>(k.wrath);
        c.god_small_curse_done[GOD_LOVE] = static_cast<uint8_t>(k.small_done);
        int32_t from = city_message_sequence;
        god_update(1);
        EXPECT_EQ(posted_since(from), k.message ? std::vector<int32_t>{k.message} : std::vector<int32_t>{}) << k.what;
        EXPECT_EQ(c.god_wrath[GOD_LOVE], k.wrath_after) << k.what;
        EXPECT_EQ(c.health, k.health_after) << k.what;
    }
    scenario_rank = 0;
}

TEST_F(GodsTest, WrathBandsAndPopulationFloorsAtTheirEdges) {
    struct Wrath {
        int32_t mood, wrath_after;
    };
    // From wrath 10, with the mood held: 50 and more clears it, 40..49 keeps
    // it, 20..39 adds 1, 10..19 adds 2, below 10 adds 5.
    const Wrath wraths[] = {{51, 0}, {50, 0}, {49, 10}, {40, 10}, {39, 11}, {20, 11},
                            {19, 12}, {10, 12}, {9, 15}, {0, 15}};
    // Outside the first week nothing strikes and the months stay as they are, so the loop can go
    // on with one city, as long as every pass sets the mood, wrath, months and coverage anew.
    week = 3;
    for (const Wrath& w : wraths) {
        CityRecord& c = city();
        c.population = 1000;
        coverage(w.mood - 12);
        c.god_months_since_festival[GOD_WAR] = 0;
        c.god_mood[GOD_WAR] = static_cast<int8_t>(w.mood);
        c.god_wrath[GOD_WAR] = 10;
        rand_a_bits7 = GOD_WAR;
        god_update(1);
        EXPECT_EQ(c.god_mood[GOD_WAR], w.mood) << w.mood;
        EXPECT_EQ(c.god_wrath[GOD_WAR], w.wrath_after) << w.mood;
    }
    struct Floor {
        int32_t population, target;
    };
    // The sum is 0 + 12 - 40 = -28 for every god, so the target seen is the floor itself. It drops
    // by ten for each hundred people, from 50 below 100 people to 10 for 400 to 499, and from 500
    // on it is 0.
    const Floor floors[] = {{0, 50},   {99, 50},  {100, 40}, {199, 40}, {200, 30}, {299, 30},
                            {300, 20}, {399, 20}, {400, 10}, {499, 10}, {500, 0},  {5000, 0}};
    for (const Floor& f : floors) {
        CityRecord& c = city();
        c.population = f.population;
        coverage(0);
        for (int32_t& months : c.god_months_since_festival) months = 40;
        god_update(0);
        for (int g = 0; g < GOD_COUNT; g++) EXPECT_EQ(c.god_target_mood[g], f.target) << f.population << " god " << g;
    }
}

TEST_F(GodsTest, TheGreatCurseWaitsMoreThanThreeMonthsAfterTheFestival) {
    // Months since the festival before this month's step, which adds one.
    struct Case {
        int32_t months;
        int struck;
    };
    for (const Case& k : {Case{2, 0}, Case{3, 1}, Case{9, 1}}) {
        start();
        scenario_game_type = GAME_TYPE_SINGLE_MAP;
        CityRecord& c = city();
        c.population = 1000;
        c.health = 50;
        week = 0;
        rand_a_bits7 = GOD_FARM;
        c.god_months_since_festival[GOD_FARM] = k.months;
        // The target is worked out before the month is added, so the months stand here as they are
        // in the case: for 2 it is 35 + 12 - 2 = 45. The held mood keeps the wrath at 50, and the
        // major curse then adds 30 to give 75.
        coverage_religion[GOD_FARM] = 45 - 12 + k.months;  // the mood held at 45
        c.god_mood[GOD_FARM] = 45;
        c.god_wrath[GOD_FARM] = 50;
        c.god_small_curse_done[GOD_FARM] = 1;
        c.god_message_cooldown = 5;
        const int32_t from = city_message_sequence;
        god_update(1);
        EXPECT_EQ(posted_since(from), k.struck ? std::vector<int32_t>{41} : std::vector<int32_t>{}) << k.months;
        EXPECT_EQ(c.god_wrath[GOD_FARM], k.struck ? 0 : 50) << k.months;
        EXPECT_EQ(c.god_mood[GOD_FARM], k.struck ? 75 : 45) << k.months;
    }
}

TEST_F(GodsTest, TheBlessingAndCurseFlagsClearOnlyAcrossFifty) {
    // The mood after this week's step of one toward its target.
    struct Case {
        int32_t mood, target;
        int blessing_kept, curse_kept;
    };
    // Above 50 the curse mark is cleared and below 50 the blessing mark; at exactly 50 both stay.
    // The step comes first, so 51 and 49 heading for 50 keep both, while 52 goes to 53 and loses
    // the curse mark and 49 goes to 48 and loses the blessing mark.
    const Case cases[] = {{50, 50, 1, 1}, {51, 50, 1, 1}, {52, 100, 1, 0}, {49, 50, 1, 1}, {49, 0, 0, 1}};
    for (const Case& k : cases) {
        CityRecord& c = every_god_at(k.mood, k.target);
        week = 3;
        // A roll of 7 names none of the five gods, so no wrath is weighed and the flags change
        // through the moods alone.
        rand_a_bits7 = 7;
        for (int g = 0; g < GOD_COUNT; g++) c.god_blessing_done[g] = c.god_small_curse_done[g] = 1;
        god_update(1);
        EXPECT_EQ(c.god_blessing_done[GOD_SHIP], k.blessing_kept) << k.mood << " toward " << k.target;
        EXPECT_EQ(c.god_small_curse_done[GOD_SHIP], k.curse_kept) << k.mood << " toward " << k.target;
    }
}

TEST_F(GodsTest, TheGodsWordOfDispleasureByTheLowestMood) {
    // Every god held at one mood; nobody's wrath to strike with.
    struct Case {
        int32_t mood, cooldown, message, cooldown_after;
    };
    // Moods from 10 to 29 bring the milder message and those below 10 the angrier one; 30 brings
    // none. A cooldown is lowered by one in the month's step and that month stays silent, even
    // when it reaches 0: in the case with 1, the word has to wait for the next month.
    const Case cases[] = {
        {30, 0, 0, 0},
        {29, 0, MESSAGE_GODS_UNHAPPY, 20},
        {10, 0, MESSAGE_GODS_UNHAPPY, 20},
        {9, 0, MESSAGE_GODS_ANGRY, 20},
        {9, 1, 0, 0},
        {29, 2, 0, 1},
    };
    for (const Case& k : cases) {
        CityRecord& c = every_god_at(k.mood, k.mood);
        week = 0;
        rand_a_bits7 = 6;
        c.god_message_cooldown = k.cooldown;
        const int32_t from = city_message_sequence;
        god_update(1);
        EXPECT_EQ(posted_since(from), k.message ? std::vector<int32_t>{k.message} : std::vector<int32_t>{})
            << k.mood << " cooldown " << k.cooldown;
        EXPECT_EQ(c.god_message_cooldown, k.cooldown_after) << k.mood << " cooldown " << k.cooldown;
    }
}

TEST_F(FestivalTest, EachSizeLiftsTheMoodByItsBonusAndStartsItsCooldown) {
    // The cooldowns as they stand before the month's step, which lowers each by one first.
    struct Case {
        int32_t size, bonus_cooldown, small_cooldown;
        int32_t lift, bonus_after, small_after, message;
    };
    // The full bonus needs the first cooldown at 0, the small one needs the second at 0, and with
    // both running the lift is 0. Size 2 with 2 and 1 goes to 1 and 0, so it gets the small lift
    // of 3 and starts the second at 12. A full bonus does not touch the small cooldown, which goes
    // from 4 to 3. The message is posted even without a lift.
    const Case cases[] = {
        {1, 0, 0, 7, 12, 0, 38},  {2, 0, 0, 9, 12, 0, 39},  {3, 0, 0, 12, 12, 0, 40},
        {3, 1, 4, 12, 12, 3, 40},  // a cooldown of one runs out this month
        {1, 2, 0, 2, 1, 12, 38},  {2, 2, 1, 3, 1, 12, 39},  {3, 5, 0, 5, 4, 12, 40},
        {2, 2, 2, 0, 1, 1, 39},   {3, 12, 12, 0, 11, 11, 40},
    };
    for (const Case& k : cases) {
        start();
        CityRecord& c = city();
        const int32_t a = house(3, 20), b = house(5, 20);
        building_records[a].sentiment = 50;
        // So close to the top that most lifts would pass 100: 95 + 7 has to stop at 100, while the
        // small lift of 2 still gives 97.
        building_records[b].sentiment = 95;
        c.festival_planned_size = k.size;
        c.festival_months_to_go = 1;
        c.festival_god = GOD_COMMERCE;
        c.festival_bonus_cooldown = k.bonus_cooldown;
        c.festival_small_bonus_cooldown = k.small_cooldown;
        const int32_t from = city_message_sequence;
        festival_update_monthly();
        SCOPED_TRACE(testing::Message() << "size " << k.size << " cooldowns " << k.bonus_cooldown << "/" << k.small_cooldown);
        EXPECT_EQ(building_records[a].sentiment, 50 + k.lift);
        EXPECT_EQ(building_records[b].sentiment, std::min(100, 95 + k.lift));
        EXPECT_EQ(c.festival_bonus_cooldown, k.bonus_after);
        EXPECT_EQ(c.festival_small_bonus_cooldown, k.small_after);
        EXPECT_EQ(posted_since(from), std::vector<int32_t>{k.message});
    }
    // A festival still a month away: the cooldowns run down, nothing else.
    start();
    CityRecord& c = city();
    const int32_t h = house(3, 20);
    building_records[h].sentiment = 50;
    c.festival_planned_size = 3;
    c.festival_months_to_go = 2;
    c.festival_bonus_cooldown = 1;
    festival_update_monthly();
    EXPECT_EQ(building_records[h].sentiment, 50);
    EXPECT_EQ(c.festival_months_to_go, 1);
    EXPECT_EQ(c.festival_planned_size, 3);
    EXPECT_EQ(c.festival_bonus_cooldown, 0);
}

}  // namespace
