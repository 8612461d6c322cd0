// Weekly figure generation: delays by staffing, one walker of a kind, the
// labour seekers, markets, patricians, dockers, and the parts never run alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "map/building.h"
#include "map/city_record.h"
#include "city/city_message.h"
#include "city/figure_spawn.h"
#include "city_scene.h"
#include "figures/figure.h"
#include "map/model.h"

namespace {

// Every test runs on its own fixture object, whose program_hooks member takes its copy while the
// object is built, before SetUp empties the hooks. Because the copy is not taken in SetUp, a table
// test can call SetUp again for each row without overwriting the saved hooks with empty ones.
struct Spawn : ::testing::Test {
    // The program's spawn choices go back once the test is done: the tests
    // after these (the food chain) need the farm's cart and the market's buyer.
    FigureSpawnHooks program_hooks = figure_spawn_hooks;
    // Also called by hand between the rows of the table tests, so state that one row could leave
    // to the next has to be put back here. The hooks end up empty; a test that needs one installs
    // it after this has run.
    void SetUp() override {
        city_scene(40, 40);
        figure_spawn_hooks = {};
        sentry_request_weeks = 0;
        // Above zero, since with nobody in the city no labour seeker goes out.
        city_records[CITY_PLAYER].population = 100;
        // The whole row y 20 is road. Buildings are placed against it, and the walkers' expected y
        // of 20 in the tests comes from here.
        city_road(0, 20, 39, 20);
    }
    void TearDown() override { figure_spawn_hooks = program_hooks; }
    // A building just above the road, staffed workers of laborers, its
    // labour access high enough that no seeker goes out.
    int32_t staffed(int32_t type, int32_t x, int32_t workers, int32_t laborers = 20) {
        // The laborers belong to the building type, not to the one building: a second call for the
        // same type changes the staffing percentage of those placed earlier as well.
        building_model[type].laborers = laborers;
        int32_t size = building_type_row(type).size;
        // A building of size 3 goes to y 17 and covers rows 17 to 19, so its lower edge touches
        // the road whatever its size.
        int32_t id = city_place(type, x, 20 - size);
        building_records[id].num_workers = static_cast<int16_t>(workers);
        // Well over the 100 at which a building still sends a seeker. Tests about seekers lower it
        // again after this call.
        building_records[id].houses_covered = 300;
        return id;
    }
    // Returns a snapshot of ids in rising order, starting at slot 1 because 0 stands for no figure
    // in the building links. A figure marked for removal is left out although its slot is not yet
    // free, so take a new list after each run.
    static std::vector<int32_t> figures_of(int32_t type) {
        std::vector<int32_t> ids;
        for (int32_t i = 1; i < FIGURE_CAPACITY; i++)
            if (figure_records[i].state == FIGURE_STATE_ALIVE && figure_records[i].type == type) ids.push_back(i);
        return ids;
    }
};

TEST_F(Spawn, StaffingBrackets) {
    // Out of 20 laborers these are 100, 125, 75, 95, 50, 70, 25, 45, 5, 20 and 0 percent. Each
    // bracket is tried at its lower edge and again higher up; no workers at all gives -1, not the
    // slowest bracket.
    const int32_t workers[] = {20, 25, 15, 19, 10, 14, 5, 9, 1, 4, 0};
    const int32_t bracket[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, -1};
    for (size_t i = 0; i < std::size(workers); i++) {
        int32_t id = staffed(BUILDING_PREFECTURE, 1 + 2 * static_cast<int32_t>(i), workers[i]);
        EXPECT_EQ(building_staffing_bracket(id), bracket[i]) << workers[i];
    }
    building_model[BUILDING_WELL].laborers = 0;
    // Five workers are recorded, but a type that wants no laborers has no percentage to work out,
    // so the answer is -1 here too.
    int32_t well = staffed(BUILDING_WELL, 30, 5, 0);
    EXPECT_EQ(building_staffing_bracket(well), -1);
}

TEST_F(Spawn, PrefectEverySecondWeekAndOnlyWhenNoneIsOut) {
    int32_t id = staffed(BUILDING_PREFECTURE, 10, 16);  // 80%: delay 1
    BuildingRecord& b = building_records[id];
    // The first run raises the count from 0 to 1, which equals the delay and is not yet enough;
    // the second run goes past it, sends the prefect and sets the count back to 0.
    building_generate_figures();
    EXPECT_TRUE(figures_of(FIGURE_PREFECT).empty());
    EXPECT_EQ(b.figure_spawn_delay, 1);
    building_generate_figures();
    std::vector<int32_t> sent = figures_of(FIGURE_PREFECT);
    ASSERT_EQ(sent.size(), 1u);
    const FigureRecord& f = figure_records[sent[0]];
    // The link runs both ways: the building holds the figure's id and the figure holds the
    // building's. The building's side is what stops a second prefect.
    EXPECT_EQ(b.figure_id, sent[0]);
    EXPECT_EQ(f.agent_for, id);
    EXPECT_EQ(f.action_state, 70);
    EXPECT_EQ(f.x, 10);  // the road tile below
    EXPECT_EQ(f.y, 20);
    EXPECT_EQ(b.figure_spawn_delay, 0);
    for (int week = 0; week < 3; week++) building_generate_figures();
    EXPECT_EQ(figures_of(FIGURE_PREFECT).size(), 1u);
    EXPECT_EQ(b.figure_spawn_delay, 0);  // no counting while one is out
    // Losing the prefect does not bring a new one at once. The next run leaves the link at 0 and
    // starts the wait afresh, and the run after it sends the replacement.
    figure_delete(sent[0]);
    building_generate_figures();
    EXPECT_TRUE(figures_of(FIGURE_PREFECT).empty());
    EXPECT_EQ(b.figure_id, 0);
    building_generate_figures();
    EXPECT_EQ(figures_of(FIGURE_PREFECT).size(), 1u);
}

TEST_F(Spawn, DelaysByBracketAndKind) {
    struct Case {
        // weeks_between is the number of the run that sends the first figure, one more than the
        // delay: a full engineer post with delay 0 sends in week 1, while one with 4 of 20
        // workers, in the slowest bracket, sends in week 16.
        int32_t type, workers, figure, weeks_between;
    };
    const Case cases[] = {
        {BUILDING_ENGINEER_POST, 20, FIGURE_ENGINEER, 1}, {BUILDING_ENGINEER_POST, 4, FIGURE_ENGINEER, 16},
        {BUILDING_SENATE, 10, FIGURE_TAX_COLLECTOR, 4},   {BUILDING_CLINIC, 20, FIGURE_DOCTOR, 4},
        {BUILDING_BARBER, 15, FIGURE_BARBER, 8},          {BUILDING_LIBRARY, 5, FIGURE_LIBRARIAN, 30},
        {BUILDING_SMALL_TEMPLE_LOVE, 20, FIGURE_PRIEST, 4}, {BUILDING_LARGE_TEMPLE_FARM, 1, FIGURE_PRIEST, 21},
    };
    for (const Case& c : cases) {
        // A clean city for each row. Without it the second engineer row would find the first row's
        // engineer already out and report week 1 instead of 16.
        SetUp();
        staffed(c.type, 5, c.workers);
        // Stays 0 if nothing comes out within 60 weeks, twice the longest wait in the table, so a
        // kind that is not sent fails its row instead of looping on.
        int32_t first = 0;
        for (int32_t week = 1; week <= 60 && !first; week++) {
            building_generate_figures();
            std::vector<int32_t> out = figures_of(c.figure);
            if (!out.empty()) first = week;
        }
        EXPECT_EQ(first, c.weeks_between) << c.type << " with " << c.workers;
    }
}

TEST_F(Spawn, TempleWithoutLaborersWaitsEightWeeks) {
    // No laborers wanted and no workers present. That would be bracket -1, yet the temple still
    // sends at a pace of its own: seven runs count, the eighth sends the priest and clears the
    // count.
    int32_t id = staffed(BUILDING_SMALL_TEMPLE_FARM, 5, 0, 0);
    for (int week = 1; week <= 8; week++) {
        building_generate_figures();
        EXPECT_EQ(figures_of(FIGURE_PRIEST).size(), week == 8 ? 1u : 0u) << week;
    }
    EXPECT_EQ(building_records[id].figure_spawn_delay, 0);
}

TEST_F(Spawn, UnstaffedEngineerPostNeverSendsAndKeepsItsCount) {
    int32_t id = staffed(BUILDING_ENGINEER_POST, 5, 0);
    // Starting from 5 tells a count that is left alone from one that is cleared or moved on. The
    // post wants 20 laborers and has none, and twenty runs leave the 5 as it was.
    building_records[id].figure_spawn_delay = 5;
    for (int week = 0; week < 20; week++) building_generate_figures();
    EXPECT_TRUE(figures_of(FIGURE_ENGINEER).empty());
    EXPECT_EQ(building_records[id].figure_spawn_delay, 5);
}

TEST_F(Spawn, ActorPitSendsEveryFourWeeksWhileOthersWalk) {
    staffed(BUILDING_ACTOR_PIT, 5, 20);
    // Actors leave in weeks 4 and 8. The first is still walking when the second goes, so a living
    // figure does not hold up the pit as it does a prefecture.
    for (int week = 1; week <= 8; week++) building_generate_figures();
    std::vector<int32_t> actors = figures_of(FIGURE_ACTOR);
    ASSERT_EQ(actors.size(), 2u);
    for (int32_t a : actors) EXPECT_EQ(figure_records[a].action_state, 90);
}

TEST_F(Spawn, SchoolSendsFourChildrenFromOneTile) {
    int32_t id = staffed(BUILDING_SCHOOL, 5, 20);
    // The wait is over in the fourth run, and that one run makes the four children together.
    for (int week = 1; week <= 4; week++) building_generate_figures();
    std::vector<int32_t> kids = figures_of(FIGURE_SCHOOL_CHILD);
    ASSERT_EQ(kids.size(), 4u);
    // The school has one link for four children and keeps the one with the lowest id; each child
    // can still find the school through agent_for.
    EXPECT_EQ(building_records[id].figure_id, kids[0]);
    for (int32_t k : kids) {
        EXPECT_EQ(figure_records[k].x, figure_records[kids[0]].x);
        EXPECT_EQ(figure_records[k].agent_for, id);
    }
}

TEST_F(Spawn, LabourSeekersOnlyWhileTheCityHasPeople) {
    int32_t id = staffed(BUILDING_PREFECTURE, 20, 20);
    // Overrides the 300 from staffed, so the prefecture now looks for labour.
    building_records[id].houses_covered = 100;  // below 101
    // The post gets 0 of the 20 workers it wants. It sends its missionary later in this test all
    // the same, so what holds it back here is the empty city and not the staffing.
    int32_t mission = staffed(BUILDING_MISSION_POST, 0, 0);
    city_records[CITY_PLAYER].population = 0;
    for (int week = 0; week < 4; week++) building_generate_figures();
    EXPECT_TRUE(figures_of(FIGURE_LABOUR_SEEKER).empty());
    EXPECT_TRUE(figures_of(FIGURE_MISSIONARY).empty());
    EXPECT_EQ(city_records[CITY_PLAYER].mission_in_place, 0);
    city_records[CITY_PLAYER].population = 5;
    // A single run after people arrive is enough for the seeker: it does not wait out the
    // prefecture's delay. The mission flag goes up in this same run.
    building_generate_figures();
    std::vector<int32_t> seekers = figures_of(FIGURE_LABOUR_SEEKER);
    ASSERT_EQ(seekers.size(), 1u);
    // The seeker sits in figure_id2, apart from figure_id where the prefect is kept, so the two
    // can be out together.
    EXPECT_EQ(building_records[id].figure_id2, seekers[0]);
    EXPECT_EQ(figure_records[seekers[0]].action_state, 125);
    EXPECT_EQ(figure_records[seekers[0]].agent_for, id);
    EXPECT_EQ(city_records[CITY_PLAYER].mission_in_place, 1);
    // A second run adds no second seeker, because the first one is still alive and linked.
    building_generate_figures();
    EXPECT_EQ(figures_of(FIGURE_MISSIONARY).size(), 1u);  // every second week
    EXPECT_EQ(building_records[mission].figure_id, figures_of(FIGURE_MISSIONARY)[0]);
    EXPECT_EQ(figures_of(FIGURE_LABOUR_SEEKER).size(), 1u);
}

// The hook lambdas below capture nothing, so the granary's id reaches them through this variable.
// It keeps its value from one test to the next; set it before the first run of generation.
int32_t fake_supplier = 0;

TEST_F(Spawn, MarketBuyerGoesWithOrWithoutATraderOut) {
    int32_t granary = staffed(BUILDING_GRANARY, 10, 20);
    fake_supplier = granary;
    // The choice has two results: the returned supplier becomes the buyer's destination_building,
    // and the slot written into the market becomes the buyer's fetch_index. Both are checked
    // below.
    figure_spawn_hooks.market_choose_supplier = [](int32_t market) {
        building_records[market].market_fetch_slot = 3;
        return fake_supplier;
    };
    int32_t id = staffed(BUILDING_MARKET, 2, 20);  // delay 2
    BuildingRecord& m = building_records[id];
    // With delay 2 the first two runs bring the count to 2, and the third goes past it and sends
    // trader and buyer in the same week.
    building_generate_figures();
    building_generate_figures();
    EXPECT_TRUE(figures_of(FIGURE_MARKET_BUYER).empty());  // the delay not yet run out
    building_generate_figures();
    ASSERT_EQ(figures_of(FIGURE_MARKET_TRADER).size(), 1u);
    std::vector<int32_t> buyers = figures_of(FIGURE_MARKET_BUYER);
    ASSERT_EQ(buyers.size(), 1u);
    const FigureRecord& buyer = figure_records[buyers[0]];
    EXPECT_EQ(m.figure_id2, buyers[0]);
    EXPECT_EQ(buyer.action_state, 145);
    EXPECT_EQ(buyer.destination_building, granary);
    EXPECT_EQ(buyer.fetch_index, 3);
    // The buyer walks to the road tile beside the granary, at y 20, and not to the granary's own
    // tiles above it.
    EXPECT_EQ(buyer.destination_y, 20);
    figure_delete(buyers[0]);
    EXPECT_EQ(m.figure_id2, 0);  // the deleted buyer lets go of its market
    // The wait does not apply here: the count is 0 after the third run, and one further run is
    // enough to replace the buyer. The count stays 0 because the trader is still out.
    building_generate_figures();  // trader still out: a buyer goes all the same
    EXPECT_EQ(figures_of(FIGURE_MARKET_BUYER).size(), 1u);
    EXPECT_EQ(m.figure_spawn_delay, 0);
}

// A market short of labour keeps the link to its buyer out on the road, so it
// does not send a second buyer in the same week.
TEST_F(Spawn, MarketShortOfLabourKeepsItsBuyer) {
    int32_t granary = staffed(BUILDING_GRANARY, 10, 20);
    fake_supplier = granary;
    figure_spawn_hooks.market_choose_supplier = [](int32_t) { return fake_supplier; };
    int32_t id = staffed(BUILDING_MARKET, 2, 20);
    // Below the 101 at which seekers stop, so from now on the market wants a seeker, and a seeker
    // would use figure_id2, the link the buyer holds.
    building_records[id].houses_covered = 10;
    // The count already stands at the full-staffing delay of 2, so the very next run goes past it
    // and sends the buyer.
    building_records[id].figure_spawn_delay = 2;
    city_records[CITY_PLAYER].population = 0;  // no seeker takes the shared link first
    building_generate_figures();
    ASSERT_EQ(figures_of(FIGURE_MARKET_BUYER).size(), 1u);
    // With people in the city again a seeker may go. Three runs then check that the buyer's link
    // is neither cleared nor taken over; if it were, another buyer would follow.
    city_records[CITY_PLAYER].population = 100;
    for (int week = 0; week < 3; week++) building_generate_figures();
    EXPECT_EQ(figures_of(FIGURE_MARKET_BUYER).size(), 1u);
    // The number of buyers alone would not show a link that had been lost and not yet acted on, so
    // the link itself is compared too.
    EXPECT_EQ(building_records[id].figure_id2, figures_of(FIGURE_MARKET_BUYER)[0]);
}

TEST_F(Spawn, PatriciansOneHouseAWeek) {
    int32_t a = city_place(BUILDING_HOUSE_L12, 2, 18);
    int32_t b = city_place(BUILDING_HOUSE_L12, 6, 18);
    // Both houses are due in the same week. The one placed first sends its patrician and starts
    // again from 0, while the other counts on to 41 and stays due.
    building_records[a].figure_spawn_delay = 40;
    building_records[b].figure_spawn_delay = 40;
    building_generate_figures();
    std::vector<int32_t> out = figures_of(FIGURE_PATRICIAN);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(figure_records[out[0]].agent_for, a);
    EXPECT_EQ(figure_records[out[0]].direction, 4);
    EXPECT_EQ(building_records[b].figure_spawn_delay, 41);
    // Now the second house sends and drops to 0, and the first has counted one week since its own
    // patrician, which gives the 1 below.
    building_generate_figures();
    EXPECT_EQ(figures_of(FIGURE_PATRICIAN).size(), 2u);
    EXPECT_EQ(building_records[b].figure_spawn_delay, 0);
    EXPECT_EQ(building_records[a].figure_spawn_delay, 1);
}

TEST_F(Spawn, DockLosesOneDockerAWeekWhenUnstaffed) {
    int32_t id = staffed(BUILDING_DOCK, 5, 20);
    BuildingRecord& d = building_records[id];
    // Full staffing wants three dockers and a run adds one, so three runs fill the three places.
    for (int week = 0; week < 3; week++) building_generate_figures();
    EXPECT_EQ(figures_of(FIGURE_DOCKER).size(), 3u);
    for (int16_t docker : d.dock_docker_ids) EXPECT_NE(docker, 0);
    d.num_workers = 0;
    // With no workers the run marks the docker in the last place for removal and touches no other.
    // The id stays in its place for now, which is why the checks can still look the figure up
    // through it.
    building_generate_figures();
    EXPECT_EQ(figure_records[d.dock_docker_ids[2]].state, FIGURE_STATE_REMOVE);
    EXPECT_EQ(figure_records[d.dock_docker_ids[1]].state, FIGURE_STATE_ALIVE);
    // Generation marks a docker but does not take the figure away, so the test does that itself.
    // The next run can then empty place 2 and move on to place 1.
    figure_delete(d.dock_docker_ids[2]);
    building_generate_figures();
    EXPECT_EQ(d.dock_docker_ids[2], 0);
    EXPECT_EQ(figure_records[d.dock_docker_ids[1]].state, FIGURE_STATE_REMOVE);
    EXPECT_EQ(figure_records[d.dock_docker_ids[0]].state, FIGURE_STATE_ALIVE);
}

// One week of generation, then the removed figures go as the figure tick
// takes them away.
void week_and_removals() {
    // Generation has to come first: a docker marked in this run is then gone before the caller
    // counts, and its place in the dock can be checked in the same week.
    building_generate_figures();
    for (int32_t i = 1; i < FIGURE_CAPACITY; i++)
        if (figure_records[i].state == FIGURE_STATE_REMOVE) figure_delete(i);
}

TEST_F(Spawn, DockersWantedByStaffingOneMoreOrOneLessAWeek) {
    // A dock of 100 laborers: one worker per percent.
    struct Row {
        // The steps lie at 1, 50 and 75 percent, and each is tried with the percentage just below
        // it: 49 still wants one docker, 50 wants two.
        int32_t percent, wanted;
    } const rows[] = {{0, 0}, {1, 1}, {49, 1}, {50, 2}, {74, 2}, {75, 3}, {100, 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.percent);
        SetUp();
        const int32_t id = staffed(BUILDING_DOCK, 5, r.percent, 100);
        BuildingRecord& d = building_records[id];
        // One week more than there are places, to see that the number settles. At 50 percent the
        // counts are 1, 2, 2, 2.
        for (int32_t week = 1; week <= 4; week++) {
            week_and_removals();
            EXPECT_EQ(static_cast<int32_t>(figures_of(FIGURE_DOCKER).size()), std::min(week, r.wanted)) << week;
        }
        // Places fill from 0 upwards without gaps, so two dockers means places 0 and 1.
        for (int32_t place = 0; place < 3; place++) EXPECT_EQ(d.dock_docker_ids[place] != 0, place < r.wanted);
        // From a full crew the surplus goes one a week, the highest place first.
        d.num_workers = 100;
        // Three weeks suffice even for the 0 percent row, which starts this part with an empty
        // dock.
        for (int32_t week = 0; week < 3; week++) week_and_removals();
        // The ids are kept so that the checks below can tell the same docker staying on from a new
        // one put in his place.
        const int16_t crew[3] = {d.dock_docker_ids[0], d.dock_docker_ids[1], d.dock_docker_ids[2]};
        d.num_workers = static_cast<int16_t>(r.percent);
        for (int32_t week = 1; week <= 3; week++) {
            week_and_removals();
            // The crew shrinks by one a week until the wanted number stops it. At 50 percent 2, 2,
            // 2 remain; at 0 percent 2, 1, 0.
            const int32_t left = std::max(3 - week, r.wanted);
            EXPECT_EQ(static_cast<int32_t>(figures_of(FIGURE_DOCKER).size()), left) << week;
            for (int32_t place = 0; place < 3; place++)
                EXPECT_EQ(d.dock_docker_ids[place], place < left ? crew[place] : 0) << week << " place " << place;
        }
    }
}

TEST_F(Spawn, ADockForgetsFiguresNotItsDockersAndFillsItsFirstEmptyPlace) {
    const int32_t id = staffed(BUILDING_DOCK, 5, 20);
    BuildingRecord& d = building_records[id];
    // This figure is alive but of the wrong type, and nothing links it to the dock. Its place has
    // to count as empty.
    const int32_t prefect = figure_create(CITY_PLAYER, FIGURE_PREFECT, 5, 20, 0);
    const int32_t docker = figure_create(CITY_PLAYER, FIGURE_DOCKER, 5, 20, 0);
    // Makes the docker the dock's own; figure_create is not given the building, so the link is set
    // by hand.
    figure_records[docker].agent_for = static_cast<int16_t>(id);
    d.dock_docker_ids[0] = static_cast<int16_t>(prefect);
    d.dock_docker_ids[1] = static_cast<int16_t>(docker);
    d.dock_docker_ids[2] = 0;
    // One run both drops the prefect from place 0 and puts a new docker there. Place 2 stays empty
    // because that was this week's one addition.
    building_generate_figures();
    EXPECT_EQ(figure_records[prefect].state, FIGURE_STATE_ALIVE);  // not the dock's to remove
    EXPECT_EQ(d.dock_docker_ids[1], docker);
    EXPECT_EQ(d.dock_docker_ids[2], 0);
    const FigureRecord& made = figure_records[d.dock_docker_ids[0]];
    EXPECT_NE(d.dock_docker_ids[0], prefect);
    EXPECT_EQ(made.type, FIGURE_DOCKER);
    EXPECT_EQ(made.agent_for, id);
    EXPECT_EQ(made.action_state, 132);
    EXPECT_EQ(made.direction, 4);
    EXPECT_EQ(made.y, 20);  // the road tile below
    building_generate_figures();
    EXPECT_EQ(figure_records[d.dock_docker_ids[2]].type, FIGURE_DOCKER);
    EXPECT_EQ(figures_of(FIGURE_DOCKER).size(), 3u);
    // With one wanted, the docker in the highest filled place goes first.
    d.dock_docker_ids[1] = 0;
    figure_delete(docker);
    // 1 of 20 is 5 percent, which wants one docker. Places 0 and 2 are filled with a gap between
    // them, so the surplus docker must be found in place 2 and not by counting from the front.
    d.num_workers = 1;
    const int32_t last = d.dock_docker_ids[2];
    building_generate_figures();
    EXPECT_EQ(figure_records[last].state, FIGURE_STATE_REMOVE);
    EXPECT_EQ(figure_records[d.dock_docker_ids[0]].state, FIGURE_STATE_ALIVE);
}

TEST_F(Spawn, AWharfKeepsOnlyALiveFishingBoatMooredEvenWithoutARoad) {
    struct Row {
        const char* what;
        int32_t type;
        // dead deletes the figure before the wharf is linked to it; kept says whether the link
        // survives the run.
        int dead, kept;
    } const rows[] = {
        {"its fishing boat", FIGURE_FISHING_BOAT, 0, 1},
        {"a boat gone", FIGURE_FISHING_BOAT, 1, 0},
        {"another figure", FIGURE_TRADE_SHIP, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SetUp();
        // Placed with city_place and not staffed, because staffed would set it against the road.
        // The boat check must not depend on finding a road tile.
        const int32_t id = city_place(BUILDING_WHARF, 5, 10);  // no road beside it
        const int32_t boat = figure_create(CITY_PLAYER, r.type, 6, 9, 0);
        if (r.dead) figure_delete(boat);
        // Stored after the deletion, so in the second row the wharf really points at a figure that
        // is already gone when generation runs.
        building_records[id].wharf_boat_id = static_cast<int16_t>(boat);
        building_generate_figures();
        EXPECT_EQ(building_records[id].wharf_boat_id, r.kept ? boat : 0);
    }
}

TEST_F(Spawn, AWharfSendsItsCatchOutOnACartWhenTheFlagIsUpAndNoCartIsOut) {
    const int32_t id = staffed(BUILDING_WHARF, 5, 20);
    BuildingRecord& w = building_records[id];
    building_generate_figures();  // no catch: nothing goes
    EXPECT_TRUE(figures_of(FIGURE_CART_PUSHER).empty());
    // For the wharf this field is a flag that a catch is ready, not a count of weeks: 1 sends a
    // cart in the next run, and sending clears it together with the loads.
    w.figure_spawn_delay = 1;
    w.wharf_catch_loads = 3;
    // Cleared first so that the 6 checked below, on the wharf and on the cart, must have been set
    // by the run.
    w.output_resource_id = 0;
    building_generate_figures();
    std::vector<int32_t> carts = figures_of(FIGURE_CART_PUSHER);
    ASSERT_EQ(carts.size(), 1u);
    const FigureRecord& c = figure_records[carts[0]];
    EXPECT_EQ(w.figure_spawn_delay, 0);
    EXPECT_EQ(w.wharf_catch_loads, 0);
    EXPECT_EQ(w.output_resource_id, 6);
    EXPECT_EQ(w.figure_id, carts[0]);
    EXPECT_EQ(c.agent_for, id);
    EXPECT_EQ(c.action_state, 20);
    EXPECT_EQ(c.direction, 4);
    EXPECT_EQ(c.resource, 6);
    EXPECT_EQ(c.wait_ticks, 30);
    EXPECT_EQ(c.y, 20);  // the road tile below
    // The next catch waits while that cart is out.
    w.figure_spawn_delay = 1;
    w.wharf_catch_loads = 2;
    // The flag and the two loads must both survive this run. Clearing either while the first cart
    // is out would lose the catch.
    building_generate_figures();
    EXPECT_EQ(figures_of(FIGURE_CART_PUSHER).size(), 1u);
    EXPECT_EQ(w.figure_spawn_delay, 1);
    EXPECT_EQ(w.wharf_catch_loads, 2);
    // Once the cart is gone a single run sends the waiting catch, with no further delay.
    figure_delete(carts[0]);
    building_generate_figures();
    EXPECT_EQ(figures_of(FIGURE_CART_PUSHER).size(), 1u);
    EXPECT_EQ(w.figure_spawn_delay, 0);
}

TEST_F(Spawn, PartsAreNeverRunOnTheirOwn) {
    int32_t space = city_place(BUILDING_WAREHOUSE_SPACE, 2, 19);
    int32_t first = staffed(BUILDING_HIPPODROME, 10, 20);
    int32_t second = city_place(BUILDING_HIPPODROME, 15, 15);
    // The link to the previous part marks this building as a later part of the hippodrome. The
    // first part is given no link forward to it, so running the first does not reach it either.
    building_records[second].prev_part_building_id = static_cast<int16_t>(first);
    // Fully staffed, so a lack of workers cannot be the reason why it does nothing.
    building_records[second].num_workers = 20;
    // The sevens are marks: finding them unchanged after the run shows that generation passed over
    // both parts.
    building_records[space].show_on_problem_overlay = 7;
    building_records[second].show_on_problem_overlay = 7;
    building_records[first].houses_covered = 300;
    building_generate_figures();
    EXPECT_EQ(building_records[space].show_on_problem_overlay, 7);
    EXPECT_EQ(building_records[second].show_on_problem_overlay, 7);  // not in the first's chain
    EXPECT_EQ(building_records[second].figure_spawn_delay, 0);
}

TEST_F(Spawn, TowerAsksForASentryAndGetsItsBallista) {
    int32_t id = staffed(BUILDING_TOWER, 5, 20);
    building_generate_figures();
    // The tower has workers but no sentry, so it sets the request to 2 weeks. Renewed every run,
    // it would lapse once the tower stopped asking.
    EXPECT_EQ(sentry_request_weeks, 2);
    building_generate_figures();  // the run lowers it, the tower asks again
    EXPECT_EQ(sentry_request_weeks, 2);
    int32_t sentry = figure_create(CITY_PLAYER, FIGURE_TOWER_SENTRY, 5, 20, 0);
    // The sentry is linked in both directions by hand, as if the request had been answered. The
    // next run then lowers the request from 2 to 1 and nobody raises it again.
    figure_records[sentry].agent_for = static_cast<int16_t>(id);
    building_records[id].figure_id = static_cast<int16_t>(sentry);
    building_generate_figures();
    EXPECT_EQ(sentry_request_weeks, 1);
    std::vector<int32_t> ballistas = figures_of(FIGURE_BALLISTA);
    ASSERT_EQ(ballistas.size(), 1u);
    // The ballista has a link of its own, figure_id4, beside the sentry's figure_id. It stands on
    // the tower's own tile, and while it is linked the last run makes no second one.
    EXPECT_EQ(building_records[id].figure_id4, ballistas[0]);
    EXPECT_EQ(figure_records[ballistas[0]].x, building_records[id].x);
    EXPECT_EQ(figure_records[ballistas[0]].action_state, 180);
    building_generate_figures();
    EXPECT_EQ(figures_of(FIGURE_BALLISTA).size(), 1u);
}

TEST_F(Spawn, HippodromeSendsTwoChariotsAndOpensOnce) {
    // The test counts messages from zero, so those of earlier tests have to go first.
    city_messages_reset();
    int32_t id = staffed(BUILDING_HIPPODROME, 10, 20);
    BuildingRecord& h = building_records[id];
    // Enough for a fully staffed hippodrome to send in the very next run.
    h.figure_spawn_delay = 7;
    h.venue_days_1 = 20;
    building_generate_figures();
    std::vector<int32_t> chariots = figures_of(FIGURE_HIPPODROME_CHARIOT);
    ASSERT_EQ(chariots.size(), 2u);
    const FigureRecord& c0 = figure_records[chariots[0]];
    const FigureRecord& c1 = figure_records[chariots[1]];
    // The chariots start inside the hippodrome, measured from its corner: both in column x + 2,
    // the second one row below the first. Their number, 0 or 1, is carried in resource.
    EXPECT_EQ(c0.x, h.x + 2);
    EXPECT_EQ(c0.y, h.y + 1);
    EXPECT_EQ(c1.y, h.y + 2);
    EXPECT_EQ(c0.direction, 2);
    EXPECT_EQ(c0.action_state, 200);
    EXPECT_EQ(c0.resource, 0);
    EXPECT_EQ(c1.resource, 1);
    EXPECT_EQ(c0.speed_multiplier, 3);
    EXPECT_EQ(c1.speed_multiplier, 2);
    EXPECT_EQ(city_message_count, 1);
    EXPECT_EQ(city_messages[0].type, MESSAGE_HIPPODROME_OPENED);
    // The count is made due again and figure_id is freed, so another send is possible, but
    // chariots_alive says that a race is on. The number of chariots stays at two and the opening
    // is not announced again.
    building_records[id].figure_spawn_delay = 7;
    city_records[CITY_PLAYER].chariots_alive = 2;
    figure_delete(building_records[id].figure_id);
    building_generate_figures();
    EXPECT_EQ(figures_of(FIGURE_HIPPODROME_CHARIOT).size(), 2u);  // no more while they race
    EXPECT_EQ(city_message_count, 1);
    EXPECT_EQ(city_records[CITY_PLAYER].hippodrome_message_shown, 1);
}

TEST_F(Spawn, VenueSearchAndShowArrival) {
    int32_t near = staffed(BUILDING_THEATRE, 2, 20);
    int32_t far = staffed(BUILDING_AMPHITHEATRE, 20, 20);
    int32_t cut_off = staffed(BUILDING_THEATRE, 30, 20);
    building_records[near].distance_from_entry = 5;
    building_records[far].distance_from_entry = 5;
    // This theatre is the closest to the searcher at x 31, but a distance from the entry of 0
    // rules it out. The choice is then between far, 11 columns away, and near, 29 columns away.
    building_records[cut_off].distance_from_entry = 0;
    EXPECT_EQ(building_find_venue(31, 18, BUILDING_THEATRE, BUILDING_AMPHITHEATRE), far);
    // The 30 days are weighed together with the distance, which is enough to put far behind near
    // although it is 18 columns closer.
    building_records[far].venue_days_2 = 30;  // actors there already: the wait counts
    EXPECT_EQ(building_find_venue(31, 18, BUILDING_THEATRE, BUILDING_AMPHITHEATRE), near);
    EXPECT_EQ(building_find_venue(31, 18, BUILDING_COLOSSEUM, BUILDING_NONE), 0);

    int32_t actor = figure_create(CITY_PLAYER, FIGURE_ACTOR, 1, 20, 0);
    figure_records[actor].destination_building = static_cast<int16_t>(near);
    // Set to 4 so that the 0 found after the arrival shows a changed play and not a field left
    // untouched.
    building_records[near].theatre_play = 4;
    building_venue_add_show(actor);
    EXPECT_EQ(building_records[near].venue_days_1, 32);
    EXPECT_EQ(building_records[near].theatre_play, 0);
    figure_records[actor].destination_building = static_cast<int16_t>(far);
    // An amphitheatre keeps two counts, and actors fill the second. The 30 already there becomes
    // 32, not 62: an arrival sets the days anew and does not add to them.
    building_venue_add_show(actor);
    EXPECT_EQ(building_records[far].venue_days_2, 32);
    EXPECT_EQ(building_records[far].venue_days_1, 0);
    // The same figure arrives again as a gladiator, still bound for far, and this time the first
    // count is filled.
    figure_records[actor].type = FIGURE_GLADIATOR;
    building_venue_add_show(actor);
    EXPECT_EQ(building_records[far].venue_days_1, 32);
}

}  // namespace
