// What a deleted figure of each type unhooks from its home building: one row
// per figure type, each deleted with every reference field of its home
// naming it.
#include <gtest/gtest.h>

#include "city/city_update.h"
#include "figures/figure.h"
#include "figures/route.h"
#include "map/building.h"
#include "map/grid.h"
#include "test_dir.h"

namespace {

// n: no building touched; 1: figure_id; 2: figure_id2; 4: figure_id4;
// d: the dock's docker slot that holds it.
constexpr char unhooks[FIGURE_TYPE_COUNT + 1] =
    "11111" "2n111" "1111n" "11111" "11111" "11111" "11111" "111d2"  // 0..39
    "n1111" "11111" "11111" "1111n" "nn411" "nn1nn" "nn111" "11111";  // 40..79

TEST(FigureDeletion, EachTypeUnhooksItsOwnReferenceOfItsHome) {
    TestDir dir;
    map_geometry_set_size(40, 40);
    map_figure_ids.fill(0);
    city_records_reset();
    static_assert(sizeof unhooks == FIGURE_TYPE_COUNT + 1);
    for (int32_t t = 0; t < FIGURE_TYPE_COUNT; t++) {
        SCOPED_TRACE(t);
        building_clear_all();
        figure_clear_all();
        figure_route_pool_clear();
        int32_t home = building_create(CITY_PLAYER, BUILDING_DOCK, 10, 10);
        ASSERT_GT(home, 0);
        int32_t id = figure_create(CITY_PLAYER, t, 20, 20, 0);
        ASSERT_GT(id, 0);
        figure_records[id].agent_for = static_cast<int16_t>(home);
        BuildingRecord& b = building_records[home];
        b.figure_id = b.figure_id2 = b.figure_id4 = static_cast<int16_t>(id);
        b.dock_docker_ids[0] = 77;
        b.dock_docker_ids[1] = static_cast<int16_t>(id);
        b.dock_docker_ids[2] = 78;
        figure_delete(id);
        char k = unhooks[t];
        EXPECT_EQ(b.figure_id, k == '1' ? 0 : id);
        EXPECT_EQ(b.figure_id2, k == '2' ? 0 : id);
        EXPECT_EQ(b.figure_id4, k == '4' ? 0 : id);
        EXPECT_EQ(b.dock_docker_ids[0], 77);
        EXPECT_EQ(b.dock_docker_ids[1], k == 'd' ? 0 : id);
        EXPECT_EQ(b.dock_docker_ids[2], 78);
        EXPECT_EQ(figure_records[id].state, FIGURE_STATE_FREE);
    }
    building_clear_all();
    figure_clear_all();
}

}  // namespace
