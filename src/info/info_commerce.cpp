/*
 * Draws the windows of markets, stores, docks, wharves, shipyards and producers, and holds the
 * rules that choose their sentences. Each window reads its building through the shared
 * info_context, draws stock or progress and ends with a sentence or the employment panel. Labels
 * and numbers are joined through the global text_advance, so it has to be cleared before each new
 * line of text and left alone within one.
 */
#include "info/info_commerce.h"

#include "city/storage.h"
#include "city/warehouse.h"
#include "figures/figure.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "info/info_window.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/scenario_settings.h"
#include "shell/calc.h"
#include "shell/text_groups.h"

namespace {

InfoWindowContext& ctx = info_context;

const BuildingRecord& shown() { return building_records[ctx.info_building_id]; }

// Takes the wrapping width from the caller, as some lines start further right or beside an icon.
// Item 0 and negative items other than INFO_NO_ROAD draw nothing.
void sentence_at(int32_t group, int32_t item, int32_t x, int32_t y, int32_t width) {
    if (item == INFO_NO_ROAD) {
        group = TEXT_GROUP_INFO_COMMON;
        item = 25;
    }
    if (item > 0)
        text_draw_wrapped(group, item, ctx.info_x + x, ctx.info_y + y, width, FONT_NORMAL_BODY, 0);
}
// Width in pixels after taking off some blocks. With less = 4 and a start at x = 32, two blocks
// stay free on each side; a window of 29 blocks gives 16 * 25 = 400.
int32_t text_width_blocks(int32_t less) { return 16 * (ctx.info_width_blocks - less); }

int32_t icon_id(int32_t resource, int meat_offset) {
    int32_t id = image_group_start[IMAGE_GROUP_RESOURCE_ICONS] + resource;
    // Resource 6 needs an extra image offset in the ordinary icon rows. The producer window passes
    // 0 to get the plain icon instead.
    if (meat_offset && resource == 6) id += resource_image_offset(6, 3);
    return id;
}
void icon(int32_t resource, int32_t x, int32_t y, int meat_offset = 1) {
    image_draw(icon_id(resource, meat_offset), ctx.info_x + x, ctx.info_y + y);
}
void amount(int32_t value, int32_t x, int32_t y, Font font = FONT_NORMAL_9) {
    text_draw_number(value, ' ', "", ctx.info_x + x, ctx.info_y + y, font, 0);
}

// Four icon and amount columns of a market or house row.
void stock_row(const int32_t (&resources)[4], const int32_t (&values)[4], int32_t icon_y) {
    static constexpr int32_t xs[4] = {32, 142, 252, 362};
    for (int i = 0; i < 4; i++) {
        icon(resources[i], xs[i], icon_y);
        amount(values[i], xs[i] + 32, icon_y + 6);
    }
}

// The text starts 6 pixels below the top of the panel, so 136 gives 142.
void employment(int32_t panel_y) { info_draw_employment_panel(panel_y, 4, panel_y + 6); }

}  // namespace

int32_t info_producer_resource(int32_t type) {
    // Maps the producer types, in order, to their resource numbers. The order is not a plain
    // count: the seventh entry is 12 and the eighth is 9. Types outside the range return 0.
    static constexpr int32_t products[15] = {1, 2, 3, 4, 5, 6, 12, 9, 10, 11, 7, 8, 13, 14, 15};
    return type >= BUILDING_WHEAT_FARM && type <= BUILDING_POTTERY_WORKSHOP ? products[type - BUILDING_WHEAT_FARM] : 0;
}

// The first matching obstacle wins: road, mothballed industry, cursed farm, no workers, missing
// raw material. After that, the staffing band is added to item 6.
int32_t info_producer_sentence(const BuildingRecord& b, int32_t road, int32_t percentage, int32_t mothballed) {
    const int farm = b.type >= BUILDING_WHEAT_FARM && b.type <= BUILDING_MEAT_FARM;
    const int workshop = b.type >= BUILDING_WINE_WORKSHOP && b.type <= BUILDING_POTTERY_WORKSHOP;
    if (road < 1) return INFO_NO_ROAD;
    if (mothballed) return 4;
    // Item 11 is used for a cursed farm and, further down, for a workshop without raw material.
    // The two can share a number because each producer type has a text group of its own. A curse
    // of 4 weeks or less is not reported.
    if (farm && b.industry_curse_weeks >= 5) return 11;
    if (b.num_workers < 1) return 5;
    if (workshop && b.loads_stored < 1) return 11;
    return 6 + info_staffing_band(percentage);
}

int32_t info_dock_sentence(const BuildingRecord& b, int32_t road, int32_t p) {
    if (road < 1) return INFO_NO_ROAD;
    // Two runs of four items, 6 to 9 without a boat and 2 to 5 with one. At 60 percent staffing
    // the result is 8 or 4.
    const int32_t first = b.dock_boat_id == 0 ? 6 : 2;
    if (p <= 0) return first;
    if (p < 50) return first + 1;
    if (p < 75) return first + 2;
    return first + 3;
}

int32_t info_wharf_sentence(int32_t road, int32_t boat_action) {
    if (road < 1) return INFO_NO_ROAD;
    if (boat_action < 0) return 2;
    // Boat actions 191 to 195 become items 3 to 7; for example, 193 gives 5. Other actions from 0
    // up give 8, and -1 from the caller, meaning no usable boat, gives 2.
    if (boat_action >= 191 && boat_action <= 195) return boat_action - 188;
    return 8;
}

void info_draw_market(const InfoBuildingWindow& row) {
    const BuildingRecord& b = shown();
    info_draw_panel_title(row.group, 0);
    if (ctx.info_road_access < 1) sentence_at(row.group, INFO_NO_ROAD, 32, 56, text_width_blocks(4));
    else if (b.num_workers < 1) sentence_at(row.group, 2, 32, 56, text_width_blocks(4));
    else {
        const int16_t* inv = b.market_inventory;
        // The first four slots hold the foods. When all are 0 a sentence takes their place, but
        // the row of goods below is still drawn.
        if (inv[0] == 0 && inv[1] == 0 && inv[2] == 0 && inv[3] == 0)
            sentence_at(row.group, 4, 32, 48, text_width_blocks(4));
        else
            stock_row({1, 2, 3, 6}, {inv[0], inv[1], inv[2], inv[3]}, 64);
        // Goods are drawn in reverse slot order: slot 7 holds resource 15 and slot 4 holds
        // resource 7. Both lists must be changed together.
        stock_row({15, 14, 8, 7}, {inv[7], inv[6], inv[5], inv[4]}, 104);
    }
    employment(136);
}

void info_draw_granary(const InfoBuildingWindow& row) {
    const BuildingRecord& b = shown();
    info_draw_panel_title(row.group, 0);
    if (ctx.info_road_access < 1) sentence_at(row.group, INFO_NO_ROAD, 32, 40, text_width_blocks(4));
    else if (scenario_settings.rome_supplies_wheat) sentence_at(row.group, 4, 32, 40, text_width_blocks(4));
    else {
        int32_t total = 0;
        // Slot 0 is not a resource and stays out of the total; it is shown separately under item
        // 3.
        for (int r = 1; r <= 6; r++) total += b.granary_stock[r];
        text_advance = 0;
        text_draw_string(row.group, 2, ctx.info_x + 34, ctx.info_y + 40, FONT_NORMAL_BODY, 0);
        text_draw_count(TEXT_GROUP_CURRENCY, 16, total, ctx.info_x + 34 + text_advance, ctx.info_y + 40,
                        FONT_NORMAL_BODY, 0);
        text_advance = 0;
        text_draw_string(row.group, 3, ctx.info_x + 220, ctx.info_y + 40, FONT_NORMAL_BODY, 0);
        text_draw_count(TEXT_GROUP_CURRENCY, 16, b.granary_stock[0], ctx.info_x + 220 + text_advance,
                        ctx.info_y + 40, FONT_NORMAL_BODY, 0);
        struct Food { int32_t resource, x, y; };
        static constexpr Food foods[4] = {{1, 34, 68}, {2, 34, 92}, {3, 240, 68}, {6, 240, 92}};
        for (const Food& f : foods) {
            icon(f.resource, f.x, f.y);
            text_advance = 0;
            // The amount moves text_advance on, so the resource name follows the number however
            // many digits it has.
            amount(b.granary_stock[f.resource], f.x + 34, f.y + 5, FONT_NORMAL_BODY);
            text_draw_string(TEXT_GROUP_RESOURCES, f.resource, ctx.info_x + f.x + 34 + text_advance,
                             ctx.info_y + f.y + 5, FONT_NORMAL_BODY, 0);
        }
    }
    employment(136);
}

void info_draw_warehouse(const InfoBuildingWindow& row) {
    const BuildingRecord& b = shown();
    info_draw_panel_title(row.group, 0);
    if (ctx.info_road_access < 1) sentence_at(row.group, INFO_NO_ROAD, 32, 56, text_width_blocks(4));
    else {
        for (int32_t r = 1; r <= 15; r++) {
            // Fills three columns of five, top to bottom. Resource 7 lands in the second column,
            // second row: x = 20 + 150 = 170 and y = 36 + 24 = 60.
            const int32_t x = 20 + 150 * ((r - 1) / 5), y = 36 + 24 * ((r - 1) % 5);
            icon(r, x, y);
            text_advance = 0;
            amount(warehouse_amount_of(ctx.info_building_id, r), x + 24, y + 6, FONT_SMALL);
            text_draw_string(TEXT_GROUP_RESOURCES, r, ctx.info_x + x + 24 + text_advance, ctx.info_y + y + 6,
                             FONT_SMALL, 0);
        }
        const int32_t cart = b.figure_id;
        // The id is checked against the array bounds before the record is read, and the figure
        // must be alive. An id left over from a dead figure then counts as no cart.
        const int alive = cart > 0 && cart < FIGURE_CAPACITY && figure_records[cart].state == FIGURE_STATE_ALIVE;
        if (!alive) {
            // Without a living cart the line appears only when there are workers to speak of.
            if (b.num_workers > 0) sentence_at(row.group, 15, 32, 215, 18 * (ctx.info_width_blocks - 4));
        } else {
            icon(figure_records[cart].resource, 32, 220);
            sentence_at(row.group, 17, 64, 223, 18 * (ctx.info_width_blocks - 6));
        }
    }
    const int32_t bottom = 16 * ctx.info_height_blocks - 93;
    // Stands outside the road test, so a warehouse without a road still shows its fullness line.
    // Values other than 1 and 2 add nothing.
    if (ctx.info_warehouse_fullness == 1) sentence_at(row.group, 13, 32, bottom, text_width_blocks(4));
    else if (ctx.info_warehouse_fullness == 2) sentence_at(row.group, 14, 32, bottom, text_width_blocks(4));
    info_draw_employment_panel(168, 5, 173);
}

void info_draw_shipyard(const InfoBuildingWindow& row) {
    const BuildingRecord& b = shown();
    info_draw_panel_title(row.group, 0);
    if (ctx.info_road_access < 1) sentence_at(row.group, INFO_NO_ROAD, 32, 56, text_width_blocks(4));
    else {
        text_advance = 0;
        text_draw_string(row.group, 2, ctx.info_x + 32, ctx.info_y + 56, FONT_NORMAL_BODY, 0);
        // Full progress is 160 here, so 40 shows as 25 percent. The label, the number and the
        // closing text form one line because text_advance is not cleared between them.
        text_draw_number(calc_percentage(b.industry_progress, 160), ' ', "%", ctx.info_x + 32 + text_advance,
                         ctx.info_y + 56, FONT_NORMAL_BODY, 0);
        text_draw_string(row.group, 3, ctx.info_x + 32 + text_advance, ctx.info_y + 56, FONT_NORMAL_BODY, 0);
        sentence_at(row.group, city_current_record().wharves_without_boat == 0 ? 4 : 5, 32, 80,
                    text_width_blocks(6));
    }
    employment(136);
}

void info_draw_dock(const InfoBuildingWindow& row) {
    info_draw_panel_title(row.group, 0);
    sentence_at(row.group, info_dock_sentence(shown(), ctx.info_road_access, ctx.info_worker_percentage), 32, 56,
                text_width_blocks(4));
    employment(136);
}

void info_draw_wharf(const InfoBuildingWindow& row) {
    const BuildingRecord& b = shown();
    info_draw_panel_title(row.group, 0);
    icon(6, 10, 10);
    const int32_t boat = b.wharf_boat_id;
    // A missing or out-of-range boat id becomes -1, which info_wharf_sentence reads as having no
    // boat.
    const int32_t action = boat > 0 && boat < FIGURE_CAPACITY ? figure_records[boat].action_state : -1;
    sentence_at(row.group, info_wharf_sentence(ctx.info_road_access, action), 32, 56, text_width_blocks(4));
    employment(136);
}

void info_draw_producer(const InfoBuildingWindow& row) {
    // The raw material of each workshop, in type order from the wine workshop on.
    static constexpr int32_t raw_of[5] = {5, 4, 9, 10, 11};
    const BuildingRecord& b = shown();
    const int32_t product = info_producer_resource(b.type);
    const int workshop = b.type >= BUILDING_WINE_WORKSHOP;
    info_draw_panel_title(row.group, 0);
    icon(product, 10, 10, 0);
    // The meat farm borrows the progress texts, items 2 and 3, from the wheat farm's group. Its
    // title and sentences still come from its own group.
    const int32_t line_group = b.type == BUILDING_MEAT_FARM ? TEXT_GROUP_INFO_WHEAT_FARM : row.group;
    const int32_t ly = workshop ? 40 : 44;
    text_advance = 0;
    text_draw_string(line_group, 2, ctx.info_x + 32, ctx.info_y + ly, FONT_NORMAL_BODY, 0);
    // A workshop needs twice the progress of a farm or raw material site: 100 shows as 25 percent
    // in a workshop and 50 percent elsewhere.
    text_draw_number(calc_percentage(b.industry_progress, workshop ? 400 : 200), ' ', "%",
                     ctx.info_x + 32 + text_advance, ctx.info_y + ly, FONT_NORMAL_BODY, 0);
    text_draw_string(line_group, 3, ctx.info_x + 32 + text_advance, ctx.info_y + ly, FONT_NORMAL_BODY, 0);
    if (workshop) {
        icon(raw_of[b.type - BUILDING_WINE_WORKSHOP], 32, 56);
        text_advance = 0;
        text_draw_string(row.group, 12, ctx.info_x + 60, ctx.info_y + 60, FONT_NORMAL_BODY, 0);
        text_draw_count(TEXT_GROUP_CURRENCY, 10, b.loads_stored < 1 ? 0 : b.loads_stored,
                        ctx.info_x + 60 + text_advance, ctx.info_y + 60, FONT_NORMAL_BODY, 0);
    }
    // Mothballing is kept per resource for the whole city, so one entry affects every building
    // that makes this product.
    const int32_t off = city_current_record().industry_mothballed[product & 15];
    sentence_at(row.group, info_producer_sentence(b, ctx.info_road_access, ctx.info_worker_percentage, off), 32,
                workshop ? 79 : 63, text_width_blocks(4));
    info_draw_employment_panel(146, 4, 152);
    // Workshops skip this closing text; their window carries the raw material line higher up
    // instead.
    if (!workshop) sentence_at(row.group, 1, 32, 16 * ctx.info_height_blocks - 113, text_width_blocks(4));
}
