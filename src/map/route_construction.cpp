// Construction routes of route_path.h: the drag floods, the piece walk and
// the crossing rules of roads and aqueducts.
#include "map/construction.h"
#include "map/direction.h"
#include "map/grid.h"
#include "map/route_flood.h"
#include "map/route_path.h"
#include "map/route_water.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/terrain_aqueducts.h"
#include "map/terrain_images.h"
#include "map/terrain_roads.h"
#include "map/terrain_walls.h"

#include "map/building.h"

namespace {

// Whether a straight piece runs north-south on the grid; the rotated views
// swap the meaning of the image.
int runs_along(int along) {
    int32_t rotation = map_geometry.map_rotation;
    return (rotation == 2 || rotation == 6) ? 1 - along : along;
}

// The two tiles that continue the piece: neither may carry a road or be
// reached already, so the crossing comes from the other axis.
int flanks_free(int32_t offset, int along, int road_counts) {
    int32_t a = along ? -MAP_GRID_SIDE : -1, b = -a;
    for (int32_t n : {offset + a, offset + b}) {
        if (route_distance[n] > 0) return 0;
        if (road_counts && (map_terrain[n] & TERRAIN_ROAD)) return 0;
    }
    return 1;
}

int is_reservoir(int32_t offset) {
    const BuildingRecord* b = building_get(map_building_ids[offset]);
    return (map_terrain[offset] & TERRAIN_BUILDING) && b && b->type == BUILDING_RESERVOIR;
}

int start_refused(int32_t start, int32_t mode) {
    uint8_t v = route_grid_citizen[start];
    if (v == ROUTE_BLOCKED &&
        (mode != ROUTE_CONSTRUCTION_AQUEDUCT || !((map_terrain[start] & TERRAIN_AQUEDUCT) || is_reservoir(start))))
        return 1;
    if (v == ROUTE_CITIZEN_PATH) return 1;
    if (v == ROUTE_CITIZEN_AQUEDUCT && (mode == ROUTE_CONSTRUCTION_AQUEDUCT || !route_aqueduct_crossable(start)))
        return 1;
    return (map_terrain[start] & TERRAIN_ROAD) && mode == ROUTE_CONSTRUCTION_AQUEDUCT &&
           !route_road_crossable_by_aqueduct(start);
}

// Marks a refused tile so that no other side retries it in this flood.
int refuse_for_good(int32_t n) {
    route_distance[n] = -1;
    return 0;
}

// 1 enter, 0 refuse; a template so that each drag's flood tests its own rules only.
template <int aqueduct>
__attribute__((noinline)) int construction_entry_any(int32_t n) {
    uint8_t v = route_grid_citizen[n];
    if (v == ROUTE_BLOCKED || v == ROUTE_CITIZEN_PATH) return 0;
    if (v == ROUTE_CITIZEN_CLEAR) return 1;  // clear land carries neither building nor road
    if (v == ROUTE_CITIZEN_AQUEDUCT) {
        if (aqueduct) return 0;
        if (!route_aqueduct_crossable(n)) return refuse_for_good(n);
    }
    uint16_t terrain = map_terrain[n];
    if ((terrain & TERRAIN_BUILDING) && !(aqueduct && v == ROUTE_CITIZEN_RESERVOIR_SIDE)) return 0;
    if (aqueduct && (terrain & TERRAIN_ROAD) && !route_road_crossable_by_aqueduct(n)) return refuse_for_good(n);
    return 1;
}

// Clear land, blocked tiles and roads are nearly every tile a drag meets:
// they are tested here, in the flood's loop, and the rarer values out of it.
template <int aqueduct>
inline __attribute__((always_inline)) int construction_entry(int32_t n) {
    uint8_t v = route_grid_citizen[n];
    if (v == ROUTE_CITIZEN_CLEAR) return 1;
    if (v == ROUTE_BLOCKED) return 0;
    if (v != ROUTE_CITIZEN_ROAD || aqueduct) return construction_entry_any<aqueduct>(n);
    return (map_terrain[n] & TERRAIN_BUILDING) ? 0 : 1;
}

void apply_piece(int32_t x, int32_t y, int32_t kind) {
    switch (kind) {
        case 1: terrain_set_wall(x, y, 1); break;
        case 2: terrain_set_aqueduct_bit(x, y); break;
        case 3: terrain_set_aqueduct_image(x, y, 1); break;
        case 4: build_tile_count++; break;
        default: terrain_set_road(x, y, 1); break;
    }
}

}  // namespace

int route_aqueduct_crossable(int32_t offset) {
    if (!map_offset_interior(offset)) return 0;
    int32_t d = map_images[offset] - terrain_group(IMAGE_GROUP_AQUEDUCT);
    if (d < 0 || (d >= 4 && d <= 7) || (d >= 19 && d <= 22) || d >= 30) return 0;
    int along = d == 0 || d == 2 || d == 8 || d == 15 || d == 17 || d == 23;
    return flanks_free(offset, runs_along(along), 1);
}

int route_road_crossable_by_aqueduct(int32_t offset) {
    if (!map_offset_interior(offset)) return 0;
    int32_t d = map_images[offset] - terrain_group(IMAGE_GROUP_ROADS);
    if (d != 0 && d != 1 && d != ROAD_UNPAVED_FIRST && d != ROAD_UNPAVED_FIRST + 1) return 0;
    return flanks_free(offset, runs_along(d == 0 || d == ROAD_UNPAVED_FIRST), 0);
}

int32_t route_aqueduct_piece_kind(int32_t offset) {
    if (!map_offset_valid(offset)) return 8;
    int32_t d = map_images[offset] - terrain_group(IMAGE_GROUP_AQUEDUCT);
    if (d == 0 || d == 1) return d;
    if (d == 3 || d == 9) return 9;
    if ((d >= 15 && d <= 18) || d == 23 || d == 24) return d;
    return 8;
}

int route_flood_construction(int32_t x, int32_t y, int32_t mode) {
    int32_t start = route_flood_begin(x, y);
    if (start < 0) return 0;
    route_distance[start] = 0;  // the start tests read the neighbours' distances
    if (start_refused(start, mode)) return 0;
    routings++;
    route_distance[start] = 1;
    if (mode == ROUTE_CONSTRUCTION_AQUEDUCT) route_flood_spread(-1, -1, [](int32_t n) { return construction_entry<1>(n); });
    else route_flood_spread(-1, -1, [](int32_t n) { return construction_entry<0>(n); });
    return 1;
}

int route_flood_clear_land(int32_t x, int32_t y) {
    if (route_flood_begin(x, y) < 0) return 1;
    route_flood_spread(-1, -1, [](int32_t n) { return route_grid_citizen[n] == ROUTE_CITIZEN_CLEAR ? 1 : 0; });
    return 1;
}

int route_walk_apply(int32_t sx, int32_t sy, int32_t ex, int32_t ey, int32_t kind) {
    build_tile_count = 0;
    int32_t cur = route_tile_offset(ex, ey);
    if (cur < 0) return 0;
    int32_t x = ex, y = ey;
    for (int32_t pass = 0; pass < ROUTE_WALK_MAX; pass++) {
        int32_t d = route_distance[cur];
        if (d <= 0) return 0;
        apply_piece(x, y, kind);
        int32_t toward = route_direction(x, y, sx, sy);
        if (toward == DIR_NONE) return 1;
        int moved = 0;
        for (uint8_t dir : route_dir_try_order[toward]) {
            int32_t v = route_distance[cur + route_dir_offset[dir]];
            if (v > 0 && v < d) {
                cur += route_dir_offset[dir];
                x += route_dir_delta[dir].x;
                y += route_dir_delta[dir].y;
                moved = 1;
                break;
            }
        }
        if (!moved) return 0;
    }
    return 0;
}
