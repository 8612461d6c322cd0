/*
 * Applies the editor's current tool to one tile. Point tools pass through point_accepted, then
 * point_slot finds the pair of scenario coordinates to overwrite; the other editor tools go to the
 * brush. build_press_fresh decides whether a refusal is also posted as a warning.
 */
#include "map/editor_tools.h"

#include "map/brush.h"
#include "map/construction.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/terrain_patterns.h"
#include "map/map_hooks.h"
#include "map/map_saved.h"
#include "map/scenario_settings.h"
#include "shell/warning_post.h"

int32_t build_press_fresh;

namespace {

// A road does not block a point, unlike the rest of the blocking mask.
int tile_free(int32_t o) {
    return (map_terrain[o] & TERRAIN_MASK_BLOCKING & ~TERRAIN_ROAD) == 0;
}

int tile_on_edge(int32_t x, int32_t y) {
    return x == 0 || y == 0 || x == map_geometry.map_width - 1 || y == map_geometry.map_height - 1;
}

// A coordinate of -1 marks a point that is not set, so it is sorted out before the map test.
int point_inside(int32_t x, int32_t y) { return x != -1 && y != -1 && map_tile_inside(x, y); }

// Warnings only on the press, not on every frame of the drag over the tile.
int refuse(int32_t warning) {
    if (build_press_fresh == 1) warning_post(warning);
    return 0;
}

// Points straight into scenario_map_settings, so writing through it changes the scenario. Both
// pointers are null for a tool that has no point.
struct PointSlot {
    int16_t* x;
    int16_t* y;
};

// Turns a number counted from 1 into an array index and pulls strays to the nearest end: with
// count 8, 0 and 1 give 0, 8 gives 7 and 12 gives 7.
int32_t clamp_index(int32_t n, int32_t count) { return n < 1 ? 0 : n > count ? count - 1 : n - 1; }

PointSlot point_slot(int32_t tool) {
    ScenarioSettings& s = scenario_map_settings;
    switch (tool) {
        case TOOL_EARTHQUAKE_POINT: return {&s.earthquake_x, &s.earthquake_y};
        case TOOL_ENTRY_POINT: return {&s.entry_x, &s.entry_y};
        case TOOL_EXIT_POINT: return {&s.exit_x, &s.exit_y};
        case TOOL_RIVER_ENTRY: return {&s.river_entry_x, &s.river_entry_y};
        case TOOL_RIVER_EXIT: return {&s.river_exit_x, &s.river_exit_y};
        case TOOL_INVASION_POINT: {
            int32_t i = clamp_index(editor_invasion_point, 8);
            return {&s.invasion_point_x[i], &s.invasion_point_y[i]};
        }
        case TOOL_FISHING_POINT: {
            int32_t i = clamp_index(editor_fishing_point, 8);
            return {&s.fishing_point_x[i], &s.fishing_point_y[i]};
        }
        case TOOL_HERD_POINT: {
            int32_t i = clamp_index(editor_herd_point, 4);
            return {&s.herd_point_x[i], &s.herd_point_y[i]};
        }
        default: return {nullptr, nullptr};
    }
}

// The checks of each point tool in their order; 1 when the tile qualifies.
int point_accepted(int32_t tool, int32_t x, int32_t y) {
    int32_t o = map_grid_offset(x, y);
    switch (tool) {
        case TOOL_EARTHQUAKE_POINT:
            // The first failed test returns, so a refused tile gets one warning at most.
            if (scenario_map_settings.earthquake_severity == 0) return refuse(WARNING_EDITOR_EARTHQUAKE_OFF);
            if (!tile_free(o)) return refuse(WARNING_EDITOR_POINT_NOT_FREE);
            return 1;
        case TOOL_ENTRY_POINT:
        case TOOL_EXIT_POINT:
        case TOOL_INVASION_POINT:
            if (!tile_free(o)) return refuse(WARNING_EDITOR_POINT_NOT_FREE);
            if (!tile_on_edge(x, y)) return refuse(WARNING_EDITOR_POINT_EDGE);
            return 1;
        case TOOL_FISHING_POINT:
            if (!(map_terrain[o] & TERRAIN_WATER)) return refuse(WARNING_EDITOR_POINT_TERRAIN);
            return 1;
        case TOOL_HERD_POINT:
            if (!tile_free(o)) return refuse(WARNING_EDITOR_POINT_NOT_FREE);
            return 1;
        case TOOL_RIVER_ENTRY:
        case TOOL_RIVER_EXIT:
            // River points skip tile_free, since they have to lie in water.
            if (!tile_on_edge(x, y)) return refuse(WARNING_EDITOR_POINT_EDGE);
            if (!map_water_on_four_sides(o)) return refuse(WARNING_EDITOR_POINT_TERRAIN);
            return 1;
        default: return 0;
    }
}

void place_point(int32_t tool, int32_t x, int32_t y) {
    if (!point_accepted(tool, x, y)) return;
    PointSlot slot = point_slot(tool);
    if (!slot.x) return;
    *slot.x = static_cast<int16_t>(x);
    *slot.y = static_cast<int16_t>(y);
    // Reached only after a point was written, so a refused click does not mark the map as changed.
    mapfile_saved = 0;
    if (tool == TOOL_RIVER_ENTRY || tool == TOOL_RIVER_EXIT) {
        const ScenarioSettings& s = scenario_map_settings;
        // The drifters float from the entry to the exit: without both on the
        // map there is no river for them.
        if (point_inside(s.river_entry_x, s.river_entry_y) && point_inside(s.river_exit_x, s.river_exit_y))
            map_figure_create_map_start(s.river_entry_x, s.river_entry_y, 1);
        // Runs for either river point, even while the other is still unset.
        route_grid_build_water();
    }
}

}  // namespace

// Keep this list in step with point_accepted and point_slot: a tool named only here would be
// refused silently by their default cases, and one named only there would not reach them.
int editor_tool_is_point(int32_t tool) {
    switch (tool) {
        case TOOL_EARTHQUAKE_POINT:
        case TOOL_INVASION_POINT:
        case TOOL_ENTRY_POINT:
        case TOOL_EXIT_POINT:
        case TOOL_RIVER_ENTRY:
        case TOOL_RIVER_EXIT:
        case TOOL_FISHING_POINT:
        case TOOL_HERD_POINT: return 1;
        default: return 0;
    }
}

void build_editor_tool_apply(int32_t x, int32_t y) {
    // Tiles off the map are dropped first, because the point checks index map_terrain directly.
    if (!map_tile_inside(x, y)) return;
    if (editor_tool_is_point(build_tool)) place_point(build_tool, x, y);
    else if (build_tool >= TOOL_EDITOR_FIRST && build_tool <= TOOL_EDITOR_LAST) editor_brush_apply(build_tool, x, y);
}
