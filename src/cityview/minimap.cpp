#include "cityview/minimap.h"

#include <algorithm>

#include "map/building.h"
#include "cityview/cell_walk.h"
#include "cityview/minimap_cache.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "graphics/blit.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/shapes.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"

int32_t minimap_x0, minimap_y0, minimap_x1, minimap_y1;
int32_t minimap_first_col, minimap_first_row;

inline constexpr uint16_t MINIMAP_FRAME_COLOUR = 0xE70B;

namespace {

// Rows and columns of margin visited around the box so that building
// pictures anchored just outside still reach into it.
constexpr int32_t MARGIN = 4;

int32_t group(int32_t g) { return image_group_start[g]; }

// The window steps shared by drawing and picking.
void place_window(int32_t x, int32_t y, int32_t w, int32_t h) {
    minimap_x0 = x;
    minimap_y0 = y;
    minimap_x1 = x + 2 * w;
    minimap_y1 = y + h;
    minimap_first_col = (VIEW_TABLE_COLS - w) / 2;
    minimap_first_row = (VIEW_TABLE_ROWS - h) / 2;
    const ViewGeometry& v = view_geometry;
    if ((map_geometry.map_width - w) / 2 > 0) {
        if (v.draw_col < minimap_first_col) minimap_first_col = v.draw_col;
        else if (v.draw_col > minimap_first_col + w - v.cols) minimap_first_col = v.draw_col - w + v.cols;
    }
    if ((2 * map_geometry.map_height - h) / 2 > 0) {
        if (v.draw_row < minimap_first_row) minimap_first_row = v.draw_row;
        else if (v.draw_row > minimap_first_row + h - v.rows) minimap_first_row = v.draw_row - h + v.rows;
    }
    minimap_first_row &= ~1;
}

struct MiniCell {
    int32_t x, y;  // screen position of the cell's left pixel
    int32_t g;     // table entry
    bool inside;
};

// Calls fn(MiniCell) for every cell of the box and its margin in drawing
// order; stops early when fn returns true.
template <typename Fn>
void walk_cells(int32_t x, int32_t y, int32_t w, int32_t h, Fn fn) {
    for (int32_t r = -MARGIN; r < h + MARGIN; r++) {
        int32_t row = minimap_first_row + r;
        if (row < 0 || row >= VIEW_TABLE_ROWS) continue;
        const ViewCellRow& cells = view_cell_table[static_cast<size_t>(row)];
        int32_t sy = y + r, sx0 = x - (row & 1);
        for (int32_t c = -MARGIN; c < w; c++) {
            int32_t col = minimap_first_col + c;
            if (col < 0 || col >= VIEW_TABLE_COLS) continue;
            bool inside = r >= 0 && r < h && c >= 0;
            if (fn(MiniCell{sx0 + 2 * c, sy, cells[static_cast<size_t>(col)], inside})) return;
        }
    }
}

uint16_t dot_colour(int32_t figure_class) {
    bool wide_green = screen_pixel_format == PIXEL_FORMAT_565;
    if (figure_class == 1) return wide_green ? 0xF000 : 0x7800;
    static constexpr uint16_t enemy_565[3] = {0x7800, 0x181F, 0x080F};
    static constexpr uint16_t enemy_555[3] = {0x3C00, 0x0C1F, 0x041F};
    int32_t climate = scenario_settings.climate <= 2 ? scenario_settings.climate : 0;
    return wide_green ? enemy_565[climate] : enemy_555[climate];
}

// The two pixels a cell shows, read once per draw from the swatch images.
struct Pair {
    uint16_t left = 0, right = 0;
    bool set = false;
};

struct Palette {
    Pair land[8], water[4], trees[4], rock[4], meadow[4];
    Pair road, aqueduct, wall, house, building, reservoir, off_map;
    uint16_t soldier, enemy;
};

Pair pair_of(int32_t id) {
    Pair p;
    p.set = image_pixel_pair(id, &p.left, &p.right) != 0;
    return p;
}

void fill_palette(Palette& p) {
    for (int32_t i = 0; i < 8; i++) p.land[i] = pair_of(group(IMAGE_GROUP_MINIMAP_LAND) + i);
    for (int32_t i = 0; i < 4; i++) {
        p.water[i] = pair_of(group(IMAGE_GROUP_MINIMAP_WATER) + i);
        p.trees[i] = pair_of(group(IMAGE_GROUP_MINIMAP_TREES) + i);
        p.rock[i] = pair_of(group(IMAGE_GROUP_MINIMAP_ROCK) + i);
        p.meadow[i] = pair_of(group(IMAGE_GROUP_MINIMAP_MEADOW) + i);
    }
    p.road = pair_of(group(IMAGE_GROUP_MINIMAP_ROAD));
    p.aqueduct = pair_of(group(IMAGE_GROUP_MINIMAP_AQUEDUCTS));
    p.wall = pair_of(group(IMAGE_GROUP_MINIMAP_WALLS));
    p.house = pair_of(group(IMAGE_GROUP_MINIMAP_HOUSES));
    p.building = pair_of(group(IMAGE_GROUP_MINIMAP_BUILDINGS));
    p.reservoir = pair_of(group(IMAGE_GROUP_MINIMAP_AQUEDUCTS) - 1);
    p.off_map = pair_of(group(IMAGE_GROUP_MINIMAP_OFF_MAP));
    p.soldier = dot_colour(1);
    p.enemy = dot_colour(2);
}

const Pair& terrain_swatch(const Palette& p, uint16_t terrain, uint8_t random) {
    if (terrain & TERRAIN_WATER) return p.water[random & 3];
    if (terrain & (TERRAIN_SHRUB | TERRAIN_TREE)) return p.trees[random & 3];
    if (terrain & (TERRAIN_ROCK | TERRAIN_CLIFF)) return p.rock[random & 3];
    if (terrain & TERRAIN_ROAD) return p.road;
    if (terrain & TERRAIN_AQUEDUCT) return p.aqueduct;
    if (terrain & TERRAIN_WALL) return p.wall;
    if (terrain & TERRAIN_MEADOW) return p.meadow[random & 3];
    return p.land[random & 7];
}

// Paints the cells of one row straight into the back buffer; cells of the
// margin paint only the larger building pictures.
struct Painter {
    const Palette& palette;
    uint16_t* row = nullptr;  // from the box's x - 1: odd rows start one pixel left
    int32_t row_x = 0;

    int32_t clip_x0 = 0, clip_x1 = 0;  // the columns a stroke repaint may write

    void put(const MiniCell& c, uint16_t left, uint16_t right) const {
        if (!c.inside || !row) return;
        // Two 16-bit stores: on odd rows a pair starts at an odd pixel, where
        // a single 32-bit store would be misaligned.
        uint16_t* at = row + (c.x - row_x);
        if (c.x >= clip_x0 && c.x < clip_x1) at[0] = left;
        if (c.x + 1 >= clip_x0 && c.x + 1 < clip_x1) at[1] = right;
    }
    void put(const MiniCell& c, const Pair& p) const {
        if (p.set) put(c, p.left, p.right);
    }

    void building(const MiniCell& c, size_t t, const BuildingRecord* b) const {
        int32_t n = cityview_size_tiles(map_tile_bits[t]);
        bool house = b && b->house_size, reservoir = b && !house && b->type == BUILDING_RESERVOIR;
        if (n == 1) {
            put(c, house ? palette.house : reservoir ? palette.reservoir : palette.building);
            return;
        }
        if (n < 2) return;
        int32_t base = house ? group(IMAGE_GROUP_MINIMAP_HOUSES)
                       : reservoir ? group(IMAGE_GROUP_MINIMAP_AQUEDUCTS) - 1
                                   : group(IMAGE_GROUP_MINIMAP_BUILDINGS);
        image_draw(base + n - 1, c.x, c.y - (n - 1));
    }

    void cell(const MiniCell& c) const {
        if (c.g >= VIEW_CELL_OFF_MAP) {
            put(c, palette.off_map);
            return;
        }
        size_t t = static_cast<size_t>(c.g);
        uint16_t terrain = map_terrain[t];
        // A cell of the margin can only show a larger building's picture,
        // drawn from its anchor: every other margin cell is passed over.
        if (!c.inside && (!(terrain & TERRAIN_BUILDING) || !(map_footprint_pos[t] & FOOTPRINT_ANCHOR))) return;
        const BuildingRecord* b = nullptr;
        if (terrain & TERRAIN_BUILDING) {
            b = building_get(map_building_ids[t]);
            if (b && b->type == BUILDING_FORT_GROUND) terrain = 0;
        }
        if (map_figure_ids[t]) {
            if (int32_t figure_class = minimap_figure_class(map_figure_ids[t])) {
                uint16_t dot = figure_class == 1 ? palette.soldier : palette.enemy;
                put(c, dot, dot);
                return;
            }
        }
        if (terrain & TERRAIN_BUILDING) {
            if (map_footprint_pos[t] & FOOTPRINT_ANCHOR) building(c, t, b);
            return;
        }
        if (c.inside) put(c, terrain_swatch(palette, terrain, map_random[t]));
    }
};

void draw_view_frame(int32_t x, int32_t y, int32_t w) {
    const ViewGeometry& v = view_geometry;
    int32_t left = x + 2 * (v.draw_col - minimap_first_col) - 2;
    if (left < x) left = x;
    // Kept inside the box's right edge (2 pixels a cell).
    if (left + 2 * v.cols + 4 > x + 2 * w) left -= 2;
    shape_draw_rect(left, y + v.draw_row - minimap_first_row + 2, 2 * v.cols + 4, v.rows - 4, MINIMAP_FRAME_COLOUR);
}

}  // namespace

int32_t minimap_figure_class(int32_t first_figure_id) {
    int32_t found = 0;
    int32_t id = first_figure_id;
    // Bounded like every walk of a tile's list: a cycle from a damaged file ends.
    for (int32_t steps = 0; steps < FIGURE_CAPACITY - 1 && figure_id_valid(id) && !found; steps++) {
        const FigureRecord& f = figure_records[id];
        if (f.type >= FIGURE_LEGION_JAVELIN && f.type <= FIGURE_LEGION_HEAVY) found = 1;
        else if (f.type >= FIGURE_ENEMY_43 && f.type <= FIGURE_ENEMY_LEGION_HEAVY) found = 2;
        else if (f.type == FIGURE_NATIVE && f.action_state == 159) found = 2;
        id = f.next_on_tile;
    }
    return found;
}

void minimap_paint(const MinimapBox& box, const MinimapClip& clip) {
    const int32_t x = box.x, y = box.y, width = box.w, height = box.h;
    screen_clip_left = std::max(x, clip.x0);
    screen_clip_right = std::min(x + 2 * width, clip.x1);
    screen_clip_top = std::max(y, clip.y0);
    screen_clip_bottom = std::min(y + height, clip.y1);
    Palette palette;
    fill_palette(palette);
    Painter painter{palette};
    painter.row_x = x - 1;
    painter.clip_x0 = clip.x0;
    painter.clip_x1 = clip.x1;
    // Pictures of the margin reach at most MARGIN rows and columns into the box.
    const int32_t r_from = std::max(-MARGIN, clip.y0 - y - MARGIN), r_to = std::min(height + MARGIN, clip.y1 - y + MARGIN);
    const int32_t c_from = std::max(-MARGIN, (clip.x0 - x) / 2 - MARGIN - 1), c_to = std::min(width, (clip.x1 - x) / 2 + 1);
    // The cells of walk_cells, row by row, so the row's span is found once.
    for (int32_t r = r_from; r < r_to; r++) {
        const int32_t row = minimap_first_row + r;
        if (row < 0 || row >= VIEW_TABLE_ROWS) continue;
        const ViewCellRow& cells = view_cell_table[static_cast<size_t>(row)];
        const int32_t sy = y + r, sx0 = x - (row & 1);
        const bool row_inside = r >= 0 && r < height;
        const bool row_clipped = sy >= clip.y0 && sy < clip.y1;
        painter.row = row_inside && row_clipped ? blit_span(x - 1, sy, 2 * width + 1) : nullptr;
        const int32_t first = std::max(c_from, -minimap_first_col);
        const int32_t last = std::min(c_to, VIEW_TABLE_COLS - minimap_first_col);
        for (int32_t c = first; c < last; c++)
            painter.cell(MiniCell{sx0 + 2 * c, sy, cells[static_cast<size_t>(minimap_first_col + c)], row_inside && c >= 0});
    }
}

uint8_t minimap_tile_kind(size_t t) {
    uint8_t kind = 0;
    if (map_figure_ids[t]) kind = static_cast<uint8_t>(minimap_figure_class(map_figure_ids[t]) << 4);
    if (map_terrain[t] & TERRAIN_BUILDING) {
        const BuildingRecord* b = building_get(map_building_ids[t]);
        kind |= !b ? 1 : b->type == BUILDING_FORT_GROUND ? 2 : b->house_size ? 3 : b->type == BUILDING_RESERVOIR ? 4 : 5;
    }
    return kind;
}

int32_t minimap_picture_of(uint8_t tile_bits, uint8_t kind) {
    int32_t n = cityview_size_tiles(tile_bits);
    const int32_t building = kind & 15;
    // A figure's dot takes the anchor's place; the fort's ground shows as land.
    if ((kind >> 4) != 0 || building == 0 || building == 2 || n < 2) return 0;
    int32_t base = building == 3   ? group(IMAGE_GROUP_MINIMAP_HOUSES)
                   : building == 4 ? group(IMAGE_GROUP_MINIMAP_AQUEDUCTS) - 1
                                   : group(IMAGE_GROUP_MINIMAP_BUILDINGS);
    return base + n - 1;
}

int minimap_palette_key(uint16_t* key, int32_t count) {
    Palette p;
    fill_palette(p);
    const Pair* pairs[] = {&p.road, &p.aqueduct, &p.wall, &p.house, &p.building, &p.reservoir, &p.off_map};
    int32_t n = 0;
    auto add = [&](const Pair& pair) {
        if (n + 3 > count) return;
        key[n++] = pair.left;
        key[n++] = pair.right;
        key[n++] = pair.set;
    };
    for (const Pair& pair : p.land) add(pair);
    for (const Pair* group_pairs : {p.water, p.trees, p.rock, p.meadow})
        for (int32_t i = 0; i < 4; i++) add(group_pairs[i]);
    for (const Pair* pair : pairs) add(*pair);
    if (n + 2 <= count) {
        key[n++] = p.soldier;
        key[n++] = p.enemy;
    }
    return n;
}

void minimap_draw(int32_t x, int32_t y, int32_t width, int32_t height) {
    place_window(x, y, width, height);
    const MinimapBox box{x, y, width, height};
    // The editor's brush changes a few tiles a frame: its picture is kept
    // and only what changed is painted again.
    // The kept picture compares the tiles with those it was painted from, so
    // a whole paint between leaves it good.
    if (!editor_mode || !minimap_cached_draw(box)) minimap_paint(box, MinimapClip{x - 1, y, x + 2 * width, y + height});
    draw_view_frame(x, y, width);
    screen_clip_left = 0;
    screen_clip_right = screen_width;
    screen_clip_top = 0;
    screen_clip_bottom = screen_height;
}

int32_t minimap_pick(int32_t x, int32_t y, int32_t width, int32_t height) {
    place_window(x, y, width, height);
    int32_t result = 0;
    walk_cells(x, y, width, height, [&](const MiniCell& c) {
        if (c.y != mouse_y || (c.x != mouse_x && c.x + 1 != mouse_x)) return false;
        result = c.g >= VIEW_CELL_OFF_MAP ? 0 : c.g;
        return true;
    });
    return result;
}
