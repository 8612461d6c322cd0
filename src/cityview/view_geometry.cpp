/*
 * Keeps the measurements of the view rectangle and the table from screen cells to tiles. A setup
 * call fills view_geometry, by screen width or at the fixed close-up size, and
 * cityview_build_table fills view_cell_table for one orientation. cityview_pick needs both to turn
 * a mouse position into a cell and then a grid offset, while cityview_find_cell searches the table
 * the other way. Odd rows sit half a tile to the left of even ones.
 */
#include "cityview/view_geometry.h"

#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "shell/display.h"
#include "shell/log.h"
#include "shell/mouse.h"

std::array<ViewCellRow, VIEW_TABLE_ROWS> view_cell_table;
ViewGeometry view_geometry;

void cityview_set_geometry(int32_t map_width, int32_t map_height, int32_t origin_x, int32_t origin_y,
                           int32_t cols, int32_t rows, int32_t tile_w, int32_t tile_h) {
    ViewGeometry& v = view_geometry;
    v.origin_x = origin_x;
    v.origin_y = origin_y;
    v.cols = cols;
    v.rows = rows;
    v.tile_w = tile_w;
    v.tile_h = tile_h;
    v.half_w = tile_w / 2;
    v.half_h = tile_h / 2;
    v.w3half = tile_w + v.half_w;
    v.h3half = tile_h + v.half_h;
    v.w2 = 2 * tile_w;
    v.h2 = 2 * tile_h;
    // The two pixels between neighbouring tiles are not counted after the last one: 8 columns of
    // 58 from x 0 end at 60 * 8 - 2 = 478.
    v.clip_right = origin_x + (tile_w + 2) * cols - 2;
    v.clip_bottom = origin_y + (rows - 1) * v.half_h;
    // cityview_pick adds this camera cell to the cell it finds, so a setup call also resets where
    // picks read the table.
    v.draw_col = map_width / 2;
    v.draw_row = map_height;
}

namespace {

struct ViewSize {
    int32_t width, normal_cols, wide_cols, rows;
};
constexpr ViewSize view_sizes[] = {{640, 8, 10, 31}, {800, 10, 12, 39}, {1024, 14, 16, 50}};

void setup_by_width(int wide) {
    // A width missing from view_sizes keeps 8 by 31, wide or not.
    int32_t cols = 8, rows = 31;
    for (const ViewSize& s : view_sizes) {
        if (s.width == screen_width) {
            cols = wide ? s.wide_cols : s.normal_cols;
            rows = s.rows;
        }
    }
    cityview_set_geometry(MAP_GRID_SIDE, MAP_GRID_SIDE, 0, 24, cols, rows, 58, 30);
}

}  // namespace

void cityview_setup_normal() { setup_by_width(0); }
void cityview_setup_wide() { setup_by_width(1); }
void cityview_setup_closeup() { cityview_set_geometry(MAP_GRID_SIDE, MAP_GRID_SIDE, 0, 24, 5, 15, 58, 30); }

static int32_t edge_entry() { return VIEW_CELL_OFF_MAP + image_group_start[IMAGE_GROUP_MAP_EDGE]; }

void cityview_clear_table() {
    int32_t edge = edge_entry();
    for (ViewCellRow& row : view_cell_table) row.fill(edge);
}

void cityview_build_table(int32_t orientation, int32_t) {
    if (orientation != 0 && orientation != 2 && orientation != 4 && orientation != 6) {
        log_line("ERR:View orientation out of range", nullptr, log_number(orientation));
        orientation = 0;
        cityview_orientation = 0;
    }
    cityview_clear_table();
    int32_t edge = edge_entry();
    for (int32_t y = 0; y < MAP_GRID_SIDE; y++) {
        for (int32_t x = 0; x < MAP_GRID_SIDE; x++) {
            int32_t g = MAP_GRID_SIDE * y + x;
            int32_t r, k;
            switch (orientation) {
                case 0: r = 1 + x + y; k = 164 + x - y; break;
                case 2: r = 164 - x + y; k = 1 + x + y; break;
                case 4: r = 323 - x - y; k = 164 - x + y; break;
                default: r = 164 + x - y; k = 323 - x - y; break;
            }
            // Turned views put one corner of the off-map border ring a row past
            // the table; that corner is never drawn, so it is left out.
            if (r >= VIEW_TABLE_ROWS || k / 2 >= VIEW_TABLE_COLS) continue;
            // r + k is odd in all four cases, so the row already tells the bit that k / 2 drops
            // and no two tiles share a cell. In orientation 0, x 10 and y 4 give r 15 and k 170,
            // so column 85.
            view_cell_table[static_cast<size_t>(r)][static_cast<size_t>(k / 2)] = map_images[g] >= 6 ? g : edge;
        }
    }
}

void cityview_find_cell(int32_t grid_offset) {
    for (int32_t r = 0; r < VIEW_TABLE_ROWS; r++) {
        for (int32_t c = 0; c < VIEW_TABLE_COLS; c++) {
            int32_t e = view_cell_table[static_cast<size_t>(r)][static_cast<size_t>(c)];
            // The marker test keeps an edge entry passed as grid_offset from matching.
            if (e < VIEW_CELL_OFF_MAP && e == grid_offset) {
                map_result_x = c;
                map_result_y = r;
                return;
            }
        }
    }
    map_result_x = 0;
    map_result_y = 0;
}

int32_t cityview_pick() {
    const ViewGeometry& v = view_geometry;
    if (mouse_x < v.origin_x || mouse_x >= v.origin_x + (v.tile_w + 2) * v.cols) return 0;
    if (mouse_y < v.origin_y || mouse_y >= v.origin_y + v.rows * v.half_h) return 0;
    int32_t dx = mouse_x - v.origin_x, dy = mouse_y - v.origin_y;
    int32_t qy = dy / v.half_h, ry = dy % v.half_h;
    int32_t qx = dx / (v.half_w + 1), rx = (dx % (v.half_w + 1)) / 2;
    int32_t row = qy, col = qx / 2;
    // Two diamonds meet in each box, split by a falling diagonal when qx + qy is even and a rising
    // one when odd. Mouse (100, 60) with origin (0, 24) gives qx 3, rx 5, qy 2, ry 6: odd, and 11
    // < 14, so row 2, column 1.
    if ((qx + qy) % 2 == 0) {
        if (ry > rx) row = qy + 1;
        else if (qx % 2 == 1 && qy % 2 == 1) col = qx / 2 + 1;
    } else if (ry + rx >= v.half_h - 1) {
        row = qy + 1;
        if (qx % 2 == 1 && qy % 2 == 0) col = qx / 2 + 1;
    }
    // The left edge of the picked diamond and the height of its middle, not its top: (60, 54) for
    // row 2, column 1. Cells without a tile set it too, but the early returns above keep the old
    // values.
    view_geometry.pick_screen_x = v.origin_x + (v.tile_w + 2) * col - (row % 2 ? v.half_w + 1 : 0);
    view_geometry.pick_screen_y = v.origin_y + v.half_h * row;
    // A camera at the far edge of the largest map reaches one row past the
    // table; cells outside it hold no tile.
    int32_t e = cityview_cell(v.draw_row + row, v.draw_col + col);
    return e >= VIEW_CELL_OFF_MAP ? 0 : e;
}

int32_t cityview_cols() { return view_geometry.cols; }
int32_t cityview_rows() { return view_geometry.rows; }
int32_t cityview_pixel_width() { return (view_geometry.tile_w + 2) * view_geometry.cols; }
int32_t cityview_pixel_height() { return view_geometry.rows * view_geometry.half_h; }
