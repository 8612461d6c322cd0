/*
 * Decides which tooltip the mouse position calls for and draws it. On each update the hovered
 * control, as left in the shared button, menu and top bar hover variables, is turned into a help
 * text number by the window that is open; once the mouse has rested long enough, the number and
 * the box kind are stored and a redraw is requested. Drawing is a separate step that reads the
 * stored kind and number, measures the text, places the box and paints it. The senate's statistics
 * box skips the wait.
 */
#include "ui/tooltip.h"

#include <cstring>

#include "city/city_message.h"
#include "map/building.h"
#include "map/city_record.h"
#include "cityview/overlay.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "map/grid.h"
#include "shell/display.h"
#include "shell/frame_clock.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "shell/text.h"
#include "shell/text_groups.h"
#include "ui/button.h"
#include "ui/message_list.h"
#include "ui/sidepanel.h"
#include "ui/topbar.h"
#include "ui/ui_hooks.h"
#include "ui/window.h"

// The help text to show; 0 or less counts as no tooltip, and tooltip_clear then has nothing to do.
int32_t tooltip_id;
int32_t tooltip_kind;
// Frame time at which the current rest began; every restart moves it to now.
uint32_t tooltip_rest_since;
uint8_t tooltip_saved_window;
int32_t tooltip_box_x, tooltip_box_y, tooltip_box_width, tooltip_box_height;
char tooltip_text[TOOLTIP_TEXT_BYTES];

namespace {

constexpr uint16_t TOOLTIP_INK = 0x4208;
constexpr int32_t LINE_STEP = 16;
constexpr Font TOOLTIP_FONT = FONT_NORMAL_SPACED;

// What the hovered control asks of the help tooltip.
enum class Hover { None, Keep, Text, Statistics };

struct HoverChoice {
    // The text number counts only with Hover::Text. None restarts the rest timer, while Keep
    // leaves timer and tooltip untouched.
    Hover hover;
    int32_t text;
};

constexpr HoverChoice none{Hover::None, 0};
constexpr HoverChoice text(int32_t id) { return {Hover::Text, id}; }

bool senate_under_mouse() {
    int32_t g = map_geometry.cursor_grid_offset;
    // The offset is checked before it indexes the building map, and an active overlay rules the
    // senate out.
    if (g == 0 || map_style != OVERLAY_NONE || !map_offset_valid(g)) return false;
    const BuildingRecord* b = building_get(map_building_ids[static_cast<size_t>(g)]);
    return b && b->type == BUILDING_SENATE;
}

// The first match wins: panel buttons, then the minimap, the menu bar, the top bar and last the
// senate on the map. Image 35 gives text 25 with the side panel open or collapsed, but image 12 to
// 29 has its own text only while it is open; collapsed, they all share text 12.
HoverChoice city_hover() {
    if (editor_mode) return none;
    int32_t id = button_hover_image;
    if (!sidepanel_collapsed) {
        if (id >= 10 && id <= 29) return text(id);
        if (id >= 30 && id <= 69) return text(id - 10);
        if (minimap_hovered) return text(35);
    } else {
        if (id >= 10 && id <= 29) return text(12);
        if (id >= 30 && id <= 49) return text(id - 10);
    }
    if (menu_bar_hover > 0) return text(49 + menu_bar_hover);
    if (topbar_hover_field >= 1 && topbar_hover_field <= 3) return text(59 + topbar_hover_field);
    if (!sidepanel_collapsed && senate_under_mouse()) return {Hover::Statistics, 0};
    return none;
}

// The advisor page shown, through the windows' floor.
int32_t shown_advisor() { return ui_hooks.advisor_shown ? ui_hooks.advisor_shown() : 0; }

constexpr int32_t ADVISOR_LABOUR = 1, ADVISOR_IMPERIAL = 3, ADVISOR_RATINGS = 4, ADVISOR_TRADE = 5,
                  ADVISOR_POPULATION = 6, ADVISOR_ENTERTAINMENT = 9, ADVISOR_FINANCE = 11;

// The second row set and the image buttons are tested before the page, so their texts are the same
// on every advisor page. Image 10 gives text 1.
HoverChoice advisor_hover() {
    const int32_t image = button_hover_image, row = button_hover_text;
    if (button_hover_text2 > 0) return text(69 + button_hover_text2);
    if (image >= 10 && image <= 29) return text(image - 9);
    switch (shown_advisor()) {
        case ADVISOR_LABOUR:
            if (row > 0) return text(90);
            if (button_hover_arrow > 0) return text(91);
            return none;
        case ADVISOR_IMPERIAL:
            if (row == 1 || row == 2) return text(93 + row);
            if (row == 3) return text(131);
            return none;
        case ADVISOR_RATINGS:
            if (row >= 1 && row <= 4) return text(101 + row);
            return none;
        case ADVISOR_TRADE:
            if (row > 0) return text(row == 1 ? 106 : 107);
            return none;
        case ADVISOR_POPULATION: return row > 0 ? text(111) : none;
        case ADVISOR_ENTERTAINMENT: return row > 0 ? text(112) : none;
        case ADVISOR_FINANCE: return button_hover_arrow > 0 ? text(120) : none;
        default: return none;
    }
}

// A goods icon is a control of its own: like a hovered button it anchors the
// box where the mouse rests on it.
HoverChoice icon_text(int32_t id) {
    // place_help_box works from ui_hit_x and ui_hit_y, so without these two lines the box would
    // appear beside the last control hit instead of the icon.
    ui_hit_x = mouse_x;
    ui_hit_y = mouse_y;
    return text(id);
}

HoverChoice window_hover() {
    int32_t image = button_hover_image, row = button_hover_text;
    switch (ui_window_id) {
        case WINDOW_CITY: return city_hover();
        case WINDOW_ADVISORS: return advisor_hover();
        case WINDOW_LABOUR_PRIORITY:
            if (row > 0) return text(row == 1 ? 92 : 93);
            return none;
        case WINDOW_DONATION:
            if (row > 0) return text(row == 1 ? 98 : row == 2 ? 99 : 100);
            if (button_hover_arrow > 0) return text(101);
            return none;
        case WINDOW_FESTIVAL: {
            // Image buttons 10 to 13 pick texts 1, 2, 113 and 114; the rows follow on from there,
            // row 1 giving 115 and row 5 giving 119.
            static constexpr int32_t images[4] = {1, 2, 113, 114};
            if (image >= 10 && image <= 13) return text(images[image - 10]);
            if (row >= 1 && row <= 5) return text(114 + row);
            return none;
        }
        case WINDOW_INFO: {
            if (image >= 10 && image <= 29) return text(image - 9);
            int32_t type = 0;
            // The hook fills in the building type as well. Without a hook, kind and type both stay
            // 0.
            const int32_t kind = ui_hooks.info_window_shown ? ui_hooks.info_window_shown(&type) : 0;
            if (kind == INFO_SHOWN_LEGION) return row > 0 || button_hover_text2 > 0 ? text(147) : none;
            if (kind == INFO_SHOWN_BUILDING && type >= BUILDING_HOUSE_L0 && type <= BUILDING_HOUSE_L19) {
                if (row > 0) return text(121);
                if (button_hover_text2 > 0) return text(122);
            }
            return none;
        }
        case WINDOW_TRADE_PRICES: {
            const int32_t r = tooltip_price_icon_hit();
            return r ? icon_text(131 + r) : none;
        }
        case WINDOW_EMPIRE: {
            // Goods icons come before the buttons, and image 12 before the general range, which
            // would otherwise give it text 3.
            if (const int32_t r = tooltip_empire_icon_hit()) return icon_text(131 + r);
            if (image == 12) return text(69);
            if (image >= 10 && image <= 29) return text(image - 9);
            return none;
        }
        case WINDOW_MESSAGE_LIST: {
            if (image == 10 || image == 11) return text(image - 9);
            // A row holding a message has a help text of its own, which is empty:
            // the rest runs on over it and nothing is drawn.
            const int32_t entry = city_message_list_scroll + row - 1;
            // With the list scrolled by 3, row 2 stands for entry 4. The row and range tests come
            // first because the entry indexes the message array.
            if (row > 0 && entry >= 0 && entry < CITY_MESSAGE_COUNT && city_messages[entry].type != 0) return text(0);
            return none;
        }
        case WINDOW_SAVEGAME_DIALOG:
        case WINDOW_MAPFILE_DIALOG: return {Hover::Keep, 0};
        default: return none;
    }
}

void restart_timer() { tooltip_rest_since = frame_now_ms; }

void start_box(int32_t kind) {
    tooltip_saved_window = ui_window_id;
    tooltip_kind = kind;
}

// The help text's box: 200 pixels wide, 300 when it needs more than two lines.
void measure(const char* s) {
    int32_t w = 200;
    int32_t lines = tooltip_line_count(s, w - 5);
    if (lines > 2) {
        w = 300;
        lines = tooltip_line_count(s, w - 5);
    }
    tooltip_box_width = w;
    tooltip_box_height = LINE_STEP * lines + 10;
}

// Wraps with the same width and font as measure, so the lines drawn match the height reserved. The
// fill lies one pixel inside the first rectangle, whose edge remains as the frame.
void draw_box_text(const char* s) {
    int32_t x = tooltip_box_x, y = tooltip_box_y, w = tooltip_box_width;
    shape_draw_rect(x, y, w, tooltip_box_height, 0);
    shape_fill_rect(x + 1, y + 1, w - 2, tooltip_box_height - 2, 0xFFFF);
    char line[TEXT_WRAP_LINE_BYTES];
    int last = 0;
    for (int32_t i = 0; i < TEXT_WRAP_LINES && !last && *s; i++) {
        s = text_wrap_line(s, w - 5, TOOLTIP_FONT, line, sizeof line, &last);
        text_draw(line, x + 5, y + 7 + LINE_STEP * i, TOOLTIP_FONT, TOOLTIP_INK);
    }
}

// The box goes to the right of the hit point when that lies too near the left edge, otherwise to
// its left. With w = 200 and the interface at 0, a hit at x = 250 puts it at 270, one at 400 puts
// it at 180. Vertically it goes below a hit in the top 200 pixels and above one further down,
// except where a window has its own rule.
void place_help_box() {
    int32_t w = tooltip_box_width;
    bool advisors = ui_window_id == WINDOW_ADVISORS;
    int32_t x = ui_hit_x < screen_ui_x + w + 100 ? ui_hit_x + (advisors ? 50 : 20) : ui_hit_x - w - 20;
    bool upper = ui_hit_y < screen_ui_y + 200;
    int32_t y;
    switch (ui_window_id) {
        case WINDOW_ADVISORS: {
            const int32_t page = shown_advisor();
            const int32_t above = page == ADVISOR_LABOUR ? 74 : page == ADVISOR_TRADE ? 54 : page == ADVISOR_POPULATION ? 58 : 64;
            // Hits near the bottom of the page share one fixed height, 432 below the interface's
            // top.
            y = ui_hit_y >= screen_ui_y + 432 ? screen_ui_y + 432 : ui_hit_y - above;
            break;
        }
        case WINDOW_DONATION: y = ui_hit_y - 52; break;
        case WINDOW_LABOUR_PRIORITY:
            y = upper ? ui_hit_y + 40 : ui_hit_y - 72;
            // Overrides the side placement: the box is centred on a point 10 pixels left of the
            // hit.
            x = ui_hit_x - w / 2 - 10;
            break;
        default: y = upper ? ui_hit_y + 40 : ui_hit_y - 62; break;
    }
    tooltip_box_x = x;
    tooltip_box_y = y;
}

}  // namespace

// Returns 1 to 15, or 0 for no icon. The boxes are 30 pixels apart and 24 wide, so the 6 pixels
// between two of them hit nothing.
int32_t tooltip_price_icon_hit() {
    // Each good's box: 24 x 24 around its icon, which the dialog draws at (126 + 30 r, 194).
    for (int32_t r = 1; r <= 15; r++)
        if (mouse_in_rect(screen_ui_x + 30 * r + 124, screen_ui_y + 192, 24, 24)) return r;
    return 0;
}

int32_t tooltip_empire_icon_hit() {
    return ui_hooks.empire_goods_at ? ui_hooks.empire_goods_at(mouse_x, mouse_y) : 0;
}

// Each call to text_wrap_line takes one line off and returns the rest. A null or empty text counts
// 0 lines, and a long one stops at TEXT_WRAP_LINES, the same cap draw_box_text uses.
int32_t tooltip_line_count(const char* s, int32_t width) {
    char line[TEXT_WRAP_LINE_BYTES];
    int last = 0;
    int32_t lines = 0;
    while (lines < TEXT_WRAP_LINES && !last && s && *s) {
        s = text_wrap_line(s, width, TOOLTIP_FONT, line, sizeof line, &last);
        lines++;
    }
    return lines;
}

// Returns 1 when a tooltip is due. Going straight from one control with a text to another does not
// restart the timer here, so the second text can follow without a new wait.
int tooltip_update() {
    if (settings_mouse_help == 0) {
        restart_timer();
        return 0;
    }
    // Unsigned subtraction keeps the elapsed time right even when the millisecond clock wraps
    // round past zero.
    uint32_t elapsed = frame_now_ms - tooltip_rest_since;
    HoverChoice c = window_hover();
    if (c.hover == Hover::Keep) return 0;
    if (c.hover == Hover::None) {
        restart_timer();
        return 0;
    }
    // Tested before the help level, so the statistics box also appears at levels other than 2, as
    // long as mouse help is not 0.
    if (c.hover == Hover::Statistics) {
        tooltip_id = 1;
        start_box(TOOLTIP_STATISTICS);
        ui_redraw = 2;
        return 1;
    }
    if (settings_mouse_help != 2) {
        tooltip_id = 0;
        restart_timer();
        return 0;
    }
    // The timer is left running here; restarting it would mean the rest time is never reached.
    if (elapsed < TOOLTIP_REST_MS) {
        tooltip_id = 0;
        return 0;
    }
    tooltip_id = c.text;
    start_box(TOOLTIP_HELP);
    // A redraw already requested is kept, since its value may ask for something other than 2.
    if (ui_redraw == 0) ui_redraw = 2;
    return 1;
}

// Requests a redraw so that the box disappears from the screen, and returns 1 only if there was a
// tooltip to remove.
int tooltip_clear() {
    if (tooltip_id <= 0) return 0;
    tooltip_id = 0;
    if (ui_redraw == 0) ui_redraw = 2;
    return 1;
}

// Drops the tooltip without requesting a redraw, unlike tooltip_clear.
void tooltip_reset_timer() {
    restart_timer();
    tooltip_id = 0;
}

void tooltip_draw() {
    if (tooltip_kind == TOOLTIP_TILE) {
        tooltip_draw_tile_info();
        return;
    }
    if (tooltip_kind == TOOLTIP_STATISTICS) {
        tooltip_draw_statistics();
        return;
    }
    text_select(TEXT_GROUP_HELP, tooltip_id);
    const char* s = text_current ? text_current : "";
    measure(s);
    place_help_box();
    draw_box_text(s);
}

// Placed from the mouse itself, not from the last control hit. The box goes left only when it
// fits: with w = 200, a mouse at 220 puts it at 0, while 219 puts it at 239.
void tooltip_draw_tile_info() {
    measure(tooltip_text);
    int32_t w = tooltip_box_width;
    tooltip_box_x = mouse_x < w + 20 ? mouse_x + 20 : mouse_x - w - 20;
    tooltip_box_y = mouse_y < 200 ? mouse_y + 50 : mouse_y - 72;
    draw_box_text(tooltip_text);
}

void tooltip_draw_statistics() {
    tooltip_box_width = 240;
    tooltip_box_height = 80;
    // The limit of 260 is the box's 240 pixels plus a gap of 20, so the left edge never falls
    // below 0.
    int32_t x = tooltip_box_x = mouse_x < 260 ? mouse_x + 20 : mouse_x - 260;
    int32_t y = tooltip_box_y = mouse_y < 200 ? mouse_y + 10 : mouse_y - 32;
    shape_draw_rect(x, y, 240, 80, 0);
    shape_fill_rect(x + 1, y + 1, 238, 78, 0xFFFF);
    const CityRecord& city = city_current_record();
    // The order must match the five help texts from TEXT_HELP_STATISTICS_FIRST on, since one row
    // index picks both label and value. Only the first row is a percentage.
    const int32_t values[5] = {city.unemployment_percentage, city.rating_culture, city.rating_prosperity,
                               city.rating_peace, city.rating_favour};
    for (int32_t row = 0; row < 5; row++) {
        int32_t ry = y + 5 + 14 * row;
        text_draw_string(TEXT_GROUP_HELP, TEXT_HELP_STATISTICS_FIRST + row, x + 5, ry, TOOLTIP_FONT, TOOLTIP_INK);
        text_draw_number(values[row], '@', row == 0 ? "%" : " ", x + 180, ry, TOOLTIP_FONT, TOOLTIP_INK);
    }
}
