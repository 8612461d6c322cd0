/*
 * Draws the legion window and carries out its orders. The drawing, mouse and order functions read
 * the formation through legion_view, which is a copy, so a new layout has to go back through
 * write_layout. legion_window_mouse records the hovered button in button_hover_text and
 * button_hover_text2, and the foreground drawing reads them to light frames and choose texts.
 * Buttons count from 0 to 4 as order parameters but from 1 to 5 as hover values, where 0 means
 * none. A legion without figures gets a sentence in place of buttons and takes no mouse input.
 */
#include "info/info_legion.h"

#include "city/building_count.h"
#include "figures/formation.h"
#include "figures/formation_legion.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "info/info_window.h"
#include "map/grid.h"
#include "shell/sound.h"
#include "shell/text_groups.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/window.h"
#include "ui/window_city.h"

namespace {

InfoWindowContext& ctx = info_context;

constexpr int32_t G = TEXT_GROUP_INFO_LEGION;
constexpr int32_t HEAVY = 13, FAST = 12;

int heavy(const LegionView& v) { return v.figure_type == HEAVY; }
// Missing orders are taken away from the left: 5 orders start at button 0, 4 at button 1 and 3 at
// button 2.
int32_t first_button(const LegionView& v) { return 5 - legion_order_count(v); }

TextButton layout_buttons[5];
// The box is relative to its own corner; return_x and return_y are passed as the origin when it is
// tested.
TextButton return_button[1] = {{0, 0, 288, 32, legion_order_return, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0}};

// Each box is 84 pixels wide with a step of 85, so button 1 runs from 104 to 188. The frames and
// pictures are drawn from the same step and offsets, and all of them must move together.
void build_layout_buttons() {
    for (int16_t i = 0; i < 5; i++)
        layout_buttons[i] = {int16_t(19 + 85 * i), 139, int16_t(103 + 85 * i), 223, legion_order_layout,
                             ui_callback_none, 0, TEXT_BUTTON_LEFT, i, 0};
}

// The 18 blocks are the button's own width of 288 pixels, so this centres it: a window 30 blocks
// wide puts it 96 pixels in.
int32_t return_x() { return ctx.info_x + (ctx.info_width_blocks - 18) * 16 / 2; }
int32_t return_y() { return ctx.info_y + 16 * ctx.info_height_blocks - 48; }

// Looks the record up again because callers hold only a copy, and does nothing if the formation is
// gone or out of use.
void write_layout(int32_t id, int32_t layout, int32_t prev_layout) {
    FormationRecord* m = formation_get(id);
    if (!m || !m->in_use) return;
    m->layout = static_cast<int16_t>(layout);
    m->prev_layout = static_cast<int16_t>(prev_layout);
}

}  // namespace

LegionView legion_view(int32_t id) {
    const FormationRecord* m = formation_get(id);
    // An id that is no legion in use gives a view of zeros. Its num_figures of 0 then keeps the
    // order buttons and the mouse handling off.
    if (!m || !m->in_use || !m->is_legion) return LegionView{};
    LegionView v{};
    v.ordinal = m->ordinal;
    v.is_at_fort = m->is_at_fort;
    v.figure_type = m->figure_type;
    v.num_figures = m->num_figures;
    v.layout = m->layout;
    v.morale = m->morale;
    v.has_military_training = m->has_military_training;
    v.total_damage = m->total_damage;
    v.max_total_damage = m->max_total_damage;
    v.all_in_place = m->all_in_place;
    v.prev_layout = m->prev_layout;
    v.cursed_lose_orders = m->cursed_lose_orders;
    v.in_distant_battle = m->in_distant_battle;
    return v;
}

int32_t info_legions_recruiting() { return formation_any_legion_recruiting(); }

int32_t legion_order_count(const LegionView& v) {
    if (!heavy(v)) return 5;
    return v.has_military_training ? 4 : 3;
}

int32_t legion_health_item(const LegionView& v) {
    // Damage becomes a whole percentage, with 0 when the maximum is 0 to avoid dividing by it. For
    // example, 45 of 200 gives 22 and so item 28.
    const int32_t d = v.max_total_damage ? v.total_damage * 100 / v.max_total_damage : 0;
    if (d <= 0) return 26;
    if (d <= 20) return 27;
    if (d <= 40) return 28;
    if (d <= 55) return 29;
    if (d <= 70) return 30;
    if (d <= 90) return 31;
    return 32;
}

int32_t legion_button_layout(const LegionView& v, int32_t b) {
    // The two kinds of legion differ only in buttons 0 and 1; buttons 2 to 4 give the same layouts
    // to both.
    static constexpr int32_t heavy_layouts[5] = {5, 0, 1, 2, 6}, other_layouts[5] = {3, 4, 1, 2, 6};
    if (b < 0 || b > 4) return -1;
    return heavy(v) ? heavy_layouts[b] : other_layouts[b];
}

// Searches the button table backwards from layout to button. A layout missing from the legion's
// own table, such as 3 for a heavy one, gives -1 and lights no frame.
int32_t legion_layout_button(const LegionView& v) {
    for (int32_t b = 0; b < 5; b++)
        if (legion_button_layout(v, b) == v.layout) return b;
    return -1;
}

void legion_order_texts(const LegionView& v, int32_t hovered, int32_t* t, int32_t* e) {
    // A hover on a button the legion does not offer counts as none.
    if (heavy(v) && (hovered == 1 || (hovered == 2 && legion_order_count(v) == 3))) hovered = 0;
    switch (hovered) {
        case 1:
            *t = heavy(v) ? 12 : 16;
            *e = heavy(v) ? (v.has_military_training ? 18 : 17) : 22;
            return;
        case 2:
            *t = heavy(v) ? 13 : 16;
            *e = heavy(v) ? (v.has_military_training ? 19 : 17) : 22;
            return;
        case 3:
        case 4: *t = 14; *e = 20; return;
        case 5: *t = 15; *e = 21; return;
        default: break;
    }
    // With no hover the texts describe the layout in force. Layouts 1 and 2 share one pair, 3 and
    // 4 another, and values not listed, 6 among them, take 15 and 21.
    switch (v.layout) {
        case 5: *t = 12; *e = 18; return;
        case 0: *t = 13; *e = 19; return;
        case 1:
        case 2: *t = 14; *e = 20; return;
        case 3:
        case 4: *t = 16; *e = 22; return;
        default: *t = 15; *e = 21; return;
    }
}

void legion_window_draw(int32_t f) {
    const LegionView v = legion_view(f);
    const int32_t x = ctx.info_x, y = ctx.info_y, w = ctx.info_width_blocks;
    ctx.info_help_topic = 87;
    ui_draw_panel(x, y, w, ctx.info_height_blocks);
    text_draw_string_centred(G, v.ordinal, x, y + 10, 16 * w, FONT_LARGE_TITLE, 0);
    const int32_t standard = image_group_start[IMAGE_GROUP_LEGION_FLAGS] + v.ordinal;
    // The standard, soldier and morale pictures are each centred in a column 40 pixels wide and
    // stacked by the height of the picture above.
    image_draw(standard, x + 16 + (40 - image_width(standard)) / 2, y + 16);
    // The kind picks a run of pictures starting at 0, 9 or 18, and a legion that is all in place
    // uses the one 8 further on.
    const int32_t kind = heavy(v) ? 0 : v.figure_type == FAST ? 18 : 9;
    const int32_t soldier = image_group_start[IMAGE_GROUP_LEGION_BANNERS] + kind + (v.all_in_place ? 8 : 0);
    const int32_t sy = y + 16 + image_height(standard);
    image_draw(soldier, x + 16 + (40 - image_width(soldier)) / 2, sy);
    // The pictures run from high morale to low: 100 gives 0, 50 gives 10 and 0 gives 20. The
    // limits keep odd values within these 21 pictures.
    int32_t morale_index = 20 - v.morale / 5;
    if (morale_index < 0) morale_index = 0;
    if (morale_index > 20) morale_index = 20;
    const int32_t morale = image_group_start[IMAGE_GROUP_MORALE] + morale_index;
    image_draw(morale, x + 16 + (40 - image_width(morale)) / 2, sy + image_height(soldier));
    text_draw_string(G, 23, x + 100, y + 60, FONT_NORMAL_BODY, 0);
    text_draw_number(v.num_figures, ' ', "", x + 294, y + 60, FONT_NORMAL_BODY, 0);
    text_draw_string(G, 24, x + 100, y + 80, FONT_NORMAL_BODY, 0);
    text_draw_string(G, legion_health_item(v), x + 300, y + 80, FONT_NORMAL_BODY, 0);
    text_draw_string(G, 25, x + 100, y + 100, FONT_NORMAL_BODY, 0);
    text_draw_string(TEXT_GROUP_ANSWERS, v.has_military_training ? 1 : 0, x + 300, y + 100, FONT_NORMAL_BODY, 0);
    if (v.cursed_lose_orders) {
        text_draw_string(G, 59, x + 100, y + 120, FONT_NORMAL_BODY, 0);
    } else {
        text_draw_string(G, 36, x + 100, y + 120, FONT_NORMAL_BODY, 0);
        // The texts run the other way from the pictures: morale 50 gives 10 and item 47, and the
        // limits hold the item between 37 and 57.
        int32_t m = v.morale / 5;
        text_draw_string(G, 37 + (m < 0 ? 0 : m > 20 ? 20 : m), x + 300, y + 120, FONT_NORMAL_BODY, 0);
    }
    if (v.num_figures > 0) {
        static constexpr int32_t heavy_pictures[2][5] = {{0, 0, 2, 3, 4}, {0, 0, 3, 2, 4}};
        static constexpr int32_t other_pictures[2][5] = {{5, 6, 2, 3, 4}, {6, 5, 3, 2, 4}};
        // A rotation of 2 gives row 1, which swaps pictures 2 and 3 and, for legions that are not
        // heavy, 5 and 6 as well.
        const int32_t r = (map_geometry.map_rotation / 2) & 1;
        for (int32_t i = first_button(v); i < 5; i++) {
            const int32_t p = heavy(v) ? heavy_pictures[r][i] : other_pictures[r][i];
            image_draw(image_group_start[IMAGE_GROUP_ROW_PICTURES] + p, x + 21 + 85 * i, y + 141);
        }
        return;
    }
    int32_t item;
    int32_t group = G;
    // The curse is checked first and takes its sentence from the fort's group; otherwise the
    // sentence tells whether a barracks is working.
    if (v.cursed_lose_orders) {
        group = TEXT_GROUP_INFO_FORT;
        item = 1;
    } else {
        item = building_count_barracks_working > 0 ? 10 : 11;
    }
    text_draw_wrapped(group, item, x + 32, y + 172, (w - 4) * 16, FONT_NORMAL_BODY, 0);
}

void legion_window_draw_orders_foreground() {
    const LegionView v = legion_view(ctx.info_formation_id);
    if (v.num_figures <= 0) return;
    const int32_t x = ctx.info_x, y = ctx.info_y, w = ctx.info_width_blocks;
    const int32_t current = legion_layout_button(v);
    for (int32_t i = first_button(v); i < 5; i++) {
        // While a button is hovered only that one is lit; the button of the current layout is lit
        // again once the hover is 0.
        const int lit = button_hover_text ? button_hover_text == i + 1 : i == current;
        ui_draw_button_frame(0, x + 19 + 85 * i, y + 139, 84, 84, lit);
    }
    ui_draw_inner_panel(x + 16, y + 230, w - 2, 4);
    int32_t t = 0, e = 0;
    legion_order_texts(v, button_hover_text, &t, &e);
    text_draw_string(G, t, x + 24, y + 236, FONT_NORMAL_TEXT, 0);
    text_draw_wrapped(G, e, x + 24, y + 252, (w - 4) * 16 + 40, FONT_NORMAL_PANEL, 0);
    if (!v.is_at_fort) {
        ui_draw_button_frame(0, return_x(), return_y(), 288, 32, button_hover_text2 == 1);
        text_draw_string_centred(G, 58, return_x(), return_y() + 8, 288, FONT_NORMAL_BODY, 0);
    }
}

void legion_window_mouse() {
    const LegionView v = legion_view(ctx.info_formation_id);
    if (v.num_figures <= 0) return;
    build_layout_buttons();
    // The test covers all five boxes, also those the legion is not offered. legion_order_texts
    // treats such a hover as none, and legion_order_layout refuses the click. Without a hit the
    // old hover value is left as it was.
    if (const int hit = button_text_hit(ctx.info_x, ctx.info_y, layout_buttons, 5)) button_hover_text = hit;
    // A handled click ends here, since the order may already have switched to another window.
    if (button_text_mouse(ctx.info_x, ctx.info_y, layout_buttons, 5)) return;
    if (v.is_at_fort) return;
    if (button_text_hit(return_x(), return_y(), return_button, 1)) button_hover_text2 = 1;
    button_text_mouse(return_x(), return_y(), return_button, 1);
}

void legion_order_layout() {
    const int32_t f = ctx.info_formation_id;
    const LegionView v = legion_view(f);
    const int32_t b = button_param1;
    // A legion away in a distant battle takes neither this order nor the return order.
    if (v.in_distant_battle) return;
    if (b < first_button(v) || b > 4) return;
    // Only button 4, which gives layout 6, stores the layout being left. From layout 1 it stores
    // 1, and pressing it again in layout 6 keeps that 1 instead of storing 6.
    const int32_t prev = b == 4 && v.layout != 6 ? v.layout : v.prev_layout;
    write_layout(f, legion_button_layout(v, b), prev);
    static constexpr const char* sounds[5] = {"wavs\\cohort1.wav", "wavs\\cohort2.wav", "wavs\\cohort3.wav",
                                              "wavs\\cohort4.wav", "wavs\\cohort5.wav"};
    sound_stream_play(sounds[b], 1, 0);
    // The legion stays selected and its own window takes over, so further input concerns this
    // formation.
    legion_selected = f;
    ui_window_id = WINDOW_LEGION_SELECTED;
    ui_redraw = 1;
}

void legion_order_return() {
    const LegionView v = legion_view(ctx.info_formation_id);
    if (v.in_distant_battle || v.is_at_fort) return;
    formation_legion_order_return(ctx.info_formation_id);
    sound_stream_play("wavs\\cohort5.wav", 1, 0);
    ui_window_id = WINDOW_CITY;
    ui_redraw = 1;
}
