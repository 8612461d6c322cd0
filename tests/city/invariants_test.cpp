// The weekly checks of a running city: a city built with the construction
// tools passes them all, and each kind of disagreement between the tables
// is caught on its own.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "city/city_invariants.h"
#include "city/warehouse.h"
#include "figures/figure.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/storage_settings.h"
#include "play_scene.h"

namespace {

// A road, a warehouse, a granary and a house placed with the tools on a
// freshly started map.
struct BuiltCity {
    // Declared first, so the scene is constructed before the constructor body runs and there is a
    // map to place on.
    PlayScene scene;
    int32_t warehouse = 0, granary = 0, house = 0;

    // The road runs along y 9 and the three buildings have their origin on y 10, so they stand
    // right beside it. A placement returns the building's id and the tests take 0 as a failure.
    // The buildings are settled before the warehouse stocks are counted, and this finished state
    // is what the checks must accept.
    BuiltCity() {
        play_place(BUILDING_ROAD, 10, 9, 30, 9);
        warehouse = play_place(BUILDING_WAREHOUSE, 10, 10);
        granary = play_place(BUILDING_GRANARY, 14, 10);
        house = play_place(BUILDING_HOUSE_L0, 20, 10);
        play_settle_buildings();
        warehouse_update_stocks(CITY_PLAYER);
    }
};

// Runs the checks once, hands their count back through the pointer and copies the text out of the
// local buffer into a string. An empty string is what a city without disagreements gives.
std::string broken(int32_t* failures) {
    char why[CITY_INVARIANT_TEXT];
    *failures = city_invariants_check(why);
    return why;
}

TEST(CityInvariants, BuiltCityPassesEveryCheck) {
    BuiltCity city;
    ASSERT_NE(city.warehouse, 0);
    ASSERT_NE(city.granary, 0);
    ASSERT_NE(city.house, 0);
    // Two loads in the warehouse keep its totals in step.
    ASSERT_EQ(warehouse_add_load(CITY_PLAYER, city.warehouse, 3), 1);
    ASSERT_EQ(warehouse_add_load(CITY_PLAYER, city.warehouse, 3), 1);
    // Starts at -1 so that the comparison with 0 below holds only once broken() has stored a real
    // count; the call therefore has to come first.
    int32_t failures = -1;
    EXPECT_EQ(broken(&failures), "");
    EXPECT_EQ(failures, 0);
}

TEST(CityInvariants, EachDisagreementIsCaught) {
    struct Case {
        const char* what;
        void (*damage)(int32_t warehouse, int32_t granary, int32_t house);
        const char* message;
    } cases[] = {
        {"a person counted outside the age cells",
         [](int32_t, int32_t, int32_t) { city_records[CITY_PLAYER].population++; }, "age cells"},
        {"a footprint tile held by another building",
         [](int32_t, int32_t, int32_t) { map_building_ids[map_grid_offset(15, 11)] = 1; }, "tile (15, 11) holds"},
        {"a tile pointing at a free record",
         [](int32_t, int32_t, int32_t) { map_building_ids[map_grid_offset(40, 40)] = 1999; }, "holds free building 1999"},
        {"a load stored without its total",
         [](int32_t w, int32_t, int32_t) {
             // Writes the load straight into the next linked part of the warehouse instead of
             // going through warehouse_add_load, so nothing raises the totals to match.
             BuildingRecord& space = building_records[building_records[w].next_part_building_id];
             space.sub_type = 3;
             space.loads_stored = 1;
         },
         "recount"},
        {"a storage record in use with no store",
         [](int32_t, int32_t, int32_t) { storage_settings[150].in_use = 1; }, "record 150 in use without a store"},
        {"a store whose storage record was released",
         [](int32_t, int32_t g, int32_t) { storage_settings[building_records[g].storage_id].in_use = 0; }, "not in use"},
        {"a building in use of type 0",
         [](int32_t, int32_t, int32_t h) { building_records[h].type = 0; }, "type 0"},
        {"a figure in use of type 0",
         [](int32_t, int32_t, int32_t) {
             int32_t id = figure_create(CITY_PLAYER, FIGURE_PREFECT, 30, 30, 0);
             figure_records[id].type = 0;
         },
         "figure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuiltCity city;
        int32_t failures = 0;
        // The city must pass before it is damaged; otherwise a message found afterwards could come
        // from something an earlier row left behind.
        ASSERT_EQ(broken(&failures), "");
        c.damage(city.warehouse, city.granary, city.house);
        std::string why = broken(&failures);
        // Asks for at least one failure rather than exactly one, and for the row's text somewhere
        // in the message, so a row does not depend on how many checks its damage upsets or on the
        // full wording.
        EXPECT_GT(failures, 0);
        EXPECT_NE(why.find(c.message), std::string::npos) << why;
    }
}

}  // namespace
