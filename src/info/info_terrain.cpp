/*
 * Draws the windows for clicked ground and for the figures found near it. Each listed figure is
 * first rendered in close-up on the screen itself, and a small block around it is copied into
 * scratch memory; once the city view is restored, the window is painted and the blocks are copied
 * back into it. This order matters, because the close-ups overwrite whatever is on the screen. The
 * selected figure's type then decides which details appear: trade, a cart's journey, an animal or
 * boat, an enemy, or a name with a spoken phrase. Gardens, walls, aqueducts, rubble and plazas
 * without figures get simpler windows of their own.
 */
#include "info/info_terrain.h"

#include <cstring>

#include "cityview/camera.h"
#include "cityview/cityview.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "figures/speech.h"
#include "graphics/gfx_load.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "city/storage.h"
#include "info/info_house.h"
#include "info/info_window.h"
#include "map/building.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "map/tile_query.h"
#include "scenario/trade.h"
#include "shell/display.h"
#include "shell/text_groups.h"
#include "ui/panel.h"
#include "ui/sidepanel.h"

namespace {

InfoWindowContext& ctx = info_context;

constexpr int32_t PORTRAIT = 48;
// A portrait needs 48 * 48 * 2 = 4608 bytes, so each one fits its slot with some room left.
constexpr int32_t SLOT_BYTES = 5000;

int valid_figure(int32_t id) { return id > 0 && id < FIGURE_CAPACITY; }

// Returns nullptr unless the scratch buffer holds the whole slot. Slot 2 starts at byte 10000 and
// needs a buffer of at least 15000. Saving and putting both give up quietly on nullptr.
uint16_t* slot(int32_t i) {
    const int32_t need = SLOT_BYTES * (i + 1);
    if (!image_scratch || image_scratch_bytes < need) return nullptr;
    return reinterpret_cast<uint16_t*>(image_scratch + SLOT_BYTES * i);
}

// The 48 x 48 block around where the figure was drawn, clipped to the
// screen; pixels outside it, or all of them when the figure was not drawn,
// stay the panel's dark ground.
void save_portrait(int32_t i, int32_t figure_id, int drawn) {
    uint16_t* out = slot(i);
    if (!out) return;
    // Clearing first also wipes the picture an earlier window left in this slot.
    for (int32_t k = 0; k < PORTRAIT * PORTRAIT; k++) out[k] = 0;
    if (!drawn || !screen_pixels) return;
    const FigureRecord& f = figure_records[figure_id];
    // Centres the block on the middle of the figure's image. An image 20 pixels wide drawn at x
    // 100 gives cx 110 and x0 86, so columns 86..133 are copied.
    const int32_t cx = view_geometry.cityview_closeup_figure_x + image_width(f.image) / 2;
    const int32_t cy = view_geometry.cityview_closeup_figure_y + image_height(f.image) / 2;
    const int32_t x0 = cx - PORTRAIT / 2, y0 = cy - PORTRAIT / 2;
    // The pitch is in bytes and a pixel takes two, so half of it is the step from one row to the
    // next.
    const int32_t pitch = screen_pitch / 2;
    for (int32_t r = 0; r < PORTRAIT; r++) {
        const int32_t sy = y0 + r;
        if (sy < 0 || sy >= screen_height) continue;
        for (int32_t c = 0; c < PORTRAIT; c++) {
            const int32_t sx = x0 + c;
            if (sx < 0 || sx >= screen_width) continue;
            out[r * PORTRAIT + c] = screen_pixels[sy * pitch + sx];
        }
    }
}

// Copies every pixel, the dark ones included, so the block fully covers what lay under it. Parts
// beyond the screen edge are dropped.
void put_portrait(int32_t i, int32_t x0, int32_t y0) {
    const uint16_t* in = slot(i);
    if (!in || !screen_pixels) return;
    const int32_t pitch = screen_pitch / 2;
    for (int32_t r = 0; r < PORTRAIT; r++) {
        const int32_t sy = y0 + r;
        if (sy < 0 || sy >= screen_height) continue;
        for (int32_t c = 0; c < PORTRAIT; c++) {
            const int32_t sx = x0 + c;
            if (sx >= 0 && sx < screen_width) screen_pixels[sy * pitch + sx] = in[r * PORTRAIT + c];
        }
    }
}

// Draws the city in close-up with the figure in view, then restores the camera and the zoom. The
// picture exists only on the screen afterwards, so it must be saved before the next render. The
// cell search also leaves new values in map_result_x and map_result_y.
void portrait_render(int32_t grid_offset, int32_t figure_id) {
    MapGeometry& g = map_geometry;
    const int32_t saved_x = g.camera_x, saved_y = g.camera_y;
    cityview_find_cell(grid_offset);
    // Puts the figure's cell 2 columns and 6 rows in from the view's corner. Near the map edge the
    // clamp may shift this, which does no harm because the copy uses the position where the figure
    // was really drawn.
    g.camera_x = map_result_x - 2;
    g.camera_y = map_result_y - 6;
    camera_clamp();
    cityview_setup_closeup();
    // INT32_MIN marks "not drawn". If it is still there after the drawing, the figure never
    // appeared and its portrait stays dark.
    view_geometry.cityview_closeup_figure_x = view_geometry.cityview_closeup_figure_y = INT32_MIN;
    cityview_draw_closeup(g.camera_x, g.camera_y, g.map_start_offset, figure_id);
    g.camera_x = saved_x;
    g.camera_y = saved_y;
    // The camera fields alone do not undo the close-up; the view has to be set up again for the
    // present side panel state.
    if (sidepanel_collapsed) cityview_setup_wide();
    else cityview_setup_normal();
}

// Entries count from 1, so entry 1 is the first image of the group.
int32_t portrait_image(int32_t entry) { return image_group_start[IMAGE_GROUP_PORTRAITS] + entry - 1; }

// Takes window-relative coordinates. Drawing adds the text's width to text_advance, so callers
// zero it at the start of a line and add it to x for the next piece.
void text9(int32_t group, int32_t item, int32_t x, int32_t y) {
    text_draw_string(group, item, ctx.info_x + x, ctx.info_y + y, FONT_NORMAL_9, 0);
}

void resource_icon(int32_t r, int32_t x, int32_t y) {
    image_draw(image_group_start[IMAGE_GROUP_RESOURCE_ICONS] + r + resource_image_offset(r, 3), x, y);
}

void draw_phrase(const FigureRecord& f) {
    // The text follows the figure shown, not whichever voice spoke last.
    const int32_t group = figure_voice_group(f.type);
    // Figures without a voice group or a phrase get no text.
    if (group <= 0 || f.phrase_id < 0) return;
    text_draw_wrapped(TEXT_GROUP_FIGURE_SPEECH, phrase_text_item(group, f.phrase_id), ctx.info_x + 90,
                      ctx.info_y + 160, 16 * (ctx.info_width_blocks - 9) + 40, FONT_NORMAL_9, 0);
}

void draw_names(const FigureRecord& f) {
    text_draw_string(TEXT_GROUP_FIGURE_NAMES, f.name, ctx.info_x + 90, ctx.info_y + 108, FONT_LARGE_TALL, 0);
    text_draw_string(TEXT_GROUP_FIGURE_TYPES, f.type, ctx.info_x + 92, ctx.info_y + 139, FONT_NORMAL_9, 0);
}

void draw_trader(int32_t id) {
    // The whole panel describes the figure returned here, so a click on a donkey shows its
    // caravan's city and goods.
    const FigureRecord& f = figure_records[info_trader_shown(id)];
    const int ship = f.type == FIGURE_TRADE_SHIP;
    // The remainder keeps an id past the end of the table inside it; such an id shows another
    // entry's data.
    const TradeCity& city = trade_cities[f.empire_city_id % TRADE_CITY_COUNT];
    const TraderRecord& t = trade_traders[f.trader_id % TRADE_TRADER_COUNT];
    text_advance = 0;
    text9(TEXT_GROUP_FIGURE_TYPES, f.type, 40, 110);
    text9(TEXT_GROUP_CITY_NAMES, city.name_id, 40 + text_advance, 110);
    text_advance = 0;
    text9(TEXT_GROUP_INFO_TRADER, 1, 40, 130);
    text_draw_count(TEXT_GROUP_CURRENCY, 10, ship ? 12 : 8, ctx.info_x + 40 + text_advance, ctx.info_y + 130,
                    FONT_NORMAL_9, 0);
    // One load either way switches the lower rows from what the city buys and sells to what this
    // trader has traded so far.
    const int traded = t.loads_sold != 0 || t.loads_bought != 0;
    int32_t line3;
    if (ship) {
        switch (f.action_state) {
            case 114: line3 = 6; break;
            case 112: line3 = 7; break;
            case 115: line3 = 8; break;
            default: line3 = 9; break;
        }
    } else {
        switch (f.action_state) {
            case 102: line3 = 10; break;
            // For caravans, only state 103 depends on past trade: text 11 once something was
            // traded, 13 before.
            case 103: line3 = traded ? 11 : 13; break;
            case 101: line3 = 12; break;
            default: line3 = 11; break;
        }
    }
    text9(TEXT_GROUP_INFO_TRADER, line3, 40, 150);
    struct Row { int32_t label, y; };
    if (!traded) {
        // Label and height of each row. Row 0 lists what the city buys, row 1 what it sells.
        const Row rows[2] = {{2, 170}, {3, 200}};
        for (int k = 0; k < 2; k++) {
            text_advance = 0;
            text9(TEXT_GROUP_INFO_TRADER, rows[k].label, 40, rows[k].y);
            int32_t x = ctx.info_x + 40 + text_advance;
            for (int32_t r = 1; r <= 15; r++) {
                if (!(k == 0 ? city.buys[r] : city.sells[r])) continue;
                resource_icon(r, x, ctx.info_y + rows[k].y - 4);
                x += 25;
            }
        }
    } else {
        // Same layout as the untraded rows, with row 0 for loads sold and row 1 for loads bought,
        // each amount followed by its icon.
        const Row rows[2] = {{4, 170}, {5, 200}};
        for (int k = 0; k < 2; k++) {
            text_advance = 0;
            text9(TEXT_GROUP_INFO_TRADER, rows[k].label, 40, rows[k].y);
            int32_t x = ctx.info_x + 40 + text_advance;
            for (int32_t r = 1; r <= 15; r++) {
                const int32_t n = k == 0 ? t.sold_by_resource[r] : t.bought_by_resource[r];
                if (n == 0) continue;
                // Zeroed for each number so that x moves by that number's width alone; otherwise
                // earlier widths would be added again.
                text_advance = 0;
                text_draw_number(n, ' ', "", x, ctx.info_y + rows[k].y, FONT_NORMAL_9, 0);
                x += text_advance;
                resource_icon(r, x, ctx.info_y + rows[k].y - 4);
                x += 25;
            }
        }
    }
}

void draw_cart(const FigureRecord& f) {
    image_draw(portrait_image(info_figure_portrait(f.type)), ctx.info_x + 28, ctx.info_y + 112);
    text_draw_string(TEXT_GROUP_FIGURE_NAMES, f.name, ctx.info_x + 90, ctx.info_y + 108, FONT_LARGE_TALL, 0);
    text_advance = 0;
    text9(TEXT_GROUP_FIGURE_TYPES, f.type, 92, 139);
    // State 132 hides the goods here and the journey line below, even when the cart has a resource
    // set.
    if (f.action_state != 132 && f.resource != 0) resource_icon(f.resource, ctx.info_x + 92 + text_advance, ctx.info_y + 135);
    draw_phrase(f);
    if (f.agent_for == 0 || f.action_state == 132) return;
    // An id outside the table falls back to building record 0, so the label is then that record's
    // type.
    const int32_t home = building_records[f.agent_for > 0 && f.agent_for < BUILDING_CAPACITY ? f.agent_for : 0].type;
    const int32_t dest_id = f.destination_building;
    const int32_t dest = building_records[dest_id > 0 && dest_id < BUILDING_CAPACITY ? dest_id : 0].type;
    int from_home;
    // These states name the home building first. State 27 draws text 16, home, text 14,
    // destination; a state not listed, such as 20, draws text 15, destination, text 14, home.
    switch (f.action_state) {
        case 27: case 53: case 56: case 59: case 134: case 137: case 138: from_home = 1; break;
        default: from_home = 0; break;
    }
    text_advance = 0;
    // text_advance is not reset between these four pieces, so each starts where the previous one
    // ended.
    text9(TEXT_GROUP_INFO_TRADER, from_home ? 16 : 15, 40, 207);
    text9(TEXT_GROUP_PLACE_LABELS, from_home ? home : dest, 40 + text_advance, 207);
    text9(TEXT_GROUP_INFO_TRADER, 14, 40 + text_advance, 207);
    text9(TEXT_GROUP_PLACE_LABELS, from_home ? dest : home, 40 + text_advance, 207);
}

// Terrain-side windows -------------------------------------------------------

void side_window(int32_t help, const char* sound, int32_t group) {
    ctx.info_help_topic = help;
    info_play_sound_once(sound);
    info_draw_panel_title(group, 0);
}
// The height is counted up from the window's bottom edge, so the text keeps its distance from it
// when the window height changes.
void side_text(int32_t group, int32_t item, int32_t from_bottom) {
    text_draw_wrapped(group, item, ctx.info_x + 32, ctx.info_y + 16 * ctx.info_height_blocks - from_bottom,
                      16 * (ctx.info_width_blocks - 4), FONT_NORMAL_BODY, 0);
}

}  // namespace

// Searches the table for the type and returns its entry, for example 16 for type 7. A type missing
// from the table gets entry 8.
int32_t info_figure_portrait(int32_t type) {
    struct Entry { uint8_t type, entry; };
    static constexpr Entry table[] = {
        {1, 13}, {2, 13}, {3, 9}, {4, 4}, {5, 13}, {7, 16}, {8, 7}, {9, 4}, {10, 18}, {11, 42}, {12, 26},
        {13, 41}, {15, 1}, {16, 33}, {17, 10}, {18, 11}, {19, 25}, {21, 25}, {22, 15}, {23, 15}, {24, 15},
        {25, 60}, {26, 12}, {27, 14}, {28, 5}, {29, 52}, {30, 52}, {31, 2}, {32, 3}, {33, 6}, {34, 6},
        {35, 13}, {38, 17}, {39, 12}, {40, 58}, {41, 21}, {42, 50}, {46, 28}, {47, 30}, {48, 23}, {52, 34},
        {53, 39}, {54, 33}, {55, 43}, {56, 27}, {57, 48}, {58, 63}, {64, 53}, {66, 38}, {67, 62}, {68, 54},
        {69, 55}, {70, 56},
    };
    for (const Entry& e : table)
        if (e.type == type) return e.entry;
    return 8;
}

// The same unit type looks different by enemy: type 44 gives 45 for enemy 5 and 29 for enemy 9.
// Pairs not listed get 8, the same fallback as other figures.
int32_t info_enemy_portrait(int32_t type, int32_t enemy) {
    switch (type) {
        case 43: return enemy == 8 ? 36 : enemy == 7 ? 32 : enemy == 5 ? 44 : enemy == 6 ? 46 : 8;
        case 44: return enemy == 5 ? 45 : enemy == 6 ? 47 : enemy == 9 ? 29 : 8;
        case 45: return enemy == 8 ? 37 : enemy == 10 ? 22 : enemy == 7 ? 31 : 8;
        case 49: return enemy == 0 ? 21 : enemy == 1 ? 20 : enemy == 4 ? 35 : 8;
        case 50: return enemy == 3 ? 24 : enemy == 2 ? 40 : 8;
        case 51: return enemy == 1 ? 20 : 8;
        default: return 8;
    }
}

int32_t info_trader_shown(int32_t id) {
    // A donkey shows its caravan while the leader lives; a donkey left
    // behind by a dead leader shows itself.
    for (int step = 0; step < 2; step++) {
        // Two steps are enough for a donkey that follows a donkey that follows the caravan, and
        // the limit also ends the walk if leader ids form a loop.
        const FigureRecord& f = figure_records[id];
        if (f.type != FIGURE_TRADE_CARAVAN_DONKEY) break;
        const int32_t leader = f.leader_id;
        if (!valid_figure(leader) || figure_records[leader].state != FIGURE_STATE_ALIVE) break;
        const int32_t lt = figure_records[leader].type;
        // A living leader must still be part of a caravan, so an id now held by some other figure
        // is not followed.
        if (lt != FIGURE_TRADE_CARAVAN && lt != FIGURE_TRADE_CARAVAN_DONKEY) break;
        id = leader;
    }
    return id;
}

// Must run before the window is painted, since it draws over the screen. Each portrait is saved
// right after its render, because the next one replaces it.
void info_figure_portraits_prepare() {
    for (int32_t i = 0; i < ctx.info_figure_count; i++) {
        const int32_t id = ctx.info_figure_ids[i];
        if (!valid_figure(id)) continue;
        portrait_render(figure_records[id].grid_offset, id);
        save_portrait(i, id, view_geometry.cityview_closeup_figure_x != INT32_MIN);
    }
    // Repaints the ordinary city view over the last close-up. With no figures nothing was
    // disturbed, so this is skipped.
    if (ctx.info_figure_count > 0) cityview_draw_at_camera();
}

void info_figure_details_draw(int32_t id) {
    const FigureRecord& f = figure_records[id];
    ui_draw_button_frame(0, ctx.info_x + 24, ctx.info_y + 102, 16 * (ctx.info_width_blocks - 3), 122, 0);
    const int32_t px = ctx.info_x + 28, py = ctx.info_y + 112;
    switch (f.type) {
        case FIGURE_TRADE_CARAVAN:
        case FIGURE_TRADE_SHIP:
        case FIGURE_TRADE_CARAVAN_DONKEY: draw_trader(id); return;
        case FIGURE_CART_PUSHER:
        case FIGURE_STORAGE_CART:
        case FIGURE_DOCKER: draw_cart(f); return;
        case FIGURE_FISHING_BOAT:
        case FIGURE_SHIPWRECK:
        case FIGURE_SHEEP:
        case FIGURE_WOLF:
        case FIGURE_ZEBRA:
            image_draw(portrait_image(info_figure_portrait(f.type)), px, py);
            text9(TEXT_GROUP_FIGURE_TYPES, f.type, 92, 139);
            return;
        default: break;
    }
    // The picture follows the enemy type of the figure's formation, while the line of text below
    // uses the scenario's enemy.
    if (f.type >= 43 && f.type <= 53) {
        image_draw(portrait_image(info_enemy_portrait(f.type, formation_enemy_type(f.formation_id))), px, py);
        text_draw_string(TEXT_GROUP_FIGURE_NAMES, f.name, ctx.info_x + 90, ctx.info_y + 108, FONT_LARGE_TALL, 0);
        text9(TEXT_GROUP_ENEMIES, scenario_settings.enemy_id + 20, 92, 149);
        return;
    }
    // In states 74 and 75 a fixed picture, the same as entry 19, replaces the one for the figure's
    // type.
    const int32_t picture = f.action_state == 74 || f.action_state == 75
                                ? image_group_start[IMAGE_GROUP_PORTRAITS] + 18
                                : portrait_image(info_figure_portrait(f.type));
    image_draw(picture, px, py);
    draw_names(f);
    draw_phrase(f);
}

void info_figure_list_draw() {
    ui_draw_inner_panel(ctx.info_x + 16, ctx.info_y + 40, ctx.info_width_blocks - 2, 12);
    if (ctx.info_figure_count == 0) {
        text_draw_string_centred(TEXT_GROUP_INFO_TERRAIN, 0, ctx.info_x, ctx.info_y + 120,
                                 16 * ctx.info_width_blocks, FONT_NORMAL_9, 0);
    } else {
        for (int32_t i = 0; i < ctx.info_figure_count; i++) {
            // Frames are 52 pixels wide at a spacing of 60, and the 48-pixel picture sits 2 pixels
            // inside. The third frame starts at 25 + 120 = 145 and its picture at 147.
            ui_draw_button_frame(0, ctx.info_x + 25 + 60 * i, ctx.info_y + 45, 52, 52, i == ctx.info_figure_selected);
            put_portrait(i, ctx.info_x + 27 + 60 * i, ctx.info_y + 47);
        }
        const int32_t sel = ctx.info_figure_selected;
        // The selection is checked against the count as well as the id, because the id array may
        // be longer than the part in use.
        if (sel >= 0 && sel < ctx.info_figure_count && valid_figure(ctx.info_figure_ids[sel]))
            info_figure_details_draw(ctx.info_figure_ids[sel]);
    }
    ctx.info_figure_list_drawn = 1;
}

void info_window_draw_terrain() {
    const int32_t kind = ctx.info_terrain_kind;
    switch (kind) {
        case INFO_TERRAIN_ROAD: ctx.info_help_topic = 57; break;
        case INFO_TERRAIN_AQUEDUCT: ctx.info_help_topic = 60; break;
        case INFO_TERRAIN_WALL: ctx.info_help_topic = 85; break;
        case INFO_TERRAIN_BRIDGE: ctx.info_help_topic = 58; break;
        default: ctx.info_help_topic = 0; break;
    }
    switch (kind) {
        case INFO_TERRAIN_GARDEN:
            side_window(80, "wavs\\park.wav", TEXT_GROUP_INFO_GARDEN);
            side_text(TEXT_GROUP_INFO_GARDEN, 1, 158);
            return;
        case INFO_TERRAIN_PLAZA:
            // A plaza with figures on it leaves the switch and gets the general figure window
            // below.
            if (ctx.info_figure_count > 0) break;
            side_window(80, "wavs\\plaza.wav", TEXT_GROUP_INFO_PLAZA);
            // The panel is already painted here, which is harmless only because this branch has no
            // figures, so no close-up is drawn.
            info_figure_portraits_prepare();
            info_figure_list_draw();
            side_text(TEXT_GROUP_INFO_PLAZA, 1, 113);
            return;
        case INFO_TERRAIN_WALL:
            side_window(85, "wavs\\wall.wav", TEXT_GROUP_INFO_WALL);
            side_text(TEXT_GROUP_INFO_WALL, 1, 158);
            return;
        case INFO_TERRAIN_AQUEDUCT:
            side_window(60, "wavs\\aquaduct.wav", TEXT_GROUP_INFO_AQUEDUCT);
            side_text(TEXT_GROUP_INFO_AQUEDUCT, ctx.info_aqueduct_water ? 1 : 2, 128);
            return;
        case INFO_TERRAIN_RUBBLE:
            side_window(0, "wavs\\ruin.wav", TEXT_GROUP_INFO_RUBBLE);
            text_draw_string(TEXT_GROUP_PLACE_LABELS, ctx.info_rubble_type, ctx.info_x + 32,
                             ctx.info_y + 16 * ctx.info_height_blocks - 173, FONT_NORMAL_BODY, 0);
            side_text(TEXT_GROUP_INFO_RUBBLE, 1, 143);
            return;
        default: break;
    }
    const int32_t sel = ctx.info_figure_selected;
    // A selection outside the array becomes figure 0, which valid_figure rejects in the checks
    // that follow.
    const int32_t fid = sel >= 0 && sel < INFO_FIGURES_MAX ? ctx.info_figure_ids[sel] : 0;
    if (ctx.info_figure_count == 0) {
        info_play_sound_once("wavs\\empty_land.wav");
    } else if (info_window_sound_pending) {
        // Cleared before playing so that redrawing the window does not repeat the phrase.
        info_window_sound_pending = 0;
        if (valid_figure(fid)) phrase_play_figure(fid);
    }
    // A selected figure replaces the help topic of the ground: 42 for types below 67, otherwise
    // 330.
    if (ctx.info_figure_count > 0 && valid_figure(fid))
        ctx.info_help_topic = figure_records[fid].type < 67 ? 42 : 330;
    // The portraits come before the panel, as their close-ups would otherwise paint over it.
    info_figure_portraits_prepare();
    ui_draw_panel(ctx.info_x, ctx.info_y, ctx.info_width_blocks, ctx.info_height_blocks);
    // The ground's title appears only without figures.
    if (ctx.info_figure_count == 0)
        text_draw_string_centred(TEXT_GROUP_INFO_TERRAIN, kind + 10, ctx.info_x, ctx.info_y + 10,
                                 16 * ctx.info_width_blocks, FONT_LARGE_TITLE, 0);
    // Roads and plazas have no description here; other kinds use text kind + 25, whether or not
    // figures are listed.
    if (kind != INFO_TERRAIN_ROAD && kind != INFO_TERRAIN_PLAZA)
        text_draw_wrapped(TEXT_GROUP_INFO_TERRAIN, kind + 25, ctx.info_x + 36,
                          ctx.info_y + 16 * ctx.info_height_blocks - 113, 16 * (ctx.info_width_blocks - 4),
                          FONT_NORMAL_BODY, 0);
    info_figure_list_draw();
}
