#include "cityview/minimap_cache.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "cityview/cell_walk.h"
#include "cityview/minimap.h"
#include "cityview/view_geometry.h"
#include "graphics/blit.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "map/terrain.h"
#include "shell/display.h"
#include "shell/frame_clock.h"

namespace {

constexpr int32_t MAX_SPAN = 2 * VIEW_TABLE_COLS + 1;
constexpr int32_t MAX_ROWS = VIEW_TABLE_ROWS;
constexpr size_t MAX_PIXELS = size_t(MAX_SPAN) * MAX_ROWS;
// Rows and columns of margin the painter visits around the box.
constexpr int32_t MARGIN = 4;
constexpr int32_t CELL_PACK = 1024;
constexpr int32_t PALETTE_VALUES = 96;
// More changed tiles than this and painting whole is cheaper.
constexpr int32_t MAX_CHANGED = 4096;
constexpr int32_t MAX_AREAS = 8;

// Everything besides the tiles that decides what the box shows.
struct Key {
    MinimapBox box{};
    int32_t first_col = 0, first_row = 0;
    int32_t map_width = 0, map_height = 0, start_offset = 0, rotation = 0;
    int32_t pixel_format = 0, pitch = 0, climate = 0;
    const uint16_t* pixels = nullptr;
    std::array<int32_t, 3> groups{};
    std::array<uint16_t, PALETTE_VALUES> palette{};
    bool operator==(const Key&) const = default;
};

Key current_key(const MinimapBox& box) {
    Key k;
    k.box = box;
    k.first_col = minimap_first_col;
    k.first_row = minimap_first_row;
    k.map_width = map_geometry.map_width;
    k.map_height = map_geometry.map_height;
    k.start_offset = map_geometry.map_start_offset;
    k.rotation = map_geometry.map_rotation;
    k.pixel_format = screen_pixel_format;
    k.pitch = screen_pitch;
    k.climate = scenario_settings.climate;
    k.pixels = screen_pixels;
    k.groups = {image_group_start[IMAGE_GROUP_MINIMAP_HOUSES], image_group_start[IMAGE_GROUP_MINIMAP_AQUEDUCTS],
                image_group_start[IMAGE_GROUP_MINIMAP_BUILDINGS]};
    minimap_palette_key(k.palette.data(), PALETTE_VALUES);
    return k;
}

// The stretch of the grids that holds every tile with a cell in the window:
// a change anywhere else cannot show.
struct Stretch {
    size_t from = 0, to = 0;
};
// The same tiles' rectangle on the grid, which leaves out those off the map's
// edges and, on a large map, off the window: the stretch compares faster in
// long runs, the rectangle row by row where each tile is looked at.
struct Rect {
    size_t from = 0;  // its first tile
    size_t width = 0, rows = 0;
};

// The kept picture: each pixel of the box's span (one column left of the box
// for the odd rows), whether the paint wrote it, and per row the run of
// written pixels when it has no gap.
struct Picture {
    bool valid = false;
    Key key;
    int32_t ticks = 0;
    Stretch tiles;
    Rect rect;
    std::array<uint16_t, MAX_PIXELS> pixels;
    std::array<uint8_t, MAX_PIXELS> written;
    std::array<int16_t, MAX_ROWS> run_from, run_to;
    std::array<uint8_t, MAX_ROWS> solid;
};
Picture picture;

// The tiles as the picture shows them.
struct Seen {
    MapGrid<uint16_t> terrain;
    MapGrid<int16_t> buildings, figures;
    MapGrid<uint8_t> bits, footprint, random, kind;
    MapGrid<int32_t> cell;  // the tile's cell in the walked window, packed, or -1
};
Seen seen;

std::array<uint16_t, MAX_PIXELS> saved, first_pass;
std::array<int32_t, MAX_CHANGED> changed;
int32_t changed_count;
bool changed_overflow;

int32_t span_width(const MinimapBox& b) { return 2 * b.w + 1; }

bool fits(const MinimapBox& b) {
    return b.w > 0 && b.h > 0 && span_width(b) <= MAX_SPAN && b.h <= MAX_ROWS && b.x - 1 >= 0 && b.y >= 0 &&
           blit_span(b.x - 1, b.y, span_width(b)) && blit_span(b.x - 1, b.y + b.h - 1, span_width(b));
}

void update_run(const MinimapBox& b, int32_t r) {
    const int32_t w = span_width(b);
    const uint8_t* row = &picture.written[size_t(r) * size_t(w)];
    int32_t from = 0, to = 0;
    while (from < w && !row[from]) from++;
    for (int32_t i = from; i < w; i++)
        if (row[i]) to = i + 1;
    bool solid = true;
    for (int32_t i = from; i < to && solid; i++) solid = row[i] != 0;
    picture.run_from[size_t(r)] = int16_t(from);
    picture.run_to[size_t(r)] = int16_t(std::max(from, to));
    picture.solid[size_t(r)] = solid;
}

// Paints the pixels of the clip twice, over two different fills, and keeps
// what came out: a pixel both paints agree on is one the minimap writes; the
// others keep whatever lay under the box, as a whole paint leaves them.
void repaint(const MinimapBox& b, MinimapClip c) {
    c.x0 = std::max(c.x0, b.x - 1);
    c.x1 = std::min(c.x1, b.x + 2 * b.w);
    c.y0 = std::max(c.y0, b.y);
    c.y1 = std::min(c.y1, b.y + b.h);
    if (c.x0 >= c.x1 || c.y0 >= c.y1) return;
    const int32_t w = c.x1 - c.x0, span = span_width(b);
    auto each_row = [&](auto fn) {
        for (int32_t sy = c.y0; sy < c.y1; sy++) {
            size_t at = size_t(sy - b.y) * size_t(span) + size_t(c.x0 - (b.x - 1));
            fn(blit_span(c.x0, sy, w), at);
        }
    };
    each_row([&](uint16_t* row, size_t at) {
        std::memcpy(&saved[at], row, size_t(w) * 2);
        std::fill_n(row, w, uint16_t(0x0000));
    });
    minimap_paint(b, c);
    each_row([&](uint16_t* row, size_t at) {
        std::memcpy(&first_pass[at], row, size_t(w) * 2);
        std::fill_n(row, w, uint16_t(0xFFFF));
    });
    minimap_paint(b, c);
    each_row([&](uint16_t* row, size_t at) {
        for (int32_t i = 0; i < w; i++) {
            picture.pixels[at + size_t(i)] = first_pass[at + size_t(i)];
            picture.written[at + size_t(i)] = first_pass[at + size_t(i)] == row[i];
        }
        std::memcpy(row, &saved[at], size_t(w) * 2);
    });
    for (int32_t sy = c.y0; sy < c.y1; sy++) update_run(b, sy - b.y);
}

void see_tile(size_t t) {
    seen.terrain[t] = map_terrain[t];
    seen.buildings[t] = map_building_ids[t];
    seen.figures[t] = map_figure_ids[t];
    seen.bits[t] = map_tile_bits[t];
    seen.footprint[t] = map_footprint_pos[t];
    seen.random[t] = map_random[t];
    seen.kind[t] = minimap_tile_kind(t);
}

void build(const MinimapBox& b, const Key& key) {
    seen.terrain = map_terrain;
    seen.buildings = map_building_ids;
    seen.figures = map_figure_ids;
    seen.bits = map_tile_bits;
    seen.footprint = map_footprint_pos;
    seen.random = map_random;
    for (size_t t = 0; t < size_t(MAP_GRID_TILES); t++)
        seen.kind[t] = map_figure_ids[t] || (map_terrain[t] & TERRAIN_BUILDING) ? minimap_tile_kind(t) : 0;
    seen.cell.fill(-1);
    Stretch tiles{size_t(MAP_GRID_TILES), 0};
    int32_t left = MAP_GRID_SIDE, right = -1, top = MAP_GRID_SIDE, bottom = -1;
    for (int32_t r = -MARGIN; r < b.h + MARGIN; r++) {
        const int32_t row = minimap_first_row + r;
        if (row < 0 || row >= VIEW_TABLE_ROWS) continue;
        for (int32_t c = -MARGIN; c < b.w; c++) {
            const int32_t col = minimap_first_col + c;
            if (col < 0 || col >= VIEW_TABLE_COLS) continue;
            const int32_t g = view_cell_table[size_t(row)][size_t(col)];
            if (g < 0 || g >= VIEW_CELL_OFF_MAP || g >= MAP_GRID_TILES) continue;
            seen.cell[size_t(g)] = (r + MARGIN) * CELL_PACK + (c + MARGIN);
            tiles.from = std::min(tiles.from, size_t(g));
            tiles.to = std::max(tiles.to, size_t(g) + 1);
            left = std::min(left, g % MAP_GRID_SIDE);
            right = std::max(right, g % MAP_GRID_SIDE);
            top = std::min(top, g / MAP_GRID_SIDE);
            bottom = std::max(bottom, g / MAP_GRID_SIDE);
        }
    }
    picture.written.fill(0);
    repaint(b, MinimapClip{b.x - 1, b.y, b.x + 2 * b.w, b.y + b.h});
    picture.tiles = tiles.from < tiles.to ? tiles : Stretch{};
    picture.rect = right < 0 ? Rect{}
                             : Rect{size_t(top * MAP_GRID_SIDE + left), size_t(right - left + 1), size_t(bottom - top + 1)};
    picture.key = key;
    picture.ticks = frame_tick_count;
    picture.valid = true;
}

void note(int32_t t) {
    if (changed_count < MAX_CHANGED) changed[size_t(changed_count++)] = t;
    else changed_overflow = true;
}

// Large stretches first, then the blocks of a stretch that differs, then the
// tiles of a block that differs: a grid the brush changed in one place is
// read about once.
template <typename T>
void find_changes(const MapGrid<T>& now, const MapGrid<T>& was, Stretch s) {
    constexpr size_t STRETCH = 4096, BLOCK = 256;
    for (size_t far = s.from; far < s.to && !changed_overflow; far += STRETCH) {
        const size_t end = std::min(far + STRETCH, s.to);
        if (std::memcmp(&now[far], &was[far], (end - far) * sizeof(T)) == 0) continue;
        for (size_t at = far; at < end && !changed_overflow; at += BLOCK) {
            const size_t n = std::min(BLOCK, end - at);
            if (std::memcmp(&now[at], &was[at], n * sizeof(T)) == 0) continue;
            for (size_t i = at; i < at + n; i++)
                if (now[i] != was[i]) note(int32_t(i));
        }
    }
}

// Tiles whose figures or building records now show otherwise. Most tiles
// have neither: rows of them are passed over in one sweep.
void find_kind_changes(const Rect& rect) {
    auto check = [](size_t t) {
        if ((map_figure_ids[t] || (map_terrain[t] & TERRAIN_BUILDING) || seen.kind[t]) &&
            minimap_tile_kind(t) != seen.kind[t])
            note(int32_t(t));
    };
    // Eight tiles at a time: figure ids, building bits and kinds seen.
    using Tiles8 = uint16_t __attribute__((vector_size(16)));
    using Kinds8 = uint8_t __attribute__((vector_size(8)));
    for (size_t row = 0; row < rect.rows && !changed_overflow; row++) {
        const size_t from = rect.from + row * MAP_GRID_SIDE, to = from + rect.width;
        Tiles8 any{};
        size_t at = from;
        for (; at + 8 <= to; at += 8) {
            Tiles8 figures, terrain;
            Kinds8 kinds;
            std::memcpy(&figures, &map_figure_ids[at], sizeof figures);
            std::memcpy(&terrain, &map_terrain[at], sizeof terrain);
            std::memcpy(&kinds, &seen.kind[at], sizeof kinds);
            any |= figures | (terrain & uint16_t{TERRAIN_BUILDING}) | __builtin_convertvector(kinds, Tiles8);
        }
        uint64_t words[2];
        std::memcpy(words, &any, sizeof words);
        for (; at < to; at++)
            words[0] |= uint64_t(uint16_t(map_figure_ids[at])) | (map_terrain[at] & TERRAIN_BUILDING) | seen.kind[at];
        if (words[0] | words[1])
            for (size_t t = from; t < to; t++) check(t);
    }
}

// Up to MAX_AREAS rectangles; one that meets another, or one too many, joins it.
struct Areas {
    std::array<MinimapClip, MAX_AREAS> r{};
    int32_t n = 0;
    void add(MinimapClip c) {
        for (int32_t i = 0; i < n; i++) {
            MinimapClip& a = r[size_t(i)];
            if (c.x0 <= a.x1 + 2 && a.x0 <= c.x1 + 2 && c.y0 <= a.y1 + 1 && a.y0 <= c.y1 + 1) {
                a = {std::min(a.x0, c.x0), std::min(a.y0, c.y0), std::max(a.x1, c.x1), std::max(a.y1, c.y1)};
                return;
            }
        }
        if (n < MAX_AREAS) {
            r[size_t(n++)] = c;
            return;
        }
        MinimapClip& a = r[0];
        a = {std::min(a.x0, c.x0), std::min(a.y0, c.y0), std::max(a.x1, c.x1), std::max(a.y1, c.y1)};
    }
};

void add_picture(Areas& areas, int32_t sx, int32_t sy, uint16_t terrain, uint8_t footprint, uint8_t bits,
                 uint8_t kind) {
    if (!(terrain & TERRAIN_BUILDING) || !(footprint & FOOTPRINT_ANCHOR)) return;
    const int32_t id = minimap_picture_of(bits, kind);
    if (!id) return;
    const int32_t top = sy - (cityview_size_tiles(bits) - 1);
    // A pixel of slack round the picture costs little and forgives any offset.
    areas.add({sx - 2, top - 2, sx + image_width(id) + 2, top + image_height(id) + 2});
}

// The rectangles the changed tiles paint in, before and after; the tiles are
// then seen as they are now.
void changed_areas(const MinimapBox& b, Areas& areas) {
    for (int32_t i = 0; i < changed_count; i++) {
        const size_t t = size_t(changed[size_t(i)]);
        const int32_t cell = seen.cell[t];
        if (cell >= 0) {
            const int32_t r = cell / CELL_PACK - MARGIN, c = cell % CELL_PACK - MARGIN;
            const int32_t row = minimap_first_row + r;
            const int32_t sx = b.x - (row & 1) + 2 * c, sy = b.y + r;
            areas.add({sx, sy, sx + 2, sy + 1});
            add_picture(areas, sx, sy, seen.terrain[t], seen.footprint[t], seen.bits[t], seen.kind[t]);
            add_picture(areas, sx, sy, map_terrain[t], map_footprint_pos[t], map_tile_bits[t], minimap_tile_kind(t));
        }
        see_tile(t);
    }
}

void blit(const MinimapBox& b) {
    const int32_t span = span_width(b);
    for (int32_t r = 0; r < b.h; r++) {
        uint16_t* row = blit_span(b.x - 1, b.y + r, span);
        const size_t at = size_t(r) * size_t(span);
        const int32_t from = picture.run_from[size_t(r)], to = picture.run_to[size_t(r)];
        if (picture.solid[size_t(r)]) {
            std::memcpy(row + from, &picture.pixels[at + size_t(from)], size_t(to - from) * 2);
            continue;
        }
        for (int32_t i = from; i < to; i++)
            if (picture.written[at + size_t(i)]) row[i] = picture.pixels[at + size_t(i)];
    }
}

}  // namespace

int minimap_cached_draw(const MinimapBox& box) {
    if (!fits(box)) return 0;
    const Key key = current_key(box);
    if (!picture.valid || !(picture.key == key)) {
        build(box, key);
    } else {
        changed_count = 0;
        changed_overflow = false;
        const Stretch s = picture.tiles;
        find_changes(map_terrain, seen.terrain, s);
        find_changes(map_building_ids, seen.buildings, s);
        find_changes(map_figure_ids, seen.figures, s);
        find_changes(map_tile_bits, seen.bits, s);
        find_changes(map_footprint_pos, seen.footprint, s);
        find_changes(map_random, seen.random, s);
        // Figures and buildings change their records only as the city runs.
        if (picture.ticks != frame_tick_count && !changed_overflow) {
            find_kind_changes(picture.rect);
            picture.ticks = frame_tick_count;
        }
        if (changed_overflow) {
            build(box, key);
        } else {
            Areas areas;
            changed_areas(box, areas);
            for (int32_t i = 0; i < areas.n; i++) repaint(box, areas.r[size_t(i)]);
        }
    }
    blit(box);
    return 1;
}

void minimap_cache_clear() { picture.valid = false; }
