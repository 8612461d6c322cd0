/*
 * Draws over the finished rows. The row pass empties a list and fills it in drawing order, and
 * cityview_draw_late uses it up in one walk of the same window, so the two orders must match. If
 * the list overflows or no row pass has run, that walk reads each tile's figures instead. The tile
 * values and the price label do not touch the list.
 */
#include <array>

#include "map/building.h"
#include "map/city_record.h"
#include "cityview/cell_walk.h"
#include "cityview/draw_passes.h"
#include "cityview/overlay.h"
#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "cityview/debug_switches.h"
#include "map/construction.h"
#include "map/route_flood.h"
#include "map/routing.h"
#include "figures/figure_tile.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/settings.h"

namespace {

struct LateFigure {
    int32_t id;
    int32_t row, col;  // the cell inside the window
};
// A figure is noted once for each draw that cityview_late_draws counts, at most two, hence two
// places per figure.
constexpr int32_t LATE_MAX = 2 * FIGURE_CAPACITY;
std::array<LateFigure, LATE_MAX> late_figures;
int32_t late_count;
int late_noted;  // 1 while the list holds this frame's figures
int late_hippodromes;  // the row pass met a hippodrome in the window

}  // namespace

void cityview_late_figures_begin() {
    late_count = 0;
    late_noted = 1;
    late_hippodromes = 0;
}

void cityview_late_hippodrome_note() { late_hippodromes = 1; }

void cityview_late_figures_note(int32_t figure_id, int32_t row, int32_t col) {
    // One entry for each draw. A full list clears late_noted, which turns the frame's remaining
    // notes into nothing and sends the late pass to the tiles' own lists, so a cut-off list is not
    // drawn from.
    for (int k = cityview_late_draws(figure_records[figure_id]); k > 0 && late_noted; k--) {
        if (late_count == LATE_MAX) late_noted = 0;
        else late_figures[static_cast<size_t>(late_count++)] = {figure_id, row, col};
    }
}

void cityview_draw_late(int32_t mode) {
    int noted = late_noted;
    // The list serves one pass: a late pass with no row pass before it would otherwise draw old
    // entries.
    late_noted = 0;
    // Nothing in flight or leaving a building, and no hippodrome top to draw
    // (the overlays draw none): no walk of the window.
    if (noted && late_count == 0 && (!late_hippodromes || map_style != 0)) return;
    // Index of the first entry not yet drawn. It only moves forward, so an entry out of walk order
    // would hold back those after it.
    int32_t next = 0;
    cityview_walk_rows([&](auto each) {
        each([&](ViewCell c) {
            if (c.g >= VIEW_CELL_OFF_MAP) return;
            if (noted) {
                for (; next < late_count && late_figures[static_cast<size_t>(next)].row == c.i &&
                       late_figures[static_cast<size_t>(next)].col == c.j;
                     next++)
                    cityview_draw_figure(late_figures[static_cast<size_t>(next)].id, c.x, c.y, mode);
                return;
            }
            cityview_walk_figures(c.g, [&](int32_t f) {
                for (int k = cityview_late_draws(figure_records[f]); k > 0; k--) cityview_draw_figure(f, c.x, c.y, mode);
            });
        });
        // The hippodrome tops take a second sweep, after the whole row's figures, and so cover
        // them.
        if (map_style != 0) return;
        each([](ViewCell c) {
            if (c.g >= VIEW_CELL_OFF_MAP) return;
            size_t t = static_cast<size_t>(c.g);
            if (!(map_footprint_pos[t] & FOOTPRINT_ANCHOR) || map_building_ids[t] == 0) return;
            const BuildingRecord* b = building_get(map_building_ids[t]);
            int32_t id = map_images[t];
            const ImageRecord* image = image_record(id);
            if (!b || b->type != BUILDING_HIPPODROME || !image || image->anim_frames == 0) return;
            int32_t n = cityview_size_tiles(map_tile_bits[t]);
            if (n > 0)
                image_draw(id + 1, c.x + image->sprite_offset_x, cityview_picture_top(id, c.y, n) + image->sprite_offset_y);
        });
    });
}

static int32_t debug_value(int32_t g) {
    size_t t = static_cast<size_t>(g);
    const BuildingRecord* b = building_get(map_building_ids[t]);
    // A zeroed record stands in on tiles without a building, so the views of building fields give
    // 0 there, which is not drawn.
    static const BuildingRecord none{};
    if (!b) b = &none;
    switch (settings_debug_view) {
        case 0: return map_building_ids[t];
        case 1: return map_terrain[t];
        case 2: return map_tile_bits[t];
        case 3: return map_images[t];
        case 4: return map_footprint_pos[t];
        case 5: return map_aqueduct_shape[t];
        case 6: return map_random[t];
        case 7: return map_figure_ids[t];
        case 8: return map_bridge[t];
        case 9: return static_cast<int8_t>(route_grid_citizen[t]);
        case 10: return route_distance[t];
        case 11: return b->has_water_access;
        case 12: return b->houses_covered;
        case 13: return b->no_contact_with_rome;
        case 14: return b->damage_risk;
        case 15: return b->house_population;
        case 16: return map_desirability[t];
        case 17: return map_elevation[t];
        case 18: return static_cast<int8_t>(route_grid_water[t]);
        case 19: return static_cast<int8_t>(route_grid_noncitizen[t]);
        case 20: return map_tile_damage[t];
        case 21: return figure_count_on_tile(g);
        case 22: return map_rubble_type[t];
        case 23: return map_legion_presence[t];
        case 24: return static_cast<int8_t>(route_grid_walls[t]);
        case 25: return map_road_network[t];
        case 26: return map_road_network_band[t];
        default: return 0;
    }
}

void cityview_draw_debug_value(int32_t x, int32_t y, int32_t grid_offset) {
    int32_t v = debug_value(grid_offset);
    if (v == 0) return;
    // The sign is shown by colour alone: -3 is drawn as 3 in 0xF800.
    text_draw_number(v < 0 ? -v : v, ' ', " ", x + 24, y + 10, FONT_NORMAL_SPACED, v < 0 ? 0xF800 : 0xFFFF);
}

void cityview_draw_debug_values() {
    if (!debug_evolve_info_on && !debug_building_info_on && !debug_figure_info_on) return;
    const ViewGeometry& v = view_geometry;
    for (int32_t r = 0; r < v.rows; r++) {
        int32_t row = v.draw_row + r;
        // One column more than the view holds, because odd rows start 30 pixels further left and
        // would leave a gap at the right edge.
        for (int32_t c = 0; c <= v.cols; c++) {
            int32_t g = cityview_cell(row, v.draw_col + c);
            if (g >= VIEW_CELL_OFF_MAP) continue;
            cityview_draw_debug_value(v.origin_x + 60 * c - (row & 1 ? 30 : 0), v.origin_y + 15 * r - 15, g);
        }
    }
}

void cityview_draw_cost_label() {
    if (map_geometry.cursor_grid_offset == 0 || mouse_edge_scroll != 0 || build_price == 0) return;
    const ViewGeometry& v = view_geometry;
    // The label is not drawn inside cityview_draw, so it sets the clip to the view itself and
    // restores the screen's afterwards.
    screen_clip_left = v.origin_x;
    screen_clip_right = v.clip_right;
    screen_clip_top = v.origin_y;
    screen_clip_bottom = v.clip_bottom;
    int32_t colour = city_current_record().treasury < build_price ? 0xF800 : 0xFAC1;
    int32_t x = v.pick_screen_x + v.tile_w, y = v.pick_screen_y - v.half_h;
    // The copy in colour 0, one pixel right and down, goes first so that it lies under the label
    // as a shadow.
    text_draw_number(build_price, '@', " ", x + 1, y + 1, FONT_NORMAL_SPACED, 0);
    text_draw_number(build_price, '@', " ", x, y, FONT_NORMAL_SPACED, colour);
    // A price is shown once; the next label needs build_price set again.
    build_price = 0;
    screen_clip_left = 0;
    screen_clip_right = screen_width;
    screen_clip_top = 0;
    screen_clip_bottom = screen_height;
}
