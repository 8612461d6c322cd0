/*
 * Gives the game menu bar its four File items; the load and save items open the same dialog, each
 * with its own savegame function as the action to run.
 */
#include "app/game_file_menu.h"

#include <iterator>

#include "app/savegame.h"
#include "ui/file_dialog.h"
#include "ui/menu_bar.h"
#include "ui/menu_items.h"

namespace {

void load_game() { file_dialog_open_savegame(1, savegame_load); }
void save_game() { file_dialog_open_savegame(0, savegame_save); }

// Keep the load row at the index GAME_FILE_LOAD_ITEM names when adding or moving rows.
MenuItem file_items[] = {
    {0, 1, menu_game_to_start_menu, 0, 0},
    {20, 2, menu_game_replay, 0, 0},
    {40, 3, load_game, 0, 0},  // GAME_FILE_LOAD_ITEM
    {60, 4, save_game, 0, 0},
};

}  // namespace

void game_file_menu_install() {
    menu_bar_entry_items(game_menu_bar[MENU_FILE_ENTRY], file_items, static_cast<int32_t>(std::size(file_items)));
}
