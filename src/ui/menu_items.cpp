/*
 * Carries out the menu commands, mostly by setting ui_window_id and asking for a redraw; the
 * drop-down has already restored the window below, so the id set here stays. The two help toggles
 * instead keep the drop-down open and write a new text number into the game bar's item table. The
 * points commands reset scenario coordinates and mark the map as unsaved.
 */
#include "ui/menu_items.h"

#include "cityview/overlay.h"
#include "map/construction.h"
#include "map/undo.h"
#include "scenario/mapfile.h"
#include "map/scenario_settings.h"
#include "platform/keys.h"
#include "shell/settings.h"
#include "shell/window_id.h"
#include "ui/file_dialog.h"
#include "ui/menu_bar.h"
#include "ui/message_window.h"
#include "ui/option_windows.h"
#include "ui/ui_hooks.h"
#include "ui/window.h"
#include "ui/window_frame.h"

namespace {

// Game bar entry 3 (help): item 2 names the mouse-help level, item 3 the warnings.
constexpr int32_t GAME_HELP_ENTRY = 2;
// Indices from 0, one less than the item numbers.
constexpr int32_t HELP_MOUSE_ITEM = 1;
constexpr int32_t HELP_WARNINGS_ITEM = 2;

void set_item_text(int32_t item, int32_t text) {
    MenuBarEntry& e = game_menu_bar[GAME_HELP_ENTRY];
    // An entry without items, or with too few, is left alone.
    if (e.items && item < e.item_count) e.items[item].text = static_cast<int16_t>(text);
}

// Both arrays must have the same length N, or the call does not compile. A coordinate of -1 means
// unset.
template <int N>
void clear_points(int16_t (&x)[N], int16_t (&y)[N]) {
    for (int i = 0; i < N; i++) x[i] = y[i] = -1;
    mapfile_saved = 0;
}

}  // namespace

void menu_game_to_start_menu() {
    undo_valid = 0;
    map_style = 0;
    ui_window_id = WINDOW_START_MENU;
    ui_redraw = 1;
}

void menu_game_replay() {
    build_tool = 0;
    if (scenario_game_type != GAME_TYPE_CAMPAIGN) {
        // Without the hook no scenario is started, but the city view still comes back.
        if (ui_hooks.scenario_start) ui_hooks.scenario_start(mapfile_name_field, sizeof mapfile_name_field);
        window_back_to_city();
    } else {
        ui_window_id = WINDOW_MISSION_CHOICE;
        ui_redraw = 1;
    }
}


// Posts an Escape key press instead of quitting here, so leaving takes whatever path that key
// takes.
void menu_exit() { ui_post_key_down(KEY_ESCAPE); }

void menu_display_options_open() {
    ui_window_id = WINDOW_DISPLAY_OPTIONS;
    // Each options window has its own slot (2, 3 and 4), reset on every opening.
    window_open_anim[2] = 0;
    ui_redraw = 1;
}

void menu_sound_options_open() {
    // Runs before the window opens, ahead of any change made in it.
    sound_options_remember();
    ui_window_id = WINDOW_SOUND_OPTIONS;
    window_open_anim[3] = 0;
    ui_redraw = 1;
}

void menu_speed_options_open() {
    speed_options_remember();
    ui_window_id = WINDOW_SPEED_OPTIONS;
    window_open_anim[4] = 0;
    ui_redraw = 1;
}

void menu_help_contents() { msgwin_open(332, 0); }
void menu_help_about() { msgwin_open(331, 0); }

void menu_mouse_help_cycle() {
    // A level the settings file left out of range shows as level 2 and a
    // click settles it there, so the item's text and the level agree.
    settings_mouse_help = settings_mouse_help == 0 ? 1 : settings_mouse_help == 2 ? 0 : 2;
    // Levels go 0, 1, 2 and back to 0, shown by texts 2, 3 and 4.
    set_item_text(HELP_MOUSE_ITEM, settings_mouse_help + 2);
    // Keeps the drop-down up so that the changed text is seen.
    menu_stay_open = 1;
}

void menu_warnings_toggle() {
    settings_warnings_on = settings_warnings_on ? 0 : 1;
    set_item_text(HELP_WARNINGS_ITEM, settings_warnings_on ? 6 : 5);
    menu_stay_open = 1;
}

void menu_items_from_settings() {
    // Only the shown text is limited: a stored level of 9 shows as level 2 and stays 9 until the
    // item is clicked.
    int32_t level = settings_mouse_help == 0 || settings_mouse_help == 1 ? settings_mouse_help : 2;
    set_item_text(HELP_MOUSE_ITEM, level + 2);
    set_item_text(HELP_WARNINGS_ITEM, settings_warnings_on ? 6 : 5);
}


void editor_menu_clear_herd_points() {
    clear_points(scenario_map_settings.herd_point_x, scenario_map_settings.herd_point_y);
}
void editor_menu_clear_fishing_points() {
    clear_points(scenario_map_settings.fishing_point_x, scenario_map_settings.fishing_point_y);
}
void editor_menu_clear_invasion_points() {
    clear_points(scenario_map_settings.invasion_point_x, scenario_map_settings.invasion_point_y);
}
