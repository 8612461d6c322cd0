// Whom a prefect chases, by figure type: the weight of each hunted kind's
// distance, every other kind passed by, and a figure another already chases.
#include <gtest/gtest.h>

#include "figures/action_prefect.h"
#include "figures/figure.h"
#include "map/city_record.h"
#include "map/grid.h"

namespace {

// The weight of each type's distance; 0 = never chased.
int32_t weight_of(int32_t type, int32_t state) {
    if (type == 24 || type == 54) return 1;
    if (type == 41) return state == 159 ? 1 : 0;
    if (type >= 43 && type <= 57) return 3;
    if (type == 69) return 4;
    return 0;
}

TEST(PrefectTargets, EachTypesWeightedDistance) {
    map_geometry_set_size(40, 40);
    map_figure_ids.fill(0);
    for (int32_t t = 0; t < FIGURE_TYPE_COUNT; t++) {
        for (int32_t state : {1, 159}) {
            SCOPED_TRACE(testing::Message() << t << " in " << state);
            figure_clear_all();
            int32_t id = figure_create(CITY_PLAYER, t, 15, 12, 0);  // 5 away on the larger axis
            figure_records[id].action_state = static_cast<uint8_t>(state);
            int32_t w = weight_of(t, state);
            EXPECT_EQ(prefect_nearest_target(10, 10), w ? id : 0);
            if (w) {
                EXPECT_EQ(figure_target_distance, 5 * w);
            }
            // Already chased by someone: left alone.
            figure_records[id].targeted_by_figure_id = 900;
            EXPECT_EQ(prefect_nearest_target(10, 10), 0);
        }
    }
    // The smallest weighted distance wins, the first id on a tie.
    figure_clear_all();
    int32_t wolf = figure_create(CITY_PLAYER, FIGURE_WOLF, 13, 10, 0);       // 12
    int32_t invader = figure_create(CITY_PLAYER, FIGURE_ENEMY_45, 10, 14, 0);  // 12
    int32_t rioter = figure_create(CITY_PLAYER, FIGURE_RIOTER, 21, 10, 0);    // 11
    EXPECT_EQ(prefect_nearest_target(10, 10), rioter);
    figure_delete(rioter);
    EXPECT_EQ(prefect_nearest_target(10, 10), wolf);
    EXPECT_EQ(figure_target_distance, 12);
    figure_delete(wolf);
    EXPECT_EQ(prefect_nearest_target(10, 10), invader);
    figure_clear_all();
}

}  // namespace
