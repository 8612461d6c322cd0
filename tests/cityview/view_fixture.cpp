/*
 * Puts the map, cell table and view size into a known state, and computes cell positions on its
 * own for tests to compare with picking.
 */
#include "view_fixture.h"

#include "cityview/camera.h"
#include "cityview/view_geometry.h"
#include "map/grid.h"
#include "shell/display.h"

void view_fixture_map(int32_t width, int32_t height, int32_t orientation) {
    map_geometry = {};
    map_geometry_set_size(width, height);
    map_images.fill(0);
    for (int32_t y = 0; y < height; y++)
        for (int32_t x = 0; x < width; x++) map_images[static_cast<size_t>(map_grid_offset(x, y))] = 100;
    cityview_orientation = orientation;
    map_geometry.map_rotation = orientation;
    cityview_build_table(orientation, 0);
}

void view_fixture_screen(int32_t width, int32_t height, int wide) {
    screen_set_geometry(width, height);
    if (wide) cityview_setup_wide();
    else cityview_setup_normal();
}

void view_fixture_cell_centre(int32_t row, int32_t col, int32_t* x, int32_t* y) {
    const ViewGeometry& v = view_geometry;
    // With draw_row 4, row 5 gives r = 1: 15 px down and, being odd, 30 px left. The shift follows
    // the table row, so draw_row should be even.
    int32_t r = row - v.draw_row, c = col - v.draw_col;
    *x = v.origin_x + 60 * c - (row % 2 ? 30 : 0) + 29;
    *y = v.origin_y + 15 * r;
}
