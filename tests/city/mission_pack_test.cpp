// The kit's own campaign, headless: every mission of mission1.pak starts its
// city with the settings the campaign's source gives it, and the first
// mission's city fills with people who walk in from its entry along the road.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <climits>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "app/savegame.h"
#include "app/scenario_start.h"
#include "city/building_count.h"
#include "city/city_message.h"
#include "city/sim_tick.h"
#include "city/victory.h"
#include "figures/figure.h"
#include "figures/figure_tick.h"
#include "headless.h"
#include "house_scene.h"
#include "map/build_tools.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/construction.h"
#include "map/construction_building.h"
#include "map/grid.h"
#include "map/model.h"
#include "city/water_supply.h"
#include "city/ratings.h"
#include "city/risk.h"
#include "map/route_flood.h"
#include "map/route_path.h"
#include "map/routing.h"
#include "map/scenario_settings.h"
#include "map/terrain.h"
#include "new_map.h"
#include "map/undo.h"
#include "shell/game_mode.h"
#include "shell/log.h"
#include "shell/settings.h"
#include "scenario/empire.h"
#include "scenario/trade.h"
#include "shell/text.h"
#include "test_dir.h"
#include "ui/build_menu_list.h"
#include "ui/buildmenu.h"

namespace {

struct MissionPack : ::testing::Test {
    TestDir dir;
    int32_t saved_mode = 0, saved_type = 0;
    void SetUp() override {
        test_copy_kit();
        std::string model = test_read_file("zv_model.txt");
        ASSERT_EQ(model_parse(model.data(), model.size()), 1);
        saved_mode = editor_mode;
        saved_type = scenario_game_type;
        editor_mode = 0;
        settings_autosave = 0;
    }
    void TearDown() override {
        // The town's last construction stays undoable: armed, it would hold
        // the slots of the next city's first buildings.
        undo_drop();
        editor_mode = saved_mode;
        scenario_game_type = saved_type;
        scenario_mission_index = 0;
        scenario_rank = 0;
    }
    // What the campaign's briefing window does on its first show.
    static void start_mission(int32_t mission, int32_t step) {
        scenario_game_type = GAME_TYPE_CAMPAIGN;
        scenario_mission_index = mission;
        scenario_rank = step;
        std::strcpy(settings_player_name, "Livia");
        char name[64] = "";
        scenario_start(name, sizeof name);
    }
};

// The missions of data/missions/campaign.txt.
struct MissionCase {
    int32_t mission, step;
    const char* name;
    int32_t climate, start_year, funds, width, population_goal;
    int32_t ratings[4];
};
constexpr MissionCase missions[] = {
    {0, 0, "A Village by the River", 0, -350, 8000, 40, 150, {0, 0, 0, 0}},
    {1, 1, "A Town to Feed", 0, -340, 8000, 80, 350, {5, 0, 0, 0}},
    {2, 2, "The Northern Hills", 1, -300, 8000, 100, 0, {15, 10, 10, 30}},
    {3, 2, "The Southern Coast", 2, -300, 8000, 80, 0, {15, 10, 10, 30}},
    {4, 3, "The Valley of Vines", 0, -280, 9000, 60, 800, {20, 15, 15, 35}},
    {5, 3, "The Marsh Delta", 0, -280, 9000, 100, 800, {20, 15, 15, 35}},
    {6, 4, "The Iron Mountains", 1, -260, 10000, 120, 1200, {25, 20, 20, 40}},
    {7, 4, "The Grain Plains", 0, -260, 10000, 100, 1200, {25, 20, 20, 40}},
    {8, 5, "The Frontier Fort", 1, -240, 10000, 120, 1600, {30, 25, 25, 40}},
    {9, 5, "The Merchant Port", 0, -240, 10000, 80, 1600, {30, 25, 25, 40}},
    {10, 6, "The Desert Oasis", 2, -220, 12000, 100, 2000, {35, 30, 30, 45}},
    {11, 6, "The Forest Edge", 1, -220, 12000, 160, 2000, {35, 30, 30, 45}},
    {12, 7, "The River Meadows", 0, -200, 12000, 160, 2500, {40, 35, 35, 50}},
    {13, 7, "The Stone Coast", 2, -200, 12000, 120, 2500, {40, 35, 35, 50}},
    {14, 8, "The Highland Pass", 1, -180, 14000, 60, 3000, {45, 40, 40, 50}},
    {15, 8, "The Island Colony", 0, -180, 14000, 160, 3000, {45, 40, 40, 50}},
    {16, 9, "The Old Capital", 0, -160, 15000, 100, 3500, {50, 45, 45, 55}},
    {17, 9, "The New Colony", 0, -160, 15000, 160, 3500, {50, 45, 45, 55}},
    {18, 10, "The Eastern Gate", 2, -140, 16000, 160, 4000, {55, 50, 50, 60}},
    {19, 10, "The Northern Wall", 1, -140, 16000, 80, 4000, {55, 50, 50, 60}},
};

TEST_F(MissionPack, EveryMissionStartsItsOwnCity) {
    for (const MissionCase& c : missions) {
        SCOPED_TRACE(c.name);
        start_mission(c.mission, c.step);
        const ScenarioSettings& s = scenario_settings;
        EXPECT_STREQ(s.scenario_name, c.name);
        EXPECT_EQ(s.climate, c.climate);
        EXPECT_EQ(year, c.start_year);
        EXPECT_EQ(month, 0);
        EXPECT_EQ(city_records[CITY_PLAYER].treasury, c.funds);
        EXPECT_EQ(map_geometry.map_width, c.width);
        EXPECT_EQ(s.population_goal_enabled, c.population_goal > 0);
        EXPECT_EQ(s.population_goal, c.population_goal);
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(s.rating_goal[i], c.ratings[i]) << i;
            EXPECT_EQ(s.rating_goal_enabled[i], c.ratings[i] > 0) << i;
        }
        // The mission and step are the career's, not the saved game's.
        EXPECT_EQ(scenario_mission_index, c.mission);
        EXPECT_EQ(scenario_rank, c.step);
        EXPECT_EQ(scenario_game_type, GAME_TYPE_CAMPAIGN);
        EXPECT_STREQ(scenario_player_name, "Livia");
        EXPECT_EQ(editor_mode, 0);
        // Each template brings a road in from the west: the people enter on
        // it. The road ends inside the map, so the exit is open land on
        // another edge, or farther along the west edge.
        ASSERT_TRUE(map_tile_inside(s.entry_x, s.entry_y));
        ASSERT_TRUE(map_tile_inside(s.exit_x, s.exit_y));
        EXPECT_EQ(s.entry_x, 0);
        EXPECT_TRUE(map_terrain[map_grid_offset(s.entry_x, s.entry_y)] & TERRAIN_ROAD);
        EXPECT_TRUE(s.exit_x == 0 || s.exit_y == 0 || s.exit_x == c.width - 1 || s.exit_y == c.width - 1);
        EXPECT_FALSE(map_terrain[map_grid_offset(s.exit_x, s.exit_y)] & TERRAIN_MASK_BLOCKING);
    }
}

// The fire direction is drawn at each year end and kept in no saved game: a
// mission started after another city's year end spreads its fires as one
// started first in the program does.
TEST_F(MissionPack, AMissionStartsWithTheFireDirectionOfAFreshProgram) {
    fire_spread_direction = 5;
    start_mission(3, 2);
    EXPECT_EQ(fire_spread_direction, 0);
}

// Each mission a career reaches has its briefing (titled with the mission's
// name), its won letter and, from step 2 on, its sentence on the choice screen.
TEST_F(MissionPack, EveryMissionHasItsBriefingLetterAndChoice) {
    ASSERT_EQ(text_files_load("zv_map.eng", "zv_map_mm.eng"), 1);
    for (const MissionCase& c : missions) {
        SCOPED_TRACE(c.name);
        const MessageTextEntry& briefing = msgwin_entries[200 + c.mission];
        EXPECT_STREQ(msgwin_string(briefing.title), c.name);
        EXPECT_GT(std::strlen(msgwin_string(briefing.body)), 100u);
        text_select(147, c.mission);
        EXPECT_GT(std::strlen(text_current), 20u);
        if (c.step < 2) continue;
        text_select(144, 3 * c.step + 2 + c.mission % 2);
        EXPECT_GT(std::strlen(text_current), 20u);
    }
}

// A career passes steps 0 to 10 (the promotion after step 10 ends it), so the
// pack holds missions 0..19; step 11's pair is never offered.
TEST_F(MissionPack, ThePackHoldsEveryMissionACareerReachesAndNoOther) {
    std::string pack = test_read_file("mission1.pak");
    ASSERT_GT(pack.size(), sizeof(MissionPackIndex));
    MissionPackIndex index;
    std::memcpy(&index, pack.data(), sizeof index);
    for (int32_t m = 0; m < MISSION_PACK_MISSIONS; m++) {
        SCOPED_TRACE(m);
        EXPECT_EQ(index.game_offset[m] > 0, m < 20);
        EXPECT_LT(index.game_offset[m], int32_t(pack.size()));
        if (m >= 20) {
            scenario_mission_index = m;
            EXPECT_EQ(savegame_load_mission(0), 0);
        }
    }
    // The other four packs are not part of the kit.
    scenario_mission_index = 0;
    for (int32_t p = 1; p < SAVEGAME_MISSION_PACKS; p++) EXPECT_EQ(savegame_load_mission(p), 0) << p;
}

// 1 when the opening build menu offers the building type.
int offered(int32_t type) {
    for (int32_t g = 0; g < BUILDMENU_GROUPS; g++)
        for (int32_t i = 0; i < BUILDMENU_GROUP_ITEMS && buildmenu_items[size_t(g)][size_t(i)] > 0; i++)
            if (buildmenu_items[size_t(g)][size_t(i)] == type && buildmenu_enabled[g][i]) return 1;
    return 0;
}

// The people walk from the entry to the exit, and the road tool's own flood
// reaches the exit from the entry over land the road can take without
// clearing anything, so the first road a player drags joins them. The first
// two missions keep bridges locked in their tutorials, and no mission needs
// one: the way lies over land.
TEST_F(MissionPack, EveryMissionsEntryIsJoinedToItsExitByLandTheFirstMenuCanRoad) {
    for (const MissionCase& c : missions) {
        SCOPED_TRACE(c.name);
        start_mission(c.mission, c.step);
        const ScenarioSettings& s = scenario_settings;
        ASSERT_TRUE(offered(BUILDING_ROAD));
        ASSERT_TRUE(map_tile_inside(s.entry_x, s.entry_y));
        ASSERT_TRUE(map_tile_inside(s.exit_x, s.exit_y));
        EXPECT_FALSE(s.entry_x == s.exit_x && s.entry_y == s.exit_y);
        const CityRecord& city = city_records[CITY_PLAYER];
        EXPECT_EQ(city.entry_point_x, s.entry_x);
        EXPECT_EQ(city.exit_point_x, s.exit_x);
        route_grid_build_citizen();
        ASSERT_EQ(route_flood_construction(s.entry_x, s.entry_y, ROUTE_CONSTRUCTION_ROAD), 1);
        EXPECT_GT(route_distance[map_grid_offset(s.exit_x, s.exit_y)], 0);
        EXPECT_EQ(route_flood_citizen(city.entry_point_x, city.entry_point_y, city.exit_point_x, city.exit_point_y), 1);
    }
}

TEST_F(MissionPack, TheFirstMissionFillsWithPeopleFromItsEntry) {
    start_mission(0, 0);
    const ScenarioSettings& s = scenario_settings;
    // Plots on open land beside the road near the entry.
    auto road = [](int32_t x, int32_t y) {
        return map_tile_inside(x, y) && (map_terrain[map_grid_offset(x, y)] & TERRAIN_ROAD);
    };
    int32_t plots = 0;
    for (int32_t y = s.entry_y - 10; y <= s.entry_y + 10 && plots < 12; y++)
        for (int32_t x = 1; x < 12 && plots < 12; x++) {
            if (!map_tile_inside(x, y) || (map_terrain[map_grid_offset(x, y)] & TERRAIN_MASK_BLOCKING)) continue;
            if (!road(x - 1, y) && !road(x + 1, y) && !road(x, y - 1) && !road(x, y + 1)) continue;
            build_houses(0, x, y, x, y);
            plots++;
        }
    ASSERT_GE(plots, 4);
    route_grid_build_citizen();

    for (int32_t t = 0; t < 2 * 16 * 50; t++) {
        for (BuildingRecord& b : building_records)
            if (b.house_size && b.state != BUILDING_STATE_FREE) b.fire_risk = b.damage_risk = 0;
        sim_tick_run();
        figure_update_all();
    }
    EXPECT_EQ(month, 2);
    EXPECT_EQ(year, -350);
    const int32_t people = city_records[CITY_PLAYER].population;
    EXPECT_GT(people, 0);
    EXPECT_EQ(people, people_in_houses());
    EXPECT_LT(people, s.population_goal);  // a few tents do not finish the mission
    EXPECT_NE(victory_state, VICTORY_STATE_WON);
    // The people reach the exit: no warning that the road to the city is blocked.
    for (const CityMessage& m : city_messages) EXPECT_NE(m.type, MESSAGE_ENTRY_ROUTE_BLOCKED);
}

// Career savings of zv.inf at the ends of 32 bits are brought into the
// savings range as the file is read (a line each in status.txt); the mission
// of that rank starts with them, and its months of salary stay inside 32 bits.
TEST_F(MissionPack, CareerSavingsFromTheSettingsFileAreClampedBeforeACampaignTakesThem) {
    const SettingsBlock kept = settings_block;
    SettingsBlock s = settings_block;
    s.savings_by_rank[4] = INT32_MAX;
    s.savings_by_rank[5] = INT32_MIN;
    s.start_savings = INT32_MIN;
    test_write_file("zv.inf", std::string(reinterpret_cast<const char*>(&s), sizeof s));
    log_line("run", nullptr, 0);
    settings_read_inf();
    EXPECT_EQ(scenario_savings_by_rank[4], SETTINGS_SAVINGS_MAX);
    EXPECT_EQ(scenario_savings_by_rank[5], 0);
    EXPECT_EQ(scenario_start_savings, 0);
    const std::string log = test_read_file("status.txt");
    size_t lines = 0;
    for (size_t at = log.find("ERR:zv.inf value out of range :savings of a rank"); at != std::string::npos;
         at = log.find("ERR:zv.inf value out of range :savings of a rank", at + 1))
        lines++;
    EXPECT_EQ(lines, 2u) << log;
    EXPECT_NE(log.find("ERR:zv.inf value out of range :savings  "), std::string::npos) << log;
    start_mission(6, 4);
    CityRecord& c = city_records[CITY_PLAYER];
    EXPECT_EQ(c.personal_savings, SETTINGS_SAVINGS_MAX);
    for (int32_t t = 0; t < 13 * 16 * 50; t++) sim_tick_run();
    // The salary of rank 4 (12 a month) for every month the treasury allowed.
    EXPECT_GE(c.personal_savings, SETTINGS_SAVINGS_MAX);
    EXPECT_LE(c.personal_savings, SETTINGS_SAVINGS_MAX + 13 * 12);
    settings_block = kept;
}

// A damaged pack or a mission it does not hold is refused with a line that
// names the pack, the mission and the reason, and the campaign does not start.
TEST_F(MissionPack, ADamagedPackIsRefusedAndSaysWhy) {
    const std::string pack = test_read_file("mission1.pak");
    auto entry = [&pack](int32_t first) {
        std::string p = pack;
        std::memcpy(&p[0], &first, 4);
        return p;
    };
    struct Case {
        const char* name;
        std::string bytes;
        int32_t mission;
        const char* line;
    } cases[] = {
        {"empty", "", 0, "ERR:Mission pack missing or too short for mission mission1.pak  0"},
        {"one byte", "x", 0, "ERR:Mission pack missing or too short for mission mission1.pak  0"},
        {"entry of 0", entry(0), 0, "ERR:Mission pack holds no game for mission mission1.pak  0"},
        {"entry of -1", entry(-1), 0, "ERR:Mission pack holds no game for mission mission1.pak  0"},
        {"entry far below", entry(INT32_MIN), 0, "ERR:Mission pack holds no game for mission mission1.pak  0"},
        {"entry past the end", entry(1 << 30), 0, "ERR:Saved game short or damaged mission1.pak"},
        {"a mission the pack lacks", pack, 21, "ERR:Mission pack holds no game for mission mission1.pak  21"},
        // Read as the entry of a longer table: a word inside the first game.
        {"a mission past the table", pack, 100000, " mission1.pak  "},
        {"a mission below zero", pack, -1, "ERR:Mission index outside every pack mission1.pak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_write_file("mission1.pak", c.bytes);
        log_reset();
        log_line("run", nullptr, 0);
        scenario_mission_index = c.mission;
        EXPECT_EQ(savegame_load_mission(0), 0);
        const std::string log = test_read_file("status.txt");
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
    }
    log_reset();
    log_line("run", nullptr, 0);
    EXPECT_EQ(savegame_load_mission(5), 0);
    EXPECT_NE(test_read_file("status.txt").find("ERR:No such mission pack 5"), std::string::npos);
    test_write_file("mission1.pak", pack);
}

// The whole build menu of the mission, as it stands once its tutorial's
// stages are past (the first two missions open theirs stage by stage).
void open_whole_menu() {
    const int32_t rank = scenario_rank;
    scenario_rank = 2;
    buildmenu_compute_enables();
    scenario_rank = rank;
}

int farm_offered(int32_t type) { return offered(BUILDING_MENU_FARMS) && offered(type); }

// 1 when open water lies on the ring around the size x size ground at (x, y).
int water_beside(int32_t x, int32_t y, int32_t size) {
    for (int32_t dy = -1; dy <= size; dy++)
        for (int32_t dx = -1; dx <= size; dx++)
            if (map_tile_inside(x + dx, y + dy) && (map_terrain[map_grid_offset(x + dx, y + dy)] & TERRAIN_WATER)) return 1;
    return 0;
}

int32_t reservoirs() {
    int32_t n = 0;
    for (const BuildingRecord& b : building_records) n += b.state != BUILDING_STATE_FREE && b.type == BUILDING_RESERVOIR;
    return n;
}

// The aqueduct tool's press and release on one tile, as the city view
// drives it: a lone reservoir around the tile.
int place_reservoir(int32_t x, int32_t y) {
    const int32_t before = reservoirs();
    headless_build(BUILDING_AQUEDUCT_RESERVOIR, x, y, x, y);
    return reservoirs() > before;
}

// Places a building of the type, by the game's own placement, on the first
// ground beside a tile the road tool reaches from the entry (and beside
// water when asked); 1 when placed.
int place_by_road(int32_t type, int32_t size, int by_water = 0) {
    const ScenarioSettings& s = scenario_settings;
    route_grid_build_citizen();
    if (!route_flood_construction(s.entry_x, s.entry_y, ROUTE_CONSTRUCTION_ROAD)) return 0;
    const std::vector<int16_t> reach(route_distance.begin(), route_distance.end());
    build_tool_rules(type);  // as choosing the tool sets the ground it needs
    int placed = 0;
    for (int32_t y = 0; y < map_geometry.map_height; y++)
        for (int32_t x = 0; x < map_geometry.map_width; x++) {
            int beside = 0;
            for (int32_t dy = -1; dy <= size && !beside; dy++)
                for (int32_t dx = -1; dx <= size; dx++) {
                    const bool ground = dx >= 0 && dx < size && dy >= 0 && dy < size;
                    if (!ground && map_tile_inside(x + dx, y + dy) && reach[size_t(map_grid_offset(x + dx, y + dy))] > 0)
                        beside = 1;
                }
            if (beside && !placed && (!by_water || water_beside(x, y, size)))
                placed = type == BUILDING_AQUEDUCT_RESERVOIR ? place_reservoir(x + 1, y + 1)
                                                             : build_place_building(CITY_PLAYER, 0, x, y, type);
        }
    build_tool_rules(0);
    return placed;
}

// Every mission whose menu offers a farm has meadow for six farms at least,
// one of each kind it offers, on ground a road from the entry reaches.
TEST_F(MissionPack, EveryMissionWithFarmsHasMeadowForThemByRoadFromItsEntry) {
    int32_t missions_with_farms = 0, town_to_feed_farms = 0;
    for (const MissionCase& c : missions) {
        SCOPED_TRACE(c.name);
        start_mission(c.mission, c.step);
        open_whole_menu();
        std::vector<int32_t> farms;
        for (int32_t type = BUILDING_WHEAT_FARM; type <= BUILDING_MEAT_FARM; type++)
            if (farm_offered(type)) farms.push_back(type);
        if (farms.empty()) continue;
        missions_with_farms++;
        if (c.mission == 1) town_to_feed_farms = int32_t(farms.size());
        for (size_t k = 0; k < std::max<size_t>(6, farms.size()); k++) {
            const int32_t type = farms[k % farms.size()];
            EXPECT_TRUE(place_by_road(type, 3)) << "farm " << k << " of type " << type;
        }
    }
    // Mission 2 (A Town to Feed) is about its farms; its empire's home raises
    // every crop and meat, six farms.
    EXPECT_EQ(town_to_feed_farms, 6);
    EXPECT_GE(missions_with_farms, 2);
}

int fishing_points() {
    int n = 0;
    for (int i = 0; i < 8; i++) n += scenario_settings.fishing_point_x[i] >= 0 && scenario_settings.fishing_point_y[i] >= 0;
    return n;
}

// What a started mission gives its city, weighed by the game's own placement,
// water and trade rules on its map, with the mission's whole menu.
struct MissionKit {
    int dock = 0;       // a dock stands by the road on water the river entry reaches
    int reservoir = 0;  // a reservoir by the road fills from open water
    int wharf = 0;      // a wharf stands by the road, and the map has fishing points
    std::array<int, TRADE_RESOURCES> land{};    // raised or dug on land the road reaches
    std::array<int, TRADE_RESOURCES> bought{};  // sold by a trade partner whose traders can come
    std::array<int, TRADE_RESOURCES> wanted{};  // bought by a trade partner whose traders can come

    // A good the city can have: raised, dug, bought, or made from a raw
    // material it can have in a workshop the menu offers.
    int has(int32_t r) const { return bought[size_t(r)] || makes(r); }
    // Raised, dug, or made in a workshop from a raw material the city can have.
    int makes(int32_t r) const {
        if (land[size_t(r)]) return 1;
        const int32_t raw = trade_raw_material_of(r);
        return raw != r && (land[size_t(raw)] || bought[size_t(raw)]) && offered(workshop_of(r));
    }
    static int32_t workshop_of(int32_t r) {
        switch (r) {
            case RESOURCE_WINE: return BUILDING_WINE_WORKSHOP;
            case RESOURCE_OIL: return BUILDING_OIL_WORKSHOP;
            case RESOURCE_WEAPONS: return BUILDING_WEAPONS_WORKSHOP;
            case RESOURCE_FURNITURE: return BUILDING_FURNITURE_WORKSHOP;
            default: return BUILDING_POTTERY_WORKSHOP;
        }
    }
    int32_t food_kinds() const {
        int32_t n = wharf;
        for (int32_t r : {RESOURCE_WHEAT, RESOURCE_VEGETABLES, RESOURCE_FIGS, RESOURCE_MEAT}) n += has(r);
        return n;
    }
};

// A dock, wharf or reservoir placed by the road beside water, by the game's
// placement; the reservoir must also fill in the game's own water pass.
int reservoir_fills() {
    if (!offered(BUILDING_AQUEDUCT_RESERVOIR) || !place_by_road(BUILDING_AQUEDUCT_RESERVOIR, 3, 1)) return 0;
    building_clean_up();  // the next tick's: the new reservoir is in use
    building_update_water_supply();
    for (const BuildingRecord& b : building_records)
        if (b.state == BUILDING_STATE_IN_USE && b.type == BUILDING_RESERVOIR && b.has_water_access) return 1;
    return 0;
}

MissionKit weigh_kit() {
    MissionKit k;
    k.dock = offered(BUILDING_DOCK) && place_by_road(BUILDING_DOCK, 3, 1);
    k.wharf = fishing_points() > 0 && offered(BUILDING_WHARF) && place_by_road(BUILDING_WHARF, 2, 1);
    struct Site {
        int32_t resource, building, size;
    };
    constexpr Site sites[] = {
        {RESOURCE_WHEAT, BUILDING_WHEAT_FARM, 3}, {RESOURCE_VEGETABLES, BUILDING_VEGETABLE_FARM, 3},
        {RESOURCE_FIGS, BUILDING_FIG_FARM, 3},     {RESOURCE_OLIVES, BUILDING_OLIVE_FARM, 3},
        {RESOURCE_VINES, BUILDING_VINE_FARM, 3},   {RESOURCE_MEAT, BUILDING_MEAT_FARM, 3},
        {RESOURCE_ORE, BUILDING_MINE, 2},          {RESOURCE_TIMBER, BUILDING_TIMBER_YARD, 2},
        {RESOURCE_CLAY, BUILDING_CLAY_PIT, 2},     {RESOURCE_STONE, BUILDING_QUARRY, 2},
    };
    for (const Site& site : sites) {
        const int menu = site.size == 3 ? offered(BUILDING_MENU_FARMS) : offered(BUILDING_MENU_RAW_MATERIALS);
        k.land[size_t(site.resource)] = menu && offered(site.building) && place_by_road(site.building, site.size);
    }
    k.reservoir = reservoir_fills();
    for (int32_t i = 1; i < TRADE_CITY_COUNT; i++) {
        const TradeCity& t = trade_cities[size_t(i)];
        if (!t.in_use || t.city_type != EMPIRE_CITY_TRADE || (t.is_sea_route && !k.dock)) continue;
        for (int32_t r = 1; r < TRADE_RESOURCES; r++) {
            if (t.sells[r]) k.bought[size_t(r)] = 1;
            if (t.buys[r]) k.wanted[size_t(r)] = 1;
        }
    }
    return k;
}

// The first thing house level `level` needs that the mission cannot give,
// else nullptr.
const char* level_lacks(const MissionKit& k, int32_t level) {
    const HouseModel& m = house_model_row(level);
    if (m.water >= 1 && !offered(BUILDING_WELL) && !(offered(BUILDING_FOUNTAIN) && k.reservoir)) return "wells";
    if (m.water >= 2 && !(offered(BUILDING_FOUNTAIN) && k.reservoir)) return "fountains by a filled reservoir";
    if (m.food_types > k.food_kinds()) return "food";
    if (m.pottery && !k.has(RESOURCE_POTTERY)) return "pottery";
    if (m.oil && !k.has(RESOURCE_OIL)) return "oil";
    if (m.furniture && !k.has(RESOURCE_FURNITURE)) return "furniture";
    if (m.wine && !k.has(RESOURCE_WINE)) return "wine";
    int32_t gods = 0;
    for (int32_t type = BUILDING_SMALL_TEMPLE_FARM; type <= BUILDING_SMALL_TEMPLE_LOVE; type++) gods += offered(type);
    if (m.religion > gods) return "temples";
    if (m.entertainment && !(offered(BUILDING_THEATRE) && offered(BUILDING_ACTOR_PIT))) return "theatres";
    if (m.education >= 1 && !offered(BUILDING_SCHOOL)) return "schools";
    if (m.education >= 2 && !offered(BUILDING_LIBRARY)) return "libraries";
    if (m.education >= 3 && !offered(BUILDING_ACADEMY)) return "academies";
    if (m.barber && !offered(BUILDING_BARBER)) return "barbers";
    if (m.bathhouse && !(offered(BUILDING_BATHS) && k.reservoir)) return "baths by a filled reservoir";
    if (m.health >= 1 && !offered(BUILDING_CLINIC)) return "clinics";
    if (m.health >= 2 && !offered(BUILDING_HOSPITAL)) return "hospitals";
    return nullptr;
}

// Every mission can be won by its own rules: its houses can reach a level
// whose prosperity meets the prosperity goal (each level's food, goods,
// water and services made from the map's land, bought from a partner whose
// traders can reach the city, or built), a map whose houses need fountains
// has water a reservoir fills from, and a mission that trades by sea has a
// dock site the river entry reaches.
TEST_F(MissionPack, EveryMissionsGoalsLieWithinWhatItsMapMenuAndTradeGive) {
    for (const MissionCase& c : missions) {
        SCOPED_TRACE(c.name);
        start_mission(c.mission, c.step);
        open_whole_menu();
        const MissionKit kit = weigh_kit();
        int32_t reached = 0;
        const char* lack = nullptr;
        while (reached + 1 < MODEL_HOUSE_ROWS && !(lack = level_lacks(kit, reached + 1))) reached++;
        const int32_t goal = c.ratings[RATING_GOAL_PROSPERITY];
        EXPECT_GE(house_model_row(reached).prosperity, goal)
            << "houses stop at level " << reached << " for want of " << (lack ? lack : "nothing");
        // The food of the first levels, and the pottery of the hovels, are the
        // story of every mission past the first.
        if (c.mission >= 1) {
            EXPECT_GE(kit.food_kinds(), 1);
        }
        if (goal >= house_model_row(4).prosperity) {
            EXPECT_TRUE(kit.has(RESOURCE_POTTERY));
            EXPECT_TRUE(kit.reservoir);
        }
        // Past the first missions the wages of a town outgrow its houses'
        // taxes: the treasury grows, as prosperity asks, only when a partner
        // whose traders can come buys a good the city can make.
        if (c.mission >= 4) {
            int32_t sold = 0;
            for (int32_t r = 1; r < TRADE_RESOURCES; r++) sold += kit.wanted[size_t(r)] && kit.makes(r);
            EXPECT_GE(sold, 1) << "no partner that can come buys what the city makes";
        }
        // A river brings the sea partners' ships to a dock by the road.
        if (map_tile_inside(scenario_settings.river_entry_x, scenario_settings.river_entry_y)) {
            EXPECT_TRUE(kit.dock);
        }
    }
}

// What a briefing, a choice text or a map's description may name: a raw good
// the city can raise or a trade partner sells, a made good whose workshop the
// menu offers, or a building the menu offers (fish only with fishing points,
// a quarry, mine, timber yard or clay pit only where one can stand by the road).
struct Claim {
    const char* word;
    int32_t raw;       // resource, or 0
    int32_t building;  // type, -1 any farm, or 0
};
constexpr Claim claims[] = {
    {"wheat", 1, 0},     {"grain", 1, 0},      {"vegetables", 2, 0}, {"figs", 3, 0},      {"fruit", 3, 0},
    {"olive", 4, 0},     {"olives", 4, 0},     {"vine", 5, 0},       {"vines", 5, 0},     {"grapes", 5, 0},
    {"vineyards", 5, 0}, {"meat", 6, 0},       {"pigs", 6, 0},       {"iron", 9, 0},      {"ore", 9, 0},
    {"timber", 10, 0},   {"clay", 11, 0},      {"marble", 12, 0},    {"quarries", 0, BUILDING_QUARRY},
    {"mines", 0, BUILDING_MINE},               {"yards", 0, BUILDING_TIMBER_YARD},        {"pits", 0, BUILDING_CLAY_PIT},
    {"pit", 0, BUILDING_CLAY_PIT},             {"wine", 0, BUILDING_WINE_WORKSHOP},       {"oil", 0, BUILDING_OIL_WORKSHOP},
    {"weapons", 0, BUILDING_WEAPONS_WORKSHOP}, {"furniture", 0, BUILDING_FURNITURE_WORKSHOP},
    {"pottery", 0, BUILDING_POTTERY_WORKSHOP}, {"potter", 0, BUILDING_POTTERY_WORKSHOP},
    {"farms", 0, -1},    {"fish", 0, BUILDING_WHARF},  {"fishing", 0, BUILDING_WHARF}, {"wharves", 0, BUILDING_WHARF},
    {"dock", 0, BUILDING_DOCK},                {"docks", 0, BUILDING_DOCK},               {"bridges", 0, BUILDING_LOW_BRIDGE},
    {"granary", 0, BUILDING_GRANARY},          {"granaries", 0, BUILDING_GRANARY},        {"market", 0, BUILDING_MARKET},
    {"warehouses", 0, BUILDING_WAREHOUSE},     {"barracks", 0, BUILDING_BARRACKS},        {"towers", 0, BUILDING_TOWER},
    {"reservoirs", 0, BUILDING_AQUEDUCT_RESERVOIR},     {"aqueducts", 0, BUILDING_AQUEDUCT},       {"fountains", 0, BUILDING_FOUNTAIN},
    {"clinics", 0, BUILDING_CLINIC},           {"baths", 0, BUILDING_BATHS},              {"schools", 0, BUILDING_SCHOOL},
    {"libraries", 0, BUILDING_LIBRARY},        {"theatres", 0, BUILDING_THEATRE},
};

// The lower-case words of a text; "@P" and "@L", the message window's marks
// before a word, are not part of it.
std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    std::string w;
    for (size_t i = 0; i <= text.size(); i++) {
        const char ch = i < text.size() ? text[i] : ' ';
        if (ch == '@') {
            i++;
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(ch))) {
            w += char(std::tolower(static_cast<unsigned char>(ch)));
            continue;
        }
        if (!w.empty()) words.push_back(w);
        w.clear();
    }
    return words;
}

// A claim holds when the mission's kit gives it: a raw good raised, dug or
// bought from a partner whose traders can come; a building the menu offers
// that the map can hold where it needs a site (a dock on water the river
// entry reaches, a wharf by fishing points, a quarry, mine, timber yard or
// clay pit on its ground, water works by a reservoir that fills).
int claim_holds(const Claim& c, const MissionKit& kit) {
    if (c.raw) return kit.land[size_t(c.raw)] || kit.bought[size_t(c.raw)];
    if (c.building < 0) {
        for (int32_t type = BUILDING_WHEAT_FARM; type <= BUILDING_MEAT_FARM; type++)
            if (farm_offered(type)) return 1;
        return 0;
    }
    if (!offered(c.building)) return 0;
    switch (c.building) {
        case BUILDING_DOCK: return kit.dock;
        case BUILDING_WHARF: return kit.wharf;
        case BUILDING_QUARRY: return kit.land[RESOURCE_STONE];
        case BUILDING_MINE: return kit.land[RESOURCE_ORE];
        case BUILDING_TIMBER_YARD: return kit.land[RESOURCE_TIMBER];
        case BUILDING_CLAY_PIT: return kit.land[RESOURCE_CLAY];
        case BUILDING_AQUEDUCT_RESERVOIR:
        case BUILDING_AQUEDUCT:
        case BUILDING_FOUNTAIN:
        case BUILDING_BATHS: return kit.reservoir;
        default: return 1;
    }
}

TEST_F(MissionPack, EveryBriefingAsksOnlyForWhatItsMissionGives) {
    ASSERT_EQ(text_files_load("zv_map.eng", "zv_map_mm.eng"), 1);
    for (const MissionCase& c : missions) {
        SCOPED_TRACE(c.name);
        start_mission(c.mission, c.step);
        open_whole_menu();
        const MessageTextEntry& briefing = msgwin_entries[200 + c.mission];
        std::string text = std::string(msgwin_string(briefing.subtitle)) + " " + msgwin_string(briefing.body) + " " +
                           scenario_settings.scenario_description;
        if (c.step >= 2) {
            text_select(144, 3 * c.step + 2 + c.mission % 2);
            text += std::string(" ") + text_current;
        }
        const MissionKit kit = weigh_kit();
        std::vector<int> holds(std::size(claims), -1);
        for (const std::string& w : words_of(text))
            for (size_t k = 0; k < std::size(claims); k++) {
                if (w != claims[k].word) continue;
                if (holds[k] < 0) holds[k] = claim_holds(claims[k], kit);
                EXPECT_TRUE(holds[k]) << "\"" << w << "\"";
            }
    }
}

// What a map started from the start menu's list takes from the city before.
struct MapStart : MissionPack {
    void TearDown() override {
        MissionPack::TearDown();
        undo_buildings = 0;
        undo_building_ids.fill(0);
        building_count_barracks = 0;
    }
};

// The city before left its last construction undoable, holding building
// slot 1: the new city can neither undo it (that would bring back the other
// city's grids) nor be kept from the slot.
TEST_F(MapStart, AnArmedUndoOfTheCityBeforeIsGone) {
    ASSERT_EQ(test_save_new_map("plain.map", 0), 0);
    undo_ready = 1;
    undo_valid = 1;
    undo_buildings = 1;
    undo_building_ids[0] = 1;
    test_play_map("plain");
    EXPECT_EQ(undo_ready, 0);
    EXPECT_EQ(undo_contains_building(1), 0);
    EXPECT_EQ(building_create(CITY_PLAYER, BUILDING_WELL, 1, 1), 1);
}

// The city before had its barracks counted; the new city has none, so its
// first barracks may be built before the week's count.
TEST_F(MapStart, TheCountsOfTheCityBeforeAreGone) {
    ASSERT_EQ(test_save_new_map("plain.map", 0), 0);
    building_count_barracks = 1;
    test_play_map("plain");
    EXPECT_EQ(building_count_barracks, 0);
    EXPECT_EQ(build_barracks_count(), 0);
}

}  // namespace
