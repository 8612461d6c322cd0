/*
 * Runs the saved-game and map-file dialogs on one shared set of list, scroll, hover and error
 * state, so only one of them can be in use at a time. An opener stores the action for OK, fills
 * the list, prepares the name field and switches the window; after that the window's input and
 * draw functions work on that state. A click on a row copies its name into the field, and OK or
 * Enter acts on the field, not on the row. Text input slot 2 belongs to the saved-game name and
 * slot 4 to the map name, and the two must stay paired with their fields.
 */
#include "ui/file_dialog.h"

#include <cstring>

#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "shell/bytes.h"
#include "shell/display.h"
#include "shell/file.h"
#include "shell/log.h"
#include "shell/mouse.h"
#include "shell/text.h"
#include "shell/text_groups.h"
#include "shell/window_id.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/textinput.h"
#include "ui/window.h"
#include "ui/window_frame.h"

char savegame_name_field[FILE_NAME_FIELD_BYTES];
// The last name that was loaded or saved with success; opening the dialog copies it over the
// field, so a name typed and then cancelled is forgotten.
char savegame_name_kept[FILE_NAME_FIELD_BYTES];
char mapfile_name_field[FILE_NAME_FIELD_BYTES];

int32_t file_dialog_count;
int32_t file_dialog_scroll;
// The row on the screen that was clicked, not the index in the list: the scroll offset is not
// included.
int32_t file_dialog_selected;
uint8_t file_dialog_error_countdown;
int32_t file_dialog_error = FILE_ERROR_MISSING;
uint8_t file_dialog_load;
int32_t file_dialog_map_list;
// Where cancel and the right click lead from the saved-game dialog; each opening sets it back to
// the city.
int32_t savegame_dialog_saved_window = WINDOW_CITY;
int32_t file_dialog_hover_row;
int32_t file_dialog_hover_image;

namespace {

FileNameAction savegame_action;

ButtonCallback map_ok_action;

// Runs for both OK and cancel, so the opener's callback must read button_param1 and close the
// dialog itself.
void mapfile_ok() {
    if (map_ok_action) map_ok_action();
}


constexpr int32_t TEXT_FILES_HINT = 5;
constexpr int32_t IMAGE_THUMB = 39;  // in the opening group
constexpr int32_t ERROR_FRAMES = 100;
// The name's sunken box: 20 x 2 blocks over the list.
constexpr int32_t NAME_BOX_X = 144, NAME_BOX_Y = 80, NAME_BOX_BLOCKS = 20;

// Rows are 16 pixels high: row 11, the last, spans y 304 to 320. The callback gets the 0-based row
// in button_param1.
constexpr TextButton make_row(int n) {
    return {160, static_cast<int16_t>(128 + 16 * n), 448, static_cast<int16_t>(144 + 16 * n), file_dialog_row_click,
            ui_callback_none, 0, TEXT_BUTTON_LEFT, n, 0};
}
TextButton list_rows[FILE_DIALOG_ROWS] = {make_row(0), make_row(1), make_row(2),  make_row(3),
                                          make_row(4), make_row(5), make_row(6),  make_row(7),
                                          make_row(8), make_row(9), make_row(10), make_row(11)};

constexpr ImageButton image_button(int16_t x, int16_t y, int16_t offset, ButtonCallback cb, int32_t param1) {
    return {x, y, 34, 34, BUTTON_NORMAL, IMAGE_GROUP_DIALOG_BUTTONS, offset, cb, ui_callback_none, 1, 0, 0, param1, 0};
}
// OK, cancel, scroll up, scroll down.
ImageButton savegame_buttons[4] = {
    image_button(344, 335, 0, window_savegame_ok, 1),
    image_button(392, 335, 4, window_savegame_ok, 0),
    image_button(464, 120, 8, file_dialog_scroll_click, 0),
    image_button(464, 300, 12, file_dialog_scroll_click, 1),
};
ImageButton mapfile_buttons[4] = {
    image_button(344, 335, 0, mapfile_ok, 1),
    image_button(392, 335, 4, mapfile_ok, 0),
    image_button(464, 120, 8, file_dialog_scroll_click, 0),
    image_button(464, 300, 12, file_dialog_scroll_click, 1),
};

// Starts the list from the top with no error showing. textinput_entered is cleared too, or an
// Enter left over from before would press OK in the dialog's first frame.
void list_fill(const char* pattern) {
    file_list(pattern);
    file_dialog_count = file_list_count;
    file_dialog_scroll = 0;
    file_dialog_selected = 0;
    file_dialog_error_countdown = 0;
    file_dialog_map_list = 0;
    textinput_entered = 0;
}

// One frame of input, where the first taker ends the frame: Enter, right click, the name box, a
// row, an image button, and last the scroll bar.
void dialog_input(int32_t slot, ImageButton* buttons, void (*ok)(), uint8_t right_window) {
    textinput_activate(slot);
    if (textinput_entered) {
        textinput_entered = 0;
        // The ok functions tell OK from cancel by button_param1, so Enter has to set it as the OK
        // button would.
        button_param1 = 1;
        ok();
        return;
    }
    // Leaves at once without calling ok, so the opener's action does not run.
    if (mouse_right_pressed) {
        ui_window_id = right_window;
        ui_redraw = 1;
        return;
    }
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    if (textinput_click(slot, x0 + NAME_BOX_X, y0 + NAME_BOX_Y, 16 * NAME_BOX_BLOCKS, 32)) return;
    file_dialog_hover_row = button_text_hit(x0, y0, list_rows, FILE_DIALOG_ROWS);
    if (button_text_mouse(x0, y0, list_rows, FILE_DIALOG_ROWS)) return;
    button_image_hover(x0, y0, buttons, 4, 10);
    file_dialog_hover_image = button_hover_image;
    if (button_image_mouse(x0, y0, buttons, 4)) return;
    window_file_list_drag();
}

void dialog_draw(int32_t title_item, int32_t title_x, int32_t slot, ImageButton* buttons) {
    ui_buttons_redraw = 1;
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    ui_draw_panel(x0 + 128, y0 + 40, 24, 21);
    ui_draw_inner_panel(x0 + NAME_BOX_X, y0 + NAME_BOX_Y, NAME_BOX_BLOCKS, 2);
    ui_draw_inner_panel(x0 + 144, y0 + 120, 20, 13);
    // The countdown falls by one per draw, not by time; the draw that takes it from 1 to 0 still
    // shows the error, which makes 100 draws in all.
    if (file_dialog_error_countdown > 0) {
        file_dialog_error_countdown--;
        text_draw_string_centred(TEXT_GROUP_FILES, file_dialog_error, x0 + title_x, y0 + 50, 304, FONT_LARGE_TITLE,
                                 0xF800);
    } else {
        text_draw_string_centred(TEXT_GROUP_FILES, title_item, x0 + title_x, y0 + 50, 304, FONT_LARGE_TITLE, 0xFFFF);
    }
    text_draw_string(TEXT_GROUP_FILES, TEXT_FILES_HINT, x0 + 224, y0 + 342, FONT_NORMAL_BODY, 0xF800);
    for (int32_t n = 0; n < FILE_DIALOG_ROWS; n++) {
        const int32_t i = file_dialog_scroll + n;
        // The list may be shorter than the 12 rows, and entries from index 100 on are not shown,
        // the same limit as in file_dialog_row_click.
        if (i < 0 || i >= file_dialog_count || i >= 100) break;
        char name[sizeof file_list_names[0]];
        std::memcpy(name, file_list_names[i], sizeof name);
        name[sizeof name - 1] = 0;  // listed without the extension
        // The hover row is 1-based with 0 for none, hence n + 1.
        const Font font = file_dialog_hover_row == n + 1 ? FONT_NORMAL_TEXT : FONT_NORMAL_PANEL;
        text_draw(name, x0 + 160, y0 + 130 + 16 * n, font, 0);
    }
    button_image_draw(x0, y0, buttons, 4);
    // This slot is made the active one just while the name and cursor are drawn; the previous one
    // is put back so that drawing does not change where typing goes.
    const int32_t active = textinput_active;
    textinput_active = slot;
    textinput_reset_state();
    text_draw(slot == 2 ? savegame_name_field : mapfile_name_field, x0 + 160, y0 + 90, FONT_NORMAL_TEXT, 0);
    textinput_draw_cursor(x0 + 160, y0 + 91, 0xFFFF);
    textinput_active = active;
    file_dialog_draw_thumb();
}

void open_dialog(uint8_t window, int load, char* field, const char* kept, int32_t slot) {
    ui_window_id = window;
    file_dialog_load = load ? 1 : 0;
    if (kept) {
        // Passing through a zeroed buffer replaces all 64 bytes of the field, so no tail of a
        // longer earlier name remains. The map dialog passes null for kept and goes on with what
        // its field already holds.
        char copy[FILE_NAME_FIELD_BYTES] = {};
        bytes_copy_string(copy, sizeof copy, kept, FILE_NAME_FIELD_BYTES);
        std::memcpy(field, copy, sizeof copy);
    }
    field[FILE_NAME_FIELD_BYTES - 1] = 0;
    textinput_activate_at_end(slot);
    file_dialog_clear_hover();
    ui_redraw = 1;
}

}  // namespace

int file_dialog_name_valid(const char* name) {
    if (!name) return 0;
    size_t n = 0;
    int visible = 0;
    // Runs one step past the limit to notice names that are too long: 32 characters end with n at
    // 32 and pass, 33 end with n at 33 and fail the test below.
    for (; n <= FILE_NAME_MAX_CHARS && name[n]; n++) {
        // Unsigned, so that accented letters above 127 are not negative and taken for control
        // codes.
        const unsigned char c = static_cast<unsigned char>(name[n]);
        if (c < 32 || c == 127 || c == '/' || c == '\\' || c == ':') return 0;
        if (c == '.' && name[n + 1] == '.') return 0;
        if (c != ' ') visible = 1;
    }
    // A name ending in '.' would make a file name with ".." once the extension is added.
    return n <= FILE_NAME_MAX_CHARS && visible && name[0] != '.' && name[n - 1] != '.';
}

int file_name_with_ext(char* name, const char* ext) {
    name[FILE_NAME_FIELD_BYTES - 1] = 0;
    return file_name_put_ext(name, FILE_NAME_FIELD_BYTES, ext);
}

void file_dialog_open_savegame(int load, FileNameAction action) {
    savegame_action = action;
    list_fill("*.sav");
    savegame_dialog_saved_window = WINDOW_CITY;
    open_dialog(WINDOW_SAVEGAME_DIALOG, load, savegame_name_field, savegame_name_kept, 2);
}

void file_dialog_open_map(int load, ButtonCallback ok) {
    map_ok_action = ok;
    list_fill("*.map");
    open_dialog(WINDOW_MAPFILE_DIALOG, load, mapfile_name_field, nullptr, 4);
}

void file_dialog_fail(int32_t error) {
    file_dialog_error = error;
    file_dialog_error_countdown = ERROR_FRAMES;
    ui_redraw = 1;
}

// On success the name is left with its extension on, and the caller has to cut it off again after
// using the file. The name is checked before the extension is added, so the 32 characters do not
// include it.
int file_dialog_ready_name(char* name, const char* ext) {
    if (!file_dialog_name_valid(name) || !file_name_with_ext(name, ext)) {
        file_dialog_fail(FILE_ERROR_NAME);
        return 0;
    }
    if (file_dialog_load && !file_exists_or_cd(name)) {
        // The dialog stays open, so the field goes back to the name without its extension. A save
        // skips this test, since its file need not exist yet.
        file_name_cut_this_ext(name, ext);
        file_dialog_fail(FILE_ERROR_MISSING);
        return 0;
    }
    return 1;
}

void file_dialog_clear_hover() {
    file_dialog_hover_row = 0;
    file_dialog_hover_image = 0;
}

void window_savegame_ok() {
    file_dialog_clear_hover();
    if (button_param1 == 0) {
        ui_window_id = static_cast<uint8_t>(savegame_dialog_saved_window);
        ui_redraw = 1;
        return;
    }
    char* name = savegame_name_field;
    if (!file_dialog_ready_name(name, "sav")) return;
    // Any non-zero result is a failure, and so is having no action.
    const int failed = savegame_action ? savegame_action(name) : 1;
    // Cut before the result is looked at, because the field is shown again after a failure and
    // copied to the kept name after a success.
    file_name_cut_this_ext(name, "sav");
    if (failed) {
        file_dialog_fail(file_dialog_load ? FILE_ERROR_LOAD : FILE_ERROR_SAVE);
        return;
    }
    std::memcpy(savegame_name_kept, name, sizeof savegame_name_kept);
    savegame_name_kept[sizeof savegame_name_kept - 1] = 0;
    window_back_to_city();
}

// Keeps the scroll between 0 and the count less 12, so the last page is always full: 30 files
// scroll to 18 at most.
void file_dialog_scroll_click() {
    if (file_dialog_count <= FILE_DIALOG_ROWS) return;
    if (button_param1 == 0) {
        if (file_dialog_scroll > 0) file_dialog_scroll--;
    } else if (file_dialog_scroll + FILE_DIALOG_ROWS < file_dialog_count) {
        file_dialog_scroll++;
    }
    file_dialog_error_countdown = 0;
}

int window_file_list_drag() {
    if (file_dialog_count <= FILE_DIALOG_ROWS || !mouse_left_down) return 0;
    const int32_t x = mouse_x - screen_ui_x, y = mouse_y - screen_ui_y;
    if (x < 464 || x > 496 || y < 145 || y > 300) return 0;
    int32_t t = y - 145;
    if (t > 130) t = 130;
    // The height on the bar becomes a whole percentage first. With 30 files and the mouse at y
    // 210, t is 65, that is 50 percent, and the scroll is 18 * 50 / 100 = 9. From y 275 down it is
    // the full 18.
    file_dialog_scroll = (file_dialog_count - FILE_DIALOG_ROWS) * (t * 100 / 130) / 100;
    ui_redraw = 1;
    return 1;
}

void file_dialog_row_click() {
    const int32_t n = button_param1;
    const int32_t i = file_dialog_scroll + n;
    if (n < 0 || n >= file_dialog_count || i >= file_dialog_count || i >= 100) return;
    file_dialog_selected = n;
    const int map = ui_window_id == WINDOW_MAPFILE_DIALOG;
    char* field = map ? mapfile_name_field : savegame_name_field;
    std::memset(field, 0, FILE_NAME_FIELD_BYTES);
    // One byte less than the zeroed field is copied, so the name always ends in a zero.
    std::memcpy(field, file_list_names[i], FILE_NAME_FIELD_BYTES - 1);
    textinput_activate_at_end(map ? 4 : 2);
    file_dialog_error_countdown = 0;
}

void window_savegame_dialog_input() { dialog_input(2, savegame_buttons, window_savegame_ok, static_cast<uint8_t>(savegame_dialog_saved_window)); }

void window_mapfile_dialog_input() { dialog_input(4, mapfile_buttons, mapfile_ok, WINDOW_CITY); }

// The load flag doubles as the title's text item: 0 for saving, 1 for loading. The map dialog adds
// 3 and so uses items 3 and 4.
void window_savegame_dialog_draw() { dialog_draw(file_dialog_load, 160, 2, savegame_buttons); }

void window_mapfile_dialog_draw() { dialog_draw(file_dialog_load + 3, 128, 4, mapfile_buttons); }

// The inverse of window_file_list_drag: with 30 files and a scroll of 9, p is 50 and the thumb is
// drawn at y 145 + 65 = 210. A list that fits its rows gets no thumb. When file_dialog_map_list is
// 1 the list has 15 rows and its own bar, with 164 pixels of travel.
void file_dialog_draw_thumb() {
    int32_t id = image_group_start[IMAGE_GROUP_OPENING] + IMAGE_THUMB;
    if (file_dialog_map_list == 1) {
        if (file_dialog_count < 16) return;
        const int32_t p = file_dialog_scroll == 0                       ? 0
                          : file_dialog_scroll + 15 >= file_dialog_count ? 100
                                                                         : file_dialog_scroll * 100 / (file_dialog_count - 15);
        image_draw(id, screen_ui_x + 284, screen_ui_y + 245 + 164 * p / 100);
        return;
    }
    if (file_dialog_count <= FILE_DIALOG_ROWS) return;
    const int32_t p = file_dialog_scroll == 0                                    ? 0
                      : file_dialog_scroll + FILE_DIALOG_ROWS >= file_dialog_count ? 100
                                                                                   : file_dialog_scroll * 100 / (file_dialog_count - FILE_DIALOG_ROWS);
    image_draw(id, screen_ui_x + 472, screen_ui_y + 145 + 130 * p / 100);
}

void file_dialog_default_names() {
    text_select(TEXT_GROUP_DEFAULT_NAMES, 6);
    bytes_copy_string_padded(savegame_name_field, sizeof savegame_name_field, text_current);
    // The kept name needs the default as well, since opening the dialog copies it over the field.
    bytes_copy_string_padded(savegame_name_kept, sizeof savegame_name_kept, text_current);
    text_select(TEXT_GROUP_DEFAULT_NAMES, 7);
    bytes_copy_string_padded(mapfile_name_field, sizeof mapfile_name_field, text_current);
}
