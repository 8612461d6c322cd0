// View geometry of the city view: the view rectangle per resolution, the
// screen-cell table that says which tile is drawn in which cell for the
// current orientation, picking and finding cells. Set up by start-up, the side
// panel and the resolution change; the table is rebuilt on every rotation, new
// map, map load and view reset. Read by the draw passes, the camera, the
// minimap, the footprint anchoring and the wall passability grid.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "map/view_orientation.h"

inline constexpr int32_t VIEW_TABLE_ROWS = 325;
inline constexpr int32_t VIEW_TABLE_COLS = 165;
// An entry at or above the marker holds no tile; entry - marker is the image
// drawn there (the map-edge image).
inline constexpr int32_t VIEW_CELL_OFF_MAP = 0x0FFF0000;

using ViewCellRow = std::array<int32_t, VIEW_TABLE_COLS>;
extern std::array<ViewCellRow, VIEW_TABLE_ROWS> view_cell_table;

struct ViewGeometry {
    int32_t origin_x, origin_y;
    int32_t cols, rows;
    int32_t tile_w, tile_h;
    int32_t half_w, half_h;
    int32_t w3half, h3half;
    int32_t w2, h2;
    int32_t clip_right, clip_bottom;  // exclusive edges of the view
    int32_t draw_col, draw_row;       // camera cell of the frame being drawn
    int32_t pick_screen_x, pick_screen_y;
    uint32_t anim_last_ms;
    int32_t anim_step;  // 1 in a frame in which view animations advance
    int32_t cityview_closeup_figure_x, cityview_closeup_figure_y;
};
extern ViewGeometry view_geometry;

void cityview_set_geometry(int32_t map_width, int32_t map_height, int32_t origin_x, int32_t origin_y,
                           int32_t cols, int32_t rows, int32_t tile_w, int32_t tile_h);
// The view sizes by screen_width for the open and the collapsed side panel,
// and for the close-up of a figure in its information window.
void cityview_setup_normal();
void cityview_setup_wide();
void cityview_setup_closeup();

void cityview_clear_table();
// Refills the view-cell table for an orientation; any value but 0, 2, 4 or 6
// builds orientation 0 (and cityview_orientation becomes 0). The second
// argument is ignored.
void cityview_build_table(int32_t orientation, int32_t unused);
// The table entry at (row, col); the off-map marker outside the table.
inline int32_t cityview_cell(int32_t row, int32_t col) {
    if (row < 0 || row >= VIEW_TABLE_ROWS || col < 0 || col >= VIEW_TABLE_COLS) return VIEW_CELL_OFF_MAP;
    return view_cell_table[static_cast<size_t>(row)][static_cast<size_t>(col)];
}
// Column and row of the cell holding the tile in map_result_x, map_result_y;
// both 0 when no cell holds it.
void cityview_find_cell(int32_t grid_offset);
// Grid offset of the tile under the mouse, 0 outside the view or off the map;
// leaves pick_screen_x, pick_screen_y set.
int32_t cityview_pick();

int32_t cityview_cols();
int32_t cityview_rows();
int32_t cityview_pixel_width();
int32_t cityview_pixel_height();
