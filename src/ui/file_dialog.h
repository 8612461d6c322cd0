// The saved-game dialog (window 13) and the map-file dialog (window 16): the
// file list with its scrolling, the typed name, the checks of a typed name
// and the error title. Opened from the menu bars and the editor's File menu;
// drawn and fed input every frame while shown.
#pragma once
#include <cstddef>
#include <cstdint>

#include "ui/button.h"

inline constexpr int FILE_DIALOG_ROWS = 12;
inline constexpr int FILE_NAME_FIELD_BYTES = 64;
inline constexpr int FILE_NAME_MAX_CHARS = 32;

// Which error the red title names (items of the dialogs' text group).
enum FileDialogError : int32_t {
    FILE_ERROR_MISSING = 2,
    FILE_ERROR_NAME = 6,
    FILE_ERROR_SAVE = 7,
    FILE_ERROR_LOAD = 8,
};

extern char savegame_name_field[FILE_NAME_FIELD_BYTES];
extern char savegame_name_kept[FILE_NAME_FIELD_BYTES];
extern char mapfile_name_field[FILE_NAME_FIELD_BYTES];
// The saved-game and map name fields from their default texts.
void file_dialog_default_names();

extern int32_t file_dialog_count;
extern int32_t file_dialog_scroll;
extern int32_t file_dialog_selected;
extern uint8_t file_dialog_error_countdown;
extern int32_t file_dialog_error;
extern uint8_t file_dialog_load;  // 1 load, 0 save
extern int32_t file_dialog_map_list;
extern int32_t savegame_dialog_saved_window;
extern int32_t file_dialog_hover_row;    // 1-based, 0 none
extern int32_t file_dialog_hover_image;  // 10 + 1-based button, 0 none

// 1 when a typed name may become a file in the start directory: not empty,
// not only blanks, at most 32 characters, no folder separators, no "..",
// no control codes, not starting or ending with '.'.
int file_dialog_name_valid(const char* name);
// The whole name with ext as its extension (a trailing "." + ext is not
// doubled), within the name field's bytes; 0 when they cannot hold it.
int file_name_with_ext(char* name, const char* ext);

// What the saved-game dialog's OK runs on the typed name: the opener's load or
// save of a game, 0 on success; a null action fails.
using FileNameAction = int (*)(const char* name);
void file_dialog_open_savegame(int load, FileNameAction action);
// ok: what the map dialog's OK (button_param1 1) and cancel (0) run; the
// opener's load or save of the typed map.
void file_dialog_open_map(int load, ButtonCallback ok);
// The dialog stays open and names the error in its title for 100 frames.
void file_dialog_fail(int32_t error);
void file_dialog_clear_hover();
// OK's first step: a valid name gets the extension and, in load mode, must
// exist; 1 when the file may be read or written, else the dialog says why.
int file_dialog_ready_name(char* name, const char* ext);

void window_savegame_ok();
void file_dialog_scroll_click();
int window_file_list_drag();
void file_dialog_row_click();

void window_savegame_dialog_input();
void window_mapfile_dialog_input();
void window_savegame_dialog_draw();
void window_mapfile_dialog_draw();
void file_dialog_draw_thumb();
