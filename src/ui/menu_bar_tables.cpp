// The items of the editor's and the game's menu bars.
#include "ui/menu_bar.h"
#include "ui/menu_items.h"
#include "ui/sidepanel.h"

namespace {

// Both bars point at this array, so a change shows in the game and in the editor.
MenuItem options_items[] = {
    {0, 1, menu_display_options_open, 0, 0},
    {20, 2, menu_sound_options_open, 0, 0},
    {40, 3, menu_speed_options_open, 0, 0},
};
// Text numbers need not follow the row order: the second row shows text 7.
MenuItem editor_help_items[] = {
    {0, 1, menu_help_contents, 0, 0},
    {20, 7, menu_help_about, 0, 0},
};
MenuItem editor_points_items[] = {
    {0, 1, editor_menu_clear_herd_points, 0, 0},
    {20, 2, editor_menu_clear_fishing_points, 0, 0},
    {40, 3, editor_menu_clear_invasion_points, 0, 0},
};
MenuItem editor_empire_items[] = {
    {0, 1, window_empire_toggle, 0, 0},
};

// The mouse-help and warnings items change their text with their state.
MenuItem game_help_items[] = {
    {0, 1, menu_help_contents, 0, 0},
    {20, 2, menu_mouse_help_cycle, 0, 0},
    {40, 5, menu_warnings_toggle, 0, 0},
    {60, 7, menu_help_about, 0, 0},
};
// All rows share one callback and differ by the last field, which menu_item_run puts in
// button_param1 before the call.
MenuItem game_advisor_items[] = {
    {0, 1, window_advisors_open, 0, 1},     {20, 2, window_advisors_open, 0, 2},
    {40, 3, window_advisors_open, 0, 3},    {60, 4, window_advisors_open, 0, 4},
    {80, 5, window_advisors_open, 0, 5},    {100, 6, window_advisors_open, 0, 6},
    {120, 7, window_advisors_open, 0, 7},   {140, 8, window_advisors_open, 0, 8},
    {160, 9, window_advisors_open, 0, 9},   {180, 10, window_advisors_open, 0, 10},
    {200, 11, window_advisors_open, 0, 11}, {220, 12, window_advisors_open, 0, 12},
};

// Takes the array by reference, so the count follows the initialiser; a plain pointer would not
// compile.
template <int N>
constexpr int32_t count_of(const MenuItem (&)[N]) { return N; }

}  // namespace

// Only the first x_left matters here; menu_bar_draw fills in the other positions. The File entry
// must stay first, at MENU_FILE_ENTRY.
MenuBarEntry editor_menu_bar[EDITOR_MENU_ENTRIES] = {
    {10, 0, 6, 7, nullptr, 0},  // items from the editor's File menu
    {0, 0, 6, 2, options_items, count_of(options_items)},
    {0, 0, 6, 3, editor_help_items, count_of(editor_help_items)},
    {0, 0, 6, 10, editor_points_items, count_of(editor_points_items)},
    {0, 0, 6, 149, editor_empire_items, count_of(editor_empire_items)},
};

// The help entry must stay at index 2, and its mouse-help and warnings rows at indices 1 and 2:
// menu_items.cpp rewrites their texts by these positions.
MenuBarEntry game_menu_bar[GAME_MENU_ENTRIES] = {
    {10, 0, 6, 1, nullptr, 0},  // items from the game's File menu
    {0, 0, 6, 2, options_items, count_of(options_items)},
    {0, 0, 6, 3, game_help_items, count_of(game_help_items)},
    {0, 0, 6, 4, game_advisor_items, count_of(game_advisor_items)},
};
