// The editor panel's buttons: two page buttons, then the terrain and point
// tools in a grid of three; param1 is the editor tool or sub-menu code.
#include "ui/editor_panel.h"

#define TOOL_BUTTON(x, y, kind, offset, code) \
    {x, y, 39, 26, kind, IMAGE_GROUP_EDITOR_BUTTONS, offset, sidepanel_editor_tool_click, ui_callback_none, 1, 0, 0, code, 0}

ImageButton editor_panel_buttons[EDITOR_PANEL_BUTTONS] = {
    {7, 123, 71, 23, BUTTON_NORMAL, IMAGE_GROUP_EDITOR_BUTTONS, 45, sidepanel_editor_page_click, ui_callback_none, 1, 0, 0, 0, 0},
    {84, 123, 71, 23, BUTTON_NORMAL, IMAGE_GROUP_EDITOR_BUTTONS, 48, sidepanel_editor_page_click, ui_callback_none, 1, 0, 0, 1, 0},
    TOOL_BUTTON(13, 267, BUTTON_RADIO, 0, 0),    // clear land
    TOOL_BUTTON(63, 267, BUTTON_RADIO, 3, 1),    // trees
    TOOL_BUTTON(113, 267, BUTTON_RADIO, 6, 2),   // water
    TOOL_BUTTON(13, 303, BUTTON_RADIO, 21, 7),   // land height sub-menu
    TOOL_BUTTON(63, 303, BUTTON_RADIO, 12, 4),   // shrub
    TOOL_BUTTON(113, 303, BUTTON_RADIO, 15, 5),  // rock
    TOOL_BUTTON(13, 339, BUTTON_RADIO, 18, 6),   // meadow
    TOOL_BUTTON(63, 339, BUTTON_RADIO, 30, 10),  // road
    TOOL_BUTTON(113, 339, BUTTON_NORMAL, 24, 8), // brush size sub-menu
    TOOL_BUTTON(13, 375, BUTTON_RADIO, 9, 3),    // earthquake point
    TOOL_BUTTON(63, 375, BUTTON_RADIO, 39, 13),  // invasion points sub-menu
    TOOL_BUTTON(113, 375, BUTTON_RADIO, 42, 14), // entry and exit points sub-menu
    TOOL_BUTTON(13, 411, BUTTON_RADIO, 33, 17),  // river entry and exit sub-menu
    TOOL_BUTTON(63, 411, BUTTON_RADIO, 27, 20),  // native buildings sub-menu
    TOOL_BUTTON(113, 411, BUTTON_RADIO, 51, 24), // fishing and herd points sub-menu
};
