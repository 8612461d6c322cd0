// The overlay menu's rows and the overlays each row and sub-list names.
#include "ui/overlay_menu.h"

#define ROW(n, callback) {0, 24 * (n), 160, 24 * (n) + 24, callback, ui_callback_none, 0, TEXT_BUTTON_PRESS, n, 0}

TextButton overlay_menu_entries[8] = {
    ROW(0, overlay_menu_pick), ROW(1, overlay_menu_pick), ROW(2, overlay_menu_pick), ROW(3, overlay_menu_pick),
    ROW(4, overlay_menu_pick), ROW(5, overlay_menu_pick), ROW(6, overlay_menu_pick), ROW(7, overlay_menu_pick),
};

TextButton overlay_menu_subentries[10] = {
    ROW(0, overlay_menu_pick_sub), ROW(1, overlay_menu_pick_sub), ROW(2, overlay_menu_pick_sub),
    ROW(3, overlay_menu_pick_sub), ROW(4, overlay_menu_pick_sub), ROW(5, overlay_menu_pick_sub),
    ROW(6, overlay_menu_pick_sub), ROW(7, overlay_menu_pick_sub), ROW(8, overlay_menu_pick_sub),
    ROW(9, overlay_menu_pick_sub),
};

// Row n shows and sets this overlay; rows 2..6 only head their sub-lists.
const std::array<int32_t, 8> overlay_menu_values = {0, 2, 1, 3, 5, 6, 7, 4};
const std::array<int32_t, 9> overlay_menu_groups = {0, 0, 0, 1, 2, 3, 4, 5, 0};
const std::array<std::array<int32_t, 30>, 6> overlay_menu_sublists = {{
    {},
    {8, 9, 10, 28, 29},    // fire, damage, crime, natives, problems
    {11, 12, 13, 14, 15},  // entertainment, theatre, amphitheatre, colosseum, hippodrome
    {16, 17, 18, 19},      // education, school, library, academy
    {20, 21, 22, 23},      // barber, baths, clinic, hospital
    {24, 25, 26},          // tax income, food stocks, desirability
}};
