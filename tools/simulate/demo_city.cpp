#include "demo_city.h"

#include <cstdio>

#include "app/savegame.h"
#include "app/scenario_start.h"
#include "cityview/camera.h"
#include "cityview/view_geometry.h"
#include "headless.h"
#include "map/grid.h"
#include "map/brush.h"
#include "map/building.h"
#include "map/scenario_settings.h"
#include "map/terrain_template.h"
#include "scenario/mapfile.h"
#include "shell/game_mode.h"
#include "shell/random.h"

namespace {

constexpr const char* DEMO_MAP = "demo_city.map";

// The town lies on the open land west of the river, south of the road the
// template brings in from the west edge: two streets with a double row of
// houses between them, the services along the south side of the second
// street, the water drawn from the river by a reservoir on its bank. A third
// street further south has a row of houses on its north side and the wheat
// farms on its south side, on meadow the map maker painted; the granary and
// the market between the streets feed the houses of both rows.
constexpr int32_t STREET_NORTH = 64, STREET_SOUTH = 67, STREET_FARMS = 73, STREET_WEST = 0, STREET_EAST = 40;
constexpr int32_t HOUSES_WEST = 12, HOUSES_EAST = 31;
constexpr int32_t FARM_LANE_X = 1, FARM_ROW_Y = 74;
constexpr int32_t FARMS_X[] = {2, 6, 10, 14, 18};
// The middle of the town, where the view opens.
constexpr int32_t VIEW_X = 20, VIEW_Y = 68;

struct Placement {
    int32_t tool, x1, y1, x2, y2;
    const char* what;
};

// Every placement the player makes, in order. Fountains and the wells take
// plots of the house rows.
constexpr Placement town[] = {
    {BUILDING_CLEAR_LAND, 0, 64, 44, 72, "clear the land"},
    {BUILDING_CLEAR_LAND, 0, 73, 30, 77, "clear the farmland"},
    {BUILDING_ROAD, STREET_WEST, STREET_NORTH, STREET_EAST, STREET_NORTH, "north street"},
    {BUILDING_ROAD, STREET_WEST, STREET_SOUTH, STREET_EAST, STREET_SOUTH, "south street"},
    {BUILDING_ROAD, STREET_EAST, STREET_NORTH, STREET_EAST, STREET_SOUTH, "east lane"},
    {BUILDING_ROAD, FARM_LANE_X, STREET_SOUTH, FARM_LANE_X, STREET_FARMS, "farm lane"},
    {BUILDING_ROAD, FARM_LANE_X, STREET_FARMS, 30, STREET_FARMS, "farm street"},
    {BUILDING_FOUNTAIN, 22, 65, 22, 65, "fountain"},
    {BUILDING_FOUNTAIN, 28, 66, 28, 66, "fountain"},
    {BUILDING_WELL, 16, 66, 16, 66, "well"},
    {BUILDING_WELL, 5, 72, 5, 72, "well"},
    {BUILDING_WELL, 12, 72, 12, 72, "well"},
    {BUILDING_HOUSE_L0, HOUSES_WEST, 65, HOUSES_EAST, 66, "houses"},
    {BUILDING_PREFECTURE, 2, 68, 2, 68, "prefecture"},
    {BUILDING_ENGINEER_POST, 3, 68, 3, 68, "engineer's post"},
    {BUILDING_MARKET, 5, 68, 5, 68, "market"},
    {BUILDING_GRANARY, 8, 68, 8, 68, "granary"},
    {BUILDING_SMALL_TEMPLE_FARM, 12, 68, 12, 68, "temple"},
    {BUILDING_SMALL_TEMPLE_SHIP, 36, 68, 36, 68, "temple"},
    {BUILDING_SMALL_TEMPLE_COMMERCE, 38, 68, 38, 68, "temple"},
    {BUILDING_SMALL_TEMPLE_WAR, 25, 74, 25, 74, "temple"},
    {BUILDING_SMALL_TEMPLE_LOVE, 27, 74, 27, 74, "temple"},
    {BUILDING_SCHOOL, 15, 68, 15, 68, "school"},
    {BUILDING_SENATE, 18, 68, 18, 68, "senate"},
    {BUILDING_CLINIC, 24, 68, 24, 68, "clinic"},
    {BUILDING_MARKET, 26, 68, 26, 68, "market"},
    {BUILDING_CLINIC, 17, 72, 17, 72, "clinic"},
    {BUILDING_PREFECTURE, 33, 68, 33, 68, "prefecture"},
    {BUILDING_ENGINEER_POST, 34, 68, 34, 68, "engineer's post"},
    {BUILDING_PREFECTURE, 23, 74, 23, 74, "prefecture"},
    {BUILDING_ENGINEER_POST, 24, 74, 24, 74, "engineer's post"},
    {BUILDING_HOUSE_L0, 2, 72, 16, 72, "farm street houses"},
    {BUILDING_WHEAT_FARM, FARMS_X[0], FARM_ROW_Y, FARMS_X[0], FARM_ROW_Y, "farm"},
    {BUILDING_WHEAT_FARM, FARMS_X[1], FARM_ROW_Y, FARMS_X[1], FARM_ROW_Y, "farm"},
    {BUILDING_WHEAT_FARM, FARMS_X[2], FARM_ROW_Y, FARMS_X[2], FARM_ROW_Y, "farm"},
    {BUILDING_WHEAT_FARM, FARMS_X[3], FARM_ROW_Y, FARMS_X[3], FARM_ROW_Y, "farm"},
    {BUILDING_WHEAT_FARM, FARMS_X[4], FARM_ROW_Y, FARMS_X[4], FARM_ROW_Y, "farm"},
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
    for (int32_t x : FARMS_X) editor_brush_apply(TOOL_MEADOW, x + 1, FARM_ROW_Y + 1);
    ScenarioSettings& s = scenario_map_settings;
    // An empire whose home city grows wheat, and the mild climate of the farms.
    s.empire_id = 0;
    s.climate = 0;
    s.start_year = -350;
    s.initial_funds = 8000;
    s.entry_x = s.exit_x = 0;
    s.entry_y = s.exit_y = STREET_NORTH;
    if (mapfile_save(DEMO_MAP) != 0) {
        *error = "demo city: the map file cannot be written";
        return 0;
    }
    return 1;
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
    // The view opens on the town, as a player who built it would leave it.
    cityview_setup_normal();
    cityview_centre_on(map_grid_offset(VIEW_X, VIEW_Y));
    if (savegame_save(name) != 0) {
        *error = std::string("demo city: cannot save ") + name;
        return 0;
    }
    return 1;
}
