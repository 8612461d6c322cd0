/*
 * Draws one figure at a fixed cell position and checks where its sprite lands, for walkers,
 * figures sharing a tile or on a wall, and missiles. Each table row fills figure 5 and the map
 * rotation. Drawing it as its own close-up stores the position in view_geometry, which the test
 * compares with cell plus offset minus the sprite offsets 5 and 9.
 */
#include <gtest/gtest.h>

#include "cityview/draw_passes.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "graphics/image_index.h"
#include "map/grid.h"
#include "view_fixture.h"

namespace {

struct PlaceCase {
    const char* what;
    int8_t direction;
    int32_t rotation;
    int8_t progress;
    uint8_t depth, height, free_position;
    int16_t exact_x, exact_y;
    // Missiles show the turn of the map: inside its tile the point (3, 1) gives +4, +4 at rotation
    // 0, +8, -2 at 2, -4, -4 at 4 and -8, +2 at 6, before height is taken off.
    int32_t want_dx, want_dy;  // from the cell, before the sprite offsets
};

const PlaceCase place_cases[] = {
    {"walking, at the end of its step", 2, 0, 15, 0, 0, 0, 0, 0, 29, 15},
    {"walking east, half way", 2, 0, 7, 0, 0, 0, 0, 0, 29 - 2 * 7, 15 - 7},
    {"walking east seen from rotation 2", 2, 2, 7, 0, 0, 0, 0, 0, 29 - 2 * 7, 15 + 7},
    {"second on its tile", 4, 0, 15, 1, 0, 0, 0, 0, 29 + 8, 15},
    {"sixth on its tile", 4, 0, 15, 5, 0, 0, 0, 0, 29, 15 - 16},
    {"on a wall", 4, 0, 15, 0, 18, 0, 0, 0, 29, 15 - 18},
    {"missile, rotation 0", 0, 0, 0, 0, 4, 1, 18, 16, 29 + 2 * (3 - 1), 15 + 4 - 4},
    {"missile, rotation 2", 0, 2, 0, 0, 0, 1, 3, 1, 29 + 8, 15 - 2},
    {"missile, rotation 4", 0, 4, 0, 0, 0, 1, 3, 1, 29 - 4, 15 - 4},
    {"missile, rotation 6", 0, 6, 0, 0, 0, 1, 3, 1, 29 - 8, 15 + 2},
};

TEST(CityViewFigure, PlacedInsideItsCellAndSpreadWhenSharingIt) {
    view_fixture_map(60, 60, 0);
    view_fixture_screen(640, 480, 0);
    image_records[700] = {};
    image_records[700].sprite_offset_x = 5;
    image_records[700].sprite_offset_y = 9;
    for (const PlaceCase& c : place_cases) {
        figure_records[5] = {};
        FigureRecord& f = figure_records[5];
        f.state = FIGURE_STATE_ALIVE;
        f.type = FIGURE_PREFECT;
        f.image = 700;
        f.direction = c.direction;
        f.progress_on_tile = c.progress;
        f.tile_depth = c.depth;
        f.free_position = c.free_position;
        f.exact_x = c.exact_x;
        f.exact_y = c.exact_y;
        // Height lives in one of two fields, chosen by free_position.
        if (c.free_position) f.missile_height = c.height;
        else f.current_height = c.height;
        map_geometry.map_rotation = c.rotation;
        // An impossible position, so a value left by the previous row cannot pass.
        view_geometry.cityview_closeup_figure_x = view_geometry.cityview_closeup_figure_y = -999;
        cityview_draw_figure(5, 100, 200, 5);  // close-up of this figure records where it went
        EXPECT_EQ(view_geometry.cityview_closeup_figure_x, 100 + c.want_dx - 5) << c.what;
        EXPECT_EQ(view_geometry.cityview_closeup_figure_y, 200 + c.want_dy - 9) << c.what;
        // Another figure's close-up leaves it undrawn and unrecorded.
        view_geometry.cityview_closeup_figure_x = -999;
        cityview_draw_figure(5, 100, 200, 6);
        EXPECT_EQ(view_geometry.cityview_closeup_figure_x, -999) << c.what;
    }
    // The rotation is global and would leak into later tests.
    map_geometry.map_rotation = 0;
}

}  // namespace
