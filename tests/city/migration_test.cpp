// Room, the migration quotas and passes, emigration, eviction, homeless
// figures, milestones and house sentiment.
#include <gtest/gtest.h>

#include "map/city_record.h"
#include "city/city_message.h"
#include "city/migration.h"
#include "city/population.h"
#include "city/sentiment.h"
#include "city/sim_tick.h"
#include "city/tutorial.h"
#include "figures/figure.h"
#include "house_scene.h"
#include "map/model.h"
#include "shell/random.h"
#include "shell/settings.h"

namespace {

// These tests place a few houses, bring the age table and the rooms in line with them, run a
// migration or mood step and follow the people through all the places that count them: the house,
// the age table, the city record and the figures walking on the map. The order matters: houses
// first, then people(), then house_update_room(), since the migration passes work from the stored
// room. The mood tests in the second half use the same fixture and look at how tax, wages, jobs,
// food and the gap between houses move each house and the city's average.
struct Migration : ::testing::Test {
    void SetUp() override {
        house_scene();
        city_messages_reset();
        rand_history.fill(30);
        city().entry_point_x = 39;
        city().entry_point_y = 20;
    }
    CityRecord& city() { return city_current_record(); }
    // Writes the one cell for age 30 and leaves the others alone, so a second call replaces the
    // first. n must fit an int16_t, 32767 at most.
    void people(int32_t n) {
        city().population_at_age[30] = static_cast<int16_t>(n);
        population_recount(CITY_PLAYER);
    }
    // Counts the living figures of a type and, if asked, adds up the people they carry; one figure
    // can stand for several people, so the two numbers differ.
    int32_t figures_of(int32_t type, int32_t* people_sum = nullptr) {
        int32_t n = 0, sum = 0;
        for (const FigureRecord& f : figure_records)
            if (f.state == FIGURE_STATE_ALIVE && f.type == type) {
                n++;
                sum += f.people;
            }
        if (people_sum) *people_sum = sum;
        return n;
    }
};

// Each pair of cases holds the top and bottom mood of a band. A positive percentage is the share
// of the weekly quota that comes, a negative one the share that leaves.
TEST_F(Migration, PercentageBySentiment) {
    const int32_t cases[][2] = {{100, 100}, {71, 100}, {70, 75}, {61, 75}, {60, 50}, {50, 50}, {49, 0},
                                {41, 0},    {40, -10}, {31, -10}, {30, -25}, {21, -25}, {20, -50}, {0, -50}};
    for (const auto& c : cases) EXPECT_EQ(migration_percentage_from_sentiment(c[0]), c[1]) << c[0];
}

TEST_F(Migration, RoomOfConnectedAndCutOffHouses) {
    int32_t a = house_place(BUILDING_HOUSE_L0, 5, 5, 4);                // capacity 10
    // A merged house counts as four: 4 x 14 is 56, and its 30 residents leave room for 26.
    int32_t merged = house_place_merged(BUILDING_HOUSE_L2, 7, 5, 30);  // 4 x 14
    int32_t cut = house_place(BUILDING_HOUSE_L1, 10, 5, 6);
    // A distance of 0 means that the house has no way to the entry.
    building_records[cut].distance_from_entry = 0;
    house_update_room();
    EXPECT_EQ(house_list_count, 3);
    EXPECT_EQ(building_records[a].house_population_room, 6);
    EXPECT_EQ(building_records[merged].house_population_room, 26);
    // The cut-off house has no capacity left, so its room is minus its 6 residents.
    EXPECT_EQ(building_records[cut].house_population_room, -6);
    // 10 + 56 for the two connected houses; the cut-off one adds nothing here, nor does its -6
    // lower the room of 6 + 26 below.
    EXPECT_EQ(city().population_capacity, 66);
    EXPECT_EQ(city().population_room, 32);
    EXPECT_EQ(building_records[merged].house_max_population, 30);

    // Tick 24: the cut-off house sends everyone away and goes.
    people(40);
    house_evict_overcrowded();
    int32_t carried = 0;
    EXPECT_EQ(figures_of(FIGURE_HOMELESS, &carried), 1);
    EXPECT_EQ(carried, 6);
    // The house is only marked here and goes in building_clean_up(). Its people have already left
    // the count, 40 to 34, so the removal must not take them off a second time.
    EXPECT_EQ(building_records[cut].state, BUILDING_STATE_TO_REMOVE);
    EXPECT_EQ(building_records[cut].house_population, 0);
    EXPECT_EQ(city().homeless_count, 6);
    EXPECT_EQ(city().population, 34);
    building_clean_up();
    EXPECT_EQ(city().population, 34);  // already counted out
}

// Eleven newcomers are handed out at most 4 to a house: 4 to the empty house, 4 to the one with
// room for 8 or more, and the last 3 to what is left. The empty house has room for 10 but is not
// served again in the second pass, and the cut-off one gets nobody although it is empty.
TEST_F(Migration, ImmigrantsGoEmptyHousesFirstThenRoomy) {
    int32_t roomy = house_place(BUILDING_HOUSE_L9, 5, 5, 10);  // room 18
    int32_t empty = house_place(BUILDING_HOUSE_L0, 7, 5, 0);   // room 10
    int32_t small = house_place(BUILDING_HOUSE_L0, 9, 5, 7);   // room 3
    int32_t cut = house_place(BUILDING_HOUSE_L0, 11, 5, 0);
    building_records[cut].distance_from_entry = 0;
    house_update_room();
    migration_immigrate(11);
    EXPECT_EQ(immigrants_coming_to(empty), 4);   // pass A
    EXPECT_EQ(immigrants_coming_to(roomy), 4);   // pass B
    EXPECT_EQ(immigrants_coming_to(small), 3);   // pass C: its room
    EXPECT_EQ(immigrants_coming_to(cut), 0);
    // House and figure point at each other: the house keeps the figure's id and the figure the
    // house it walks to.
    const FigureRecord* f = figure_get(building_records[small].immigrant_figure_id);
    EXPECT_EQ(f->action_state, 1);
    EXPECT_EQ(f->immigrant_to, small);
    // The low seven bits of the house's random number give a wait of 10 to 137 ticks, so the
    // newcomers do not all set out together.
    EXPECT_EQ(f->wait_ticks, (building_records[small].house_random & 0x7f) + 10);
    // Newcomers start at the entry point given in SetUp, not at their house.
    EXPECT_EQ(f->x, 39);
    EXPECT_EQ(f->y, 20);
    EXPECT_EQ(city().immigrated_this_week, 11);
    EXPECT_EQ(city().immigrants_this_month, 11);
    EXPECT_EQ(city().population, 0);  // they count once they move in

    // Every house has its figure on the way: nobody else can come.
    migration_immigrate(5);
    EXPECT_EQ(city().refused_immigrants_this_week, 5);
}

TEST_F(Migration, SmallQuotasAreSavedUpAndMovementsPause) {
    // Raises the capacity from 10 to 20, so the ten houses of 10 still have room for 10 each when
    // immigration returns. With the 40 in the large house that makes 140.
    house_model[0].max_people = 20;
    for (int32_t i = 0; i < 10; i++) house_place(BUILDING_HOUSE_L0, 2 * i, 5, 10);
    house_place(BUILDING_HOUSE_L10, 30, 30, 40);
    people(140);
    city().sentiment = 25;  // -25 %: 3 emigrants a week
    house_update_room();
    migration_update();
    // Three is below the 4 that one departure needs, so it waits; the next week makes it 6, and
    // all 6 go at once.
    EXPECT_EQ(city().migration_emigrants_pending, 3);
    EXPECT_EQ(city().emigrated_this_week, 0);
    // Immigration is paused as soon as there is a quota to leave, even while nobody has gone yet.
    EXPECT_EQ(city().immigration_pause_weeks, 2);
    house_update_room();
    migration_update();
    EXPECT_EQ(city().emigrated_this_week, 6);
    EXPECT_EQ(city().migration_emigrants_pending, 0);
    EXPECT_EQ(city().emigration_message_shown, 1);
    EXPECT_EQ(city().population, 134);
    int32_t carried = 0;
    EXPECT_EQ(figures_of(FIGURE_EMIGRANT, &carried), 2);  // 4 and 2 from the first level-0 houses
    EXPECT_EQ(carried, 6);
    // House 1 is the first one placed and gives 4 of its 10; the other 2 come from the next house.
    EXPECT_EQ(building_records[1].house_population, 6);
    EXPECT_EQ(building_records[11].house_population, 40);  // never from above level 9

    // Moods turn: immigration waits two weeks, then comes.
    city().sentiment = 80;
    // The last week of leaving set the pause to 2 again, so two updates pass without newcomers and
    // the third brings the full 12.
    for (int32_t w = 0; w < 2; w++) {
        house_update_room();
        migration_update();
        EXPECT_EQ(city().immigrated_this_week, 0) << w;
    }
    house_update_room();
    migration_update();
    EXPECT_EQ(city().immigrated_this_week, 12);  // 4 each to the three houses with room for 8 or more
    EXPECT_EQ(city().emigration_pause_weeks, 2);
}

TEST_F(Migration, EmigrantsEmptyAHouseIntoAVacantPlot) {
    int32_t house = house_place(BUILDING_HOUSE_L3, 5, 5, 4);
    people(4);
    house_update_room();
    // The return value is the number who really left: 6 were asked for, but the house held 4.
    EXPECT_EQ(migration_emigrate(6), 4);
    // An emptied house falls from level 3 to level 0 and stays on the map as a plot.
    EXPECT_EQ(building_records[house].type, BUILDING_HOUSE_L0);
    EXPECT_EQ(building_records[house].house_population, 0);
    EXPECT_EQ(city().population, 0);
    const FigureRecord* f = nullptr;
    for (const FigureRecord& r : figure_records)
        if (r.state == FIGURE_STATE_ALIVE) f = &r;
    // Ends the test if no figure is alive, as the lines below read through the pointer.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->type, FIGURE_EMIGRANT);
    EXPECT_EQ(f->action_state, 4);
    // Emigrants appear at the house they leave, while immigrants appear at the entry.
    EXPECT_EQ(f->x, 5);
}

TEST_F(Migration, CapsAndEnemiesStopImmigration) {
    house_place(BUILDING_HOUSE_L0, 5, 5, 0);
    city().sentiment = 90;
    scenario_game_type = GAME_TYPE_CAMPAIGN;
    scenario_rank = 0;
    // One unfinished lesson of the three is enough to keep the cap of 80.
    tutorial_fire_done = 0;  // the first mission's cap holds until its lessons are done
    people(80);
    migration_compute_quota();
    EXPECT_EQ(city().migration_percentage, 0);
    EXPECT_EQ(city().migration_immigrants_due, 0);
    scenario_game_type = GAME_TYPE_SINGLE_MAP;
    // The enemies stay at 3 to the end of the test. Together with one imperial soldier they make 4
    // and stop immigration; once the soldier is gone, 3 are too few to stop it and the full 12 are
    // due.
    city().figures_enemies_this_tick = 3;
    city().figures_imperial_soldiers_this_tick = 1;
    migration_compute_quota();
    EXPECT_EQ(city().migration_immigrants_due, 0);
    city().figures_imperial_soldiers_this_tick = 0;
    migration_compute_quota();
    EXPECT_EQ(city().migration_immigrants_due, 12);
}

TEST_F(Migration, HomelessWithoutAFigureLeaveTheCity) {
    people(20);
    // Every slot from 1 up is taken, so no figure can be created. Slot 0 stays out, as 0 is the
    // answer for no figure.
    for (int32_t i = 1; i < FIGURE_CAPACITY; i++) figure_records[i].state = FIGURE_STATE_ALIVE;
    EXPECT_EQ(population_create_homeless(CITY_PLAYER, 5, 5, 8), 0);
    EXPECT_EQ(city().homeless_count, 0);
    // The 8 leave the population even though no figure carries them, 20 to 12, but they are not
    // counted as homeless. With slots free the next 8 are, and the population falls to 4.
    EXPECT_EQ(city().population, 12);
    figure_clear_all();
    EXPECT_NE(population_create_homeless(CITY_PLAYER, 5, 5, 8), 0);
    EXPECT_EQ(city().homeless_count, 8);
    EXPECT_EQ(city().population, 4);
}

TEST_F(Migration, NearestHouseWithRoom) {
    int32_t far = house_place(BUILDING_HOUSE_L0, 30, 30, 0);
    int32_t near = house_place(BUILDING_HOUSE_L0, 8, 8, 0);
    // The closest of the four, one tile away, but its 10 residents fill it.
    int32_t full = house_place(BUILDING_HOUSE_L0, 6, 6, 10);
    int32_t tie = house_place(BUILDING_HOUSE_L0, 2, 8, 0);
    house_update_room();
    (void)full;
    (void)tie;
    (void)far;
    EXPECT_EQ(house_find_nearest_with_room(5, 5), near);  // (2, 8) is as near and comes later
    // Any id other than 0 marks a newcomer on the way. The house is then passed over although it
    // still has room, and the equally near one takes its place.
    building_records[near].immigrant_figure_id = 7;
    EXPECT_EQ(house_find_nearest_with_room(5, 5), tie);
}

TEST_F(Migration, MilestonesArePostedOnce) {
    house_place(BUILDING_HOUSE_L0, 5, 5, 0);
    // In this band nobody moves, so the milestones are the only messages that can come.
    city().sentiment = 45;
    // 1200 is past 500 and 1000 and short of 2000, so two messages are due in one update.
    people(1200);
    house_update_room();
    migration_update();
    EXPECT_EQ(city_message_milestones[1], 1);
    EXPECT_EQ(city_message_milestones[2], 1);
    EXPECT_EQ(city_message_milestones[3], 0);
    int32_t posted = 0;
    for (const CityMessage& m : city_messages) posted += m.type == MESSAGE_POPULATION_500 || m.type == MESSAGE_POPULATION_500 + 1;
    EXPECT_EQ(posted, 2);
    // The population is still past both numbers; the marks set by the first update are what keeps
    // them from coming again.
    migration_update();
    posted = 0;
    for (const CityMessage& m : city_messages) posted += m.type != 0;
    EXPECT_EQ(posted, 2);
}

// Adds nothing to the fixture; it gives the mood tests a suite name of their own.
struct Sentiment : Migration {};

TEST_F(Sentiment, TaxWagesUnemploymentAndFood) {
    house_model[2].food_types = 1;
    house_model[2].max_people = 500;
    int32_t fed = house_place(BUILDING_HOUSE_L2, 5, 5, 200);
    int32_t hungry = house_place(BUILDING_HOUSE_L2, 7, 5, 200);
    building_records[fed].house_food_types_eaten = 2;
    people(400);
    city().tax_percentage = 12;  // -3
    city().wages = 25;           // 5 below Rome: -2
    city().unemployment_percentage = 20;  // -2
    house_update_sentiment();
    // Both houses lose 3 + 2 + 2 = 7. Two foods eaten where one is needed give 2 back; having
    // eaten none costs 1 in the first month.
    EXPECT_EQ(building_records[fed].sentiment, 50 - 7 + 2);
    EXPECT_EQ(building_records[hungry].sentiment, 50 - 7 - 1);
    EXPECT_EQ(building_records[hungry].house_hunger_months, 1);
    // Both houses hold 200 people and weigh the same: 87 / 2 is cut to 43.
    EXPECT_EQ(city().sentiment, (45 + 42) / 2);
    EXPECT_EQ(city().sentiment_main_reason, 3);  // tax -3 is the lowest
    EXPECT_EQ(city().wages_seen, 25);
    house_update_sentiment();
    house_update_sentiment();
    house_update_sentiment();
    EXPECT_EQ(building_records[hungry].house_hunger_months, 3);  // hunger counts at most 3
    // The loss for hunger grows with the months, 1, 2, 3, and then stays at 3, while the 7 is
    // taken each time: 42, 33, 23, 13.
    EXPECT_EQ(building_records[hungry].sentiment, 42 - 7 - 2 - 7 - 3 - 7 - 3);
}

TEST_F(Sentiment, SmallCitiesAndCitiesWithoutFoodNeeds) {
    int32_t a = house_place(BUILDING_HOUSE_L0, 5, 5, 150);
    int32_t empty = house_place(BUILDING_HOUSE_L0, 7, 5, 0);
    house_model[0].max_people = 500;
    city().tax_percentage = 25;
    people(150);
    house_update_sentiment();
    // Below 200 people every house is set to 60, the empty one too, and the 25 % tax is not felt.
    EXPECT_EQ(building_records[a].sentiment, 60);
    EXPECT_EQ(building_records[empty].sentiment, 60);
    // The house and the age table are changed together, because the mood update takes surplus
    // people out of the table.
    building_records[a].house_population = 250;
    people(250);
    house_update_sentiment();
    EXPECT_EQ(building_records[a].sentiment, 50);
    // No house needs food: the food average is 0, not a division by zero.
    building_records[a].house_population = 400;
    people(400);
    // Tax 7 % and unemployment 5 % both change the mood by 0, so the 50 from the update before
    // must come through untouched.
    city().tax_percentage = 7;
    city().unemployment_percentage = 5;
    city().sentiment_inequality_toggle = 1;  // this update counts the gap: all of them at level 0, none
    house_update_sentiment();
    EXPECT_EQ(building_records[a].sentiment, 50);
    EXPECT_EQ(city().sentiment_main_reason, 0);
    EXPECT_EQ(city().sentiment_inequality_toggle, 0);
}

TEST_F(Sentiment, MoreCountedThanHousedLeaveTheTable) {
    house_place(BUILDING_HOUSE_L0, 5, 5, 6);
    people(10);
    house_update_sentiment();
    // The houses are the measure: 10 were counted but 6 are housed, so the update takes 4 out of
    // the age table.
    EXPECT_EQ(city().population, 6);
}

TEST_F(Sentiment, ModifierBands) {
    // Pairs of the difference from Rome's wage and the change of mood. The scale is not even on
    // both sides: 5 more gives 3, 5 less costs 2.
    const int32_t wages[][2] = {{8, 4}, {5, 3}, {2, 2}, {1, 1}, {0, 0}, {-1, -1}, {-2, -1}, {-3, -1}, {-5, -2}, {-9, -4}};
    for (const auto& w : wages) EXPECT_EQ(sentiment_wage_modifier(30 + w[0], 30), w[1]) << w[0];
    // The edges of the bands: from 26 % the loss is 3, from 18 % it is 2, from 11 % it is 1. From
    // 5 to 10 % nothing changes, and 4 % gives 1 back.
    const int32_t jobs[][2] = {{26, -3}, {25, -2}, {18, -2}, {17, -1}, {11, -1}, {10, 0}, {5, 0}, {4, 1}};
    for (const auto& j : jobs) EXPECT_EQ(sentiment_unemployment_modifier(j[0]), j[1]) << j[0];
    struct Gap {
        int32_t low, ten, twelve, expected;
    };
    const Gap gaps[] = {{57, 1, 1, 0},  {40, 1, 1, -3}, {9, 1, 1, -6}, {56, 1, 0, -2},
                        {10, 1, 0, -4}, {40, 0, 0, 0},  {26, 0, 0, -1}, {9, 0, 0, -3}};
    for (const Gap& g : gaps) {
        EXPECT_EQ(inequality_modifier_of_100(g.low, g.ten, g.twelve), g.expected) << g.low << " " << g.ten << g.twelve;
    }
}

// A house's mood stays within 0 to 100: 95 + 10 stops at 100 and 40 - 50 at 0. The cap lowers a
// mood above it.
TEST_F(Sentiment, AddAndCapClampEveryHouse) {
    int32_t a = house_place(BUILDING_HOUSE_L0, 5, 5, 1);
    building_records[a].sentiment = 95;
    house_sentiment_add(10);
    EXPECT_EQ(building_records[a].sentiment, 100);
    house_sentiment_cap(40);
    EXPECT_EQ(building_records[a].sentiment, 40);
    house_sentiment_add(-50);
    EXPECT_EQ(building_records[a].sentiment, 0);
}

// The largest count decides the status: 4 houses short of a hospital outweigh 3 and 3 and give
// health status 4. In education the two counts are equal at 2, and the answer is 3.
TEST_F(Sentiment, AdvisorStatus) {
    city().sentiment_main_reason = 4;
    city().houses_requiring_barber = 3;
    city().houses_requiring_clinic = 3;
    city().houses_requiring_hospital = 4;
    city().houses_requiring_religion_2 = 1;
    city().houses_requiring_education = 2;
    city().houses_requiring_more_education = 2;
    city().houses_requiring_more_entertainment = 1;
    city_update_advisor_status();
    EXPECT_EQ(city().advisor_sentiment_reason, 0);
    EXPECT_EQ(city().advisor_health_status, 4);
    EXPECT_EQ(city().advisor_religion_status, 2);
    EXPECT_EQ(city().advisor_education_status, 3);
    EXPECT_EQ(city().advisor_entertainment_status, 2);
}


TEST_F(Sentiment, EveryTaxRateMovesTheHousesByItsRow) {
    // Tax rates 0..25 %; wages as in Rome, unemployment 7 and one food eaten
    // (+1) leave the tax as the only other change.
    const int32_t by_rate[26] = {3, 2, 2, 2, 1, 1, 1, 0, 0, -1, -2, -2, -3, -3, -3, -5, -5, -5, -5, -6, -6, -6, -6, -6, -6, -6};
    house_model[2].food_types = 1;
    house_model[2].max_people = 500;
    int32_t a = house_place(BUILDING_HOUSE_L2, 5, 5, 200);
    int32_t b = house_place(BUILDING_HOUSE_L2, 7, 5, 200);
    people(400);
    city().wages = city().wages_rome;
    city().unemployment_percentage = 7;
    for (int32_t rate = 0; rate <= 25; rate++) {
        for (int32_t id : {a, b}) {
            // Mood carries over from one update to the next, so each rate starts again from 50;
            // otherwise the changes would add up.
            building_records[id].sentiment = 50;
            building_records[id].house_food_types_eaten = 1;
        }
        city().tax_percentage = rate;
        house_update_sentiment();
        // 50 and 1 for the food make 51 before tax: 14 % leaves 48 and 15 % leaves 46.
        EXPECT_EQ(building_records[a].sentiment, 51 + by_rate[rate]) << "tax " << rate;
        EXPECT_EQ(building_records[b].sentiment, 51 + by_rate[rate]) << "tax " << rate;
    }
}

}  // namespace
