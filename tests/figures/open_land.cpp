#include "open_land.h"

#include "city/city_update.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/route_table.h"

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
