// The editor's File menu: new map (asked for its size in the list popup),
// load and save through the map-file dialog, the question before the first
// save of a map without an empire, and the dialog's OK and cancel. Owns
// editor_save_asked, the new-map size the list popup writes and the items of
// the editor menu bar's File entry; called by the editor's menu bar, the list
// popup and the map-file dialog's buttons.
#pragma once
#include <cstdint>

extern int32_t editor_save_asked;    // the save question was shown; cleared by a new map
extern int32_t editor_new_map_size;  // the list popup's target: size preset 0..5, 6 none

// Asks before unsaved edits are thrown away; 1 to go on.
int editor_discard_ok();
void editor_new_map_click();
// Makes the empty map of size preset 0..5 and only then marks it saved.
void editor_new_map_make(int32_t size);
void editor_load_map_click();
void editor_save_map_click();
void editor_save_map_anyway();
// OK (button_param1 1) and cancel (0) of the map-file dialog.
void window_mapfile_ok();
// Gives the editor menu bar's File entry its items: new, load, save, exit.
void editor_file_menu_install();
