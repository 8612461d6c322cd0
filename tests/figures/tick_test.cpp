// The figure tick: counters, id order and removal after a figure's own turn.
#include <gtest/gtest.h>

#include "map/city_record.h"
#include "figures/figure.h"
#include "figures/figure_tick.h"
#include "figures/figure_tile.h"
#include "figures/route.h"
#include "map/grid.h"

namespace {

void empty_world() {
    map_geometry_set_size(40, 40);
    map_grids_clear();
    figure_clear_all();
    figure_route_pool_clear();
    city_current = CITY_PLAYER;
}

TEST(FigureTick, NoLiveFigureLeavesTheCountersAtZero) {
    empty_world();
    CityRecord& c = city_current_record();
    c.figures_rioters_this_tick = 4;
    c.figures_animals_this_tick = 3;
    c.chariots_alive = 1;
    c.figures_hostile_countdown = 1;
    figure_update_all();
    EXPECT_EQ(figure_live_count, 0);
    EXPECT_EQ(c.figures_rioters_this_tick, 0);
    EXPECT_EQ(c.figures_animals_this_tick, 0);
    EXPECT_EQ(c.chariots_alive, 0);
    EXPECT_EQ(c.figures_hostile_countdown, 0);
    figure_update_all();
    EXPECT_EQ(c.figures_hostile_countdown, 0);
}

TEST(FigureTick, MarkedFiguresAreDeletedOnTheirTurnAndLeaveTheirTile) {
    empty_world();
    int32_t a = figure_create(CITY_PLAYER, FIGURE_TYPE_73, 5, 5, 0);
    int32_t b = figure_create(CITY_PLAYER, FIGURE_TYPE_74, 5, 5, 0);
    int32_t c = figure_create(CITY_PLAYER, FIGURE_TYPE_75, 6, 5, 0);
    ASSERT_TRUE(a && b && c);
    figure_tile_link(a);
    figure_tile_link(b);
    figure_records[a].state = FIGURE_STATE_REMOVE;
    figure_records[b].targeted_by_figure_id = static_cast<int16_t>(a);
    // Holding a route: deletion hands it back to the pool.
    figure_route_owner[7] = static_cast<int16_t>(a);
    figure_records[a].route_id = 7;
    figure_update_all();
    EXPECT_EQ(figure_records[a].state, FIGURE_STATE_FREE);
    EXPECT_EQ(map_figure_ids[map_grid_offset(5, 5)], b);
    EXPECT_EQ(figure_route_owner[7], 0);
    // The removed figure was counted while it took its turn.
    EXPECT_EQ(figure_live_count, 3);
    // b's attacker is gone.
    EXPECT_EQ(figure_records[b].targeted_by_figure_id, 0);
    figure_update_all();
    EXPECT_EQ(figure_live_count, 2);
}

}  // namespace
