// The first missions of the kit's campaign played to victory headless, as a
// player would: the mission started as the briefing starts it, a town laid
// out with the construction tools on open land the entry road reaches
// (streets, houses with wells, the services its goals ask for, farms on the
// meadow), the tutorial's later buildings added as the menu opens them, and
// the calendar run until the goals are reached.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/scenario_start.h"
#include "city/sim_tick.h"
#include "city/victory.h"
#include "headless.h"
#include "info/advisor_pages.h"
#include "info/advisor_trade.h"
#include "info/info_storage.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/construction.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/route_flood.h"
#include "map/route_path.h"
#include "map/routing.h"
#include "map/scenario_settings.h"
#include "map/storage_settings.h"
#include "map/terrain.h"
#include "map/undo.h"
#include "scenario/empire.h"
#include "scenario/trade.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "test_dir.h"
#include "ui/build_menu_list.h"
#include "ui/button.h"
#include "ui/buildmenu.h"

namespace {

constexpr int16_t TRADE_STATUS_EXPORT = 2;  // a good's trade status when it is exported

// 1 when the build menu as it stands now offers the type.
int offered(int32_t type) {
    for (int32_t g = 0; g < BUILDMENU_GROUPS; g++)
        for (int32_t i = 0; i < BUILDMENU_GROUP_ITEMS && buildmenu_items[size_t(g)][size_t(i)] > 0; i++)
            if (buildmenu_items[size_t(g)][size_t(i)] == type && buildmenu_enabled[g][i]) return 1;
    return 0;
}

// The town a mission is played with: its rows from north to south (S a
// street, H a row of house plots, V a band three tiles deep for the
// services), the services in order along the bands, and the wheat farms.
struct Plan {
    int32_t mission, step;
    int32_t width;
    const char* rows;
    std::vector<int32_t> services;
    int32_t farms;
    int32_t years;        // a bound on the play, past the goals' own pace
    int no_salary;        // the governor draws no salary
    int32_t years_least;  // year ends the goals need at the least
    // A good sold to the land partner that buys it: its farms, made in a
    // workshop beside them and stored in a warehouse for the caravans.
    int32_t export_good = 0, export_farm = 0, export_farms = 0, export_workshop = 0;
    // Plots by every farm, so that its labour seeker finds people on the
    // meadow far from the town.
    int32_t farm_houses = 0;
    // Workshops enough for the farms' crop, else the raw loads they cannot
    // take fill the warehouse and the made good finds no room.
    int32_t export_workshops = 1;
    // The farms' crop the warehouse refuses, as its special orders set it,
    // so that the workshops' good finds room there (0: it accepts all).
    int32_t export_raw = 0;
    // Services built by the streets once the farms are planted: a second
    // temple where one god's temple cannot reach all the people, a school.
    std::vector<int32_t> later_services = {};
    int32_t tax_percentage = 0, wages_over_rome = 0;  // 0: as the mission starts them
};

const Plan plans[] = {
    {0, 0, 14, "SHHSHHSHHS",
     {BUILDING_PREFECTURE, BUILDING_ENGINEER_POST, BUILDING_PREFECTURE, BUILDING_ENGINEER_POST, BUILDING_SENATE}, 0, 4, 0,
     0},
    {1, 1, 28, "SHHSVSHHSHHS",
     {BUILDING_GRANARY, BUILDING_MARKET, BUILDING_SMALL_TEMPLE_FARM, BUILDING_SMALL_TEMPLE_SHIP,
      BUILDING_SMALL_TEMPLE_COMMERCE, BUILDING_SMALL_TEMPLE_WAR, BUILDING_SMALL_TEMPLE_LOVE, BUILDING_PREFECTURE,
      BUILDING_ENGINEER_POST, BUILDING_PREFECTURE, BUILDING_ENGINEER_POST},
     4, 4, 0, 0},
    // Prosperity 10 is the large tents' own: wells and paved streets for the
    // houses, five temples for the culture, a forum for the taxes, and no
    // more wages than the taxes of tents pay, so that the treasury grows.
    // Peace rises 2, 2, 5 and 5 at the year ends of a city without riots:
    // 10 is reached at the fourth.
    {2, 2, 22, "SHHSVSHHS",
     {BUILDING_FORUM, BUILDING_SMALL_TEMPLE_FARM, BUILDING_SMALL_TEMPLE_SHIP, BUILDING_SMALL_TEMPLE_COMMERCE,
      BUILDING_SMALL_TEMPLE_WAR, BUILDING_SMALL_TEMPLE_LOVE, BUILDING_PREFECTURE, BUILDING_ENGINEER_POST},
     0, 6, 1, 4},
    {3, 2, 22, "SHHSVSHHS",
     {BUILDING_FORUM, BUILDING_SMALL_TEMPLE_FARM, BUILDING_SMALL_TEMPLE_SHIP, BUILDING_SMALL_TEMPLE_COMMERCE,
      BUILDING_SMALL_TEMPLE_WAR, BUILDING_SMALL_TEMPLE_LOVE, BUILDING_PREFECTURE, BUILDING_ENGINEER_POST},
     0, 6, 1, 4},
    // The Valley of Vines: its food from four wheat farms, its wine from
    // three vine farms sold along the roads.
    {4, 3, 20, "SHHSVSHHSHHSHHS",
     {BUILDING_FORUM, BUILDING_GRANARY, BUILDING_MARKET, BUILDING_SMALL_TEMPLE_FARM, BUILDING_SMALL_TEMPLE_SHIP,
      BUILDING_SMALL_TEMPLE_COMMERCE, BUILDING_SMALL_TEMPLE_WAR, BUILDING_SMALL_TEMPLE_LOVE, BUILDING_PREFECTURE,
      BUILDING_ENGINEER_POST},
     4, 2, 1, 0, RESOURCE_WINE, BUILDING_VINE_FARM, 3, BUILDING_WINE_WORKSHOP},
    // The Valley of Vines played to its goals: six wheat farms and three
    // vine farms with two plots each for the hands that work them, a wine
    // workshop for every vine farm and a warehouse that refuses grapes, so
    // the wine always finds room for the caravans. The wages two above
    // Rome's and the taxes one below the usual keep a town of a thousand
    // content; a second temple for three gods and a school hold the culture
    // as it grows. Peace rises 2, 2, 5, 5 and 5 at the year ends, less one
    // in a year with criminals: its 15 needs the fifth.
    {4, 3, 20, "SHHSVSHHSHHSHHS",
     {BUILDING_FORUM, BUILDING_GRANARY, BUILDING_MARKET, BUILDING_SMALL_TEMPLE_FARM, BUILDING_SMALL_TEMPLE_SHIP,
      BUILDING_SMALL_TEMPLE_COMMERCE, BUILDING_SMALL_TEMPLE_WAR, BUILDING_SMALL_TEMPLE_LOVE, BUILDING_PREFECTURE,
      BUILDING_ENGINEER_POST},
     6, 8, 1, 5, RESOURCE_WINE, BUILDING_VINE_FARM, 3, BUILDING_WINE_WORKSHOP, 2, 3, RESOURCE_VINES,
     {BUILDING_SMALL_TEMPLE_FARM, BUILDING_SMALL_TEMPLE_SHIP, BUILDING_SMALL_TEMPLE_COMMERCE, BUILDING_SCHOOL}, 6, 2},
};

int32_t plan_height(const Plan& p) {
    int32_t h = 0;
    for (const char* r = p.rows; *r; r++) h += *r == 'V' ? 3 : 1;
    return h;
}

int hard_ground(int32_t x, int32_t y) {
    if (!map_tile_inside(x, y)) return 1;
    const uint16_t t = map_terrain[map_grid_offset(x, y)];
    constexpr uint16_t clearable = TERRAIN_TREE | TERRAIN_SHRUB;
    return (t & TERRAIN_MASK_BLOCKING & ~clearable) != 0;
}

struct Site {
    int32_t x = -1, y = -1;
};

// The open ground nearest the entry for the whole town: no water, rock,
// road or building on it (trees and shrub are cleared, meadow is spared
// where the land allows), away from the entry and exit flags, and beside
// land the road tool reaches from the entry so that a road joins it.
Site town_site(const Plan& p) {
    const ScenarioSettings& s = scenario_settings;
    const int32_t w = p.width, h = plan_height(p);
    route_grid_build_citizen();
    route_flood_construction(s.entry_x, s.entry_y, ROUTE_CONSTRUCTION_ROAD);
    const std::vector<int16_t> reach(route_distance.begin(), route_distance.end());
    Site best;
    int64_t best_score = INT64_MAX;
    for (int32_t y0 = 1; y0 + h < map_geometry.map_height; y0++)
        for (int32_t x0 = 1; x0 + w < map_geometry.map_width; x0++) {
            int32_t soft = 0, touches = 0, ok = 1;
            for (int32_t y = y0 - 1; y <= y0 + h && ok; y++)
                for (int32_t x = x0 - 1; x <= x0 + w && ok; x++) {
                    const bool inside = x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
                    if (!inside) {
                        touches |= map_tile_inside(x, y) && reach[size_t(map_grid_offset(x, y))] > 0;
                        continue;
                    }
                    for (Site f : {Site{s.entry_x, s.entry_y}, Site{s.exit_x, s.exit_y}})
                        if (std::abs(x - f.x) <= 3 && std::abs(y - f.y) <= 3) ok = 0;
                    if (hard_ground(x, y)) ok = 0;
                    // Clearing costs, and meadow is kept for the farms where it can be.
                    soft += (map_terrain[map_grid_offset(x, y)] & (TERRAIN_TREE | TERRAIN_SHRUB | TERRAIN_MEADOW)) != 0;
                }
            if (!ok || !touches) continue;
            const int64_t score = int64_t(soft) * 8 + std::abs(x0 - s.entry_x) + std::abs(y0 - s.entry_y);
            if (score < best_score) {
                best_score = score;
                best = {x0, y0};
            }
        }
    return best;
}

int32_t standing(int32_t type) {
    int32_t n = 0;
    for (const BuildingRecord& b : building_records)
        n += (b.state == BUILDING_STATE_IN_USE || b.state == BUILDING_STATE_CREATED) && b.type == type;
    return n;
}

struct Town {
    const Plan& plan;
    Site at;
    std::vector<int> placed;  // by service
    std::vector<Site> service_site;

    explicit Town(const Plan& p) : plan(p) {}

    // Streets, lanes, house plots and wells: everything but the services.
    void lay_out() {
        const int32_t w = plan.width, h = plan_height(plan);
        const int32_t x0 = at.x, y0 = at.y, x1 = at.x + w - 1;
        headless_build(BUILDING_CLEAR_LAND, x0, y0, x1, y0 + h - 1);
        int32_t y = y0;
        for (const char* r = plan.rows; *r; r++) {
            if (*r == 'S') headless_build(BUILDING_ROAD, x0, y, x1, y);
            if (*r == 'V') {
                int32_t cx = x0 + 1;
                for (size_t k = 0; k < plan.services.size(); k++) {
                    const int32_t size = building_type_row(plan.services[k]).size;
                    if (service_site[k].x >= 0 || cx + size > x1) continue;
                    service_site[k] = {cx, y};
                    cx += size;
                }
            }
            y += *r == 'V' ? 3 : 1;
        }
        headless_build(BUILDING_ROAD, x0, y0, x0, y0 + h - 1);
        headless_build(BUILDING_ROAD, x1, y0, x1, y0 + h - 1);
        headless_build(BUILDING_ROAD, scenario_settings.entry_x, scenario_settings.entry_y, x0, y0);
        y = y0;
        for (const char* r = plan.rows; *r; r++) {
            // Paved streets lift the plots beside them out of the tents'
            // crowding where the menu offers plazas.
            if (*r == 'S' && offered(BUILDING_PLAZA)) headless_build(BUILDING_PLAZA, x0 + 1, y, x1 - 1, y);
            if (*r == 'H') {
                // A well reaches two tiles each way: one every fourth plot waters the row.
                for (int32_t x = x0 + 2; x < x1; x += 4) headless_build(BUILDING_WELL, x, y, x, y);
                headless_build(BUILDING_HOUSE_L0, x0 + 1, y, x1 - 1, y);
            }
            y += *r == 'V' ? 3 : 1;
        }
    }

    // The services the menu offers now that are not standing yet: on their
    // place in a band, else on the first ground beside a street.
    void build_services() {
        for (size_t k = 0; k < plan.services.size(); k++) {
            const int32_t type = plan.services[k];
            int32_t wanted = 0;
            for (size_t j = 0; j <= k; j++) wanted += plan.services[j] == type;
            placed[k] = standing(type) >= wanted;
            if (placed[k] || !offered(type)) continue;
            const int32_t before = standing(type);
            const Site at_band = service_site[k];
            if (at_band.x >= 0) headless_build(type, at_band.x, at_band.y, at_band.x, at_band.y);
            if (standing(type) == before) place_beside_road(type);
            placed[k] = standing(type) > before;
        }
    }

    void build_later_services() {
        for (size_t k = 0; k < plan.later_services.size(); k++) {
            const int32_t type = plan.later_services[k];
            int32_t wanted = 0;
            for (int32_t t : plan.services) wanted += t == type;
            for (size_t j = 0; j <= k; j++) wanted += plan.later_services[j] == type;
            if (standing(type) < wanted && offered(type)) place_beside_road(type);
        }
    }

    // The first ground, nearest the town, where the type stands beside a
    // street, or beside land a new street from the entry reaches; 1 when placed.
    int place_beside_road(int32_t type) { return place_beside_road(type, at); }
    int place_beside_road(int32_t type, Site near) {
        const int32_t size = building_type_row(type).size;
        const int32_t before = standing(type);
        const ScenarioSettings& s = scenario_settings;
        route_grid_build_citizen();
        route_flood_construction(s.entry_x, s.entry_y, ROUTE_CONSTRUCTION_ROAD);
        const std::vector<int16_t> reach(route_distance.begin(), route_distance.end());
        for (int32_t d = 0; d < map_geometry.map_width; d++)
            for (int32_t y = near.y - d; y <= near.y + d; y++)
                for (int32_t x = near.x - d; x <= near.x + d; x++) {
                    Site way;
                    if (std::max(std::abs(x - near.x), std::abs(y - near.y)) != d || !beside_road(x, y, size, reach, &way))
                        continue;
                    if (wooded(x, y, size)) headless_build(BUILDING_CLEAR_LAND, x, y, x + size - 1, y + size - 1);
                    build_tool_rules(type);
                    headless_build(type, x, y, x, y);
                    if (standing(type) == before) continue;
                    if (way.x >= 0) headless_build(BUILDING_ROAD, s.entry_x, s.entry_y, way.x, way.y);
                    return 1;
                }
        return 0;
    }

    // 1 when the size x size ground at (x, y) is open with a street beside
    // it, or land the road reaches (then *way is that tile).
    static int beside_road(int32_t x, int32_t y, int32_t size, const std::vector<int16_t>& reach, Site* way) {
        int road = 0;
        *way = {};
        for (int32_t dy = -1; dy <= size; dy++)
            for (int32_t dx = -1; dx <= size; dx++) {
                const int32_t tx = x + dx, ty = y + dy;
                if (!map_tile_inside(tx, ty)) return 0;
                const uint16_t t = map_terrain[map_grid_offset(tx, ty)];
                const bool ground = dx >= 0 && dx < size && dy >= 0 && dy < size;
                if (ground && (hard_ground(tx, ty) || (t & (TERRAIN_ROAD | TERRAIN_BUILDING | TERRAIN_RUBBLE)))) return 0;
                // A corner tile touches the ground only by a point.
                const bool corner = (dx == -1 || dx == size) && (dy == -1 || dy == size);
                if (ground || corner) continue;
                if (t & TERRAIN_ROAD) road = 1;
                else if (way->x < 0 && reach[size_t(map_grid_offset(tx, ty))] > 0) *way = {tx, ty};
            }
        if (road) *way = {};
        return road || way->x >= 0;
    }

    static int wooded(int32_t x, int32_t y, int32_t size) {
        for (int32_t dy = 0; dy < size; dy++)
            for (int32_t dx = 0; dx < size; dx++)
                if (map_terrain[map_grid_offset(x + dx, y + dy)] & (TERRAIN_TREE | TERRAIN_SHRUB)) return 1;
        return 0;
    }

    void guard(Site near) {
        if (offered(BUILDING_PREFECTURE)) place_beside_road(BUILDING_PREFECTURE, near);
        if (offered(BUILDING_ENGINEER_POST)) place_beside_road(BUILDING_ENGINEER_POST, near);
    }

    // Plots again where fire or collapse left rubble or bare ground in the
    // house rows.
    void rebuild_plots() {
        int32_t y = at.y;
        for (const char* r = plan.rows; *r; r++) {
            for (int32_t x = at.x + 1; *r == 'H' && x < at.x + plan.width - 1; x++) {
                const uint16_t t = map_terrain[map_grid_offset(x, y)];
                if (t & TERRAIN_RUBBLE) headless_build(BUILDING_CLEAR_LAND, x, y, x, y);
                if (!(map_terrain[map_grid_offset(x, y)] & TERRAIN_MASK_BLOCKING)) headless_build(BUILDING_HOUSE_L0, x, y, x, y);
            }
            y += *r == 'V' ? 3 : 1;
        }
    }

    // Farms on the meadow the kit laid by the entry road, each joined to
    // the road from the entry.
    int32_t plant_farms(int32_t type, int32_t wanted) {
        int32_t farms = 0;
        for (int32_t y = 1; y + 3 < map_geometry.map_height && farms < wanted; y++)
            for (int32_t x = 1; x + 3 < map_geometry.map_width && farms < wanted; x++) {
                if (!offered(type)) return farms;
                const int32_t before = standing(type);
                build_tool_rules(type);
                headless_build(type, x, y + 2, x, y + 2);
                if (standing(type) == before) continue;
                farms++;
                // The road to the farm's west side, from the town's first street,
                // and a prefect and an engineer to keep it standing.
                headless_build(BUILDING_ROAD, at.x, at.y, x - 1, y + 1);
                guard({x, y});
                for (int32_t k = 0; k < plan.farm_houses; k++) place_beside_road(BUILDING_HOUSE_L0, {x, y});
                if (plan.farm_houses) place_beside_road(BUILDING_WELL, {x, y});
            }
        return farms;
    }

    // The export farms, their workshop and a warehouse, the route to the
    // land partner that buys the good opened, and the good set to export
    // in the trade advisor; what fire or collapse took is built again.
    // 1 when the good is exported.
    int keep_export() {
        if (!offered(plan.export_farm) || !offered(plan.export_workshop) || !offered(BUILDING_WAREHOUSE)) return 0;
        int32_t partner = 0;
        for (int32_t i = 1; i < TRADE_CITY_COUNT && !partner; i++) {
            const TradeCity& t = trade_cities[size_t(i)];
            if (t.in_use && t.city_type == EMPIRE_CITY_TRADE && !t.is_sea_route && t.buys[plan.export_good]) partner = i;
        }
        if (!partner) return 0;
        plant_farms(plan.export_farm, plan.export_farms - standing(plan.export_farm));
        for (int32_t k = standing(plan.export_workshop); k < plan.export_workshops; k++)
            if (!place_beside_road(plan.export_workshop)) break;
        if (!standing(BUILDING_WAREHOUSE)) place_beside_road(BUILDING_WAREHOUSE);
        for (int32_t id = 1; plan.export_raw && id < BUILDING_CAPACITY; id++) {
            const BuildingRecord& b = building_records[size_t(id)];
            StorageSettings* orders = b.state == BUILDING_STATE_IN_USE && b.type == BUILDING_WAREHOUSE ? info_store_settings(id) : nullptr;
            if (orders && orders->resource_mode[plan.export_raw] == STORAGE_ACCEPT)
                orders->resource_mode[plan.export_raw] = info_storage_next_mode(STORAGE_ACCEPT);
        }
        if (!trade_cities[size_t(partner)].is_open) trade_open_route(partner);
        trade_good_selected = plan.export_good;
        for (int k = 0; k < 3 && city_records[CITY_PLAYER].trade_status[plan.export_good] != TRADE_STATUS_EXPORT; k++)
            advisor_trade_status_cycle();
        return city_records[CITY_PLAYER].trade_status[plan.export_good] == TRADE_STATUS_EXPORT;
    }
};

struct MissionVictory : ::testing::Test {
    TestDir dir;
    int32_t saved_mode = 0, saved_type = 0;
    void SetUp() override {
        test_copy_kit();
        ASSERT_TRUE(headless_setup());
        saved_mode = editor_mode;
        saved_type = scenario_game_type;
        settings_autosave = 0;
    }
    void TearDown() override {
        // The town's last construction stays undoable: armed, it would hold
        // the slots of the next city's first buildings.
        undo_drop();
        victory_state = VICTORY_STATE_NONE;
        mission_result_won = 0;
        editor_mode = saved_mode;
        scenario_game_type = saved_type;
        scenario_mission_index = 0;
        scenario_rank = 0;
        buildmenu_enable_all();
    }

    // Starts the mission as the briefing does, lays the town out and plays
    // until the goals are reached; the ticks played.
    static int64_t play(const Plan& p) {
        victory_state = VICTORY_STATE_NONE;
        editor_mode = 0;
        scenario_game_type = GAME_TYPE_CAMPAIGN;
        scenario_mission_index = p.mission;
        scenario_rank = p.step;
        std::strcpy(settings_player_name, "Livia");
        char name[64] = "";
        scenario_start(name, sizeof name);
        Town town(p);
        town.placed.assign(p.services.size(), 0);
        town.service_site.assign(p.services.size(), Site{});
        town.at = town_site(p);
        if (town.at.x < 0) return -1;
        town.lay_out();
        town.build_services();
        int32_t farms = town.plant_farms(BUILDING_WHEAT_FARM, p.farms);
        if (p.export_good) town.keep_export();
        // The governor takes no salary, as the salary dialog's first button
        // sets it: a town of tents pays few taxes.
        if (p.no_salary) {
            button_param1 = 0;
            advisor_salary_choose();
        }
        // The rates the plan asks for, set with the advisors' arrow buttons:
        // a larger town stays content with lower taxes and higher wages.
        CityRecord& rates = city_records[CITY_PLAYER];
        button_param1 = 1;
        for (int k = 0; k < 25 && p.tax_percentage && rates.tax_percentage > p.tax_percentage; k++) advisor_tax_change();
        button_param1 = 0;
        for (int k = 0; k < 25 && p.wages_over_rome && rates.wages < rates.wages_rome + p.wages_over_rome; k++)
            advisor_wages_change();
        const int64_t limit = int64_t(p.years) * 12 * 16 * 50;
        int64_t t = 0;
        for (; t < limit && victory_state != VICTORY_STATE_WON; t++) {
            headless_tick();
            // Once a month the player builds what the menu has opened since.
            if (t % 800 == 799) {
                town.rebuild_plots();
                town.build_services();
                town.build_later_services();
                if (farms < p.farms) farms += town.plant_farms(BUILDING_WHEAT_FARM, p.farms - farms);
                if (p.export_good) town.keep_export();
            }
        }
        const CityRecord& c = city_records[CITY_PLAYER];
        std::printf("mission %d: %s after %lld ticks, year %d month %d, people %d, culture %d prosperity %d peace %d favour %d, "
                    "treasury %d\n",
                    p.mission, victory_state == VICTORY_STATE_WON ? "won" : "not won", static_cast<long long>(t), year,
                    month, c.population, c.rating_culture, c.rating_prosperity, c.rating_peace, c.rating_favour,
                    c.treasury);
        return t;
    }
};

void expect_won(const Plan& p) {
    const int64_t ticks = MissionVictory::play(p);
    EXPECT_GT(ticks, 0);
    EXPECT_GE(ticks, int64_t(p.years_least) * 12 * 16 * 50);
    EXPECT_EQ(victory_state, VICTORY_STATE_WON);
    EXPECT_EQ(mission_result_won, 1);
}

TEST_F(MissionVictory, AVillageByTheRiver) { expect_won(plans[0]); }
TEST_F(MissionVictory, ATownToFeed) { expect_won(plans[1]); }
TEST_F(MissionVictory, TheNorthernHills) { expect_won(plans[2]); }
TEST_F(MissionVictory, TheSouthernCoast) { expect_won(plans[3]); }
TEST_F(MissionVictory, TheValleyOfVines) { expect_won(plans[5]); }
// The Valley of Vines lives by its wine: with vine farms, a wine workshop
// and a warehouse its caravans come by road from the partner that buys it,
// and the wine of the first vintage is sold within two years.
TEST_F(MissionVictory, TheValleyOfVinesSellsItsWineAlongTheRoads) {
    const Plan& p = plans[4];
    EXPECT_GT(MissionVictory::play(p), 0);
    const CityRecord& c = city_records[CITY_PLAYER];
    EXPECT_EQ(c.trade_status[RESOURCE_WINE], TRADE_STATUS_EXPORT);
    EXPECT_GT(c.export_income_last_year + c.export_income_this_year, 0);
}

}  // namespace
