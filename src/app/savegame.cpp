#include "app/savegame.h"

#include <array>
#include <initializer_list>
#include <cstring>

#include "app/frame.h"
#include "app/savegame_holder.h"
#include "city/risk.h"
#include "city/water_supply.h"
#include "city/sim_tick.h"
#include "map/building.h"
#include "map/city_record.h"
#include "city/building_count.h"
#include "city/building_update.h"
#include "city/city_ranges.h"
#include "city/coverage.h"
#include "city/figure_spawn.h"
#include "city/city_invariants.h"
#include "city/city_update.h"
#include "city/city_message.h"
#include "city/citysound.h"
#include "city/map_events.h"
#include "city/oriented_graphics.h"
#include "city/road_network.h"
#include "city/storage.h"
#include "map/storage_settings.h"
#include "cityview/camera.h"
#include "cityview/overlay.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "figures/formation_army.h"
#include "figures/route.h"
#include "graphics/gfx_load.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain_counters.h"
#include "map/terrain_images.h"
#include "map/undo.h"
#include "scenario/chunk.h"
#include "scenario/empire.h"
#include "scenario/invasion.h"
#include "scenario/mapfile.h"
#include "scenario/save_rows.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"
#include "shell/bytes.h"
#include "shell/file.h"
#include "shell/log.h"
#include "shell/random.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "ui/buildmenu.h"
#include "ui/message_list.h"
#include "ui/mission_screens.h"

int32_t savegame_version;
SavegameHeld savegame_held;

const char* const savegame_rank_names[12] = {
    "Cittadino.sav", "Funzionario.sav", "Ingegnere.sav", "Architetto.sav",
    "Questore.sav",  "Procuratore.sav", "Edile.sav",     "Pretore.sav",
    "Console.sav",   "Proconsole.sav",  "Praxil.sav",    "Praxil2.sav"};

namespace {

constexpr int32_t SAVEGAME_WEEKS_MAX = 0x3FFFFFFF;
constexpr int32_t SAVEGAME_YEAR_MAX = 100000;

std::array<uint8_t, SAVEGAME_FILE_MAX> savegame_file;
std::array<uint8_t, SAVEGAME_BLOCK_BYTES> savegame_stage;
std::array<uint8_t, SAVEGAME_BLOCK_BYTES> savegame_backup;
// The last save's chunk rows and chunks: a month changes few of the grids, and
// the autosave stores those it left alone as they were stored the last time.
std::array<uint8_t, SAVEGAME_BLOCK_BYTES> savegame_memo_blocks;
std::array<uint8_t, SAVEGAME_FILE_MAX> savegame_memo_chunks;
SaveRowsMemo savegame_memo{savegame_memo_blocks.data(), savegame_memo_blocks.size(),
                           savegame_memo_chunks.data(), savegame_memo_chunks.size(), nullptr, 0, {}};

// Ids of a grid or table (a plain or std::array) outside 0..capacity - 1 become 0.
template <typename Ids>
int32_t mend_ids(Ids& ids, int32_t capacity) {
    int32_t mended = 0;
    for (auto& id : ids)
        if (id < 0 || id >= capacity) {
            id = 0;
            mended++;
        }
    return mended;
}

int32_t mend_value(int32_t* v, int32_t lo, int32_t hi, int32_t fallback) {
    if (*v >= lo && *v <= hi) return 0;
    *v = fallback;
    return 1;
}

int32_t mend_id(int16_t* id, int32_t capacity) {
    if (*id >= 0 && *id < capacity) return 0;
    *id = 0;
    return 1;
}

int32_t mend_small_id(uint8_t* id, int32_t capacity) {
    if (*id < capacity) return 0;
    *id = 0;
    return 1;
}

// Every store owns one storage record and every record in use has a store:
// a store whose record was released gets it back (with the settings it
// kept), a record nobody owns is released, a record claimed twice goes to
// the first store and the others get records of their own.
int32_t check_storage_owners() {
    int32_t mended = 0;
    bool owned[STORAGE_CAPACITY] = {};
    for (int32_t i = 1; i < BUILDING_CAPACITY; i++) {
        BuildingRecord& b = building_records[i];
        if (!b.state || (b.type != BUILDING_GRANARY && b.type != BUILDING_WAREHOUSE)) continue;
        int32_t s = b.storage_id;
        if (s > 0 && !owned[s]) {
            owned[s] = true;
            if (!storage_settings[s].in_use) {
                storage_settings[s].in_use = 1;
                mended++;
            }
            continue;
        }
        b.storage_id = 0;
        mended++;
    }
    for (int32_t s = 1; s < STORAGE_CAPACITY; s++)
        if (storage_settings[s].in_use && !owned[s]) {
            storage_settings_release(s);
            mended++;
        }
    // Stores left without a record take free ones (none left: they use the
    // all-accepting settings of record 0).
    for (int32_t i = 1; i < BUILDING_CAPACITY; i++) {
        BuildingRecord& b = building_records[i];
        if (b.state && (b.type == BUILDING_GRANARY || b.type == BUILDING_WAREHOUSE) && b.storage_id == 0)
            b.storage_id = static_cast<uint8_t>(storage_settings_alloc());
    }
    return mended;
}

int tile_in_grid(int32_t x, int32_t y, int32_t offset) {
    return x < MAP_GRID_SIDE && y < MAP_GRID_SIDE && map_offset_valid(offset);
}

// Records whose type or tile cannot be used are freed; their links to other
// records are cut when they point outside the tables.
int32_t check_records() {
    int32_t mended = 0;
    for (int32_t i = 1; i < BUILDING_CAPACITY; i++) {
        BuildingRecord& b = building_records[i];
        if (!b.state) continue;
        if (b.state > 6 || b.type <= 0 || b.type >= BUILDING_TYPE_COUNT ||
            !tile_in_grid(b.x, b.y, b.grid_offset)) {
            b.state = 0;
            mended++;
            continue;
        }
        mended += mend_id(&b.prev_part_building_id, BUILDING_CAPACITY) +
                  mend_id(&b.next_part_building_id, BUILDING_CAPACITY) +
                  mend_id(&b.figure_id, FIGURE_CAPACITY) + mend_id(&b.figure_id2, FIGURE_CAPACITY) +
                  mend_id(&b.immigrant_figure_id, FIGURE_CAPACITY) +
                  mend_id(&b.formation_id, FORMATION_CAPACITY) + mend_small_id(&b.storage_id, STORAGE_CAPACITY);
        if (b.city_id >= CITY_RECORD_COUNT) {
            b.city_id = CITY_PLAYER;
            mended++;
        }
        if (b.type == BUILDING_DOCK) {
            for (int16_t& docker : b.dock_docker_ids) mended += mend_id(&docker, FIGURE_CAPACITY);
            mended += mend_id(&b.dock_boat_id, FIGURE_CAPACITY);
        } else if (b.type == BUILDING_WHARF) {
            mended += mend_id(&b.wharf_boat_id, FIGURE_CAPACITY);
        } else if (b.type == BUILDING_TOWER || b.type == BUILDING_RUINS) {
            // A house keeps its tax income in these bytes; a tower its ballista,
            // a ruin the prefect who attends it.
            mended += mend_id(&b.figure_id4, FIGURE_CAPACITY);
        }
    }
    for (int32_t i = 1; i < FIGURE_CAPACITY; i++) {
        FigureRecord& f = figure_records[i];
        if (!f.state) continue;
        // A figure off the grid (offset -1, as one circling past the map's
        // edge) is linked into no tile list and stays as it was saved.
        if (f.type == 0 || f.type >= FIGURE_TYPE_COUNT ||
            (f.grid_offset != -1 && !tile_in_grid(f.x, f.y, f.grid_offset))) {
            f.state = 0;
            mended++;
            continue;
        }
        mended += mend_id(&f.route_id, ROUTE_CAPACITY) + mend_id(&f.next_on_tile, FIGURE_CAPACITY) +
                  mend_id(&f.agent_for, BUILDING_CAPACITY) +
                  mend_id(&f.destination_building, BUILDING_CAPACITY) +
                  mend_id(&f.immigrant_to, BUILDING_CAPACITY) +
                  mend_id(&f.target_figure_id, FIGURE_CAPACITY) +
                  mend_id(&f.targeted_by_figure_id, FIGURE_CAPACITY) +
                  mend_id(&f.attacker_id1, FIGURE_CAPACITY) + mend_id(&f.attacker_id2, FIGURE_CAPACITY) +
                  mend_id(&f.opponent_id, FIGURE_CAPACITY) + mend_id(&f.leader_id, FIGURE_CAPACITY) +
                  mend_id(&f.formation_id, FORMATION_CAPACITY) +
                  mend_small_id(&f.trader_id, TRADE_TRADER_COUNT) +
                  mend_small_id(&f.empire_city_id, TRADE_CITY_COUNT);
    }
    // Freed figures leave the tile lists they were linked into (a list that
    // runs in a circle is cut where it comes round).
    for (int32_t offset = 0; offset < MAP_GRID_TILES; offset++) {
        int16_t* link = &map_figure_ids[offset];
        for (int32_t steps = 0; *link && steps < FIGURE_CAPACITY; steps++) {
            FigureRecord& f = figure_records[*link];
            if (f.state) {
                link = &f.next_on_tile;
            } else {
                *link = f.next_on_tile;
                mended++;
            }
        }
        if (*link) {
            *link = 0;
            mended++;
        }
    }
    return mended;
}

// The building grid made to agree with the records, then the stores with
// their storage records (a building freed here leaves both). The footprints
// lie where the file's own map places them.
int32_t check_grid_and_stores() {
    map_geometry_set_size(scenario_settings.map_width, scenario_settings.map_height);
    return city_building_grid_mend() + check_storage_owners();
}

// Ids kept outside the building and figure records: the buildings each city
// record names, the invading armies' lead formations and targets, the lists
// of wells and burning ruins, and the empire objects of the invasion warnings.
int32_t check_links() {
    int32_t mended = 0;
    for (CityRecord& c : city_records) {
        for (int32_t* id : {&c.senate_building_id, &c.barracks_building_id, &c.type50_building_id,
                            &c.trade_centre_id})
            mended += mend_value(id, 0, BUILDING_CAPACITY - 1, 0);
        mended += mend_ids(c.docks_list, BUILDING_CAPACITY);
    }
    for (int32_t& id : army_lead_formation) mended += mend_value(&id, 0, FORMATION_CAPACITY - 1, 0);
    for (int32_t& id : army_target_building) mended += mend_value(&id, 0, BUILDING_CAPACITY - 1, 0);
    mended += mend_ids(risk_burning_ruin_list, BUILDING_CAPACITY);
    mended += mend_ids(water_well_list, BUILDING_CAPACITY);
    for (InvasionWarning& w : invasion_warnings) mended += mend_id(&w.empire_object, EMPIRE_OBJECT_COUNT);
    return mended;
}

// The counters of the saved tables besides the city record, with the range
// the game gives each: building counts (their products with a venue's
// audience stay inside 32 bits), coverage percentages, serial numbers that
// count up for ever, the army's and the earthquake's step counters.
struct CounterRange {
    int32_t* first;
    int32_t count;
    int32_t lo, hi;
};

template <size_t N>
constexpr CounterRange counters(int32_t (&v)[N], int32_t lo, int32_t hi) {
    return {v, int32_t(N), lo, hi};
}
constexpr CounterRange counters(int32_t& v, int32_t lo, int32_t hi) { return {&v, 1, lo, hi}; }

constexpr CounterRange saved_counters[] = {
    counters(building_count_theatre, 0, BUILDING_CAPACITY),
    counters(building_count_theatre_working, 0, BUILDING_CAPACITY),
    counters(building_count_amphitheatre, 0, BUILDING_CAPACITY),
    counters(building_count_amphitheatre_working, 0, BUILDING_CAPACITY),
    counters(building_count_colosseum, 0, BUILDING_CAPACITY),
    counters(building_count_colosseum_working, 0, BUILDING_CAPACITY),
    counters(building_count_hippodrome, 0, BUILDING_CAPACITY),
    counters(building_count_hippodrome_working, 0, BUILDING_CAPACITY),
    counters(building_count_school, 0, BUILDING_CAPACITY),
    counters(building_count_school_working, 0, BUILDING_CAPACITY),
    counters(building_count_library, 0, BUILDING_CAPACITY),
    counters(building_count_library_working, 0, BUILDING_CAPACITY),
    counters(building_count_academy, 0, BUILDING_CAPACITY),
    counters(building_count_academy_working, 0, BUILDING_CAPACITY),
    counters(building_count_barber, 0, BUILDING_CAPACITY),
    counters(building_count_barber_working, 0, BUILDING_CAPACITY),
    counters(building_count_baths, 0, BUILDING_CAPACITY),
    counters(building_count_baths_working, 0, BUILDING_CAPACITY),
    counters(building_count_clinic, 0, BUILDING_CAPACITY),
    counters(building_count_clinic_working, 0, BUILDING_CAPACITY),
    counters(building_count_hospital, 0, BUILDING_CAPACITY),
    counters(building_count_hospital_working, 0, BUILDING_CAPACITY),
    counters(building_count_small_temple_farm, 0, BUILDING_CAPACITY),
    counters(building_count_small_temple_ship, 0, BUILDING_CAPACITY),
    counters(building_count_small_temple_commerce, 0, BUILDING_CAPACITY),
    counters(building_count_small_temple_war, 0, BUILDING_CAPACITY),
    counters(building_count_small_temple_love, 0, BUILDING_CAPACITY),
    counters(building_count_large_temple_farm, 0, BUILDING_CAPACITY),
    counters(building_count_large_temple_ship, 0, BUILDING_CAPACITY),
    counters(building_count_large_temple_commerce, 0, BUILDING_CAPACITY),
    counters(building_count_large_temple_war, 0, BUILDING_CAPACITY),
    counters(building_count_large_temple_love, 0, BUILDING_CAPACITY),
    counters(building_count_oracle, 0, BUILDING_CAPACITY),
    counters(building_count_industry, 0, BUILDING_CAPACITY),
    counters(building_count_industry_working, 0, BUILDING_CAPACITY),
    counters(building_count_military_academy, 0, BUILDING_CAPACITY),
    counters(building_count_military_academy_working, 0, BUILDING_CAPACITY),
    counters(building_count_barracks, 0, BUILDING_CAPACITY),
    counters(building_count_barracks_working, 0, BUILDING_CAPACITY),
    counters(building_count_actor_pit, 0, BUILDING_CAPACITY),
    counters(building_count_actor_pit_working, 0, BUILDING_CAPACITY),
    counters(building_count_gladiator_pit, 0, BUILDING_CAPACITY),
    counters(building_count_gladiator_pit_working, 0, BUILDING_CAPACITY),
    counters(building_count_lion_pit, 0, BUILDING_CAPACITY),
    counters(building_count_lion_pit_working, 0, BUILDING_CAPACITY),
    counters(building_count_chariot_pit, 0, BUILDING_CAPACITY),
    counters(building_count_chariot_pit_working, 0, BUILDING_CAPACITY),
    counters(building_count_market, 0, BUILDING_CAPACITY),
    counters(building_count_market_working, 0, BUILDING_CAPACITY),
    counters(building_count_reservoir, 0, BUILDING_CAPACITY),
    counters(building_count_reservoir_with_water, 0, BUILDING_CAPACITY),
    counters(building_count_fountain, 0, BUILDING_CAPACITY),
    counters(building_count_fountain_with_water, 0, BUILDING_CAPACITY),
    counters(building_count_small_temple_farm_working, 0, BUILDING_CAPACITY),
    counters(building_count_small_temple_ship_working, 0, BUILDING_CAPACITY),
    counters(building_count_small_temple_commerce_working, 0, BUILDING_CAPACITY),
    counters(building_count_small_temple_war_working, 0, BUILDING_CAPACITY),
    counters(building_count_small_temple_love_working, 0, BUILDING_CAPACITY),
    counters(building_count_large_temple_farm_working, 0, BUILDING_CAPACITY),
    counters(building_count_large_temple_ship_working, 0, BUILDING_CAPACITY),
    counters(building_count_large_temple_commerce_working, 0, BUILDING_CAPACITY),
    counters(building_count_large_temple_war_working, 0, BUILDING_CAPACITY),
    counters(building_count_large_temple_love_working, 0, BUILDING_CAPACITY),
    counters(coverage_theatre, 0, 100),
    counters(coverage_amphitheatre, 0, 100),
    counters(coverage_colosseum, 0, 100),
    counters(coverage_hospital, 0, 100),
    counters(coverage_hippodrome, 0, 100),
    counters(coverage_religion, 0, 100),
    counters(coverage_oracle, 0, 100),
    counters(coverage_school, 0, 100),
    counters(coverage_library, 0, 100),
    counters(coverage_academy, 0, 100),
    counters(figure_serial_counter, 0, INT32_MAX),
    counters(building_created_count, 0, INT32_MAX),
    counters(city_message_sequence, 0, INT32_MAX),
    counters(army_formation_counter, 0, INT16_MAX),
    counters(army_pass_counter, 0, 4),
    counters(earthquake_ticks, 0, CITY_COUNT_MAX),
    counters(earthquake_steps, 0, CITY_COUNT_MAX),
    counters(sentry_request_weeks, 0, 2),
    counters(figure_enemy_count, 0, FORMATION_CAPACITY),
    counters(formation_enemy_soldier_count, 0, FIGURE_CAPACITY),
    counters(formation_legions_with_soldiers, 0, FORMATION_CAPACITY),
    counters(formation_legion_strength, 0, 2 * FIGURE_CAPACITY),
    counters(formation_legion_count, 0, FORMATION_CAPACITY),
    counters(formation_legion_last_id, 0, FORMATION_CAPACITY - 1),
};

// A counter below its range goes to the low end, above it to the high end.
int32_t mend_counters() {
    int32_t mended = 0;
    for (const CounterRange& r : saved_counters)
        for (int32_t i = 0; i < r.count; i++) {
            int32_t& v = r.first[i];
            if (v >= r.lo && v <= r.hi) continue;
            v = v < r.lo ? r.lo : r.hi;
            mended++;
        }
    return mended;
}

// Every stored value of the committed rows that indexes a table or places a tile.
// 0 when the map geometry cannot be one of ours: the caller then puts the old
// state back.
int check_loaded(const char* name) {
    if (savegame_version != SAVEGAME_VERSION) {
        log_line("ERR:Saved game of an unknown version ", name, log_number(savegame_version));
        return 0;
    }
    if (!mapfile_check_settings(&scenario_settings, name)) return 0;
    int32_t mended = 0;
    mended += mend_value(&city_current, 1, 1, 1);
    if (cityview_orientation != 0 && cityview_orientation != 2 && cityview_orientation != 4 &&
        cityview_orientation != 6) {
        cityview_orientation = 0;  // a stored 7 shows the view at orientation 0
        mended++;
    }
    mended += mend_ids(map_building_ids, BUILDING_CAPACITY);
    mended += mend_ids(map_figure_ids, FIGURE_CAPACITY);
    mended += mend_ids(figure_route_owner, FIGURE_CAPACITY);
    mended += check_records();
    mended += check_grid_and_stores();
    mended += check_links();
    mended += mend_value(&empire_selected_object, 0, EMPIRE_OBJECT_COUNT, 0);
    mended += trade_tables_mend();
    // Amounts and counters after the ids: the trade cursors above name resources.
    mended += city_records_mend();
    mended += mend_counters();
    SavegameHeld& h = savegame_held;
    mended += mend_value(&formation_highest_id, 0, 49, 0);
    mended += formation_table_mend();
    mended += mend_value(&city_message_count, 0, CITY_MESSAGE_COUNT, 0);
    mended += mend_value(&city_message_last, -1, CITY_MESSAGE_COUNT - 1, -1);
    mended += city_messages_mend();
    mended += mend_value(&burning_ruins, 0, BUILDING_CAPACITY, 0);
    // The calendar: a tick, week or month outside its count starts it again.
    // The weeks elapsed and the year only count up; far from any game's they
    // would overflow, so they start from the map's first year.
    mended += mend_value(&tick, 0, SIM_TICKS_PER_WEEK - 1, 0);
    mended += mend_value(&week, 0, SIM_WEEKS_PER_MONTH - 1, 0);
    mended += mend_value(&month, 0, SIM_MONTHS_PER_YEAR - 1, 0);
    mended += mend_value(&weeks_elapsed, 0, SAVEGAME_WEEKS_MAX, 0);
    mended += mend_value(&year, -SAVEGAME_YEAR_MAX, SAVEGAME_YEAR_MAX, scenario_settings.start_year);
    mended += rand_mend_states(&rand_state_a, &rand_state_b);
    mended += map_camera_mend(&map_geometry.camera_x, &map_geometry.camera_y, name);
    // Tiles kept by the map events: inside the 162 x 162 grid or 0; the crack
    // tips start on the earthquake point, -1 on a map that has none.
    for (int32_t* v : {&h.entry_sign_x, &h.entry_sign_y, &h.exit_sign_x, &h.exit_sign_y})
        mended += mend_value(v, 0, MAP_GRID_SIDE - 1, 0);
    for (auto& head : earthquake_heads)
        for (int32_t& v : head) mended += mend_value(&v, -1, MAP_GRID_SIDE - 1, -1);
    mended += mend_value(&h.entry_sign_offset, 0, MAP_GRID_TILES - 1, 0);
    mended += mend_value(&h.exit_sign_offset, 0, MAP_GRID_TILES - 1, 0);
    h.file_current_name[sizeof h.file_current_name - 1] = 0;
    h.governor_name_block[sizeof h.governor_name_block - 1] = 0;
    if (mended) log_line("ERR:Saved game values out of range mended ", name, log_number(mended));
    mapfile_apply_geometry(scenario_settings);
    return 1;
}

// Stages, checks and commits one saved game of size bytes; 1 on success, and on
// failure the running game is untouched.
int read_game(const uint8_t* data, size_t size, const char* name) {
    size_t pos = 0;
    if (size == 0 || !save_rows_read(savegame_blocks, data, size, &pos, savegame_stage.data(), savegame_stage.size())) {
        log_line("ERR:Saved game short or damaged ", name,
                 log_number(size > SAVEGAME_FILE_MAX ? int32_t(SAVEGAME_FILE_MAX) : int32_t(size)));
        return 0;
    }
    save_rows_gather(savegame_blocks, savegame_backup.data(), savegame_backup.size());
    save_rows_commit(savegame_blocks, savegame_stage.data(), savegame_stage.size());
    rand_states_loaded();
    if (!check_loaded(name)) {
        save_rows_commit(savegame_blocks, savegame_backup.data(), savegame_backup.size());
        return 0;
    }
    return 1;
}

// Reads one saved game at offset of a file, then rebuilds the city from it.
// 1 on success; on failure the running game is untouched.
int load_at(const char* name, int32_t offset, int stop_music) {
    int32_t n = file_read_at(name, savegame_file.data(), savegame_file.size(), offset);
    if (!read_game(savegame_file.data(), n > 0 ? size_t(n) : 0, name)) return 0;
    if (stop_music) sound_stream_stop(0);
    savegame_after_load();
    return 1;
}

}  // namespace

int savegame_save(const char* name) {
    file_dir_restore();
    savegame_version = SAVEGAME_VERSION;
    size_t n = 0;
    if (!save_rows_write_memo(savegame_blocks, savegame_file.data(), savegame_file.size(), &n,
                              &savegame_memo) ||
        !file_write_replace(name, savegame_file.data(), n)) {
        log_line("ERR:Could not save game ", name, 0);
        return 1;
    }
    return 0;
}

int savegame_load(const char* name) {
    file_dir_restore();
    return load_at(name, 0, 1) ? 0 : 1;
}

int savegame_read_bytes(const uint8_t* data, size_t size, const char* name) {
    return read_game(data, size, name) ? 0 : 1;
}

int savegame_load_mission(int32_t pack) {
    const char* const* packs = savegame_pack_names;
    if (pack < 0 || pack >= SAVEGAME_MISSION_PACKS) {
        log_line("ERR:No such mission pack ", nullptr, log_number(pack));
        return 0;
    }
    file_dir_restore();
    int32_t index = scenario_mission_index;
    if (index < 0 || index > 0x7FFFFFFF / 4) {
        log_line("ERR:Mission index outside every pack ", packs[pack], log_number(index));
        return 0;
    }
    int32_t offset = 0;
    if (file_read_at(packs[pack], &offset, 4, index * 4) != 4) {
        log_line("ERR:Mission pack missing or too short for mission ", packs[pack], log_number(index));
        return 0;
    }
    if (offset <= 0) {
        log_line("ERR:Mission pack holds no game for mission ", packs[pack], log_number(index));
        return 0;
    }
    return load_at(packs[pack], offset, 0);
}

void savegame_after_load() {
    // The population's age draws read the recent random values.
    rand_restore_from_states();
    empire_current = scenario_settings.empire_id;
    city_count_active();
    empire_load(1);
    empire_number_legion_markers(1);
    empire_number_enemy_markers(1);
    // Geometry, orientation and the off-map border were set from the play copy by
    // the checks before this runs.
    map_geometry.map_rotation = cityview_orientation;
    cityview_build_table(cityview_orientation, 0);
    building_refresh_oriented_graphics();
    camera_clamp();
    route_grid_clear_citizen();
    route_grid_build_citizen();
    route_grid_build_water();
    route_grid_build_noncitizen();
    route_grid_build_walls();
    figure_route_pool_release_orphans();
    network_update_roads();
    building_refresh_road_access();
    granaries_list_spare();
    risk_list_burning_ruins();
    // The saved game keeps no fire direction: the city before must not choose
    // where this one's first fires spread.
    fire_spread_direction = 0;
    buildmenu_compute_enables();
    buildmenu_buttons_update();
    city_message_problems_reset();
    citysound_init();
    citysound_music_reset();
    undo_valid = 0;
    // The overlay menu keeps no previous choice of its own yet; when it does,
    // that one goes back to 0 here too.
    map_style = OVERLAY_NONE;
    // The mission of a loaded game has started: the briefing must not start it again.
    briefing_started = 1;
    briefing_start_refused = 0;
    city_current_record().tutorial_fire_stage_done = 1;
    city_current_record().tutorial_health_stage_done = 1;
    gfx_load_climate(scenario_settings.climate);
    gfx_dress_enemies(scenario_settings.enemy_id);
    trade_find_threatened_city();
    terrain_gardens_from_images();
    terrain_counters_from_pictures();
    city_message_list_scroll = 0;
    city_message_list_max_scroll = 0;
    settings_game_paused = 0;
}

void savegame_autosave_rank() {
    // A map editor writing a rank save would block the player's real one later.
    if (editor_mode) return;
    CityRecord& city = city_current_record();
    if (city.rank_autosave_done) return;
    city.rank_autosave_done = 1;
    int32_t rank = scenario_rank < 0 ? 0 : scenario_rank > 11 ? 11 : scenario_rank;
    if (!file_exists(savegame_rank_names[rank])) savegame_save(savegame_rank_names[rank]);
}
