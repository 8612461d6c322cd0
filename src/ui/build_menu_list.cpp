/*
 * Runs the building lists that open beside the side panel, and the map editor's tool lists drawn
 * the same way. Opening a category counts its enabled items, and that count picks the list's
 * height on screen. Mouse handling and drawing both turn a visible row into a slot of the
 * category's group, so they agree when some items are disabled. A choice either sets the tool and
 * returns to the map or swaps in a further list. button_param1 carries the category into
 * buildmenu_open and the slot, counted from 1, into buildmenu_choose.
 */
#include "ui/build_menu_list.h"

#include "city/dev_switches.h"
#include "map/building.h"
#include "cityview/cityview.h"
#include "graphics/text.h"
#include "map/brush.h"
#include "map/construction.h"
#include "map/grid.h"
#include "map/model.h"
#include "shell/frame_clock.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "shell/text_groups.h"
#include "shell/window_id.h"
#include "ui/button.h"
#include "ui/construction_mouse.h"
#include "ui/sidepanel.h"
#include "cityview/preview.h"
#include "ui/window.h"
#include "ui/window_frame.h"

// Every entry is offered until the scenario's rules say otherwise.
int32_t buildmenu_enabled[BUILDMENU_GROUPS][BUILDMENU_GROUP_ITEMS] = {
#define ROW {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}
    ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW,
    ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW,
#undef ROW
};
int32_t buildmenu_category;
int32_t buildmenu_count;
int32_t buildmenu_y;
int32_t buildmenu_blocks;

inline constexpr int32_t BUILDMENU_ANIM_SLOT = 8;
inline constexpr int32_t BUILDMENU_ROW_HEIGHT = 24;
inline constexpr int32_t BUILDMENU_TOP = 110;

namespace {

// Categories count from 1 and groups from 0, so category 5 is group 4. Anything out of range gives
// -1, which must be tested before indexing the tables.
int32_t group_of(int32_t category) {
    return category >= 1 && category <= BUILDMENU_GROUPS ? category - 1 : -1;
}

// The menu's rows: row n spans y 24n..24n+20 from the menu's corner, as wide
// as the strip drawn for it.
TextButton buildmenu_rows[BUILDMENU_GROUP_ITEMS];
// Fills the rows once during static initialisation. The right edge stays 0 here because it depends
// on the open category; buildmenu_mouse sets it before each hit test.
struct RowsInit {
    RowsInit() {
        for (int32_t n = 0; n < BUILDMENU_GROUP_ITEMS; n++)
            buildmenu_rows[n] = {0, static_cast<int16_t>(24 * n), 0,
                                 static_cast<int16_t>(24 * n + 20), nullptr, nullptr, 0, TEXT_BUTTON_LEFT, n, 0};
    }
} rows_init;

// Call after every change of buildmenu_category, since the count is taken for the open category.
// The count is held to 0..30 only for the table lookup.
void take_position() {
    buildmenu_count = buildmenu_enabled_count();
    int32_t n = buildmenu_count < 0 ? 0 : buildmenu_count > 30 ? 30 : buildmenu_count;
    buildmenu_y = buildmenu_positions[n].y;
    buildmenu_blocks = buildmenu_positions[n].blocks;
}

void back_to_map() {
    construction_drag_clear();
    window_back_to_city();
}

// The tools of the editor's sub-menus; 0 when category is not one of them.
int choose_editor(int32_t category, int32_t item) {
    // item is the slot counted from 1, not the value stored in buildmenu_items. In the two-way
    // lists any item other than 1 picks the second tool.
    switch (category) {
    case BUILDMENU_EDITOR_BRUSH:
        if (item >= 1 && item <= 5) editor_brush_size = item - 1;
        break;
    case BUILDMENU_EDITOR_ENTRY_EXIT:
        editor_tool = item == 1 ? 15 : 16;
        build_tool = item == 1 ? TOOL_ENTRY_POINT : TOOL_EXIT_POINT;
        break;
    case BUILDMENU_EDITOR_RIVER:
        editor_tool = item == 1 ? 18 : 19;
        build_tool = item == 1 ? TOOL_RIVER_ENTRY : TOOL_RIVER_EXIT;
        break;
    case BUILDMENU_EDITOR_NATIVES: {
        static constexpr int32_t tools[3] = {BUILDING_NATIVE_HUT, BUILDING_NATIVE_CENTRE, BUILDING_NATIVE_CROPS};
        // Item 2 gives k = 1, so editor tool 22 with the native centre; an item outside 1..3 falls
        // back to the hut.
        int32_t k = item >= 1 && item <= 3 ? item - 1 : 0;
        editor_tool = 21 + k;
        build_tool = tools[k];
        break;
    }
    case BUILDMENU_EDITOR_FISH_HERD:
        // One list holds both kinds of point: items 1 to 8 are fishing points, and item 9 becomes
        // herd point 1.
        if (item <= 8) {
            editor_tool = 24;
            build_tool = TOOL_FISHING_POINT;
            editor_fishing_point = item;
        } else {
            editor_tool = 25;
            build_tool = TOOL_HERD_POINT;
            editor_herd_point = item - 8;
        }
        break;
    case BUILDMENU_EDITOR_INVASION:
        editor_tool = 13;
        build_tool = TOOL_INVASION_POINT;
        editor_invasion_point = item;
        break;
    case BUILDMENU_EDITOR_HEIGHT:
        editor_tool = item == 1 ? 11 : item == 2 ? 12 : 9;
        build_tool = item == 1 ? TOOL_RAISE_LAND : item == 2 ? TOOL_LOWER_LAND : TOOL_ACCESS_RAMP;
        break;
    default:
        return 0;
    }
    return 1;
}

// Buildings that open a further list instead of becoming the tool.
int32_t sub_menu_of(int32_t type) {
    // Zero means the type is itself a tool; other results are the category to open next.
    switch (type) {
    case 2: return 20;
    case 3: return 21;
    case 4: return 22;
    case 96: return 23;
    case 97: return 24;
    case 57: return 25;
    default: return 0;
    }
}

// Index in its group of the n-th enabled item (from 0), -1 past the end.
int32_t nth_enabled(int32_t group, int32_t n) {
    // The group's list ends at its first value that is not positive. With slots enabled 1, 0, 1,
    // asking for n = 1 skips the middle slot and returns 2.
    for (int32_t j = 0; j < BUILDMENU_GROUP_ITEMS && buildmenu_items[group][j] > 0; j++) {
        if (!buildmenu_enabled[group][j]) continue;
        if (n-- == 0) return j;
    }
    return -1;
}

// Text of an editor row in text group 48, and the strip's width and x shift.
struct EditorRowText {
    // add is added to the item's value to get the text's number; tiles and x describe the strip, x
    // being its distance left of the panel.
    int32_t category, add, tiles, x;
};
constexpr EditorRowText editor_row_texts[] = {
    {BUILDMENU_EDITOR_BRUSH, -1, 10, 170},     {BUILDMENU_EDITOR_ENTRY_EXIT, 4, 10, 170},
    {BUILDMENU_EDITOR_HEIGHT, 6, 10, 170},     {BUILDMENU_EDITOR_INVASION, 9, 11, 186},
    {BUILDMENU_EDITOR_RIVER, 17, 10, 170},     {BUILDMENU_EDITOR_NATIVES, 19, 10, 170},
    {BUILDMENU_EDITOR_FISH_HERD, 22, 10, 170},
};

const EditorRowText* editor_row_text(int32_t category) {
    for (const EditorRowText& t : editor_row_texts)
        if (t.category == category) return &t;
    return nullptr;
}

// The buildings' strip: 18 tiles from 298 px left of the panel.
constexpr int32_t GAME_ROW_X = 298, GAME_ROW_TILES = 18;

// Where the open category's strips are drawn: the left edge's distance from
// the panel and the width in tiles. A click counts on the strip, nowhere else.
void row_strip(int32_t* shift, int32_t* tiles) {
    // Shares editor_row_texts with buildmenu_draw_items, so a changed strip moves its click area
    // too.
    const EditorRowText* editor = editor_row_text(buildmenu_category);
    *shift = editor ? editor->x : GAME_ROW_X;
    *tiles = editor ? editor->tiles : GAME_ROW_TILES;
}

}  // namespace

int32_t buildmenu_next_enabled(int32_t group, int32_t after) {
    if (group < 0 || group >= BUILDMENU_GROUPS) return 0;
    // Looks only past after, and 0 reports that no enabled item follows.
    for (int32_t j = after + 1; j < BUILDMENU_GROUP_ITEMS; j++) {
        if (buildmenu_items[group][j] <= 0) return 0;
        if (buildmenu_enabled[group][j]) return j;
    }
    return 0;
}

int32_t buildmenu_enabled_count() {
    int32_t group = group_of(buildmenu_category);
    if (group < 0) return 0;
    int32_t n = 0;
    // Comparing with 0 makes any non-zero flag count as exactly one.
    for (int32_t j = 0; j < BUILDMENU_GROUP_ITEMS && buildmenu_items[group][j] > 0; j++) n += buildmenu_enabled[group][j] != 0;
    return n;
}

void buildmenu_open_category(int32_t category) {
    ui_window_id = WINDOW_BUILD_MENU;
    buildmenu_category = category;
    // Needs the category set just above, as the count and position come from it.
    take_position();
    window_open_anim[BUILDMENU_ANIM_SLOT] = 0;
    ui_redraw = 1;
}

void buildmenu_open() {
    // The developer switch turns the housing button into the list of every house level.
    const int32_t category = button_param1 == 1 && dev_switch_a ? BUILDMENU_ALL_HOUSES : button_param1;
    buildmenu_open_category(category);
    // Housing, clear land and road hold one item each: chosen at once.
    if (category >= 1 && category <= 3) {
        // Until here button_param1 held the category; buildmenu_choose reads it as the item, so it
        // must become 1.
        button_param1 = 1;
        buildmenu_choose();
    }
}

void buildmenu_choose() {
    build_tool_rules(0);
    build_preview_axis_ms = frame_now_ms;
    build_preview_ok = 0;
    map_geometry.cursor_grid_offset = 0;
    int32_t item = button_param1;
    // Editor categories come first because they set their tools directly instead of taking
    // build_tool from buildmenu_items.
    if (choose_editor(buildmenu_category, item)) {
        back_to_map();
        return;
    }
    int32_t group = group_of(buildmenu_category);
    // Guards the item - 1 lookup below; a bad category or item just returns to the map with no new
    // tool chosen.
    if (group < 0 || item < 1 || item > BUILDMENU_GROUP_ITEMS) {
        back_to_map();
        return;
    }
    build_tool = buildmenu_items[group][item - 1];
    build_tool_rules(build_tool);
    // The chosen value only names another list, so build_tool goes back to 0 and the build menu
    // stays open with a fresh position and opening animation.
    if (int32_t sub = sub_menu_of(build_tool)) {
        buildmenu_category = sub;
        take_position();
        build_tool = 0;
        construction_drag_clear();
        window_open_anim[BUILDMENU_ANIM_SLOT] = 0;
        ui_redraw = 1;
        return;
    }
    back_to_map();
}

int32_t buildmenu_left_x() {
    // The collapsed position counts only outside the editor.
    int32_t x = (!editor_mode && sidepanel_collapsed) ? sidepanel_x_collapsed : side_panel_x1;
    return x;
}

int buildmenu_mouse() {
    int32_t group = group_of(buildmenu_category);
    int32_t shift = 0, tiles = 0;
    row_strip(&shift, &tiles);
    int32_t x0 = buildmenu_left_x() - shift, y0 = buildmenu_y + BUILDMENU_TOP;
    int32_t count = buildmenu_count > BUILDMENU_GROUP_ITEMS ? BUILDMENU_GROUP_ITEMS : buildmenu_count;
    // A tile is 16 pixels wide: 18 tiles give 288 for buildings, 10 give 160 for most editor
    // lists.
    for (int32_t n = 0; n < count; n++) buildmenu_rows[n].x2 = static_cast<int16_t>(16 * tiles);
    int32_t row = button_text_hit(x0, y0, buildmenu_rows, count);
    // Kept even without a click, since drawing uses it to highlight the row.
    button_hover_text = row;
    if (row == 0 || !mouse_left_pressed || group < 0) return 0;
    // Rows show enabled items only. With slots 0 and 2 enabled, clicking row 2 finds index 2, and
    // button_param1 becomes 3.
    int32_t index = nth_enabled(group, row - 1);
    if (index < 0) return 0;
    button_param1 = index + 1;
    buildmenu_choose();
    return row;
}

void buildmenu_draw_items() {
    int32_t group = group_of(buildmenu_category);
    if (group < 0) return;
    int32_t x = buildmenu_left_x();
    const EditorRowText* editor = editor_row_text(buildmenu_category);
    for (int32_t i = 0; i < buildmenu_count && i < BUILDMENU_GROUP_ITEMS; i++) {
        // Uses the same row-to-slot step as buildmenu_mouse, so a click picks the item shown.
        int32_t j = nth_enabled(group, i);
        if (j < 0) break;
        int32_t value = buildmenu_items[group][j];
        int32_t y = buildmenu_y + BUILDMENU_ROW_HEIGHT * i;
        int hovered = button_hover_text == i + 1;
        int32_t style = hovered ? 1 : 2;
        int32_t colour = hovered ? 0xFAC1 : 0x3EFA;
        if (editor) {
            ui_draw_menu_row(BUILDMENU_ANIM_SLOT, x - editor->x, y + BUILDMENU_TOP, editor->tiles, style);
            text_draw_string_centred(TEXT_GROUP_EDITOR_TOOLS, value + editor->add, x - editor->x, y + BUILDMENU_TOP + 3, 160,
                                     FONT_NORMAL_PANEL, colour);
            continue;
        }
        ui_draw_menu_row(BUILDMENU_ANIM_SLOT, x - GAME_ROW_X, y + BUILDMENU_TOP, GAME_ROW_TILES, style);
        text_draw_string_centred(TEXT_GROUP_BUILDING_NAMES, value, x - GAME_ROW_X, y + BUILDMENU_TOP + 3, 176, FONT_NORMAL_PANEL, colour);
        // Value 7 takes its price from model row 90. Value 57 opens a further list and types past
        // the model table have no row, so both get 0 and no number is written.
        int32_t cost_type = value == 7 ? 90 : value;
        int32_t cost = value == 57 || cost_type >= MODEL_BUILDING_ROWS ? 0 : building_model[cost_type].cost;
        // The text font's own ink is dark, and both strips are dark: the cost is written like the name beside
        // it, in the panel font and the row's ink.
        if (cost != 0) text_draw_number(cost, '@', "Dn", x - 82, y + BUILDMENU_TOP + 3, FONT_NORMAL_PANEL, colour);
    }
}

void window_build_menu_draw_background() {
    sidepanel_draw();
    // A redraw value of 2 restarts the opening animation.
    if (ui_redraw == 2) window_open_anim[BUILDMENU_ANIM_SLOT] = 0;
}

void buildmenu_list_foreground(void (*draw_items)()) {
    // Steps of 4 up to 40 take ten calls, and the step comes before drawing, so the first call
    // already draws with 4.
    sidepanel_draw_map_foreground();
    // The rows grow in over the first frames after the list opened.
    if (window_open_anim[BUILDMENU_ANIM_SLOT] < 40) window_open_anim[BUILDMENU_ANIM_SLOT] += 4;
    draw_items();
}

void window_build_menu_draw_foreground() { buildmenu_list_foreground(buildmenu_draw_items); }

void window_build_menu_input() {
    // A right release closes the list before any left click in the same frame is looked at.
    if (mouse_right_released) {
        back_to_map();
        return;
    }
    buildmenu_mouse();
}
