/*
 * Draws the window of the house in info_building_id and works out the values it prints.
 * info_draw_house chooses between the empty-house window, the needs page and the details page; the
 * details page gets its table from info_house_details_row. info_house_find_worst_neighbour leaves
 * its result in the shared context and the needs page reads it back for status 62, so the search
 * has to run for the same house before that page is drawn. Text pieces on one line are chained
 * through the global text_advance, which is reset to 0 where a new line starts and added to the x
 * of the pieces that follow.
 */
#include "info/info_house.h"

#include <cstdlib>

#include "city/house.h"
#include "city/storage.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "info/info_terrain.h"
#include "info/info_window.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/tile_query.h"
#include "shell/calc.h"
#include "shell/text_groups.h"
#include "ui/panel.h"

namespace {

InfoWindowContext& ctx = info_context;
constexpr int32_t G = TEXT_GROUP_INFO_HOUSE;
constexpr int32_t TINT_MET = 0x1F;
constexpr int32_t TINT_NEIGHBOUR = 0xF800;

int is_house_type(int32_t t) { return t >= BUILDING_HOUSE_L0 && t <= BUILDING_HOUSE_L19; }

// Coordinates are relative to the window's corner. Resource 6 takes a further shift from
// resource_image_offset on top of its place in the icon group.
void icon(int32_t resource, int32_t x, int32_t y) {
    int32_t id = image_group_start[IMAGE_GROUP_RESOURCE_ICONS] + resource;
    if (resource == 6) id += resource_image_offset(6, 3);
    image_draw(id, ctx.info_x + x, ctx.info_y + y);
}

// Icons and values pair up by index, so both lists must be given in the same order. Columns are
// 110 pixels apart with the number 32 pixels right of its icon: the second icon stands at 142, its
// number at 174.
void stock_row(const int32_t (&resources)[4], const int32_t (&values)[4], int32_t icon_y) {
    static constexpr int32_t xs[4] = {32, 142, 252, 362};
    for (int i = 0; i < 4; i++) {
        icon(resources[i], xs[i], icon_y);
        text_draw_number(values[i], ' ', "", ctx.info_x + xs[i] + 32, ctx.info_y + icon_y + 4, FONT_NORMAL_9, 0);
    }
}

void draw_needs_page(const BuildingRecord& b) {
    const int32_t x = ctx.info_x, y = ctx.info_y;
    const int32_t item = info_house_hint_item(b.evolve_status);
    // This hint is put together on one line from the opening text, the neighbour's type name in
    // its own tint and a closing bracket, with item 103 wrapped below. Each piece relies on the
    // advance left by the one before it.
    if (item == 102) {
        text_advance = 0;
        text_draw_string(G, 102, x + 32, y + 40, FONT_NORMAL_BODY, 0);
        // The id is 0 when the search found no neighbour; the name then comes from the type held
        // in record 0.
        const int32_t nid = ctx.info_worst_neighbour_id;
        text_draw_string(TEXT_GROUP_PLACE_LABELS, building_records[nid].type, x + 32 + text_advance, y + 40,
                         FONT_NORMAL_SPACED, TINT_NEIGHBOUR);
        text_draw(")", x + 32 + text_advance, y + 40, FONT_NORMAL_SPACED, 0);
        text_draw_wrapped(G, 103, x + 32, y + 56, 16 * (ctx.info_width_blocks - 4), FONT_NORMAL_BODY, 0);
    } else if (item > 0) {
        text_draw_wrapped(G, item, x + 32, y + 50, 16 * (ctx.info_width_blocks - 4), FONT_NORMAL_BODY, 0);
    }
    ui_draw_inner_panel(x + 16, y + 148, ctx.info_width_blocks - 2, 10);
    // Residents and room.
    image_draw(image_group_start[IMAGE_GROUP_MESSAGE_ORNAMENTS] + 13, x + 34, y + 158);
    text_advance = 0;
    text_draw_number(b.house_population, ' ', "", x + 50, y + 168, FONT_NORMAL_9, 0);
    text_draw_string(G, 20, x + 50 + text_advance, y + 168, FONT_NORMAL_9, 0);
    // A negative room is the number of residents too many, so -3 prints as 3 followed by item 21.
    // Free room prints its label first and the number after it, and exactly 0 adds nothing to the
    // line.
    if (b.house_population_room < 0) {
        text_draw_number(-b.house_population_room, ' ', "", x + 50 + text_advance, y + 168, FONT_NORMAL_9, 0);
        text_draw_string(G, 21, x + 50 + text_advance, y + 168, FONT_NORMAL_9, 0);
    } else if (b.house_population_room > 0) {
        text_draw_string(G, 22, x + 50 + text_advance, y + 168, FONT_NORMAL_9, 0);
        text_draw_number(b.house_population_room, ' ', "", x + 50 + text_advance, y + 168, FONT_NORMAL_9, 0);
    }
    // Taxes.
    if (b.house_tax_coverage == 0) {
        text_draw_string(G, 23, x + 36, y + 194, FONT_NORMAL_9, 0);
    } else {
        // The count starts its own advance: the run's x is kept here.
        text_advance = 0;
        text_draw_string(G, 24, x + 36, y + 194, FONT_NORMAL_9, 0);
        int32_t run = x + 36 + text_advance;
        text_draw_count(TEXT_GROUP_CURRENCY, 0,
                        info_house_tax_shown(b.house_tax_income, city_current_record().tax_percentage), run,
                        y + 194, FONT_NORMAL_9, 0);
        // The advance now holds the width of the count alone, so adding it to the kept x gives the
        // place where item 25 continues the sentence.
        run += text_advance;
        text_draw_string(G, 25, run, y + 194, FONT_NORMAL_9, 0);
    }
    text_draw_string(G, info_house_sentiment_item(b.sentiment), x + 36, y + 212, FONT_NORMAL_9, 0);
    // A level that needs no kinds of food shows a sentence where the row of food stocks would
    // stand.
    if (house_model_row(b.type - BUILDING_HOUSE_L0).food_types == 0)
        text_draw_wrapped(G, 33, x + 36, y + 245, 16 * (ctx.info_width_blocks - 6), FONT_NORMAL_9, 0);
    else
        stock_row({1, 2, 3, 6}, {b.house_food[0], b.house_food[1], b.house_food[2], b.house_food[3]}, 254);
    // The slots run from 3 down to 0; info_house_details_row ties them to pottery, furniture, oil
    // and wine. Reordering one list means reordering the other.
    stock_row({15, 14, 8, 7}, {b.house_goods[3], b.house_goods[2], b.house_goods[1], b.house_goods[0]}, 274);
}

void draw_details_page(const BuildingRecord& b) {
    const int32_t x = ctx.info_x, y = ctx.info_y;
    const int32_t level = b.type - BUILDING_HOUSE_L0;
    text_advance = 0;
    // The level counts from 0, so a house of type BUILDING_HOUSE_L0 prints as 1.
    text_draw_number(level + 1, ' ', "", x + 350, y + 8, FONT_LARGE_SPACED, 0);
    text_draw_number(HOUSE_LEVELS, '(', ")", x + 350 + text_advance, y + 8, FONT_LARGE_SPACED, 0);
    text_draw_string(G, 17, x + 178, y + 45, FONT_NORMAL_SPACED, 0);
    text_draw_string(G, 18, x + 264, y + 45, FONT_NORMAL_SPACED, 0);
    text_draw_string(G, 19, x + 376, y + 45, FONT_NORMAL_SPACED, 0);
    for (int32_t i = 0; i < INFO_HOUSE_ROWS; i++) {
        const InfoHouseRow r = info_house_details_row(ctx.info_building_id, i);
        const int32_t colour = r.met ? TINT_MET : 0;
        text_advance = 0;
        text_draw_string(G, r.label_item, x + 16, y + r.y, FONT_NORMAL_SPACED, colour);
        // The entertainment row adds the four venue counters in brackets after its label, chained
        // by the advance that was reset at the start of this row.
        if (r.label_item == 4) {
            const int32_t counters[4] = {b.house_theatre, b.house_amphitheatre_actor, b.house_colosseum_gladiator,
                                         b.house_hippodrome};
            for (int32_t c : counters) text_draw_number(c, '(', ")", x + 16 + text_advance, y + r.y,
                                                        FONT_NORMAL_SPACED, colour);
        }
        text_draw_number_centred(r.value, ' ', "", x + 140, y + r.y, 100, FONT_NORMAL_SPACED, colour);
        if (r.next_need < 0) text_draw_centred("-", x + 240, y + r.y, 100, FONT_NORMAL_SPACED, colour);
        else text_draw_number_centred(r.next_need, ' ', "", x + 240, y + r.y, 100, FONT_NORMAL_SPACED, colour);
        text_draw_number_centred(r.current_need, ' ', "", x + 350, y + r.y, 100, FONT_NORMAL_SPACED, colour);
    }
}

}  // namespace

// Looks at each tile up to 6 away from the house's own tile and keeps the building with the most
// negative effect. Both results stay 0 when nothing nearby lowers the site.
void info_house_find_worst_neighbour() {
    ctx.info_worst_neighbour_value = 0;
    ctx.info_worst_neighbour_id = 0;
    const int32_t hid = ctx.info_building_id;
    const BuildingRecord& h = building_records[hid];
    const MapGeometry& g = map_geometry;
    // The square is cut off at the map's edges so that no offset is taken outside the grid: a
    // house at x = 3 scans from 0, not from -3.
    const int32_t x0 = h.x - 6 < 0 ? 0 : h.x - 6, y0 = h.y - 6 < 0 ? 0 : h.y - 6;
    const int32_t x1 = h.x + 6 > g.map_width - 1 ? g.map_width - 1 : h.x + 6;
    const int32_t y1 = h.y + 6 > g.map_height - 1 ? g.map_height - 1 : h.y + 6;
    for (int32_t y = y0; y <= y1; y++) {
        for (int32_t x = x0; x <= x1; x++) {
            const int32_t id = map_building_ids[static_cast<size_t>(map_grid_offset(x, y))];
            // Empty tiles, ids that would index past the records and the house itself are passed
            // over.
            if (id <= 0 || id >= BUILDING_CAPACITY || id == hid) continue;
            const BuildingRecord& b = building_records[id];
            if (b.state != BUILDING_STATE_IN_USE) continue;
            // Another house counts only when its level is lower than this one's; equal and higher
            // levels are skipped.
            if (is_house_type(b.type) && b.type >= h.type) continue;
            const BuildingModel& m = building_model_row(b.type);
            if (m.desirability_value >= 0) continue;
            const int32_t d = calc_distance_max(x, y, h.x, h.y);
            if (d > m.desirability_range) continue;
            // The effect is full at distance 1 and changes by one step for each tile beyond it: a
            // value of -10 with a step of 2 gives -10 at distance 1 and -6 at distance 3.
            const int32_t effect = m.desirability_value + m.desirability_step_size * (d - 1);
            // A building is weighed once for each of its tiles in the square. The strict
            // comparison lets the first one found win a tie, in row order.
            if (effect < ctx.info_worst_neighbour_value) {
                ctx.info_worst_neighbour_value = effect;
                ctx.info_worst_neighbour_id = id;
            }
        }
    }
}

// Status 0 gives item 40 and status 66 gives 106. Anything outside that range returns 0, which the
// needs page takes as no hint.
int32_t info_house_hint_item(int32_t status) {
    if (status == 62) return 102;
    return status >= 0 && status <= 66 ? status + 40 : 0;
}

// Each bound belongs to the better band: 50 gives 26, 49 gives 27, and 0 or less gives 32.
int32_t info_house_sentiment_item(int32_t s) {
    if (s >= 50) return 26;
    if (s >= 40) return 27;
    if (s >= 30) return 28;
    if (s >= 20) return 29;
    if (s >= 10) return 30;
    if (s >= 1) return 31;
    return 32;
}

// The income is halved in whole numbers before the rate is applied, so an income of 101 is charged
// as 50.
int32_t info_house_tax_shown(int32_t income, int32_t percentage) { return calc_percent_of(income / 2, percentage); }

InfoHouseRow info_house_details_row(int32_t id, int32_t row) {
    // An id out of range falls back to record 0, and a type that is no house level falls back to
    // level 0, which keeps the model lookups inside their table.
    const BuildingRecord& b = building_records[id > 0 && id < BUILDING_CAPACITY ? id : 0];
    int32_t level = b.type - BUILDING_HOUSE_L0;
    if (level < 0 || level > 19) level = 0;
    const HouseModel& cur = house_model_row(level);
    // The top level has no level above it: its next column is empty.
    const int top = level == MODEL_HOUSE_ROWS - 1;
    // At the top this points to the same row again to avoid reading past the table; set then puts
    // -1 in the next column.
    const HouseModel& next = house_model_row(top ? level : level + 1);
    InfoHouseRow r{};
    // The member pointer picks the same need from both levels' rows, so one call fills the whole
    // line. At the top level met stays false whatever the value is.
    auto set = [&](int32_t label, int32_t y, int32_t value, int32_t HouseModel::*field) {
        r.label_item = label;
        r.y = y;
        r.value = value;
        r.next_need = top ? -1 : next.*field;
        r.current_need = cur.*field;
        r.met = !top && value >= r.next_need;
    };
    switch (row) {
        case 0:
            // The site's own level says what it takes to evolve and to stay.
            set(3, 67, b.desirability, &HouseModel::evolve_desirability);
            // These lines replace what set stored, at the top level too, so this row shows a
            // number there instead of -1. The need to stay is one above the devolve mark: a mark
            // of 4 shows as 5.
            r.next_need = cur.evolve_desirability;
            r.current_need = cur.devolve_desirability + 1;
            r.met = b.desirability >= cur.evolve_desirability;
            break;
        case 1: set(4, 84, b.house_entertainment, &HouseModel::entertainment); break;
        case 2: {
            const int32_t w = b.has_water_access ? 2 : b.has_well_access ? 1 : 0;
            set(5, 101, w, &HouseModel::water);
            // A well counts as 1 and meets a next need of 1 but not of 2; a next need of 0 is met
            // with no water at all.
            r.met = !top && (w == 2 || (w == 1 && next.water != 2) || next.water == 0);
            break;
        }
        case 3: set(6, 118, b.house_religion, &HouseModel::religion); break;
        case 4: set(7, 135, b.house_education, &HouseModel::education); break;
        // The lines are 17 pixels apart, and the jump from 135 to 169 leaves one line free, just
        // as item 8 is left out.
        case 5: set(9, 169, b.house_barber, &HouseModel::barber); break;
        case 6: set(10, 186, b.house_bathhouse, &HouseModel::bathhouse); break;
        case 7: set(11, 203, b.house_health, &HouseModel::health); break;
        case 8: set(12, 220, b.house_food_types_eaten, &HouseModel::food_types); break;
        case 9: set(13, 237, b.house_goods[3], &HouseModel::pottery); break;
        case 10: set(14, 254, b.house_goods[1], &HouseModel::oil); break;
        case 11: set(15, 271, b.house_goods[2], &HouseModel::furniture); break;
        // Row 12 lands here, and so does any row number outside the table.
        default: set(16, 288, b.house_goods[0], &HouseModel::wine); break;
    }
    return r;
}

void info_draw_house(const InfoBuildingWindow&) {
    const BuildingRecord& b = building_records[ctx.info_building_id];
    // A house without residents has no needs to show and gets the generic window instead.
    if (b.house_population < 1) {
        info_draw_generic_building();
        return;
    }
    ui_draw_panel(ctx.info_x, ctx.info_y, ctx.info_width_blocks, ctx.info_height_blocks);
    text_draw_string_centred(TEXT_GROUP_INFO_HOUSE_LEVELS, b.type - BUILDING_HOUSE_L0, ctx.info_x, ctx.info_y + 10,
                             16 * ctx.info_width_blocks, FONT_LARGE_TITLE, 0);
    if (ctx.info_house_details == 1) draw_details_page(b);
    else draw_needs_page(b);
}

void info_draw_generic_building() {
    const BuildingRecord& b = building_records[ctx.info_building_id];
    info_figure_portraits_prepare();
    ui_draw_panel(ctx.info_x, ctx.info_y, ctx.info_width_blocks, ctx.info_height_blocks);
    const int32_t w = 16 * ctx.info_width_blocks, h = 16 * ctx.info_height_blocks;
    text_draw_string_centred(TEXT_GROUP_INFO_EMPTY_HOUSE, 0, ctx.info_x, ctx.info_y + 8, w, FONT_LARGE_TITLE, 0);
    text_draw_string_centred(TEXT_GROUP_TITLE, 1, ctx.info_x, ctx.info_y + h - 22, w, FONT_NORMAL_BODY, 0);
    info_figure_list_draw();
    // The sentence depends on whether a road is near the building: item 1 if so, item 2 if not.
    text_draw_wrapped(TEXT_GROUP_INFO_EMPTY_HOUSE, map_has_road_near(b.x, b.y, 1, 2) ? 1 : 2, ctx.info_x + 32,
                      ctx.info_y + h - 113, 16 * (ctx.info_width_blocks - 4), FONT_NORMAL_BODY, 0);
}
