// The editor's empire window driven through the whole program: opened from
// the Empire menu and from the question before the first save, stepped to the
// next empire, closed, and the map saved and loaded again.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "editor_scene.h"
#include "editor/editor_file_menu.h"
#include "scenario/empire.h"
#include "scenario/mapfile.h"
#include "scenario/trade.h"
#include "map/scenario_settings.h"
#include "test_dir.h"
#include "ui/menu_bar.h"

namespace {

constexpr int MENU_EMPIRE = 4;
constexpr size_t SETTINGS_AT = MAPFILE_BYTES - 1720 - 4;
constexpr size_t EMPIRE_ID_AT = SETTINGS_AT + 4;

struct EmpireScript : EditorScript {
    // Clicks that wait for the hover first, as the menu bar wants.
    void slow_click(int32_t x, int32_t y) {
        move(x, y);
        script += "frames 2\n";
        click(x, y);
        script += "frames 2\n";
    }
    void menu(int entry, int32_t item_y) {
        slow_click(editor_menu_bar[entry].x_left + 15, 10);
        slow_click(editor_menu_bar[entry].x_left + 40, item_y);
    }
    void type_name(const std::string& name) {
        for (int i = 0; i < 40; i++) script += "key Backspace\n";
        for (char c : name) script += std::string("char ") + c + "\n";
        script += "key Enter\nframes 3\n";
    }
};

TEST(EmpireReplay, TheChosenEmpireIsSavedWithTheMapAndComesBack) {
    TestDir dir;
    test_copy_kit();
    EmpireScript s;
    ASSERT_TRUE(s.start());
    const int32_t h = screen_height;
    s.menu(MENU_EMPIRE, 44);
    s.script += "shot empire0.bmp\n";
    s.click(52 + 12, h - 52 + 12);  // the next empire
    s.script += "frames 3\nshot empire1.bmp\n";
    s.click(154, h - 40);  // close
    s.menu(0, 84);         // save: an empire is chosen, so no question
    s.type_name("rome");
    s.menu(0, 44);  // a new map
    s.click(150, 82);
    s.script += "frames 5\n";
    s.menu(0, 64);  // load it back
    s.type_name("rome");
    ASSERT_EQ(s.run(), 0);
    EXPECT_EQ(replay_errors, 0);

    const std::string map = test_read_file("rome.map");
    ASSERT_EQ(map.size(), MAPFILE_BYTES);
    int16_t stored = 0;
    std::memcpy(&stored, map.data() + EMPIRE_ID_AT, 2);
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(scenario_map_settings.empire_id, 1);
    EXPECT_EQ(empire_current, 1);
    const std::string file = test_read_file(EMPIRE_WORKING_FILE);
    ASSERT_EQ(file.size(), EMPIRE_FILE_BYTES);
    // The loaded map shows empire 1 of the working file, its trade levels set
    // as a map load sets them: a city that had none at all trades every good at 2.
    const char* block = file.data() + EMPIRE_HEADER_BYTES + EMPIRE_BLOCK_BYTES;
    constexpr size_t masks_at = offsetof(EmpireObject, trade_mask_15), masks_end = masks_at + 6;
    for (int i = 0; i < EMPIRE_OBJECT_COUNT; i++) {
        const char* saved = block + i * sizeof(EmpireObject);
        const auto* shown = reinterpret_cast<const char*>(&empire_objects[size_t(i)]);
        EXPECT_EQ(0, std::memcmp(saved, shown, masks_at)) << "object " << i;
        EXPECT_EQ(0, std::memcmp(saved + masks_end, shown + masks_end, sizeof(EmpireObject) - masks_end)) << i;
        if (std::memcmp(saved + masks_at, shown + masks_at, 6) == 0) continue;
        EXPECT_EQ(std::string(6, '\0'), std::string(saved + masks_at, 6)) << "object " << i << " had levels";
        for (int r = 1; r <= 15; r++) EXPECT_EQ(empire_trade_level(i, r), 2) << "object " << i << " good " << r;
    }
}

TEST(EmpireReplay, TheSaveQuestionOpensTheEmpireWindow) {
    TestDir dir;
    test_copy_kit();
    EmpireScript s;
    ASSERT_TRUE(s.start());
    // As in a fresh run, whatever an earlier test chose and saved.
    editor_save_asked = 0;
    empire_current = 0;
    scenario_map_settings.empire_id = 0;
    s.menu(0, 84);  // save asks first: the map has no empire yet
    s.click(screen_ui_x + 96 + 176, screen_ui_y + 248 + 16);  // choose an empire first
    s.script += "frames 3\nshot question.bmp\n";
    ASSERT_EQ(s.run(), 0);
    EXPECT_EQ(ui_window_id, WINDOW_EMPIRE_EDITOR);
}

}  // namespace
