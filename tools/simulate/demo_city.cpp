#include "demo_city.h"

#include <cstdio>

#include "app/savegame.h"
#include "app/scenario_start.h"
#include "cityview/camera.h"
#include "cityview/view_geometry.h"
#include "headless.h"
#include "map/grid.h"
#include "map/brush.h"
#include "city/labour.h"
#include "city/sim_tick.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/scenario_settings.h"
#include "map/storage_settings.h"
#include "map/terrain_template.h"
#include "scenario/mapfile.h"
#include "scenario/trade.h"
#include "shell/game_mode.h"
#include "shell/random.h"

namespace {

constexpr const char* DEMO_MAP = "demo_city.map";

// The town lies on the open land west of the river, south of the road the
// template brings in from the west edge. Between two streets runs a double
// row of houses, with five temples at its west end, fountains and three
// statues among the houses and a bath house and gardens at its east end.
// North of the north street stand the academy, the hospital, the
// amphitheatre and the library, and a few more houses. Across the south
// street stand the town's services with the senate and the forum in their
// middle and a few more houses by the aqueduct, the water drawn from the
// river by a reservoir on its bank. A lane beside the senate leads down to
// the farm street: wheat and vegetable farms on meadow the map maker
// painted, the actors' colony, and by the river the clay pit with its
// potters and their warehouse, so that the houses get the pottery they need
// to grow past shacks, and an olive farm whose oil, pressed beside the
// senate lane, lets the casas grow large. The town has work for all its
// people: idle hands would sour them against the high tax.
constexpr int32_t STREET_NORTH = 64, STREET_SOUTH = 67, STREET_FARMS = 73, STREET_WEST = 0, STREET_EAST = 40;
constexpr int32_t HOUSES_WEST = 15, HOUSES_EAST = 36;
constexpr int32_t FARM_LANE_X = 1, SENATE_LANE_X = 23, FARM_ROW_Y = 74;
constexpr int32_t WHEAT_X[] = {2, 6, 10};
constexpr int32_t VEGETABLES_X[] = {14, 18};
constexpr int32_t OLIVES_X = 38;
// The governor's rates. A worker's wage costs more than hovels pay in tax a
// head, so the tax is high, and wages well above Rome's keep the people
// content with it.
constexpr int32_t TAX_PERCENTAGE = 18, WAGES = 38;
// The town is saved once it has lived this long, as a player who built it
// would hand it on: every house has its people, the senate and the forum
// have workers and their tax collectors are on their rounds. It is saved
// before its houses reach hovels, late in the months its treasury falls
// while it waits for its first pottery, so that a newcomer sees it grow and
// pay its way from the first month on. It is saved
// in the middle of a month, so that the month's reckoning (the gods' deeds
// among it) lies ahead of the newcomer rather than in the first frames.
constexpr int32_t SETTLE_WEEKS = 17 * SIM_WEEKS_PER_MONTH + SIM_WEEKS_PER_MONTH / 2;
// The middle of the town, where the view opens.
constexpr int32_t VIEW_X = 20, VIEW_Y = 68;

struct Placement {
    int32_t tool, x1, y1, x2, y2;
    const char* what;
};

// Every placement the player makes, in order. Fountains, statues and gardens
// take plots of the house rows. The senate is built first: while the young
// town is short of hands, the workers left over in its sector go to the
// buildings built first, and an empty senate sends out no tax collectors.
constexpr Placement town[] = {
    {BUILDING_CLEAR_LAND, 0, 61, 44, 72, "clear the land"},
    {BUILDING_CLEAR_LAND, 0, 73, 41, 77, "clear the farmland"},
    {BUILDING_ROAD, STREET_WEST, STREET_NORTH, STREET_EAST, STREET_NORTH, "north street"},
    {BUILDING_ROAD, STREET_WEST, STREET_SOUTH, STREET_EAST, STREET_SOUTH, "south street"},
    {BUILDING_ROAD, STREET_EAST, STREET_NORTH, STREET_EAST, STREET_SOUTH, "east lane"},
    {BUILDING_ROAD, FARM_LANE_X, STREET_SOUTH, FARM_LANE_X, STREET_FARMS, "farm lane"},
    {BUILDING_ROAD, SENATE_LANE_X, STREET_SOUTH, SENATE_LANE_X, STREET_FARMS, "senate lane"},
    {BUILDING_ROAD, FARM_LANE_X, STREET_FARMS, 40, STREET_FARMS, "farm street"},
    {BUILDING_SENATE, 18, 68, 18, 68, "senate"},
    {BUILDING_SMALL_TEMPLE_FARM, 1, 65, 1, 65, "temple"},
    {BUILDING_SMALL_TEMPLE_SHIP, 4, 65, 4, 65, "temple"},
    {BUILDING_SMALL_TEMPLE_COMMERCE, 7, 65, 7, 65, "temple"},
    {BUILDING_SMALL_TEMPLE_WAR, 10, 65, 10, 65, "temple"},
    {BUILDING_SMALL_TEMPLE_LOVE, 13, 65, 13, 65, "temple"},
    {BUILDING_FOUNTAIN, 19, 66, 19, 66, "fountain"},
    {BUILDING_FOUNTAIN, 26, 65, 26, 65, "fountain"},
    {BUILDING_FOUNTAIN, 33, 66, 33, 66, "fountain"},
    {BUILDING_STATUE_MEDIUM, 22, 65, 22, 65, "statue"},
    {BUILDING_STATUE_MEDIUM, 30, 65, 30, 65, "statue"},
    {BUILDING_STATUE_MEDIUM, 34, 65, 34, 65, "statue"},
    {BUILDING_BATHS, 37, 65, 37, 65, "bath house"},
    {BUILDING_GARDENS, 39, 65, 39, 66, "gardens"},
    {BUILDING_HOUSE_L0, HOUSES_WEST, 65, HOUSES_EAST, 66, "houses"},
    {BUILDING_ACADEMY, 16, 61, 16, 61, "academy"},
    {BUILDING_HOSPITAL, 20, 61, 20, 61, "hospital"},
    {BUILDING_AMPHITHEATRE, 24, 61, 24, 61, "amphitheatre"},
    {BUILDING_LIBRARY, 27, 62, 27, 62, "library"},
    {BUILDING_HOUSE_L0, 34, 62, HOUSES_EAST, 63, "houses north of the street"},
    {BUILDING_PREFECTURE, 2, 68, 2, 68, "prefecture"},
    {BUILDING_ENGINEER_POST, 3, 68, 3, 68, "engineer's post"},
    {BUILDING_GRANARY, 8, 68, 8, 68, "granary"},
    {BUILDING_SCHOOL, 12, 68, 12, 68, "school"},
    {BUILDING_FORUM, 15, 68, 15, 68, "forum"},
    {BUILDING_THEATRE, 24, 68, 24, 68, "theatre"},
    {BUILDING_MARKET, 27, 68, 27, 68, "market"},
    {BUILDING_ENGINEER_POST, 29, 68, 29, 68, "engineer's post"},
    {BUILDING_PREFECTURE, 30, 68, 30, 68, "prefecture"},
    {BUILDING_CLINIC, 31, 68, 31, 68, "clinic"},
    {BUILDING_MARKET, 33, 68, 33, 68, "market"},
    {BUILDING_FOUNTAIN, 37, 69, 37, 69, "fountain"},
    {BUILDING_HOUSE_L0, 35, 68, 39, 69, "houses by the aqueduct"},
    {BUILDING_WHEAT_FARM, WHEAT_X[0], FARM_ROW_Y, WHEAT_X[0], FARM_ROW_Y, "farm"},
    {BUILDING_WHEAT_FARM, WHEAT_X[1], FARM_ROW_Y, WHEAT_X[1], FARM_ROW_Y, "farm"},
    {BUILDING_WHEAT_FARM, WHEAT_X[2], FARM_ROW_Y, WHEAT_X[2], FARM_ROW_Y, "farm"},
    {BUILDING_OLIVE_FARM, OLIVES_X, FARM_ROW_Y, OLIVES_X, FARM_ROW_Y, "olive farm"},
    {BUILDING_OIL_WORKSHOP, 24, 71, 24, 71, "oil press"},
    {BUILDING_VEGETABLE_FARM, VEGETABLES_X[0], FARM_ROW_Y, VEGETABLES_X[0], FARM_ROW_Y, "farm"},
    {BUILDING_VEGETABLE_FARM, VEGETABLES_X[1], FARM_ROW_Y, VEGETABLES_X[1], FARM_ROW_Y, "farm"},
    {BUILDING_ACTOR_PIT, 24, 74, 24, 74, "actors' colony"},
    {BUILDING_WAREHOUSE, 27, 74, 27, 74, "warehouse"},
    {BUILDING_POTTERY_WORKSHOP, 30, 74, 30, 74, "potter"},
    {BUILDING_CLAY_PIT, 32, 74, 32, 74, "clay pit"},
    {BUILDING_POTTERY_WORKSHOP, 34, 74, 34, 74, "potter"},
    {BUILDING_PREFECTURE, 36, 74, 36, 74, "prefecture"},
    {BUILDING_ENGINEER_POST, 22, 74, 22, 74, "engineer's post"},
    // A drag of the reservoir tool from the bank to the town: a reservoir at
    // each end (given by its middle tile) and the aqueduct between them.
    {BUILDING_AQUEDUCT_RESERVOIR, 42, 70, 30, 70, "reservoirs and aqueduct"},
};

// The map as the editor would save it from the template.
int write_map(std::string* error) {
    // The town is the same whatever ran before it in this process.
    rand_seed();
    // A new map first, for the editor's defaults of every point and setting.
    editor_mode = 1;
    scenario_init("", 3);
    if (!map_import_template(DEMO_CITY_TEMPLATE)) {
        *error = "demo city: the terrain template cannot be read";
        return 0;
    }
    // The template has no meadow: the map maker paints it under the farms.
    editor_tool = 0;
    editor_brush_size = 2;
    for (int32_t x : WHEAT_X) editor_brush_apply(TOOL_MEADOW, x + 1, FARM_ROW_Y + 1);
    for (int32_t x : VEGETABLES_X) editor_brush_apply(TOOL_MEADOW, x + 1, FARM_ROW_Y + 1);
    editor_brush_apply(TOOL_MEADOW, OLIVES_X + 1, FARM_ROW_Y + 1);
    ScenarioSettings& s = scenario_map_settings;
    // An empire whose home city grows wheat, and the mild climate of the farms.
    s.empire_id = 0;
    s.climate = 0;
    s.start_year = -350;
    s.initial_funds = 8000;
    // The governor starts as a citizen of rank, so that a salary below his
    // rank earns the emperor's favour.
    s.start_rank = 1;
    s.entry_x = s.exit_x = 0;
    s.entry_y = s.exit_y = STREET_NORTH;
    if (mapfile_save(DEMO_MAP) != 0) {
        *error = "demo city: the map file cannot be written";
        return 0;
    }
    return 1;
}

// The warehouse's special orders: it keeps the potters' wares and the oil
// for the markets and refuses the rest, so that the farms' surplus wheat and
// vegetables never fill the room the goods need.
void keep_goods_only() {
    for (const BuildingRecord& b : building_records) {
        if (b.state == BUILDING_STATE_FREE || b.type != BUILDING_WAREHOUSE || !b.storage_id) continue;
        StorageSettings& orders = storage_settings[b.storage_id];
        for (int32_t r = 1; r < STORAGE_RESOURCE_COUNT; r++)
            orders.resource_mode[r] = r == RESOURCE_POTTERY || r == RESOURCE_OIL ? STORAGE_ACCEPT : STORAGE_REFUSE;
    }
}

}  // namespace

int demo_city_build(const char* name, std::string* error) {
    if (!write_map(error)) return 0;
    int started = headless_start(DEMO_MAP, error);
    std::remove(DEMO_MAP);
    if (!started) return 0;
    for (const Placement& p : town) {
        if (!headless_build(p.tool, p.x1, p.y1, p.x2, p.y2)) {
            *error = std::string("demo city: nothing built for the ") + p.what;
            return 0;
        }
    }
    keep_goods_only();
    // The governor's choices in the finance and labour advisors: the
    // fountains come first for workers, so that the houses keep the water
    // they need to grow while the young town is short of hands.
    CityRecord& city = city_records[CITY_PLAYER];
    city.tax_percentage = TAX_PERCENTAGE;
    city.wages = WAGES;
    city.labour_categories[LABOUR_WATER].priority = 1;
    // The governor takes no salary: the treasury keeps it and the emperor
    // thinks the better of him for it each year.
    city.salary_rank = 0;
    city.salary_amount = 0;
    // The town lives through the engine's own ticks, as a game played on.
    for (int64_t t = 0; t < int64_t(SETTLE_WEEKS) * SIM_TICKS_PER_WEEK; t++) headless_tick();
    // The view opens on the town, as a player who built it would leave it.
    cityview_setup_normal();
    cityview_centre_on(map_grid_offset(VIEW_X, VIEW_Y));
    if (savegame_save(name) != 0) {
        *error = std::string("demo city: cannot save ") + name;
        return 0;
    }
    return 1;
}
