/*
 * Rebuilds the desirability grid in two passes that add the influence of buildings and then of
 * terrain. The building pass must come first because it alone empties the grid; running the
 * terrain pass twice without it would count terrain double.
 */
#include "city/desirability.h"

#include "map/building.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/tile_query.h"
#include "map/model.h"

namespace {

// Value, step, step size and range come from the type's model row.
void add_model(int32_t x, int32_t y, int32_t size, int32_t type) {
    const BuildingModel& m = building_model_row(type);
    map_desirability_add(x, y, size, m.desirability_value, m.desirability_step, m.desirability_step_size,
                         m.desirability_range);
}

}  // namespace

void desirability_update_buildings() {
    map_desirability.fill(0);
    for (int32_t id = 1; id <= last_building && id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE) continue;
        add_model(b.x, b.y, b.size, b.type);
    }
}

void desirability_update_terrain() {
    const MapGeometry& g = map_geometry;
    for (int32_t y = 0; y < g.map_height; y++)
        for (int32_t x = 0; x < g.map_width; x++) {
            int32_t o = map_grid_offset(x, y);
            uint16_t t = map_terrain[o];
            // The bit means plaza on road and edge on rock; on other ground it is stale and gets
            // cleared.
            if (map_tile_bits[o] & TILE_PLAZA_OR_CRACK) {
                if (t & TERRAIN_ROAD)
                    add_model(x, y, 1, BUILDING_PLAZA);
                else if (t & TERRAIN_ROCK)
                    add_model(x, y, 1, BUILDING_HOUSE_L0);  // the rock edges' row
                else
                    map_tile_bits[o] &= static_cast<uint8_t>(~TILE_PLAZA_OR_CRACK);
            } else if (t & TERRAIN_GARDEN) {
                add_model(x, y, 1, BUILDING_GARDENS);
            } else if (t & TERRAIN_RUBBLE) {
                // Rubble has no model row, so its numbers stand here.
                map_desirability_add(x, y, 1, -2, 1, 1, 2);
            }
        }
}
