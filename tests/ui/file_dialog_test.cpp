// The map-file dialog as a user drives it: names typed or picked, OK pressed,
// and the file written, read or refused with the dialog left open.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/new_map.h"
#include "app/savegame.h"
#include "map/grid.h"
#include "platform/window.h"
#include "editor/editor_file_menu.h"
#include "scenario/mapfile.h"
#include "map/scenario_settings.h"
#include "shell/file.h"
#include "test_dir.h"
#include "ui/button.h"
#include "ui/file_dialog.h"
#include "ui/popup_value.h"
#include "ui/textinput.h"
#include "ui/window.h"

namespace {

// The tests drive the map and saved-game dialogs through the globals that the window code itself
// uses. A test opens a dialog, fills its name field, sets button_param1 and calls the OK or row
// handler directly, with no mouse or frame loop. It then reads ui_window_id, where WINDOW_CITY
// means the dialog closed and the dialog's own id means it stayed open, along with the error code
// and the files in the current directory. These globals outlive a test, so the two fixtures set
// their starting values in SetUp and MapDialog also puts the scenario settings back.
std::vector<std::string> map_files() {
    std::vector<std::string> names;
    DIR* d = opendir(".");
    // A directory that cannot be opened yields no entries, so the result is then an empty list.
    // readdir gives no fixed order, so comparing the whole vector is dependable for one file at
    // most.
    while (struct dirent* e = d ? readdir(d) : nullptr) {
        std::string n = e->d_name;
        // The length test leaves out a file called just ".map". Mixed endings such as ".Map" are
        // not counted.
        if (n.size() > 4 && (n.substr(n.size() - 4) == ".map" || n.substr(n.size() - 4) == ".MAP")) names.push_back(n);
    }
    if (d) closedir(d);
    return names;
}

// Fixture for the map dialog. It starts with an empire chosen, because saving without one brings
// up a question instead of the dialog.
class MapDialog : public ::testing::Test {
protected:
    void SetUp() override {
        file_remember_start_dir();
        // Number 4 is the input that type_and_ok activates before typing, so the two must agree.
        textinput_register(4, mapfile_name_field, FILE_NAME_MAX_CHARS, 100000, 1, 2);
        std::memset(mapfile_name_field, 0, sizeof mapfile_name_field);
        // The copies must be taken before empire_id is changed below, or TearDown would restore
        // the changed value.
        kept_map_settings = scenario_map_settings;
        kept_settings = scenario_settings;
        scenario_map_settings.empire_id = 1;
        // Cleared so that the question about a missing empire can come up again, whichever tests
        // ran before.
        editor_save_asked = 0;
        ui_window_id = WINDOW_CITY;
    }
    // The chosen empire and the maps loaded here would go on into the next
    // test's new map, which keeps the empire of the map before (and with it
    // the farms its build menu offers).
    void TearDown() override {
        file_start_dir[0] = 0;
        scenario_map_settings = kept_map_settings;
        scenario_settings = kept_settings;
    }
    // Opens the dialog, clears the offered name and types keys, then OK.
    void type_and_ok(const char* keys, int load) {
        ui_window_id = WINDOW_CITY;
        file_dialog_open_map(load, window_mapfile_ok);
        textinput_activate_at_end(4);
        // A name holds at most 32 characters, so 64 backspaces empty the field whatever name was
        // offered. Backspace on an empty field has to be harmless for this to work.
        for (int i = 0; i < 64; i++) textinput_key_backspace();
        // The cast keeps a character above 127 from turning negative where char is signed.
        for (const char* k = keys; *k; k++) textinput_type_char(static_cast<uint8_t>(*k));
        button_param1 = 1;
        window_mapfile_ok();
    }
    // As a member it is built before SetUp runs and destroyed after TearDown.
    TestDir dir;
    ScenarioSettings kept_map_settings{};
    ScenarioSettings kept_settings{};
};

// Typing filters the name before OK checks it. "a/b" loses its slash and is saved as ab.map, while
// ".." loses everything and is refused as empty. The 36 characters of the last case are cut to 32:
// the 26 letters and the digits 0 to 5.
TEST_F(MapDialog, TypedNamesWriteTheirFileOrAreRefused) {
    struct Case {
        const char* typed;
        const char* written;  // nullptr: refused, the dialog stays open
    } cases[] = {
        {"dune", "dune.map"},
        {"Nile delta 2", "Nile delta 2.map"},
        {"", nullptr},
        {"   ", nullptr},
        {"a/b", "ab.map"},                     // the separator never enters the field
        {"..", nullptr},                       // neither do dots: nothing is left
        {"x.y", "xy.map"},
        {"abcdefghijklmnopqrstuvwxyz0123456789", "abcdefghijklmnopqrstuvwxyz012345.map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Maps of the case before are deleted, so the listing below shows just what this case
        // wrote.
        for (const std::string& n : map_files()) std::remove(n.c_str());
        mapfile_saved = 0;
        type_and_ok(c.typed, 0);
        if (c.written) {
            EXPECT_EQ(ui_window_id, WINDOW_CITY);
            EXPECT_EQ(map_files(), std::vector<std::string>{c.written});
            EXPECT_EQ(file_size(c.written), int32_t(MAPFILE_BYTES));
            EXPECT_EQ(mapfile_saved, 1);
            // The extension belongs to the file on disk and must not appear in the field after a
            // save.
            EXPECT_EQ(std::strchr(mapfile_name_field, '.'), nullptr);
        } else {
            EXPECT_EQ(ui_window_id, WINDOW_MAPFILE_DIALOG);
            EXPECT_TRUE(map_files().empty());
            EXPECT_EQ(file_dialog_error, FILE_ERROR_NAME);
            EXPECT_EQ(file_dialog_error_countdown, 100);
            EXPECT_EQ(mapfile_saved, 0);
        }
    }
}

// Calls the check directly, past the typing filter. A dot is accepted inside a name but not first,
// last or doubled, and separators, colons and tabs are refused. Length is tested on both sides of
// the limit: 32 characters pass and 33 fail.
TEST_F(MapDialog, NamesThatReachTheFieldOtherwiseAreChecked) {
    struct Case {
        const char* name;
        int valid;
    } cases[] = {{"dune", 1},  {"../dune", 0}, {"a\\b", 0},  {"c:dune", 0}, {"a..b", 0},
                 {".hidden", 0}, {"", 0},      {" x ", 1},   {"tab\there", 0},
                 {"abcdefghijklmnopqrstuvwxyz012345", 1}, {"abcdefghijklmnopqrstuvwxyz0123456", 0},
                 {"my.city", 1}, {"dune.", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(file_dialog_name_valid(c.name), c.valid);
    }
}

TEST_F(MapDialog, ANameWithDotsIsListedPickedAndSavedWhole) {
    map_new(0);  // a map this program makes, to load again
    type_and_ok("my", 0);
    const std::string other = test_read_file("my.map");
    ASSERT_FALSE(other.empty());
    // The 13 bytes of text stand in the place of the map to be overwritten. The file is still
    // expected in the list, which therefore goes by names and not by contents.
    test_write_file("my.city.map", "not yet a map");
    file_dialog_open_map(0, window_mapfile_ok);
    ASSERT_EQ(file_dialog_count, 2);
    EXPECT_STREQ(file_list_names[0], "my");
    EXPECT_STREQ(file_list_names[1], "my.city");
    // Rows count from 0, so 1 picks the second name.
    button_param1 = 1;
    file_dialog_row_click();
    EXPECT_STREQ(mapfile_name_field, "my.city");
    // The row handler and the OK handler both read button_param1, so it is set afresh before each
    // call.
    button_param1 = 1;
    window_mapfile_ok();
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    EXPECT_STREQ(mapfile_name_field, "my.city");
    // Had the name been cut at its dot, this file would still hold its 13 bytes instead of a full
    // map.
    EXPECT_EQ(file_size("my.city.map"), int32_t(MAPFILE_BYTES));
    EXPECT_EQ(test_read_file("my.map"), other);  // the other map is left alone
    // And the saved map loads again under its whole name.
    file_dialog_open_map(1, window_mapfile_ok);
    button_param1 = 1;
    file_dialog_row_click();
    button_param1 = 1;
    window_mapfile_ok();
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    EXPECT_STREQ(mapfile_name_field, "my.city");
    // A map just loaded has no unsaved edits, so loading sets the flag as saving does.
    EXPECT_EQ(mapfile_saved, 1);
}

// The second save must find the existing file whatever its case and keep its spelling, so one
// "Dune.map" remains and not a pair.
TEST_F(MapDialog, SavingOverAnotherCaseReplacesThatFile) {
    type_and_ok("Dune", 0);
    type_and_ok("DUNE", 0);
    EXPECT_EQ(map_files(), std::vector<std::string>{"Dune.map"});
    file_dialog_open_map(1, window_mapfile_ok);
    EXPECT_EQ(file_dialog_count, 1);
    EXPECT_STREQ(file_list_names[0], "Dune");
}

// "BAD" must find bad.map despite the case: it reports a failed load, not a missing file, and the
// field keeps the capitals as typed.
TEST_F(MapDialog, LoadFailuresKeepTheDialogTheNameAndTheMap) {
    test_write_file("bad.map", "not a map");
    // A marker in one tile. A load that failed after it had begun to overwrite the terrain would
    // wipe it out.
    map_terrain[map_grid_offset(10, 10)] = 0x1234;
    struct Case {
        const char* typed;
        int32_t error;
    } cases[] = {{"missing", FILE_ERROR_MISSING}, {"bad", FILE_ERROR_LOAD}, {"BAD", FILE_ERROR_LOAD}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        mapfile_saved = 0;
        type_and_ok(c.typed, 1);
        EXPECT_EQ(ui_window_id, WINDOW_MAPFILE_DIALOG);
        EXPECT_EQ(file_dialog_error, c.error);
        EXPECT_STREQ(mapfile_name_field, c.typed);
        EXPECT_EQ(map_terrain[map_grid_offset(10, 10)], 0x1234);
        EXPECT_EQ(mapfile_saved, 0);
    }
    // The terrain is global and the fixture does not restore it, so the marker is removed here.
    map_terrain[map_grid_offset(10, 10)] = 0;
}

TEST_F(MapDialog, UnsavedEditsAreKeptUnlessTheUserLetsThemGo) {
    struct Case {
        const char* name;
        int32_t saved;
        int answer;  // -1: no question expected
        void (*click)();
        uint8_t window;
    } cases[] = {
        {"new map, saved: no question", 1, -1, editor_new_map_click, WINDOW_LIST_POPUP},
        {"new map, edits kept", 0, 0, editor_new_map_click, WINDOW_CITY},
        {"new map, edits let go", 0, 1, editor_new_map_click, WINDOW_LIST_POPUP},
        {"load, edits kept", 0, 0, editor_load_map_click, WINDOW_CITY},
        {"load, edits let go", 0, 1, editor_load_map_click, WINDOW_MAPFILE_DIALOG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui_window_id = WINDOW_CITY;
        mapfile_saved = c.saved;
        // Puts the prepared answer back to -1 first, so that an answer from one case cannot serve
        // the next.
        platform_answer_next(-1);
        if (c.answer >= 0) platform_answer_next(c.answer);
        c.click();
        EXPECT_EQ(ui_window_id, c.window);
        // The size list's last row closes it; the edits stay marked unsaved.
        if (ui_window_id == WINDOW_LIST_POPUP) {
            button_param1 = 6;
            popup_list_pick();
            EXPECT_EQ(ui_window_id, WINDOW_CITY);
        }
        // Letting the edits go merely opens the next window. No map has been made or loaded yet,
        // so the flag must keep its value in these cases too.
        EXPECT_EQ(mapfile_saved, c.saved);
    }
    platform_answer_next(-1);
}

TEST_F(MapDialog, FirstSaveWithoutAnEmpireAsksOnce) {
    scenario_map_settings.empire_id = 0;
    editor_save_map_click();
    EXPECT_EQ(ui_window_id, WINDOW_MAP_SAVE_QUESTION);
    // Stands in for closing the question. The second click must then go straight to the save
    // dialog, although the empire is still 0.
    ui_window_id = WINDOW_CITY;
    editor_save_map_click();
    EXPECT_EQ(ui_window_id, WINDOW_MAPFILE_DIALOG);
    EXPECT_EQ(file_dialog_load, 0);
}

// Twelve rows are visible, so the furthest scroll is n - 12. Two clicks down must stop at 0 for 12
// names and at 1 for 13.
TEST_F(MapDialog, ListScrollsOnlyPastTwelveNames) {
    for (int n : {12, 13}) {
        SCOPED_TRACE(n);
        for (const std::string& f : map_files()) std::remove(f.c_str());
        // Counting from 100 gives every name the same length, m100 to m112, so alphabetical and
        // numerical order agree.
        for (int i = 0; i < n; i++) test_write_file(std::string("m").append(std::to_string(100 + i)).append(".map"), "x");
        file_dialog_open_map(1, window_mapfile_ok);
        EXPECT_EQ(file_dialog_count, n);
        button_param1 = 1;
        file_dialog_scroll_click();
        file_dialog_scroll_click();
        EXPECT_EQ(file_dialog_scroll, n - 12);
        button_param1 = 11;
        file_dialog_row_click();
        EXPECT_STREQ(mapfile_name_field, file_list_names[file_dialog_scroll + 11]);
        // Row 12 lies just past the last visible one and must leave the selection alone. The
        // selection stays 11 even when scrolled by 1, so it counts visible rows and not places in
        // the list.
        button_param1 = 12;
        file_dialog_row_click();
        EXPECT_EQ(file_dialog_selected, 11);
    }
}

}  // namespace

namespace {

// Fixture for the saved-game dialog. savegame_name_kept starts as "city", a name no case uses, so
// a change to it shows that a name was accepted.
class SavegameDialog : public ::testing::Test {
protected:
    void SetUp() override {
        file_remember_start_dir();
        textinput_register(2, savegame_name_field, FILE_NAME_MAX_CHARS, 100000, 1, 2);
        std::strcpy(savegame_name_kept, "city");
        ui_window_id = WINDOW_CITY;
        map_new(0);  // a saved game holds a map this program makes
        scenario_settings = scenario_map_settings;
    }
    void TearDown() override { file_start_dir[0] = 0; }
    // Copies the name straight into the field instead of typing it, which lets "../rome" reach the
    // check on OK. The field is filled after opening, so a name offered by the dialog is replaced.
    void ok_with(const char* name, int load) {
        file_dialog_open_savegame(load, load ? savegame_load : savegame_save);
        std::memset(savegame_name_field, 0, sizeof savegame_name_field);
        std::strcpy(savegame_name_field, name);
        button_param1 = 1;
        window_savegame_ok();
    }
    TestDir dir;
};

// The order of the cases matters: "rome" must be saved before it can be loaded. The two bytes of
// broken.sav make it a file that exists but cannot be read as a game.
TEST_F(SavegameDialog, SavesLoadsOrStaysOpenSayingWhy) {
    test_write_file("broken.sav", "xx");
    struct Case {
        const char* name;
        int load;
        uint8_t window;
        int32_t error;  // when the dialog stays open
    } cases[] = {
        {"rome", 0, WINDOW_CITY, 0},
        {"rome", 1, WINDOW_CITY, 0},
        {"nowhere", 1, WINDOW_SAVEGAME_DIALOG, FILE_ERROR_MISSING},
        {"broken", 1, WINDOW_SAVEGAME_DIALOG, FILE_ERROR_LOAD},
        {"../rome", 0, WINDOW_SAVEGAME_DIALOG, FILE_ERROR_NAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, since an accepted name replaces it and a refused one must leave
        // "city" in place.
        std::strcpy(savegame_name_kept, "city");
        ok_with(c.name, c.load);
        EXPECT_EQ(ui_window_id, c.window);
        EXPECT_STREQ(savegame_name_field, c.name);
        if (c.window == WINDOW_CITY) {
            EXPECT_STREQ(savegame_name_kept, c.name);
        } else {
            EXPECT_EQ(file_dialog_error, c.error);
            EXPECT_STREQ(savegame_name_kept, "city");
        }
    }
    EXPECT_GT(file_size("rome.sav"), 0);
}

}  // namespace
