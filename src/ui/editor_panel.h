// The editor's side panel: the tools page with its terrain and point tools
// and the scenario page, its 17 buttons and their callbacks. Drawn by the
// side panel in editor mode; its input runs inside the map view's input step.
#pragma once
#include <cstdint>

#include "graphics/image_groups.h"
#include "ui/button.h"

inline constexpr int32_t EDITOR_PANEL_BUTTONS = 17;

extern int32_t editor_panel_page;  // 0 terrain tools, 1 scenario
// The scenario page itself lives with the editor's dialogs; the program sets
// these at start-up (null: the page shows only the panel's own parts).
extern void (*editor_scenario_page_draw)();
extern int (*editor_scenario_page_input)();
extern ImageButton editor_panel_buttons[EDITOR_PANEL_BUTTONS];

// 1 on the tools page of the city window while a background is drawn for the
// foreground that follows it: that draws the map view, the status box and the
// buttons again straight after, so the background leaves them out.
int editor_panel_foreground_follows();
// The panel picture, its lower extension, the status box and the buttons.
void editor_panel_draw();
void editor_panel_draw_foreground();
// Non-zero when the panel took the mouse.
int editor_panel_input();

void sidepanel_editor_tool_click();
void sidepanel_editor_page_click();
