/*
 * Steps the info window through numbered pages by rewriting the shown building's record and the
 * shared window context in place. info_preview_show looks up the page, keeps a copy of the record
 * before changing it, applies the variant and opens the window. info_preview_step_values edits the
 * same record and shows the page again, while info_preview_step_phrase plays a figure's lines
 * without touching the building. info_preview_end has to run to put the record back; it does not
 * restore the context's fields.
 */
#include "info/info_preview.h"

#include <algorithm>
#include <array>

#include "figures/figure.h"
#include "figures/speech.h"
#include "info/info_window.h"
#include "map/building.h"
#include "shell/mouse.h"
#include "shell/window_id.h"

int32_t info_preview_number = 0;
int32_t info_preview_variant = 1;
int32_t info_preview_phrase = 1;

namespace {

constexpr InfoPreviewEntry building(int32_t type, int32_t orders = 0) { return {INFO_KIND_BUILDING, type, 0, orders}; }
constexpr InfoPreviewEntry terrain(int32_t kind) { return {INFO_KIND_TERRAIN, 0, kind, 0}; }

// The index is the page number, so slot 0 stays zeroed and is not a page. The table is built at
// compile time, where a write past its end is an error.
constexpr std::array<InfoPreviewEntry, INFO_PREVIEW_COUNT + 1> make_entries() {
    std::array<InfoPreviewEntry, INFO_PREVIEW_COUNT + 1> e{};
    e[1] = building(BUILDING_HOUSE_L0);
    for (int32_t n = 2; n <= 9; n++) e[n] = building(30 + n - 2);  // the venues and their pits
    for (int32_t n = 10; n <= 12; n++) e[n] = building(41 + n - 10);
    constexpr int32_t services[7] = {46, 47, 48, 49, 51, 52, 53};
    for (int32_t n = 13; n <= 19; n++) e[n] = building(services[n - 13]);
    constexpr int32_t civic[6] = {55, 56, 57, 58, 59, 94};
    for (int32_t n = 20; n <= 25; n++) e[n] = building(civic[n - 20]);
    e[26] = building(95);
    for (int32_t n = 27; n <= 36; n++) e[n] = building(60 + n - 27);  // small temples, then large
    e[37] = building(70);
    // Types 71 and 72 each have two pages, the first with the orders page open.
    e[38] = building(71, 1);
    e[39] = building(71);
    e[40] = building(72, 1);
    e[41] = building(72);
    for (int32_t n = 42; n <= 47; n++) e[n] = building(74 + n - 42);  // shipyard .. residences
    e[48] = building(81);
    e[49] = building(80);
    e[50] = building(88);
    e[51] = building(89);
    e[52] = building(93);
    constexpr int32_t government[9] = {84, 85, 86, 87, 90, 91, 92, 98, 99};
    for (int32_t n = 53; n <= 61; n++) e[n] = building(government[n - 53]);
    for (int32_t n = 62; n <= 76; n++) e[n] = building(100 + n - 62);  // the producers
    // This page has no kind and also answers for numbers out of range in info_preview_entry.
    e[77] = {INFO_KIND_NONE, 0, 0, 0};
    e[78] = terrain(INFO_TERRAIN_RUBBLE);
    e[79] = {INFO_KIND_LEGION, 0, 0, 0};
    e[80] = terrain(INFO_TERRAIN_GARDEN);
    e[81] = terrain(INFO_TERRAIN_PLAZA);
    e[82] = terrain(INFO_TERRAIN_WALL);
    e[83] = terrain(INFO_TERRAIN_AQUEDUCT);
    e[84] = terrain(INFO_TERRAIN_EMPTY);
    return e;
}
constexpr auto entries = make_entries();

// The record of the building the preview began on, put back at its end.
int32_t kept_id = 0;
BuildingRecord kept_record{};

// Wraps a number that counts from 1. The remainder of a negative value is negative in C++, hence
// the second addition: with a count of 10, 11 gives 1 and 0 gives 10.
int32_t wrapped(int32_t v, int32_t count) { return ((v - 1) % count + count) % count + 1; }

// Returns null unless the context names a building in use, so callers must check before writing.
BuildingRecord* shown_building() {
    const int32_t id = info_context.info_building_id;
    if (id <= 0 || id >= BUILDING_CAPACITY || building_records[id].state != BUILDING_STATE_IN_USE) return nullptr;
    return &building_records[id];
}

void apply_variant(BuildingRecord* b) {
    const int32_t v = info_preview_variant - 1;  // 0, 1 or 2
    info_context.info_road_access = v;
    // Variant 1 shows no figures and variant 2 one; variant 3 leaves the count as it stands.
    info_context.info_figure_count = info_preview_variant == 1 ? 0 : info_preview_variant == 2 ? 1
                                                                                             : info_context.info_figure_count;
    if (!b) return;
    b->house_clinic = b->house_bathhouse = b->house_hospital = uint8_t(v);
    b->house_tax_coverage = uint8_t(v);
}

// The next lower bound of a band above (direction 1) or below (-1) value.
int32_t next_band(int32_t value, int32_t direction, const int32_t* bounds, int32_t count) {
    if (direction > 0) {
        for (int32_t i = 0; i < count; i++)
            if (bounds[i] > value) return bounds[i];
        return bounds[count - 1];
    }
    for (int32_t i = count - 1; i >= 0; i--)
        if (bounds[i] < value) return bounds[i];
    return bounds[0];
}

}  // namespace

InfoPreviewEntry info_preview_entry(int32_t number) {
    if (number < 1 || number > INFO_PREVIEW_COUNT) return entries[77];
    return entries[size_t(number)];
}

int info_preview_show(int32_t number) {
    number = wrapped(number, INFO_PREVIEW_COUNT);
    const InfoPreviewEntry e = info_preview_entry(number);
    BuildingRecord* b = shown_building();
    // A building page needs a record to rewrite, so this leaves before anything has changed.
    if (e.kind == INFO_KIND_BUILDING && !b) return 0;
    if (b && kept_id != info_context.info_building_id) {
        // Restores the building kept before, if there was one. It also clears kept_id and the page
        // number, so it must come before both are set below.
        info_preview_end();
        kept_id = info_context.info_building_id;
        kept_record = *b;
    }
    info_preview_number = number;
    apply_variant(b);
    InfoWindowContext& c = info_context;
    c.info_kind = e.kind;
    c.info_storage_orders_open = e.orders_page;
    // The pointer cannot be null here, because a building page without a record has already
    // returned.
    if (e.kind == INFO_KIND_BUILDING) b->type = int16_t(e.type);
    if (e.kind == INFO_KIND_TERRAIN) c.info_terrain_kind = e.terrain_kind;
    info_window_place(mouse_y);
    info_window_sound_pending = 1;
    ui_window_id = WINDOW_INFO;
    ui_redraw = 1;
    return 1;
}

void info_preview_next() { info_preview_show(info_preview_number + 1); }
void info_preview_previous() { info_preview_show(info_preview_number - 1); }

void info_preview_step_values(int32_t direction) {
    // A direction of 0 counts as a step up.
    direction = direction < 0 ? -1 : 1;
    info_preview_variant = std::clamp(info_preview_variant + direction, 1, 3);
    static constexpr int32_t moods[7] = {0, 1, 10, 20, 30, 40, 50};
    static constexpr int32_t staffing[5] = {0, 25, 50, 75, 100};
    InfoWindowContext& c = info_context;
    c.info_worker_percentage = next_band(c.info_worker_percentage, direction, staffing, 5);
    if (BuildingRecord* b = shown_building()) {
        b->sentiment = int8_t(next_band(b->sentiment, direction, moods, 7));
        b->num_workers = int16_t(std::max(0, b->num_workers + direction));
        // The range from 0 to 66 matches the statuses for which info_house_hint_item has an item.
        b->evolve_status = uint8_t(std::clamp(b->evolve_status + direction, 0, 66));
        b->loads_stored = int16_t(std::max(0, b->loads_stored + direction));
    }
    // Showing the same page again applies the new variant and redraws; with no page open the
    // values change without opening one.
    if (info_preview_number) info_preview_show(info_preview_number);
}

void info_preview_step_phrase(int32_t direction) {
    info_preview_phrase = wrapped(info_preview_phrase + (direction < 0 ? -1 : 1), INFO_PREVIEW_PHRASES);
    // The selection is held within the list so that a stray value cannot index outside it.
    const FigureRecord* f = figure_get(info_context.info_figure_ids[std::clamp(info_context.info_figure_selected, 0,
                                                                              INFO_FIGURES_MAX - 1)]);
    if (!f || f->state == FIGURE_STATE_FREE) return;
    info_figure_voice_group = figure_voice_group(f->type);
    // The phrase number counts from 1 while the phrases of a group count from 0, and numbers
    // beyond one group start over.
    info_figure_phrase = (info_preview_phrase - 1) % PHRASES_PER_GROUP;
    phrase_play(info_figure_voice_group, info_figure_phrase);
}

void info_preview_end() {
    // The whole record is copied back, so whatever was written to it since the copy was taken is
    // lost. Clearing kept_id makes a second call leave the records alone.
    if (kept_id > 0 && kept_id < BUILDING_CAPACITY) building_records[kept_id] = kept_record;
    kept_id = 0;
    info_preview_number = 0;
}
