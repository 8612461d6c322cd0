/*
 * Draws the scenario page over the map view and turns clicks on it into edits of
 * scenario_map_settings. Drawing and input use the same button tables, the same origin and the
 * same visible_rows() count, so a row that is not drawn cannot be pressed. Row and arrow callbacks
 * tell their buttons apart by button_param1: they open a dialog window, open the enemy list or
 * step a value in place. Values stepped in place are reported through editor_dialog_changed().
 */
#include "editor/scenario_panel.h"

#include "graphics/gfx_load.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "editor/editor_dialog.h"
#include "editor/editor_popups.h"
#include "editor/schedule_lists.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "shell/log.h"
#include "ui/panel.h"
#include "ui/textinput.h"
#include "ui/window.h"
#include "ui/window_frame.h"

namespace {
constexpr int32_t ENEMY_COUNT = 20;
constexpr int32_t CLIMATE_COUNT = 3;
constexpr int32_t ROW_X = 212, ROW_Y = 76, ROW_STEP = 40, ROW_W = 250, ROW_H = 30;
constexpr int32_t LABEL_X = 32;
// The scenario name's sunken box: 18 x 2 blocks.
constexpr int32_t NAME_BOX_X = 109, NAME_BOX_Y = 40, NAME_BOX_BLOCKS = 18;
// The arrows sit under the map picture; their table is relative to origin + (12, 40).
constexpr int32_t ARROWS_DX = 12, ARROWS_DY = 40;
// The arrows' pictures follow the map pictures in their group.
constexpr int16_t ARROW_BACK_IMAGE = MAP_PICTURE_COUNT;
constexpr int16_t ARROW_ON_IMAGE = MAP_PICTURE_COUNT + 2;

// Rows count from 1 while the tables count from 0, hence n - 1: row 1 lies at y 76, row 3 at 76 +
// 40 * 2 = 156.
constexpr TextButton row(int32_t n, ButtonCallback cb, int32_t param) {
    return editor_row(ROW_X, ROW_Y + ROW_STEP * (n - 1), ROW_W, ROW_H, cb, param);
}

// Labels of the rows (0: none), and the row's own text where it shows one.
constexpr int32_t row_labels[SCENARIO_PANEL_ROWS] = {0, 76, 40, 41, 42, 0, 0, 0, 0, 0};
// The zeros of rows 2 to 5 are not drawn: draw_row_value shows live settings for those rows before
// it gets to this table.
constexpr int32_t row_texts[SCENARIO_PANEL_ROWS] = {88, 0, 0, 0, 0, 44, 45, 49, 95, 94};

// The demand changes row is offered only in empire_builder_mode. It must stay last, because it is
// hidden by shortening the count, which leaves the other rows in place.
int32_t visible_rows() { return empire_builder_mode ? SCENARIO_PANEL_ROWS : SCENARIO_PANEL_ROWS - 1; }

// Shows entry 0 of the schedule. Resource 0 marks an empty entry, whatever its year and amount
// hold.
void draw_first_request(const TextButton& b) {
    const ScenarioSettings& s = scenario_map_settings;
    const int32_t x = b.x1 + 10, y = b.y1 + 8;
    if (s.request_resource[0] == 0) {
        editor_dialog_text_in(b, TEXT_GROUP_SCENARIO, 19, FONT_NORMAL_BODY);
        return;
    }
    // Schedule years are stored as offsets from the start year: a start of -200 and an offset of 5
    // show -195.
    text_draw_year(0, s.start_year + s.request_year[0], screen_ui_x + x, screen_ui_y + y, FONT_NORMAL_BODY, 0);
    text_draw_number(s.request_amount[0], ' ', " ", screen_ui_x + x + 100, screen_ui_y + y, FONT_NORMAL_BODY, 0);
    editor_dialog_draw_resource(s.request_resource[0], x + 170, b.y1 + 5);
}

// Works like draw_first_request, but here the type decides whether the entry is empty.
void draw_first_invasion(const TextButton& b) {
    const ScenarioSettings& s = scenario_map_settings;
    const int32_t x = b.x1 + 10, y = b.y1 + 8;
    if (s.invasion_type[0] == 0) {
        editor_dialog_text_in(b, TEXT_GROUP_SCENARIO, 20, FONT_NORMAL_BODY);
        return;
    }
    text_draw_year(0, s.start_year + s.invasion_year[0], screen_ui_x + x, screen_ui_y + y, FONT_NORMAL_BODY, 0);
    text_draw_number(s.invasion_amount[0], ' ', " ", screen_ui_x + x + 80, screen_ui_y + y, FONT_NORMAL_BODY, 0);
    text_draw_string(TEXT_GROUP_INVASION_KINDS, editor_invasion_kind_text(s.invasion_type[0]), screen_ui_x + x + 115,
                     screen_ui_y + y, FONT_NORMAL_BODY, 0);
}

void draw_row_value(int32_t n, const TextButton& b) {
    const ScenarioSettings& s = scenario_map_settings;
    switch (n) {
    case 2:
        // The climate names are consecutive texts, so climates 0 to 2 give items 77 to 79.
        editor_dialog_text_in(b, TEXT_GROUP_SCENARIO, 77 + s.climate, FONT_NORMAL_BODY);
        break;
    case 3:
        draw_first_request(b);
        break;
    case 4:
        editor_dialog_text_in(b, TEXT_GROUP_ENEMIES, s.enemy_id, FONT_NORMAL_BODY);
        break;
    case 5:
        draw_first_invasion(b);
        break;
    default:
        editor_dialog_text_in(b, TEXT_GROUP_SCENARIO, row_texts[n - 1], FONT_NORMAL_BODY);
        break;
    }
}

// The table starts out with offsets within the picture group, and the group's start has to be
// added before the arrows are drawn. Each image is worked out afresh from the constants, so
// calling this on every draw does not add the start twice.
void set_arrow_images() {
    for (ArrowButton& a : editor_scenario_arrows)
        a.image = static_cast<int16_t>(image_group_start[IMAGE_GROUP_MAP_PICTURES] +
                                       (a.param1 ? ARROW_BACK_IMAGE : ARROW_ON_IMAGE));
}

}  // namespace

// The order is fixed: entry n - 1 is row n, and row_labels, row_texts and the cases of
// draw_row_value count on it.
TextButton editor_scenario_buttons[SCENARIO_PANEL_ROWS] = {
    row(1, editor_scenario_open_click, WINDOW_EDITOR_STARTING_CONDITIONS),
    row(2, editor_scenario_climate_click, 0),
    row(3, editor_scenario_open_click, WINDOW_EDITOR_REQUESTS),
    row(4, editor_scenario_enemy_click, 0),
    row(5, editor_scenario_open_click, WINDOW_EDITOR_INVASIONS),
    row(6, editor_scenario_open_click, WINDOW_EDITOR_ALLOWED_BUILDINGS),
    row(7, editor_scenario_open_click, WINDOW_EDITOR_WIN_CRITERIA),
    row(8, editor_scenario_open_click, WINDOW_EDITOR_SPECIAL_EVENTS),
    row(9, editor_scenario_open_click, WINDOW_EDITOR_PRICE_CHANGES),
    row(10, editor_scenario_open_click, WINDOW_EDITOR_DEMAND_CHANGES),
};

// With the (12, 40) offset the first arrow lands at (72, 424) from the panel's origin, just below
// the picture frame, which ends at 278 + 144 = 422.
ArrowButton editor_scenario_arrows[2] = {
    {60, 384, ARROW_BACK_IMAGE, 24, editor_map_picture_click, 0, 0, 0, 0, 1, 0},
    {120, 384, ARROW_ON_IMAGE, 24, editor_map_picture_click, 0, 0, 0, 0, 0, 0},
};

void editor_scenario_open_click() { editor_dialog_open(static_cast<uint8_t>(button_param1)); }

void editor_scenario_climate_click() {
    ScenarioSettings& s = scenario_map_settings;
    // The remainder wraps the last climate to the first: (2 + 1) % 3 = 0.
    s.climate = static_cast<uint8_t>((s.climate + 1) % CLIMATE_COUNT);
    gfx_load_climate(s.climate);  // a refused climate keeps the pictures shown (the load logs it)
    editor_dialog_changed();
}

void editor_scenario_enemy_click() {
    // This just opens the list on enemy_id; what follows a choice is left to editor_enemy_chosen,
    // so no change is reported here.
    editor_list_open(20, 40, ENEMY_COUNT, TEXT_GROUP_ENEMIES, nullptr, &scenario_map_settings.enemy_id, nullptr, 2,
                     PopupAction{editor_enemy_chosen, nullptr});
}

void editor_map_picture_click() {
    int16_t& p = scenario_map_settings.map_picture;
    // A step back adds 15 instead of subtracting 1, since the remainder of a negative number would
    // be negative: from 0 it gives 15 % 16 = 15, and a step forward from 15 gives 0.
    p = static_cast<int16_t>((p + (button_param1 ? MAP_PICTURE_COUNT - 1 : 1)) % MAP_PICTURE_COUNT);
    // The picture is saved with the map, so a new one is an unsaved change.
    editor_dialog_changed();
}

void editor_scenario_panel_draw() {
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    ui_draw_panel(x0, y0 + 28, 30, 28);
    ui_draw_inner_panel(x0 + NAME_BOX_X, y0 + NAME_BOX_Y, NAME_BOX_BLOCKS, 2);
    // The name's slot is made active just while its text and cursor are drawn; the earlier slot is
    // put back so that drawing leaves the input state's choice of slot unchanged.
    const int32_t active = textinput_active;
    textinput_active = SCENARIO_NAME_SLOT;
    textinput_reset_state();
    text_draw(scenario_map_settings.scenario_name, x0 + 117, y0 + 49, FONT_NORMAL_TEXT, 0);
    textinput_draw_cursor(x0 + 117, y0 + 50, 0xFFFF);
    textinput_active = active;
    for (int32_t n = 1; n <= visible_rows(); n++) {
        const TextButton& b = editor_scenario_buttons[n - 1];
        editor_dialog_frame(b, n);
        if (row_labels[n - 1])
            text_draw_string(TEXT_GROUP_SCENARIO, row_labels[n - 1], x0 + LABEL_X, y0 + b.y1 + 8, FONT_NORMAL_BODY, 0);
        draw_row_value(n, b);
    }
    ui_draw_button_frame(0, x0 + 18, y0 + 278, 184, 144, 0);
    int16_t p = scenario_map_settings.map_picture;
    // An index outside the group falls back to picture 0 in the local copy, and the setting itself
    // stays as it is. Without this, 16 would draw an arrow's picture as the map.
    if (p < 0 || p >= MAP_PICTURE_COUNT) p = 0;
    image_draw(image_group_start[IMAGE_GROUP_MAP_PICTURES] + p, x0 + 20, y0 + 280);
    set_arrow_images();
    button_arrow_draw(x0 + ARROWS_DX, y0 + ARROWS_DY, editor_scenario_arrows, 2);
}

// Tries the name box, then the rows, then the arrows, and stops at the first that takes the mouse.
// A click in the name box returns before the hover is updated.
int editor_scenario_panel_input() {
    textinput_activate(SCENARIO_NAME_SLOT);
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    // The clickable area matches the drawn box at 16 pixels a block: 18 blocks make 288 wide, 2
    // make 32 high.
    if (textinput_click(SCENARIO_NAME_SLOT, x0 + NAME_BOX_X, y0 + NAME_BOX_Y, 16 * NAME_BOX_BLOCKS, 32)) return 1;
    button_hover_text = button_text_hit(x0, y0, editor_scenario_buttons, visible_rows());
    if (button_text_mouse(x0, y0, editor_scenario_buttons, visible_rows())) return 1;
    return button_arrow_mouse(x0 + ARROWS_DX, y0 + ARROWS_DY, editor_scenario_arrows, 2) != 0;
}
