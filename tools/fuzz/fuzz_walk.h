// What the targets do with a file a reader has taken: every value of it that
// indexes a table, names a tile or points into a string area is read back
// through the code that trusts it. Shared by the parse targets (the reader
// alone, from memory) and the deep ones (the reader, the rebuild and the
// drawing over the kit), so that both walk a file alike.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "app/frame.h"
#include "city/city_invariants.h"
#include "figures/figure.h"
#include "graphics/image_index.h"
#include "map/building.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/scenario_settings.h"
#include "scenario/empire.h"
#include "scenario/invasion.h"
#include "scenario/request.h"
#include "scenario/trade.h"
#include "shell/frame_clock.h"
#include "shell/text.h"

// Keeps the walks' reads from being left out by the optimiser.
inline volatile size_t fuzz_walk_seen;

// Every group's first strings and every message record's strings.
inline void fuzz_walk_texts() {
    size_t seen = 0;
    for (int32_t group = 0; group < TEXT_GROUP_COUNT; group++) {
        for (int32_t item : {0, 1, 2, 7, 60}) {
            text_select(group, item);
            seen += std::strlen(text_current);
        }
    }
    text_select(-1, 0);
    text_select(TEXT_GROUP_COUNT, -1);
    for (const MessageTextEntry& e : msgwin_entries)
        for (int32_t offset : {e.video_name, e.title, e.subtitle, e.body}) seen += std::strlen(msgwin_string(offset));
    fuzz_walk_seen = seen;
}

// The empire just loaded as a map load takes it: the objects counted and
// pictured, the city table built, each picture stepped, each city's goods
// asked for and the view scrolled every way.
inline void fuzz_walk_empire() {
    empire_count_objects();
    empire_assign_images();
    trade_build_city_table();
    empire_fill_after_state();
    for (int32_t i = 0; i < EMPIRE_OBJECT_COUNT; i++) {
        const EmpireObject& o = empire_objects[size_t(i)];
        int32_t frame = o.anim_frame;
        for (int step = 0; step < 4; step++) frame = empire_image_next_frame(step & 1, o.image_id, frame);
        for (int32_t r = 0; r <= EMPIRE_RESOURCE_MAX + 1; r++) {
            empire_city_sells(i, r);
            empire_city_buys(i, r);
        }
    }
    for (int32_t direction = 0; direction <= 8; direction++) empire_scroll_step(direction);
    empire_clamp_scroll();
}

// A map just committed: the picture of every tile, and the schedules of its
// scenario block set up as a play start sets them up.
inline void fuzz_walk_map() {
    size_t seen = 0;
    for (int32_t offset = 0; offset < MAP_GRID_TILES; offset++) {
        const ImageRecord* r = image_record(map_images[size_t(offset)]);
        if (r) seen += size_t(r->width) + size_t(map_elevation[size_t(offset)]);
    }
    fuzz_walk_seen = seen;
    scenario_settings = scenario_map_settings;
    const ScenarioSettings& s = scenario_settings;
    for (int i = 0; i < SCENARIO_SCHEDULE_COUNT; i++) {
        invasion_soldiers_per_type(s.invasion_type[i], s.invasion_amount[i]);
        invasion_formation_sizes(s.invasion_amount[i]);
    }
    invasion_setup();
    for (int32_t n = -1; n <= 8; n++) invasion_landing_point(n);
    request_setup();
    trade_demand_changes_setup();
    trade_price_changes_setup();
}

// A saved game just committed and checked: the city's cross-checks, and the
// table row of every building, house level and figure.
inline void fuzz_walk_savegame() {
    char why[CITY_INVARIANT_TEXT];
    size_t seen = size_t(city_invariants_check(why));
    for (int32_t i = 1; i < BUILDING_CAPACITY; i++) {
        const BuildingRecord& b = building_records[i];
        if (!b.state) continue;
        seen += size_t(building_type_row(b.type).size) + size_t(building_model_row(b.type).cost);
    }
    for (int32_t i = 1; i < FIGURE_CAPACITY; i++) {
        const FigureRecord& f = figure_records[i];
        if (f.state) seen += size_t(figure_properties(f.type).max_damage);
    }
    for (int32_t i = 0; i < SCENARIO_SCHEDULE_COUNT; i++) seen += size_t(request_city_holds(i));
    fuzz_walk_seen = seen;
}

// The settings just read: the frame driver's gates, which divide by them.
inline void fuzz_walk_settings() {
    frame_ticks_due();
    frame_ms_until_due();
    frame_scroll_wait_ms(0);
    frame_scroll_wait_ms(0xFFFFFFFFu);
}
