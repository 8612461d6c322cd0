/*
 * Turns the mouse into construction: a press fixes the start tile, each held frame moves the end
 * tile and updates the preview, and the release builds from start to end. The three steps share
 * building_in_progress, build_press_fresh and the start and end coordinates, and all work on the
 * tile that ui_tile_under_mouse stored in map_geometry, so that must run first. Editor tools
 * differ: they paint during the drag, and their release only rebuilds the routing grids. The last
 * part connects the construction code to the interface and city through construction_hooks.
 */
#include "ui/construction_mouse.h"

#include "map/building.h"
#include "map/city_record.h"
#include "city/building_update.h"
#include "city/finance.h"
#include "city/migration.h"
#include "city/oriented_graphics.h"
#include "city/sim_tick.h"
#include "city/warehouse.h"
#include "cityview/view_geometry.h"
#include "figures/figure_tile.h"
#include "map/brush.h"
#include "map/construction.h"
#include "map/construction_hooks.h"
#include "map/editor_tools.h"
#include "map/elevation.h"
#include "map/grid.h"
#include "map/route_path.h"
#include "map/routing.h"
#include "map/terrain_walls.h"
#include "map/undo.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/window_id.h"
#include "ui/buildmenu.h"
#include "ui/legion_orders.h"
#include "ui/popup_confirm.h"
#include "ui/ui_hooks.h"
#include "ui/warning_checks.h"
#include "ui/warnings.h"
#include "ui/window.h"

// Map tiles of the current drag. The end stays at the last tile on the map when the mouse moves
// off it.
int32_t build_start_x;
int32_t build_start_y;
int32_t build_end_x;
int32_t build_end_y;

// Leaves the chosen tool alone, so the next press can start a new drag with it.
void construction_drag_clear() {
    building_in_progress = 0;
    build_start_x = build_start_y = build_end_x = build_end_y = 0;
}

namespace {

int is_height_tool(int32_t tool) {
    return tool == TOOL_RAISE_LAND || tool == TOOL_LOWER_LAND || tool == TOOL_ACCESS_RAMP;
}

int is_editor_tool(int32_t tool) { return tool >= TOOL_EDITOR_FIRST && tool <= TOOL_EDITOR_LAST; }

// What the editor places through the construction: roads and the natives.
int is_editor_construction(int32_t tool) {
    return tool == BUILDING_ROAD || tool == BUILDING_NATIVE_HUT || tool == BUILDING_NATIVE_CENTRE ||
           tool == BUILDING_NATIVE_CROPS;
}

}  // namespace

// Offset 0 means no tile under the mouse; press and drag test for it, so x and y of 0 alone are
// not the sign.
void ui_tile_under_mouse() {
    MapGeometry& g = map_geometry;
    g.cursor_grid_offset = cityview_pick();
    if (g.cursor_grid_offset == 0) {
        g.cursor_x = g.cursor_y = 0;
        return;
    }
    g.cursor_x = map_offset_x(g.cursor_grid_offset);
    g.cursor_y = map_offset_y(g.cursor_grid_offset);
}

void ui_construction_press() {
    const MapGeometry& g = map_geometry;
    if (g.cursor_grid_offset == 0 || settings_game_paused) return;
    // Start and end begin equal, so a click without movement covers a single tile.
    build_start_x = build_end_x = g.cursor_x;
    build_start_y = build_end_y = g.cursor_y;
    build_start_grid_offset = g.cursor_grid_offset;
    // The offset is checked before it indexes the elevation map; an invalid one counts as height
    // 0.
    build_start_elevation = map_offset_valid(g.cursor_grid_offset) ? map_elevation[g.cursor_grid_offset] : 0;
    // An editor tool paints as it drags and its release arms no undo:
    // nothing reads the grid copies before the next press takes them.
    if (!(is_editor_tool(build_tool) ? undo_snapshot_state() : undo_snapshot())) return;
    building_in_progress = 1;
    // The start tile stays fixed during a drag, so the flood from it is made once here and not
    // again at each move.
    switch (build_tool) {
        case BUILDING_ROAD: route_flood_construction(build_start_x, build_start_y, ROUTE_CONSTRUCTION_ROAD); break;
        case BUILDING_WALL: route_flood_clear_land(build_start_x, build_start_y); break;
        case BUILDING_AQUEDUCT:
        case BUILDING_AQUEDUCT_RESERVOIR:
            route_flood_construction(build_start_x, build_start_y, ROUTE_CONSTRUCTION_AQUEDUCT);
            break;
        default: break;
    }
    // Stays 1 until a drag step has run, which is how the release recognises a click with no held
    // frame.
    build_press_fresh = 1;
}

void ui_construction_drag() {
    MapGeometry& g = map_geometry;
    if (!building_in_progress || g.cursor_grid_offset == 0) return;
    // Remembered for a release that happens off the map.
    g.cursor_last_grid_offset = g.cursor_grid_offset;
    build_end_x = g.cursor_x;
    build_end_y = g.cursor_y;
    // In the editor roads and the native buildings are previewed like any
    // construction; the editor's own tools paint here.
    if (editor_mode && is_editor_tool(build_tool)) build_editor_tool_apply(build_end_x, build_end_y);
    else if (!editor_mode || is_editor_construction(build_tool))
        build_estimate_cost(build_start_x, build_start_y, build_end_x, build_end_y, build_tool);
    build_press_fresh = 0;
}

void ui_construction_release() {
    // A click too short for a drag step still paints its tile once.
    if (editor_mode && building_in_progress && build_press_fresh == 1 && is_editor_tool(build_tool))
        build_editor_tool_apply(build_end_x, build_end_y);
    // Runs at each release in the editor, even when no drag was in progress.
    if (editor_mode) route_grid_build_water();
    // Must follow the short-click test above, which reads the old value.
    build_press_fresh = 1;
    // Height tools end here, after smoothing: no build sound, no placement and no rebuilding of
    // the citizen and wall grids.
    if (is_height_tool(build_tool)) {
        terrain_elevation_smooth();
        building_in_progress = 0;
        return;
    }
    if (!building_in_progress) return;
    // Cleared before placing, so code run by build_place already sees the drag as finished.
    building_in_progress = 0;
    MapGeometry& g = map_geometry;
    if (g.cursor_grid_offset == 0) g.cursor_grid_offset = g.cursor_last_grid_offset;
    if (build_tool > 0) sound_effect_play(SOUND_EFFECT_BUILD1);
    // The painting is done by now, so only the grids that depend on the terrain are brought up to
    // date.
    if (is_editor_tool(build_tool)) {
        route_grid_build_citizen();
        route_grid_build_noncitizen();
        route_grid_build_walls();
        if (construction_hooks.herds_scare) construction_hooks.herds_scare(build_end_x, build_end_y);
        ui_redraw = 1;
        return;
    }
    build_place(city_current, g.map_rotation, build_start_x, build_start_y, build_end_x, build_end_y, build_tool);
    building_refresh_oriented_graphics();
}

int ui_construction_cancel() {
    // Has to be worked out before the lines below reset the tool and the window. The result is 0
    // only on the city map with no tool chosen, when there was nothing to cancel.
    int taken = ui_window_id != WINDOW_CITY || build_tool != 0;
    build_tool = 0;
    construction_drag_clear();
    window_back_to_city();
    return taken;
}

// One branch runs per frame, so a press is never also a drag step: press, hold and release over
// three frames call the three steps in turn. A right release first cancels the tool or window, and
// only if there was nothing to cancel does it open the info window.
void ui_construction_mouse() {
    ui_tile_under_mouse();
    build_preview_ok = 0;
    if (mouse_left_pressed) {
        // A legion standing on the tile takes the press before any tool does.
        if (editor_mode || !ui_legion_select()) ui_construction_press();
    } else if (mouse_left_down) ui_construction_drag();
    else if (mouse_left_released) ui_construction_release();
    else if (mouse_right_released && !ui_construction_cancel() && ui_hooks.info_window_open)
        ui_hooks.info_window_open();
}

namespace {

// The confirm hook takes a bare function without context, so the waiting callback is kept here.
// There is one slot: a second question replaces the first one's callback.
void (*pending_answer)(int yes);

void confirm_answered(int32_t answer, void*) {
    // Only answer 1 counts as yes; any other value is passed on as no.
    if (pending_answer) pending_answer(answer == 1);
}

void ask(int32_t message, void (*on_answer)(int yes)) {
    // Stored before the pop-up opens, so an answer can never reach the previous question's
    // callback.
    pending_answer = on_answer;
    popup_confirm_open(message, {confirm_answered, nullptr}, 2);
}

void redraw() { ui_redraw = 1; }
void cleared_house_homeless(int32_t x, int32_t y, int32_t people) { population_create_homeless(city_current, x, y, people); }
void placement_start() { warning_shown = 0; }
// Walls are refreshed only when building_take_down reports a non-zero result.
void take_down(int32_t building_id) {
    if (building_take_down(building_id)) terrain_refresh_walls();
}
void menu_enables() {
    buildmenu_compute_enables();
    buildmenu_buttons_update();
}

}  // namespace

// Functions whose signature fits are installed directly; the small wrappers above adapt the rest,
// for example by adding city_current. herds_scare is not set here, which is why the release step
// tests it before calling.
void construction_hooks_install() {
    construction_hooks.placement_start = placement_start;
    construction_hooks.warning = warning_show;
    construction_hooks.redraw = redraw;
    construction_hooks.confirm = ask;
    construction_hooks.menu_enables = menu_enables;
    construction_hooks.enemy_near = figure_enemy_near;
    construction_hooks.homeless = cleared_house_homeless;
    construction_hooks.pay = finance_pay_construction;
    construction_hooks.dock_reachable = building_dock_site_reachable;
    construction_hooks.placement_checks = warning_placement_checks;
    construction_hooks.goods_take = warehouses_remove_resource;
    construction_hooks.goods_give = warehouses_add_resource;
    construction_hooks.take_down = take_down;
}
