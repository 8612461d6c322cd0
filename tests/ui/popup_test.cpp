// The number and list popups: what ends up in the field they were opened on.
#include <gtest/gtest.h>

#include "editor/editor_popups.h"
#include "scenario/mapfile.h"
#include "shell/mouse.h"
#include "ui/button.h"
#include "ui/popup_value.h"
#include "ui/window.h"

namespace {

// Feeds the characters one by one, as key presses would arrive. An empty string presses nothing,
// which the cases without a digit rely on.
void type_digits(const char* digits) {
    for (const char* d = digits; *d; d++) popup_number_key(static_cast<uint8_t>(*d));
}

// One popup run: the field's width in bytes, its value before, the keys typed, the limits given to
// the popup, and what the field must hold afterwards.
struct NumberCase {
    const char* name;
    int width;
    int32_t start;
    const char* digits;
    int32_t max_digits;
    int32_t max_value;
    int32_t result;
};

// The limits act one after the other: "12345" stops at three digits as 123, 500 is cut to the
// maximum 120, and 999 in a byte is cut to 255. The sign comes from the field's old value, so -50
// and "120" give -120. Of ten nines nine are taken, because the tenth would not fit in 32 bits.
const NumberCase number_cases[] = {
    {"no digit writes 0", 4, 77, "", 3, 999, 0},
    {"no digit keeps the sign, -0 is 0", 2, -50, "", 3, 999, 0},
    {"negative field stays negative", 2, -50, "120", 3, 999, -120},
    {"positive field", 2, 30, "120", 3, 999, 120},
    {"extra digits ignored", 4, 0, "12345", 3, 999, 123},
    {"capped at the maximum", 2, 0, "500", 3, 120, 120},
    {"byte field holds at most 255", 1, 0, "999", 3, 999, 255},
    {"short field holds at most 32767", 2, 0, "99999", 5, 99999, 32767},
    {"negative short at its bound", 2, -1, "99999", 5, 99999, -32767},
    {"ten digits do not overflow", 4, 0, "9999999999", 12, 2000000000, 999999999},
};

class Popups : public ::testing::Test {
protected:
    // The window the popup is opened over; closing has to lead back to it.
    void SetUp() override { ui_window_id = WINDOW_EDITOR_REQUEST_EDIT; }
};

TEST_F(Popups, NumberPopupWritesTheFieldOfItsWidth) {
    for (const NumberCase& c : number_cases) {
        SCOPED_TRACE(c.name);
        // All three fields start from the same value, but only the one that matches the width is
        // handed over; the other two pointers are null.
        uint8_t v8 = static_cast<uint8_t>(c.start);
        int16_t v16 = static_cast<int16_t>(c.start);
        int32_t v32 = c.start;
        ui_window_id = WINDOW_EDITOR_REQUEST_EDIT;
        // Set to saved before each run, so that a 0 afterwards can only come from
        // EDITOR_VALUE_CHANGED being run.
        mapfile_saved = 1;
        popup_number_open(250, 50, c.width, c.width == 1 ? &v8 : nullptr, c.width == 2 ? &v16 : nullptr,
                          c.width == 4 ? &v32 : nullptr, c.max_digits, c.max_value, EDITOR_VALUE_CHANGED);
        EXPECT_EQ(ui_window_id, WINDOW_NUMBER_POPUP);
        type_digits(c.digits);
        popup_number_enter();
        const int32_t got = c.width == 1 ? v8 : c.width == 2 ? v16 : v32;
        EXPECT_EQ(got, c.result);
        EXPECT_EQ(ui_window_id, WINDOW_EDITOR_REQUEST_EDIT);
        EXPECT_EQ(mapfile_saved, 0);
    }
}

TEST_F(Popups, CancelWritesNothing) {
    int16_t v = 42;
    mapfile_saved = 1;
    popup_number_open(0, 0, 2, nullptr, &v, nullptr, 3, 999, EDITOR_VALUE_CHANGED);
    type_digits("7");
    // Cancel skips the action as well as the write: the digit typed is dropped and the saved mark
    // stays.
    popup_number_cancel();
    EXPECT_EQ(v, 42);
    EXPECT_EQ(mapfile_saved, 1);
    EXPECT_EQ(ui_window_id, WINDOW_EDITOR_REQUEST_EDIT);
}

// The popup runs what its opener gives and nothing else: without an action
// the map's unsaved mark stays as it was.
TEST_F(Popups, WithoutAnActionOnlyTheFieldChanges) {
    int16_t v = 0;
    mapfile_saved = 1;
    popup_number_open(0, 0, 2, nullptr, &v, nullptr, 3, 999);
    type_digits("12");
    popup_number_ok();
    EXPECT_EQ(v, 12);
    // The same holds for the list: row 3 is written to the short field and the map still counts as
    // saved.
    popup_list_open(0, 0, 5, 34, nullptr, &v, nullptr, 2);
    button_param1 = 3;
    popup_list_pick();
    EXPECT_EQ(v, 3);
    EXPECT_EQ(mapfile_saved, 1);
    EXPECT_EQ(ui_window_id, WINDOW_EDITOR_REQUEST_EDIT);
}

TEST_F(Popups, ListPickWritesTheRowValue) {
    struct Case {
        ListPopupRows rows;
        int invasion_kind, width, param;
        int32_t result;
    } cases[] = {{LIST_ROWS_NUMBERED, 0, 1, 5, 5},
                 {LIST_ROWS_NUMBERED, 0, 2, 39, 39},
                 {LIST_ROWS_VALUES, 0, 4, 9, 9},
                 {LIST_ROWS_NUMBERED, 1, 2, 3, 4},
                 {LIST_ROWS_NUMBERED, 1, 2, 2, 2}};
    for (const Case& c : cases) {
        uint8_t v8 = 0;
        int16_t v16 = 0;
        int32_t v32 = 0;
        ui_window_id = WINDOW_EDITOR_INVASION_EDIT;
        mapfile_saved = 1;
        // For the invasion kind the action gets the address of the field the popup has just
        // written and changes the value there: row 3 ends as 4, while row 2 stays 2.
        const PopupAction after = c.invasion_kind ? PopupAction{editor_invasion_kind_chosen, &v16} : EDITOR_VALUE_CHANGED;
        int32_t delay = 0;
        popup_list_open(150, 50, 40, 34, &v8, &v16, &v32, c.width, after, c.rows, LIST_PANEL_BLOCKS, &delay);
        EXPECT_EQ(delay, 20);
        // Opening and picking both set the delay to 20; clearing it in between lets the second
        // check see the pick alone.
        delay = 0;
        button_param1 = c.param;
        popup_list_pick();
        EXPECT_EQ(delay, 20) << "the opener's window waits out the picking click";
        const int32_t got = c.width == 1 ? v8 : c.width == 2 ? v16 : v32;
        EXPECT_EQ(got, c.result);
        EXPECT_EQ(ui_window_id, WINDOW_EDITOR_INVASION_EDIT);
        EXPECT_EQ(mapfile_saved, 0);
    }
}

TEST_F(Popups, NewMapListsLastItemOnlyCloses) {
    int32_t size = 6;
    ui_window_id = WINDOW_CITY;
    mapfile_saved = 0;
    popup_list_open(50, 50, 7, 33, nullptr, nullptr, &size, 4, {editor_map_size_chosen, &size});
    // Seven items make 6 the last row. The size already was 6 and stays so, and the popup goes
    // back to the city window.
    button_param1 = 6;
    popup_list_pick();
    EXPECT_EQ(size, 6);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
}

}  // namespace

namespace {

TEST(TemplatePopup, NumberTypedBecomesTheTemplateIndex) {
    // Users count templates from 1 and the index starts at 0, so "34" gives 33. Typing "0" gives
    // -1, which names no template.
    struct Case {
        const char* digits;
        int32_t result;
    } cases[] = {{"0", -1}, {"1", 0}, {"34", 33}, {"999", 998}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        int32_t n = 0;
        ui_window_id = WINDOW_CITY;
        // Field and action share the address of n: the popup writes the typed number first and the
        // action then turns it into the index.
        popup_number_open(100, 100, 4, nullptr, nullptr, &n, 3, 999, {editor_template_chosen, &n});
        type_digits(c.digits);
        popup_number_ok();
        EXPECT_EQ(n, c.result);
        EXPECT_EQ(ui_window_id, WINDOW_CITY);
    }
}

// The rows are clicked where the list draws them, so the row tables are what is
// tested: the value rows, 11 at (5, 4 + 20 n), write 0..6 and then 9..12; the
// numbered rows are 40 in two columns of 20, each writing its row number, and
// only the first item-count rows take a click.
void click_list_row(int32_t column_x, int32_t row) {
    // The point lies well inside the row in both directions: row 3 is clicked 4 + 60 + 9 = 73
    // pixels below the list's top.
    mouse_x = popup_list.x + column_x + 100;  // inside the 190 x 18 row
    mouse_y = popup_list.y + 4 + 20 * row + 9;
    // Press, release and click are set together, so a single input call sees a whole click. They
    // are cleared afterwards, or the next input call would take the same click again.
    mouse_left_pressed = mouse_left_released = mouse_left_clicked = 1;
    mouse_right_pressed = mouse_right_released = 0;
    window_list_popup_input();
    mouse_left_pressed = mouse_left_released = mouse_left_clicked = 0;
}

TEST_F(Popups, ListRowsWriteTheValuesOfTheirTable) {
    constexpr ListPopupRows V = LIST_ROWS_VALUES, P = LIST_ROWS_NUMBERED;
    struct Case {
        ListPopupRows rows;
        int32_t count, column_x, row, written;
    };
    // In the second column, at x 205, 20 is added to the row: row 5 writes 25. With 22 items only
    // rows 0 and 1 of that column are live, so row 3, number 23, writes nothing.
    const Case cases[] = {
        {V, 11, 5, 0, 0},   {V, 11, 5, 1, 1},   {V, 11, 5, 2, 2},    {V, 11, 5, 3, 3},
        {V, 11, 5, 4, 4},   {V, 11, 5, 5, 5},   {V, 11, 5, 6, 6},    {V, 11, 5, 7, 9},
        {V, 11, 5, 8, 10},  {V, 11, 5, 9, 11},  {V, 11, 5, 10, 12},
        {P, 40, 5, 0, 0},   {P, 40, 5, 19, 19}, {P, 40, 205, 0, 20}, {P, 40, 205, 5, 25},
        {P, 40, 205, 19, 39}, {P, 30, 205, 9, 29},
        // Past the item count nothing is hit: the field keeps -7.
        {P, 22, 205, 3, -7}, {P, 5, 5, 5, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rows " << c.rows << " row " << c.row << " at x " << c.column_x);
        // No row of either table writes -7, so it shows that the field was left alone.
        int32_t v = -7;
        ui_window_id = WINDOW_EDITOR_INVASION_EDIT;
        popup_list_open(120, 40, c.count, 34, nullptr, nullptr, &v, 4, {}, c.rows);
        click_list_row(c.column_x, c.row);
        EXPECT_EQ(v, c.written);
    }
}

}  // namespace
