/*
 * Answers a click on the city by filling one shared context, info_context, which later drawing and
 * mouse calls read. Opening runs in a fixed order: the clicked tile is classified, a building may
 * replace the terrain result, nearby figures are collected, a legion figure may replace both, and
 * the window is sized last from whatever won. After that, info_kind steers the background, the
 * foreground and the mouse handling to the code for terrain, buildings or legions. The shared
 * drawing helpers place their text and panels relative to the position and size in the same
 * context.
 */
#include "info/info_window.h"

#include <cstddef>

#include "city/figure_spawn.h"
#include "city/house_evolve.h"
#include "city/warehouse.h"
#include "cityview/cityview.h"
#include "figures/figure.h"
#include "figures/speech.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "info/info_buildings.h"
#include "info/info_callbacks.h"
#include "info/info_house.h"
#include "info/info_legion.h"
#include "info/info_storage.h"
#include "info/info_terrain.h"
#include "map/building.h"
#include "map/building_parts.h"
#include "map/city_record.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/terrain.h"
#include "map/tile_query.h"
#include "shell/calc.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "shell/sound.h"
#include "shell/text_groups.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/sidepanel.h"
#include "ui/warnings.h"
#include "ui/window.h"

InfoWindowContext info_context;
int32_t info_window_sound_pending;
int32_t info_barracks_demand;

namespace {

InfoWindowContext& ctx = info_context;

// The figures a window never lists: explosions, map flags, river drifters,
// missiles, the ballista, fishing markers and hippodrome chariots.
int figure_listed(int32_t type) {
    switch (type) {
        case FIGURE_NONE: case FIGURE_EXPLOSION: case FIGURE_MAP_FLAG: case FIGURE_RIVER_DRIFTER:
        case FIGURE_ENEMY_ARROW: case FIGURE_JAVELIN: case FIGURE_BALLISTA_BOLT: case FIGURE_BALLISTA:
        case FIGURE_TYPE_63: case FIGURE_FISHING_MARKER: case FIGURE_ENEMY_JAVELIN:
        case FIGURE_HIPPODROME_CHARIOT: return 0;
        default: return 1;
    }
}

// Id 0 means no building, so it fails here just like an id past the end of building_records. Ids
// read from the map or from another record pass through this test before they are used as an
// index.
int valid_building(int32_t id) { return id > 0 && id < BUILDING_CAPACITY; }

// Points the window at another building. The id, the tile and the grid offset change together, so
// code that reads any of them afterwards sees the same building.
void take_tile_of(int32_t id) {
    const BuildingRecord& b = building_records[id];
    ctx.info_building_id = id;
    ctx.info_tile_x = b.x;
    ctx.info_tile_y = b.y;
    ctx.info_grid_offset = map_grid_offset(b.x, b.y);
}

// Fills the building part of the context in two passes. The first switch may swap a clicked part
// for its main building, and the second works out road access from the building that remains, so
// their order matters.
void open_building() {
    ctx.info_kind = INFO_KIND_BUILDING;
    BuildingRecord* b = &building_records[ctx.info_building_id];
    ctx.info_worker_percentage = calc_percentage(b->num_workers, building_model_row(b->type).laborers);
    switch (b->type) {
        case BUILDING_FORT_GROUND:
            // The ground shows its fort; a ground whose fort link is broken stays itself.
            if (valid_building(b->prev_part_building_id) &&
                building_records[b->prev_part_building_id].state != BUILDING_STATE_FREE) {
                take_tile_of(b->prev_part_building_id);
                // The pointer has to follow the swap, because the formation and the road access
                // below are read through b.
                b = &building_records[ctx.info_building_id];
            }
            ctx.info_formation_id = b->formation_id;
            break;
        case BUILDING_FORT: ctx.info_formation_id = b->formation_id; break;
        case BUILDING_WAREHOUSE_SPACE:
        case BUILDING_HIPPODROME: {
            int32_t main = building_main_part(ctx.info_building_id);
            // When no valid main part is found, the window stays on the clicked part.
            if (valid_building(main)) {
                take_tile_of(main);
                b = &building_records[main];
            }
            break;
        }
        default:
            if (b->house_size > 0) {
                // Has to come before the flag is set, since the flag is derived from
                // info_worst_neighbour_id.
                info_house_find_worst_neighbour();
                // The status reads the flag only while this window asks for it.
                house_status_neighbour_flag = ctx.info_worst_neighbour_id > 0;
                house_evolve_status(ctx.info_building_id);
                house_status_neighbour_flag = 0;
            } else if (b->type == BUILDING_BARRACKS) {
                // The demand is the number returned for recruiting legions plus
                // sentry_request_weeks, taken once here, so it stays fixed while the window is
                // open.
                info_barracks_demand = info_legions_recruiting() + sentry_request_weeks;
            }
            break;
    }
    ctx.info_road_access = 0;
    switch (b->type) {
        case BUILDING_GRANARY: ctx.info_road_access = map_road_at_side_middle(b->x, b->y); break;
        case BUILDING_HIPPODROME: ctx.info_road_access = map_best_road_tile_triple(b->x, b->y); break;
        case BUILDING_WAREHOUSE:
            // Other buildings pass their own size here; the warehouse passes a fixed 3, so roads
            // are sought around a 3 by 3 square. A click on a warehouse space gets here too, once
            // the swap above has made b the main part.
            ctx.info_road_access = map_best_road_tile(b->x, b->y, 3);
            ctx.info_warehouse_fullness = warehouse_fullness(ctx.info_building_id);
            break;
        default: ctx.info_road_access = map_best_road_tile(b->x, b->y, b->size); break;
    }
}

// The legion window takes over when a soldier or a standard was collected.
void legion_override() {
    // The first legion figure in collection order decides, so one on the clicked tile beats one on
    // a neighbouring tile. The test takes a range of types and therefore relies on the legion
    // types standing together in the enum, with the standard last. The building or terrain data
    // already in the context stays there; only the kind changes.
    for (int32_t i = 0; i < ctx.info_figure_count; i++) {
        const FigureRecord& f = figure_records[ctx.info_figure_ids[i]];
        if (f.type < FIGURE_LEGION_JAVELIN || f.type > FIGURE_LEGION_STANDARD) continue;
        ctx.info_kind = INFO_KIND_LEGION;
        ctx.info_formation_id = f.formation_id;
        ctx.info_legion_order_count = legion_order_count(legion_view(f.formation_id));
        return;
    }
}

}  // namespace

int32_t info_terrain_classify(int32_t off) {
    // An offset outside the grid counts as empty land, which also keeps the array reads below in
    // bounds.
    if (!map_offset_valid(off)) return INFO_TERRAIN_EMPTY;
    const size_t o = static_cast<size_t>(off);
    const uint16_t t = map_terrain[o];
    const int building = valid_building(map_building_ids[o]);
    // Bridge pieces count only where no building stands. A piece on a tile without water is
    // treated as empty land.
    if (!building && map_bridge[o] > 0) return (t & TERRAIN_WATER) ? INFO_TERRAIN_BRIDGE : INFO_TERRAIN_EMPTY;
    // One bit serves two meanings, told apart by the terrain under it: rock gives the edge rock
    // and road gives the plaza. With neither, the tile falls through to the ordinary tests.
    if (map_tile_bits[o] & TILE_PLAZA_OR_CRACK) {
        if (t & TERRAIN_ROCK) return INFO_TERRAIN_EDGE_ROCK;
        if (t & TERRAIN_ROAD) return INFO_TERRAIN_PLAZA;
    }
    if (t & TERRAIN_TREE) return INFO_TERRAIN_TREES;
    if (t & TERRAIN_ROCK) {
        // The flags are recognised only on rock tiles, by comparing offsets. If both flags shared
        // a tile, the entry flag would win.
        if (off == entry_flag_grid_offset) return INFO_TERRAIN_ENTRY_FLAG;
        if (off == exit_flag_grid_offset) return INFO_TERRAIN_EXIT_FLAG;
        return INFO_TERRAIN_ROCK;
    }
    // Water that carries the building bit is passed over here, so a building standing in water can
    // still reach the building test at the end. The road test below makes the same exception.
    if ((t & TERRAIN_WATER) && !(t & TERRAIN_BUILDING)) return INFO_TERRAIN_WATER;
    if (t & TERRAIN_SHRUB) return INFO_TERRAIN_SHRUB;
    if (t & TERRAIN_GARDEN) return INFO_TERRAIN_GARDEN;
    if ((t & TERRAIN_ROAD) && !(t & TERRAIN_BUILDING)) return INFO_TERRAIN_ROAD;
    if (t & TERRAIN_AQUEDUCT) return INFO_TERRAIN_AQUEDUCT;
    if (t & TERRAIN_RUBBLE) return INFO_TERRAIN_RUBBLE;
    if (t & TERRAIN_WALL) return INFO_TERRAIN_WALL;
    // Buildings come last, so a tile that also matched a kind above, such as an aqueduct or a
    // wall, shows that terrain instead. INFO_TERRAIN_NONE makes info_window_open call
    // open_building, while INFO_TERRAIN_EMPTY is a real terrain window for bare land.
    if (building) return INFO_TERRAIN_NONE;
    return INFO_TERRAIN_EMPTY;
}

void info_collect_figures(int32_t off) {
    // Offsets for a grid whose rows are 162 tiles long: the tile itself, then above, below, right
    // and left, then the four diagonals. The order sets priority, because collecting stops at
    // seven figures and legion_override takes the first match.
    static constexpr int32_t around[9] = {0, -162, 162, 1, -1, -163, -161, 161, 163};
    ctx.info_figure_selected = 0;
    ctx.info_figure_count = 0;
    for (int32_t& id : ctx.info_figure_ids) id = 0;
    for (int32_t d : around) {
        int32_t o = off + d;
        if (!map_offset_valid(o)) continue;
        // A broken list (a loop or an id out of range) ends the tile's walk.
        int32_t id = map_figure_ids[static_cast<size_t>(o)];
        // Follows the linked list of figures on the tile. The guard allows at most FIGURE_CAPACITY
        // steps, so a list that loops back on itself still ends.
        for (int32_t guard = 0; id > 0 && id < FIGURE_CAPACITY && guard < FIGURE_CAPACITY; guard++) {
            const FigureRecord& f = figure_records[id];
            if (f.state != FIGURE_STATE_REMOVE && f.action_state != FIGURE_ACTION_DYING && figure_listed(f.type)) {
                // A phrase is chosen for each figure as it is listed. The return below, once the
                // array is full, keeps this index within its seven entries.
                ctx.info_figure_ids[ctx.info_figure_count++] = id;
                phrase_choose(id);
                if (ctx.info_figure_count == INFO_FIGURES_MAX) return;
            }
            // Skipped figures still lead on to the next one, so a dying figure does not hide those
            // behind it.
            id = f.next_on_tile;
        }
    }
}

// Returns an index into the heights table of info_window_place, not a height, and a larger class
// is not a taller window: class 0 is the tallest with 22 blocks and class 4 the lowest with 14.
// The building ranges don't overlap, so the order of the tests is free. Legion windows use class
// 0.
int32_t info_window_height_class() {
    switch (ctx.info_kind) {
        case INFO_KIND_TERRAIN:
            switch (ctx.info_terrain_kind) {
                case INFO_TERRAIN_GARDEN: case INFO_TERRAIN_WALL: case INFO_TERRAIN_RUBBLE: return 1;
                case INFO_TERRAIN_AQUEDUCT: return 4;
                default: return 0;
            }
        case INFO_KIND_BUILDING: {
            const int32_t t = building_records[ctx.info_building_id].type;
            auto in = [t](int32_t a, int32_t b) { return t >= a && t <= b; };
            if (in(34, 37) || in(41, 43) || in(46, 49) || in(51, 53) || t == 55 || in(57, 71) || in(74, 81) ||
                in(86, 90) || in(93, 95) || t == 98 || t == 99 || in(110, 114))
                return 1;
            if (t == 91 || t == 92) return 4;
            if (t == 30) return 3;
            if (in(31, 33) || t == 84 || t == 85) return 2;
            return 0;
        }
        default: return 0;
    }
}

// Blocks are 16 pixels, so class 0 is 352 pixels high. On the two taller known screens, a click
// low down puts the window 32 pixels from the top, and any other click puts it 8 pixels above the
// bottom: at height 768, class 0 gives y = 768 - 352 - 8 = 408. A collapsed side panel moves the
// window 60 pixels right. Unknown screen heights get the fixed corner (8, 32).
void info_window_place(int32_t mouse_y_now) {
    static constexpr int32_t heights[5] = {22, 16, 18, 19, 14};
    ctx.info_width_blocks = INFO_WIDTH_BLOCKS;
    ctx.info_height_blocks = heights[info_window_height_class()];
    const int32_t h = 16 * ctx.info_height_blocks;
    const int collapsed = sidepanel_collapsed != 0;
    switch (screen_height) {
        case 600:
            ctx.info_y = mouse_y_now > 312 ? 32 : 600 - h - 8;
            ctx.info_x = collapsed ? 128 : 68;
            break;
        case 768:
            ctx.info_y = mouse_y_now > 396 ? 32 : 768 - h - 8;
            ctx.info_x = collapsed ? 248 : 188;
            break;
        case 480:
            ctx.info_y = 32;
            ctx.info_x = collapsed ? 68 : 8;
            break;
        default:
            ctx.info_y = 32;
            ctx.info_x = 8;
            break;
    }
}

int info_window_open() {
    const MapGeometry& g = map_geometry;
    // Offset 0 stands for no tile under the cursor.
    if (g.cursor_grid_offset == 0 || editor_mode) return 0;
    // While warnings are showing, the click only dismisses them; another click is needed to open a
    // window.
    if (warning_count > 0) {
        warnings_reset();
        return 0;
    }
    button_hover_text = button_hover_text2 = button_hover_image = 0;
    info_window_sound_pending = 1;
    ctx.info_storage_orders_open = 0;
    ctx.info_ratings_button = 0;
    ui_window_id = WINDOW_INFO;
    ui_redraw = 1;

    const int32_t off = map_grid_offset(g.cursor_x, g.cursor_y);
    ctx.info_grid_offset = off;
    ctx.info_tile_x = g.cursor_x;
    ctx.info_tile_y = g.cursor_y;
    // An invalid offset falls back to index 0 so that the map arrays are never read out of bounds.
    const size_t o = map_offset_valid(off) ? static_cast<size_t>(off) : 0;
    ctx.info_building_id = valid_building(map_building_ids[o]) ? map_building_ids[o] : 0;
    ctx.info_rubble_type = map_rubble_type[o];
    ctx.info_reservoir_range = map_terrain[o] & TERRAIN_RESERVOIR_RANGE;
    ctx.info_aqueduct_water = map_aqueduct_shape[o];
    // The tile names a building whose record is free, so the switch to the info window made above
    // is taken back.
    if (ctx.info_building_id && building_records[ctx.info_building_id].state == BUILDING_STATE_FREE) {
        ui_window_id = WINDOW_CITY;
        return 0;
    }
    info_storage_lists_build();
    ctx.info_kind = INFO_KIND_TERRAIN;
    ctx.info_figure_list_drawn = 0;
    ctx.info_terrain_kind = info_terrain_classify(off);
    if (ctx.info_terrain_kind == INFO_TERRAIN_NONE) open_building();
    // Takes the clicked offset rather than info_grid_offset, which open_building may have moved to
    // the main part. The listed figures are therefore those around the click.
    info_collect_figures(off);
    legion_override();
    // Comes last because the height depends on the final kind, terrain kind and building id, each
    // of which the steps above can change.
    info_window_place(mouse_y);
    return 1;
}

// Shared pieces --------------------------------------------------------------

void info_play_sound_once(const char* file) {
    // Opening a window sets the flag and the first call clears it, so repeated drawing does not
    // restart the sound. A null file also uses up the flag and leaves the window silent.
    if (!info_window_sound_pending) return;
    info_window_sound_pending = 0;
    if (file) sound_stream_play(file, 1, 0);
}

void info_draw_panel_title(int32_t group, int32_t item) {
    ui_draw_panel(ctx.info_x, ctx.info_y, ctx.info_width_blocks, ctx.info_height_blocks);
    text_draw_string_centred(group, item, ctx.info_x, ctx.info_y + 10, 16 * ctx.info_width_blocks,
                             FONT_LARGE_TITLE, 0);
}

// The text width is the window less four blocks, 16 * (29 - 4) = 400 pixels, which leaves a margin
// of 32 pixels on both sides.
void info_draw_sentence(int32_t group, int32_t item, int32_t y) {
    text_draw_wrapped(group, item, ctx.info_x + 32, ctx.info_y + y, 16 * (ctx.info_width_blocks - 4),
                      FONT_NORMAL_BODY, 0);
}

// Turns a distance from the bottom into one from the top: with 22 blocks and from_bottom 40, y is
// 352 - 40 = 312. Text placed this way keeps its distance from the lower edge in every height
// class.
void info_draw_bottom_sentence(int32_t group, int32_t item, int32_t from_bottom) {
    info_draw_sentence(group, item, 16 * ctx.info_height_blocks - from_bottom);
}

// Both offsets are relative to the window, but info_employment_line expects a screen y, so info_y
// is added before the call.
void info_draw_employment_panel(int32_t panel_y, int32_t rows, int32_t line_y) {
    ui_draw_inner_panel(ctx.info_x + 16, ctx.info_y + panel_y, ctx.info_width_blocks - 2, rows);
    info_employment_line(ctx.info_y + line_y);
}

// Each lower limit belongs to the better band: 75 gives 1 and 74 gives 2.
int32_t info_staffing_band(int32_t p) {
    if (p >= 100) return 0;
    if (p >= 75) return 1;
    if (p >= 50) return 2;
    if (p >= 25) return 3;
    return 4;
}

// The result is also the text item that info_employment_line draws. For an understaffed building
// the causes are tried in order: no population, no houses covered, fewer than 40 covered, no
// workers allocated to its category, then the general case 19. A fully staffed building with 30
// houses covered still returns 20, and with 40 it returns 0.
int32_t info_employment_reason(int32_t id) {
    // An invalid id reads record 0, which keeps the access in bounds.
    const BuildingRecord& b = building_records[valid_building(id) ? id : 0];
    const CityRecord& c = city_current_record();
    const int32_t needed = building_model_row(b.type).laborers;
    if (b.num_workers < needed) {
        if (c.population < 1) return 16;
        if (b.houses_covered < 1) return 17;
        if (b.houses_covered < 40) return 20;
        const int32_t cat = b.labour_category;
        // The category is checked against 10 before it indexes the table; a higher one falls
        // through to 19.
        if (cat < 10 && c.labour_categories[cat].workers_allocated < 1) return 18;
        return 19;
    }
    return b.houses_covered < 40 ? 20 : 0;
}

void info_employment_line(int32_t y) {
    const BuildingRecord& b = building_records[ctx.info_building_id];
    image_draw(image_group_start[IMAGE_GROUP_MESSAGE_ORNAMENTS] + 14, ctx.info_x + 40, y + 6);
    const int32_t reason = info_employment_reason(ctx.info_building_id);
    // With a reason to show, the first line moves up 6 pixels to make room for the second one at y
    // + 26.
    const int32_t line = reason ? y + 10 : y + 16;
    // text_advance is shared by the drawing calls and read back as the width just drawn. It is
    // cleared before each measured piece so that the next x counts that piece alone.
    text_advance = 0;
    text_draw_count(TEXT_GROUP_CURRENCY, 12, b.num_workers, ctx.info_x + 60, line, FONT_NORMAL_9, 0);
    const int32_t x = ctx.info_x + 60 + text_advance + 10;
    text_advance = 0;
    text_draw_number(building_model_row(b.type).laborers, '(', "", x, line, FONT_NORMAL_9, 0);
    text_draw_string(TEXT_GROUP_INFO_COMMON, 0, x + text_advance, line, FONT_NORMAL_9, 0);
    if (reason) text_draw_string(TEXT_GROUP_INFO_COMMON, reason, ctx.info_x + 70, y + 26, FONT_NORMAL_9, 0);
}

// Dispatch -------------------------------------------------------------------

namespace {

void draw_empty_window() {
    ui_draw_panel(ctx.info_x, ctx.info_y, ctx.info_width_blocks, ctx.info_height_blocks);
    text_draw_string_centred(TEXT_GROUP_INFO_TERRAIN, 0, ctx.info_x, ctx.info_y + 8, 16 * ctx.info_width_blocks,
                             FONT_LARGE_TITLE, 0);
    text_draw_string_centred(TEXT_GROUP_TITLE, 1, ctx.info_x, ctx.info_y + 16 * ctx.info_height_blocks - 22,
                             16 * ctx.info_width_blocks, FONT_NORMAL_BODY, 0);
}

// The kind is tested first because info_building_id keeps its value when a legion takes over the
// window. Without that test, a soldier standing at a granary would bring up the storage controls.
int is_store() {
    if (ctx.info_kind != INFO_KIND_BUILDING) return 0;
    const int32_t t = building_records[ctx.info_building_id].type;
    return t == BUILDING_GRANARY || t == BUILDING_WAREHOUSE;
}

// Declared ahead because the ratings_button table below needs its address.
void ratings_click_cb();

// Positions are relative to bar_x and bar_y. The exit button ends at 424 + 24 = 448, which is 16
// pixels short of the 464 pixel window width.
ImageButton bar_buttons[2] = {
    {14, 0, 27, 27, BUTTON_NORMAL, IMAGE_GROUP_MESSAGE_ORNAMENTS, 0, info_help_click, ui_callback_none, 1, 0, 0, 0, 0},
    {424, 3, 24, 24, BUTTON_NORMAL, IMAGE_GROUP_MESSAGE_ORNAMENTS, 4, info_exit_click, ui_callback_none, 1, 0, 0, 0, 0},
};
ImageButton ratings_button[1] = {
    {350, -38, 28, 28, BUTTON_NORMAL, IMAGE_GROUP_ADVISOR_BUTTONS, 9, ratings_click_cb, ui_callback_none, 1, 0, 0, 4, 0},
};
// The side panel's advisor button, given the ratings page in its parameter.
void ratings_click_cb() { sidepanel_advisors_click(); }

TextButton figure_rows[INFO_FIGURES_MAX];
TextButton house_toggle[1] = {{0, 0, 240, 20, info_house_details_toggle, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0}};

// Lays out one cell per figure, 50 pixels wide and 60 apart, relative to the window: the first
// spans x 26 to 76 and the seventh 386 to 436. The index i is stored as the button's parameter and
// tells the cells apart.
void build_figure_rows() {
    for (int32_t i = 0; i < INFO_FIGURES_MAX; i++)
        figure_rows[i] = {int16_t(26 + 60 * i), 46, int16_t(76 + 60 * i), 96, info_figure_select, ui_callback_none, 0,
                          TEXT_BUTTON_LEFT, i, 0};
}

int32_t bar_x() { return ctx.info_x; }
// The storage orders view has its bar at a fixed y of 432; other windows have it 40 pixels above
// their own lower edge. Drawing and mouse code both ask this function, so the buttons react where
// they are seen.
int32_t bar_y() { return ctx.info_storage_orders_open ? 432 : ctx.info_y + 16 * ctx.info_height_blocks - 40; }

}  // namespace

// The pointer may be null. For any kind but a building, the type is reported as 0, even when a
// building id is still in the context.
int32_t info_window_shown(int32_t* building_type) {
    if (building_type)
        *building_type = ctx.info_kind == INFO_KIND_BUILDING ? building_records[ctx.info_building_id].type : 0;
    return ctx.info_kind;
}

// The city is drawn first, since the window is painted over it.
void info_window_draw_background() {
    cityview_draw_at_camera();
    switch (ctx.info_kind) {
        case INFO_KIND_NONE: draw_empty_window(); break;
        case INFO_KIND_TERRAIN: info_window_draw_terrain(); break;
        case INFO_KIND_LEGION: legion_window_draw(ctx.info_formation_id); break;
        case INFO_KIND_BUILDING: info_draw_building_window(building_records[ctx.info_building_id].type); break;
        default: break;
    }
}

void info_window_draw_foreground() {
    if (ctx.info_kind == INFO_KIND_LEGION) legion_window_draw_orders_foreground();
    else if (is_store()) info_storage_draw_foreground();
    button_image_draw(bar_x(), bar_y(), bar_buttons, 2);
    if (ctx.info_ratings_button) button_image_draw(bar_x(), bar_y(), ratings_button, 1);
}

// Offers the input to one group of controls after another and stops at the first that takes it:
// closing, the bar, the legion controls, the figure cells and finally the building's own buttons.
void info_window_handle_mouse() {
    if (mouse_right_released) {
        ui_window_id = WINDOW_CITY;
        ui_redraw = 1;
        return;
    }
    button_image_hover(bar_x(), bar_y(), bar_buttons, 2, 10);
    // With the orders open, the rows come before the bar, and the ratings button is not tested.
    if (ctx.info_storage_orders_open) {
        if (is_store() && info_storage_rows_mouse()) return;
        if (button_image_mouse(bar_x(), 432, bar_buttons, 2)) return;
    } else {
        if (button_image_mouse(bar_x(), bar_y(), bar_buttons, 2)) return;
        if (ctx.info_ratings_button && button_image_mouse(bar_x(), bar_y(), ratings_button, 1)) return;
    }
    if (ctx.info_kind == INFO_KIND_LEGION) {
        legion_window_mouse();
        return;
    }
    if (ctx.info_kind == INFO_KIND_NONE) return;
    // The cells react only if the figure list was drawn, and only as many as there are figures.
    // The return keeps the building buttons below from seeing the same input.
    if (ctx.info_figure_list_drawn == 1) {
        build_figure_rows();
        button_text_mouse(ctx.info_x, ctx.info_y, figure_rows, ctx.info_figure_count);
        return;
    }
    if (ctx.info_kind != INFO_KIND_BUILDING) return;
    const int32_t t = building_records[ctx.info_building_id].type;
    if (t >= BUILDING_HOUSE_L0 && t <= BUILDING_HOUSE_L19) {
        // The toggle is 240 pixels wide, so an offset of 112 centres it in the 464 pixel window.
        const int32_t x = ctx.info_x + 112, y = ctx.info_y + 16 * ctx.info_height_blocks - 32;
        if (button_text_hit(x, y, house_toggle, 1)) button_hover_text2 = 1;
        button_text_mouse(x, y, house_toggle, 1);
    } else if (is_store()) {
        info_storage_buttons_mouse();
    }
}
