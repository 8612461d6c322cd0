/*
 * Runs the editor's empire window: it draws the map with either the builder's panel or the plain
 * arrows and city information under it, and handles the matching input. Objects are recounted,
 * city pictures assigned and the edge scroll applied before the two modes part. In the plain mode
 * an arrow or the close button takes the mouse before the map can. Stepping to another empire
 * reloads the objects and rebuilds the tables that depend on them.
 */
#include "editor/empire_editor_window.h"

#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "editor/empire_builder.h"
#include "editor/empire_builder_panel.h"
#include "editor/empire_editor.h"
#include "editor/empire_map_view.h"
#include "scenario/empire.h"
#include "scenario/invasion.h"
#include "scenario/mapfile.h"
#include "scenario/trade.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/text_groups.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/sidepanel.h"
#include "ui/window.h"

int32_t empire_window_input_delay;

namespace {

constexpr int16_t ARROW_PREVIOUS = 12;  // images of the buttons group, +1 while held
constexpr int16_t ARROW_NEXT = 14;
constexpr int32_t TEXT_CLOSE = 7;

int32_t close_hover;

void close_click() { window_empire_toggle(); }

// The parameter tells the two apart: 1 steps back, 0 steps on. Their y and image stay 0 here until
// place_buttons fills them in.
ArrowButton empire_arrows[] = {
    {28, 0, 0, 24, empire_editor_step_empire, 0, 0, 0, 0, 1, 0},
    {52, 0, 0, 24, empire_editor_step_empire, 0, 0, 0, 0, 0, 0},
};

TextButton close_button[] = {
    {104, 0, 204, 0, close_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0},
};

// Must run before the buttons are drawn or tested, since their positions depend on the screen
// height and their pictures on the loaded image groups.
void place_buttons() {
    const int32_t h = screen_height;
    for (ArrowButton& a : empire_arrows) a.y = static_cast<int16_t>(h - 52);
    empire_arrows[0].image = static_cast<int16_t>(image_group_start[IMAGE_GROUP_EMPIRE_BUTTONS] + ARROW_PREVIOUS);
    empire_arrows[1].image = static_cast<int16_t>(image_group_start[IMAGE_GROUP_EMPIRE_BUTTONS] + ARROW_NEXT);
    close_button[0].y1 = static_cast<int16_t>(h - 52);
    close_button[0].y2 = static_cast<int16_t>(h - 28);
}

// Icons of a list of goods from x on; the x after the last.
int32_t draw_list(const uint8_t* list, int n, int32_t object, bool marks, int32_t x, int32_t y) {
    for (int k = 0; k < n; k++) {
        // An empty slot or a number past the goods is skipped without leaving a gap, as x moves on
        // only after a drawn icon.
        if (!list[k] || list[k] >= TRADE_RESOURCES) continue;
        empire_draw_resource_box(list[k], x, y - 6);
        if (marks) {
            empire_draw_trade_mark(empire_trade_level(object, list[k]), x + 27, y - 3);
            // Room for the mark: a marked good takes 20 + 32 = 52 px, an unmarked one 32.
            x += 20;
        }
        x += 32;
    }
    return x;
}

// The builder takes no input while a list popup's click is still settling.
void builder_input() {
    if (empire_window_input_delay > 0) {
        empire_window_input_delay--;
        return;
    }
    // While an object is being placed the panel is passed over, so the mouse goes straight to the
    // map. Otherwise a button that takes the mouse keeps the map from seeing the same click.
    if (!empire_builder_placing() && empire_builder_panel_input()) return;
    empire_builder_map_input();
}

}  // namespace

void empire_editor_window_draw() { empire_draw_frame(); }

void empire_editor_window_draw_foreground() {
    empire_map_draw();
    empire_window_draw_bottom();
    if (empire_builder_mode) {
        // The builder's panel covers the same strip as the arrows and the information, so these
        // are left out in that mode.
        empire_builder_panel_draw();
        return;
    }
    place_buttons();
    button_arrow_draw(0, 0, empire_arrows, 2);
    empire_editor_draw_empire_info();
}

void empire_editor_draw_empire_info() {
    const int32_t w = screen_width, h = screen_height;
    // The selection counts from 1 with 0 for none, so an empty selection becomes -1 and falls to
    // the empire's title below.
    const int32_t i = empire_selected_object - 1;
    if (i >= 0 && i < EMPIRE_OBJECT_COUNT && empire_objects[size_t(i)].in_use &&
        empire_objects[size_t(i)].kind == EMPIRE_OBJECT_CITY) {
        const EmpireObject& o = empire_objects[size_t(i)];
        text_advance = 0;
        text_draw_string(TEXT_GROUP_CITY_NAMES, o.city_name_id, 28, h - 85, FONT_NORMAL_TEXT, 0);
        // The kind of city follows its name: text_advance now holds the name's width, and 12 px
        // more separate the two.
        const int32_t x = 28 + text_advance + 12, y = h - 85;
        text_advance = 0;
        switch (o.city_type) {
            case EMPIRE_CITY_HOME:
                text_draw_string(TEXT_GROUP_EMPIRE, 1, x, y, FONT_NORMAL_TEXT, 0);
                draw_list(o.sell_list, EMPIRE_SELL_SLOTS, i, false, x + text_advance + 8, y);
                break;
            case EMPIRE_CITY_TRADE: {
                text_draw_string(TEXT_GROUP_EMPIRE, 5, x, y, FONT_NORMAL_TEXT, 0);
                // The end of the selling list decides where the buying label starts, so a longer
                // list pushes the label and its goods to the right.
                int32_t next = draw_list(o.sell_list, EMPIRE_SELL_SLOTS, i, true, x + text_advance + 8, y);
                text_advance = 0;
                text_draw_string(TEXT_GROUP_EMPIRE, 4, next + 8, y, FONT_NORMAL_TEXT, 0);
                draw_list(o.buy_list, EMPIRE_BUY_SLOTS, i, true, next + 16 + text_advance, y);
                break;
            }
            case EMPIRE_CITY_FUTURE_TRADE: case EMPIRE_CITY_FOREIGN: case EMPIRE_CITY_FUTURE_ROMAN:
                text_draw_string(TEXT_GROUP_EMPIRE, 0, x, y, FONT_NORMAL_TEXT, 0);
                break;
            default:
                text_draw_string(TEXT_GROUP_EMPIRE, 12, x, y, FONT_NORMAL_TEXT, 0);
                break;
        }
    } else {
        text_draw_string_centred(TEXT_GROUP_EMPIRE_TITLES, empire_current, 0, h - 85, w, FONT_NORMAL_PANEL, 0);
    }
    text_draw_wrapped(TEXT_GROUP_EMPIRE_DESCRIPTIONS, empire_current, 220, h - 45, 410, FONT_NORMAL_PANEL, 0);
    // These numbers repeat the rectangle of close_button, x 104 to 204 and y h - 52 to h - 28; the
    // frame and the clickable area have to move together.
    ui_draw_button_frame(0, 104, h - 52, 100, 24, close_hover);
    text_draw_string_centred(TEXT_GROUP_SCENARIO, TEXT_CLOSE, 104, h - 45, 100, FONT_NORMAL_PANEL, 0);
}

void empire_editor_window_input() {
    empire_count_objects();
    empire_assign_city_images();
    empire_scroll_step(mouse_edge_scroll_step());
    if (empire_builder_mode) {
        builder_input();
        return;
    }
    place_buttons();
    if (button_arrow_mouse(0, 0, empire_arrows, 2)) return;
    int hover = button_text_hit(0, 0, close_button, 1);
    if (hover != close_hover) {
        close_hover = hover;
        ui_buttons_redraw = 1;
    }
    if (button_text_mouse(0, 0, close_button, 1)) return;
    // Restricted to cities, the one kind of object that the information panel describes.
    empire_select_at_mouse(1);
}

void empire_editor_step_empire() {
    if (empire_current >= 0 && empire_current < EMPIRE_COUNT) {
        // The view is stored in the entry of the empire being left, so this has to come before
        // empire_current changes.
        EmpireHeaderEntry& entry = empire_file_header[size_t(empire_current)];
        entry.scroll_x = static_cast<int16_t>(empire_scroll_x);
        entry.scroll_y = static_cast<int16_t>(empire_scroll_y);
    }
    empire_current += button_param1 ? -1 : 1;
    if (empire_current < 0) empire_current = 0;
    if (empire_current >= EMPIRE_COUNT) empire_current = EMPIRE_COUNT - 1;
    // Loading comes first because the trade table and the invasions are set up from the new
    // empire. At either end of the file the index is held, and the same empire is loaded again.
    empire_load(1);
    trade_build_city_table();
    trade_traders_reset();
    invasion_setup();
    // The old selection is an index into the previous empire's objects and would point at an
    // unrelated one now.
    empire_selected_object = 0;
    // Centres the view on the home city: with the city at x 1000 and a screen 1024 wide, the
    // scroll becomes 1000 - 512 = 488. The clamp then pulls it back inside the picture when the
    // city lies near an edge.
    empire_scroll_x = empire_home_city_x - screen_width / 2;
    empire_scroll_y = empire_home_city_y - screen_height / 2;
    empire_clamp_scroll();
    mapfile_saved = 0;
    ui_redraw = 1;
}
