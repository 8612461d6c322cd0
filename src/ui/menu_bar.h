// The top menu bar and its drop-down menu (WINDOW_MENU_DROPDOWN): the entry
// and item records, the editor's and the game's bars, and the open-menu state.
// The top bar draws the bar; the map view's input opens a drop-down; window 3
// draws and runs it until an item is chosen or a press falls outside.
#pragma once
#include <cstdint>

#include "ui/button.h"

struct MenuItem {
    int16_t y_offset;  // below the drop-down's first row: 0, 20, 40 ...
    int16_t text;      // item number in the entry's text group
    ButtonCallback callback;
    int32_t unused;
    int32_t param;     // handed over in button_param1
};

struct MenuBarEntry {
    int16_t x_left, x_right;  // the first entry's x_left is the bar's start; drawing writes both
    int16_t y;
    int16_t text_group;       // item 0 is the title, items n the drop-down texts
    MenuItem* items;
    int32_t item_count;       // only the low 16 bits count
};

inline constexpr int32_t EDITOR_MENU_ENTRIES = 5;
inline constexpr int32_t GAME_MENU_ENTRIES = 4;
extern MenuBarEntry editor_menu_bar[EDITOR_MENU_ENTRIES];
extern MenuBarEntry game_menu_bar[GAME_MENU_ENTRIES];

// Both bars' File entry comes first. Its commands (the editor's maps, the
// game's saved games) live above the ui, so the module that owns them gives
// the entry its items at start-up; until then the entry drops down empty.
inline constexpr int32_t MENU_FILE_ENTRY = 0;
inline constexpr int32_t GAME_FILE_LOAD_ITEM = 2;  // the start menu's Load game runs it too
void menu_bar_entry_items(MenuBarEntry& entry, MenuItem* items, int32_t count);
// Runs an item's callback with its param in button_param1.
void menu_item_run(const MenuItem& item);

extern int32_t menu_open_index;  // 1-based entry of the open drop-down, 0 none
extern int32_t menu_open_entry;
extern int32_t menu_hover_item;  // 1-based, 0 none
extern int32_t menu_saved_window;
extern int32_t menu_stay_open;   // set by an item's callback to keep the drop-down

void menu_bar_draw(MenuBarEntry* entries, int32_t count);
int menu_bar_hit(const MenuBarEntry* entries, int32_t count);
int menu_bar_open(MenuBarEntry* entries);
void menu_dropdown_draw();
int menu_dropdown_mouse(MenuBarEntry* entries, int32_t count);
void menu_dropdown_close();

// The bar of the current mode and its entry count.
MenuBarEntry* menu_bar_current();
int32_t menu_bar_current_count();
// The map view's input step: hover the bar, open a drop-down on a left press.
int menu_bar_input();

// Window 3's rows of the window table.
void window_menu_dropdown_draw_background();
void window_menu_dropdown_draw_foreground();
void window_menu_dropdown_input();
