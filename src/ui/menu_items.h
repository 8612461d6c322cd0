// What the items of the game's and the editor's menu bars do: the game File
// entry's start menu and replay, the options and help entries and the
// editor's points entry (the File entries' map and saved-game items belong to
// the editor's and the game's File menus above the ui). The menu bar's tables
// name these callbacks; each reads button_param1 and switches windows through
// ui_window_id.
#pragma once
#include <cstdint>

void menu_game_to_start_menu();
void menu_game_replay();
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

// The editor's points entry: every point of one kind back to unset.
void editor_menu_clear_herd_points();
void editor_menu_clear_fishing_points();
void editor_menu_clear_invasion_points();
