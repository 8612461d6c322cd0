/*
 * Moves the table cell at the view's top left: by steps, by centring on a tile or by turning the
 * view. Centring and turning work the same way: cityview_find_cell leaves the tile's table cell in
 * map_result_x and map_result_y, and half the view's size is taken off. Scrolling and centring
 * clamp the result themselves, while turning leaves that to the caller.
 */
#include "cityview/camera.h"

#include "city/citysound.h"
#include "cityview/view_geometry.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "shell/mouse.h"

std::array<CameraBookmark, 4> camera_bookmarks;

void camera_clamp() {
    MapGeometry& g = map_geometry;
    int32_t cols = view_geometry.cols, rows = view_geometry.rows;
    // Margins around the map: a width of 160 gives mx = 2, so camera_x runs from 1 to 163 - cols.
    // The right and bottom limits are applied last, so they win when the view is too large for
    // both.
    int32_t mx = (165 - g.map_width) / 2, my = (323 - 2 * g.map_height) / 2;
    if (g.camera_x < mx - 1) g.camera_x = mx - 1;
    if (g.camera_x + cols > 165 - mx) g.camera_x = 165 - mx - cols;
    if (g.camera_y < my) g.camera_y = my;
    if (g.camera_y + rows > 327 - my) g.camera_y = 327 - my - rows;
    g.camera_y &= ~1;
}

void camera_scroll(int32_t direction) {
    // Screen steps by direction: one column across, two tile rows up or down.
    static constexpr int32_t step_x[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr int32_t step_y[8] = {-4, -4, 0, 4, 4, 4, 0, -4};
    if (direction < 0 || direction > 7) return;
    map_geometry.camera_x += step_x[direction];
    map_geometry.camera_y += step_y[direction];
    citysound_halve_counts();
    camera_clamp();
}

void camera_bookmarks_reset() {
    for (CameraBookmark& b : camera_bookmarks) b = {-1, -1};
}

void cityview_centre_on(int32_t grid_offset) {
    cityview_find_cell(grid_offset);
    map_geometry.camera_x = map_result_x - view_geometry.cols / 2;
    map_geometry.camera_y = (map_result_y - view_geometry.rows / 2) & ~1;
    mouse_edge_scroll = 1;
    camera_clamp();
}

// step +2 turns right, -2 left.
static void rotate(int32_t step) {
    MapGeometry& g = map_geometry;
    int32_t cols = view_geometry.cols, rows = view_geometry.rows;
    // Read before the table is rebuilt, since afterwards the same cell may hold another tile. With
    // no tile at the centre the view still turns, but the camera stays.
    int32_t centre = cityview_cell(g.camera_y + rows / 2, g.camera_x + cols / 2);
    cityview_orientation = map_wrap(cityview_orientation + step, 8);
    cityview_build_table(cityview_orientation, 0);
    if (centre >= VIEW_CELL_OFF_MAP) return;
    cityview_find_cell(centre);
    g.camera_x = map_result_x - cols / 2;
    g.camera_y = map_result_y - rows / 2;
    if (cityview_orientation == 0 || cityview_orientation == 4) {
        if (step > 0) g.camera_x += 1;
        else g.camera_y += 2;
    }
}

void cityview_rotate_right() { rotate(2); }
void cityview_rotate_left() { rotate(-2); }

int32_t camera_view_cols() { return cityview_cols(); }
int32_t camera_view_rows() { return cityview_rows(); }
int32_t camera_view_pixel_width() { return cityview_pixel_width(); }
int32_t camera_view_pixel_height() { return cityview_pixel_height(); }
