// The replay tests' way through the game's side panel and its build menu: a
// click on a panel button as script lines, and where the rows of the open
// list stand on screen.
#pragma once
#include <cstdint>
#include <string>

#include "ui/button.h"

// A click in the middle of a button of the side panel (the game's expanded
// one or the editor's).
std::string test_panel_button_click(const ImageButton& b);
// The row of a building type in a group of the build menu: its place among
// the group's enabled items; -1 when the group does not hold it.
int32_t test_menu_row_of(int32_t group, int32_t type);
// The screen y of the middle of row n of the open list.
int32_t test_menu_row_y(int32_t n);
