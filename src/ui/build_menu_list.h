// The build menu (WINDOW_BUILD_MENU): its groups of buildings and editor
// tools, which are offered, the open category with its place on screen, the
// list drawn left of the side panel and the pick of a row. Opened by the
// build-group buttons of the game's panel and the editor panel's sub-menu
// buttons; a pick sets build_tool (or an editor tool) and returns to the map.
#pragma once
#include <array>
#include <cstdint>

inline constexpr int32_t BUILDMENU_GROUPS = 30;
inline constexpr int32_t BUILDMENU_GROUP_ITEMS = 30;

// Categories (group + 1) of the editor's sub-menus.
enum BuildMenuCategory : int32_t {
    BUILDMENU_ALL_HOUSES = 13,  // every house level, offered by the developer switch
    BUILDMENU_EDITOR_BRUSH = 14,
    BUILDMENU_EDITOR_ENTRY_EXIT = 15,
    BUILDMENU_EDITOR_HEIGHT = 16,
    BUILDMENU_EDITOR_INVASION = 17,
    BUILDMENU_EDITOR_RIVER = 18,
    BUILDMENU_EDITOR_NATIVES = 19,
    BUILDMENU_EDITOR_FISH_HERD = 26,
};

struct BuildMenuPosition {
    int32_t y;       // added to the menu's base y
    int32_t blocks;  // panel height in 16-px blocks
};

// Building types by group; an item of 0 or less ends the group. The editor's
// groups hold their item numbers.
extern const std::array<std::array<int32_t, BUILDMENU_GROUP_ITEMS>, BUILDMENU_GROUPS> buildmenu_items;
extern int32_t buildmenu_enabled[BUILDMENU_GROUPS][BUILDMENU_GROUP_ITEMS];
// By the number of enabled items 0..30.
extern const std::array<BuildMenuPosition, 31> buildmenu_positions;

extern int32_t buildmenu_category;  // 1-based, 0 none
extern int32_t buildmenu_count;
extern int32_t buildmenu_y;
extern int32_t buildmenu_blocks;

// Index of the next enabled item of group after index after (start with -1);
// 0 at the end of the group.
int32_t buildmenu_next_enabled(int32_t group, int32_t after);
int32_t buildmenu_enabled_count();
// Opens category (1-based): counts its items, takes its position, window 6.
void buildmenu_open_category(int32_t category);
// The build-group buttons' callback (category in button_param1).
void buildmenu_open();
// A row's pick: item button_param1 (1-based in its group) of the open category.
void buildmenu_choose();
// Window 6's input: the picked row number, else 0.
int buildmenu_mouse();
int32_t buildmenu_left_x();

// The map view, the open step of the rows, then the list: the foreground of
// the lists beside the side panel (this one and the overlay menu).
void buildmenu_list_foreground(void (*draw_items)());
void window_build_menu_draw_background();
void window_build_menu_draw_foreground();
void window_build_menu_input();
void buildmenu_draw_items();
