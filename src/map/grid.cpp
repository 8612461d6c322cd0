/*
 * Holds the tile grids and the geometry that places a map of variable size in the middle of a
 * fixed square grid. Map coordinates become grid offsets through map_start_offset and
 * map_row_skip, so the size must be set before the grids are cleared or marked. Geometry loaded
 * from bytes is checked and corrected before other code uses it. Clearing the grids also rebuilds
 * the off-map border, the random values and the grass.
 */
#include "map/grid.h"

#include "map/terrain_images.h"
#include "map/terrain_patterns.h"
#include "shell/bytes.h"
#include "shell/log.h"
#include "shell/random.h"

MapGeometry map_geometry = {0, 0, 0, 0, 0, 0, MAP_SIZE_MAX, MAP_SIZE_MAX, 163, 2, 0, 0};

MapGrid<uint16_t> map_terrain;
MapGrid<uint16_t> map_images;
MapGrid<int16_t> map_building_ids;
MapGrid<int16_t> map_figure_ids;
MapGrid<uint8_t> map_tile_bits;
MapGrid<uint8_t> map_footprint_pos;
MapGrid<uint8_t> map_random;
MapGrid<uint8_t> map_elevation;
MapGrid<uint8_t> map_aqueduct_shape;
MapGrid<uint8_t> map_bridge;
MapGrid<int8_t> map_desirability;
MapGrid<uint8_t> map_rubble_type;
MapGrid<uint8_t> map_road_network;
MapGrid<uint8_t> map_road_network_band;
MapGrid<uint8_t> map_tile_damage;
MapGrid<int8_t> map_legion_presence;

// A size outside the limits is logged and replaced by the nearer limit, so callers get a usable
// map instead of a failure.
static int32_t clamp_size(int32_t v, const char* what) {
    if (v >= MAP_SIZE_MIN && v <= MAP_SIZE_MAX) return v;
    log_line("ERR:Map size out of range", what, log_number(v));
    return v < MAP_SIZE_MIN ? MAP_SIZE_MIN : MAP_SIZE_MAX;
}

void map_geometry_set_size(int32_t width, int32_t height) {
    width = clamp_size(width, "width");
    height = clamp_size(height, "height");
    map_geometry.map_width = width;
    map_geometry.map_height = height;
    // The border is split evenly: a map 40 narrower than the grid starts at column 20 and skips 40
    // tiles between rows. With an odd difference the extra tile falls on the east or south.
    map_geometry.map_start_offset = ((MAP_GRID_SIDE - height) / 2) * MAP_GRID_SIDE + (MAP_GRID_SIDE - width) / 2;
    map_geometry.map_row_skip = MAP_GRID_SIDE - width;
}

static int32_t offset_or_zero(int32_t offset, const char* what) {
    if (map_offset_valid(offset)) return offset;
    log_line("ERR:Map geometry offset out of range", what, log_number(offset));
    return 0;
}

int map_geometry_from_bytes(const uint8_t* bytes, size_t size) {
    MapGeometry g;
    // A block that is null or too short returns 0 and leaves the current geometry unchanged.
    if (!bytes || size < sizeof g) {
        log_line("ERR:Map geometry too short", nullptr, log_number(static_cast<int32_t>(size)));
        return 0;
    }
    bytes_read(&g, bytes, size, 0, sizeof g);
    map_geometry = g;
    // Offset and row skip always follow from the size; a block whose own
    // values disagree would send whole-map loops outside the grids.
    int32_t start = map_geometry.map_start_offset, skip = map_geometry.map_row_skip;
    map_geometry_set_size(g.map_width, g.map_height);
    if (start != map_geometry.map_start_offset || skip != map_geometry.map_row_skip)
        log_line("ERR:Map geometry offsets recomputed", nullptr, log_number(start));
    if (g.map_rotation != 0 && g.map_rotation != 2 && g.map_rotation != 4 && g.map_rotation != 6) {
        log_line("ERR:Map rotation out of range", nullptr, log_number(g.map_rotation));
        // The view code switches on quarter turns of 0, 2, 4 and 6, so other values fall back to
        // 0.
        map_geometry.map_rotation = 0;
    }
    map_camera_mend(&map_geometry.camera_x, &map_geometry.camera_y, "zvmap.inf");
    map_geometry.cursor_grid_offset = offset_or_zero(g.cursor_grid_offset, "cursor");
    map_geometry.cursor_last_grid_offset = offset_or_zero(g.cursor_last_grid_offset, "last cursor");
    return 1;
}

int32_t map_camera_mend(int32_t* camera_x, int32_t* camera_y, const char* file) {
    // Far beyond any view of the largest map, far below any overflow.
    constexpr int32_t limit = 4 * MAP_GRID_SIDE;
    int32_t moved = 0;
    for (int32_t* v : {camera_x, camera_y}) {
        // Values within the limit pass unchanged. The log names the first bad coordinate, while
        // the return value counts both.
        if (*v >= -limit && *v <= limit) continue;
        if (!moved) log_line("ERR:Camera out of range ", file, log_number(*v));
        *v = *v < 0 ? -limit : limit;
        moved++;
    }
    return moved;
}

// The caller supplies the 48 bytes.
void map_geometry_to_bytes(uint8_t out[48]) { bytes_write(out, 48, 0, &map_geometry, sizeof map_geometry); }

static int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

int map_clip_rect(int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2) {
    *x1 = clamp(*x1, 0, map_geometry.map_width - 1);
    *x2 = clamp(*x2, 0, map_geometry.map_width - 1);
    *y1 = clamp(*y1, 0, map_geometry.map_height - 1);
    *y2 = clamp(*y2, 0, map_geometry.map_height - 1);
    // Clamping pulls a rectangle lying wholly off the map onto its edge: x 50 to 60 on a width of
    // 40 becomes 39 to 39 and still returns 1. The result is 0 only when the corners are in
    // reversed order.
    return *x1 <= *x2 && *y1 <= *y2;
}

int32_t map_offset_step(int32_t offset, int32_t dir) {
    if (!map_offset_valid(offset) || dir < 0 || dir > 7) return -1;
    int32_t gx = offset % MAP_GRID_SIDE + map_neighbour_dx[dir];
    int32_t gy = offset / MAP_GRID_SIDE + map_neighbour_dy[dir];
    // Column and row are checked apart because the offset alone would wrap: a step east from the
    // last column would land on the first tile of the next row.
    if (gx < 0 || gy < 0 || gx >= MAP_GRID_SIDE || gy >= MAP_GRID_SIDE) return -1;
    return offset + map_neighbour_offsets[dir];
}

void map_grids_clear() {
    map_images.fill(0);
    map_footprint_pos.fill(0);
    map_building_ids.fill(0);
    map_terrain.fill(0);
    map_aqueduct_shape.fill(0);
    map_figure_ids.fill(0);
    map_tile_bits.fill(0);
    map_bridge.fill(0);
    map_random.fill(0);
    map_desirability.fill(0);
    map_elevation.fill(0);
    map_tile_damage.fill(0);
    map_rubble_type.fill(0);
    map_legion_presence.fill(0);
    map_road_network.fill(0);
    map_road_network_band.fill(0);
    terrain_patterns_reset_all();
    // Must follow the terrain fill, which would wipe the border marks.
    map_mark_off_map();
    map_random_fill();
    terrain_fill_grass();
}

void map_mark_off_map() {
    // Uses the same halving as map_geometry_set_size, so both agree on where the map begins. Marks
    // are set but not removed, so a map that grows needs its terrain cleared first.
    int32_t x0 = (MAP_GRID_SIDE - map_geometry.map_width) / 2;
    int32_t y0 = (MAP_GRID_SIDE - map_geometry.map_height) / 2;
    int32_t x1 = x0 + map_geometry.map_width, y1 = y0 + map_geometry.map_height;
    for (int32_t y = 0; y < MAP_GRID_SIDE; y++)
        for (int32_t x = 0; x < MAP_GRID_SIDE; x++)
            if (x < x0 || x >= x1 || y < y0 || y >= y1) map_terrain[y * MAP_GRID_SIDE + x] = TERRAIN_OFF_MAP;
}

void map_random_fill() {
    for (int32_t i = 0; i < MAP_GRID_TILES; i++) {
        // One draw per grid tile, border included, so the generator advances by the same amount
        // whatever the map size.
        rand_next();
        map_random[i] = static_cast<uint8_t>(rand_a_bits15 & 0xff);
    }
}

// The column east of the map and the row south of it get the codes below 6
// that the view draws as the map's edge.
void map_mark_edges() {
    // Both loops include the far limit to reach the extra row and column. On a 40 x 40 map, (40,
    // 5) gets 2, (5, 40) gets 1 and the corner (40, 40) gets 5.
    int32_t w = map_geometry.map_width, h = map_geometry.map_height;
    for (int32_t y = 0; y <= h; y++) {
        for (int32_t x = 0; x <= w; x++) {
            uint16_t code = 0;
            if (x < w && y < h) code = 6;
            else if (y == h && x > 0 && x < w) code = 1;
            else if (x == w && y > 0 && y < h) code = 2;
            else if (x == 0 && y == h) code = 3;
            else if (x == w && y == 0) code = 4;
            else code = 5;
            // Tiles inside the map are overwritten with 6 as well, so images set earlier are lost.
            map_images[map_grid_offset(x, y)] = code;
        }
    }
}
