/*
 * Turns rectangles of one 8-bit BMP into terrain grids and writes the grids back into the same
 * rectangles. Both directions first load the whole picture into a Picture, which is checked for
 * the chosen template and remembers the byte of the top row; after that each tile is one byte
 * reached through pixel_at. An import then replaces the geometry, clears the grids, sets the tiles
 * and picks the images, in that order, while an export changes the buffer and replaces the file.
 * No map state changes before the checks have passed.
 */
#include "map/terrain_template.h"

#include <memory>
#include <new>

#include "map/map_hooks.h"
#include "map/view_orientation.h"
#include "graphics/bmp.h"
#include "map/terrain.h"
#include "map/terrain_images.h"
#include "map/terrain_roads.h"
#include "map/scenario_settings.h"
#include "shell/bytes.h"
#include "shell/file.h"
#include "shell/log.h"

namespace {

constexpr int32_t template_size(int32_t n) {
    return n < 2 ? 40 : n < 4 ? 60 : n < 8 ? 80 : n < 15 ? 100 : n < 22 ? 120 : 160;
}

// Centres each square map in the grid. With a side of 40 the margin is (162 - 40) / 2 = 61, so the
// first tile is at 61 * 162 + 61 = 9943, and going from the end of one map row to the start of the
// next skips 162 - 40 = 122 entries.
constexpr std::array<MapGeometry, MAP_TEMPLATE_COUNT> make_templates() {
    std::array<MapGeometry, MAP_TEMPLATE_COUNT> t{};
    for (int32_t n = 0; n < MAP_TEMPLATE_COUNT; n++) {
        int32_t s = template_size(n);
        t[n].map_template_index = n;
        t[n].map_width = t[n].map_height = s;
        t[n].map_start_offset = ((MAP_GRID_SIDE - s) / 2) * MAP_GRID_SIDE + (MAP_GRID_SIDE - s) / 2;
        t[n].map_row_skip = MAP_GRID_SIDE - s;
    }
    return t;
}

}  // namespace

const std::array<MapGeometry, MAP_TEMPLATE_COUNT> map_templates = make_templates();
static_assert(make_templates()[0].map_start_offset == 9943 && make_templates()[33].map_start_offset == 163);

const std::array<TemplateOrigin, MAP_TEMPLATE_COUNT> map_template_origins = {{
    {2, 20},    {86, 20},   {179, 20},  {303, 20},  {426, 20},  {576, 20},  {740, 20},  {902, 20},
    {4, 164},   {143, 164}, {280, 164}, {417, 164}, {566, 164}, {703, 164}, {848, 164},
    {4, 334},   {131, 334}, {260, 334}, {387, 334}, {516, 334}, {643, 334}, {771, 334},
    {4, 540},   {168, 540}, {331, 540}, {496, 540}, {660, 540}, {824, 540},
    {4, 770},   {168, 770}, {331, 770}, {496, 770}, {660, 770}, {824, 770},
}};

// Replaces the terrain word and the tile bits outright, so nothing the tile held before survives.
// A code outside the switch becomes bare ground; the two plain codes differ only in the tile bit.
void map_template_set_tile(int32_t offset, uint8_t pixel) {
    uint16_t bits = 0;
    switch (pixel) {
        case TEMPLATE_ROCK: bits = TERRAIN_ROCK; break;
        case TEMPLATE_TREE: bits = TERRAIN_TREE; break;
        case TEMPLATE_SHRUB: bits = TERRAIN_SHRUB; break;
        case TEMPLATE_WATER: bits = TERRAIN_WATER; break;
        case TEMPLATE_ROAD: bits = TERRAIN_ROAD; break;
        default: break;
    }
    map_terrain[offset] = bits;
    map_tile_bits[offset] = pixel == TEMPLATE_PLAIN_ALT ? TILE_ALT_GRASS : 0;
}

// Compares the whole terrain word rather than single bits, so a tile with a second bit beside its
// road bit reaches the default and is written as plain ground.
uint8_t map_template_pixel_of(int32_t offset) {
    switch (map_terrain[offset]) {
        case TERRAIN_ROCK: return TEMPLATE_ROCK;
        case TERRAIN_TREE: return TEMPLATE_TREE;
        case TERRAIN_SHRUB: return TEMPLATE_SHRUB;
        case TERRAIN_WATER: return TEMPLATE_WATER;
        case TERRAIN_ROAD: return TEMPLATE_ROAD;
        default: return (map_tile_bits[offset] & TILE_ALT_GRASS) ? TEMPLATE_PLAIN_ALT : TEMPLATE_PLAIN;
    }
}

int64_t map_template_check(const uint8_t* file, size_t size, int32_t n) {
    BmpInfo info;
    uint16_t magic = 0;
    uint32_t compression = 1;
    if (!bmp_read_info(file, size, &info) || !bytes_get(&magic, file, size, 0) ||
        !bytes_get(&compression, file, size, 30) || magic != 0x4d42) {
        log_line("ERR:Template picture has no BMP header", nullptr, log_number(static_cast<int32_t>(size)));
        return -1;
    }
    if (info.bit_count != 8 || compression != 0 || info.width != MAP_TEMPLATE_WIDTH) {
        log_line("ERR:Template picture is not 1000 pixels of 8 bits uncompressed", nullptr, log_number(info.width));
        return -1;
    }
    const TemplateOrigin& o = map_template_origins[n];
    int32_t rows_needed = o.y + map_templates[n].map_height;
    // 64-bit arithmetic keeps a huge height in the header from wrapping past the size test. No
    // padding term is needed: BMP rows are padded to a multiple of four bytes, and 1000 already is
    // one.
    int64_t data_end = int64_t(info.data_offset) + int64_t(info.height) * MAP_TEMPLATE_WIDTH;
    if (info.height < rows_needed || info.data_offset < BMP_HEADER_BYTES || data_end > int64_t(size)) {
        log_line("ERR:Template picture rows do not fit its file", nullptr, log_number(info.height));
        return -1;
    }
    // Rows are stored bottom-up: the top row is the last one.
    return int64_t(info.data_offset) + int64_t(info.height - 1) * MAP_TEMPLATE_WIDTH;
}

namespace {

struct Picture {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
    int64_t top_row = -1;
};

// The whole picture, read within its buffer and checked for template n.
int picture_read(int32_t n, Picture* p) {
    if (n < 0 || n >= MAP_TEMPLATE_COUNT) {
        log_line("ERR:Template number out of range", nullptr, log_number(n));
        return 0;
    }
    int32_t size = file_size(MAP_TEMPLATE_FILE);
    if (size <= 0 || size_t(size) > MAP_TEMPLATE_FILE_MAX) {
        log_line("ERR:Template picture missing or too large", MAP_TEMPLATE_FILE, log_number(size));
        return 0;
    }
    // The buffer always has the maximum size and is not zeroed. Only its first p->size bytes get
    // filled, so the check and the later write both go by p->size.
    p->bytes.reset(new (std::nothrow) uint8_t[MAP_TEMPLATE_FILE_MAX]);
    if (!p->bytes) return 0;
    p->size = size_t(size);
    if (!file_read_whole(MAP_TEMPLATE_FILE, p->bytes.get(), p->size)) {
        log_line("ERR:Template picture unreadable", MAP_TEMPLATE_FILE, 0);
        return 0;
    }
    p->top_row = map_template_check(p->bytes.get(), p->size, n);
    return p->top_row >= 0;
}

// Byte of tile (x, y) of template n.
uint8_t& pixel_at(Picture& p, int32_t n, int32_t x, int32_t y) {
    const TemplateOrigin& o = map_template_origins[n];
    // Going down a row subtracts 1000 because the rows are stored bottom-up: tile (3, 2) of
    // template 1 is at top_row - 22 * 1000 + 89. The caller keeps x and y below the template's
    // side.
    return p.bytes[size_t(p.top_row - int64_t(o.y + y) * MAP_TEMPLATE_WIDTH + o.x + x)];
}

void refresh_template_images() {
    int32_t x2 = map_geometry.map_width - 1, y2 = map_geometry.map_height - 1;
    terrain_refresh_trees(0, 0, x2, y2);
    terrain_refresh_water(0, 0, x2, y2);
    terrain_refresh_rocks();
    terrain_refresh_shrub(0, 0, x2, y2);
    terrain_refresh_cracks(0, 0, x2, y2);
    terrain_refresh_roads();
    terrain_refresh_grass(0, 0, x2, y2);
}

}  // namespace

int map_import_template(int32_t n) {
    Picture p;
    if (!picture_read(n, &p)) return 0;
    map_geometry = map_templates[n];
    ScenarioSettings& s = scenario_map_settings;
    s.map_width = map_geometry.map_width;
    s.map_height = map_geometry.map_height;
    s.map_start_offset = map_geometry.map_start_offset;
    s.map_row_skip = map_geometry.map_row_skip;
    map_grids_clear();
    map_mark_edges();
    for (int32_t y = 0; y < map_geometry.map_height; y++)
        for (int32_t x = 0; x < map_geometry.map_width; x++)
            map_template_set_tile(map_grid_offset(x, y), pixel_at(p, n, x, y));
    // Images come after the last tile is set, since a road's image depends on its neighbours.
    refresh_template_images();
    // The template's rotation is 0; the view follows so that both stay equal.
    cityview_orientation = 0;
    map_geometry_changed();
    return 1;
}

int map_export_template(int32_t n) {
    Picture p;
    if (!picture_read(n, &p)) return 0;
    int32_t side = map_templates[n].map_width;
    // The smaller of the two sides limits the copy: a map of side 60 exported to a template of
    // side 100 changes 60 x 60 pixels and leaves the rest of that rectangle as it was.
    for (int32_t y = 0; y < side && y < map_geometry.map_height; y++)
        for (int32_t x = 0; x < side && x < map_geometry.map_width; x++)
            pixel_at(p, n, x, y) = map_template_pixel_of(map_grid_offset(x, y));
    if (!file_write_replace(MAP_TEMPLATE_FILE, p.bytes.get(), p.size)) {
        log_line("ERR:Template picture not written", MAP_TEMPLATE_FILE, 0);
        return 0;
    }
    return 1;
}
