#include "ui/window_city.h"

#include "cityview/camera.h"
#include "cityview/draw_passes.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "ui/construction_mouse.h"
#include "ui/menu_bar.h"
#include "ui/sidepanel.h"

int32_t legion_selected;

void window_city_draw_background() { sidepanel_draw(); }

// The city view (not under the editor's scenario page), the panel's changing
// parts and, in game mode, the pending construction price.
void window_city_draw_foreground() {
    sidepanel_draw_map_foreground();
    if (!editor_mode) cityview_draw_cost_label();
}

// The first step that takes the mouse ends the pass: the menu bar, then the
// side panel; the edge scroll and arrow keys move the camera every frame.
void window_city_handle_input() {
    if (menu_bar_input()) return;
    camera_scroll(mouse_edge_scroll_step());
    if (sidepanel_input()) return;
    ui_construction_mouse();
}
