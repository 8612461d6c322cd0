#include "editor/editor_file_menu.h"

#include <iterator>

#include "graphics/gfx_load.h"
#include "platform/window.h"
#include "editor/editor_hooks.h"
#include "editor/editor_popups.h"
#include "editor/editor_dialog.h"
#include "scenario/mapfile.h"
#include "map/scenario_settings.h"
#include "shell/file.h"
#include "shell/log.h"
#include "shell/mouse.h"
#include "shell/text.h"
#include "shell/text_groups.h"
#include "shell/window_id.h"
#include "ui/button.h"
#include "ui/file_dialog.h"
#include "ui/menu_bar.h"
#include "ui/menu_items.h"
#include "ui/message_box.h"
#include "ui/popup_value.h"
#include "ui/window.h"

int32_t editor_save_asked;
int32_t editor_new_map_size;

namespace {

constexpr int32_t TEXT_DISCARD_CAPTION = 4;
constexpr int32_t TEXT_DISCARD_QUESTION = 5;

MenuItem file_items[] = {
    {0, 1, editor_new_map_click, 0, 0},
    {20, 2, editor_load_map_click, 0, 0},
    {40, 3, editor_save_map_click, 0, 0},
    {60, 4, menu_exit, 0, 0},
};

}  // namespace

int editor_discard_ok() {
    if (mapfile_saved == 1) return 1;
    text_select(TEXT_GROUP_QUESTIONS, TEXT_DISCARD_CAPTION);
    text_select_second(TEXT_GROUP_QUESTIONS, TEXT_DISCARD_QUESTION);
    int yes = platform_ask_yes_no(text_current, text_current_second);
    // The box took every release that happened while it was up.
    mouse_forget_buttons();
    ui_redraw = 1;
    return yes;
}

void editor_new_map_click() {
    if (!editor_discard_ok()) return;
    // The map counts as saved only once the new one is made: leaving the size
    // list without a choice keeps the edits and their unsaved mark.
    editor_new_map_size = 6;
    editor_list_open(50, 50, 7, TEXT_GROUP_MAP_SIZES, nullptr, nullptr, &editor_new_map_size, 4,
                     {editor_map_size_chosen, &editor_new_map_size});
}

void editor_new_map_make(int32_t size) {
    if (editor_hooks.scenario_init) editor_hooks.scenario_init(nullptr, size);
    mapfile_saved = 1;
    editor_save_asked = 0;
}

void editor_load_map_click() {
    if (!editor_discard_ok()) return;
    file_dialog_open_map(1, window_mapfile_ok);
}

void editor_save_map_click() {
    if (scenario_map_settings.empire_id > 0 || editor_save_asked) {
        file_dialog_open_map(0, window_mapfile_ok);
        return;
    }
    editor_save_asked = 1;
    window_map_save_question_open(editor_save_map_anyway);
}

void editor_save_map_anyway() { file_dialog_open_map(0, window_mapfile_ok); }

void window_mapfile_ok() {
    file_dialog_clear_hover();
    if (button_param1 == 0) {
        window_back_to_city();
        return;
    }
    char* name = mapfile_name_field;
    if (!file_dialog_ready_name(name, "map")) return;
    int ok;
    if (file_dialog_load) {
        // A file that is missing or refused leaves the current map as it was.
        ok = editor_hooks.map_load_and_rebuild ? editor_hooks.map_load_and_rebuild()
                                               : mapfile_load(name) == 0;
        if (ok) {
            mapfile_saved = 1;
            // The loaded map shows in its own climate, and its invaders as its own nation.
            gfx_load_climate(scenario_map_settings.climate);
            gfx_dress_enemies(scenario_map_settings.enemy_id);
        }
    } else {
        ok = mapfile_save(name) == 0;
    }
    file_name_cut_this_ext(name, "map");
    if (!ok) {
        file_dialog_fail(file_dialog_load ? FILE_ERROR_LOAD : FILE_ERROR_SAVE);
        return;
    }
    window_back_to_city();
}

void editor_file_menu_install() {
    menu_bar_entry_items(editor_menu_bar[MENU_FILE_ENTRY], file_items, static_cast<int32_t>(std::size(file_items)));
}
