/*
 * Lets the player pick a legion on the map and then send it to a tile or back to its fort. Picking
 * stores legion_selected and switches to the legion window, whose input runs each frame until an
 * order or a right click returns to the city. Both steps rely on the tile under the mouse being up
 * to date in map_geometry.
 */
#include "ui/legion_orders.h"

#include "cityview/camera.h"
#include "cityview/cityview.h"
#include "map/grid.h"
#include "figures/figure_tile.h"
#include "figures/formation.h"
#include "figures/formation_legion.h"
#include "shell/mouse.h"
#include "shell/sound.h"
#include "shell/window_id.h"
#include "ui/construction_mouse.h"
#include "ui/sidepanel.h"
#include "ui/warnings.h"
#include "ui/window.h"
#include "ui/window_city.h"

namespace {

// A legion away at the distant battle or refusing orders under a curse
// cannot be chosen nor ordered.
const FormationRecord* available_legion(int32_t id) {
    const FormationRecord* m = formation_get(id);
    if (!m || !m->in_use || !m->is_legion) return nullptr;
    if (m->in_distant_battle != 0 || m->cursed_lose_orders != 0) return nullptr;
    return m;
}

void back_to_city() {
    ui_window_id = WINDOW_CITY;
    ui_redraw = 1;
}

}  // namespace

int ui_legion_select() {
    const int32_t offset = map_geometry.cursor_grid_offset;
    if (offset == 0) return 0;
    const int32_t id = figure_legion_on_tile(offset);
    if (!available_legion(id)) return 0;
    legion_selected = id;
    ui_window_id = WINDOW_LEGION_SELECTED;
    ui_redraw = 1;
    return 1;
}

void ui_legion_order() {
    const MapGeometry& g = map_geometry;
    if (g.cursor_grid_offset == 0) {
        back_to_city();
        return;
    }
    // Checked again, as the legion may have become unavailable since it was picked; the window
    // then stays open and no order is given.
    if (!available_legion(legion_selected)) return;
    // A click on the legion's own fort sends it home; any other tile is a move.
    if (formation_fort_at_tile(g.cursor_grid_offset) == legion_selected) {
        formation_legion_order_return(legion_selected);
    } else {
        formation_legion_order_move(g.cursor_x, g.cursor_y, legion_selected);
        sound_stream_play("wavs\\cohort5.wav", 1, 0);
    }
    back_to_city();
}

void window_legion_selected_draw_foreground() {
    cityview_draw_at_camera();
    sidepanel_draw_minimap(0);
    window_city_draw_status_texts();
}

void window_legion_selected_input() {
    ui_tile_under_mouse();
    if (!sidepanel_collapsed) {
        minimap_hover_update();
        if (minimap_click()) return;
    }
    camera_scroll(mouse_edge_scroll_step());
    if (mouse_right_released) {
        warnings_reset();
        back_to_city();
        return;
    }
    // Picked a second time because the scroll may have moved the map under a still mouse, and the
    // order goes to this tile.
    ui_tile_under_mouse();
    if (mouse_left_pressed) ui_legion_order();
}
