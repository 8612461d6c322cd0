// The kit's demo city as a town a player could have built and played for its
// first months: every building in it is one its own build menu offers (its
// wheat among the goods the city can grow, so the trade advisor lists it),
// and from its saved game it grows, holds its people fed from its own farms
// and pays its way for twenty years.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "figures/figure.h"
#include "headless.h"
#include "map/building.h"
#include "scenario/trade.h"
#include "test_dir.h"
#include "ui/build_menu_list.h"
#include "ui/buildmenu.h"

namespace {

// 1 when the build menu offers the type: its entry is enabled, and for an
// entry of a sub-menu the main menu's entry that opens it is too.
bool offered(int32_t type) {
    // The sub-menus' categories (group + 1) and the entries that open them.
    static constexpr struct {
        int32_t group, opener;
    } submenus[] = {{20, BUILDING_MENU_FARMS},
                    {21, BUILDING_MENU_RAW_MATERIALS},
                    {22, BUILDING_MENU_WORKSHOPS},
                    {23, BUILDING_MENU_SMALL_TEMPLES},
                    {24, BUILDING_MENU_LARGE_TEMPLES}};
    auto enabled = [](int32_t wanted, int32_t first_group, int32_t last_group) {
        for (int32_t g = first_group; g <= last_group; g++)
            for (int32_t j = 0; j < BUILDMENU_GROUP_ITEMS && buildmenu_items[size_t(g)][size_t(j)] > 0; j++)
                if (buildmenu_items[size_t(g)][size_t(j)] == wanted && buildmenu_enabled[g][j]) return true;
        return false;
    };
    if (enabled(type, 0, 11)) return true;
    for (const auto& s : submenus)
        if (enabled(type, s.group - 1, s.group - 1)) return enabled(s.opener, 0, 11);
    return false;
}

TEST(DemoTown, EveryBuildingIsOneItsMenusOffer) {
    TestDir dir;
    test_copy_kit();
    ASSERT_TRUE(headless_setup());
    std::string error;
    ASSERT_TRUE(headless_start("demo.sav", &error)) << error;
    buildmenu_compute_enables();
    EXPECT_EQ(trade_can_produce_now(RESOURCE_WHEAT), 1) << "the farms' wheat can be grown here";
    std::set<int32_t> types;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[size_t(id)];
        // Houses are built as plots; the reservoir tool lays the reservoirs;
        // a warehouse's spaces are parts of it.
        const bool standing = b.state == BUILDING_STATE_IN_USE || b.state == BUILDING_STATE_CREATED;
        if (!standing || (b.type >= BUILDING_HOUSE_L0 && b.type <= BUILDING_HOUSE_L19)) continue;
        if (b.type == BUILDING_WAREHOUSE_SPACE) continue;
        types.insert(b.type == BUILDING_RESERVOIR ? int32_t(BUILDING_AQUEDUCT_RESERVOIR) : int32_t(b.type));
    }
    EXPECT_TRUE(types.count(BUILDING_WHEAT_FARM) && types.count(BUILDING_GRANARY) && types.count(BUILDING_MARKET));
    for (int32_t type : types) EXPECT_TRUE(offered(type)) << "type " << type;
    EXPECT_TRUE(offered(BUILDING_HOUSE_L0));
    buildmenu_enable_all();
}

std::vector<std::vector<int32_t>> rows_of(const std::string& trace) {
    std::vector<std::vector<int32_t>> rows;
    std::istringstream in(trace);
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        std::vector<int32_t> row;
        std::istringstream fields(line);
        for (std::string f; std::getline(fields, f, ',');) row.push_back(std::atoi(f.c_str()));
        rows.push_back(row);
    }
    return rows;
}

// Columns of the trace.
constexpr size_t POPULATION = 2, TREASURY = 3, FAVOUR = 7, FOOD_STORED = 12, TAX_REGISTERED = 13, HOUSES_0 = 14;
constexpr int32_t HOUSE_LEVELS = 20, HOUSE_SMALL_CASA = 6, HOUSE_LARGE_CASA = 7;

// The highest level any house of the row has reached.
int32_t top_house_level(const std::vector<int32_t>& row) {
    int32_t top = -1;
    for (int32_t level = 0; level < HOUSE_LEVELS; level++)
        if (row[HOUSES_0 + size_t(level)] > 0) top = level;
    return top;
}

// The demo city run for the months from its saved game in the current
// directory: a row of numbers a month, none when the run failed.
std::vector<std::vector<int32_t>> demo_run(int32_t months) {
    if (!headless_setup()) {
        ADD_FAILURE() << "the kit cannot be read";
        return {};
    }
    SimulateRun run;
    run.file = "demo.sav";
    run.months = months;
    std::string trace, error;
    if (simulate_run(run, &trace, &error) != SIMULATE_OK) {
        ADD_FAILURE() << error;
        return {};
    }
    return rows_of(trace);
}

// The town, saved with its houses lived in, fills them in its first year as
// food and pottery reach them, and then holds its people for the rest of ten.
TEST(DemoTown, GrowsInItsFirstYearAndHoldsForTen) {
    TestDir dir;
    test_copy_kit();
    const auto rows = demo_run(120);
    ASSERT_EQ(rows.size(), 120u);
    const int32_t start = rows[0][POPULATION], after_a_year = rows[11][POPULATION];
    EXPECT_GT(start, 0) << "the saved town has its people";
    EXPECT_GT(after_a_year, start) << "the town fills its houses";
    int32_t highest = 0;
    for (const auto& r : rows) highest = std::max(highest, r[POPULATION]);
    for (size_t m = 12; m < rows.size(); m++) {
        EXPECT_GE(rows[m][POPULATION] * 10, highest * 9) << "month " << m + 1 << " lost its people";
        EXPECT_GT(rows[m][FOOD_STORED], 0) << "month " << m + 1 << " ran out of food";
    }
}

// Twenty years of the town from its saved game: every month the tax
// collectors of the senate and the forum keep more than half the people on
// the tax rolls; its houses grow past the levels they were saved at, to
// large casas with the bath house's water and the olive press's oil, and
// most of them are casas at the end; it has clearly more people at the end
// than after a year; the governor's forgone salary keeps the emperor's
// favour from sliding far; and it pays its way: the treasury at the end of
// its first year is not below that of its first month, and at each later
// year's end not below the year before's.
TEST(DemoTown, PaysItsWayAndGrowsForTwentyYears) {
    TestDir dir;
    test_copy_kit();
    const auto rows = demo_run(240);
    ASSERT_EQ(rows.size(), 240u);
    ASSERT_EQ(rows[0].size(), HOUSES_0 + size_t(HOUSE_LEVELS) + size_t(FIGURE_TYPE_COUNT - 1));
    for (size_t m = 0; m < rows.size(); m++)
        EXPECT_GT(rows[m][TAX_REGISTERED], 50) << "month " << m + 1 << ": too few on the tax rolls";
    const std::vector<int32_t>& first = rows[0];
    const std::vector<int32_t>& first_year = rows[11];
    const std::vector<int32_t>& last = rows[239];
    EXPECT_GT(last[POPULATION], first_year[POPULATION]);
    EXPECT_GT(last[POPULATION] * 20, first_year[POPULATION] * 21) << "not 5% more people than after a year";
    EXPECT_GT(top_house_level(last), top_house_level(first)) << "no house grew past the saved town's";
    EXPECT_GE(top_house_level(last), HOUSE_LARGE_CASA);
    int32_t casas = 0;
    for (int32_t level = HOUSE_SMALL_CASA; level < HOUSE_LEVELS; level++) casas += last[HOUSES_0 + size_t(level)];
    EXPECT_GE(casas, 15);
    EXPECT_GE(last[FAVOUR] + 12, first[FAVOUR]) << "the emperor's favour slid";
    // Hovels and better: the houses that need pottery.
    int32_t hovels = 0;
    for (int32_t level = 4; level < HOUSE_LEVELS; level++) hovels += last[HOUSES_0 + size_t(level)];
    EXPECT_GT(hovels, 0);
    EXPECT_GE(first_year[TREASURY], first[TREASURY]) << "year 1";
    for (size_t year_end = 23; year_end < rows.size(); year_end += 12)
        EXPECT_GE(rows[year_end][TREASURY], rows[year_end - 12][TREASURY]) << "year " << (year_end + 1) / 12;
}

}  // namespace
