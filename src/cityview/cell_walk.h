// The window of the cell table every draw pass walks: from the camera cell
// (draw_col, draw_row), 8 rows above the view to 5 below and 4 columns left
// to 2 right, so tall buildings and figures anchored outside reach into it.
// Used by the draw passes and the overlays only.
#pragma once
#include <cstdint>

#include "cityview/draw_passes.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "map/grid.h"

struct ViewCell {
    int32_t j;     // column inside the window, 0 = 4 columns left of the view
    int32_t x, y;  // screen position of the cell's diamond box
    int32_t g;     // the table entry: a grid offset or the off-map marker + image
    int32_t i;     // row inside the window, 0 = 8 rows above the view
};

// Calls row_fn(each) for each row of the window inside the table, top to
// bottom; each(fn) calls fn(ViewCell) for the row's cells, left to right, so
// a pass can sweep one row several times.
template <typename RowFn>
void cityview_walk_rows(RowFn row_fn) {
    const ViewGeometry& v = view_geometry;
    int32_t first_row = v.draw_row - 8, first_col = v.draw_col - 4;
    int32_t row_count = v.rows + 14, col_count = v.cols + 7;
    for (int32_t i = 0; i < row_count; i++) {
        int32_t row = first_row + i;
        if (row < 0 || row >= VIEW_TABLE_ROWS) continue;
        const ViewCellRow& cells = view_cell_table[static_cast<size_t>(row)];
        int32_t y = v.origin_y - 135 + 15 * i;
        int32_t x0 = v.origin_x - 240 - (row & 1 ? 30 : 0);
        auto each = [&](auto fn) {
            for (int32_t j = 0; j < col_count; j++) {
                int32_t col = first_col + j;
                if (col < 0 || col >= VIEW_TABLE_COLS) continue;
                fn(ViewCell{j, x0 + 60 * j, y, cells[static_cast<size_t>(col)], i});
            }
        };
        row_fn(each);
    }
}

// How many times the late pass draws the figure: once in flight, once more
// leaving a building.
inline int cityview_late_draws(const FigureRecord& r) {
    return (r.free_position && r.ghost == 0) + (r.in_building_ticks != 0);
}

// Asks for the whole of a figure's record, both its cache lines: the draw
// reads fields from either half.
inline void cityview_prefetch_figure(int32_t id) {
    const char* r = reinterpret_cast<const char*>(&figure_records[id]);
    __builtin_prefetch(r);
    __builtin_prefetch(r + sizeof(FigureRecord) - 1);
}

// Calls fn(id) for each figure in the tile's list, in order. The walk ends at
// an id outside the array and after as many steps as there are figures, so a
// cyclic list from a damaged file cannot hang a frame.
template <typename Fn>
void cityview_walk_figures(int32_t grid_offset, Fn fn) {
    int32_t id = map_figure_ids[static_cast<size_t>(grid_offset)];
    for (int32_t steps = 0; steps < FIGURE_CAPACITY - 1 && figure_id_valid(id); steps++) {
        // The next record is asked for while this figure is drawn.
        if (int32_t next = figure_records[id].next_on_tile; figure_id_valid(next))
            cityview_prefetch_figure(next);
        fn(id);
        id = figure_records[id].next_on_tile;
    }
}

// The row passes' walk of a cell's figures: fn(id) for each, and each one
// the late pass draws is noted for it (draw_passes.h), so that pass does not
// walk the lists again.
template <typename Fn>
void cityview_walk_figures_noting_late(const ViewCell& c, Fn fn) {
    cityview_walk_figures(c.g, [&](int32_t f) {
        fn(f);
        if (cityview_late_draws(figure_records[f])) cityview_late_figures_note(f, c.i, c.j);
    });
}

// Tiles of a footprint by its size code in map_tile_bits: 1..5, 0 for a code
// that names no size.
inline int32_t cityview_size_tiles(uint8_t tile_bits) {
    switch (tile_bits & TILE_SIZE_MASK) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 3;
        case 4: return 4;
        case 8: return 5;
        default: return 0;
    }
}

// Calls fn(ViewCell) for every cell of the window, row by row.
template <typename Fn>
void cityview_walk_cells(Fn fn) {
    cityview_walk_rows([&](auto each) { each(fn); });
}
