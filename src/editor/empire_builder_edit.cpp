// The builder's second page: the selected object. New objects are placed by
// a left click on the map, a right click picks one; the arrow keys move it.
// A city shows its type, name, route, cost, the goods it sells and buys and
// opens the window of its trade levels; a landing point its group and number;
// a route piece its route; a battle marker its number.
#include <array>

#include "editor/city_goods.h"
#include "editor/empire_builder.h"
#include "editor/empire_builder_panel.h"
#include "editor/empire_editor_window.h"
#include "editor/empire_map_view.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "scenario/empire.h"
#include "scenario/trade.h"
#include "shell/display.h"
#include "shell/text_groups.h"
#include "ui/popup_value.h"
#include "ui/window.h"

namespace {

constexpr int32_t TEXT_DELETE = 5;
constexpr int32_t TEXT_ROUTE = 34;
constexpr int32_t TEXT_COST = 35;
constexpr int32_t TEXT_LANDING_GROUP = 46;
constexpr int32_t TEXT_NUMBER = 66;
constexpr int32_t TEXT_TRADE_LEVELS = 69;
constexpr int32_t TEXT_NOTHING_SELECTED = 81;
constexpr int32_t TEXT_MOVE_KEYS = 83;
constexpr int32_t TEXT_SELLS = 5, TEXT_BUYS = 4;  // of the empire window's panel
constexpr int32_t CITY_TYPE_COUNT = 7, CITY_NAME_COUNT = 40, RESOURCE_ROWS = 16;
constexpr int32_t LIST_BLOCKS = 13;  // list popups opened from the empire window are narrower
constexpr int32_t SLOT_X = 70, SLOT_STEP = 24, SLOT_W = 22;

// The order sets the order of the hover numbers. Sells and buys take one value per slot, so slot k
// of the buys is BUTTON_BUYS + k, and the slots must stay last because the drawing tells them
// apart by n >= BUTTON_SELLS.
enum Button : int32_t {
    BUTTON_TYPE, BUTTON_NAME, BUTTON_ROUTE, BUTTON_DELETE, BUTTON_COST, BUTTON_GOODS,
    BUTTON_LANDING_GROUP, BUTTON_LANDING_NUMBER, BUTTON_SELLS, BUTTON_BUYS = BUTTON_SELLS + EMPIRE_SELL_SLOTS,
    BUTTON_COUNT = BUTTON_BUYS + EMPIRE_BUY_SLOTS,
};

// Declared ahead because the button table below needs their addresses.
void type_click();
void name_click();
void route_click();
void cost_click();
void goods_click();
void landing_group_click();
void landing_number_click();
void sells_click();
void buys_click();

// Rows are offsets that get screen_height added when drawn. Slot k starts at 70 + 24 * k and is 22
// wide, so slot 2 covers 118 to 140 and leaves a gap of 2. The landing buttons overlap the sells
// slots on the same row, which works because shown() never offers both for one object. The last
// argument k reaches the slot handlers as button_param1.
constexpr std::array<TextButton, BUTTON_COUNT> make_buttons() {
    std::array<TextButton, BUTTON_COUNT> b{};
    b[BUTTON_TYPE] = builder_button(BUILDER_LEFT, BUILDER_ROW_B, 130, type_click);
    b[BUTTON_NAME] = builder_button(158, BUILDER_ROW_B, 130, name_click);
    b[BUTTON_ROUTE] = builder_button(292, BUILDER_ROW_B, 108, route_click);
    b[BUTTON_DELETE] = builder_button(404, BUILDER_ROW_B, 84, empire_builder_delete_click);
    b[BUTTON_COST] = builder_button(346, BUILDER_ROW_C, 142, cost_click);
    b[BUTTON_GOODS] = builder_button(346, BUILDER_ROW_D, 142, goods_click);
    b[BUTTON_LANDING_GROUP] = builder_button(BUILDER_LEFT, BUILDER_ROW_C, 170, landing_group_click);
    b[BUTTON_LANDING_NUMBER] = builder_button(198, BUILDER_ROW_C, 130, landing_number_click);
    for (int32_t k = 0; k < EMPIRE_SELL_SLOTS; k++)
        b[size_t(BUTTON_SELLS + k)] = builder_button(SLOT_X + SLOT_STEP * k, BUILDER_ROW_C, SLOT_W, sells_click, k);
    for (int32_t k = 0; k < EMPIRE_BUY_SLOTS; k++)
        b[size_t(BUTTON_BUYS + k)] = builder_button(SLOT_X + SLOT_STEP * k, BUILDER_ROW_D, SLOT_W, buys_click, k);
    return b;
}
std::array<TextButton, BUTTON_COUNT> buttons = make_buttons();

bool is_route_piece(const EmpireObject& o) {
    return o.kind == EMPIRE_OBJECT_LAND_ROUTE || o.kind == EMPIRE_OBJECT_SEA_ROUTE;
}

// Whatever is not named in the tests above the last line (type, name, cost and the trade slots)
// belongs to cities alone, so a new button for another kind needs its own test here.
bool shown(int32_t n, const EmpireObject& o) {
    if (n == BUTTON_DELETE) return true;
    if (n == BUTTON_ROUTE) return o.kind == EMPIRE_OBJECT_CITY || is_route_piece(o);
    if (n == BUTTON_LANDING_GROUP || n == BUTTON_LANDING_NUMBER) return o.kind == EMPIRE_OBJECT_LANDING_POINT;
    if (n == BUTTON_GOODS) return city_goods_apply(o);
    return o.kind == EMPIRE_OBJECT_CITY;
}

// The buttons of the selected object, in table order; the hover counts them from 1.
struct Shown {
    // Packed without gaps, because the input routine takes a plain array and a count; which[i]
    // leads back to the table index of rows[i].
    std::array<TextButton, BUTTON_COUNT> rows;
    std::array<int32_t, BUTTON_COUNT> which;
    int32_t count = 0;
};

// A route piece shows just its route and delete buttons: which becomes {2, 3} and count 2, so
// route has hover number 1 and delete 2.
Shown shown_buttons(const EmpireObject& o) {
    Shown s{};
    for (int32_t n = 0; n < BUTTON_COUNT; n++)
        if (shown(n, o)) {
            s.rows[size_t(s.count)] = buttons[size_t(n)];
            s.which[size_t(s.count++)] = n;
        }
    return s;
}

// Every route piece takes the name of the city of its route again.
void relink_routes() {
    for (int32_t i = 0; i < EMPIRE_OBJECT_COUNT; i++)
        if (empire_objects[size_t(i)].in_use > 1 && is_route_piece(empire_objects[size_t(i)])) empire_route_link_city(i);
}

// Runs once a popup has stored its value. A new route or name on a city also concerns the route
// pieces that lead to it, so all pieces are linked again before the trade table is rebuilt and the
// object is marked as edited.
void after_edit(int32_t, void*) {
    relink_routes();
    trade_build_city_table();
    empire_builder_object_edited();
}

// The lists are sorted before the trade table is rebuilt from the objects, so a good may end up in
// another slot than the one clicked.
void after_goods_edit(int32_t, void*) {
    empire_object_sort_trade_lists(empire_selected_object - 1);
    after_edit(0, nullptr);
}

// On a route piece the typed route also becomes that of the next new pieces; on a city it does
// not.
void after_route_edit(int32_t value, void*) {
    if (const EmpireObject* o = empire_builder_selected(); o && is_route_piece(*o)) empire_builder_route = value;
    after_edit(value, nullptr);
}

// Popups open above the panel, clear of the builder's rows.
int32_t popup_y(int32_t height) {
    const int32_t y = screen_height - EMPIRE_MAP_MARGIN_BOTTOM - height - 8;
    return y < 0 ? 0 : y;
}

// Opens a list popup that stores the chosen row in the byte at target and then calls after. The
// height is rounded down to whole blocks of 16: the 7 city types give 164, so 160, and the 16
// goods give 344, so 336.
void list(int32_t x, int32_t count, int32_t group, uint8_t* target, void (*after)(int32_t, void*)) {
    const int32_t blocks = count == CITY_NAME_COUNT ? 26 : LIST_BLOCKS;
    const int32_t height = count == CITY_NAME_COUNT ? 26 * 16 : (20 * count + 24) / 16 * 16;
    // Keeps 16 pixels free at the right edge: a list of 13 blocks is 208 wide, so on a screen 800
    // wide it starts at 576 at the latest. The test for a negative x comes second, so on a narrow
    // screen the left edge wins.
    if (x + 16 * blocks > screen_width - 16) x = screen_width - 16 - 16 * blocks;
    if (x < 0) x = 0;
    popup_list_open(x, popup_y(height), count, group, target, nullptr, nullptr, 1, {after, nullptr},
                    LIST_ROWS_NUMBERED, LIST_BLOCKS, &empire_window_input_delay);
}

constexpr int32_t NUMBER_POPUP_HEIGHT = 14 * 16;

// Give exactly one of the two targets and nullptr for the other: a non-null target16 makes the
// popup work on a 16-bit field, otherwise on a byte.
void number(int32_t x, uint8_t* target8, int16_t* target16, int32_t digits, int32_t max_value,
            void (*after)(int32_t, void*) = after_edit) {
    popup_number_open(x, popup_y(NUMBER_POPUP_HEIGHT) + 16, target16 ? 2 : 1, target8, target16, nullptr, digits,
                      max_value, {after, nullptr});
}

// Like the handlers below, it asks for the selection again at the click and does nothing when
// there is none. The popup gets the address of the field inside the object table.
void type_click() {
    if (EmpireObject* o = empire_builder_selected())
        list(BUILDER_LEFT, CITY_TYPE_COUNT, TEXT_GROUP_CITY_TYPES, &o->city_type, after_edit);
}
void name_click() {
    if (EmpireObject* o = empire_builder_selected())
        list((screen_width - 26 * 16) / 2, CITY_NAME_COUNT, TEXT_GROUP_CITY_NAMES, &o->city_name_id, after_edit);
}
void route_click() {
    // The limit keeps the route id below EMPIRE_ROUTE_COUNT, with 0 as the lowest route.
    if (EmpireObject* o = empire_builder_selected())
        number(292, &o->route_id, nullptr, 2, EMPIRE_ROUTE_COUNT - 1, after_route_edit);
}
void cost_click() {
    // 32767 is the most the signed 16-bit cost field can hold.
    if (EmpireObject* o = empire_builder_selected()) number(346, nullptr, &o->route_cost, 5, 32767);
}
void goods_click() {
    if (empire_builder_selected()) city_goods_open();
}
void landing_group_click() {
    if (EmpireObject* o = empire_builder_selected()) number(BUILDER_LEFT, &o->landing_group, nullptr, 2, 99);
}
void landing_number_click() {
    if (EmpireObject* o = empire_builder_selected()) number(198, &o->landing_number, nullptr, 1, 7);
}
// button_param1 is the slot, checked before it indexes the list. The popup starts 60 pixels left
// of the slot: slot 0 opens it at x 10, slot 3 at 82.
void sells_click() {
    EmpireObject* o = empire_builder_selected();
    if (o && button_param1 >= 0 && button_param1 < EMPIRE_SELL_SLOTS)
        list(SLOT_X + SLOT_STEP * button_param1 - 60, RESOURCE_ROWS, TEXT_GROUP_RESOURCES,
             &o->sell_list[button_param1], after_goods_edit);
}
void buys_click() {
    EmpireObject* o = empire_builder_selected();
    if (o && button_param1 >= 0 && button_param1 < EMPIRE_BUY_SLOTS)
        list(SLOT_X + SLOT_STEP * button_param1 - 60, RESOURCE_ROWS, TEXT_GROUP_RESOURCES,
             &o->buy_list[button_param1], after_goods_edit);
}

// Draws one row of goods, with first as the button index of its slot 0. The frame needs the hover
// number, which counts shown buttons and not table entries, so it is looked up in s.which; 0 means
// the button is not shown.
void draw_slots(const uint8_t* list, int32_t count, int32_t first, const Shown& s, int32_t row, int32_t label) {
    empire_builder_label(TEXT_GROUP_EMPIRE, label, BUILDER_LEFT, row);
    for (int32_t k = 0; k < count; k++) {
        const TextButton& b = buttons[size_t(first + k)];
        int32_t hover_number = 0;
        for (int32_t i = 0; i < s.count; i++)
            if (s.which[size_t(i)] == first + k) hover_number = i + 1;
        empire_builder_frame(b, hover_number);
        // An empty slot (0) or a value above EMPIRE_RESOURCE_MAX leaves just the frame.
        if (list[k] > 0 && list[k] <= EMPIRE_RESOURCE_MAX)
            empire_draw_resource_box(list[k], b.x1 - 2, screen_height + b.y1 - 3);
    }
}

// Fills in the frames that empire_builder_edit_draw has already drawn; the slots draw their own.
void draw_city(const EmpireObject& o, const Shown& s) {
    empire_builder_text_in(buttons[BUTTON_TYPE], TEXT_GROUP_CITY_TYPES, o.city_type);
    empire_builder_text_in(buttons[BUTTON_NAME], TEXT_GROUP_CITY_NAMES, o.city_name_id);
    empire_builder_label_number_in(buttons[BUTTON_COST], TEXT_COST, o.route_cost, " Dn");
    // The same condition as in shown(), so the text never stands without its button.
    if (city_goods_apply(o)) empire_builder_text_in(buttons[BUTTON_GOODS], TEXT_GROUP_SCENARIO, TEXT_TRADE_LEVELS);
    draw_slots(o.sell_list, EMPIRE_SELL_SLOTS, BUTTON_SELLS, s, BUILDER_ROW_C, TEXT_SELLS);
    draw_slots(o.buy_list, EMPIRE_BUY_SLOTS, BUTTON_BUYS, s, BUILDER_ROW_D, TEXT_BUYS);
}

void draw_other(const EmpireObject& o) {
    const int32_t h = screen_height;
    empire_builder_label(TEXT_GROUP_SCENARIO, empire_builder_kind_text(o.kind), BUILDER_LEFT, BUILDER_ROW_B);
    if (o.kind == EMPIRE_OBJECT_LANDING_POINT) {
        empire_builder_label_number_in(buttons[BUTTON_LANDING_GROUP], TEXT_LANDING_GROUP, o.landing_group, "");
        empire_builder_label_number_in(buttons[BUTTON_LANDING_NUMBER], TEXT_NUMBER, o.landing_number, "");
    } else if (is_route_piece(o)) {
        const EmpireObject& city = empire_objects[o.route_city];
        // route_city may point at a slot that has since changed, so the name is drawn only if a
        // placed city of the same route is still there.
        if (city.in_use > 1 && city.kind == EMPIRE_OBJECT_CITY && city.route_id == o.route_id)
            text_draw_string(TEXT_GROUP_CITY_NAMES, o.city_name_id, BUILDER_LEFT, h + BUILDER_ROW_C + 6,
                             FONT_NORMAL_PANEL, 0);
    } else if (o.kind == EMPIRE_OBJECT_LEGION_MARKER || o.kind == EMPIRE_OBJECT_ENEMY_MARKER) {
        // Reset before the label so that it then gives the label's width, and the number follows 6
        // pixels behind it.
        text_advance = 0;
        empire_builder_label(TEXT_GROUP_SCENARIO, TEXT_NUMBER, BUILDER_LEFT, BUILDER_ROW_C);
        text_draw_number(o.marker_number, '@', "", BUILDER_LEFT + text_advance + 6, h + BUILDER_ROW_C + 6,
                         FONT_NORMAL_PANEL, 0);
    }
    text_draw_string(TEXT_GROUP_SCENARIO, TEXT_MOVE_KEYS, BUILDER_LEFT, h + BUILDER_ROW_D + 6, FONT_NORMAL_PANEL, 0);
}

}  // namespace

void empire_builder_edit_draw() {
    const EmpireObject* o = empire_builder_selected();
    if (!o) {
        text_draw_wrapped(TEXT_GROUP_SCENARIO, TEXT_NOTHING_SELECTED, BUILDER_LEFT, screen_height + BUILDER_ROW_B + 6,
                          BUILDER_RIGHT - BUILDER_LEFT, FONT_NORMAL_PANEL, 0);
        return;
    }
    const Shown s = shown_buttons(*o);
    // The trade slots are left out here because draw_slots frames them, with the same hover
    // numbers.
    for (int32_t i = 0; i < s.count; i++)
        if (s.which[size_t(i)] < BUTTON_SELLS) empire_builder_frame(s.rows[size_t(i)], i + 1);
    empire_builder_text_in(buttons[BUTTON_DELETE], TEXT_GROUP_SCENARIO, TEXT_DELETE);
    if (o->kind == EMPIRE_OBJECT_CITY || is_route_piece(*o))
        empire_builder_label_number_in(buttons[BUTTON_ROUTE], TEXT_ROUTE, o->route_id, "");
    if (o->kind == EMPIRE_OBJECT_CITY) draw_city(*o, s);
    else draw_other(*o);
}

// Builds the same list as the drawing, so the mouse meets just the buttons on screen and under the
// same numbers. A click may delete the object, so o must not be read after the input call.
int empire_builder_edit_input() {
    const EmpireObject* o = empire_builder_selected();
    if (!o) return 0;
    Shown s = shown_buttons(*o);
    return empire_builder_rows_input(s.rows.data(), s.count);
}
