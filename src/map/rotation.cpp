/*
 * Runs one full-map rebuild in a fixed order after the view has turned: terrain images first, then
 * buildings, bridges, wall routing and figures.
 */
#include "map/rotation.h"

#include "map/bridge.h"
#include "map/build_tools.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/map_hooks.h"
#include "map/routing.h"
#include "map/terrain_aqueducts.h"
#include "map/terrain_images.h"
#include "map/terrain_roads.h"
#include "map/terrain_walls.h"
#include "map/undo.h"
#include "map/view_orientation.h"

void map_rebuild_after_rotation() {
    // Inclusive last tiles: a 160-wide map gives x2 = 159, and the elevation pass stops one short
    // at 158.
    int32_t x2 = map_geometry.map_width - 1, y2 = map_geometry.map_height - 1;
    map_place_entry_exit_flags(1);
    undo_valid = 0;
    footprint_anchors_refresh();
    terrain_refresh_elevation(0, 0, x2 - 1, y2 - 1);
    terrain_refresh_water(0, 0, x2, y2);
    terrain_refresh_cracks(0, 0, x2, y2);
    terrain_refresh_rocks();
    terrain_refresh_gardens();
    map_place_entry_exit_flags(0);
    terrain_refresh_grass(0, 0, x2, y2);
    terrain_refresh_meadow(0, 0, x2, y2);
    terrain_refresh_rubble(0, 0, x2, y2);
    terrain_refresh_roads();
    terrain_refresh_plazas(0, 0, x2, y2, 1);
    terrain_refresh_walls();
    terrain_refresh_aqueducts(0, 0, x2, y2, 0);
    // This hook has no wrapper function, so the null test is made here.
    if (map_hooks.oriented_graphics_refresh) map_hooks.oriented_graphics_refresh();
    // The turn's direction must already be stored in cityview_last_rotation_dir.
    bridges_rotate_pieces(cityview_last_rotation_dir);
    route_grid_build_walls();
    map_sentries_relocate();
    if (map_hooks.figures_after_rotation) map_hooks.figures_after_rotation();
}
