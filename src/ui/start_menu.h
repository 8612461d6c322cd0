// The start menu and its map list: the selected row. Reset at start-up.
#pragma once
#include <cstdint>

// stub: replaced when its module is built
extern int32_t map_list_selected;
