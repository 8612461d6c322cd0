/*
 * Places and animates two kinds of marker figures, working on figure_current_id, which must be set
 * before either action runs. A flag looks up its point by the number in resource and is put there
 * afresh on each call, so it follows a point that is moved. A fishing marker instead drifts in
 * straight lines between offsets around its source tile, choosing the next one when a line is used
 * up.
 */
#include "figures/map_flag.h"

#include <array>

#include "figures/figure.h"
#include "figures/figure_tile.h"
#include "figures/movement.h"
#include "map/grid.h"
#include "map/terrain_images.h"
#include "map/scenario_settings.h"

namespace {


struct MarkerImage {
    int16_t group, offset;
};

// The tests depend on their order: n <= 11 stands for 4..11 only because 1 to 3 were taken above.
// Numbers outside 1..25 also get an image, but the caller then shows no flag.
MarkerImage marker_of(int32_t n) {
    if (n == 1) return {IMAGE_GROUP_MAP_MARKERS, 0};
    if (n == 2) return {IMAGE_GROUP_MAP_MARKERS, 2};
    if (n == 3) return {IMAGE_GROUP_MAP_MARKERS, 3};
    if (n <= 11) return {IMAGE_GROUP_MAP_MARKERS, 1};
    if (n == 12) return {IMAGE_GROUP_MAP_MARKERS, 4};
    if (n == 13) return {IMAGE_GROUP_MAP_MARKERS, 5};
    if (n <= 21) return {IMAGE_GROUP_LEGION_FLAGS, 3};
    return {IMAGE_GROUP_LEGION_FLAGS, 4};
}

struct CircleStep {
    int8_t dx, dy;
};
// Offsets in tiles from the source tile. The first and last are equal, so wrapping from index 8 to
// 0 causes no jump.
constexpr std::array<CircleStep, 9> fish_circle = {{
    {0, 0}, {0, -2}, {-2, 0}, {1, 2}, {2, 0}, {-3, 1}, {4, -3}, {-2, 4}, {0, 0},
}};

}  // namespace

// Leaves x and y unwritten when it returns 0, so callers preset them. Number 7, for example, reads
// invasion point index 3.
int map_flag_point(int32_t n, int32_t* x, int32_t* y) {
    const ScenarioSettings& s = scenario_map_settings;
    if (n == 1) *x = s.earthquake_x, *y = s.earthquake_y;
    else if (n == 2) *x = s.entry_x, *y = s.entry_y;
    else if (n == 3) *x = s.exit_x, *y = s.exit_y;
    else if (n >= 4 && n <= 11) *x = s.invasion_point_x[n - 4], *y = s.invasion_point_y[n - 4];
    else if (n == 12) *x = s.river_entry_x, *y = s.river_entry_y;
    else if (n == 13) *x = s.river_exit_x, *y = s.river_exit_y;
    else if (n >= 14 && n <= 21) *x = s.fishing_point_x[n - 14], *y = s.fishing_point_y[n - 14];
    else if (n >= 22 && n <= 25) *x = s.herd_point_x[n - 22], *y = s.herd_point_y[n - 22];
    else return 0;
    return 1;
}

void figure_action_map_flag() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->anim_frame = static_cast<uint8_t>(f->anim_frame >= 15 ? 0 : f->anim_frame + 1);
    // The frame runs 0..15 and two frames share an image, which gives eight images.
    f->image = static_cast<int16_t>(terrain_group(IMAGE_GROUP_MAP_FLAG) + f->anim_frame / 2);
    // Unlinked while grid_offset still names the old tile; linked again only once the new position
    // is complete.
    figure_tile_unlink(id);
    int32_t x = -1, y = -1;
    int known = map_flag_point(f->resource, &x, &y);
    MarkerImage m = marker_of(f->resource);
    f->cart_image = static_cast<int16_t>(terrain_group(m.group) + m.offset);
    // A point not placed, or placed off the map by a damaged file, shows no
    // flag: the figure stands in no tile list.
    if (!known || !map_tile_inside(x, y)) {
        f->grid_offset = -1;
        return;
    }
    f->x = static_cast<uint8_t>(x);
    f->y = static_cast<uint8_t>(y);
    // A tile is 15 units wide and 7 is its middle: tile 10 gives 157.
    f->exact_x = static_cast<int16_t>(x * 15 + 7);
    f->exact_y = static_cast<int16_t>(y * 15 + 7);
    f->grid_offset = static_cast<int16_t>(map_grid_offset(x, y));
    figure_tile_link(id);
}

void figure_action_fishing_marker() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->route_class = 0;
    f->ghost = 0;
    f->free_position = 1;
    // Moves one unit on every fourth frame only; on the others the move is not even called. It
    // yields 1 once the line is used up, and then the next point is due.
    if (f->anim_frame % 4 == 0 && figure_move_on_line(id, 1)) {
        // Here progress_on_tile holds the index into fish_circle, not progress across a tile.
        int32_t point = f->progress_on_tile + 1;
        if (point > 8 || point < 0) point = 0;
        f->progress_on_tile = static_cast<int8_t>(point);
        int32_t dx = f->source_x + fish_circle[static_cast<size_t>(point)].dx;
        int32_t dy = f->source_y + fish_circle[static_cast<size_t>(point)].dy;
        f->destination_x = static_cast<uint8_t>(dx);
        f->destination_y = static_cast<uint8_t>(dy);
        figure_set_line_destination(id, f->exact_x, f->exact_y, dx * 15, dy * 15, 0);
    }
    // Three frames share an image. Odd ids use 54 / 3 = 18 images from the start of the group,
    // even ids 72 / 3 = 24 images after those 18.
    int32_t frames = (id & 1) ? 54 : 72;
    f->anim_frame = static_cast<uint8_t>(f->anim_frame + 1 >= frames ? 0 : f->anim_frame + 1);
    int32_t first = terrain_group(IMAGE_GROUP_FISH) + ((id & 1) ? 0 : 18);
    f->image = static_cast<int16_t>(first + f->anim_frame / 3);
}
