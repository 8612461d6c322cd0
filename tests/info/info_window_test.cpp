// What the information window computes, headless: what a right click on a
// tile opens, where the window goes, which figures it lists, and the
// sentences, pages, orders and callbacks chosen from the city's records.
#include <gtest/gtest.h>

#include <cstring>

#include "app/scenario_start.h"
#include "figures/figure.h"
#include "info/info_buildings.h"
#include "info/info_callbacks.h"
#include "info/info_commerce.h"
#include "info/info_house.h"
#include "info/info_legion.h"
#include "info/info_storage.h"
#include "info/info_terrain.h"
#include "info/info_window.h"
#include "map/building.h"
#include "scenario/empire.h"
#include "scenario/trade.h"
#include "map/city_record.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/map_saved.h"
#include "map/model.h"
#include "map/scenario_settings.h"
#include "map/storage_settings.h"
#include "map/terrain.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "new_map.h"
#include "test_dir.h"
#include "ui/button.h"
#include "ui/menu_items.h"
#include "ui/message_window.h"
#include "ui/sidepanel.h"
#include "ui/warnings.h"
#include "ui/window.h"

namespace {

// Tests in this fixture run on a fresh map with the editor off, an open side panel, no warnings
// and an empty info_context. The helpers place buildings and figures and imitate the click, so
// that a test can go through the same entry point as the game, info_window_open.
struct InfoCity : testing::Test {
    TestDir dir;
    int32_t saved_height = 0;
    void SetUp() override {
        test_copy_kit();
        test_new_map(2);
        editor_mode = 0;
        // The placement test changes the screen height, a global that outlives the test, so
        // TearDown puts it back.
        saved_height = screen_height;
        warning_count = 0;
        sidepanel_collapsed = 0;
        info_context = {};
    }
    void TearDown() override {
        editor_mode = 1;
        screen_height = saved_height;
        ui_window_id = WINDOW_CITY;
        info_context = {};
    }
    // Tests place things relative to the middle of the map, so that neighbouring tiles exist on
    // every side.
    static int32_t cx() { return map_geometry.map_width / 2; }
    static int32_t cy() { return map_geometry.map_height / 2; }
    // Turns tile coordinates into the index shared by the terrain, tile bits and bridge arrays.
    static size_t off(int32_t x, int32_t y) { return static_cast<size_t>(map_grid_offset(x, y)); }
    // Creates a building that a click can find: the record is marked in use and its id is written
    // on size x size tiles starting at x, y. Without the footprint the tile would not lead to the
    // record.
    static int32_t building(int16_t type, int32_t x, int32_t y, int32_t size) {
        int32_t id = building_create(1, type, x, y);
        building_records[id].state = BUILDING_STATE_IN_USE;
        footprint_add(id, x, y, size, size, 100, TERRAIN_BUILDING);
        return id;
    }
    static int32_t figure(int32_t type, int32_t x, int32_t y) { return figure_create(1, type, x, y, 0); }
    // Imitates a right click on a tile. The grid offset and the x and y are set together because
    // they describe the same tile. The result is 1 when the window opened and 0 when it was
    // refused.
    static int open_at(int32_t x, int32_t y) {
        map_geometry.cursor_grid_offset = map_grid_offset(x, y);
        map_geometry.cursor_x = x;
        map_geometry.cursor_y = y;
        return info_window_open();
    }
};

TEST_F(InfoCity, TheClickedTileChoosesTheTerrainKind) {
    const int32_t x = cx(), y = cy();
    struct Case {
        uint16_t terrain;
        uint8_t tile_bits, bridge;
        int32_t kind;
    };
    // Several rows set more than one terrain bit to fix which one wins: a bridge over water comes
    // before the water, trees before rock, and an aqueduct before the road and building bits on
    // the same tile. A plaza counts only without rock; with it the same tile bit gives the rock at
    // the map's edge. Meadow has no window of its own and reads as empty land.
    const Case cases[] = {
        {TERRAIN_WATER, 0, 1, INFO_TERRAIN_BRIDGE},          // a bridge over water
        {0, 0, 1, INFO_TERRAIN_EMPTY},                       // a bridge piece over land
        {TERRAIN_ROAD, TILE_PLAZA_OR_CRACK, 0, INFO_TERRAIN_PLAZA},
        {TERRAIN_ROAD | TERRAIN_ROCK, TILE_PLAZA_OR_CRACK, 0, INFO_TERRAIN_EDGE_ROCK},  // rock wins
        {TERRAIN_TREE | TERRAIN_ROCK, 0, 0, INFO_TERRAIN_TREES},
        {TERRAIN_ROCK, 0, 0, INFO_TERRAIN_ROCK},
        {TERRAIN_WATER, 0, 0, INFO_TERRAIN_WATER},
        {TERRAIN_SHRUB, 0, 0, INFO_TERRAIN_SHRUB},
        {TERRAIN_GARDEN, 0, 0, INFO_TERRAIN_GARDEN},
        {TERRAIN_ROAD, 0, 0, INFO_TERRAIN_ROAD},
        {TERRAIN_AQUEDUCT | TERRAIN_ROAD | TERRAIN_BUILDING, 0, 0, INFO_TERRAIN_AQUEDUCT},
        {TERRAIN_RUBBLE, 0, 0, INFO_TERRAIN_RUBBLE},
        {TERRAIN_WALL, 0, 0, INFO_TERRAIN_WALL},
        {TERRAIN_MEADOW, 0, 0, INFO_TERRAIN_EMPTY},
    };
    // All three map layers are written for each case, so nothing from the row before remains on
    // the tile.
    for (const Case& c : cases) {
        map_terrain[off(x, y)] = c.terrain;
        map_tile_bits[off(x, y)] = c.tile_bits;
        map_bridge[off(x, y)] = c.bridge;
        EXPECT_EQ(info_terrain_classify(map_grid_offset(x, y)), c.kind) << c.terrain;
    }
    // The tile becomes plain rock again, which the table showed to be INFO_TERRAIN_ROCK. A
    // different answer below can therefore come only from the flag's position.
    map_terrain[off(x, y)] = TERRAIN_ROCK;
    map_tile_bits[off(x, y)] = 0;
    map_bridge[off(x, y)] = 0;
    entry_flag_grid_offset = map_grid_offset(x, y);
    EXPECT_EQ(info_terrain_classify(map_grid_offset(x, y)), INFO_TERRAIN_ENTRY_FLAG);
    // The entry flag is taken away before the exit flag is put on the same tile; with both there,
    // the second check would depend on which is tested first.
    entry_flag_grid_offset = 0;
    exit_flag_grid_offset = map_grid_offset(x, y);
    EXPECT_EQ(info_terrain_classify(map_grid_offset(x, y)), INFO_TERRAIN_EXIT_FLAG);
    exit_flag_grid_offset = 0;
}

TEST_F(InfoCity, OpeningRefusesTheEditorAClickOffTheMapAndClearsWarnings) {
    // Offset 0 stands for a cursor that is not on the map.
    map_geometry.cursor_grid_offset = 0;
    EXPECT_EQ(info_window_open(), 0);
    // The tile itself is valid here, so the refusal comes from editor mode alone.
    editor_mode = 1;
    EXPECT_EQ(open_at(cx(), cy()), 0);
    editor_mode = 0;
    // While warnings are showing, a click on a valid tile returns 0 and the information window
    // does not open. With the count at 0 the same click succeeds.
    warning_count = 2;
    EXPECT_EQ(open_at(cx(), cy()), 0);
    EXPECT_NE(ui_window_id, WINDOW_INFO);
    warning_count = 0;
    EXPECT_EQ(open_at(cx(), cy()), 1);
    EXPECT_EQ(ui_window_id, WINDOW_INFO);
    EXPECT_EQ(info_context.info_kind, INFO_KIND_TERRAIN);
    EXPECT_EQ(info_context.info_terrain_kind, INFO_TERRAIN_EMPTY);
    // Opening only marks the sound as pending.
    EXPECT_EQ(info_window_sound_pending, 1);
}

TEST_F(InfoCity, FortGroundsWarehouseSpacesAndHippodromePartsShowTheirMainBuilding) {
    // The fort covers three tiles from cx - 10, so its ground of four tiles starts right beside it
    // at cx - 7.
    const int32_t fort = building(BUILDING_FORT, cx() - 10, cy(), 3);
    building_records[fort].formation_id = 12;
    const int32_t ground = building(BUILDING_FORT_GROUND, cx() - 7, cy(), 4);
    // This link is what leads from the ground to the fort; a click on the ground has nothing else
    // that names the main building.
    building_records[ground].prev_part_building_id = static_cast<int16_t>(fort);
    // The click lands on the second column and row of the ground, yet the building, the formation
    // and the tile shown are the fort's. The tile is the fort's own corner, cx - 10, and not the
    // one clicked.
    ASSERT_EQ(open_at(cx() - 6, cy() + 1), 1);
    EXPECT_EQ(info_context.info_building_id, fort);
    EXPECT_EQ(info_context.info_formation_id, 12);
    EXPECT_EQ(info_context.info_tile_x, cx() - 10);

    const int32_t store = building(BUILDING_WAREHOUSE, cx() + 2, cy() + 6, 1);
    const int32_t space = building(BUILDING_WAREHOUSE_SPACE, cx() + 3, cy() + 6, 1);
    // The parts are linked in both directions, as a chain: the store names its space as next and
    // the space names the store as previous.
    building_records[store].next_part_building_id = static_cast<int16_t>(space);
    building_records[space].prev_part_building_id = static_cast<int16_t>(store);
    ASSERT_EQ(open_at(cx() + 3, cy() + 6), 1);
    EXPECT_EQ(info_context.info_building_id, store);
}

TEST_F(InfoCity, AFreeRecordUnderTheTileClosesBackToTheCity) {
    const int32_t id = building(BUILDING_MARKET, cx(), cy(), 2);
    // The footprint stays on the map, so the tile still names this id although its record is free.
    // The click must then end in the city view instead of a window on a dead record.
    building_records[id].state = BUILDING_STATE_FREE;
    EXPECT_EQ(open_at(cx(), cy()), 0);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
}

TEST_F(InfoCity, FiguresAreCollectedInVisitingOrderUpToSeven) {
    const int32_t x = cx(), y = cy();
    // Visiting order: the tile, north, south, east, west, then the diagonals.
    const int32_t centre = figure(FIGURE_PREFECT, x, y);
    // A dying figure, a map flag and a figure marked for removal are left out and use up none of
    // the seven places. The first two share the clicked tile, so they would come early if they
    // counted.
    const int32_t dying = figure(FIGURE_ENGINEER, x, y);
    figure_records[dying].action_state = FIGURE_ACTION_DYING;
    const int32_t flag = figure(FIGURE_MAP_FLAG, x, y);
    // The neighbours are created in another order than they are visited, so a list sorted by
    // creation or by id would not match.
    const int32_t east = figure(FIGURE_DOCTOR, x + 1, y);
    const int32_t north = figure(FIGURE_BARBER, x, y - 1);
    const int32_t diag = figure(FIGURE_PRIEST, x + 1, y + 1);  // the last diagonal: the eighth, left out
    const int32_t south = figure(FIGURE_TEACHER, x, y + 1);
    const int32_t west = figure(FIGURE_SURGEON, x - 1, y);
    const int32_t gone = figure(FIGURE_ACTOR, x - 1, y - 1);
    figure_records[gone].state = FIGURE_STATE_REMOVE;
    const int32_t d2 = figure(FIGURE_LIBRARIAN, x + 1, y - 1);
    const int32_t d3 = figure(FIGURE_GLADIATOR, x - 1, y + 1);
    (void)flag;
    info_collect_figures(map_grid_offset(x, y));
    ASSERT_EQ(info_context.info_figure_count, 7);
    // The clicked tile comes first, then north, south, east and west, then the diagonals. With the
    // removed figure skipped, d2 and d3 fill places six and seven.
    const int32_t want[7] = {centre, north, south, east, west, d2, d3};
    for (int i = 0; i < 7; i++) EXPECT_EQ(info_context.info_figure_ids[i], want[i]) << i;
    // The whole id array is searched, so the eighth figure must not show up in any slot.
    for (int32_t id : info_context.info_figure_ids) EXPECT_NE(id, diag);
}

TEST_F(InfoCity, ASoldierBesideAHouseTurnsItIntoTheLegionWindow) {
    const int32_t house = building(BUILDING_HOUSE_L1, cx(), cy(), 1);
    building_records[house].house_size = 1;
    // The soldier stands next to the house and not on it, so the legion is found among the figures
    // collected around the clicked tile.
    const int32_t soldier = figure(FIGURE_LEGION_FAST, cx() + 1, cy());
    figure_records[soldier].formation_id = 3;
    ASSERT_EQ(open_at(cx(), cy()), 1);
    EXPECT_EQ(info_context.info_kind, INFO_KIND_LEGION);
    // The formation comes from the soldier's record. A fast legion has five orders, the same count
    // that legion_order_count gives, and the legion window is 22 blocks high.
    EXPECT_EQ(info_context.info_formation_id, 3);
    EXPECT_EQ(info_context.info_legion_order_count, 5);
    EXPECT_EQ(info_context.info_height_blocks, 22);
}

TEST_F(InfoCity, TheWindowOpensInTheHalfAwayFromTheClick) {
    struct Case {
        int32_t screen_h, collapsed, mouse_y, kind, type, x, y;
    };
    // A window in the lower half ends 8 pixels above the bottom, with blocks of 16: at height 600
    // the amphitheatre's 19 blocks give 600 - 304 - 8 = 288. At height 768 a click at 396 still
    // opens the window below and one at 397 opens it at 32, so the switch lies a little under the
    // middle. At heights 480 and 720 the window stays at 32 even for a click at 100. Collapsing
    // the side panel moves x by 60, as from 8 to 68.
    const Case cases[] = {
        {480, 0, 100, INFO_KIND_BUILDING, BUILDING_AMPHITHEATRE, 8, 32},
        {480, 1, 100, INFO_KIND_BUILDING, BUILDING_AMPHITHEATRE, 68, 32},
        {600, 0, 400, INFO_KIND_BUILDING, BUILDING_AMPHITHEATRE, 68, 32},
        {600, 0, 312, INFO_KIND_BUILDING, BUILDING_AMPHITHEATRE, 68, 600 - 16 * 19 - 8},
        {600, 1, 100, INFO_KIND_BUILDING, BUILDING_FOUNTAIN, 128, 600 - 16 * 14 - 8},
        {768, 0, 397, INFO_KIND_BUILDING, BUILDING_THEATRE, 188, 32},
        {768, 1, 396, INFO_KIND_BUILDING, BUILDING_SENATE, 248, 768 - 16 * 18 - 8},
        {768, 0, 100, INFO_KIND_LEGION, 0, 188, 768 - 16 * 22 - 8},
        {720, 1, 100, INFO_KIND_BUILDING, BUILDING_GRANARY, 8, 32},
    };
    // One building serves all rows and only its type is changed, since the placement takes the
    // window's height from the record's type.
    const int32_t id = building(BUILDING_AMPHITHEATRE, cx(), cy(), 3);
    for (const Case& c : cases) {
        screen_height = c.screen_h;
        sidepanel_collapsed = c.collapsed;
        info_context.info_kind = c.kind;
        info_context.info_building_id = id;
        building_records[id].type = static_cast<int16_t>(c.type);
        info_window_place(c.mouse_y);
        EXPECT_EQ(info_context.info_x, c.x) << c.screen_h << " " << c.type;
        EXPECT_EQ(info_context.info_y, c.y) << c.screen_h << " " << c.type;
        EXPECT_EQ(info_context.info_width_blocks, 29);
    }
}

TEST_F(InfoCity, HeightClassesByTerrainAndType) {
    info_context.info_kind = INFO_KIND_TERRAIN;
    // Each pair is a terrain kind and the height class expected for it; the road stands for kinds
    // that get class 0.
    const int32_t terrain[][2] = {{INFO_TERRAIN_GARDEN, 1}, {INFO_TERRAIN_WALL, 1}, {INFO_TERRAIN_RUBBLE, 1},
                                  {INFO_TERRAIN_AQUEDUCT, 4}, {INFO_TERRAIN_ROAD, 0}};
    for (const auto& t : terrain) {
        info_context.info_terrain_kind = t[0];
        EXPECT_EQ(info_window_height_class(), t[1]) << t[0];
    }
    // The same function now has to go by the building's type, so the kind is switched and a
    // building is named before the second table.
    info_context.info_kind = INFO_KIND_BUILDING;
    const int32_t id = building(BUILDING_MARKET, cx(), cy(), 2);
    info_context.info_building_id = id;
    // Each pair is a building type and its class. Neighbouring types can differ, as 71 in class 1
    // and 72 in class 0, so a class cannot be taken from a range of types without checking its
    // ends.
    const int32_t types[][2] = {{12, 0}, {30, 3}, {31, 2}, {84, 2}, {85, 2}, {91, 4}, {92, 4}, {56, 0},
                                {72, 0}, {71, 1}, {99, 1}, {100, 0}, {110, 1}, {50, 0}, {115, 0}};
    for (const auto& t : types) {
        building_records[id].type = static_cast<int16_t>(t[0]);
        EXPECT_EQ(info_window_height_class(), t[1]) << t[0];
    }
}

TEST_F(InfoCity, TheEmploymentLineNamesWhyStaffIsShort) {
    const int32_t id = building(BUILDING_PREFECTURE, cx(), cy(), 1);
    BuildingRecord& b = building_records[id];
    CityRecord& c = city_current_record();
    // The model table is shared by all tests, so the staff number is saved, fixed at 6 for the
    // cases and put back at the end.
    const int32_t saved_laborers = building_model[BUILDING_PREFECTURE].laborers;
    building_model[BUILDING_PREFECTURE].laborers = 6;
    const int32_t needed = 6;
    // The category has to match the index used for workers_allocated in the loop, or the
    // allocation would be set for another category.
    b.labour_category = 4;
    struct Case {
        int32_t workers, population, covered, allocated, reason;
    };
    // The rows follow the order of the checks. No population gives 16 even with full coverage, no
    // houses covered gives 17, and coverage below 40 gives 20. From 40 on, missing staff gives 18
    // when the category was allocated nobody and 19 when it was. Low coverage is reported even
    // when all 6 places are filled; only with 40 covered does the result become 0, nothing to
    // report.
    const Case cases[] = {
        {0, 0, 100, 5, 16}, {0, 100, 0, 5, 17}, {0, 100, 39, 5, 20}, {0, 100, 40, 0, 18},
        {0, 100, 40, 5, 19}, {needed, 100, 39, 5, 20}, {needed, 100, 40, 5, 0},
    };
    for (const Case& k : cases) {
        b.num_workers = static_cast<int16_t>(k.workers);
        c.population = k.population;
        b.houses_covered = static_cast<int16_t>(k.covered);
        c.labour_categories[4].workers_allocated = k.allocated;
        EXPECT_EQ(info_employment_reason(id), k.reason) << k.workers << " " << k.covered;
    }
    building_model[BUILDING_PREFECTURE].laborers = saved_laborers;
}

// The sentences -------------------------------------------------------------

BuildingRecord record(int16_t type) {
    // The record is zeroed and stands outside building_records, so the sentence functions can be
    // tested without a map. It gets 5 workers so that the sentence for an unstaffed building does
    // not hide the others.
    BuildingRecord b{};
    b.type = type;
    b.state = BUILDING_STATE_IN_USE;
    b.num_workers = 5;
    return b;
}

TEST(InfoSentences, VenuesChooseByTheirShowsAndPerformers) {
    BuildingRecord amph = record(BUILDING_AMPHITHEATRE);
    // The sentence depends on the number of shows running and on which of the two day counters is
    // above zero, so the tests set both.
    amph.venue_shows_running = 1;
    amph.venue_days_2 = 10;  // actors only
    EXPECT_EQ(info_venue_sentence(amph, 1), 5);
    amph.venue_shows_running = 2;
    amph.venue_days_1 = 4;
    EXPECT_EQ(info_venue_sentence(amph, 1), 3);
    // A missing road outranks two running shows. With the road back and no workers, the staffing
    // sentence outranks the shows in the same way.
    EXPECT_EQ(info_venue_sentence(amph, 0), INFO_NO_ROAD);
    amph.num_workers = 0;
    EXPECT_EQ(info_venue_sentence(amph, 1), 6);
    BuildingRecord col = record(BUILDING_COLOSSEUM);
    col.venue_shows_running = 1;
    col.venue_days_1 = 3;  // lion tamers
    EXPECT_EQ(info_venue_sentence(col, 1), 5);
    col.venue_days_1 = 0;
    col.venue_days_2 = 3;  // gladiators
    EXPECT_EQ(info_venue_sentence(col, 1), 4);
    // The gladiators' counter is still 3 here, so sentence 2 shows that the number of running
    // shows is looked at before the days.
    col.venue_shows_running = 0;
    EXPECT_EQ(info_venue_sentence(col, 1), 2);
    BuildingRecord theatre = record(BUILDING_THEATRE);
    // For the theatre one running show already gives sentence 3, which the amphitheatre gave with
    // two.
    theatre.venue_shows_running = 1;
    theatre.venue_days_1 = 2;
    EXPECT_EQ(info_venue_sentence(theatre, 1), 3);
}

TEST(InfoSentences, StaffingBandsOfBarracksAndPatrolsDiffer) {
    BuildingRecord barracks = record(BUILDING_BARRACKS);
    barracks.loads_stored = 2;
    // The last argument is the staffing percentage. With loads in store the barracks use bands of
    // their own: 66 still gives 10 and 65 drops to 11, where the patrol table below changes at 75
    // and 50.
    EXPECT_EQ(info_barracks_sentence(barracks, 1, 3, 70), 10);
    EXPECT_EQ(info_barracks_sentence(barracks, 1, 3, 66), 10);
    EXPECT_EQ(info_barracks_sentence(barracks, 1, 3, 65), 11);
    EXPECT_EQ(info_barracks_sentence(barracks, 1, 3, 100), 9);
    EXPECT_EQ(info_barracks_sentence(barracks, 1, 3, 10), 12);
    // Without loads the same staffing of 70 gives 6 instead of 10.
    barracks.loads_stored = 0;
    EXPECT_EQ(info_barracks_sentence(barracks, 1, 3, 70), 6);
    // The store is still empty, so 4 in place of 6 shows that having nobody to train is checked
    // first. Having no workers comes next and gives 3, again ahead of the empty store.
    EXPECT_EQ(info_barracks_sentence(barracks, 1, 0, 70), 4);  // nobody to train
    barracks.num_workers = 0;
    EXPECT_EQ(info_barracks_sentence(barracks, 1, 3, 0), 3);
    // Each band includes its lower end: 75 gives 5 and 74 gives 6, 25 gives 7 and 24 gives 8. Only
    // a full 100 reaches sentence 4.
    const int32_t patrol[][2] = {{100, 4}, {99, 5}, {75, 5}, {74, 6}, {50, 6}, {49, 7}, {25, 7}, {24, 8}, {0, 8}};
    for (const auto& p : patrol) EXPECT_EQ(info_patrol_sentence_2(p[0]), p[1]) << p[0];
    const BuildingRecord pit = record(BUILDING_LION_PIT);
    EXPECT_EQ(info_pit_sentence(pit, 1, 80), 3);
    EXPECT_EQ(info_pit_sentence(pit, 1, 20), 6);
}

TEST(InfoSentences, ServicesWaterAndGovernment) {
    BuildingRecord baths = record(BUILDING_BATHS);
    EXPECT_EQ(info_service_sentence(baths, 0), 4);  // no water comes before no road
    baths.has_water_access = 1;
    // With water present, the missing road is the next thing reported, and only with both does the
    // normal sentence 3 appear.
    EXPECT_EQ(info_service_sentence(baths, 0), INFO_NO_ROAD);
    EXPECT_EQ(info_service_sentence(baths, 1), 3);
    BuildingRecord tower = record(BUILDING_TOWER);
    // The tower is staffed and has a road, so the difference between 4 and 3 comes only from
    // whether figure_id names a figure.
    EXPECT_EQ(info_service_sentence(tower, 1), 4);
    tower.figure_id = 7;
    EXPECT_EQ(info_service_sentence(tower, 1), 3);
    BuildingRecord gov = record(BUILDING_GOV_PALACE_SMALL);
    EXPECT_EQ(info_service_sentence(gov, 1), 0);
    BuildingRecord fountain = record(BUILDING_FOUNTAIN);
    // Without water access the second argument decides between 3 and 2. Having water but no
    // workers gives 2 as well. Once the fountain has both, the result is 1 even with that argument
    // at 0.
    EXPECT_EQ(info_fountain_sentence(fountain, 0), 3);
    EXPECT_EQ(info_fountain_sentence(fountain, 0x80), 2);
    fountain.has_water_access = 1;
    fountain.num_workers = 0;
    EXPECT_EQ(info_fountain_sentence(fountain, 0x80), 2);
    fountain.num_workers = 1;
    EXPECT_EQ(info_fountain_sentence(fountain, 0), 1);
    EXPECT_EQ(info_well_sentence(1), 2);
    EXPECT_EQ(info_well_sentence(2), 3);
    EXPECT_EQ(info_well_sentence(0), 1);
    BuildingRecord forum = record(BUILDING_FORUM);
    EXPECT_EQ(info_government_sentence(forum, 1, 74), 7);
    forum.num_workers = 0;
    EXPECT_EQ(info_government_sentence(forum, 1, 0), 10);
}

TEST(InfoSentences, ProducersDocksAndWharves) {
    BuildingRecord wine = record(BUILDING_WINE_WORKSHOP);
    // An empty workshop reports its missing raw material at full staffing, but being switched off,
    // the last argument, is reported before that.
    EXPECT_EQ(info_producer_sentence(wine, 1, 100, 0), 11);  // no vines
    EXPECT_EQ(info_producer_sentence(wine, 1, 100, 1), 4);   // switched off wins
    wine.loads_stored = 1;
    // With a load in store the staffing decides, and 60 percent gives sentence 8.
    EXPECT_EQ(info_producer_sentence(wine, 1, 60, 0), 8);
    BuildingRecord farm = record(BUILDING_FIG_FARM);
    // The remaining weeks of the curse decide, not the mere presence of one: 48 weeks give the
    // curse's sentence, while 4 weeks already give the ordinary one for full staffing.
    farm.industry_curse_weeks = 48;
    EXPECT_EQ(info_producer_sentence(farm, 1, 100, 0), 11);
    farm.industry_curse_weeks = 4;
    EXPECT_EQ(info_producer_sentence(farm, 1, 100, 0), 6);
    // Raw material sites, farms and workshops all map to one numbering of goods. The 6 for the
    // meat farm is the same number the storage lists use for meat.
    EXPECT_EQ(info_producer_resource(BUILDING_QUARRY), 12);
    EXPECT_EQ(info_producer_resource(BUILDING_MEAT_FARM), 6);
    EXPECT_EQ(info_producer_resource(BUILDING_POTTERY_WORKSHOP), 15);
    BuildingRecord dock = record(BUILDING_DOCK);
    // A boat at the dock is reported even at 0 percent staffing. Without one the staffing bands
    // apply, and 50 belongs to the upper of the two.
    dock.dock_boat_id = 9;
    EXPECT_EQ(info_dock_sentence(dock, 1, 0), 2);
    dock.dock_boat_id = 0;
    EXPECT_EQ(info_dock_sentence(dock, 1, 50), 8);
    EXPECT_EQ(info_dock_sentence(dock, 1, 49), 7);
    EXPECT_EQ(info_wharf_sentence(1, -1), 2);
    EXPECT_EQ(info_wharf_sentence(1, 192), 4);
    EXPECT_EQ(info_wharf_sentence(1, 195), 7);
    EXPECT_EQ(info_wharf_sentence(1, 190), 8);
    // The road is checked before the second argument: 192 gave sentence 4 above and has no effect
    // here.
    EXPECT_EQ(info_wharf_sentence(0, 192), INFO_NO_ROAD);
}

// Houses -------------------------------------------------------------------

TEST(InfoHouse, HintsMoodsAndTaxes) {
    // The item is the hint number plus 40, as 62 + 40 = 102. A number far outside the hints, such
    // as 200, gives 0 and not an item from some other text.
    EXPECT_EQ(info_house_hint_item(62), 102);
    EXPECT_EQ(info_house_hint_item(30), 70);
    EXPECT_EQ(info_house_hint_item(0), 40);
    EXPECT_EQ(info_house_hint_item(66), 106);
    EXPECT_EQ(info_house_hint_item(200), 0);
    // The bands start at 50, 40, 30, 20, 10 and 1, each including its lower end. Zero and negative
    // values share the last item, 32.
    const int32_t moods[][2] = {{50, 26}, {49, 27}, {40, 27}, {39, 28}, {20, 29}, {10, 30}, {9, 31}, {1, 31},
                                {0, 32}, {-5, 32}};
    for (const auto& m : moods) EXPECT_EQ(info_house_sentiment_item(m[0]), m[1]) << m[0];
    EXPECT_EQ(info_house_tax_shown(81, 10), 4);  // 40 at 10 %
}

TEST_F(InfoCity, TheWorstNeighbourIsTheFirstOfEqualEffectsInTheScan) {
    BuildingModel saved[MODEL_BUILDING_ROWS];
    // The whole table is saved because the test replaces two of its rows, and other tests read the
    // same global.
    std::memcpy(saved, building_model, sizeof saved);
    // The second value is the effect next to the building, the third the width of a step in tiles,
    // the fourth the change per step and the fifth the range. Fixed rows keep the expected numbers
    // independent of the model file.
    building_model[BUILDING_PREFECTURE] = {0, -6, 1, 1, 4, 0, 0, 0};
    building_model[BUILDING_WHEAT_FARM] = {0, -10, 1, 2, 6, 0, 0, 0};
    const int32_t house = building(BUILDING_HOUSE_L3, cx(), cy(), 1);
    building_records[house].house_size = 1;
    // Both 3 tiles away: -10 + 2 x 2 = -6 for the farm, -6 + 1 x 2 = -4 for the prefecture.
    const int32_t lower = building(BUILDING_WHEAT_FARM, cx() + 3, cy() + 3, 1);
    // This farm is created after the lower one but lies earlier in the scan, which starts at the
    // upper left. Its win shows that a tie goes to the first one scanned, not to the lower id.
    const int32_t upper = building(BUILDING_WHEAT_FARM, cx() - 3, cy() - 3, 1);
    building(BUILDING_PREFECTURE, cx() - 3, cy(), 1);
    building(BUILDING_WHEAT_FARM, cx() + 6, cy() - 7, 1);  // outside the square
    info_context.info_building_id = house;
    info_house_find_worst_neighbour();
    EXPECT_EQ(info_context.info_worst_neighbour_id, upper);
    // The farm's -6 is worse than the prefecture's -4, although the prefecture is just as near.
    EXPECT_EQ(info_context.info_worst_neighbour_value, -6);
    (void)lower;
    std::memcpy(building_model, saved, sizeof saved);
}

TEST_F(InfoCity, AHouseAtTheMapsCornerScansOnlyTheMap) {
    BuildingModel saved[MODEL_BUILDING_ROWS];
    std::memcpy(saved, building_model, sizeof saved);
    building_model[BUILDING_PREFECTURE] = {0, -6, 1, 1, 6, 0, 0, 0};
    // Around tile 0, 0 most of the search square has negative coordinates, so the scan must be cut
    // to the map before it reads any tile.
    const int32_t house = building(BUILDING_HOUSE_L3, 0, 0, 1);
    building_records[house].house_size = 1;
    const int32_t p = building(BUILDING_PREFECTURE, 1, 0, 1);
    info_context.info_building_id = house;
    info_house_find_worst_neighbour();
    EXPECT_EQ(info_context.info_worst_neighbour_id, p);
    // At a distance of one tile no step has been taken yet, so the full -6 counts.
    EXPECT_EQ(info_context.info_worst_neighbour_value, -6);
    std::memcpy(building_model, saved, sizeof saved);
}

TEST_F(InfoCity, TheDetailsPageSetsValuesAgainstTheLevels) {
    HouseModel saved[MODEL_HOUSE_ROWS];
    std::memcpy(saved, house_model, sizeof saved);
    // Row 4 is the house's own level and row 5 the next one. Setting both lets the test tell the
    // current need from the next.
    house_model[4].water = 1;
    house_model[5].water = 2;
    house_model[5].religion = 1;
    house_model[4].evolve_desirability = 12;
    house_model[4].devolve_desirability = 4;
    const int32_t id = building(BUILDING_HOUSE_L4, cx(), cy(), 1);
    BuildingRecord& b = building_records[id];
    b.has_well_access = 1;
    b.house_religion = 1;
    b.desirability = 12;
    // Rows are picked by number: 0 is desirability, 2 water and 3 religion.
    const InfoHouseRow water = info_house_details_row(id, 2);
    // A well counts as 1 and the next level asks for 2, so the row is not met until the house gets
    // piped water below.
    EXPECT_EQ(water.value, 1);
    EXPECT_EQ(water.next_need, 2);
    EXPECT_EQ(water.met, 0);  // a well does not do where the next level needs a fountain
    b.has_water_access = 1;
    EXPECT_EQ(info_house_details_row(id, 2).met, 1);
    const InfoHouseRow religion = info_house_details_row(id, 3);
    EXPECT_EQ(religion.next_need, 1);
    EXPECT_EQ(religion.met, 1);
    // Desirability differs from the other rows: the value needed to rise is in the house's own
    // row, 12 here. The current need is one above the level's devolve value, 4 + 1 = 5.
    const InfoHouseRow desirability = info_house_details_row(id, 0);
    EXPECT_EQ(desirability.next_need, 12);
    EXPECT_EQ(desirability.current_need, 5);
    EXPECT_EQ(desirability.met, 1);
    // The top level has no level above it: no next column, never met.
    b.type = BUILDING_HOUSE_L19;
    const InfoHouseRow top = info_house_details_row(id, 3);
    EXPECT_EQ(top.next_need, -1);
    EXPECT_EQ(top.met, 0);
    EXPECT_EQ(top.current_need, house_model[19].religion);
    std::memcpy(house_model, saved, sizeof saved);
}

// Storage orders ---------------------------------------------------------------

TEST_F(InfoCity, StorageOrdersCycleAndAStoreWithoutSettingsChangesNothing) {
    // The cycle runs accept, refuse, get and back to accept. A value outside the three modes also
    // goes to accept, so a strange value in the settings returns to the cycle at the first click.
    EXPECT_EQ(info_storage_next_mode(STORAGE_ACCEPT), STORAGE_REFUSE);
    EXPECT_EQ(info_storage_next_mode(STORAGE_REFUSE), STORAGE_GET);
    EXPECT_EQ(info_storage_next_mode(STORAGE_GET), STORAGE_ACCEPT);
    EXPECT_EQ(info_storage_next_mode(7), STORAGE_ACCEPT);

    const int32_t id = building(BUILDING_WAREHOUSE, cx(), cy(), 3);
    // The warehouse needs settings of its own, because the click handlers change nothing for a
    // store whose storage_id is 0.
    building_records[id].storage_id = static_cast<uint8_t>(storage_settings_alloc());
    info_context.info_building_id = id;
    // The goods list is filled from index 1, so entry 2 is good 9 and slot 0 is not used.
    info_goods_count = 2;
    info_goods_list[1] = 4;
    info_goods_list[2] = 9;
    const StorageSettings& s = storage_settings[building_records[id].storage_id];
    const uint8_t expected[] = {STORAGE_REFUSE, STORAGE_GET, STORAGE_ACCEPT};
    // Three clicks on entry 2 go once round the cycle for good 9. The button's parameter is a
    // global and is set again before each click.
    for (uint8_t e : expected) {
        button_param1 = 2;
        info_storage_order_cycle();
        EXPECT_EQ(s.resource_mode[9], e);
    }
    // Good 4, in the entry above, must keep its mode: the click may change only the good its own
    // entry names.
    EXPECT_EQ(s.resource_mode[4], STORAGE_ACCEPT);
    info_granary_empty_toggle();
    EXPECT_EQ(s.empty_all, 1);
    // Parameter 0 of the warehouse buttons toggles the same empty_all that the granary handler has
    // just set, so it returns to 0. Parameter 1 makes this warehouse the trade centre.
    button_param1 = 0;
    info_warehouse_orders_click();
    EXPECT_EQ(s.empty_all, 0);
    button_param1 = 1;
    info_warehouse_orders_click();
    EXPECT_EQ(city_current_record().trade_centre_id, id);

    // Record 0 belongs to no store: a click on a store without one leaves it alone.
    const StorageSettings before = storage_settings[0];
    building_records[id].storage_id = 0;
    button_param1 = 1;
    info_storage_order_cycle();
    info_granary_empty_toggle();
    EXPECT_EQ(std::memcmp(&before, &storage_settings[0], sizeof before), 0);
    EXPECT_EQ(info_store_settings(id), nullptr);
}

TEST_F(InfoCity, MeatIsListedWhereWharvesAreAllowedThoughNobodyMakesOrSellsIt) {
    // An empire with no home city's produce and no trade city.
    std::memset(empire_objects.data(), 0, sizeof empire_objects);
    std::memset(trade_cities.data(), 0, sizeof trade_cities);
    // Forbidding every building as well leaves no source for any good, so both lists have to come
    // out empty.
    std::memset(scenario_settings.allowed_buildings, 0, sizeof scenario_settings.allowed_buildings);
    info_storage_lists_build();
    EXPECT_EQ(info_goods_count, 0);
    EXPECT_EQ(info_food_count, 0);
    // Entry 37 is the one that allows wharves. It alone puts good 6 in both lists, with no
    // producer or trade city.
    scenario_settings.allowed_buildings[37] = 1;
    // The lists are built again from nothing, so the counts are 1 and do not add to an earlier
    // build.
    info_storage_lists_build();
    ASSERT_EQ(info_goods_count, 1);
    EXPECT_EQ(info_goods_list[1], 6);
    ASSERT_EQ(info_food_count, 1);
    EXPECT_EQ(info_food_list[1], 6);
}

// Callbacks ------------------------------------------------------------------

TEST_F(InfoCity, CloseFirstLeavesTheOrdersPageAndHelpFallsBackToTheGeneralMessage) {
    ui_window_id = WINDOW_INFO;
    // With the orders page open, the first close only leaves that page and the window stays. The
    // second close, from the main page, returns to the city.
    info_context.info_storage_orders_open = 1;
    info_exit_click();
    EXPECT_EQ(info_context.info_storage_orders_open, 0);
    EXPECT_EQ(ui_window_id, WINDOW_INFO);
    info_exit_click();
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    // Topic 0 means the window has no help text of its own, so the general message 10 is opened.
    info_context.info_help_topic = 0;
    info_help_click();
    EXPECT_EQ(msgwin_message, 10);
    info_context.info_house_details = 0;
    info_house_details_toggle();
    EXPECT_EQ(info_context.info_house_details, 1);
    info_house_details_toggle();
    EXPECT_EQ(info_context.info_house_details, 0);
}

TEST_F(InfoCity, EditorPointClearingMarksTheMapUnsaved) {
    using Clear = void (*)();
    // The three menu items are called through one table because each has the same duty: clear its
    // own points and mark the map as changed.
    const Clear items[] = {editor_menu_clear_herd_points, editor_menu_clear_fishing_points,
                           editor_menu_clear_invasion_points};
    // One point of each kind gets a real coordinate at a different index, so a clear that missed
    // part of its array would leave a value other than -1, which marks an unused point.
    scenario_map_settings.herd_point_x[1] = 5;
    scenario_map_settings.fishing_point_y[7] = 9;
    scenario_map_settings.invasion_point_x[3] = 11;
    for (Clear c : items) {
        // The flag is set to saved before each call, so each item has to clear it by itself.
        mapfile_saved = 1;
        c();
        EXPECT_EQ(mapfile_saved, 0);
    }
    EXPECT_EQ(scenario_map_settings.herd_point_x[1], -1);
    EXPECT_EQ(scenario_map_settings.fishing_point_y[7], -1);
    EXPECT_EQ(scenario_map_settings.invasion_point_x[3], -1);
}

// Figures and legions ------------------------------------------------------------

TEST_F(InfoCity, ADonkeyShowsItsLivingLeaderAndItselfOnceTheLeaderIsGone) {
    const int32_t caravan = figure(FIGURE_TRADE_CARAVAN, cx(), cy());
    const int32_t d1 = figure(FIGURE_TRADE_CARAVAN_DONKEY, cx(), cy());
    const int32_t d2 = figure(FIGURE_TRADE_CARAVAN_DONKEY, cx(), cy());
    // The donkeys form a chain: the second follows the first and the first follows the caravan.
    // Finding the trader for d2 therefore takes two steps.
    figure_records[d1].leader_id = static_cast<int16_t>(caravan);
    figure_records[d2].leader_id = static_cast<int16_t>(d1);
    EXPECT_EQ(info_trader_shown(d2), caravan);
    EXPECT_EQ(info_trader_shown(d1), caravan);
    // With the caravan gone the search stops at the last living figure in the chain. That is d1
    // for both donkeys, so d1 shows itself.
    figure_delete(caravan);
    EXPECT_EQ(info_trader_shown(d1), d1);
    EXPECT_EQ(info_trader_shown(d2), d1);
}

TEST(InfoFigures, PortraitsByTypeAndEnemyKind) {
    // Citizens and animals have a portrait fixed by their type, while enemies need the enemy kind
    // as well, passed as the second argument.
    EXPECT_EQ(info_figure_portrait(FIGURE_PREFECT), 18);
    EXPECT_EQ(info_figure_portrait(FIGURE_ZEBRA), 56);
    EXPECT_EQ(info_figure_portrait(FIGURE_MAP_FLAG), 8);
    EXPECT_EQ(info_enemy_portrait(43, 8), 36);
    EXPECT_EQ(info_enemy_portrait(44, 9), 29);
    EXPECT_EQ(info_enemy_portrait(50, 2), 40);
    // Type 52 with the same enemy kind 2 as the line above gives 8, so the type matters along with
    // the kind.
    EXPECT_EQ(info_enemy_portrait(52, 2), 8);
}

TEST(InfoLegion, OrdersHealthAndTexts) {
    // The views are filled by hand, so orders, health and texts can be checked without a formation
    // on the map.
    LegionView heavy{};
    heavy.figure_type = FIGURE_LEGION_HEAVY;
    EXPECT_EQ(legion_order_count(heavy), 3);
    // Training adds exactly one order for a heavy legion, from 3 to 4. This view stays trained for
    // the checks further down.
    heavy.has_military_training = 1;
    EXPECT_EQ(legion_order_count(heavy), 4);
    LegionView fast{};
    fast.figure_type = FIGURE_LEGION_FAST;
    EXPECT_EQ(legion_order_count(fast), 5);
    // With a maximum of 100 the damage is also the percentage. Bands include their upper end, so
    // 20 still gives 27 and 21 already gives 28, and only 0 counts as unhurt.
    const int32_t health[][2] = {{0, 26}, {20, 27}, {21, 28}, {55, 29}, {70, 30}, {90, 31}, {91, 32}};
    for (const auto& h : health) {
        LegionView v{};
        v.total_damage = h[0];
        v.max_total_damage = 100;
        EXPECT_EQ(legion_health_item(v), h[1]) << h[0];
    }
    LegionView none{};
    // The maximum is 0 here, so the percentage must be worked out without dividing by it.
    none.total_damage = 5;
    EXPECT_EQ(legion_health_item(none), 26);  // no maximum counts as unhurt
    // Buttons and layouts are numbered differently, and which button stands for which layout
    // depends on the legion's type. legion_layout_button goes the other way, from the current
    // layout to its button.
    EXPECT_EQ(legion_button_layout(heavy, 0), 5);
    EXPECT_EQ(legion_button_layout(fast, 1), 4);
    fast.layout = 6;
    EXPECT_EQ(legion_layout_button(fast), 4);
    // An untrained heavy legion: a hover where button 2 would be shows its own layout's texts.
    LegionView untrained{};
    untrained.figure_type = FIGURE_LEGION_HEAVY;
    untrained.layout = 0;
    // The title and the explanation come back through the two pointers.
    int32_t t = 0, e = 0;
    legion_order_texts(untrained, 2, &t, &e);
    EXPECT_EQ(t, 13);
    EXPECT_EQ(e, 19);
    legion_order_texts(heavy, 2, &t, &e);
    EXPECT_EQ(t, 13);
    EXPECT_EQ(e, 19);
    // For a hovered button the texts describe the layout that button would choose, here layout 4,
    // while the legion itself is in layout 6.
    legion_order_texts(fast, 1, &t, &e);
    EXPECT_EQ(t, 16);
    EXPECT_EQ(e, 22);
}

}  // namespace
