// What the items of the game's and the editor's menu bars do: the file,
// options and help entries and the editor's File and points entries. The
// menu bar's tables name these callbacks; each reads button_param1 and
// switches windows through ui_window_id.
#pragma once
#include <cstdint>

void menu_game_to_start_menu();
void menu_game_replay();
void menu_game_load();
void menu_game_save();
void menu_exit();
void menu_display_options_open();
void menu_sound_options_open();
void menu_speed_options_open();
void menu_help_contents();
void menu_help_about();
void menu_mouse_help_cycle();
void menu_warnings_toggle();
// The texts of the mouse-help and warnings items from the settings.
void menu_items_from_settings();

// The editor's File entry.
void menu_editor_new_map();
void menu_editor_load_map();
void menu_editor_save_map();
// The editor's points entry: every point of one kind back to unset.
void editor_menu_clear_herd_points();
void editor_menu_clear_fishing_points();
void editor_menu_clear_invasion_points();
