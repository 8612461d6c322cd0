/*
 * Draws diagnostic text over the city view: city totals, simulation counters, and details of the
 * building or figure under the pointer. debug_city_overlays_draw calls the screens in turn, and
 * each returns at once unless its own flag is on. The building and figure screens turn the pointer
 * into a map tile with cityview_pick and look that tile up in the map's id grids. Rows built from
 * several pieces depend on the shared text_advance, which has to be zeroed before the first piece
 * and then carries the width drawn so far.
 */
#include "info/debug.h"

#include <cstdio>

#include "city/city_message.h"
#include "city/population.h"
#include "city/sim_tick.h"
#include "city/water_supply.h"
#include "cityview/overlay.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "graphics/text.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/construction.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/route_flood.h"
#include "map/route_table.h"
#include "map/routing.h"
#include "map/routing_orphans.h"
#include "map/undo.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "ui/panel.h"
#include "ui/sidepanel.h"
#include "ui/window.h"
#include "ui/window_frame.h"

int32_t debug_city_info_on;
int32_t debug_network_info_on;
// Id of the followed figure, 0 for none. It is kept between frames, so a figure can be followed
// after the pointer has left it.
int32_t debug_watched_figure;
// Scratch values for whoever is debugging: assign them anywhere and the city screen shows them.
int32_t debug_test_value1, debug_test_value2, debug_test_value3, debug_test_value4;

namespace {

// FAULT replaces the normal colour when a displayed value fails a check, such as a record that is
// not in use.
constexpr uint16_t ROW = 0x3EFA, FAULT = 0xF800, WHITE = 0xFFFF;
constexpr int32_t DEBUG_SLOT = 6;
constexpr Font ROW_FONT = FONT_NORMAL_SPACED;
constexpr int32_t TYPE_MARKET = 70, TYPE_GRANARY = 71, TYPE_RESERVOIR = 90;
constexpr int32_t TYPE_WORKSHOP_FIRST = 110, TYPE_WORKSHOP_LAST = 114;

// Does not reset text_advance. A caller that wants to place something after the number must zero
// it first, as the amphitheatre and colosseum rows do.
void value(int32_t v, const char* label, int32_t x, int32_t y, uint16_t colour = ROW) {
    text_draw_number(v, '@', label, x, y, ROW_FONT, colour);
}

// Puts the label before the number, where value puts it after; the reset makes text_advance equal
// the label's width.
void label_then(const char* label, int32_t v, int32_t x, int32_t y, uint16_t colour) {
    text_advance = 0;
    text_draw(label, x, y, ROW_FONT, colour);
    text_draw_number(v, '@', " ", x + text_advance, y, ROW_FONT, colour);
}

// Centred over 192 px, the width of the 12-block panels.
void title(const char* text, int32_t y) { text_draw_centred(text, 0, y + 6, 192, FONT_NORMAL_BODY, 0); }

// With the 640 x 480 dialog centred, twice its top margin is the extra screen height, so panels
// keep their distance from the bottom edge. A margin of 60 and an offset of 220 give 340, and a
// 15-block panel then ends at 580 of 600.
int32_t panel_y(int32_t offset) { return 2 * screen_ui_y + offset; }

// A row of values after a leading label, each followed by the separator.
void list(const char* lead, const int16_t* values, int32_t count, const char* separator, int32_t x, int32_t y) {
    // On return text_advance holds the width of the whole row, which the callers use to append a
    // closing label.
    text_advance = 0;
    text_draw(lead, x, y, ROW_FONT, ROW);
    for (int32_t i = 0; i < count; i++) {
        text_draw_number(values[i], '@', i + 1 < count ? separator : " ", x + text_advance, y, ROW_FONT, ROW);
    }
}

// Counts unowned route slots by adding each comparison as 0 or 1. Slot 0 is left out, so the most
// it can return is ROUTE_CAPACITY - 1.
int32_t free_route_slots() {
    int32_t n = 0;
    for (int32_t i = 1; i < ROUTE_CAPACITY; i++) n += figure_route_owner[i] == 0;
    return n;
}

int32_t pointer;  // the tile the building screen last picked

// The caller must have checked the id against BUILDING_CAPACITY. Rows sit at fixed offsets from
// the panel's top y, and several rows change meaning with the building's type or with house_size,
// so a new row needs an offset that is free in every variant.
void building_rows(const BuildingRecord& b, int32_t id, int32_t y) {
    // The fault colour shows that the map tile still points to a record whose state is not in use.
    value(id, " = building no", 8, y + 24, b.state == BUILDING_STATE_IN_USE ? ROW : FAULT);
    value(b.type, " = type", 8, y + 60);
    value(b.sub_type, " = sub_type", 100, y + 60);
    if (b.type == TYPE_RESERVOIR) {
        int16_t links[RESERVOIR_SIDES];
        water_reservoir_links(id, links);
        list("aqua links", links, RESERVOIR_SIDES, ",", 8, y + 72);
    } else if (b.type == TYPE_GRANARY) {
        // Starts at entry 1 and prints seven entries, 1 to 7; entry 0 is skipped.
        list("food", b.granary_stock + 1, 7, ",", 8, y + 72);
    } else if (b.type >= TYPE_WORKSHOP_FIRST && b.type <= TYPE_WORKSHOP_LAST) {
        // The same loads_stored also appears below as goods; this row just gives it the workshop's
        // meaning.
        label_then("raw_materials", b.loads_stored, 8, y + 72, ROW);
    }
    value(b.house_population, " = pop", 8, y + 84);
    value(b.loads_stored, " = goods", 100, y + 84);
    value(b.houses_covered, " = acc", 8, y + 96);
    value(b.labour_share, " = rel", 100, y + 96);
    value(b.immigrant_figure_id, " = immigrant", 8, y + 108);
    // Both share one place on the panel, so figure_id2 wins when the two are set, and nothing is
    // drawn when both are 0.
    if (b.figure_id2) value(b.figure_id2, " = SUB agent", 100, y + 108);
    else if (b.figure_id) value(b.figure_id, " = agent", 100, y + 108);
    value(b.distance_from_entry, " = rome", 8, y + 120);
    value(b.road_network_id, " = roadnet", 100, y + 120);
    value(b.house_population_room, " = spare room", 8, y + 132);
    value(b.damage_risk, " = damage", 100, y + 132);
    // One row for three cases: water access hides well access, and the last branch prints 0
    // because it is reached when neither is set.
    if (b.has_water_access) value(b.has_water_access, " = water sup", 8, y + 144);
    else if (b.has_well_access) value(b.has_well_access, " = well sup", 8, y + 144);
    else value(b.has_water_access, " = no water", 8, y + 144);
    value(b.water_dep, " = water dep", 100, y + 144);
    value(b.no_contact_with_rome, " = no contact with rome", 8, y + 156);
    value(b.num_workers, " = employees", 100, y + 168);
    value(b.house_tax_coverage, " = tax cvr", 8, y + 180);
    value(b.house_max_population, " = max pop", 100, y + 180);
    if (b.house_size > 0) {
        // One place per venue: the amphitheatre's and the colosseum's two
        // counters run on after each other.
        value(b.house_theatre, "th", 8, y + 192);
        // The next two numbers form one piece of text. Zeroing here lets the second start where
        // the first ended, whatever its digit count.
        text_advance = 0;
        value(b.house_amphitheatre_actor, ",", 50, y + 192);
        value(b.house_amphitheatre_gladiator, " am", 50 + text_advance, y + 192);
        text_advance = 0;
        value(b.house_colosseum_gladiator, " ", 100, y + 192);
        value(b.house_colosseum_lion, "co", 100 + text_advance, y + 192);
        value(b.house_hippodrome, "hi", 150, y + 192);
        // For a house, sub_type picks the row of the house model, so this lookup belongs inside
        // the house_size test.
        const HouseModel& m = house_model_row(b.sub_type);
        value(b.house_entertainment, " en", 8, y + 240);
        value(b.house_education, " ed", 50, y + 240);
        value(b.house_health, " he", 100, y + 240);
        value(b.house_religion, " re", 150, y + 240);
        // Each level needed stands under the value it is measured against.
        const int32_t needs[4] = {m.entertainment, m.education, m.health, m.religion};
        const int32_t xs[4] = {8, 50, 100, 150};
        for (int32_t k = 0; k < 4; k++) {
            // Large enough for any value: a 32-bit number takes at most 11 characters, and the
            // brackets and terminator bring that to 14.
            char text[16];
            std::snprintf(text, sizeof text, "(%d)", static_cast<int>(needs[k]));
            text_draw(text, xs[k], y + 252, ROW_FONT, ROW);
        }
    } else {
        value(b.house_clinic, " shows", 8, y + 192);
        value(b.house_bathhouse, ", ", 100, y + 192);
        value(b.house_hospital, "  ", 150, y + 192);
    }
    value(pointer, " = over ptr", 8, y + 204, WHITE);
    if (b.house_size > 0) {
        // Goods run from 3 down to 0, in the same order as the market's entries 7 down to 4 below,
        // so a house row and a market row can be compared column by column.
        const int16_t stocks[5] = {b.house_food[0], b.house_goods[3], b.house_goods[2], b.house_goods[1], b.house_goods[0]};
        list("", stocks, 5, " ,", 8, y + 220);
        text_draw(" goods", 8 + text_advance, y + 220, ROW_FONT, ROW);
    } else if (b.type == TYPE_MARKET) {
        const int16_t stocks[5] = {b.market_inventory[0], b.market_inventory[7], b.market_inventory[6],
                                   b.market_inventory[5], b.market_inventory[4]};
        list("", stocks, 5, " ,", 8, y + 220);
        text_draw(" goods", 8 + text_advance, y + 220, ROW_FONT, ROW);
    }
}

}  // namespace

// Prints one block of rows for each active city record. Record 1 starts at y = 80, and
// text_advance is zeroed again wherever a new chain of pieces begins.
void debug_city_info_draw() {
    if (debug_city_info_on != 1) return;
    // Only the city records that exist are visited: the table holds two.
    for (int32_t i = 1; i < CITY_RECORD_COUNT; i++) {
        const CityRecord& c = city_records[i];
        if (c.active != 1) continue;
        const int32_t y = 30 + 50 * i, a = 8, b = 108;
        text_advance = 0;
        text_draw("Pop is ", a, y, ROW_FONT, WHITE);
        text_draw_number(c.population, '@', "  tot cap  ", a + text_advance, y, ROW_FONT, WHITE);
        text_draw_number(c.population_capacity, '@', "  spare cap  ", a + text_advance, y, ROW_FONT, WHITE);
        text_draw_number(c.population_room, '@', " ", a + text_advance, y, ROW_FONT, WHITE);
        // A fresh count of the people in houses, to be compared with the stored population. If the
        // two differ, the count is drawn in the fault colour.
        const int32_t in_houses = population_count_by_house_level(i);
        text_advance = 0;
        text_draw("  births  ", a, y + 14, ROW_FONT, WHITE);
        text_draw_number(c.births_this_year, '@', "  deaths  ", a + text_advance, y + 14, ROW_FONT, WHITE);
        text_draw_number(c.deaths_this_year, '@', "  in houses ", a + text_advance, y + 14, ROW_FONT, WHITE);
        text_draw_number(in_houses, '@', " ", a + text_advance, y + 14, ROW_FONT, in_houses != c.population ? FAULT : WHITE);
        label_then("nof_docks=  ", c.nof_docks, a, y + 28, WHITE);
        text_advance = 0;
        text_draw("docks_list=  ", a + 100, y + 28, ROW_FONT, WHITE);
        // All ten entries are printed whatever nof_docks says, so leftover entries beyond the
        // count are visible too.
        for (int32_t d = 0; d < 10; d++)
            text_draw_number(c.docks_list[d], '@', d < 9 ? ",  " : " ", a + 100 + text_advance, y + 28, ROW_FONT, WHITE);
        label_then("wine sources =  ", c.wine_sources, a, y + 42, WHITE);
        value(map_geometry.map_rotation, " MAP ROTATION", a, y + 56, WHITE);
        value(map_style, " map_style", a, y + 70, WHITE);
        value(c.natives_are_restless, " natives_are_restless", a, y + 84, WHITE);
        value(c.mission_in_place, " mission_in_place", b + 100, y + 84, WHITE);
        value(was_in_int, " was_in_int", a, y + 98, WHITE);
        value(was_in_set, " was_in_set", b + 100, y + 98, WHITE);
        value(city_message_problem_flag, " alert_messages", a, y + 112, WHITE);
        value(city_message_problem_cycle, " last_alert_message_shown", b + 100, y + 112, WHITE);
        value(map_orphan_tiles_removed, "Auto removed man mades tiles", a, y + 126, WHITE);
        value(debug_test_value1, " test_value1a", a, y + 140, WHITE);
        value(debug_test_value2, " test_value2a", b + 100, y + 140, WHITE);
        value(debug_test_value3, " test_value3a", a, y + 154, WHITE);
        value(debug_test_value4, " test_value4a", b + 100, y + 154, WHITE);
        value(mouse_x, " mouse_x", a, y + 168, WHITE);
        value(mouse_y, " mouse_y", b + 100, y + 168, WHITE);
        value(mouse_movement, " mouse_movement", a, y + 182, WHITE);
        value(side_panel_x1, " side_panel_x1", b + 100, y + 182, WHITE);
        value(building_in_progress, " building_in_progress", a, y + 196, WHITE);
    }
}

// Shows the clock and the error counters. Unlike the other screens it draws its panel through the
// opening animation, using slot DEBUG_SLOT.
void debug_evolve_info_draw() {
    if (debug_evolve_info_on != 1) return;
    const int32_t y = panel_y(220);
    ui_draw_open_anim_panel(DEBUG_SLOT, 0, y, 12, 15, 0);
    title("Evolve info (F3)", y);
    value(tick, " = tick", 8, y + 26);
    value(week, " = week", 110, y + 26);
    value(month, " = month", 8, y + 40);
    value(year, " = year", 110, y + 40);
    value(last_building, " = last building", 8, y + 54);
    value(ever, " = ever", 110, y + 54);
    // The connection counters serve this screen only and stay at zero.
    value(-1, " = no of connects", 8, y + 68);
    value(-1, " = ever", 110, y + 68);
    value(0, " = total connections", 8, y + 96);
    // One colour for three rows: any non-zero evolve_error also turns routings and barb to the
    // fault colour, whatever their own values.
    const uint16_t fault = evolve_error ? FAULT : ROW;
    value(evolve_error, " = evolve error", 8, y + 110, fault);
    value(routings, " = routings", 8, y + 124, fault);
    value(barb, " = barb", 8, y + 138, fault);
}

void debug_building_info_draw() {
    if (debug_building_info_on != 1) return;
    const int32_t y = panel_y(156);
    ui_draw_panel(0, y, 12, 19);
    title("Building info (F4)", y);
    // Stored before the branch because building_rows prints it as well as the rows below.
    pointer = cityview_pick();
    // Tile 0 and anything off the grid count as no building. Testing the tile first keeps the
    // index within map_building_ids.
    const int32_t id = pointer > 0 && pointer < MAP_GRID_TILES ? map_building_ids[static_cast<size_t>(pointer)] : 0;
    if (id > 0 && id < BUILDING_CAPACITY) {
        building_rows(building_records[id], id, y);
        return;
    }
    text_draw_centred("Not over a building", 0, y + 120, 192, ROW_FONT, ROW);
    value(pointer, " = over ptr", 8, y + 140, WHITE);
    const int32_t view = settings_debug_view;
    // A view number outside 0 to 26 shows the text of entry 0.
    text_draw_string(TEXT_GROUP_DEBUG_VIEWS, view >= 0 && view <= 26 ? view : 0, 8, y + 160, ROW_FONT, ROW);
    value(undo_ready, " = undo_ready", 8, y + 180);
    value(undo_valid, " = undo_valid", 8, y + 200);
    value(undo_buildings, " = undo_buildings", 8, y + 220);
    // Takes the first building held for undo and prints its live state beside the state in the
    // saved copy, so a change since the copy shows as two different numbers. Without a valid id
    // the live state reads 0.
    const int16_t first = undo_building_ids[0];
    const int32_t alive = first > 0 && first < BUILDING_CAPACITY ? building_records[first].state : 0;
    value(alive, " = alive", 8, y + 240);
    value(undo_building_copies[0].state, " = alive", 100, y + 240);
    if (pointer > 0 && pointer < MAP_GRID_TILES) {
        int16_t water[8];
        for (int32_t d = 0; d < 8; d++) {
            // Near the edge of the map a neighbour's offset can lead off the grid; such a
            // neighbour is listed as 0 instead of being read.
            const int32_t g = pointer + map_neighbour_offsets[static_cast<size_t>(d)];
            water[d] = g >= 0 && g < MAP_GRID_TILES ? route_grid_water[static_cast<size_t>(g)] : 0;
        }
        list("", water, 8, ",", 8, y + 260);
    }
    value(ui_buttons_redraw, " = redraw", 100, y + 280);
}

// A tile off the map clears the watch, while a tile on the map with no figure leaves it alone. So
// after figure 12 has been picked, moving over empty ground still shows 12, and pointing at
// another figure switches to that one.
void debug_watch_pick(int32_t g) {
    if (g < 0 || g >= MAP_GRID_TILES) {
        debug_watched_figure = 0;
        return;
    }
    const int32_t f = map_figure_ids[static_cast<size_t>(g)];
    if (f > 0 && f < FIGURE_CAPACITY) debug_watched_figure = f;
}

void debug_figure_info_draw() {
    if (debug_figure_info_on != 1) return;
    const int32_t y = panel_y(220);
    ui_draw_panel(0, y, 12, 15);
    title("Figure info (F1)", y);
    // Has to precede the read of debug_watched_figure, so that a newly picked figure shows in this
    // same frame.
    debug_watch_pick(cityview_pick());
    const int32_t id = debug_watched_figure;
    // Checked again although the pick stores ids in range, because the variable is global and 0
    // means nothing is watched. This branch shows table totals instead.
    if (id <= 0 || id >= FIGURE_CAPACITY) {
        text_draw_centred("Not watching a figure", 0, y + 24, 192, ROW_FONT, ROW);
        value(figure_live_count, " Figs", 8, y + 48);
        value(figure_highest_id, " = ever", 110, y + 48);
        value(free_route_slots(), " free route slots", 8, y + 60);
        return;
    }
    const FigureRecord& f = figure_records[id];
    // The watch is not dropped when a figure dies, so the fault colour tells that the rows below
    // come from a record that is no longer alive.
    value(id, " = figure no", 8, y + 24, f.state == FIGURE_STATE_ALIVE ? ROW : FAULT);
    value(f.ruler, " = ruler", 110, y + 24);
    text_advance = 0;
    text_draw_number(f.exact_x, '@', ",", 8, y + 48, ROW_FONT, ROW);
    text_draw_number(f.exact_y, '@', "x,y", 8 + text_advance, y + 48, ROW_FONT, ROW);
    text_advance = 0;
    text_draw_number(f.x, '@', ",", 100, y + 48, ROW_FONT, ROW);
    text_draw_number(f.y, '@', " map x,y", 100 + text_advance, y + 48, ROW_FONT, ROW);
    text_advance = 0;
    // Masking with 15 leaves the low four bits, the remainder after division by 16: an exact_x of
    // 247 shows 7.
    text_draw_number(f.exact_x & 15, '@', ",", 8, y + 72, ROW_FONT, ROW);
    text_draw_number(f.exact_y & 15, '@', "x,y bits", 8 + text_advance, y + 72, ROW_FONT, ROW);
    value(f.agent_for, " = agent_for ", 8, y + 84);
    value(f.immigrant_to, " = immigrant_to ", 100, y + 84);
    value(f.people, " = people ", 8, y + 96);
    value(f.ghost, " = ghost ", 100, y + 96);
    // Counts living dockers across the whole table on every draw, whichever figure is being
    // watched. Slot 0 is skipped.
    int32_t dockers = 0;
    for (int32_t i = 1; i < FIGURE_CAPACITY; i++)
        dockers += figure_records[i].state == FIGURE_STATE_ALIVE && figure_records[i].type == FIGURE_DOCKER;
    value(dockers, " = dockers ", 8, y + 108);
}

// Accepts any non-zero flag, where the other screens require exactly 1, and draws the panel with
// its title.
void debug_network_info_draw() {
    if (!debug_network_info_on) return;
    const int32_t y = panel_y(220);
    ui_draw_panel(0, y, 12, 15);
    title("Network info (F2)", y);
}

// In the editor just the building screen is available. Otherwise order matters, since the panels
// share the left edge and later ones cover earlier ones: with both on, the figure panel at offset
// 220 hides all but the top 64 px of the building panel at 156.
void debug_city_overlays_draw(int32_t editor) {
    if (editor) {
        debug_building_info_draw();
        return;
    }
    debug_city_info_draw();
    debug_evolve_info_draw();
    debug_building_info_draw();
    debug_figure_info_draw();
}
