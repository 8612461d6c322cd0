/*
 * Draws the city window back to front, map before side panel, and offers input to the menu bar,
 * the side panel and the construction mouse in turn until one takes it.
 */
#include "cityview/window_city.h"

#include "cityview/camera.h"
#include "cityview/cityview.h"
#include "cityview/draw_passes.h"
#include "map/construction.h"
#include "shell/frame.h"
#include "shell/mouse.h"
#include "ui/construction_mouse.h"
#include "ui/editor_panel.h"
#include "ui/menu_bar.h"
#include "ui/sidepanel.h"

void window_city_draw_background() { sidepanel_draw(); }

void window_city_draw_foreground() {
    if (editor_mode) {
        // The scenario page of the editor panel covers the map.
        if (editor_panel_page != 1) cityview_draw_at_camera();
        sidepanel_draw_foreground();
        return;
    }
    cityview_draw_at_camera();
    sidepanel_draw_foreground();
    cityview_draw_cost_label();
}

void window_city_handle_input() {
    if (menu_bar_input()) return;
    // Scrolling comes before the side panel's turn, so input the panel takes does not stop it.
    camera_scroll(mouse_edge_scroll_step());
    if (sidepanel_input()) return;
    ui_construction_mouse();
}
