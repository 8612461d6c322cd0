/*
 * Draws and handles the edit windows of one request and one invasion in scenario_map_settings. The
 * list window leaves the chosen row in editor_request_row or editor_invasion_row, and the
 * functions here read it again through row_of() each time. Value clicks pass popups the address of
 * the setting itself, so there is no working copy to store or throw away on closing. Delete and
 * close both sort the schedule and go back to the list, after which the old row number may stand
 * for another entry.
 */
#include "editor/schedule_edit.h"

#include "ui/window_city.h"
#include "graphics/text.h"
#include "editor/editor_dialog.h"
#include "editor/editor_popups.h"
#include "editor/schedule_lists.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "ui/panel.h"
#include "scenario/invasion.h"
#include "ui/popup_value.h"
#include "ui/window.h"

namespace {
constexpr int32_t TEXT_YEAR = 8;
// Goods 1 to 15 and 0 for none; a request whose resource is 0 counts as empty.
constexpr int32_t RESOURCE_CHOICES = 16;
constexpr int32_t INVASION_KIND_CHOICES = 4;
constexpr int32_t LANDING_CHOICES = 9;
constexpr int32_t TARGET_CHOICES = 5;
constexpr int16_t REQUEST_DEADLINE_DEFAULT = 5;

// Keeps the settings arrays from being indexed outside their bounds: -1 and SCHEDULE_ROWS both
// become row 0.
int32_t row_of(int32_t row) { return row >= 0 && row < SCHEDULE_ROWS ? row : 0; }

void draw_frame_and_title(int32_t title) {
    // At 16 pixels a block the panel covers y 100 to 276, so the lowest buttons, ending at 234 +
    // 25 = 259, still lie inside it.
    ui_draw_panel(screen_ui_x, screen_ui_y + 100, 38, 11);
    text_draw_string(TEXT_GROUP_SCENARIO, title, screen_ui_x + 14, screen_ui_y + 114, FONT_LARGE_TITLE, 0);
}

// Takes window coordinates; the 7 pixels are the same as in number_in, so a label given its
// button's y lines up with the number in it.
void label(int32_t item, int32_t x, int32_t y) {
    text_draw_string(TEXT_GROUP_SCENARIO, item, screen_ui_x + x, screen_ui_y + y + 7, FONT_NORMAL_BODY, 0);
}

void number_in(const TextButton& b, int32_t value, char prefix) {
    text_draw_number_centred(value, prefix, " ", screen_ui_x + b.x1, screen_ui_y + b.y1 + 7, b.x2 - b.x1,
                             FONT_NORMAL_BODY, 0);
}

// The offset in its button and the year it makes beside it.
void year_button(const TextButton& b, int32_t offset) {
    number_in(b, offset, '+');
    text_draw_year(0, scenario_map_settings.start_year + offset, screen_ui_x + b.x2 + 10, screen_ui_y + b.y1 + 7,
                   FONT_NORMAL_BODY, 0);
}

}  // namespace

// The parameters 0 to 4 are the cases of editor_request_value_click, and the positions are the
// b[0] to b[6] of editor_request_edit_draw, so a reordered table needs both changed. Delete and OK
// have callbacks of their own and need no parameter.
TextButton editor_request_edit_buttons[REQUEST_EDIT_BUTTONS] = {
    editor_row(30, 152, 60, 25, editor_request_value_click, 0),
    editor_row(330, 152, 80, 25, editor_request_value_click, 1),
    editor_row(430, 152, 100, 25, editor_request_value_click, 2),
    editor_row(70, 190, 140, 25, editor_request_value_click, 3),
    editor_row(400, 190, 80, 25, editor_request_value_click, 4),
    editor_row(10, 234, 250, 25, editor_request_delete_click),
    editor_row(300, 234, 100, 25, editor_request_edit_close),
};

// Positions matter here too: the draw function leaves out the frames of entries 3 and 4, landing
// point and target, by index.
TextButton editor_invasion_edit_buttons[INVASION_EDIT_BUTTONS] = {
    editor_row(30, 152, 60, 25, editor_invasion_value_click, 0),
    editor_row(200, 152, 80, 25, editor_invasion_value_click, 1),
    editor_row(320, 152, 200, 25, editor_invasion_value_click, 2),
    editor_row(130, 190, 190, 25, editor_invasion_value_click, 3),
    editor_row(340, 190, 220, 25, editor_invasion_value_click, 4),
    editor_row(20, 230, 250, 25, editor_invasion_delete_click),
    editor_row(310, 230, 100, 25, editor_invasion_edit_close),
};

// Picks the field by the button's parameter and gives the popup its address and upper limit. The
// deadline's limit comes from its months: 21 * 12 = 252 fits in a byte, 22 * 12 = 264 does not.
void editor_request_value_click() {
    ScenarioSettings& s = scenario_map_settings;
    const int32_t r = row_of(editor_request_row);
    switch (button_param1) {
    // This is the offset from the start year, not a calendar year.
    case 0: editor_popup_number(250, 50, &s.request_year[r], 3, 999); break;
    case 1: editor_popup_number(250, 100, &s.request_amount[r], 3, 999); break;
    case 2: editor_popup_list(200, 40, RESOURCE_CHOICES, TEXT_GROUP_RESOURCES, &s.request_resource[r]); break;
    // The months left to comply are counted in a byte: 21 years is the most it holds.
    case 3: editor_popup_number(400, 100, &s.request_deadline_years[r], 3, REQUEST_DEADLINE_YEARS_MAX); break;
    case 4: editor_popup_number(300, 100, &s.request_favour[r], 3, 100); break;
    default: break;
    }
}

void editor_request_delete_click() {
    ScenarioSettings& s = scenario_map_settings;
    const int32_t r = row_of(editor_request_row);
    // The zero resource is what makes the entry empty for the list and the scenario page.
    s.request_year[r] = s.request_amount[r] = s.request_resource[r] = 0;
    // The row can be used again, so it gets the usual deadline back instead of keeping the deleted
    // request's.
    s.request_deadline_years[r] = REQUEST_DEADLINE_DEFAULT;
    // The sort comes after the clearing and before the list opens, so the list shows the entries
    // in their new order. Index r must not be used for this entry past this point.
    scenario_sort_requests();
    editor_dialog_changed();
    editor_dialog_open(WINDOW_EDITOR_REQUESTS);
}

// The popups were given the settings themselves, so OK has nothing to store and just sorts and
// returns.
void editor_request_edit_close() {
    scenario_sort_requests();
    editor_dialog_open(WINDOW_EDITOR_REQUESTS);
}

void editor_invasion_value_click() {
    ScenarioSettings& s = scenario_map_settings;
    const int32_t v = row_of(editor_invasion_row);
    // Read afresh on each click, so a change of kind made in this window decides at once whether
    // landing point and target respond.
    const int distant = s.invasion_type[v] == INVASION_TYPE_DISTANT_BATTLE;
    switch (button_param1) {
    case 0: editor_popup_number(300, 100, &s.invasion_year[v], 3, 999); break;
    case 1: editor_popup_number(100, 100, &s.invasion_amount[v], 3, INVASION_AMOUNT_MAX); break;
    case 2:
        // The kind has a follow-up action, editor_invasion_kind_chosen, which is handed the
        // address of the same field.
        editor_list_open(150, 50, INVASION_KIND_CHOICES, TEXT_GROUP_INVASION_KINDS, nullptr, &s.invasion_type[v],
                         nullptr, 2, {editor_invasion_kind_chosen, &s.invasion_type[v]});
        break;
    // A distant battle lands nowhere and attacks nothing on the map.
    case 3:
        if (!distant) editor_popup_list(500, 100, LANDING_CHOICES, TEXT_GROUP_INVASION_POINTS, &s.invasion_from[v]);
        break;
    case 4:
        if (!distant) editor_popup_list(200, 150, TARGET_CHOICES, TEXT_GROUP_INVASION_TARGETS, &s.invasion_attack_type[v]);
        break;
    default: break;
    }
}

// Type 0 makes the entry empty; landing point and target go back to their starting values so that
// a new invasion in this row does not inherit them.
void editor_invasion_delete_click() {
    ScenarioSettings& s = scenario_map_settings;
    const int32_t v = row_of(editor_invasion_row);
    s.invasion_year[v] = s.invasion_amount[v] = s.invasion_type[v] = 0;
    s.invasion_from[v] = INVASION_POINT_RANDOM;
    s.invasion_attack_type[v] = 0;
    scenario_sort_invasions();
    editor_dialog_changed();
    editor_dialog_open(WINDOW_EDITOR_INVASIONS);
}

void editor_invasion_edit_close() {
    ScenarioSettings& s = scenario_map_settings;
    const int32_t v = row_of(editor_invasion_row);
    // An entry left without a kind is empty, so what was typed into it is dropped: year 12 and
    // amount 40 with kind 0 both become 0. This has to come before the sort, while v still points
    // at the edited entry.
    if (s.invasion_type[v] == 0) s.invasion_year[v] = s.invasion_amount[v] = 0;
    scenario_sort_invasions();
    editor_dialog_open(WINDOW_EDITOR_INVASIONS);
}

void editor_request_edit_draw() {
    const ScenarioSettings& s = scenario_map_settings;
    const int32_t r = row_of(editor_request_row);
    const TextButton* b = editor_request_edit_buttons;
    draw_frame_and_title(21);
    // The frames go first and the texts on top of them.
    editor_dialog_frames(b, REQUEST_EDIT_BUTTONS);
    year_button(b[0], s.request_year[r]);
    label(72, 270, 152);
    number_in(b[1], s.request_amount[r], ' ');
    editor_dialog_text_in(b[2], TEXT_GROUP_RESOURCES, s.request_resource[r], FONT_NORMAL_BODY);
    label(24, 14, 190);
    text_draw_count(TEXT_GROUP_CURRENCY, TEXT_YEAR, s.request_deadline_years[r], screen_ui_x + b[3].x1 + 30,
                    screen_ui_y + b[3].y1 + 7, FONT_NORMAL_BODY, 0);
    label(73, 345, 190);
    number_in(b[4], s.request_favour[r], '+');
    editor_dialog_text_in(b[5], TEXT_GROUP_SCENARIO, 25, FONT_NORMAL_BODY);
    editor_dialog_text_in(b[6], TEXT_GROUP_ANSWERS, TEXT_OK, FONT_NORMAL_BODY);
}

void editor_invasion_edit_draw() {
    const ScenarioSettings& s = scenario_map_settings;
    const int32_t v = row_of(editor_invasion_row);
    const TextButton* b = editor_invasion_edit_buttons;
    const int distant = s.invasion_type[v] == INVASION_TYPE_DISTANT_BATTLE;
    draw_frame_and_title(22);
    for (int32_t i = 0; i < INVASION_EDIT_BUTTONS; i++) {
        // Skipping by index keeps the frame numbers of the remaining buttons, i + 1, the same for
        // all kinds.
        if (distant && (i == 3 || i == 4)) continue;
        editor_dialog_frame(b[i], i + 1);
    }
    year_button(b[0], s.invasion_year[v]);
    number_in(b[1], s.invasion_amount[v], ' ');
    // The kind is not always its own text number, so it goes through editor_invasion_kind_text, as
    // in the list.
    editor_dialog_text_in(b[2], TEXT_GROUP_INVASION_KINDS, editor_invasion_kind_text(s.invasion_type[v]),
                          FONT_NORMAL_BODY);
    if (!distant) {
        label(27, 30, 190);
        editor_dialog_text_in(b[3], TEXT_GROUP_INVASION_POINTS, s.invasion_from[v], FONT_NORMAL_BODY);
        editor_dialog_text_in(b[4], TEXT_GROUP_INVASION_TARGETS, s.invasion_attack_type[v], FONT_NORMAL_BODY);
    }
    editor_dialog_text_in(b[5], TEXT_GROUP_SCENARIO, 26, FONT_NORMAL_BODY);
    editor_dialog_text_in(b[6], TEXT_GROUP_ANSWERS, TEXT_OK, FONT_NORMAL_BODY);
}

// In the editors a right press is their OK.
void window_request_edit_input() {
    editor_dialog_input(editor_request_edit_buttons, REQUEST_EDIT_BUTTONS, editor_request_edit_close);
}

// Landing point and target do nothing for a distant battle (their callbacks
// check), and are not drawn.
void window_invasion_edit_input() {
    editor_dialog_input(editor_invasion_edit_buttons, INVASION_EDIT_BUTTONS, editor_invasion_edit_close);
}

// Paints from back to front: the city, then the request list. The edit panel starts 100 pixels
// below the list's top, so the list's title and its first two lines of rows, ending at 72 + 25 =
// 97, stay in view.
void window_request_edit_background() {
    window_city_draw_background();
    editor_requests_draw();
}

void window_invasion_edit_background() {
    window_city_draw_background();
    editor_invasions_draw();
}
