// Construction mouse handling on the city view: the press that starts a drag,
// each frame of the drag (the editor's tools are applied here), the release
// and the right-click that puts the tool away. Run by the city view's input
// handler once per frame.
#pragma once
#include <cstdint>

#include "map/editor_tools.h"
#include "ui/build_mouse.h"

// Drag state: tiles where the drag began and where it is now.
extern int32_t build_start_x;
extern int32_t build_start_y;
extern int32_t build_end_x;
extern int32_t build_end_y;
// Ends a drag: no building in progress, the four drag tiles zero.
void construction_drag_clear();

// cursor_grid_offset, cursor_x, cursor_y of the map geometry from the view's pick.
void ui_tile_under_mouse();
void ui_construction_press();
void ui_construction_drag();
void ui_construction_release();
// 1 when the right click was taken (a tool was set or another window was up).
int ui_construction_cancel();
// The city view's share of one frame's mouse: picks the tile, then exactly one
// of press, drag, release and cancel by the button edges.
void ui_construction_mouse();
// Points the construction's hooks at the warning lines, the redraw, the
// confirmation popup and the build menu. Run once at start-up.
void construction_hooks_install();
