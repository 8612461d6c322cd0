/*
 * Picks the images of road tiles and counts the roads around a tile. A refresh walks a clipped
 * rectangle and, for each road tile, fills map_neighbours, adds gatehouses that line up, and lets
 * terrain_road_image match the paved or dirt table; tiles shared with an aqueduct go to
 * terrain_crossing_image. The counting functions write map_neighbours as well, so they overwrite a
 * fill that is still in use.
 */
#include "map/terrain_roads.h"

#include "map/building.h"
#include "map/construction.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/terrain_aqueducts.h"
#include "map/terrain_images.h"
#include "map/terrain_patterns.h"

namespace {

int32_t building_type_at(int32_t offset) {
    if (!map_offset_valid(offset)) return BUILDING_NONE;
    const BuildingRecord* b = building_get(map_building_ids[offset]);
    return b ? b->type : int32_t{BUILDING_NONE};
}

// Gives 0 for anything but a gatehouse, which equals neither axis of axis_of_side.
int32_t gatehouse_axis_at(int32_t offset) {
    const BuildingRecord* b = map_offset_valid(offset) ? building_get(map_building_ids[offset]) : nullptr;
    return b && b->type == BUILDING_GATEHOUSE ? b->sub_type : 0;
}

// Road axis that lines up with the side d: 1 north-south, 2 east-west.
int32_t axis_of_side(int d) { return d == DIR_NORTH || d == DIR_SOUTH ? 1 : 2; }

int is_road_tile(int32_t o) {
    return (map_terrain[o] & TERRAIN_ROAD) && !(map_terrain[o] & (TERRAIN_WATER | TERRAIN_BUILDING));
}

// The order is fixed: the bit fill overwrites all eight entries, so gatehouses can only be added
// after it, and the image is matched from the result.
void road_tile_image(int32_t o) {
    map_scan_offset = o;
    terrain_neighbours_bits(TERRAIN_ROAD);
    terrain_neighbours_road_gates();
    terrain_road_image();
}

void refresh_rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int crossing_first) {
    if (!map_clip_rect(&x1, &y1, &x2, &y2)) return;
    for (int32_t y = y1; y <= y2; y++)
        for (int32_t x = x1; x <= x2; x++) {
            int32_t o = map_grid_offset(x, y);
            if (!is_road_tile(o)) continue;
            // With crossing_first an aqueduct tile skips the neighbour fill and the plaza test;
            // without it, terrain_road_image sends it to the same function after both.
            if (crossing_first && (map_terrain[o] & TERRAIN_AQUEDUCT)) {
                map_scan_offset = o;
                terrain_crossing_image();
            } else {
                road_tile_image(o);
            }
        }
}

int road_or_ramp(int32_t offset) { return (map_terrain_at(offset) & (TERRAIN_ROAD | TERRAIN_ACCESS_RAMP)) != 0; }

}  // namespace

// Only sets entries and never clears them. A gatehouse to the north joins with axis 1, while one
// with axis 2 leaves the entry as it was.
void terrain_neighbours_road_gates() {
    for (int d = DIR_NORTH; d <= DIR_WEST; d += 2) {
        int32_t n = map_offset_step(map_scan_offset, d);
        if ((map_terrain_at(n) & TERRAIN_GATEHOUSE) && gatehouse_axis_at(n) == axis_of_side(d)) map_neighbours[d] = 1;
    }
}

// Desirability above 4 is enough alone, 1 to 4 needs fountain range as well, and 0 or less is
// never paved: 3 within range gives 1, 0 within range gives 0.
int terrain_road_is_paved() {
    if (!map_offset_valid(map_scan_offset)) return 0;
    int32_t d = map_desirability[map_scan_offset];
    if (d > 4) return 1;
    if (d > 0) return (map_terrain[map_scan_offset] & TERRAIN_FOUNTAIN_RANGE) != 0;
    return 0;
}

// Expects map_neighbours to be filled for map_scan_offset already, as road_tile_image does.
void terrain_road_image() {
    int32_t o = map_scan_offset;
    if (!map_offset_valid(o)) return;
    // A plaza keeps its image and its block: plazas of 2 x 2 tiles carry a
    // footprint size that a single-tile image would wipe.
    if (map_tile_bits[o] & TILE_PLAZA_OR_CRACK) return;
    if (map_terrain[o] & TERRAIN_AQUEDUCT) {
        terrain_crossing_image();
        return;
    }
    int32_t first = terrain_group(IMAGE_GROUP_ROADS);
    if (terrain_road_is_paved()) {
        terrain_pattern_match(terrain_patterns_paved_road);
    } else {
        terrain_pattern_match(terrain_patterns_dirt_road);
        first += ROAD_UNPAVED_FIRST;
    }
    terrain_set_single_image(o, first + terrain_match_offset + terrain_match_variant);
}

void terrain_set_road(int32_t x, int32_t y, int set) {
    if (!map_tile_inside(x, y)) return;
    int32_t o = map_grid_offset(x, y);
    // Tested before the bit changes, so laying road over road adds nothing to the count.
    if (!(map_terrain[o] & TERRAIN_ROAD)) build_tile_count++;
    if (set) map_terrain[o] |= TERRAIN_ROAD;
    else map_terrain[o] &= static_cast<uint16_t>(~TERRAIN_ROAD);
    map_tile_bits[o] &= static_cast<uint8_t>(~TILE_PREVIEW);
    // The eight tiles around may join or part from this one, so they are matched again too.
    refresh_rect(x - 1, y - 1, x + 1, y + 1, 1);
}

// The square starts one tile before x, y and is size tiles wide: x = 10 with size 5 covers 9 to
// 13.
void terrain_refresh_roads_area(int32_t x, int32_t y, int32_t size) {
    refresh_rect(x - 1, y - 1, x - 2 + size, y - 2 + size, 0);
}

void terrain_refresh_roads() { refresh_rect(0, 0, map_geometry.map_width - 1, map_geometry.map_height - 1, 0); }

// Fills the four sides and leaves the diagonals 0. A gatehouse counts only on its own axis, and a
// granary tile only where route_grid_citizen is 0, whatever the road bit says.
int map_road_sides_count(int32_t offset) {
    map_neighbours.fill(0);
    int count = 0;
    for (int d = DIR_NORTH; d <= DIR_WEST; d += 2) {
        int32_t n = map_offset_step(offset, d);
        int present = (map_terrain_at(n) & TERRAIN_ROAD) != 0;
        int32_t type = building_type_at(n);
        if (type == BUILDING_GATEHOUSE) present = gatehouse_axis_at(n) == axis_of_side(d);
        else if (type == BUILDING_GRANARY) present = route_grid_citizen[n] == 0;
        map_neighbours[d] = present;
        count += present;
    }
    // Only the returned count drops to 2; map_neighbours still shows all four sides.
    if (count == 4 && building_type_at(offset) == BUILDING_GRANARY) return 2;
    return count;
}

// Differs from map_road_sides_count in that access ramps count and gatehouses never do.
int map_road_exits(int32_t offset) {
    map_neighbours.fill(0);
    int count = 0;
    for (int d = DIR_NORTH; d <= DIR_WEST; d += 2) {
        int32_t n = map_offset_step(offset, d);
        int present = road_or_ramp(n);
        int32_t type = building_type_at(n);
        if (type == BUILDING_GATEHOUSE) present = 0;
        else if (type == BUILDING_GRANARY) present = route_grid_citizen[n] == 0;
        map_neighbours[d] = present;
        count += present;
    }
    return count;
}

// The eight entries are walked twice round in a local copy so that a run
// crossing from north-west to north counts whole; map_neighbours keeps its
// eight entries.
int map_road_neighbour_run(int32_t offset) {
    // Fills the diagonals only. The sides must already be there from a count of the same offset,
    // such as map_road_exits.
    for (int d = DIR_NORTHEAST; d <= DIR_NORTHWEST; d += 2) map_neighbours[d] = road_or_ramp(map_offset_step(offset, d));
    int best = 0, run = 0;
    for (int i = 0; i < 16; i++) {
        // NW, N and NE present are met at i = 7, 8 and 9 and give a run of 3.
        run = map_neighbours[i % 8] ? run + 1 : 0;
        if (run > best) best = run;
    }
    // With all eight present the run reaches 16, hence the cap.
    return best > 8 ? 8 : best;
}
