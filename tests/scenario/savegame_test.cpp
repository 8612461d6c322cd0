#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/frame.h"
#include "app/savegame.h"
#include "app/savegame_holder.h"
#include "graphics/gfx_load.h"
#include "scenario/invasion.h"
#include "city/water_supply.h"
#include "city/risk.h"
#include "figures/formation_army.h"
#include "city/map_events.h"
#include "city/sim_tick.h"
#include "cityview/overlay.h"
#include "map/undo.h"
#include "ui/message_list.h"
#include "ui/mission_screens.h"
#include "map/building.h"
#include "map/city_record.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "fuzz_seed.h"
#include "map/grid.h"
#include "map/storage_settings.h"
#include "scenario/chunk.h"
#include "scenario/trade.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "shell/random.h"
#include "shell/settings.h"
#include "test_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes current_rows() {
    Bytes v(SAVEGAME_BLOCK_BYTES);
    EXPECT_EQ(save_rows_gather(savegame_blocks, v.data(), v.size()), SAVEGAME_BLOCK_BYTES);
    return v;
}

void fill_rows(uint8_t seed) {
    Bytes v(SAVEGAME_BLOCK_BYTES);
    for (size_t i = 0; i < v.size(); i++) v[i] = uint8_t((i * 31 + seed) % 3);
    save_rows_commit(savegame_blocks, v.data(), v.size());
}

// A game whose every row holds data and whose indexes are all valid: a save and a
// load bring the pattern into range once, so later round trips must be exact.
void make_game(const char* name) {
    fill_rows(1);
    map_geometry_set_size(100, 100);
    scenario_settings.map_width = 100;
    scenario_settings.map_height = 100;
    scenario_settings.map_start_offset = map_geometry.map_start_offset;
    scenario_settings.map_row_skip = map_geometry.map_row_skip;
    city_current = 1;
    // A turned view: its cell table once stepped a row past its end here.
    cityview_orientation = 2;
    ASSERT_EQ(savegame_save(name), 0);
    ASSERT_EQ(savegame_load(name), 0);
}

TEST(SaveGame, TableHas299RowsOf1255013BytesWith27Chunks) {
    int rows = 0, chunks = 0;
    size_t bytes = 0;
    for (const SaveBlockEntry* r = savegame_blocks; r->length; r++) {
        rows++;
        chunks += r->compressed;
        bytes += size_t(r->length);
        EXPECT_LE(size_t(r->length), CHUNK_MAX);
    }
    EXPECT_EQ(rows, SAVEGAME_ROWS);
    EXPECT_EQ(chunks, SAVEGAME_CHUNK_ROWS);
    EXPECT_EQ(bytes, SAVEGAME_BLOCK_BYTES);
    EXPECT_EQ(savegame_blocks[0].compressed + savegame_blocks[1].compressed, 0);
    EXPECT_EQ(savegame_blocks[120].block, &scenario_settings);
    EXPECT_EQ(savegame_blocks[298].block, &savegame_held.spare_word);
}

TEST(SaveGame, WrittenAndReadBackRestoresEveryRow) {
    TestDir dir;
    test_copy_kit();
    make_game("a.sav");
    savegame_held.spare_word = 0x5A5A;
    ASSERT_EQ(savegame_save("b.sav"), 0);
    const Bytes saved = current_rows();
    const std::string file = test_read_file("b.sav");
    EXPECT_LT(file.size(), SAVEGAME_BLOCK_BYTES);  // the chunks shrank
    fuzz_seed_write("savegame_load", "b.sav", file.data(), file.size());
    EXPECT_EQ(savegame_version, SAVEGAME_VERSION);
    int32_t version = 0;
    std::memcpy(&version, file.data() + 4, 4);  // row 1, raw behind the mission index
    EXPECT_EQ(version, 102);
    uint32_t first_chunk = 0;
    std::memcpy(&first_chunk, file.data() + 8, 4);
    EXPECT_LT(first_chunk, 52488u);  // map_images, imploded

    fill_rows(2);
    ASSERT_EQ(savegame_load("b.sav"), 0);
    EXPECT_TRUE(current_rows() == saved);
    EXPECT_EQ(savegame_held.spare_word, 0x5A5A);
    ASSERT_EQ(savegame_save("c.sav"), 0);
    EXPECT_EQ(test_read_file("c.sav"), file);
}

TEST(SaveGame, DamagedFilesLeaveTheGameAsItWas) {
    TestDir dir;
    test_copy_kit();
    make_game("good.sav");
    const std::string good = test_read_file("good.sav");
    scenario_settings.map_width = 170;
    ASSERT_EQ(savegame_save("wide.sav"), 0);
    scenario_settings.map_width = INT32_MAX;
    ASSERT_EQ(savegame_save("widest.sav"), 0);
    scenario_settings.map_width = 100;
    std::string other_version = good;
    other_version[4] = 101;
    // The first chunk (map_images) starts after the two raw words.
    std::string big_chunk = good;
    uint32_t huge = 700000;
    std::memcpy(&big_chunk[8], &huge, 4);
    std::string bad_stream = good;
    bad_stream[12] = 1;  // text-mode header in the first chunk
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"empty", ""},
        {"two words only", good.substr(0, 8)},
        {"cut in a chunk", good.substr(0, 40)},
        {"cut one byte short", good.substr(0, good.size() - 1)},
        {"chunk size past its row", big_chunk},
        {"broken chunk", bad_stream},
        {"map of 170 tiles", test_read_file("wide.sav")},
        {"map as wide as the field holds", test_read_file("widest.sav")},
        {"version 101", other_version},
    };
    ASSERT_EQ(savegame_load("good.sav"), 0);
    const Bytes before = current_rows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_write_file("bad.sav", c.bytes);
        EXPECT_EQ(savegame_load("bad.sav"), 1);
        EXPECT_TRUE(current_rows() == before);
    }
    EXPECT_EQ(savegame_load("missing.sav"), 1);
}

// What a load sets that no row stores, by the rebuild's list: no overlay, the
// mission's briefing counted as started, the message list at its top, the undo
// gone, the tutorial's fire and health stages done, the game running.
TEST(SaveGame, TheRebuildAfterALoadResetsWhatNoRowStores) {
    TestDir dir;
    test_copy_kit();
    make_game("state.sav");
    struct Value {
        const char* name;
        int32_t* value;
        int32_t before_load, after_load;
    };
    int32_t fire = 0, health = 0, paused = 0;
    const Value values[] = {
        {"map_style", &map_style, OVERLAY_WATER, 0},
        {"briefing_started", &briefing_started, 0, 1},
        {"city_message_list_scroll", &city_message_list_scroll, 3, 0},
        {"city_message_list_max_scroll", &city_message_list_max_scroll, 7, 0},
        {"undo_valid", &undo_valid, 1, 0},
        {"tutorial_fire_stage_done", &fire, 0, 1},
        {"tutorial_health_stage_done", &health, 0, 1},
        {"settings_game_paused", &paused, 1, 0},
    };
    // The two tutorial stages live in the city record, a row: saved as 0.
    city_current_record().tutorial_fire_stage_done = 0;
    city_current_record().tutorial_health_stage_done = 0;
    ASSERT_EQ(savegame_save("state.sav"), 0);
    for (const Value& v : values) *v.value = v.before_load;
    settings_game_paused = 1;
    ASSERT_EQ(savegame_load("state.sav"), 0);
    fire = city_current_record().tutorial_fire_stage_done;
    health = city_current_record().tutorial_health_stage_done;
    paused = settings_game_paused;
    for (const Value& v : values) EXPECT_EQ(*v.value, v.after_load) << v.name;
    briefing_started = 0;
    map_style = 0;
}

TEST(SaveGame, StoredIndexesAreBroughtIntoRange) {
    TestDir dir;
    test_copy_kit();
    make_game("base.sav");
    cityview_orientation = 7;
    city_current = 0;
    map_building_ids[500] = 2000;
    map_figure_ids[501] = -3;
    trade_trader_cursor = 100;
    std::memset(savegame_held.file_current_name, 'x', sizeof savegame_held.file_current_name);
    building_records[7].state = 1;
    building_records[7].type = 500;
    building_records[8].state = 1;
    building_records[8].type = 10;
    building_records[8].x = 10;
    building_records[8].y = 10;
    building_records[8].grid_offset = 2000;
    building_records[8].next_part_building_id = 3000;
    figure_records[9].state = 1;
    figure_records[9].type = 1;
    figure_records[9].grid_offset = -5;
    figure_records[10].state = 1;
    figure_records[10].type = 1;
    figure_records[10].grid_offset = 1000;
    figure_records[10].route_id = 600;
    ASSERT_EQ(savegame_save("odd.sav"), 0);
    ASSERT_EQ(savegame_load("odd.sav"), 0);
    EXPECT_EQ(cityview_orientation, 0);
    EXPECT_EQ(map_geometry.map_rotation, 0);
    EXPECT_EQ(city_current, 1);
    EXPECT_EQ(map_building_ids[500], 0);
    EXPECT_EQ(map_figure_ids[501], 0);
    EXPECT_EQ(trade_trader_cursor, 0);
    EXPECT_EQ(savegame_held.file_current_name[64], 0);
    EXPECT_EQ(building_records[7].state, 0);  // unknown type: freed
    EXPECT_EQ(building_records[8].state, 1);
    EXPECT_EQ(building_records[8].next_part_building_id, 0);
    EXPECT_EQ(figure_records[9].state, 0);  // off the grid: freed
    EXPECT_EQ(figure_records[10].route_id, 0);
    EXPECT_EQ(map_terrain[0], TERRAIN_OFF_MAP);
    EXPECT_NE(test_read_file("status.txt").find("ERR:Saved game values out of range mended"),
              std::string::npos);
}

// The calendar of a damaged game: a tick, week or month outside its count
// starts it again, a count that would overflow starts from the beginning, and
// a dead random generator gets its seed.
TEST(SaveGame, CalendarAndRandomStatesAreBroughtIntoRange) {
    TestDir dir;
    test_copy_kit();
    make_game("base.sav");
    scenario_settings.start_year = -250;
    struct Case {
        const char* name;
        int32_t* value;
        int32_t stored, loaded;
    } cases[] = {
        {"tick 50", &tick, 50, 0},
        {"tick -1", &tick, -1, 0},
        {"tick 49", &tick, 49, 49},
        {"week 16", &week, 16, 0},
        {"week 15", &week, 15, 15},
        {"month 12", &month, 12, 0},
        {"month -5", &month, -5, 0},
        {"month 11", &month, 11, 11},
        {"weeks elapsed at the top", &weeks_elapsed, 0x7FFFFFFF, 0},
        {"weeks elapsed below 0", &weeks_elapsed, -1, 0},
        {"year past any game", &year, 0x7FFFFFFF, -250},
        {"year far before", &year, -2000000, -250},
        {"year 1", &year, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tick = week = month = weeks_elapsed = 0;
        year = -250;
        *c.value = c.stored;
        ASSERT_EQ(savegame_save("calendar.sav"), 0);
        *c.value = 7;
        ASSERT_EQ(savegame_load("calendar.sav"), 0);
        EXPECT_EQ(*c.value, c.loaded);
    }
    rand_state_a = 0;
    rand_state_b = 0x1234;
    ASSERT_EQ(savegame_save("dead.sav"), 0);
    ASSERT_EQ(savegame_load("dead.sav"), 0);
    EXPECT_EQ(rand_state_a, 0x54657687u);
    EXPECT_EQ(rand_state_b, 0x1234u);
    EXPECT_NE(test_read_file("status.txt").find("ERR:Saved game values out of range mended"),
              std::string::npos);
    tick = week = month = weeks_elapsed = 0;
}

// The four crack tips start on the earthquake point, which a map without an
// earthquake leaves at -1: such a game loads as it was saved, with no mend
// logged, and only a tip beyond the grid is cut.
TEST(SaveGame, UnsetEarthquakeTipsLoadAsSaved) {
    TestDir dir;
    test_copy_kit();
    make_game("base.sav");
    const size_t logged = test_read_file("status.txt").size();  // make_game's own mend
    for (auto& head : earthquake_heads) head[0] = head[1] = -1;
    ASSERT_EQ(savegame_save("quiet.sav"), 0);
    for (auto& head : earthquake_heads) head[0] = head[1] = 5;
    ASSERT_EQ(savegame_load("quiet.sav"), 0);
    for (auto& head : earthquake_heads) {
        EXPECT_EQ(head[0], -1);
        EXPECT_EQ(head[1], -1);
    }
    EXPECT_EQ(test_read_file("status.txt").find("out of range mended", logged), std::string::npos);

    earthquake_heads[2][0] = 161;
    earthquake_heads[2][1] = 162;
    ASSERT_EQ(savegame_save("far.sav"), 0);
    ASSERT_EQ(savegame_load("far.sav"), 0);
    EXPECT_EQ(earthquake_heads[2][0], 161);
    EXPECT_EQ(earthquake_heads[2][1], -1);
    EXPECT_NE(test_read_file("status.txt").find("out of range mended", logged), std::string::npos);
}

// Every id that points from one table into another is cut to 0 when it
// points outside that table; stores and storage records are paired again.
TEST(SaveGame, CrossTableIdsAreCutAndStoresGetTheirSettingsBack) {
    TestDir dir;
    test_copy_kit();
    make_game("base.sav");
    for (BuildingRecord& b : building_records) b.state = 0;
    for (FigureRecord& f : figure_records) f.state = 0;
    for (StorageSettings& s : storage_settings) s.in_use = 0;
    auto building = [](int32_t id, int16_t type) -> BuildingRecord& {
        BuildingRecord& b = building_records[id];
        b.state = BUILDING_STATE_IN_USE;
        b.type = type;
        // Each on a tile of its own: buildings on one tile would not all stay.
        b.size = 1;
        b.x = static_cast<decltype(b.x)>(2 * id);
        b.y = 20;
        b.grid_offset = int16_t(map_grid_offset(2 * id, 20));
        b.storage_id = 0;
        return b;
    };
    auto figure = [](int32_t id) -> FigureRecord& {
        FigureRecord& f = figure_records[id];
        f.state = FIGURE_STATE_ALIVE;
        f.type = FIGURE_PREFECT;
        f.x = f.y = 20;
        f.grid_offset = int16_t(map_grid_offset(20, 20));
        return f;
    };
    building(11, BUILDING_PREFECTURE).formation_id = 50;
    building(12, BUILDING_PREFECTURE).city_id = 7;
    building(13, BUILDING_DOCK).dock_boat_id = 1000;
    building_records[13].dock_docker_ids[1] = -2;
    building(14, BUILDING_GRANARY).storage_id = 230;       // outside the table
    building(15, BUILDING_WAREHOUSE).storage_id = 40;      // its record released
    building(16, BUILDING_GRANARY).storage_id = 40;        // claims the same record
    storage_settings[90].in_use = 1;                       // owned by no store
    storage_settings[40].resource_mode[3] = STORAGE_REFUSE;
    figure(21).formation_id = -1;
    figure(22).trader_id = 100;
    figure(23).empire_city_id = 41;
    figure(24).immigrant_to = 2000;
    figure(25).targeted_by_figure_id = 1000;
    figure(26).attacker_id2 = -9;
    figure(27).opponent_id = 1234;
    // Off the grid, as a fishing marker circling past the edge: kept whole.
    figure(28).grid_offset = -1;
    figure_records[28].x = 3;
    figure_records[28].y = 254;
    ASSERT_EQ(savegame_save("odd.sav"), 0);
    ASSERT_EQ(savegame_load("odd.sav"), 0);

    EXPECT_EQ(building_records[11].formation_id, 0);
    EXPECT_EQ(building_records[12].city_id, CITY_PLAYER);
    EXPECT_EQ(building_records[13].dock_boat_id, 0);
    EXPECT_EQ(building_records[13].dock_docker_ids[1], 0);
    EXPECT_EQ(building_records[15].storage_id, 40);
    EXPECT_EQ(storage_settings[40].in_use, 1);
    EXPECT_EQ(storage_settings[40].resource_mode[3], STORAGE_REFUSE);  // the settings it kept
    EXPECT_EQ(storage_settings[90].in_use, 0);
    // The granaries without a record of their own take the first free ones.
    EXPECT_EQ(building_records[14].storage_id, 1);
    EXPECT_EQ(building_records[16].storage_id, 2);
    for (int32_t s : {1, 2}) EXPECT_EQ(storage_settings[s].in_use, 1) << s;
    EXPECT_EQ(figure_records[21].formation_id, 0);
    EXPECT_EQ(figure_records[22].trader_id, 0);
    EXPECT_EQ(figure_records[23].empire_city_id, 0);
    EXPECT_EQ(figure_records[24].immigrant_to, 0);
    EXPECT_EQ(figure_records[25].targeted_by_figure_id, 0);
    EXPECT_EQ(figure_records[26].attacker_id2, 0);
    EXPECT_EQ(figure_records[27].opponent_id, 0);
    EXPECT_EQ(figure_records[28].state, FIGURE_STATE_ALIVE);
    EXPECT_EQ(figure_records[28].y, 254);
    // Mended once, the game saves and loads again exactly.
    ASSERT_EQ(savegame_save("mended.sav"), 0);
    const Bytes mended = current_rows();
    ASSERT_EQ(savegame_load("mended.sav"), 0);
    EXPECT_TRUE(current_rows() == mended);
}

// The ids kept outside the building and figure records, each damaged in a
// file: cut to 0 on loading, and the rest of the row loads as saved.
TEST(SaveGame, IdsOutsideTheRecordsAreCut) {
    TestDir dir;
    test_copy_kit();
    make_game("base.sav");
    CityRecord& city = city_current_record();
    struct Field {
        const char* name;
        void (*damage)();
        int32_t (*read)();
    };
    const Field fields[] = {
        {"the senate", [] { city_current_record().senate_building_id = 2000; },
         [] { return city_current_record().senate_building_id; }},
        {"the barracks", [] { city_current_record().barracks_building_id = -4; },
         [] { return city_current_record().barracks_building_id; }},
        {"the trade centre", [] { city_current_record().trade_centre_id = 70000; },
         [] { return city_current_record().trade_centre_id; }},
        {"the second dock", [] { city_current_record().docks_list[1] = 2001; },
         [] { return int32_t(city_current_record().docks_list[1]); }},
        {"an army's lead formation", [] { army_lead_formation[3] = 50; }, [] { return army_lead_formation[3]; }},
        {"an army's target", [] { army_target_building[24] = -1; }, [] { return army_target_building[24]; }},
        {"a burning ruin listed", [] { risk_burning_ruin_list[7] = 2000; },
         [] { return int32_t(risk_burning_ruin_list[7]); }},
        {"a well listed", [] { water_well_list[0] = -300; }, [] { return int32_t(water_well_list[0]); }},
        {"a warning's empire object", [] { invasion_warnings[5].empire_object = 200; },
         [] { return int32_t(invasion_warnings[5].empire_object); }},
        {"a tower's ballista", [] {
             BuildingRecord& b = building_records[30];
             b.state = BUILDING_STATE_IN_USE;
             b.type = BUILDING_TOWER;
             b.house_size = 0;
             b.x = b.y = 20;
             b.grid_offset = int16_t(map_grid_offset(20, 20));
             b.figure_id4 = 1000;
         },
         [] { return int32_t(building_records[30].figure_id4); }},
    };
    // In range, the same ids load as saved.
    city.senate_building_id = 17;
    city.docks_list[1] = 1999;
    army_lead_formation[3] = 49;
    water_well_list[1] = 12;
    ASSERT_EQ(savegame_save("good.sav"), 0);
    for (const Field& f : fields) f.damage();
    ASSERT_EQ(savegame_save("odd.sav"), 0);
    ASSERT_EQ(savegame_load("odd.sav"), 0);
    for (const Field& f : fields) EXPECT_EQ(f.read(), 0) << f.name;
    EXPECT_EQ(army_lead_formation[4], 0);
    EXPECT_EQ(water_well_list[1], 12);
    ASSERT_EQ(savegame_load("good.sav"), 0);
    EXPECT_EQ(city_current_record().senate_building_id, 17);
    EXPECT_EQ(city_current_record().docks_list[1], 1999);
    EXPECT_EQ(army_lead_formation[3], 49);
    // A house keeps its tax income in the ballista's bytes: never cut.
    BuildingRecord& house = building_records[31];
    house.state = BUILDING_STATE_IN_USE;
    house.type = static_cast<int16_t>(BUILDING_HOUSE_L0 + 5);
    house.house_size = 1;
    house.x = house.y = 22;
    house.grid_offset = int16_t(map_grid_offset(22, 22));
    house.house_tax_income = 3000;
    ASSERT_EQ(savegame_save("house.sav"), 0);
    ASSERT_EQ(savegame_load("house.sav"), 0);
    EXPECT_EQ(building_records[31].house_tax_income, 3000);
}

TEST(SaveGame, MissionPacksReadTheIndexedGame) {
    TestDir dir;
    test_copy_kit();
    make_game("m.sav");
    const Bytes saved = current_rows();
    std::string game = test_read_file("m.sav");
    // Index of three entries: mission 0 absent, mission 1 at 64, mission 2 past the end.
    std::string pack(64, '\0');
    int32_t at = 64, past = 1 << 30;
    std::memcpy(&pack[4], &at, 4);
    std::memcpy(&pack[8], &past, 4);
    test_write_file("mission1.pak", pack + game);
    struct Case {
        int32_t mission, pack, expected;
    };
    for (Case c : {Case{1, 0, 1}, Case{0, 0, 0}, Case{2, 0, 0}, Case{1, 1, 0}, Case{1, 5, 0},
                   Case{-1, 0, 0}, Case{1000, 0, 0}}) {
        SCOPED_TRACE(c.mission * 10 + c.pack);
        fill_rows(2);
        scenario_mission_index = c.mission;
        EXPECT_EQ(savegame_load_mission(c.pack), c.expected);
        if (c.expected) {
            EXPECT_TRUE(current_rows() == saved);
        }
    }
}

TEST(SaveGame, RankAutosaveOncePerCityNeverOverwritingNorInTheEditor) {
    TestDir dir;
    test_copy_kit();
    make_game("r.sav");
    struct Case {
        int32_t rank;
        const char* name;
    };
    for (Case c : {Case{14, "Praxil2.sav"}, Case{0, "Cittadino.sav"}, Case{5, "Procuratore.sav"}}) {
        SCOPED_TRACE(c.name);
        editor_mode = 0;
        scenario_rank = c.rank;
        city_current_record().rank_autosave_done = 0;
        savegame_autosave_rank();
        EXPECT_FALSE(test_read_file(c.name).empty());
        EXPECT_EQ(city_current_record().rank_autosave_done, 1);
    }
    // An existing rank file is kept.
    test_write_file("Cittadino.sav", "mine");
    scenario_rank = 0;
    city_current_record().rank_autosave_done = 0;
    savegame_autosave_rank();
    EXPECT_EQ(test_read_file("Cittadino.sav"), "mine");
    // The editor never writes one.
    editor_mode = 1;
    scenario_rank = 3;
    city_current_record().rank_autosave_done = 0;
    savegame_autosave_rank();
    EXPECT_TRUE(test_read_file("Architetto.sav").empty());
    EXPECT_EQ(city_current_record().rank_autosave_done, 0);
    editor_mode = 0;
}

}  // namespace

namespace {

TEST(SaveGame, AFailedSaveReportsItAndKeepsTheOldFile) {
    TestDir dir;
    test_write_file("old.sav", "previous game");
    EXPECT_EQ(savegame_save("no/such/folder/x.sav"), 1);
    EXPECT_EQ(test_read_file("old.sav"), "previous game");
    // A save over an existing file replaces it whole.
    EXPECT_EQ(savegame_save("old.sav"), 0);
    EXPECT_GT(test_read_file("old.sav").size(), 1000u);
}

}  // namespace

namespace {

// The file a writer with no memory of earlier saves makes of the game as it stands.
std::string fresh_file() {
    std::string file(SAVEGAME_FILE_MAX, '\0');
    size_t n = 0;
    EXPECT_EQ(save_rows_write(savegame_blocks, reinterpret_cast<uint8_t*>(file.data()), file.size(), &n), 1);
    file.resize(n);
    return file;
}

// The autosave stores the chunk rows a month left alone as it stored them the
// last time: every file must still be byte for byte the one a fresh writer makes.
TEST(SaveGame, EverySaveWritesWhatAFreshWriterWrites) {
    TestDir dir;
    test_copy_kit();
    make_game("start.sav");
    const int32_t tile = map_grid_offset(20, 30);
    const uint16_t image = map_images[tile];
    struct Step {
        const char* name;
        void (*change)();
    };
    static int32_t changed_tile;
    static uint16_t old_image;
    changed_tile = tile;
    old_image = image;
    const Step steps[] = {
        {"saved as loaded", [] {}},
        {"nothing changed", [] {}},
        {"one tile's picture", [] { map_images[changed_tile] = uint16_t(old_image + 7); }},
        {"one byte of a figure record", [] { reinterpret_cast<uint8_t*>(&figure_records[5])[9] ^= 0x10; }},
        {"a raw row only", [] { tick = (tick + 1) % SIM_TICKS_PER_WEEK; }},
        {"the picture back as it was", [] { map_images[changed_tile] = old_image; }},
        {"the last row's last byte", [] {
             const SaveBlockEntry* last = nullptr;
             for (const SaveBlockEntry* r = savegame_blocks; r->length; r++)
                 if (r->compressed) last = r;
             static_cast<uint8_t*>(last->block)[last->length - 1] ^= 1;
         }},
        {"every row anew", [] { fill_rows(2); }},
        {"after loading the first game", [] { ASSERT_EQ(savegame_load("start.sav"), 0); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        ASSERT_EQ(savegame_save("month.sav"), 0);
        EXPECT_TRUE(test_read_file("month.sav") == fresh_file());
    }
}

// A memo too small for the rows keeps nothing and changes nothing.
TEST(SaveGame, AMemoTooSmallForTheRowsKeepsNothing) {
    TestDir dir;
    make_game("start.sav");
    std::vector<uint8_t> blocks(1000), chunks(SAVEGAME_FILE_MAX), out(SAVEGAME_FILE_MAX);
    SaveRowsMemo memo{blocks.data(), blocks.size(), chunks.data(), chunks.size(), nullptr, 0, {}};
    for (int pass = 0; pass < 2; pass++) {
        size_t n = 0;
        ASSERT_EQ(save_rows_write_memo(savegame_blocks, out.data(), out.size(), &n, &memo), 1);
        EXPECT_EQ(memo.rows, 0);
        EXPECT_TRUE(std::string(out.begin(), out.begin() + long(n)) == fresh_file());
    }
    // Room for every row: the second pass copies them all from the memo.
    std::vector<uint8_t> all(SAVEGAME_BLOCK_BYTES);
    memo = {all.data(), all.size(), chunks.data(), chunks.size(), nullptr, 0, {}};
    for (int pass = 0; pass < 2; pass++) {
        size_t n = 0;
        ASSERT_EQ(save_rows_write_memo(savegame_blocks, out.data(), out.size(), &n, &memo), 1);
        EXPECT_EQ(memo.rows, SAVEGAME_CHUNK_ROWS);
        EXPECT_TRUE(std::string(out.begin(), out.begin() + long(n)) == fresh_file());
    }
    // An output with no room fails and forgets.
    size_t n = 0;
    EXPECT_EQ(save_rows_write_memo(savegame_blocks, out.data(), 100, &n, &memo), 0);
    EXPECT_EQ(memo.rows, 0);
}

}  // namespace

namespace {

// A saved game of a nation whose pictures are refused: the load says so and
// the invaders wear the shared set of start-up, not the nation's loaded before.
TEST(SaveGame, AGameWhoseNationsPicturesAreRefusedDressesItsInvadersInTheSharedSet) {
    TestDir dir;
    test_copy_kit();
    ASSERT_EQ(savegame_load("demo.sav"), 0);
    const int32_t nation = scenario_settings.enemy_id, other = (nation + 1) % GFX_ENEMY_NATIONS;
    ASSERT_EQ(gfx_load_enemy_nation(other), 1);
    char index[32], pixels[32];
    gfx_enemy_nation_files(nation, screen_pixel_format, index, pixels, sizeof index);
    test_write_file(index, "");
    ASSERT_EQ(savegame_load("demo.sav"), 0);
    EXPECT_EQ(gfx_enemy_nation_loaded, -1);
    const std::string log = test_read_file("status.txt");
    EXPECT_NE(log.find("ERR:Enemy picture index missing or empty:"), std::string::npos) << log;
    EXPECT_NE(log.find("ERR:Pictures of the enemy nation not loaded " + std::to_string(nation)), std::string::npos)
        << log;
}

}  // namespace
