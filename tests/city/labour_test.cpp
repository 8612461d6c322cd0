// Labour: the share-out over categories and from a category to its buildings.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "map/building.h"
#include "city/labour.h"
#include "city/city_message.h"
#include "city/sim_tick.h"
#include "map/scenario_settings.h"
#include "play_fixture.h"
#include "map/model.h"
#include "scenario/trade.h"

namespace {

struct LabourTest : PlayTest {
    // Needs and priorities set by hand, then the categories shared out.
    static void allocate(int32_t workforce, const std::array<int32_t, 9>& needed, const std::array<int32_t, 9>& priority) {
        // Overwrites the needs and priorities directly, without counting any buildings, so the
        // share-out over categories can be tested on its own numbers.
        CityRecord& c = city();
        c.workforce_available = workforce;
        for (int k = 0; k < 9; k++) {
            c.labour_categories[k].workers_needed = needed[size_t(k)];
            c.labour_categories[k].priority = priority[size_t(k)];
        }
        labour_allocate_categories();
    }
    static std::array<int32_t, 9> allocated() {
        std::array<int32_t, 9> a{};
        for (int k = 0; k < 9; k++) a[size_t(k)] = city().labour_categories[k].workers_allocated;
        return a;
    }
    // A building of the type with its walkers reaching some houses.
    static int32_t staffed(int32_t type, int32_t laborers, int32_t houses_reached, int32_t x) {
        // The number of laborers belongs to the type, not to the building: a later call with
        // another number would also change the need of buildings of that type already placed.
        building_model[type].laborers = laborers;
        int32_t id = place(type, x, 30);
        // Sets the houses reached by hand in place of walkers. The count weighs a building's share
        // of its category's workers, and for many types 0 means no workers at all.
        building_records[id].houses_covered = static_cast<int16_t>(houses_reached);
        return id;
    }
    // The steps build on each other: needs are counted from the buildings, then compared with the
    // workforce, then turned into shares, and the workers are handed to buildings last. Fountains
    // have a step of their own before that.
    static void run_labour() {
        labour_count_needs();
        labour_update_unemployment();
        labour_update_shares();
        labour_allocate_fountains();
        labour_noop();
        labour_allocate_buildings();
    }
};

// In the one-round case engineering takes 3, water 1 and prefectures 3 of the 10 workers, which
// leaves 3 of the 4 that food would get. With 8 workers for engineering and government the rounds
// give 3 + 1, then 2 + 1 as engineering reaches its need of 5, then 1 more to government: 5 and 3.
TEST_F(LabourTest, CategoriesAreFilledByPriorityThenRoundRobin) {
    struct Case {
        const char* what;
        int32_t workforce;
        std::array<int32_t, 9> needed, priority, allocated;
        int32_t employed, unemployed, percentage, short_by;
    };
    //                     industry food eng water pref mil ent health gov
    const Case cases[] = {
        {"enough for all: employed is the need, not the workforce", 100,
         {0, 20, 10, 5, 0, 0, 0, 0, 0}, {}, {0, 20, 10, 5, 0, 0, 0, 0, 0}, 35, 65, 65, 0},
        {"priority 1 first", 10, {0, 20, 10, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0, 0},
         {0, 10, 0, 0, 0, 0, 0, 0, 0}, 10, 0, 0, 20},
        {"same priority twice: only the first in category order", 30, {20, 20, 10, 0, 0, 0, 0, 0, 0},
         {2, 2, 0, 0, 0, 0, 0, 0, 0}, {20, 0, 10, 0, 0, 0, 0, 0, 0}, 30, 0, 0, 20},
        {"one round of the round robin", 10, {0, 10, 5, 2, 5, 0, 0, 0, 0}, {},
         {0, 3, 3, 1, 3, 0, 0, 0, 0}, 10, 0, 0, 12},
        {"rounds go on until the workforce is used", 8, {0, 0, 5, 0, 0, 0, 0, 0, 4}, {},
         {0, 0, 5, 0, 0, 0, 0, 0, 3}, 8, 0, 0, 1},
        {"no workforce", 0, {0, 0, 5, 0, 0, 0, 0, 0, 0}, {}, {}, 0, 0, 0, 5},
    };
    // In the case of two equal priorities, food gets nothing although 10 workers are left after
    // industry: a category with a priority is passed over by the rounds, so those 10 go to
    // engineering.
    for (const Case& k : cases) {
        allocate(k.workforce, k.needed, k.priority);
        EXPECT_EQ(allocated(), k.allocated) << k.what;
        EXPECT_EQ(city().workers_employed, k.employed) << k.what;
        EXPECT_EQ(city().workers_unemployed, k.unemployed) << k.what;
        EXPECT_EQ(city().unemployment_percentage, k.percentage) << k.what;
        EXPECT_EQ(city().workers_short, k.short_by) << k.what;
    }
}

TEST_F(LabourTest, ShownUnemploymentRisesFiveAWeekAndFallsAtOnce) {
    struct Step {
        int32_t workforce, needed, shown;
    };
    // Unemployment 50, 50, 50, 2, 6.
    const Step steps[] = {{100, 50, 5}, {100, 50, 10}, {100, 50, 15}, {100, 98, 2}, {100, 94, 6}};
    CityRecord& c = city();
    // The steps run on the same city, so each starts from the figure the one before left. After
    // 15, a real 2 is shown at once; the 6 that follows is a rise of 4, under the limit of five,
    // and is shown in full.
    for (const Step& s : steps) {
        c.workforce_available = s.workforce;
        c.labour_categories[LABOUR_ENGINEERING].workers_needed = s.needed;
        labour_update_unemployment();
        EXPECT_EQ(c.unemployment_percentage_shown, s.shown) << s.needed;
    }
}

TEST_F(LabourTest, AShortCategoryGoesByHousesReachedAndTheRemainderFillsInIdOrder) {
    int32_t a = staffed(BUILDING_PREFECTURE, 6, 30, 2);
    int32_t b = staffed(BUILDING_PREFECTURE, 6, 10, 4);
    int32_t forts[3];
    for (int i = 0; i < 3; i++) forts[i] = staffed(BUILDING_BARRACKS, 10, 10, 6 + 4 * i);
    city().workforce_available = 10;  // rounds: prefectures 3 + 3, military 2 + 2
    run_labour();
    const CityRecord& c = city();
    EXPECT_EQ(c.labour_categories[LABOUR_PREFECTURES].workers_allocated, 6);
    EXPECT_EQ(c.labour_categories[LABOUR_MILITARY].workers_allocated, 4);
    // Shares are in ten-thousandths of the category's houses: 30 of the 40 houses reached make
    // 7500, the other 10 make 2500.
    EXPECT_EQ(building_records[a].labour_share, 7500);
    EXPECT_EQ(building_records[b].labour_share, 2500);
    // 6 x 75 % = 4 and 6 x 25 % = 1; the one left over goes to the first below its need.
    EXPECT_EQ(building_records[a].num_workers, 5);
    EXPECT_EQ(building_records[b].num_workers, 1);
    // Military buildings never take the remainder.
    // A third of 4 is 1 each; the fourth stays unplaced.
    for (int32_t fort : forts) EXPECT_EQ(building_records[fort].num_workers, 1);
}

// The post and the school both reach no house and differ only in the count of needs: the post's 5
// are counted, the school's 10 are not. Neither gets workers, even with 100 available.
TEST_F(LabourTest, EnoughWorkersFillEveryBuildingButNoneWhoseWalkersReachNobody) {
    int32_t post = staffed(BUILDING_ENGINEER_POST, 5, 0, 2);
    int32_t school = staffed(BUILDING_SCHOOL, 10, 0, 4);
    int32_t clinic = staffed(BUILDING_CLINIC, 5, 3, 6);
    city().workforce_available = 100;
    run_labour();
    const CityRecord& c = city();
    // Engineers count their need at once; a school only once its seekers found houses.
    EXPECT_EQ(c.labour_categories[LABOUR_ENGINEERING].workers_needed, 5);
    EXPECT_EQ(c.labour_categories[LABOUR_HEALTH_EDUCATION].workers_needed, 5);
    EXPECT_EQ(building_records[post].labour_category, LABOUR_ENGINEERING);
    EXPECT_EQ(building_records[post].num_workers, 0);
    EXPECT_EQ(building_records[school].num_workers, 0);
    EXPECT_EQ(building_records[clinic].num_workers, 5);
    // Employed counts what the categories were given, 5 for engineering and 5 for health, although
    // the engineer post itself ends up with nobody.
    EXPECT_EQ(c.workers_employed, 10);
    EXPECT_EQ(c.workers_short, 0);
    // Counting the needs is also what writes a building's category, so rerunning that step alone
    // is enough to see that a house has none.
    int32_t house_id = house(3, 20);
    labour_count_needs();
    EXPECT_EQ(building_records[house_id].labour_category, LABOUR_NONE);
}

TEST_F(LabourTest, SwitchedOffIndustryIsLeftOutOfNeedsSharesAndWorkers) {
    int32_t pottery = staffed(BUILDING_POTTERY_WORKSHOP, 10, 30, 2);
    int32_t furniture = staffed(BUILDING_FURNITURE_WORKSHOP, 10, 10, 6);
    // Has to be set before the labour run, since the needs, the house total and the shares all
    // leave the pottery out. What remains is the furniture workshop: a need of 10, 10 houses and
    // all 4 workers.
    city().industry_mothballed[RESOURCE_POTTERY] = 1;
    city().workforce_available = 4;
    run_labour();
    const CityRecord& c = city();
    EXPECT_EQ(labour_industry_is_off(pottery), 1);
    EXPECT_EQ(labour_industry_is_off(furniture), 0);
    EXPECT_EQ(c.labour_categories[LABOUR_INDUSTRY_COMMERCE].workers_needed, 10);
    EXPECT_EQ(c.labour_categories[LABOUR_INDUSTRY_COMMERCE].total_houses_covered, 10);
    // Its houses would be three times the category's total: no share beyond the whole.
    EXPECT_EQ(building_records[pottery].labour_share, 0);
    EXPECT_EQ(building_records[furniture].labour_share, 10000);
    EXPECT_EQ(building_records[pottery].num_workers, 0);
    EXPECT_EQ(building_records[furniture].num_workers, 4);
}

TEST_F(LabourTest, TheHippodromeCountsOnlyItsFirstPart) {
    int32_t first = staffed(BUILDING_HIPPODROME, 20, 10, 2);
    int32_t second = staffed(BUILDING_HIPPODROME, 20, 10, 10);
    // Links the second building behind the first by hand; having a previous part is what marks it
    // as one not to count. Without the link the need would be 40 from two buildings and the houses
    // would be split between them.
    building_records[second].prev_part_building_id = static_cast<int16_t>(first);
    city().workforce_available = 100;
    run_labour();
    const CityRecord& c = city();
    EXPECT_EQ(c.labour_categories[LABOUR_ENTERTAINMENT].workers_needed, 20);
    EXPECT_EQ(c.labour_categories[LABOUR_ENTERTAINMENT].buildings, 1);
    EXPECT_EQ(building_records[first].labour_share, 10000);
    EXPECT_EQ(building_records[second].labour_share, 0);
    EXPECT_EQ(building_records[first].num_workers, 20);
    EXPECT_EQ(building_records[second].num_workers, 0);
}

// The fountains reach no houses and still get workers, unlike the engineer post above: their
// shares are an equal quarter each, 2500, and the turn they take decides who is staffed.
TEST_F(LabourTest, FountainsShortOfWorkersTakeTurnsBeingUnstaffed) {
    int32_t f[4];
    for (int i = 0; i < 4; i++) f[i] = staffed(BUILDING_FOUNTAIN, 4, 0, 2 + 2 * i);
    city().workforce_available = 8;  // half of the 16 needed
    struct Week {
        std::array<int32_t, 4> workers;
    };
    // Fill 50 %: two fountains go without, the others share 8 as 4 each; the
    // first staffed one starts the next week's pass.
    const Week weeks[] = {{{0, 0, 4, 4}}, {{4, 4, 0, 0}}, {{0, 0, 4, 4}}};
    // The weeks must run in order on the same city because the starting place carries over. The
    // first week passes over fountains 0 and 1 and staffs 2 and 3; the second starts at 2, passes
    // over 2 and 3 and staffs 0 and 1; the third starts at 0 again.
    for (const Week& w : weeks) {
        run_labour();
        std::array<int32_t, 4> got{};
        for (int i = 0; i < 4; i++) got[size_t(i)] = building_records[f[i]].num_workers;
        EXPECT_EQ(got, w.workers);
        EXPECT_EQ(building_records[f[0]].labour_share, 2500);
    }
    // With the full 16 available nobody has to go without, so the turn no longer matters and each
    // fountain gets its 4.
    city().workforce_available = 100;
    run_labour();
    for (int i = 0; i < 4; i++) EXPECT_EQ(building_records[f[i]].num_workers, 4);
}

TEST_F(LabourTest, ACityWithoutFountainsSharesNoFountainWorkers) {
    staffed(BUILDING_PREFECTURE, 6, 5, 2);
    city().workforce_available = 3;
    run_labour();  // the fountain fill has nothing to divide by
    EXPECT_EQ(city().labour_categories[LABOUR_WATER].workers_needed, 0);
    // Prefectures need 6, but the 3 workers run out within their part of the first round.
    EXPECT_EQ(city().labour_categories[LABOUR_PREFECTURES].workers_allocated, 3);
}

TEST_F(LabourTest, EveryBuildingTypeBelongsToItsCategory) {
    struct Row {
        int32_t category;
        std::vector<int32_t> types;
    };
    const Row rows[] = {
        {0, {50, 70, 72, 74, 75, 76, 103, 104, 106, 107, 108, 109, 110, 111, 112, 113, 114}},
        {1, {71, 100, 101, 102, 105}},
        {2, {81}},
        {3, {91}},
        {4, {55}},
        {5, {57, 58, 59, 94, 95}},
        {6, {30, 31, 32, 33, 34, 35, 36, 37}},
        {7, {46, 47, 48, 49, 51, 52, 53, 80}},
        {8, {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 84, 85, 86, 87, 98}},
    };
    std::array<int32_t, BUILDING_TYPE_COUNT> expected{};
    // Types in no row keep -1, so the loop below also checks that a type outside the table has no
    // category, and that a new one cannot slip into a category unnoticed.
    expected.fill(-1);
    for (const Row& r : rows)
        for (int32_t type : r.types) expected[size_t(type)] = r.category;
    for (int32_t type = 0; type < BUILDING_TYPE_COUNT; type++)
        EXPECT_EQ(labour_category_of(type), expected[size_t(type)]) << "type " << type;
    // An id just below or just past the valid range must give -1 as well.
    EXPECT_EQ(labour_category_of(-1), -1);
    EXPECT_EQ(labour_category_of(BUILDING_TYPE_COUNT), -1);
}

TEST_F(LabourTest, TheRoundRobinGivesEachCategoryItsShareInTableOrder) {
    // Every category needs 100 and none has a priority: a workforce that ends
    // inside or at the end of each step of the first round, then the second.
    struct Case {
        // The differences between the rows give one round: engineering 3, water 1, prefectures 3,
        // military 2, food 4, industry 2, then 1 each for entertainment, health and government, 18
        // in all. Worker 19 goes to engineering again, and 36 gives exactly twice the first round.
        int32_t workforce;
        std::array<int32_t, 9> allocated;
    };
    //                  industry food eng water pref mil ent health gov
    const Case cases[] = {
        {2, {0, 0, 2, 0, 0, 0, 0, 0, 0}},  {3, {0, 0, 3, 0, 0, 0, 0, 0, 0}},  {4, {0, 0, 3, 1, 0, 0, 0, 0, 0}},
        {6, {0, 0, 3, 1, 2, 0, 0, 0, 0}},  {7, {0, 0, 3, 1, 3, 0, 0, 0, 0}},  {8, {0, 0, 3, 1, 3, 1, 0, 0, 0}},
        {9, {0, 0, 3, 1, 3, 2, 0, 0, 0}},  {12, {0, 3, 3, 1, 3, 2, 0, 0, 0}}, {13, {0, 4, 3, 1, 3, 2, 0, 0, 0}},
        {14, {1, 4, 3, 1, 3, 2, 0, 0, 0}}, {15, {2, 4, 3, 1, 3, 2, 0, 0, 0}}, {16, {2, 4, 3, 1, 3, 2, 1, 0, 0}},
        {17, {2, 4, 3, 1, 3, 2, 1, 1, 0}}, {18, {2, 4, 3, 1, 3, 2, 1, 1, 1}}, {19, {2, 4, 4, 1, 3, 2, 1, 1, 1}},
        {36, {4, 8, 6, 2, 6, 4, 2, 2, 2}},
    };
    std::array<int32_t, 9> need{};
    // A need of 100 is far above what two rounds hand out, so no category fills up and changes the
    // order. The total of 900 is what the shortage below is measured from.
    need.fill(100);
    for (const Case& k : cases) {
        allocate(k.workforce, need, {});
        EXPECT_EQ(allocated(), k.allocated) << k.workforce;
        EXPECT_EQ(city().workers_short, 900 - k.workforce) << k.workforce;
        EXPECT_EQ(city().workers_employed, k.workforce) << k.workforce;
    }
}

TEST_F(LabourTest, EveryPriorityFromOneToNineIsServedInTurn) {
    struct Case {
        const char* what;
        int32_t workforce;
        std::array<int32_t, 9> priority, allocated;
    };
    //                     industry food eng water pref mil ent health gov
    const std::array<int32_t, 9> reversed = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    // With the priorities reversed, government is served first: 15 workers give it 10 and health
    // 5. With 85, eight categories take 80 and industry, last at priority 9, gets the remaining 5.
    // With water alone at 9, it takes 10 of the 12 and the other 2 start the rounds at
    // engineering.
    const Case cases[] = {
        {"priority 1 on the last category", 15, reversed, {0, 0, 0, 0, 0, 0, 0, 5, 10}},
        {"priority 9 is reached last", 85, reversed, {5, 10, 10, 10, 10, 10, 10, 10, 10}},
        {"priority 9 alone, then the rounds skip it", 12, {0, 0, 0, 9, 0, 0, 0, 0, 0},
         {0, 0, 2, 10, 0, 0, 0, 0, 0}},
        {"priority 9 takes only what is left", 4, {0, 0, 0, 9, 0, 0, 0, 0, 0}, {0, 0, 0, 4, 0, 0, 0, 0, 0}},
    };
    std::array<int32_t, 9> need{};
    need.fill(10);
    for (const Case& k : cases) {
        allocate(k.workforce, need, k.priority);
        EXPECT_EQ(allocated(), k.allocated) << k.what;
        EXPECT_EQ(city().workers_short, 90 - k.workforce) << k.what;
    }
}

TEST_F(LabourTest, ShownUnemploymentTakesARiseOfLessThanFiveAtOnce) {
    struct Step {
        int32_t needed, shown;
    };
    // Of a workforce of 100: unemployment 6 (a rise of 6: five), 6 (one), 10
    // (four), 15 (five), 21 (six: five), 19 (a fall: at once), 0.
    const Step steps[] = {{94, 5}, {94, 6}, {90, 10}, {85, 15}, {79, 20}, {81, 19}, {100, 0}};
    CityRecord& c = city();
    c.workforce_available = 100;
    // Starts from 0, so the first real figure of 6 is a rise of six and is held to 5; the later
    // steps depend on that.
    c.unemployment_percentage_shown = 0;
    for (const Step& s : steps) {
        c.labour_categories[LABOUR_ENGINEERING].workers_needed = s.needed;
        labour_update_unemployment();
        EXPECT_EQ(c.unemployment_percentage_shown, s.shown) << s.needed;
    }
}

TEST_F(LabourTest, WorkersNeededIsPostedWhenAShortageBeginsInTheScenarioYears) {
    struct Case {
        const char* what;
        int32_t short_before, years_after_start, cooldown, posted, cooldown_after;
    };
    const Case cases[] = {
        {"a shortage begins", 0, 0, 0, 1, 6},
        {"a year later", 0, 1, 0, 1, 6},
        {"a cooldown below zero", 0, 0, -1, 1, 6},
        {"before the start year", 0, -1, 0, 0, 0},
        {"the cooldown still running", 0, 0, 1, 0, 1},
        {"short already", 1, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        // Starts a new city for each row, before the reference is taken and the row's values are
        // set, so a posted message or a shortage does not reach the next row.
        start();
        CityRecord& c = city();
        year = scenario_settings.start_year + k.years_after_start;
        city_message_cooldowns[8] = k.cooldown;
        // Stands for the shortage of the week before. With 5 workers for a need of 8 every row
        // ends 3 short, so whether this was 0 beforehand decides if a shortage begins.
        c.workers_short = k.short_before;
        c.workforce_available = 5;
        c.labour_categories[LABOUR_ENGINEERING].workers_needed = 8;
        int32_t before = city_message_count;
        labour_update_unemployment();
        EXPECT_EQ(c.workers_short, 3) << k.what;
        EXPECT_EQ(city_message_count - before, k.posted) << k.what;
        // The last message is looked at only when one was posted; otherwise it would not belong to
        // this row.
        if (k.posted) {
            EXPECT_EQ(city_messages[city_message_last].type, 37) << k.what;
        }
        // Posting sets the cooldown to 6. Where nothing is posted it keeps its value, so the
        // running cooldown stays at 1 and is not counted down by this step.
        EXPECT_EQ(city_message_cooldowns[8], k.cooldown_after) << k.what;
    }
    // The cooldowns are global, so the slot is cleared for whatever runs after this test.
    city_message_cooldowns[8] = 0;
}

}  // namespace
