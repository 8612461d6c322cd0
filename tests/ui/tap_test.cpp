// Taps: a press and its release that reach the program between two frames
// (a touchpad tap, a fast click) act like any other click on the title, a
// panel button, the map and the menu bar.
#include <gtest/gtest.h>

#include <cstddef>

#include "../map/editor_scene.h"
#include "map/brush.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "test_dir.h"

namespace {

struct TapScript : EditorScript {
    void tap(int32_t x, int32_t y) {
        move(x, y);
        script += "frames 2\npress left\nrelease left\nframes 3\n";
    }
};

int tree_tiles() {
    int n = 0;
    for (size_t i = 0; i < MAP_GRID_TILES; i++) n += (map_terrain[i] & (TERRAIN_TREE | TERRAIN_WATER)) == TERRAIN_TREE;
    return n;
}

TEST(Tap, ReachesTheTitleAPanelButtonTheMapAndTheMenuBar) {
    TestDir dir;
    test_copy_kit();
    TapScript s;
    s.script = "frames 5\nmove 320 240\npress left\nrelease left\nframes 3\n";
    ASSERT_EQ(s.start(), 1) << "the tap on the title opens the editor";
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    EXPECT_EQ(tree_tiles(), 0);

    const ImageButton& trees = editor_panel_buttons[3];
    s.tap(side_panel_x1 + trees.x + trees.width / 2, SIDEPANEL_TOP + trees.y + trees.height / 2);
    ASSERT_EQ(s.run(), 0);
    EXPECT_EQ(editor_tool, 1) << "the trees tool";

    s.tap(screen_mode_width / 3, screen_mode_height / 2);
    ASSERT_EQ(s.run(), 0);
    EXPECT_GT(tree_tiles(), 0) << "the tap on the map painted trees";

    s.tap(15, 10);
    ASSERT_EQ(s.run(), 0);
    EXPECT_EQ(ui_window_id, WINDOW_MENU_DROPDOWN) << "the File menu opened";
    EXPECT_EQ(replay_errors, 0);
}

}  // namespace
