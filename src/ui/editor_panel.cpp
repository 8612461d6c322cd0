#include "ui/editor_panel.h"

#include "map/building.h"
#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "map/brush.h"
#include "map/construction.h"
#include "map/routing.h"
#include "ui/editor_status.h"
#include "scenario/mapfile.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "ui/build_menu_list.h"
#include "ui/construction_mouse.h"
#include "ui/sidepanel.h"
#include "ui/textinput.h"
#include "ui/window.h"

int32_t editor_panel_page;
void (*editor_scenario_page_draw)();
int (*editor_scenario_page_input)();

inline constexpr int32_t PAGE_BUTTONS = 2;

namespace {

// Sub-menu buttons open the build menu on an editor category.
struct EditorSubMenu {
    int32_t code;
    int32_t category;
};
constexpr EditorSubMenu editor_sub_menus[] = {
    {8, BUILDMENU_EDITOR_BRUSH},     {14, BUILDMENU_EDITOR_ENTRY_EXIT}, {13, BUILDMENU_EDITOR_INVASION},
    {7, BUILDMENU_EDITOR_HEIGHT},    {17, BUILDMENU_EDITOR_RIVER},      {20, BUILDMENU_EDITOR_NATIVES},
    {24, BUILDMENU_EDITOR_FISH_HERD},
};

// The brush tools and the road by their side-panel code.
int32_t direct_tool(int32_t code) {
    if (code >= 0 && code <= 6) return TOOL_GRASS + code;
    if (code == 10) return BUILDING_ROAD;
    return -1;
}

// The panel button (by its code) that chose the editor tool: a sub-menu's
// tools belong to the sub-menu's button.
int32_t button_of_tool(int32_t tool) {
    switch (tool) {
    case 9: case 11: case 12: return 7;
    case 15: case 16: return 14;
    case 18: case 19: return 17;
    case 21: case 22: case 23: return 20;
    case 25: return 24;
    default: return tool;
    }
}

// On the map view the tool buttons show the tool a drag uses: the button
// that chose it pressed, none when the tool was put away (a right click, the
// scenario page). While a sub-menu is open its own button stays pressed.
void show_chosen_tool() {
    if (ui_window_id != WINDOW_CITY) return;
    const int32_t code = build_tool != 0 ? button_of_tool(editor_tool) : -1;
    for (ImageButton& b : editor_panel_buttons) {
        if (b.kind != BUTTON_RADIO) continue;
        const uint8_t pressed = b.param1 == code ? BUTTON_PRESSED_FRAMES : 0;
        if ((b.pressed != 0) != (pressed != 0)) ui_buttons_redraw = 1;
        b.pressed = pressed;
    }
}

}  // namespace

void sidepanel_editor_tool_click() {
    for (const EditorSubMenu& s : editor_sub_menus) {
        if (s.code == button_param1) {
            buildmenu_open_category(s.category);
            return;
        }
    }
    editor_tool = button_param1;
    int32_t tool = direct_tool(button_param1);
    if (tool >= 0) build_tool = tool;
    building_in_progress = 0;
    build_start_x = build_start_y = build_end_x = build_end_y = 0;
    if (tool == BUILDING_ROAD) route_grid_build_citizen();
    ui_redraw = 1;
}

void sidepanel_editor_page_click() {
    editor_panel_page = button_param1;
    build_tool = 0;
    // The scenario's name is typed on from its end, as in the file dialogs.
    if (editor_panel_page == 1) textinput_activate_at_end(SCENARIO_NAME_SLOT);
    ui_redraw = 1;
}

int editor_panel_foreground_follows() {
    return ui_foreground_follows && ui_window_id == WINDOW_CITY && editor_panel_page == 0;
}

void editor_panel_draw() {
    show_chosen_tool();
    // The scenario page belongs to the map view (and its drop-down menus);
    // the dialogs it opens stand over the map, with none of the page showing
    // around them.
    const int page_shown = ui_window_id == WINDOW_CITY || ui_window_id == WINDOW_MENU_DROPDOWN;
    if (editor_panel_page == 1 && editor_scenario_page_draw && page_shown) editor_scenario_page_draw();
    int32_t x = side_panel_x1;
    image_draw(image_group_start[IMAGE_GROUP_EDITOR_PANEL], x, SIDEPANEL_TOP);
    if (screen_width == 1024) image_draw(image_group_start[IMAGE_GROUP_EDITOR_PANEL] + 2, x, SIDEPANEL_LOWER_Y);
    if (screen_width == 800) image_draw(image_group_start[IMAGE_GROUP_EDITOR_PANEL] + 1, x, SIDEPANEL_LOWER_Y);
    // The buttons and the status box lie where no other part of the panel
    // covers them: drawn here too they would be painted over unseen at every
    // full redraw, as after each brush stroke.
    if (!editor_panel_foreground_follows()) {
        editor_status_box_draw();
        button_image_draw(x, SIDEPANEL_TOP, editor_panel_buttons, EDITOR_PANEL_BUTTONS);
    }
    sidepanel_draw_minimap(1);
}

void editor_panel_draw_foreground() {
    // The scenario page stands in for the map and shows only the two page
    // buttons over the panel.
    show_chosen_tool();
    if (editor_panel_page == 1 && editor_scenario_page_draw) editor_scenario_page_draw();
    int32_t count = editor_panel_page == 1 ? PAGE_BUTTONS : EDITOR_PANEL_BUTTONS;
    button_image_draw(side_panel_x1, SIDEPANEL_TOP, editor_panel_buttons, count);
    sidepanel_draw_minimap(0);
    editor_status_box_draw();
}

namespace {

// The scenario's name and description are fields of the map: typing in them
// is an edit like any other.
void note_scenario_text_edits() {
    static int32_t seen;
    const int32_t edits = textinput_edits[SCENARIO_NAME_SLOT] + textinput_edits[SCENARIO_DESCRIPTION_SLOT];
    if (edits != seen) mapfile_saved = 0;
    seen = edits;
}

}  // namespace

int editor_panel_input() {
    note_scenario_text_edits();
    if (editor_panel_page == 1) {
        if (mouse_right_pressed) {
            editor_panel_page = 0;
            ui_redraw = 1;
            return 1;
        }
        // The scenario page keeps the mouse from the map.
        if (editor_scenario_page_input && editor_scenario_page_input()) return 1;
        button_image_mouse(side_panel_x1, SIDEPANEL_TOP, editor_panel_buttons, PAGE_BUTTONS);
        return 1;
    }
    return button_image_mouse(side_panel_x1, SIDEPANEL_TOP, editor_panel_buttons, EDITOR_PANEL_BUTTONS);
}
