/*
 * Draws the empire map with its frame and objects, and finds the object under the mouse, for the
 * game's window and the editor's alike. Drawing and picking share one choice of layout and one
 * scroll origin, so a click lands on what is shown. Objects are scanned in slot order up to the
 * first unused slot. The result of a pick goes into empire_selected_object, counted from 1, which
 * the map then marks with a blinking frame in the editor.
 */
#include "editor/empire_map_view.h"

#include "map/city_record.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "editor/empire_editor.h"
#include "scenario/empire.h"
#include "scenario/invasion.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"
#include "shell/calc.h"
#include "shell/display.h"
#include "shell/frame_clock.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "shell/text_groups.h"
#include "ui/window.h"

namespace {

constexpr int32_t TILE_BOTTOM = 70;  // the stone blocks under the map
constexpr int32_t TILE_BEAM = 86;
constexpr int32_t PICK_GROW = 8;
constexpr uint16_t COLOUR_BLACK = 0x0000;
constexpr uint16_t COLOUR_WHITE = 0xFFFF;
constexpr uint16_t COLOUR_RED = 0xF800;

int32_t frame_image(int n) { return image_group_start[IMAGE_GROUP_EMPIRE_FRAME] + n; }

// Pieces every `step` px from `from` to `to` (exclusive), the last one flush
// with the far end.
template <typename Put>
void tile_run(int32_t from, int32_t to, int32_t step, int32_t size, Put put) {
    // Whole pieces are laid while they fit. For 0 to 800 with pieces of 70 that gives 0, 70 and so
    // on to 700, ending at 770; the flush piece at 730 then overlaps the last one and closes the
    // gap. A run shorter than one piece draws nothing.
    for (int32_t p = from; p + size <= to; p += step) put(p);
    if (to - size >= from) put(to - size);
}

struct Position {
    int32_t x, y, image;
};

// Position and picture switch together with the layout, while width and height are the same fields
// for both.
Position position_of(const EmpireObject& o, bool second) {
    return second ? Position{o.second_x, o.second_y, o.second_image_id} : Position{o.x, o.y, o.image_id};
}

// Picking uses the inverse, mouse + scroll - margin, in empire_object_at_mouse; a change here must
// be made there as well.
int32_t screen_x(int32_t map_x) { return map_x + EMPIRE_MAP_MARGIN - empire_scroll_x; }
int32_t screen_y(int32_t map_y) { return map_y + EMPIRE_MAP_MARGIN - empire_scroll_y; }

// The number of a landing point or marker: black shadow, then its colour.
void draw_number(int32_t value, int32_t x, int32_t y, uint16_t colour) {
    // The shadow goes first so that the coloured digits, one pixel to the left and down, lie on
    // top of it.
    text_draw_number(value, '@', "", x, y, FONT_SMALL, COLOUR_BLACK);
    text_draw_number(value, '@', "", x - 1, y + 1, FONT_SMALL, colour);
}

// The editor's switch shows the markers together. In the game a marker stands for one month of the
// journey: after 3 months travelled, the markers numbered 3 are the ones shown, and only while
// that army is on its way.
bool marker_shown(const EmpireObject& o, bool editor) {
    if (editor) return empire_editor_show_markers != 0;
    const CityRecord& c = city_current_record();
    if (o.kind == EMPIRE_OBJECT_LEGION_MARKER)
        return (c.distant_battle_roman_months_to_travel_forth > 0 || c.distant_battle_roman_months_to_travel_back > 0) &&
               o.marker_number == c.distant_battle_roman_months_traveled;
    return c.distant_battle_months_until_battle > 0 && o.marker_number == c.distant_battle_enemy_months_traveled;
}

void draw_object(int32_t index, bool editor, bool second) {
    EmpireObject& o = empire_objects[size_t(index)];
    // The game hides a trade route's line until the route is open; the editor shows it regardless.
    if (!editor && (o.kind == EMPIRE_OBJECT_LAND_ROUTE || o.kind == EMPIRE_OBJECT_SEA_ROUTE) &&
        !trade_route_is_open(o.route_id))
        return;
    Position p = position_of(o, second);
    if (o.kind == EMPIRE_OBJECT_CITY) {
        int32_t tc = trade_city_of_object(index);
        // The trade table's type wins over the object's own when the city has an entry there, so a
        // type changed in the table shows on the map. Both foreign types replace the layout's
        // picture with the foreign city.
        uint8_t type = tc ? trade_cities[size_t(tc)].city_type : o.city_type;
        if (type == EMPIRE_CITY_FOREIGN || type == EMPIRE_CITY_FUTURE_ROMAN)
            p.image = image_group_start[IMAGE_GROUP_EMPIRE_FOREIGN_CITY];
    }
    int32_t x = screen_x(p.x), y = screen_y(p.y);
    if (o.kind == EMPIRE_OBJECT_LANDING_POINT) {
        // Landing points are an editing aid and never appear in the game; in the editor they
        // follow the markers' switch.
        if (!editor || !empire_editor_show_markers) return;
        draw_number(o.landing_group, x - 8, y - 10, COLOUR_WHITE);
        draw_number(o.landing_number, x + 16, y - 10, COLOUR_RED);
    }
    if (o.kind == EMPIRE_OBJECT_LEGION_MARKER || o.kind == EMPIRE_OBJECT_ENEMY_MARKER) {
        if (!marker_shown(o, editor)) return;
        if (editor)
            draw_number(o.marker_number, x + 8, y - 10,
                        o.kind == EMPIRE_OBJECT_LEGION_MARKER ? COLOUR_WHITE : COLOUR_RED);
    }
    image_draw(p.image, x, y);
    const ImageRecord* r = image_record(p.image);
    if (r && r->anim_frames > 0) {
        // The frame steps forward; a running-back flag comes from the frame itself.
        o.anim_frame = static_cast<uint8_t>(empire_image_next_frame(0, p.image, o.anim_frame));
        // The low seven bits are the frame and the top bit is the flag: 0x83 means frame 3.
        // Without the mask the flag would add 128 to the picture's number.
        image_draw(p.image + (o.anim_frame & 0x7F), x + r->sprite_offset_x, y + r->sprite_offset_y);
    }
}

}  // namespace

int empire_second_layout_shown() {
    // The editor's window reads the flag from scenario_map_settings and other windows from
    // scenario_settings, so drawing and picking agree within each window.
    if (ui_window_id == WINDOW_EMPIRE_EDITOR) return scenario_map_settings.empire_second_layout != 0;
    return scenario_settings.empire_second_layout != 0;
}

int empire_level_of_limit(int32_t limit) { return limit == 15 ? 1 : limit == 25 ? 2 : limit == 40 ? 3 : 0; }

void empire_draw_frame() {
    const int32_t w = screen_width, h = screen_height;
    // The order of the four passes matters: stone first, the beams over its edges, and the corner
    // pieces last to cover the joints where beams meet.
    for (int32_t y : {h - 120, h - 80, h - 40})
        tile_run(0, w, TILE_BOTTOM, TILE_BOTTOM, [&](int32_t x) { image_draw(frame_image(3), x, y); });
    for (int32_t y : {0, h - 120, h - 16})
        tile_run(0, w, TILE_BEAM, TILE_BEAM, [&](int32_t x) { image_draw(frame_image(1), x, y); });
    for (int32_t x : {0, w - 16})
        tile_run(16, h - 16, TILE_BEAM, TILE_BEAM, [&](int32_t y) { image_draw(frame_image(0), x, y); });
    for (int32_t x : {0, w - 16})
        for (int32_t y : {0, h - 120, h - 16}) image_draw(frame_image(2), x, y);
}

void empire_map_draw() {
    shape_blink_colour_step();
    // Clamped before the scroll is copied into the view, so that the picture and the objects use
    // the same corrected origin.
    empire_clamp_scroll();
    const int32_t w = screen_width, h = screen_height;
    image_view_x = empire_scroll_x;
    image_view_y = empire_scroll_y;
    image_view_width = w - 2 * EMPIRE_MAP_MARGIN;
    image_view_height = h - EMPIRE_MAP_MARGIN - EMPIRE_MAP_MARGIN_BOTTOM;
    image_draw(image_group_start[IMAGE_GROUP_EMPIRE_MAP], EMPIRE_MAP_MARGIN, EMPIRE_MAP_MARGIN);

    // The clip is narrowed to the map area so that objects near the edge don't paint over the
    // frame or the panel. The old bounds are kept because the buttons and text drawn afterwards
    // lie outside that area.
    const int32_t keep[4] = {screen_clip_left, screen_clip_right, screen_clip_top, screen_clip_bottom};
    screen_clip_left = EMPIRE_MAP_MARGIN;
    screen_clip_right = w - EMPIRE_MAP_MARGIN;
    screen_clip_top = EMPIRE_MAP_MARGIN;
    screen_clip_bottom = h - EMPIRE_MAP_MARGIN_BOTTOM;
    const bool editor = ui_window_id == WINDOW_EMPIRE_EDITOR;
    const bool second = empire_second_layout_shown() != 0;
    // The array is packed: the first unused slot ends the walk. Later slots are painted over
    // earlier ones.
    for (int32_t i = 0; i < EMPIRE_OBJECT_COUNT && empire_objects[size_t(i)].in_use; i++)
        draw_object(i, editor, second);
    // The game's map shows where the armies of the coming invasions are.
    if (!editor)
        for (const InvasionWarning& iw : invasion_warnings)
            if (iw.in_use && iw.visible) image_draw(iw.image_id, screen_x(iw.x), screen_y(iw.y));
    int32_t selected = empire_selected_object - 1;
    if (editor && selected >= 0 && selected < EMPIRE_OBJECT_COUNT && empire_objects[size_t(selected)].in_use) {
        const EmpireObject& o = empire_objects[size_t(selected)];
        Position p = position_of(o, second);
        // Two pixels outside the object on each side, hence 4 more in width and height.
        shape_draw_blink_frame(screen_x(p.x) - 2, screen_y(p.y) - 2, o.width + 4, o.height + 4);
    }
    screen_clip_left = keep[0];
    screen_clip_right = keep[1];
    screen_clip_top = keep[2];
    screen_clip_bottom = keep[3];
}

void empire_window_draw_bottom() {
    if (editor_mode) return;
    const int32_t w = screen_width, h = screen_height;
    image_draw(frame_image(6), 2, h - 199);
    image_draw(frame_image(7), w - 84, h - 199);
    image_draw(frame_image(8), (w - 332) / 2, h - 181);
    int32_t selected = empire_selected_object - 1;
    if (selected < 0 || selected >= EMPIRE_OBJECT_COUNT || empire_objects[size_t(selected)].kind != EMPIRE_OBJECT_CITY)
        return;
    int32_t tc = trade_city_of_object(selected);
    if (!tc) return;
    // The name is centred in the part of the 332 px plaque that follows its first 64 px: 332 - 64
    // = 268.
    text_draw_string_centred(TEXT_GROUP_CITY_NAMES, trade_cities[size_t(tc)].name_id, (w - 332) / 2 + 64, h - 118,
                             268, FONT_LARGE_TITLE, 0);
}

void empire_draw_resource_box(int32_t resource, int32_t x, int32_t y) {
    shape_draw_rect(x, y, 26, 26, COLOUR_BLACK);
    image_draw(image_group_start[IMAGE_GROUP_RESOURCE_ICONS] + resource, x + 3, y + 3);
}

void empire_draw_trade_mark(int level, int32_t x, int32_t y) {
    // The marks are the three pictures right after the map itself in the group; a level of 0 draws
    // nothing.
    if (level >= 1 && level <= 3) image_draw(image_group_start[IMAGE_GROUP_EMPIRE_MAP] + level, x, y);
}

int32_t empire_object_at_mouse(int cities_only) {
    const int32_t w = screen_width, h = screen_height;
    // Here -1 means that there was no click on the map, which callers must tell apart from 0, a
    // click on empty ground.
    if (!mouse_left_pressed) return -1;
    if (mouse_x < EMPIRE_MAP_MARGIN || mouse_x > w - 33 || mouse_y < EMPIRE_MAP_MARGIN || mouse_y > h - 137)
        return -1;
    return empire_object_at_map(mouse_x + empire_scroll_x - EMPIRE_MAP_MARGIN,
                                mouse_y + empire_scroll_y - EMPIRE_MAP_MARGIN, cities_only,
                                empire_second_layout_shown());
}

int32_t empire_object_at_map(int32_t mx, int32_t my, int cities_only, int second) {
    int32_t best = 0, best_distance = 0;
    for (int32_t i = 0; i < EMPIRE_OBJECT_COUNT && empire_objects[size_t(i)].in_use; i++) {
        const EmpireObject& o = empire_objects[size_t(i)];
        // Slots with an in_use of 1 are drawn but can't be picked.
        if (o.in_use < 2 || (cities_only && o.kind != EMPIRE_OBJECT_CITY)) continue;
        Position p = position_of(o, second != 0);
        // The box is grown by 8 px and open at its far end: an object at x 100 with a width of 30
        // answers from 92 to 137.
        if (mx < p.x - PICK_GROW || mx >= p.x + o.width + PICK_GROW || my < p.y - PICK_GROW ||
            my >= p.y + o.height + PICK_GROW)
            continue;
        int32_t d = calc_distance_max(mx, my, p.x + o.width / 2, p.y + o.height / 2);
        // Where grown boxes overlap, the nearer centre wins; at equal distance the lower slot
        // stays, because the comparison is strict. A best of 0 means nothing was found yet, which
        // is why indexes are stored from 1.
        if (!best || d < best_distance) {
            best = i + 1;
            best_distance = d;
        }
    }
    return best;
}

void empire_select_at_mouse(int cities_only) {
    int32_t hit = empire_object_at_mouse(cities_only);
    // A result of -1 keeps the selection, while 0 clears it. Setting the redraw on a change alone
    // avoids repainting for a repeated click on the same object.
    if (hit >= 0 && hit != empire_selected_object) {
        empire_selected_object = hit;
        ui_redraw = 1;
    }
    if (mouse_right_pressed && empire_selected_object) {
        empire_selected_object = 0;
        ui_redraw = 1;
    }
}
