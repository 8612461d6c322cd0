/*
 * Draws the windows of the service, civic, military and native buildings and chooses the sentence
 * each one shows. The sentence rules are kept apart from the drawing: they take a building and
 * some context values and return an item number, 0 for no sentence or INFO_NO_ROAD. The drawing
 * functions read the building and window position from the shared info_context, call a rule and
 * pass the result to the sentence helpers. The context must therefore be filled in for the
 * building before a window is drawn.
 */
#include "info/info_buildings.h"

#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "info/info_legion.h"
#include "info/info_terrain.h"
#include "info/info_window.h"
#include "map/building.h"
#include "map/building_parts.h"
#include "map/model.h"
#include "shell/text_groups.h"
#include "ui/panel.h"

namespace {

InfoWindowContext& ctx = info_context;

// Looks the record up again on each call, so it follows the context when another building is
// shown. The id is not range-checked here.
const BuildingRecord& shown() { return building_records[ctx.info_building_id]; }

// A chosen item of the window's group, the no-road sentence, or nothing.
void sentence(int32_t group, int32_t item, int32_t y) {
    // INFO_NO_ROAD is negative so that it can't clash with an item number. It switches to item 25
    // of the shared group, whatever group the caller passed.
    if (item == INFO_NO_ROAD) info_draw_sentence(TEXT_GROUP_INFO_COMMON, 25, y);
    else if (item > 0) info_draw_sentence(group, item, y);
}
void bottom_sentence(int32_t group, int32_t item, int32_t from_bottom) {
    // Places the line by its distance from the lower edge, with 16 pixels to a block. In a window
    // 20 blocks high, a distance of 158 gives y = 320 - 158 = 162.
    sentence(group, item, 16 * ctx.info_height_blocks - from_bottom);
}

// The bands follow each other in the text group, starting at first. The pits start at 2 and use 7
// for no workers, so bands 0 to 4 are the ones that fit between.
int32_t band_item(int32_t first, int32_t percentage) { return first + info_staffing_band(percentage); }

// Twice the weeks left of a performer, after its label.
void counter_line(int32_t group, int32_t idle_item, int32_t item, int32_t weeks, int32_t y) {
    const int32_t x = ctx.info_x + 32;
    if (weeks == 0) {
        text_draw_string(group, idle_item, x, ctx.info_y + y, FONT_NORMAL_9, 0);
        return;
    }
    // Drawing a string moves text_advance on by its width. Clearing it first makes the number
    // start right behind the label; a stored 16 is shown as 32.
    text_advance = 0;
    text_draw_string(group, item, x, ctx.info_y + y, FONT_NORMAL_9, 0);
    text_draw_count(TEXT_GROUP_CURRENCY, 44, 2 * weeks, x + text_advance, ctx.info_y + y, FONT_NORMAL_9, 0);
}

void play_line(int32_t play, int32_t y) {
    // Play names are items 7 to 11 of the theatre's group, also when the amphitheatre asks. A play
    // number outside 0 to 4 falls back to item 7.
    text_draw_string(TEXT_GROUP_INFO_THEATRE, 7 + (play >= 0 && play <= 4 ? play : 0), ctx.info_x + 32,
                     ctx.info_y + y, FONT_NORMAL_9, 0);
}

void resource_icon(int32_t resource, int32_t x, int32_t y) {
    image_draw(image_group_start[IMAGE_GROUP_RESOURCE_ICONS] + resource, ctx.info_x + x, ctx.info_y + y);
}

}  // namespace

// Sentence rules -------------------------------------------------------------

int32_t info_venue_sentence(const BuildingRecord& b, int32_t road) {
    // The tests run from the most basic obstacle down: road, workers, shows, then which show is
    // running. Two running shows are tested before the counters, since otherwise the first counter
    // alone would decide.
    if (road < 1) return INFO_NO_ROAD;
    const int32_t shows = b.venue_shows_running;
    switch (b.type) {
        case BUILDING_AMPHITHEATRE:
            if (b.num_workers < 1) return 6;
            if (shows == 0) return 2;
            if (shows == 2) return 3;
            if (b.venue_days_1 > 0) return 4;
            if (b.venue_days_2 > 0) return 5;
            return 0;
        case BUILDING_THEATRE:
            if (b.num_workers < 1) return 4;
            if (shows == 0) return 2;
            return b.venue_days_1 > 0 ? 3 : 0;
        case BUILDING_HIPPODROME:
            if (b.num_workers < 1) return 4;
            if (shows == 0) return 2;
            return b.venue_days_1 > 0 ? 3 : 0;
        case BUILDING_COLOSSEUM:
            if (b.num_workers < 1) return 6;
            if (shows == 0) return 2;
            if (shows == 2) return 3;
            // The two single-show items stand in the opposite order to the amphitheatre's. With
            // one show and only the second counter running, the colosseum gives 4 and the
            // amphitheatre 5.
            if (b.venue_days_1 > 0) return 5;
            if (b.venue_days_2 > 0) return 4;
            return 0;
        default: return 0;
    }
}

int32_t info_pit_sentence(const BuildingRecord& b, int32_t road, int32_t percentage) {
    if (road < 1) return INFO_NO_ROAD;
    if (b.num_workers < 1) return 7;
    return band_item(2, percentage);
}

// Baths report missing water before a missing road. The governor's palaces leave early with the
// road as their sole condition, so they never report a lack of workers.
int32_t info_service_sentence(const BuildingRecord& b, int32_t road) {
    switch (b.type) {
        case BUILDING_BATHS:
            if (!b.has_water_access) return 4;
            break;
        case BUILDING_GOV_PALACE_SMALL:
        case BUILDING_GOV_PALACE_MEDIUM:
        case BUILDING_GOV_PALACE_LARGE: return road < 1 ? INFO_NO_ROAD : 0;
        default: break;
    }
    if (road < 1) return INFO_NO_ROAD;
    if (b.num_workers < 1) return 2;
    switch (b.type) {
        // The academy compares its workers with the full number in the building model: one short
        // already gives 1, full staff gives 3.
        case BUILDING_MILITARY_ACADEMY: return b.num_workers < building_model_row(b.type).laborers ? 1 : 3;
        // A staffed tower still needs a figure of its own; an id below 1 gives item 4.
        case BUILDING_TOWER: return b.figure_id < 1 ? 4 : 3;
        default: return 3;
    }
}

int32_t info_patrol_sentence_2(int32_t percentage) { return band_item(4, percentage); }

int32_t info_barracks_sentence(const BuildingRecord& b, int32_t road, int32_t demand, int32_t p) {
    if (road < 1) return INFO_NO_ROAD;
    if (b.num_workers < 1) return 3;
    if (demand == 0) return 4;
    // Two runs of four items, 5 to 8 with nothing stored and 9 to 12 with at least one load. At 70
    // percent staffing that gives 6 or 10. Zero demand has already returned 4, whatever the stock.
    const int32_t first = b.loads_stored < 1 ? 5 : 9;
    if (p >= 100) return first;
    if (p >= 66) return first + 1;
    if (p >= 33) return first + 2;
    return first + 3;
}

int32_t info_government_sentence(const BuildingRecord& b, int32_t road, int32_t percentage) {
    if (road < 1) return INFO_NO_ROAD;
    if (b.num_workers == 0) return 10;
    return band_item(5, percentage);
}

// Item 2 serves two cases: a fountain without water while the reservoir range is not 0, and one
// with water but no workers. Item 3 needs both no water and a range of 0.
int32_t info_fountain_sentence(const BuildingRecord& b, int32_t reservoir_range) {
    if (!b.has_water_access) return reservoir_range == 0 ? 3 : 2;
    return b.num_workers < 1 ? 2 : 1;
}

// Results 1 and 2 map to items 2 and 3. Any other result, 0 included, gives item 1.
int32_t info_well_sentence(int32_t watered) {
    if (watered == 1) return 2;
    if (watered == 2) return 3;
    return 1;
}

// Windows --------------------------------------------------------------------

void info_draw_venue(const InfoBuildingWindow& row) {
    const BuildingRecord& b = shown();
    info_draw_panel_title(row.group, 0);
    sentence(row.group, info_venue_sentence(b, ctx.info_road_access), 56);
    // The amphitheatre gets a panel one step taller, because its play name goes on a third line at
    // 222, below both counters.
    info_draw_employment_panel(136, b.type == BUILDING_AMPHITHEATRE ? 7 : 6, 138);
    switch (b.type) {
        case BUILDING_AMPHITHEATRE:
            counter_line(row.group, 7, 8, b.venue_days_1, 182);
            counter_line(row.group, 9, 10, b.venue_days_2, 202);
            // The play belongs to the second counter here but to the first one in the theatre, so
            // the name disappears together with that counter.
            if (b.venue_days_2 > 0) play_line(b.theatre_play, 222);
            break;
        case BUILDING_THEATRE:
            counter_line(row.group, 5, 6, b.venue_days_1, 182);
            if (b.venue_days_1 > 0) play_line(b.theatre_play, 202);
            break;
        case BUILDING_HIPPODROME: counter_line(row.group, 5, 6, b.venue_days_1, 202); break;
        case BUILDING_COLOSSEUM:
            counter_line(row.group, 7, 8, b.venue_days_1, 182);
            counter_line(row.group, 9, 10, b.venue_days_2, 202);
            break;
        default: break;
    }
}

void info_draw_pit(const InfoBuildingWindow& row) {
    info_draw_panel_title(row.group, 0);
    sentence(row.group, info_pit_sentence(shown(), ctx.info_road_access, ctx.info_worker_percentage), 56);
    info_draw_employment_panel(136, 4, 142);
}

void info_draw_service(const InfoBuildingWindow& row) {
    info_draw_panel_title(row.group, 0);
    sentence(row.group, info_service_sentence(shown(), ctx.info_road_access), 56);
    info_draw_employment_panel(136, 4, 142);
}
void info_draw_governor(const InfoBuildingWindow& row) { info_draw_service(row); }
void info_draw_military_academy(const InfoBuildingWindow& row) { info_draw_service(row); }
void info_draw_tower(const InfoBuildingWindow& row) { info_draw_service(row); }

// Shows two sentences when the post has a road and workers: whether a figure is out at 56, then
// the staffing band at 72. A missing road or an empty post replaces both with one line.
void info_draw_patrol(const InfoBuildingWindow& row) {
    const BuildingRecord& b = shown();
    info_draw_panel_title(row.group, 0);
    if (ctx.info_road_access < 1) sentence(row.group, INFO_NO_ROAD, 56);
    else if (b.num_workers == 0) sentence(row.group, 9, 56);
    else {
        sentence(row.group, b.figure_id == 0 ? 3 : 2, 56);
        sentence(row.group, info_patrol_sentence_2(ctx.info_worker_percentage), 72);
    }
    info_draw_employment_panel(136, 4, 142);
}

void info_draw_barracks(const InfoBuildingWindow& row) {
    const BuildingRecord& b = shown();
    info_draw_panel_title(row.group, 0);
    resource_icon(13, 64, 38);
    text_advance = 0;
    text_draw_string(row.group, 2, ctx.info_x + 92, ctx.info_y + 44, FONT_NORMAL_BODY, 0);
    // A negative stock is shown as 0.
    text_draw_count(TEXT_GROUP_CURRENCY, 10, b.loads_stored < 1 ? 0 : b.loads_stored,
                    ctx.info_x + 92 + text_advance, ctx.info_y + 44, FONT_NORMAL_BODY, 0);
    sentence(row.group,
             info_barracks_sentence(b, ctx.info_road_access, info_barracks_demand, ctx.info_worker_percentage), 70);
    info_draw_employment_panel(136, 4, 142);
}

void info_draw_fort(const InfoBuildingWindow& row) {
    info_draw_panel_title(row.group, 0);
    // Reads the legion through the context's formation id, not through the building record.
    bottom_sentence(row.group, legion_view(ctx.info_formation_id).cursed_lose_orders == 0 ? 2 : 1, 158);
}

void info_draw_fixed_text(const InfoBuildingWindow& row) {
    info_draw_panel_title(row.group, 0);
    bottom_sentence(row.group, 1, 158);
}

void info_draw_statue(const InfoBuildingWindow& row) {
    info_figure_portraits_prepare();
    info_draw_fixed_text(row);
}

void info_draw_arch(const InfoBuildingWindow& row) {
    info_figure_portraits_prepare();
    // The arch shares the statue's text group and uses items 2 and 3, where the statue uses 0 and
    // 1.
    info_draw_panel_title(row.group, 2);
    bottom_sentence(row.group, 3, 158);
}

// Draws its own panel and centred title, since the employment panel sits higher, at 56, than in
// the other windows. Without a road the god's picture is left out.
void info_draw_temple(const InfoBuildingWindow& row) {
    ui_draw_panel(ctx.info_x, ctx.info_y, ctx.info_width_blocks, ctx.info_height_blocks);
    text_draw_string_centred(row.group, 0, ctx.info_x, ctx.info_y + 12, 16 * ctx.info_width_blocks,
                             FONT_LARGE_TITLE, 0);
    info_draw_employment_panel(56, 4, 62);
    if (ctx.info_road_access < 1) {
        bottom_sentence(row.group, INFO_NO_ROAD, 128);
        return;
    }
    // Runs from 0 to 4 for the groups the table gives to temples, and picks one of five images in
    // a row. The oracle has its own function, as its group carries no god number.
    const int32_t god = row.group - TEXT_GROUP_INFO_TEMPLE_FARM;
    image_draw(image_group_start[IMAGE_GROUP_GODS] + 21 + god, ctx.info_x + 190,
               ctx.info_y + 16 * ctx.info_height_blocks - 118);
}

void info_draw_oracle(const InfoBuildingWindow& row) {
    ui_draw_panel(ctx.info_x, ctx.info_y, ctx.info_width_blocks, ctx.info_height_blocks);
    text_draw_string_centred(row.group, 0, ctx.info_x, ctx.info_y + 12, 16 * ctx.info_width_blocks,
                             FONT_LARGE_TITLE, 0);
    info_draw_employment_panel(56, 4, 62);
    bottom_sentence(row.group, ctx.info_road_access < 1 ? INFO_NO_ROAD : 1, 128);
}

void info_draw_government(const InfoBuildingWindow& row) {
    const BuildingRecord& b = shown();
    const int senate = row.group == TEXT_GROUP_INFO_SENATE;
    info_draw_panel_title(row.group, 0);
    resource_icon(16, 16, 36);
    text_advance = 0;
    text_draw_string(row.group, 2, ctx.info_x + 44, ctx.info_y + 43, FONT_NORMAL_BODY, 0);
    text_draw_count(TEXT_GROUP_CURRENCY, 0, b.government_treasury_share, ctx.info_x + 44 + text_advance,
                    ctx.info_y + 43, FONT_NORMAL_BODY, 0);
    const int32_t item = info_government_sentence(b, ctx.info_road_access, ctx.info_worker_percentage);
    // The staffing sentences come from the forum's group for the senate too, so the item numbers
    // in info_government_sentence refer to that group. Only the title and the labels use the row's
    // group.
    sentence(TEXT_GROUP_INFO_FORUM, item, item == INFO_NO_ROAD ? 56 : 72);
    info_draw_employment_panel(136, 4, 142);
    if (senate) {
        // Raised for the senate alone, together with the label drawn next. The forum's window
        // leaves the flag untouched.
        ctx.info_ratings_button = 1;
        text_draw_string(row.group, 3, ctx.info_x + 60, ctx.info_y + 220, FONT_NORMAL_BODY, 0);
    }
}

void info_draw_reservoir(const InfoBuildingWindow& row) {
    info_draw_panel_title(row.group, 0);
    text_draw_string_centred(TEXT_GROUP_TITLE, 1, ctx.info_x, ctx.info_y + 16 * ctx.info_height_blocks - 24,
                             16 * ctx.info_width_blocks, FONT_NORMAL_BODY, 0);
    // Uses the building's water flag alone; roads and workers play no part in this window.
    bottom_sentence(row.group, shown().has_water_access ? 1 : 3, 173);
}

void info_draw_fountain(const InfoBuildingWindow& row) {
    info_draw_panel_title(row.group, 0);
    bottom_sentence(row.group, info_fountain_sentence(shown(), ctx.info_reservoir_range), 156);
}

void info_draw_well(const InfoBuildingWindow& row) {
    info_draw_panel_title(row.group, 0);
    bottom_sentence(row.group, info_well_sentence(map_houses_in_range_watered(ctx.info_building_id, 2)), 126);
}

void info_draw_mission(const InfoBuildingWindow& row) {
    info_draw_panel_title(row.group, 0);
    sentence(row.group, 1, 106);
}

void info_draw_native(const InfoBuildingWindow& row) {
    info_draw_panel_title(row.group, 0);
    bottom_sentence(row.group, 1, 143);
}

void info_draw_ruins(const InfoBuildingWindow& row) {
    info_draw_panel_title(row.group, 0);
    // The rubble type is used directly as the item number in the place labels. The label lands 30
    // pixels above the sentence, 173 against 143 from the bottom.
    text_draw_string(TEXT_GROUP_PLACE_LABELS, ctx.info_rubble_type, ctx.info_x + 32,
                     ctx.info_y + 16 * ctx.info_height_blocks - 173, FONT_NORMAL_BODY, 0);
    bottom_sentence(row.group, 1, 143);
}
