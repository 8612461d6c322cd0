/*
 * Works out screen positions and menu rows from the game's own layout and menu variables, so the
 * results hold only while those stay unchanged.
 */
#include "menu_pick.h"

#include "replay_lines.h"
#include "ui/build_menu_list.h"
#include "ui/sidepanel.h"

std::string test_panel_button_click(const ImageButton& b) {
    return replay_click(side_panel_x1 + b.x + b.width / 2, SIDEPANEL_TOP + b.y + b.height / 2);
}

int32_t test_menu_row_of(int32_t group, int32_t type) {
    if (group < 0 || group >= BUILDMENU_GROUPS) return -1;
    int32_t row = 0;
    for (int32_t j = 0; j < BUILDMENU_GROUP_ITEMS && buildmenu_items[group][j] > 0; j++) {
        if (buildmenu_items[group][j] == type) return row;
        // Disabled items take no row: if only the first is disabled, the third stands in row 1.
        row += buildmenu_enabled[group][j] != 0;
    }
    return -1;
}

// Rows are 24 px apart from 110 px below the list's base, each 20 px high.
int32_t test_menu_row_y(int32_t n) { return buildmenu_y + 110 + 24 * n + 10; }
