// The builder's fourth page: which empire of the working file is built, a
// copy of another empire over it, the year of the empire change and the
// switch between the first layout and the one after the change.
#include "editor/editor_dialog.h"
#include "editor/empire_builder.h"
#include "editor/empire_builder_panel.h"
#include "editor/empire_editor_window.h"
#include "editor/empire_map_view.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "map/scenario_settings.h"
#include "scenario/empire.h"
#include "scenario/invasion.h"
#include "scenario/mapfile.h"
#include "scenario/trade.h"
#include "shell/display.h"
#include "shell/text_groups.h"
#include "ui/popup_confirm.h"
#include "ui/popup_value.h"
#include "ui/window.h"

int32_t empire_builder_copy_number;

namespace {

constexpr int32_t TEXT_EMPIRE_NUMBER = 70;
constexpr int32_t TEXT_COPY = 71;
constexpr int32_t TEXT_CHANGE_YEAR = 74;
constexpr int32_t TEXT_SECOND_LAYOUT = 75;
constexpr int32_t ARROW_PREVIOUS = 12, ARROW_NEXT = 14;  // of the empire buttons group
constexpr int32_t VALUE_X = 260;
constexpr int32_t NUMBER_POPUP_Y = 16 + 14 * 16 + 8;  // above the panel
constexpr int32_t CONFIRM_UNSAVED_EMPIRE = 22;       // of the confirmation texts

// Another empire of the file is loaded as it was saved there.
void load_next_empire(int32_t back) {
    button_param1 = back;
    empire_editor_step_empire();
    empire_saved = 1;
}

int32_t asked_back;  // the arrow's direction while the question is up

void load_answered(int32_t yes, void*) {
    if (yes == 1) load_next_empire(asked_back);
}

// The load throws away what was built since the last save, so then the
// builder asks first.
void step_empire() {
    if (empire_saved) {
        load_next_empire(button_param1);
        return;
    }
    asked_back = button_param1;
    popup_confirm_open(CONFIRM_UNSAVED_EMPIRE, {load_answered, nullptr}, 2);
}

void copy_click();
void change_year_click();
void second_layout_click();

TextButton rows[] = {
    builder_button(VALUE_X, BUILDER_ROW_B, BUILDER_RIGHT - VALUE_X, copy_click),
    builder_button(VALUE_X, BUILDER_ROW_C, 140, change_year_click),
    builder_button(VALUE_X, BUILDER_ROW_D, 140, second_layout_click),
};
constexpr int32_t ROW_COUNT = sizeof rows / sizeof rows[0];

ArrowButton empire_arrows[] = {
    {150, BUILDER_ROW_B - 2, 0, 24, step_empire, 0, 0, 0, 0, 1, 0},
    {178, BUILDER_ROW_B - 2, 0, 24, step_empire, 0, 0, 0, 0, 0, 0},
};

void place_arrows() {
    empire_arrows[0].image = static_cast<int16_t>(image_group_start[IMAGE_GROUP_EMPIRE_BUTTONS] + ARROW_PREVIOUS);
    empire_arrows[1].image = static_cast<int16_t>(image_group_start[IMAGE_GROUP_EMPIRE_BUTTONS] + ARROW_NEXT);
}

int32_t popup_y() { return screen_height - EMPIRE_MAP_MARGIN_BOTTOM - NUMBER_POPUP_Y; }

// The number typed names empires from 1; empire_copy_from refuses what lies
// outside the file.
void copy_empire(int32_t value, void*) {
    if (value < 1 || value > EMPIRE_COUNT) return;
    empire_saved = empire_copy_from(value - 1);
    empire_selected_object = 0;
    trade_build_city_table();
    trade_traders_reset();
    invasion_setup();
    ui_redraw = 1;
}

void copy_click() {
    empire_builder_copy_number = empire_current + 1;
    popup_number_open(VALUE_X, popup_y(), 4, nullptr, nullptr, &empire_builder_copy_number, 2, EMPIRE_COUNT,
                      {copy_empire, nullptr});
}

void change_year_click() {
    editor_popup_number(VALUE_X, popup_y(), &scenario_map_settings.empire_change_year, 3, 999);
}

void second_layout_click() {
    int32_t& second = scenario_map_settings.empire_second_layout;
    second = second ? 0 : 1;
    // Objects placed before the change stand where they stood until moved.
    if (second) {
        empire_fill_after_state();
        empire_saved = 0;
    }
    editor_dialog_changed();
}

}  // namespace

void empire_builder_empire_draw() {
    const int32_t h = screen_height;
    const ScenarioSettings& s = scenario_map_settings;
    empire_builder_label(TEXT_GROUP_SCENARIO, TEXT_EMPIRE_NUMBER, BUILDER_LEFT, BUILDER_ROW_B);
    place_arrows();
    button_arrow_draw(0, h, empire_arrows, 2);
    text_draw_number(empire_current + 1, '@', "", 210, h + BUILDER_ROW_B + 6, FONT_NORMAL_PANEL, 0);
    empire_builder_label(TEXT_GROUP_SCENARIO, TEXT_CHANGE_YEAR, BUILDER_LEFT, BUILDER_ROW_C);
    empire_builder_label(TEXT_GROUP_SCENARIO, TEXT_SECOND_LAYOUT, BUILDER_LEFT, BUILDER_ROW_D);
    for (int32_t i = 0; i < ROW_COUNT; i++) empire_builder_frame(rows[i], i + 1);
    empire_builder_text_in(rows[0], TEXT_GROUP_SCENARIO, TEXT_COPY);
    const int32_t y = h + BUILDER_ROW_C + 6;
    text_advance = 0;
    text_draw_number(s.empire_change_year, '+', " ", VALUE_X + 10, y, FONT_NORMAL_PANEL, 0);
    text_draw_year(0, s.start_year + s.empire_change_year, VALUE_X + 14 + text_advance, y, FONT_NORMAL_PANEL, 0);
    empire_builder_text_in(rows[2], TEXT_GROUP_ANSWERS, s.empire_second_layout ? 1 : 0);
}

int empire_builder_empire_input() {
    place_arrows();
    if (button_arrow_mouse(0, screen_height, empire_arrows, 2)) return 1;
    return empire_builder_rows_input(rows, ROW_COUNT);
}
