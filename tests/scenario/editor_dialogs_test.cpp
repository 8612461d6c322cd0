// The editor's scenario dialogs through their buttons and the value popups:
// every row stores its value at the field's offset of the scenario block and
// marks the map unsaved; the schedule editors sort on closing; the status box
// names what the map lacks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "record_bytes.h"
#include "editor/allowed_buildings.h"
#include "editor/editor_dialog.h"
#include "editor/scenario_panel.h"
#include "editor/schedule_edit.h"
#include "editor/schedule_lists.h"
#include "editor/special_events.h"
#include "editor/starting_conditions.h"
#include "editor/win_criteria.h"
#include "ui/editor_status.h"
#include "scenario/mapfile.h"
#include "map/scenario_settings.h"
#include "shell/mouse.h"
#include "ui/button.h"
#include "ui/popup_value.h"
#include "ui/window.h"

namespace {

// Negative because 0 is a real choice: several rows pick the first list item.
constexpr int NO_PICK = -1;

// One row of a dialog: the button clicked in its window, what is typed in the
// number popup or picked in the list popup, and where the value lands.
struct RowCase {
    const char* name;
    uint8_t window;
    const TextButton* button;
    // Typed one key at a time, so the popup's digit limit acts before any cap on the value.
    // "123456" for the funds expects 12345 because the sixth key is dropped, and "150" for a price
    // amount expects 15 after two keys. "150" for the favour goal fits in three digits and is then
    // capped to 100.
    const char* digits;  // nullptr: no number popup
    // An index into the list, which need not equal the stored value: item 3 of the invasion kinds
    // expects 4 in the block.
    int pick;            // list item, NO_PICK: no list popup
    // Counted in bytes from the start of scenario_map_settings. Schedule rows write it as array
    // start plus entry index times width, so 0x00e + 6 is entry 3 of a two-byte array and 0x544 +
    // 3 is entry 3 of a one-byte array.
    size_t offset;
    // The field's size in bytes: 1, 2 or 4. A wrong width would read into the neighbouring field
    // or miss the upper bytes.
    int width;
    // Signed, since start years before the era are negative: typing "44" while the year is -500
    // expects -44, read from two bytes.
    int64_t value;
};

// Gives each row the same starting point, on which the expected values depend. With the year at
// -500, turning the era expects 500; with the switches at 0, one click expects 1. Changing a value
// here means checking the rows and the tests that count on it.
void fresh_settings() {
    ScenarioSettings& s = scenario_map_settings;
    s = ScenarioSettings{};
    s.start_year = -500;
    // Entries start allowed, so one click on a building row expects 0 and an untouched entry is
    // recognised by its 1.
    for (int16_t& a : s.allowed_buildings) a = 1;
    for (int i = 0; i < SCENARIO_SCHEDULE_COUNT; i++) {
        s.request_deadline_years[i] = 5;
        s.request_favour[i] = 8;
        // Item 8 is the last of the landing point list, so picking item 0 is a visible change from
        // this start.
        s.invasion_from[i] = 8;
    }
}

// Handlers take no arguments and read the two globals instead, so these must be set before the
// call. The handler is called directly, without a mouse position, so a button's rectangle plays no
// part in what is tested.
void click(const TextButton& b) {
    button_param1 = b.param1;
    button_param2 = b.param2;
    b.on_click();
}

// Plays one row as a user would: click, then type or pick if the row asks for it. The ASSERT lines
// leave only this helper, not the calling test, so after a failed popup check the caller still
// compares the stored value and goes on to the next row.
void run_row(const RowCase& c) {
    // Set before the click so that the popup's id found afterwards can only come from this click
    // and not from the row before.
    ui_window_id = c.window;
    click(*c.button);
    if (c.digits) {
        ASSERT_EQ(ui_window_id, WINDOW_NUMBER_POPUP);
        // Keys are passed as character codes, '0' to '9', not as digit values.
        for (const char* d = c.digits; *d; d++) popup_number_key(static_cast<uint8_t>(*d));
        popup_number_enter();
    } else if (c.pick != NO_PICK) {
        ASSERT_EQ(ui_window_id, WINDOW_LIST_POPUP);
        // The list popup learns the chosen item through the same global that a click on a list
        // line would fill.
        button_param1 = c.pick;
        popup_list_pick();
    }
}

// This and the helpers below only take addresses and keep the row table short. The button contents
// are read later, in click(), so the table can be built at start-up without caring whether the
// button arrays are already filled. The index is not checked.
const TextButton* start(int i) { return &editor_starting_conditions_buttons[i]; }
const TextButton* win(int i) { return &editor_win_criteria_buttons[i]; }
const TextButton* event(int i) { return &editor_special_events_buttons[i]; }
const TextButton* request(int i) { return &editor_request_edit_buttons[i]; }
const TextButton* invasion(int i) { return &editor_invasion_edit_buttons[i]; }
const TextButton* price(int i) { return &editor_price_edit_buttons[i]; }
const TextButton* demand(int i) { return &editor_demand_edit_buttons[i]; }

// Requests edit entry 3, invasions entry 2, price and demand changes entry 1.
const RowCase row_cases[] = {
    {"rank steps up", WINDOW_EDITOR_STARTING_CONDITIONS, start(0), nullptr, NO_PICK, 0x3f6, 2, 1},
    {"funds", WINDOW_EDITOR_STARTING_CONDITIONS, start(2), "2500", NO_PICK, 0x178, 4, 2500},
    {"funds keep five digits", WINDOW_EDITOR_STARTING_CONDITIONS, start(2), "123456", NO_PICK, 0x178, 4, 12345},
    {"rescue loan", WINDOW_EDITOR_STARTING_CONDITIONS, start(3), "750", NO_PICK, 0x68c, 4, 750},
    {"wheat from Rome", WINDOW_EDITOR_STARTING_CONDITIONS, start(4), nullptr, NO_PICK, 0x5bc, 4, 1},
    {"river drifters", WINDOW_EDITOR_STARTING_CONDITIONS, start(5), nullptr, NO_PICK, 0x6a9, 1, 1},
    {"first milestone", WINDOW_EDITOR_STARTING_CONDITIONS, start(6), "15", NO_PICK, 0x690, 4, 15},
    {"second milestone", WINDOW_EDITOR_STARTING_CONDITIONS, start(7), "25", NO_PICK, 0x694, 4, 25},
    {"third milestone", WINDOW_EDITOR_STARTING_CONDITIONS, start(8), "35", NO_PICK, 0x698, 4, 35},
    {"year keeps the era", WINDOW_EDITOR_START_YEAR, &editor_start_year_buttons[1], "44", NO_PICK, 0x000, 2, -44},
    {"era turns", WINDOW_EDITOR_START_YEAR, &editor_start_year_buttons[0], nullptr, NO_PICK, 0x000, 2, 500},
    {"enemy", WINDOW_CITY, &editor_scenario_buttons[3], nullptr, 7, 0x17c, 2, 7},
    {"first allowed entry", WINDOW_EDITOR_ALLOWED_BUILDINGS, &editor_allowed_buildings_buttons[0], nullptr, NO_PICK,
     0x5c0 + 2, 2, 0},
    {"last allowed entry", WINDOW_EDITOR_ALLOWED_BUILDINGS, &editor_allowed_buildings_buttons[46], nullptr, NO_PICK,
     0x5c0 + 94, 2, 0},
    {"culture switch", WINDOW_EDITOR_WIN_CRITERIA, win(0), nullptr, NO_PICK, 0x634, 1, 1},
    {"favour switch", WINDOW_EDITOR_WIN_CRITERIA, win(3), nullptr, NO_PICK, 0x637, 1, 1},
    {"culture goal", WINDOW_EDITOR_WIN_CRITERIA, win(7), "55", NO_PICK, 0x624, 4, 55},
    {"favour goal capped", WINDOW_EDITOR_WIN_CRITERIA, win(10), "150", NO_PICK, 0x630, 4, 100},
    {"time limit switch", WINDOW_EDITOR_WIN_CRITERIA, win(4), nullptr, NO_PICK, 0x638, 4, 1},
    {"time limit years", WINDOW_EDITOR_WIN_CRITERIA, win(11), "12", NO_PICK, 0x63c, 4, 12},
    {"survival switch", WINDOW_EDITOR_WIN_CRITERIA, win(5), nullptr, NO_PICK, 0x640, 4, 1},
    {"survival years", WINDOW_EDITOR_WIN_CRITERIA, win(12), "30", NO_PICK, 0x644, 4, 30},
    {"population switch", WINDOW_EDITOR_WIN_CRITERIA, win(6), nullptr, NO_PICK, 0x650, 4, 1},
    {"population goal", WINDOW_EDITOR_WIN_CRITERIA, win(13), "4500", NO_PICK, 0x654, 4, 4500},
    {"earthquake size", WINDOW_EDITOR_SPECIAL_EVENTS, event(0), nullptr, NO_PICK, 0x648, 4, 1},
    {"earthquake year", WINDOW_EDITOR_SPECIAL_EVENTS, event(10), "7", NO_PICK, 0x64c, 4, 7},
    {"gladiator revolt", WINDOW_EDITOR_SPECIAL_EVENTS, event(1), nullptr, NO_PICK, 0x4f8, 4, 1},
    {"gladiator revolt year", WINDOW_EDITOR_SPECIAL_EVENTS, event(11), "9", NO_PICK, 0x4fc, 4, 9},
    {"message from Rome", WINDOW_EDITOR_SPECIAL_EVENTS, event(2), nullptr, NO_PICK, 0x500, 4, 1},
    {"message year", WINDOW_EDITOR_SPECIAL_EVENTS, event(12), "11", NO_PICK, 0x504, 4, 11},
    {"sea trade", WINDOW_EDITOR_SPECIAL_EVENTS, event(3), nullptr, NO_PICK, 0x508, 4, 1},
    {"land trade", WINDOW_EDITOR_SPECIAL_EVENTS, event(4), nullptr, NO_PICK, 0x50c, 4, 1},
    {"wage rise", WINDOW_EDITOR_SPECIAL_EVENTS, event(5), nullptr, NO_PICK, 0x510, 4, 1},
    {"wage fall", WINDOW_EDITOR_SPECIAL_EVENTS, event(6), nullptr, NO_PICK, 0x514, 4, 1},
    {"bad water", WINDOW_EDITOR_SPECIAL_EVENTS, event(7), nullptr, NO_PICK, 0x518, 4, 1},
    {"mine collapse", WINDOW_EDITOR_SPECIAL_EVENTS, event(8), nullptr, NO_PICK, 0x51c, 4, 1},
    {"clay pit flood", WINDOW_EDITOR_SPECIAL_EVENTS, event(9), nullptr, NO_PICK, 0x520, 4, 1},
    {"request year", WINDOW_EDITOR_REQUEST_EDIT, request(0), "4", NO_PICK, 0x00e + 6, 2, 4},
    {"request amount", WINDOW_EDITOR_REQUEST_EDIT, request(1), "16", NO_PICK, 0x05e + 6, 2, 16},
    {"request resource", WINDOW_EDITOR_REQUEST_EDIT, request(2), nullptr, 9, 0x036 + 6, 2, 9},
    {"request deadline", WINDOW_EDITOR_REQUEST_EDIT, request(3), "12", NO_PICK, 0x086 + 6, 2, 12},
    {"request deadline fits its months", WINDOW_EDITOR_REQUEST_EDIT, request(3), "30", NO_PICK, 0x086 + 6, 2, 21},
    {"request favour", WINDOW_EDITOR_REQUEST_EDIT, request(4), "12", NO_PICK, 0x544 + 3, 1, 12},
    {"invasion year", WINDOW_EDITOR_INVASION_EDIT, invasion(0), "6", NO_PICK, 0x0ae + 4, 2, 6},
    {"invasion amount capped", WINDOW_EDITOR_INVASION_EDIT, invasion(1), "500", NO_PICK, 0x0fe + 4, 2, 120},
    {"invasion kind", WINDOW_EDITOR_INVASION_EDIT, invasion(2), nullptr, 2, 0x0d6 + 4, 2, 2},
    {"invasion landing", WINDOW_EDITOR_INVASION_EDIT, invasion(3), nullptr, 5, 0x126 + 4, 2, 5},
    {"invasion target", WINDOW_EDITOR_INVASION_EDIT, invasion(4), nullptr, 3, 0x14e + 4, 2, 3},
    {"fourth kind is a distant battle", WINDOW_EDITOR_INVASION_EDIT, invasion(2), nullptr, 3, 0x0d6 + 4, 2, 4},
    {"price year", WINDOW_EDITOR_PRICE_CHANGE_EDIT, price(0), "8", NO_PICK, 0x480 + 2, 2, 8},
    {"price resource", WINDOW_EDITOR_PRICE_CHANGE_EDIT, price(1), nullptr, 12, 0x4bc + 1, 1, 12},
    {"price rises", WINDOW_EDITOR_PRICE_CHANGE_EDIT, price(2), nullptr, NO_PICK, 0x4e4 + 1, 1, 1},
    {"price amount keeps two digits", WINDOW_EDITOR_PRICE_CHANGE_EDIT, price(3), "150", NO_PICK, 0x4d0 + 1, 1, 15},
    {"demand year", WINDOW_EDITOR_DEMAND_CHANGE_EDIT, demand(0), "8", NO_PICK, 0x408 + 2, 2, 8},
    {"demand resource", WINDOW_EDITOR_DEMAND_CHANGE_EDIT, demand(1), nullptr, 5, 0x444 + 1, 1, 5},
    {"demand rises", WINDOW_EDITOR_DEMAND_CHANGE_EDIT, demand(2), nullptr, NO_PICK, 0x46c + 1, 1, 1},
    // Each number at its largest and one past it; each list at its first and last item.
    {"funds at their largest", WINDOW_EDITOR_STARTING_CONDITIONS, start(2), "99999", NO_PICK, 0x178, 4, 99999},
    {"rescue loan at its largest", WINDOW_EDITOR_STARTING_CONDITIONS, start(3), "99999", NO_PICK, 0x68c, 4, 99999},
    {"rescue loan keeps five digits", WINDOW_EDITOR_STARTING_CONDITIONS, start(3), "123456", NO_PICK, 0x68c, 4, 12345},
    {"milestone at its largest", WINDOW_EDITOR_STARTING_CONDITIONS, start(6), "999", NO_PICK, 0x690, 4, 999},
    {"milestone keeps three digits", WINDOW_EDITOR_STARTING_CONDITIONS, start(8), "1234", NO_PICK, 0x698, 4, 123},
    {"year at its largest", WINDOW_EDITOR_START_YEAR, &editor_start_year_buttons[1], "999", NO_PICK, 0x000, 2, -999},
    {"year keeps three digits", WINDOW_EDITOR_START_YEAR, &editor_start_year_buttons[1], "1000", NO_PICK, 0x000, 2, -100},
    {"culture goal 100", WINDOW_EDITOR_WIN_CRITERIA, win(7), "100", NO_PICK, 0x624, 4, 100},
    {"culture goal 101 capped", WINDOW_EDITOR_WIN_CRITERIA, win(7), "101", NO_PICK, 0x624, 4, 100},
    {"prosperity goal 99", WINDOW_EDITOR_WIN_CRITERIA, win(8), "99", NO_PICK, 0x628, 4, 99},
    {"prosperity goal 101 capped", WINDOW_EDITOR_WIN_CRITERIA, win(8), "101", NO_PICK, 0x628, 4, 100},
    {"peace goal 100", WINDOW_EDITOR_WIN_CRITERIA, win(9), "100", NO_PICK, 0x62c, 4, 100},
    {"peace goal 101 capped", WINDOW_EDITOR_WIN_CRITERIA, win(9), "101", NO_PICK, 0x62c, 4, 100},
    {"favour goal 100", WINDOW_EDITOR_WIN_CRITERIA, win(10), "100", NO_PICK, 0x630, 4, 100},
    {"time limit at its largest", WINDOW_EDITOR_WIN_CRITERIA, win(11), "999", NO_PICK, 0x63c, 4, 999},
    {"survival keeps three digits", WINDOW_EDITOR_WIN_CRITERIA, win(12), "1000", NO_PICK, 0x644, 4, 100},
    {"population goal at its largest", WINDOW_EDITOR_WIN_CRITERIA, win(13), "99999", NO_PICK, 0x654, 4, 99999},
    {"population goal keeps five digits", WINDOW_EDITOR_WIN_CRITERIA, win(13), "123456", NO_PICK, 0x654, 4, 12345},
    {"earthquake year at its largest", WINDOW_EDITOR_SPECIAL_EVENTS, event(10), "999", NO_PICK, 0x64c, 4, 999},
    {"revolt year keeps three digits", WINDOW_EDITOR_SPECIAL_EVENTS, event(11), "1000", NO_PICK, 0x4fc, 4, 100},
    {"message year at its largest", WINDOW_EDITOR_SPECIAL_EVENTS, event(12), "999", NO_PICK, 0x504, 4, 999},
    {"request year at its largest", WINDOW_EDITOR_REQUEST_EDIT, request(0), "999", NO_PICK, 0x00e + 6, 2, 999},
    {"request amount at its largest", WINDOW_EDITOR_REQUEST_EDIT, request(1), "999", NO_PICK, 0x05e + 6, 2, 999},
    {"request amount keeps three digits", WINDOW_EDITOR_REQUEST_EDIT, request(1), "1000", NO_PICK, 0x05e + 6, 2, 100},
    {"request resource first", WINDOW_EDITOR_REQUEST_EDIT, request(2), nullptr, 0, 0x036 + 6, 2, 0},
    {"request resource last", WINDOW_EDITOR_REQUEST_EDIT, request(2), nullptr, 15, 0x036 + 6, 2, 15},
    {"request favour 100", WINDOW_EDITOR_REQUEST_EDIT, request(4), "100", NO_PICK, 0x544 + 3, 1, 100},
    {"request favour 101 capped", WINDOW_EDITOR_REQUEST_EDIT, request(4), "101", NO_PICK, 0x544 + 3, 1, 100},
    {"invasion year at its largest", WINDOW_EDITOR_INVASION_EDIT, invasion(0), "999", NO_PICK, 0x0ae + 4, 2, 999},
    {"invasion amount 120", WINDOW_EDITOR_INVASION_EDIT, invasion(1), "120", NO_PICK, 0x0fe + 4, 2, 120},
    {"invasion amount 121 capped", WINDOW_EDITOR_INVASION_EDIT, invasion(1), "121", NO_PICK, 0x0fe + 4, 2, 120},
    {"invasion amount 119", WINDOW_EDITOR_INVASION_EDIT, invasion(1), "119", NO_PICK, 0x0fe + 4, 2, 119},
    {"first kind: none", WINDOW_EDITOR_INVASION_EDIT, invasion(2), nullptr, 0, 0x0d6 + 4, 2, 0},
    {"first landing point", WINDOW_EDITOR_INVASION_EDIT, invasion(3), nullptr, 0, 0x126 + 4, 2, 0},
    {"any landing point, the list's last", WINDOW_EDITOR_INVASION_EDIT, invasion(3), nullptr, 8, 0x126 + 4, 2, 8},
    {"first target", WINDOW_EDITOR_INVASION_EDIT, invasion(4), nullptr, 0, 0x14e + 4, 2, 0},
    {"last target", WINDOW_EDITOR_INVASION_EDIT, invasion(4), nullptr, 4, 0x14e + 4, 2, 4},
    {"price year at its largest", WINDOW_EDITOR_PRICE_CHANGE_EDIT, price(0), "999", NO_PICK, 0x480 + 2, 2, 999},
    {"price resource last", WINDOW_EDITOR_PRICE_CHANGE_EDIT, price(1), nullptr, 15, 0x4bc + 1, 1, 15},
    {"price amount at its largest", WINDOW_EDITOR_PRICE_CHANGE_EDIT, price(3), "99", NO_PICK, 0x4d0 + 1, 1, 99},
    {"demand year at its largest", WINDOW_EDITOR_DEMAND_CHANGE_EDIT, demand(0), "999", NO_PICK, 0x408 + 2, 2, 999},
    {"demand route 19", WINDOW_EDITOR_DEMAND_CHANGE_EDIT, demand(3), "19", NO_PICK, 0x458 + 1, 1, 19},
    {"last enemy", WINDOW_CITY, &editor_scenario_buttons[3], nullptr, 19, 0x17c, 2, 19},
    {"demand route stops at the last route", WINDOW_EDITOR_DEMAND_CHANGE_EDIT, demand(3), "20", NO_PICK, 0x458 + 1, 1,
     19},
};

// Resets the globals that the dialogs share, since the settings, the selected schedule rows and
// the mouse state outlive a single test. A test that needs another selection sets it after this
// has run.
class EditorDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_settings();
        // The selected entries must agree with the offsets in row_cases: request 3 gives + 6 in
        // two-byte arrays and + 3 in the one-byte favour array, invasion 2 gives + 4, and entry 1
        // gives + 2 or + 1. Changing a number here moves where the edited values land.
        editor_request_row = 3;
        editor_invasion_row = 2;
        editor_price_row = 1;
        editor_demand_row = 1;
        // A right press left over from elsewhere would make an input step return to the parent
        // window instead of preparing its buttons.
        mouse_right_pressed = 0;
    }
};

TEST_F(EditorDialogs, EveryRowStoresItsValueAtItsOffsetAndMarksTheMapUnsaved) {
    for (const RowCase& c : row_cases) {
        SCOPED_TRACE(c.name);
        fresh_settings();
        // Set to 1 for each row, so that the 0 found below was caused by this row's own edit.
        mapfile_saved = 1;
        run_row(c);
        // Reads raw bytes at the offset instead of naming the member, so the check also fails when
        // a field moves within the block. Comparing through the member would follow the move and
        // notice nothing.
        EXPECT_EQ(record_read_le(&scenario_map_settings, c.offset, c.width), c.value);
        EXPECT_EQ(mapfile_saved, 0);
    }
}

TEST_F(EditorDialogs, RankAndMapPictureWrapAndMarkTheMapUnsaved) {
    ScenarioSettings& s = scenario_map_settings;
    // 9 is the highest rank: the next step expects 0, not 10.
    s.start_rank = 9;
    mapfile_saved = 1;
    click(editor_starting_conditions_buttons[0]);
    EXPECT_EQ(s.start_rank, 0);
    EXPECT_EQ(mapfile_saved, 0);
    struct PictureCase {
        int16_t from;
        // Handed over as button_param1: 1 steps to the previous picture and 0 to the next. From 0
        // back expects 15, from 15 on expects 0, and from 4 on expects 5, so both ends of the
        // range 0 to 15 are covered.
        int back;
        int16_t to;
    };
    for (const PictureCase& c : {PictureCase{0, 1, 15}, PictureCase{15, 0, 0}, PictureCase{4, 0, 5}}) {
        s.map_picture = c.from;
        mapfile_saved = 1;
        // The handler is called without click(), so the parameter has to be put in place by hand.
        button_param1 = c.back;
        editor_map_picture_click();
        EXPECT_EQ(s.map_picture, c.to) << c.from;
        EXPECT_EQ(mapfile_saved, 0);
    }
}

TEST_F(EditorDialogs, EachListOpensWithItsNumberOfItems) {
    struct Case {
        const char* name;
        uint8_t window;
        const TextButton* button;
        // One more than the last index that can be picked: 20 enemies go with the row that picks
        // item 19. The 9 landing choices are eight points followed by the item for any point,
        // which has index 8.
        int32_t count;
    };
    const Case cases[] = {
        {"enemies", WINDOW_CITY, &editor_scenario_buttons[3], 20},
        {"requested goods", WINDOW_EDITOR_REQUEST_EDIT, request(2), 16},
        {"invasion kinds", WINDOW_EDITOR_INVASION_EDIT, invasion(2), 4},
        {"landing points and any", WINDOW_EDITOR_INVASION_EDIT, invasion(3), 9},
        {"targets", WINDOW_EDITOR_INVASION_EDIT, invasion(4), 5},
        {"goods of a price change", WINDOW_EDITOR_PRICE_CHANGE_EDIT, price(1), 16},
        {"goods of a demand change", WINDOW_EDITOR_DEMAND_CHANGE_EDIT, demand(1), 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also leaves the invasion type at 0. With type 4, a distant battle, the landing point and
        // target lists would not open and the check for the popup would fail.
        fresh_settings();
        ui_window_id = c.window;
        click(*c.button);
        ASSERT_EQ(ui_window_id, WINDOW_LIST_POPUP);
        // The click has filled popup_list by now; nothing is picked, so the settings keep their
        // fresh values.
        EXPECT_EQ(popup_list.count, c.count);
    }
}

TEST_F(EditorDialogs, TheEarthquakeSizeCyclesThroughItsFourValuesAndWraps) {
    ScenarioSettings& s = scenario_map_settings;
    ui_window_id = WINDOW_EDITOR_SPECIAL_EVENTS;
    // Five clicks from severity 0: three steps up, the wrap to 0 on the fourth, and a fifth to
    // show that the cycle carries on after wrapping.
    const int32_t after[] = {1, 2, 3, 0, 1};
    for (int32_t want : after) {
        mapfile_saved = 1;
        click(editor_special_events_buttons[0]);
        EXPECT_EQ(s.earthquake_severity, want);
        EXPECT_EQ(mapfile_saved, 0);
    }
}

TEST_F(EditorDialogs, AllowedBuildingsShowEntriesOneToFortySeven) {
    // Each button turns its entry from 1 to 0. Button i belongs to entry i + 1, so buttons 0 to 46
    // cover entries 1 to 47, while entries 0, 48 and 49 have no button and must keep their 1.
    for (const TextButton& b : editor_allowed_buildings_buttons) click(b);
    const ScenarioSettings& s = scenario_map_settings;
    EXPECT_EQ(s.allowed_buildings[0], 1);
    for (int n = 1; n <= 47; n++) EXPECT_EQ(s.allowed_buildings[n], 0) << n;
    EXPECT_EQ(s.allowed_buildings[48], 1);
    EXPECT_EQ(s.allowed_buildings[49], 1);
    // Three columns of 16, 16 and 15 rows 20 px apart.
    EXPECT_EQ(editor_allowed_buildings_buttons[15].x1, 25);
    EXPECT_EQ(editor_allowed_buildings_buttons[16].x1, 224);
    EXPECT_EQ(editor_allowed_buildings_buttons[46].x1, 423);
    // Button 46 is row 46 - 32 = 14 of the third column, counted from 0, and so level with button
    // 14 of the first. The columns start 199 px apart, at 25, 224 and 423.
    EXPECT_EQ(editor_allowed_buildings_buttons[46].y1, editor_allowed_buildings_buttons[14].y1);
}

TEST_F(EditorDialogs, TimeLimitAndSurvivalExcludeEachOther) {
    ScenarioSettings& s = scenario_map_settings;
    click(editor_win_criteria_buttons[4]);
    EXPECT_EQ(s.time_limit_enabled, 1);
    // Turning one switch on must turn the other off within the same click; no second click clears
    // it.
    click(editor_win_criteria_buttons[5]);
    EXPECT_EQ(s.survival_enabled, 1);
    EXPECT_EQ(s.time_limit_enabled, 0);
    click(editor_win_criteria_buttons[4]);
    EXPECT_EQ(s.time_limit_enabled, 1);
    EXPECT_EQ(s.survival_enabled, 0);
    // A second click on the active switch turns it off without bringing the other back, so having
    // neither is allowed and the pair is not a strict either-or choice.
    click(editor_win_criteria_buttons[4]);
    EXPECT_EQ(s.time_limit_enabled, 0);
    EXPECT_EQ(s.survival_enabled, 0);
}

// The amount is derived from the entry's index, which marks each request with its original place:
// entry 0 gets 10 and entry 5 gets 60. After sorting, the amount tells where a request came from.
// The deadline keeps its fresh value of 5.
void set_request(int i, int16_t year, int16_t resource, uint8_t favour) {
    ScenarioSettings& s = scenario_map_settings;
    s.request_year[i] = year;
    s.request_resource[i] = resource;
    s.request_amount[i] = static_cast<int16_t>(10 * (i + 1));
    s.request_favour[i] = favour;
}

TEST_F(EditorDialogs, ClosingTheRequestEditorSortsByYearKeepingEqualYearsInOrder) {
    set_request(0, 5, 1, 10);
    set_request(1, 3, 2, 11);
    set_request(2, 3, 4, 12);
    // Entries 3 and 4 stay empty between the used ones, so sorting also has to close a gap.
    set_request(5, 2, 7, 20);
    editor_request_row = 5;
    ui_window_id = WINDOW_EDITOR_REQUEST_EDIT;
    // Button 6 closes the request editor, and closing is what starts the sort.
    click(editor_request_edit_buttons[6]);
    EXPECT_EQ(ui_window_id, WINDOW_EDITOR_REQUESTS);
    const ScenarioSettings& s = scenario_map_settings;
    // Years 5, 3, 3, 2 become 2, 3, 3, 5. The empty entries hold year 0 but come after the used
    // ones rather than first. The two requests of year 3 keep their order, which shows in
    // resources 2 and 4 below.
    const int16_t years[] = {2, 3, 3, 5, 0};
    const int16_t resources[] = {7, 2, 4, 1, 0};
    // The favour has to travel with its request although it lives in a separate array. Only the
    // four used entries are listed.
    const uint8_t favours[] = {20, 11, 12, 10};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(s.request_year[i], years[i]) << i;
        EXPECT_EQ(s.request_resource[i], resources[i]) << i;
    }
    for (int i = 0; i < 4; i++) EXPECT_EQ(s.request_favour[i], favours[i]) << i;
    // 60 is the mark of entry 5, the request with the earliest year.
    EXPECT_EQ(s.request_amount[0], 60);
}

TEST_F(EditorDialogs, DeletingARequestKeepsItsFavourBehindTheUsedOnes) {
    set_request(0, 4, 1, 30);
    set_request(1, 6, 2, 8);
    editor_request_row = 0;
    mapfile_saved = 1;
    // Button 5 deletes the selected request. Entry 1 then moves up to entry 0, and the emptied
    // entry ends up behind it.
    click(editor_request_edit_buttons[5]);
    const ScenarioSettings& s = scenario_map_settings;
    EXPECT_EQ(s.request_resource[0], 2);
    EXPECT_EQ(s.request_resource[1], 0);
    EXPECT_EQ(s.request_year[1], 0);
    EXPECT_EQ(s.request_deadline_years[1], 5);
    // The deleted request had favour 30 and the fresh value is 8. Finding 30 shows that the
    // emptied entry carries its old favour along, while resource and year are cleared to 0.
    EXPECT_EQ(s.request_favour[1], 30);
    EXPECT_EQ(mapfile_saved, 0);
}

TEST_F(EditorDialogs, InvasionEditorOpensEmptyEntriesCleanAndClosesSorted) {
    ScenarioSettings& s = scenario_map_settings;
    s.invasion_type[0] = 2;
    s.invasion_year[0] = 9;
    // Entry 4 has type 0 and therefore counts as empty, yet it holds a leftover year and amount.
    // Opening it must clear both.
    s.invasion_year[4] = 3;
    s.invasion_amount[4] = 50;
    mapfile_saved = 1;
    ui_window_id = WINDOW_EDITOR_INVASIONS;
    // The four lists share their rows: the input step says which one fires.
    window_invasions_input();
    click(editor_schedule_list_buttons[4]);
    EXPECT_EQ(ui_window_id, WINDOW_EDITOR_INVASION_EDIT);
    // List button 4 selects entry 4; the edit window then works on that entry through
    // editor_invasion_row.
    EXPECT_EQ(editor_invasion_row, 4);
    EXPECT_EQ(s.invasion_year[4], 0);
    EXPECT_EQ(s.invasion_amount[4], 0);
    // Clearing the leftovers changes the block, so opening an empty entry already marks the map
    // unsaved.
    EXPECT_EQ(mapfile_saved, 0);
    s.invasion_type[4] = 1;
    // Year 2 is earlier than entry 0's year 9, so closing has to move this invasion to the front
    // and push the type 2 invasion to entry 1.
    s.invasion_year[4] = 2;
    click(editor_invasion_edit_buttons[6]);
    EXPECT_EQ(ui_window_id, WINDOW_EDITOR_INVASIONS);
    EXPECT_EQ(s.invasion_type[0], 1);
    EXPECT_EQ(s.invasion_year[0], 2);
    EXPECT_EQ(s.invasion_type[1], 2);
}

TEST_F(EditorDialogs, ADistantBattleHasNoLandingPointOrTarget) {
    ScenarioSettings& s = scenario_map_settings;
    // Entry 2 is the one the fixture selects for the invasion editor, and 4 is the stored value of
    // a distant battle.
    s.invasion_type[2] = 4;
    for (int i : {3, 4}) {
        // Set again for each button, so that a popup opened by the first would not be carried over
        // into the check of the second.
        ui_window_id = WINDOW_EDITOR_INVASION_EDIT;
        click(editor_invasion_edit_buttons[i]);
        EXPECT_EQ(ui_window_id, WINDOW_EDITOR_INVASION_EDIT) << i;
    }
}

TEST_F(EditorDialogs, APriceChangeWithoutAYearSortsLast) {
    ScenarioSettings& s = scenario_map_settings;
    // This entry has a resource but no year. Sorted by plain number, 0 would come before 4; the
    // change with a year must come first instead.
    s.price_change_year[0] = 0;
    s.price_change_resource[0] = 3;
    s.price_change_amount[0] = 7;
    s.price_change_year[1] = 4;
    s.price_change_resource[1] = 8;
    editor_price_row = 1;
    // On the price editor the closing button is number 5, not 6 as for requests and invasions.
    click(editor_price_edit_buttons[5]);
    EXPECT_EQ(ui_window_id, WINDOW_EDITOR_PRICE_CHANGES);
    EXPECT_EQ(s.price_change_resource[0], 8);
    EXPECT_EQ(s.price_change_resource[1], 3);
    // The amount moves together with its resource, so the whole entry was moved and not just the
    // sort key.
    EXPECT_EQ(s.price_change_amount[1], 7);
}

struct BackCase {
    uint8_t window;
    // The window's own input step, called directly in place of the main loop.
    void (*input)();
    uint8_t back;
};

// Edit windows go back to their list, the lists and the other dialogs go back to WINDOW_CITY, and
// the start year goes back to the starting conditions. A new dialog needs a line here with its own
// parent.
TEST_F(EditorDialogs, ARightPressLeavesEachWindowForItsParent) {
    const BackCase cases[] = {
        {WINDOW_EDITOR_STARTING_CONDITIONS, window_starting_conditions_input, WINDOW_CITY},
        {WINDOW_EDITOR_START_YEAR, window_start_year_input, WINDOW_EDITOR_STARTING_CONDITIONS},
        {WINDOW_EDITOR_ALLOWED_BUILDINGS, window_allowed_buildings_input, WINDOW_CITY},
        {WINDOW_EDITOR_WIN_CRITERIA, window_win_criteria_input, WINDOW_CITY},
        {WINDOW_EDITOR_SPECIAL_EVENTS, window_special_events_input, WINDOW_CITY},
        {WINDOW_EDITOR_REQUESTS, window_requests_input, WINDOW_CITY},
        {WINDOW_EDITOR_INVASIONS, window_invasions_input, WINDOW_CITY},
        {WINDOW_EDITOR_PRICE_CHANGES, window_price_changes_input, WINDOW_CITY},
        {WINDOW_EDITOR_DEMAND_CHANGES, window_demand_changes_input, WINDOW_CITY},
        {WINDOW_EDITOR_REQUEST_EDIT, window_request_edit_input, WINDOW_EDITOR_REQUESTS},
        {WINDOW_EDITOR_INVASION_EDIT, window_invasion_edit_input, WINDOW_EDITOR_INVASIONS},
        {WINDOW_EDITOR_PRICE_CHANGE_EDIT, window_price_change_edit_input, WINDOW_EDITOR_PRICE_CHANGES},
        {WINDOW_EDITOR_DEMAND_CHANGE_EDIT, window_demand_change_edit_input, WINDOW_EDITOR_DEMAND_CHANGES},
    };
    for (const BackCase& c : cases) {
        ui_window_id = c.window;
        // Set in every pass, so the result does not depend on whether an input step clears the
        // flag.
        mouse_right_pressed = 1;
        c.input();
        EXPECT_EQ(ui_window_id, c.back) << int(c.window);
    }
    // The flag is a global and would otherwise still be set for whatever runs next in the same
    // program.
    mouse_right_pressed = 0;
}

struct StatusCase {
    const char* name;
    bool entry, exit, river_entry, river_exit;
    // How many of the eight points are placed, counted from index 0.
    int invasion_points;
    // The type stored in invasion entry 0; 0 means that entry is unused.
    int16_t first_invasion;
    int32_t earthquake_severity;
    bool earthquake_point;
    EditorStatusLines lines;
};

// Writes both coordinates together, 10 for a placed point and -1 for one that is not on the map.
// Both must be written in either case, because the settings are not reset between status cases.
void place(int16_t* x, int16_t* y, bool on) { *x = *y = on ? 10 : -1; }

// The expected numbers follow from which points exist. For entry and exit, none gives 60, exit
// only 59, entry only 61 and both 62. For the river, neither gives 0, entry only 138, exit only
// 137 and both 67. An earthquake of severity 0 gives 0, one without a point 57 and one with a
// point 58.
TEST_F(EditorDialogs, StatusBoxNamesWhatTheMapLacks) {
    const StatusCase cases[] = {
        {"nothing placed", false, false, false, false, 0, 0, 0, false, {60, 0, 0, 0, 0}},
        {"exit only", false, true, false, false, 0, 0, 0, false, {59, 0, 0, 0, 0}},
        {"entry only", true, false, true, false, 0, 0, 0, false, {61, 138, 0, 0, 0}},
        {"both, river exit only", true, true, false, true, 1, 0, 0, false, {62, 137, 1, 0, 0}},
        {"river whole, three points", true, true, true, true, 3, 2, 0, false, {62, 67, 3, 0, 0}},
        {"an invasion without a point", true, true, false, false, 0, 1, 2, false, {62, 0, 0, 1, 57}},
        {"earthquake placed", true, true, false, false, 0, 0, 3, true, {62, 0, 0, 0, 58}},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioSettings& s = scenario_map_settings;
        place(&s.entry_x, &s.entry_y, c.entry);
        place(&s.exit_x, &s.exit_y, c.exit);
        place(&s.river_entry_x, &s.river_entry_y, c.river_entry);
        place(&s.river_exit_x, &s.river_exit_y, c.river_exit);
        // Walks all eight points so that those placed by the previous case are taken away again: a
        // count of 3 places points 0 to 2 and sets 3 to 7 to -1.
        for (int i = 0; i < 8; i++) place(&s.invasion_point_x[i], &s.invasion_point_y[i], i < c.invasion_points);
        // A missing point is reported only when this entry is used and no point is placed: type 1
        // with no points expects 1, while type 2 with three points expects 0.
        s.invasion_type[0] = c.first_invasion;
        s.invasion_type[5] = 2;  // later entries never count
        s.earthquake_severity = c.earthquake_severity;
        place(&s.earthquake_x, &s.earthquake_y, c.earthquake_point);
        const EditorStatusLines l = editor_status_lines();
        EXPECT_EQ(l.entry_exit, c.lines.entry_exit);
        EXPECT_EQ(l.river, c.lines.river);
        EXPECT_EQ(l.invasion_points, c.lines.invasion_points);
        EXPECT_EQ(l.invasion_missing, c.lines.invasion_missing);
        EXPECT_EQ(l.earthquake, c.lines.earthquake);
    }
}

}  // namespace
