// Migration and the population's thresholds by their edges: the weekly
// quota of every sentiment band, emigration only above 100 people, the
// pauses, the campaign's population caps, quotas saved up to four, every
// milestone at its number, the whole birth and death tables and the mood
// messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "city/city_message.h"
#include "city/migration.h"
#include "city/population.h"
#include "city/sentiment.h"
#include "city/tutorial.h"
#include "figures/figure.h"
#include "house_scene.h"
#include "map/city_record.h"
#include "map/model.h"
#include "shell/random.h"
#include "shell/settings.h"

namespace {

// These tests push city state to both sides of each threshold and check what the weekly migration
// step, the yearly births and deaths and the mood update make of it. The fixture builds a house
// scene, empties the messages and keeps the tutorial flags and the rank, which are globals that
// would otherwise leak into later tests. A test usually fills the age table through people(), sets
// the sentiment and the pauses, runs one step and reads the city record. Where houses matter,
// their residents are made to add up to the same number as the age table, and posted() gives the
// messages in posting order.
struct Tutorials {
    int32_t fire, collapse, goal, granary, pottery;
};

struct MigrationBands : ::testing::Test {
    // Filled by position in SetUp, so the order of the fields in Tutorials must match the list
    // there and the five-number rows of the caps test.
    Tutorials kept{};
    int32_t kept_rank = 0;
    void SetUp() override {
        house_scene();
        city_messages_reset();
        // One value in every entry, so that whatever draws from the history gets the same number
        // in each run.
        rand_history.fill(30);
        kept = {tutorial_fire_done, tutorial_collapse_done, tutorial_population_goal_done, tutorial_granary_done,
                tutorial_pottery_done};
        kept_rank = scenario_rank;
    }
    void TearDown() override {
        tutorial_fire_done = kept.fire;
        tutorial_collapse_done = kept.collapse;
        tutorial_population_goal_done = kept.goal;
        tutorial_granary_done = kept.granary;
        tutorial_pottery_done = kept.pottery;
        scenario_rank = kept_rank;
        // The game type is not kept like the rank: it goes back to the single map whatever a test
        // made of it.
        scenario_game_type = GAME_TYPE_SINGLE_MAP;
    }
    static CityRecord& city() { return city_current_record(); }
    // n people in the age table, spread so that no cell overflows.
    static void people(int32_t n) {
        // The table is cleared first, so people() can be called again within a test and n replaces
        // the earlier number instead of adding to it.
        std::fill(std::begin(city().population_at_age), std::end(city().population_at_age), int16_t{0});
        // A cell is an int16_t and holds at most 32767, hence 30000 an age. 200000 people fill
        // ages 20 to 25 and put the last 20000 at 26; for 0 the loop does not run and the table
        // stays empty.
        for (int32_t age = 20; n > 0; age++) {
            int16_t here = static_cast<int16_t>(std::min(n, 30000));
            city().population_at_age[age] = here;
            n -= here;
        }
        // The thresholds are read from the city's total, so it has to be brought in line with the
        // cells just written.
        population_recount(CITY_PLAYER);
    }
    // The city's messages in the order they were posted.
    static std::vector<int32_t> posted() {
        std::vector<const CityMessage*> m;
        for (const CityMessage& x : city_messages)
            if (x.type) m.push_back(&x);
        // A message's place in the array need not be its place in time, so the used entries, those
        // with a type, are put in order by their sequence number.
        std::sort(m.begin(), m.end(), [](auto a, auto b) { return a->sequence < b->sequence; });
        std::vector<int32_t> types;
        for (const CityMessage* x : m) types.push_back(x->type);
        return types;
    }
};

using Types = std::vector<int32_t>;

// The full quota is 12 and a band gives a share of it: 75 % is 9, 50 % is 6, and on the way out 10
// % is 1.2, cut to 1, 25 % is 3 and 50 % is 6. From 41 to 49 nobody moves.
TEST_F(MigrationBands, EachSentimentBandGivesItsWeeklyQuota) {
    struct Case {
        int32_t sentiment, immigrants, emigrants;
    };
    const Case cases[] = {
        {100, 12, 0}, {71, 12, 0}, {70, 9, 0}, {61, 9, 0}, {60, 6, 0}, {50, 6, 0}, {49, 0, 0},
        {41, 0, 0},   {40, 0, 1},  {31, 0, 1}, {30, 0, 3}, {21, 0, 3}, {20, 0, 6}, {0, 0, 6},
    };
    // Above 100 people, as otherwise the lower bands would let nobody go.
    people(150);
    for (const Case& k : cases) {
        city().sentiment = k.sentiment;
        // The case before may have set one of the pauses to 2, which would hold back the movement
        // this case expects.
        city().immigration_pause_weeks = city().emigration_pause_weeks = 0;
        migration_compute_quota();
        EXPECT_EQ(city().migration_immigrants_due, k.immigrants) << k.sentiment;
        EXPECT_EQ(city().migration_emigrants_due, k.emigrants) << k.sentiment;
        // Each movement holds the other back for two weeks.
        EXPECT_EQ(city().emigration_pause_weeks, k.immigrants ? 2 : 0) << k.sentiment;
        EXPECT_EQ(city().immigration_pause_weeks, k.emigrants ? 2 : 0) << k.sentiment;
    }
}

TEST_F(MigrationBands, NobodyLeavesACityOfAHundredOrFewer) {
    // The lowest band, which asks for 6 leavers a week; the population alone decides whether they
    // go.
    city().sentiment = 20;
    for (int32_t n : {99, 100, 101}) {
        people(n);
        city().immigration_pause_weeks = city().emigration_pause_weeks = 0;
        migration_compute_quota();
        EXPECT_EQ(city().migration_emigrants_due, n > 100 ? 6 : 0) << n;
        // A city too small to lose people does not pause its immigration either: the pause comes
        // with a quota and not with the bad mood.
        EXPECT_EQ(city().immigration_pause_weeks, n > 100 ? 2 : 0) << n;
    }
}

TEST_F(MigrationBands, APausedMovementWaitsTwoWeeksThenComes) {
    people(150);
    for (int32_t sentiment : {80, 20}) {
        city().sentiment = sentiment;
        // Both are set anew for each mood, since the last quota of the mood before has left a
        // pause of its own.
        city().immigration_pause_weeks = city().emigration_pause_weeks = 2;
        // wait is what the pause should read after the call: 2 falls to 1, then to 0, and both
        // calls still give no quota. The third call finds 0 and gives the full one.
        for (int32_t wait = 1; wait >= 0; wait--) {
            migration_compute_quota();
            EXPECT_EQ(city().migration_immigrants_due + city().migration_emigrants_due, 0) << sentiment;
            EXPECT_EQ(sentiment > 50 ? city().immigration_pause_weeks : city().emigration_pause_weeks, wait);
        }
        migration_compute_quota();
        EXPECT_EQ(city().migration_immigrants_due + city().migration_emigrants_due, sentiment > 50 ? 12 : 6);
    }
}

// The first mission holds at 80 until fire, collapse and goal are all done. The second holds at
// 150 until the granary, then at 520 until the pottery; the pottery without the granary leaves the
// 150 in place. Past these, and on a single map, the limit is 200000. A population equal to the
// limit is already stopped, and the stop holds for leaving as well as coming.
TEST_F(MigrationBands, TheCampaignCapsHoldUntilTheirLessonsAreDone) {
    struct Case {
        const char* what;
        int32_t game_type, rank;
        Tutorials done;
        int32_t population, sentiment, immigrants, emigrants;
    };
    // all opens the first mission's cap, so its row at 199999 is measured against the general
    // limit.
    const Tutorials none{}, all{1, 1, 1, 1, 1};
    const Case cases[] = {
        {"a single map below 200000", GAME_TYPE_SINGLE_MAP, 0, none, 199999, 80, 12, 0},
        {"a single map at 200000", GAME_TYPE_SINGLE_MAP, 0, none, 200000, 80, 0, 0},
        {"a single map at 200000 in a bad mood", GAME_TYPE_SINGLE_MAP, 0, none, 200000, 20, 0, 0},
        {"the first mission below 80", GAME_TYPE_CAMPAIGN, 0, none, 79, 80, 12, 0},
        {"the first mission at 80", GAME_TYPE_CAMPAIGN, 0, none, 80, 80, 0, 0},
        {"the first mission without its collapse", GAME_TYPE_CAMPAIGN, 0, {1, 0, 1, 0, 0}, 80, 80, 0, 0},
        {"the first mission without its goal", GAME_TYPE_CAMPAIGN, 0, {1, 1, 0, 0, 0}, 80, 80, 0, 0},
        {"the first mission without its fire", GAME_TYPE_CAMPAIGN, 0, {0, 1, 1, 0, 0}, 80, 80, 0, 0},
        {"the first mission with its lessons", GAME_TYPE_CAMPAIGN, 0, {1, 1, 1, 0, 0}, 80, 80, 12, 0},
        {"the second mission below 150", GAME_TYPE_CAMPAIGN, 1, none, 149, 80, 12, 0},
        {"the second mission at 150", GAME_TYPE_CAMPAIGN, 1, none, 150, 80, 0, 0},
        {"the second mission at 150 after the granary", GAME_TYPE_CAMPAIGN, 1, {0, 0, 0, 1, 0}, 150, 80, 12, 0},
        {"the second mission below 520", GAME_TYPE_CAMPAIGN, 1, {0, 0, 0, 1, 0}, 519, 80, 12, 0},
        {"the second mission at 520", GAME_TYPE_CAMPAIGN, 1, {0, 0, 0, 1, 0}, 520, 80, 0, 0},
        {"the second mission leaving below 520", GAME_TYPE_CAMPAIGN, 1, {0, 0, 0, 1, 0}, 519, 20, 0, 6},
        {"the second mission leaving at 520", GAME_TYPE_CAMPAIGN, 1, {0, 0, 0, 1, 0}, 520, 20, 0, 0},
        {"the second mission at 520 after the pottery", GAME_TYPE_CAMPAIGN, 1, {0, 0, 0, 1, 1}, 520, 80, 12, 0},
        {"the second mission's pottery before its granary", GAME_TYPE_CAMPAIGN, 1, {0, 0, 0, 0, 1}, 150, 80, 0, 0},
        {"the third mission at 520", GAME_TYPE_CAMPAIGN, 2, none, 520, 80, 12, 0},
        {"the third mission at 200000", GAME_TYPE_CAMPAIGN, 2, none, 200000, 80, 0, 0},
        {"the first mission's lessons done at 199999", GAME_TYPE_CAMPAIGN, 0, all, 199999, 80, 12, 0},
    };
    for (const Case& k : cases) {
        scenario_game_type = k.game_type;
        scenario_rank = k.rank;
        tutorial_fire_done = k.done.fire;
        tutorial_collapse_done = k.done.collapse;
        tutorial_population_goal_done = k.done.goal;
        tutorial_granary_done = k.done.granary;
        tutorial_pottery_done = k.done.pottery;
        people(k.population);
        city().sentiment = k.sentiment;
        // A row with movement pauses the opposite one; without this, a row that expects leavers
        // could fail because of the row before it.
        city().immigration_pause_weeks = city().emigration_pause_weeks = 0;
        migration_compute_quota();
        EXPECT_EQ(city().migration_immigrants_due, k.immigrants) << k.what;
        EXPECT_EQ(city().migration_emigrants_due, k.emigrants) << k.what;
        // A stopped city shows 0 % as well: the percentage of its mood is dropped, not just the
        // number of people due.
        if (!k.immigrants && !k.emigrants) {
            EXPECT_EQ(city().migration_percentage, 0) << k.what;
        }
    }
}

TEST_F(MigrationBands, EnemiesOnTheMapStopOnlyTheComing) {
    people(150);
    city().figures_enemies_this_tick = 4;
    // Leaving goes first: four enemies change nothing about the 6 who go or the -50 % behind them.
    city().sentiment = 20;
    migration_compute_quota();
    EXPECT_EQ(city().migration_emigrants_due, 6);
    EXPECT_EQ(city().migration_percentage, -50);
    city().sentiment = 80;
    // The leavers just now paused immigration for two weeks. With that pause left standing, the 0
    // below would come from it and not from the enemies.
    city().emigration_pause_weeks = city().immigration_pause_weeks = 0;
    migration_compute_quota();
    EXPECT_EQ(city().migration_immigrants_due, 0);
    EXPECT_EQ(city().migration_percentage, 0);
    city().figures_enemies_this_tick = 0;
}

TEST_F(MigrationBands, OneLeaverAWeekIsSavedUpToFourAndOnlyThatIsAnnounced) {
    // Fifteen houses of 10 hold the 150 people of the age table, ten to a row and two tiles apart.
    for (int32_t i = 0; i < 15; i++) house_place(BUILDING_HOUSE_L0, 2 * (i % 10), 2 * (i / 10), 10);
    people(150);
    city().sentiment = 35;  // -10 %: one a week
    for (int32_t week_n = 1; week_n <= 8; week_n++) {
        // Room is worked out before each weekly update, because the people who left the week
        // before have changed it.
        house_update_room();
        migration_update();
        // A quota below 4 is kept in the pending sum and goes out when the sum reaches 4, in weeks
        // 4 and 8. Two such departures take 150 down to 142.
        const int32_t out = week_n % 4 == 0 ? 4 : 0;
        EXPECT_EQ(city().emigrated_this_week, out) << week_n;
        EXPECT_EQ(city().migration_emigrants_pending, week_n % 4) << week_n;
    }
    EXPECT_EQ(city().population, 142);
    EXPECT_EQ(posted(), Types{111});  // the people leaving, once
    EXPECT_EQ(city().emigration_message_shown, 1);

    // Six at once go without the message: it belongs to the saved-up sum.
    city_messages_reset();
    // Cleared so that the missing message below is owed to the size of the quota and not to a
    // message already shown.
    city().emigration_message_shown = 0;
    city().sentiment = 20;
    house_update_room();
    migration_update();
    EXPECT_EQ(city().emigrated_this_week, 6);
    EXPECT_TRUE(posted().empty());
    EXPECT_EQ(city().emigration_message_shown, 0);
}

TEST_F(MigrationBands, EveryMilestoneAtItsNumber) {
    const int32_t milestones[9] = {500, 1000, 2000, 3000, 5000, 10000, 15000, 20000, 25000};
    city().sentiment = 45;  // nobody moves
    for (int32_t i = 0; i < 9; i++) {
        SCOPED_TRACE(milestones[i]);
        city_messages_reset();
        // The lower milestones are marked as posted, or they would come along with the one under
        // test: at 2000 the 500 and the 1000 would be posted too. Entry 0 is not used, so
        // milestone i is kept at i + 1.
        for (int32_t k = 1; k < i + 1; k++) city_message_milestones[k] = 1;
        // One person short of the number must leave the mark at 0 and post nothing.
        people(milestones[i] - 1);
        migration_update();
        EXPECT_EQ(city_message_milestones[i + 1], 0);
        EXPECT_TRUE(posted().empty());
        people(milestones[i]);
        migration_update();
        EXPECT_EQ(city_message_milestones[i + 1], 1);
        // Message types follow the milestones from 2 on: 500 posts type 2 and 25000 posts type 10.
        EXPECT_EQ(posted(), Types{2 + i});
    }
    // All of them at once come in their order.
    city_messages_reset();
    people(25000);
    migration_update();
    EXPECT_EQ(posted(), (Types{2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// A row is a band of ten health points, a column a decade of age, and a cell the percentage that
// dies. With 100 people in each decade the percentage is also the number of dead.
TEST_F(MigrationBands, EveryBandOfTheDeathTable) {
    const int32_t deaths[11][10] = {
        {20, 10, 5, 10, 20, 30, 50, 85, 100, 100}, {15, 8, 4, 8, 16, 25, 45, 70, 90, 100},
        {10, 6, 2, 6, 12, 20, 30, 55, 80, 90},     {5, 4, 0, 4, 8, 15, 25, 40, 65, 80},
        {3, 2, 0, 2, 6, 12, 20, 30, 50, 70},       {2, 0, 0, 0, 4, 8, 15, 25, 40, 60},
        {1, 0, 0, 0, 2, 6, 12, 20, 30, 50},        {0, 0, 0, 0, 0, 4, 8, 15, 20, 40},
        {0, 0, 0, 0, 0, 2, 6, 10, 15, 30},         {0, 0, 0, 0, 0, 0, 4, 5, 10, 20},
        {0, 0, 0, 0, 0, 0, 0, 2, 5, 10},
    };
    for (int32_t health = 0; health <= 100; health += 1) {
        // Both ends of every band.
        if (health % 10 != 0 && health % 10 != 9) continue;
        // 0 and 9 both give band 0, 90 and 99 band 9, and 100 has band 10 to itself.
        const int32_t band = health / 10;
        SCOPED_TRACE(health);
        house_scene();
        house_model[0].max_people = 100;
        // A hundred houses: one round of them takes the most any decade loses.
        for (int32_t i = 0; i < 100; i++) house_place(BUILDING_HOUSE_L0, 2 * (i % 10), 2 * (i / 10), 10);
        std::fill(std::begin(city().population_at_age), std::end(city().population_at_age), int16_t{0});
        // 100 people of each decade, at an age that stays in it a year on.
        for (int32_t d = 0; d < 10; d++) city().population_at_age[10 * d + 4] = 100;
        population_recount(CITY_PLAYER);
        city().health = health;
        population_age_and_die(CITY_PLAYER);
        int32_t sum = 0;
        for (int32_t d = 0; d < 10; d++) {
            // The survivors are looked for one cell on, as the same call makes them a year older:
            // at health 0, the 100 aged 4 leave 80 aged 5.
            EXPECT_EQ(city().population_at_age[10 * d + 5], 100 - deaths[band][d]) << "decade " << d;
            sum += deaths[band][d];
        }
        EXPECT_EQ(city().deaths_this_year, sum);
        // Houses must lose as many as the age table. Band 0 sums to 430, so 570 of the 1000 housed
        // remain.
        EXPECT_EQ(people_in_houses(), 1000 - sum);
    }
}

// A single decade is filled at a time, so every birth counted comes from it. 100 people make the
// number of births equal to the percentage: the twenties bear 16.
TEST_F(MigrationBands, EveryDecadeOfTheBirthTable) {
    const int32_t births[10] = {0, 3, 16, 9, 2, 0, 0, 0, 0, 0};
    for (int32_t d = 0; d < 10; d++) {
        SCOPED_TRACE(d);
        house_scene();
        house_model[0].max_people = 100;
        // Twenty houses: one round of them places the most any decade bears.
        for (int32_t i = 0; i < 20; i++) house_place(BUILDING_HOUSE_L0, 2 * (i % 10), 2 * (i / 10), 5);
        std::fill(std::begin(city().population_at_age), std::end(city().population_at_age), int16_t{0});
        city().population_at_age[10 * d + 4] = 100;
        population_recount(CITY_PLAYER);
        population_births(CITY_PLAYER);
        EXPECT_EQ(city().births_this_year, births[d]);
        // The newborn go into age 0, which was empty until then, even for the first decade, whose
        // people are put at age 4.
        EXPECT_EQ(city().population_at_age[0], births[d]);
        EXPECT_EQ(people_in_houses(), 100 + births[d]);
    }
}

// A message needs a mood below 48, a fall against the last average and no cooldown left. 40 to 47
// posts type 46, 35 to 39 type 47 and anything lower type 48, and each sets the cooldown to 3. The
// cooldown is counted down before it is tested, so 1 still lets the message through and 2 becomes
// 1 and holds it back.
TEST_F(MigrationBands, TheMoodMessagesByTheirEdgesAndCooldown) {
    struct Case {
        int32_t sentiment, last, cooldown;
        Types messages;
        int32_t cooldown_after;
    };
    const Case cases[] = {
        {48, 60, 0, {}, 0},    {47, 60, 0, {46}, 3}, {40, 60, 0, {46}, 3},  {39, 60, 0, {47}, 3},
        {35, 60, 0, {47}, 3},  {34, 60, 0, {48}, 3}, {0, 60, 0, {48}, 3},
        {30, 30, 0, {}, 0},    // not below the last average
        {30, 31, 1, {48}, 3},  // a cooldown of 1 runs out this update
        {30, 31, 2, {}, 1},
    };
    house_model[0].max_people = 500;
    int32_t h = house_place(BUILDING_HOUSE_L0, 5, 5, 400);
    people(400);
    // Tax 7 %, wages as in Rome and unemployment 7 % each change the mood by 0, and 400 people are
    // too many for the fixed moods of small cities. The house keeps the mood a case gives it, and
    // as the one house it is the city's average.
    city().tax_percentage = 7;
    city().wages = city().wages_rome;
    city().unemployment_percentage = 7;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sentiment);
        city_messages_reset();
        city().sentiment_inequality_toggle = 0;  // this update leaves the gap out
        building_records[h].sentiment = static_cast<int8_t>(k.sentiment);
        city().sentiment_last = k.last;
        city().sentiment_message_cooldown = k.cooldown;
        house_update_sentiment();
        // An assertion that ends the test: if the average were not the mood of the case, the
        // message checks below would say nothing about the edges.
        ASSERT_EQ(city().sentiment, k.sentiment);
        EXPECT_EQ(posted(), k.messages);
        EXPECT_EQ(city().sentiment_message_cooldown, k.cooldown_after);
        // The average is stored for the next comparison whether or not a message was posted.
        EXPECT_EQ(city().sentiment_last, k.sentiment);
    }
}

}  // namespace

namespace {

// Below 200 people the mood is set to 60 and from 200 to 299 to 50, whatever the tax. From 300 on
// the house's own 50 counts, and the 25 % tax takes it to 44.
TEST_F(MigrationBands, SmallCitiesHoldEveryHouseAtSixtyOrFifty) {
    struct Case {
        int32_t population, mood;
    };
    // Tax 25 % costs 6 once the city reaches 300.
    for (Case k : {Case{199, 60}, Case{200, 50}, Case{299, 50}, Case{300, 44}}) {
        house_scene();
        city_messages_reset();
        house_model[0].max_people = 500;
        int32_t h = house_place(BUILDING_HOUSE_L0, 5, 5, k.population);
        people(k.population);
        building_records[h].sentiment = 50;
        city().tax_percentage = 25;
        city().wages = city().wages_rome;
        city().unemployment_percentage = 7;
        city().sentiment_inequality_toggle = 0;
        house_update_sentiment();
        EXPECT_EQ(building_records[h].sentiment, k.mood) << k.population;
    }
}

// Without the flags, low costs nothing from 40 up, 1 from 26, 2 from 10 and 3 below that. The ten
// flag adds 2 to the loss and twelve one more, both from 56 down: at 39 the three sets give -1, -3
// and -4. At 57 even both flags cost nothing.
TEST_F(MigrationBands, TheGapBetweenPoorAndRichAtEveryEdge) {
    struct Case {
        int32_t low, ten, twelve, modifier;
    };
    const Case cases[] = {
        {57, 1, 1, 0},  {56, 1, 1, -3}, {40, 1, 1, -3}, {39, 1, 1, -4}, {26, 1, 1, -4},
        {25, 1, 1, -5}, {10, 1, 1, -5}, {9, 1, 1, -6},  {0, 1, 1, -6},
        {57, 1, 0, 0},  {56, 1, 0, -2}, {40, 1, 0, -2}, {39, 1, 0, -3}, {26, 1, 0, -3},
        {25, 1, 0, -4}, {10, 1, 0, -4}, {9, 1, 0, -5},  {0, 1, 0, -5},
        {100, 0, 0, 0}, {40, 0, 0, 0},  {39, 0, 0, -1}, {26, 0, 0, -1}, {25, 0, 0, -2},
        {10, 0, 0, -2}, {9, 0, 0, -3},  {0, 0, 0, -3},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(inequality_modifier_of_100(k.low, k.ten, k.twelve), k.modifier) << k.low << " " << k.ten << " " << k.twelve;
    }
}

}  // namespace

namespace {

TEST_F(MigrationBands, TheSecondPassTakesHousesWithRoomForEightOrMore) {
    // Five newcomers: the house with room for 8 takes four in the second
    // pass, the one with room for 7 the last in the third.
    house_model[0].max_people = 20;
    // With 20 to a house, 12 residents leave room for 8 and 13 leave room for 7. Neither house is
    // empty, so the first pass finds no taker.
    int32_t eight = house_place(BUILDING_HOUSE_L0, 5, 5, 12);
    int32_t seven = house_place(BUILDING_HOUSE_L0, 7, 5, 13);
    // The passes choose by the stored room, so it has to be worked out after the houses are
    // placed.
    house_update_room();
    migration_immigrate(5);
    EXPECT_EQ(immigrants_coming_to(eight), 4);
    EXPECT_EQ(immigrants_coming_to(seven), 1);
    EXPECT_EQ(city().immigrated_this_week, 5);
}

}  // namespace
