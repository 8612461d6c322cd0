// A designer sets up a scenario through the replay driver: the scenario page
// of the editor panel, each of its dialogs and the value popups, a quit that
// asks about the unsaved edits, then Save. A fresh editor loads the map and
// finds every value again, in its scenario block and in the file's bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/new_map.h"
#include "graphics/gfx_load.h"
#include "graphics/image_index.h"
#include "record_bytes.h"
#include "replay.h"
#include "editor/allowed_buildings.h"
#include "editor/scenario_panel.h"
#include "editor/schedule_edit.h"
#include "editor/schedule_lists.h"
#include "editor/special_events.h"
#include "editor/starting_conditions.h"
#include "editor/win_criteria.h"
#include "scenario/mapfile.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "test_dir.h"
#include "ui/editor_panel.h"
#include "ui/textinput.h"

namespace {

// The dummy desktop is 1024 x 768 and the back buffer 800 x 600, whose
// dialog origin is (80, 60); the script speaks in client pixels.
constexpr double CLIENT_SCALE = 1024.0 / 800.0;
constexpr int ORIGIN_X = 80, ORIGIN_Y = 60;
constexpr int SCENARIO_PAGE_BUTTON_X = 719, SCENARIO_PAGE_BUTTON_Y = 158;

struct PageScript {
    std::string text;
    void line(const std::string& l) { text += l + "\n"; }
    void move(int x, int y) {
        line("move " + std::to_string(std::lround(x * CLIENT_SCALE)) + " " +
             std::to_string(std::lround(y * CLIENT_SCALE)));
    }
    void click(int x, int y, int settle = 2) {
        move(x, y);
        line("frames 1");
        line("press left");
        line("frames 1");
        line("release left");
        line("frames " + std::to_string(settle));
    }
    void right() {
        line("press right");
        line("frames 1");
        line("release right");
        line("frames 2");
    }
    // A row of a dialog table, drawn from the dialog origin.
    void row(const TextButton& b) { click(ORIGIN_X + (b.x1 + b.x2) / 2, ORIGIN_Y + (b.y1 + b.y2) / 2); }
    void number(const std::string& digits) {
        for (char c : digits) line(std::string("char ") + c);
        line("key Enter");
        line("frames 2");
    }
    // Item k of the list popup standing at screen (x, y).
    void pick(int x, int y, int k) { click(x + 100, y + 13 + 20 * k); }
    void shot(const std::string& name) { line("shot " + name + ".bmp"); }
    void file_menu(int item_y) {
        click(15, 10);
        click(40, item_y);
    }
    void type_name(const std::string& name) {
        for (int i = 0; i < 40; i++) line("key Backspace");
        for (char c : name) line(std::string("char ") + c);
        line("key Enter");
        line("frames 3");
    }
    void open_editor() {
        line("frames 5");
        click(250, 190, 10);
    }
};

const TextButton& start(int i) { return editor_starting_conditions_buttons[i]; }
const TextButton& win(int i) { return editor_win_criteria_buttons[i]; }
const TextButton& event(int i) { return editor_special_events_buttons[i]; }
const TextButton& list_row(int i) { return editor_schedule_list_buttons[static_cast<size_t>(i)]; }

// The designer's session up to the saved map.
std::string designer_session() {
    PageScript s;
    s.open_editor();
    s.click(SCENARIO_PAGE_BUTTON_X, SCENARIO_PAGE_BUTTON_Y, 3);
    s.line("key End");
    for (int i = 0; i < 30; i++) s.line("key Backspace");
    for (char c : std::string("Tibur")) s.line(std::string("char ") + c);
    s.row(editor_scenario_buttons[1]);  // climate: northern
    s.row(editor_scenario_buttons[3]);  // enemy
    s.pick(20, 40, 5);
    for (int i = 0; i < 2; i++) s.click(ORIGIN_X + 12 + 120 + 12, ORIGIN_Y + 40 + 384 + 12);  // picture +2
    s.shot("scenario_page");

    s.row(editor_scenario_buttons[0]);  // starting conditions
    s.row(start(0));
    s.row(start(0));  // rank 2
    s.row(start(1));  // start year
    s.row(editor_start_year_buttons[0]);  // 500 AD
    s.row(editor_start_year_buttons[1]);
    s.shot("number_popup");
    s.number("120");
    s.shot("start_year");
    s.right();
    s.row(start(2));
    s.number("3000");
    s.row(start(3));
    s.number("800");
    s.row(start(4));
    s.row(start(5));
    s.row(start(6));
    s.number("5");
    s.row(start(7));
    s.number("15");
    s.row(start(8));
    s.number("25");
    s.shot("starting_conditions");
    s.right();

    s.row(editor_scenario_buttons[2]);  // requests
    s.row(list_row(0));
    s.row(editor_request_edit_buttons[0]);
    s.number("3");
    s.row(editor_request_edit_buttons[1]);
    s.number("20");
    s.row(editor_request_edit_buttons[2]);
    s.shot("list_popup");
    s.pick(200, 40, 7);  // wine
    s.row(editor_request_edit_buttons[3]);
    s.number("30");
    s.row(editor_request_edit_buttons[4]);
    s.number("15");
    s.shot("request_edit");
    s.row(editor_request_edit_buttons[6]);
    s.row(list_row(1));
    s.row(editor_request_edit_buttons[0]);
    s.number("1");
    s.row(editor_request_edit_buttons[1]);
    s.number("5");
    s.row(editor_request_edit_buttons[2]);
    s.pick(200, 40, 1);  // wheat
    s.row(editor_request_edit_buttons[6]);
    s.shot("requests");
    s.right();

    s.row(editor_scenario_buttons[4]);  // invasions
    s.row(list_row(0));
    s.row(editor_invasion_edit_buttons[0]);
    s.number("4");
    s.row(editor_invasion_edit_buttons[1]);
    s.number("60");
    s.row(editor_invasion_edit_buttons[2]);
    s.pick(150, 50, 2);  // enemy army
    s.row(editor_invasion_edit_buttons[3]);
    s.pick(500, 100, 3);  // invasion point 4
    s.row(editor_invasion_edit_buttons[4]);
    s.pick(200, 150, 2);  // the best houses
    s.shot("invasion_edit");
    s.row(editor_invasion_edit_buttons[6]);
    s.shot("invasions");
    s.right();

    s.row(editor_scenario_buttons[5]);  // allowed buildings
    s.row(editor_allowed_buildings_buttons[9]);
    s.row(editor_allowed_buildings_buttons[39]);
    s.shot("allowed_buildings");
    s.right();

    s.row(editor_scenario_buttons[6]);  // win criteria
    s.row(win(7));
    s.number("40");
    s.row(win(4));
    s.row(win(11));
    s.number("20");
    s.row(win(6));
    s.row(win(13));
    s.number("3000");
    s.shot("win_criteria");
    s.right();

    s.row(editor_scenario_buttons[7]);  // special events
    s.row(event(0));
    s.row(event(0));
    s.row(event(10));
    s.number("6");
    s.row(event(1));
    s.row(event(11));
    s.number("8");
    s.row(event(3));
    s.shot("special_events");
    s.right();

    s.row(editor_scenario_buttons[8]);  // price changes
    s.row(list_row(0));
    s.row(editor_price_edit_buttons[0]);
    s.number("2");
    s.row(editor_price_edit_buttons[1]);
    s.pick(50, 40, 8);  // oil
    s.row(editor_price_edit_buttons[2]);
    s.row(editor_price_edit_buttons[3]);
    s.number("25");
    s.shot("price_edit");
    s.row(editor_price_edit_buttons[5]);
    s.shot("price_changes");
    s.right();
    s.shot("scenario_page_set");

    // Every edit marked the map unsaved: leaving asks, and no keeps it open.
    s.line("answer no");
    s.line("key Escape");
    s.line("frames 2");
    s.file_menu(84);
    s.click(300, 284);  // save it anyway, without an empire
    s.type_name("plan");
    s.line("frames 3");
    return s.text;
}

struct Expected {
    const char* name;
    size_t offset;
    int width;
    int64_t value;
};

// Requests sort by year: the second one entered (year 1) comes first.
const Expected expected[] = {
    {"start year", 0x000, 2, 120},
    {"enemy", 0x17c, 2, 5},
    {"climate", 0x6a8, 1, 1},
    {"map picture", 0x3f2, 2, 2},
    {"rank", 0x3f6, 2, 2},
    {"funds", 0x178, 4, 3000},
    {"rescue loan", 0x68c, 4, 800},
    {"wheat from Rome", 0x5bc, 4, 1},
    {"river drifters", 0x6a9, 1, 1},
    {"first milestone", 0x690, 4, 5},
    {"second milestone", 0x694, 4, 15},
    {"third milestone", 0x698, 4, 25},
    {"first request year", 0x00e, 2, 1},
    {"second request year", 0x010, 2, 3},
    {"first request resource", 0x036, 2, 1},
    {"second request resource", 0x038, 2, 7},
    {"first request amount", 0x05e, 2, 5},
    {"second request amount", 0x060, 2, 20},
    {"first request deadline", 0x086, 2, 5},
    {"second request deadline capped", 0x088, 2, 21},
    {"first request favour", 0x544, 1, 8},
    {"second request favour", 0x545, 1, 15},
    {"invasion year", 0x0ae, 2, 4},
    {"invasion kind", 0x0d6, 2, 2},
    {"invasion soldiers", 0x0fe, 2, 60},
    {"invasion point", 0x126, 2, 3},
    {"invasion target", 0x14e, 2, 2},
    {"hippodrome forbidden", 0x5c0 + 2 * 10, 2, 0},
    {"senate forbidden", 0x5c0 + 2 * 40, 2, 0},
    {"colosseum still allowed", 0x5c0 + 2 * 11, 2, 1},
    {"culture goal", 0x624, 4, 40},
    {"time limit on", 0x638, 4, 1},
    {"time limit years", 0x63c, 4, 20},
    {"population goal on", 0x650, 4, 1},
    {"population goal", 0x654, 4, 3000},
    {"earthquake size", 0x648, 4, 2},
    {"earthquake year", 0x64c, 4, 6},
    {"gladiator revolt", 0x4f8, 4, 1},
    {"gladiator revolt year", 0x4fc, 4, 8},
    {"sea trade problem", 0x508, 4, 1},
    {"price change year", 0x480, 2, 2},
    {"price change resource", 0x4bc, 1, 8},
    {"price change rises", 0x4e4, 1, 1},
    {"price change amount", 0x4d0, 1, 25},
};

size_t settings_offset_in_map_file() {
    size_t at = 0;
    for (const SaveBlockEntry* row = mapfile_blocks; row->block != &scenario_map_settings; row++)
        at += static_cast<size_t>(row->length);
    return at;
}

void keep_shots() {
    const std::filesystem::path out = std::filesystem::path(ZV_BINARY_DIR) / "shots" / "scenario_page";
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    for (const auto& f : std::filesystem::directory_iterator("."))
        if (f.path().extension() == ".bmp") std::filesystem::copy_file(f.path(), out / f.path().filename(),
                                                                       std::filesystem::copy_options::overwrite_existing, ec);
}

TEST(ScenarioPage, EveryValueSetInTheDialogsComesBackFromTheSavedMap) {
    TestDir dir;
    test_copy_kit();
    ASSERT_EQ(replay_run_text(designer_session().c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    keep_shots();
    const std::string log = test_read_file("status.txt");
    EXPECT_NE(log.find("answered no by script:This map has changes that are not saved yet"), std::string::npos);
    const std::string file = test_read_file("plan.map");
    ASSERT_EQ(file.size(), MAPFILE_BYTES);
    const char* block = file.data() + settings_offset_in_map_file();

    // A fresh editor: the block in memory starts from nothing but the new map.
    scenario_map_settings = ScenarioSettings{};
    PageScript load;
    load.open_editor();
    load.file_menu(64);
    load.type_name("plan");
    ASSERT_EQ(replay_run_text(load.text.c_str()), 0);
    EXPECT_EQ(mapfile_saved, 1);
    for (const Expected& e : expected) {
        EXPECT_EQ(record_read_le(block, e.offset, e.width), e.value) << "file: " << e.name;
        EXPECT_EQ(record_read_le(&scenario_map_settings, e.offset, e.width), e.value) << "loaded: " << e.name;
    }
    EXPECT_STREQ(scenario_map_settings.scenario_name, "Tibur");
    EXPECT_EQ(std::memcmp(block, &scenario_map_settings, sizeof(ScenarioSettings)), 0);
}

TEST(ScenarioPage, ANameWithSpacesIsTypedByOneScriptLine) {
    TestDir dir;
    test_copy_kit();
    PageScript s;
    s.open_editor();
    s.click(SCENARIO_PAGE_BUTTON_X, SCENARIO_PAGE_BUTTON_Y, 3);
    s.line("key End");
    for (int i = 0; i < 30; i++) s.line("key Backspace");
    s.line("text Via Appia  Nova ");
    s.line("frames 2");
    ASSERT_EQ(replay_run_text(s.text.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_STREQ(scenario_map_settings.scenario_name, "Via Appia  Nova ") << "every space typed, the last one too";
}

TEST(ScenarioPage, TypingTheScenarioNameMarksTheMapUnsaved) {
    textinput_register(SCENARIO_NAME_SLOT, scenario_map_settings.scenario_name, 24, 280, 0, 0);
    textinput_activate_at_end(SCENARIO_NAME_SLOT);
    editor_panel_page = 1;
    editor_panel_input();  // what was typed before counts once
    mapfile_saved = 1;
    editor_panel_input();
    EXPECT_EQ(mapfile_saved, 1) << "nothing typed, nothing changed";
    textinput_type_char('X');
    editor_panel_input();
    EXPECT_EQ(mapfile_saved, 0);
    mapfile_saved = 1;
    textinput_key_backspace();
    editor_panel_input();
    EXPECT_EQ(mapfile_saved, 0);
    editor_panel_page = 0;
    textinput_active = 0;
}

// The invaders wear the chosen nation's pictures: picking an enemy in the
// scenario page loads that nation's set at once, a map loaded in the editor
// brings its own nation's, and so does a game started from it.
struct NationSeen {
    int32_t nation = -2;
    bool pixels_of_nation = false;
};
NationSeen nation_seen[4];

// The loaded set is the nation's files: their pixel bytes and every
// picture's size (the pixels themselves are turned to the screen's format).
bool pixels_are_nations(int32_t nation) {
    char index[32], pixels[32];
    gfx_enemy_nation_files(nation, screen_pixel_format, index, pixels, sizeof index);
    const std::string records = test_read_file(index), file = test_read_file(pixels);
    if (file.empty() || !image_pixels2 || static_cast<size_t>(image_pixels2_bytes) != file.size()) return false;
    if (records.size() != sizeof image_records2) return false;
    const ImageRecord* r = reinterpret_cast<const ImageRecord*>(records.data());
    for (int32_t id = 0; id < IMAGE_RECORD2_COUNT; id++)
        if (r[id].width != image_records2[id].width || r[id].height != image_records2[id].height) return false;
    return true;
}

void nation_steps(int32_t n) {
    if (n == 10) {  // back to the shared set of start-up, as if no nation had been chosen
        ASSERT_EQ(gfx_load_enemy_pictures(), 1);
        return;
    }
    if (n == 3) {
        gfx_load_enemy_pictures();
        editor_mode = 0;
        scenario_start_from_map("foe");
    }
    if (n < 0 || n >= 4) return;
    nation_seen[n].nation = gfx_enemy_nation_loaded;
    nation_seen[n].pixels_of_nation = gfx_enemy_nation_loaded >= 0 && pixels_are_nations(gfx_enemy_nation_loaded);
}

TEST(ScenarioPage, TheChosenEnemyNationsInvadersAreLoaded) {
    TestDir dir;
    test_copy_kit();
    PageScript s;
    s.open_editor();
    s.click(SCENARIO_PAGE_BUTTON_X, SCENARIO_PAGE_BUTTON_Y, 3);
    s.row(editor_scenario_buttons[3]);  // enemy
    s.pick(20, 40, 5);
    s.line("step 0");
    s.row(editor_scenario_buttons[3]);
    s.pick(20, 40, 12);
    s.line("step 1");
    s.file_menu(84);
    s.click(300, 284);  // save it anyway, without an empire
    s.type_name("foe");
    s.line("step 10");
    s.file_menu(64);
    s.type_name("foe");
    s.line("step 2");
    s.line("step 3");
    replay_step_hook = nation_steps;
    const int code = replay_run_text(s.text.c_str());
    replay_step_hook = nullptr;
    editor_mode = 0;
    ASSERT_EQ(code, 0);
    EXPECT_EQ(replay_errors, 0);
    const int32_t expect[4] = {5, 12, 12, 12};  // picked, picked again, map loaded, game started
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(nation_seen[i].nation, expect[i]) << i;
        EXPECT_TRUE(nation_seen[i].pixels_of_nation) << i;
    }
}

}  // namespace
