/*
 * Resets the shared global tables in place between tests. The map's size is set before its grids
 * are cleared, and the route grids are built last, over the emptied land.
 */
#include "open_land.h"

#include "city/city_update.h"
#include "figures/figure.h"
#include "figures/figure_action.h"
#include "figures/formation.h"
#include "figures/formation_army.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/route_table.h"
#include "map/routing.h"

void open_land() {
    map_geometry_set_size(40, 40);
    map_geometry.map_rotation = 0;
    map_grids_clear();
    building_clear_all();
    figure_clear_all();
    figure_route_pool_clear();
    formation_clear_all();
    city_current = CITY_PLAYER;
    city_records_reset();
}

void open_land_routed() {
    open_land();
    formation_invasion_tables_clear();
    route_grid_build_citizen();
    route_grid_build_noncitizen();
}

void tick_figure(int32_t id) {
    // The action takes no argument, so its figure is named here first.
    figure_current_id = id;
    figure_action_for(figure_records[id].type)();
}
