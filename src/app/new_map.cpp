#include "app/new_map.h"

#include <cstring>

#include "app/frame.h"
#include "app/savegame_holder.h"
#include "map/building.h"
#include "map/city_record.h"
#include "city/map_events.h"
#include "city/natives.h"
#include "city/sim_tick.h"
#include "city/victory.h"
#include "cityview/camera.h"
#include "cityview/view_geometry.h"
#include "figures/figure_start.h"
#include "graphics/gfx_load.h"
#include "map/build_tools.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain_aqueducts.h"
#include "map/terrain_images.h"
#include "map/terrain_roads.h"
#include "map/terrain_walls.h"
#include "scenario/empire.h"
#include "scenario/invasion.h"
#include "scenario/mapfile.h"
#include "scenario/request.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"
#include "shell/bytes.h"
#include "shell/file.h"
#include "shell/log.h"
#include "shell/random.h"
#include "shell/text.h"
#include "shell/text_groups.h"
#include "ui/buildmenu.h"
#include "ui/file_dialog.h"
#include "ui/textinput.h"

const std::array<MapSizePreset, MAP_SIZE_PRESETS> map_size_presets = {{
    {40, 9943, 122, 10, 10},
    {60, 8313, 102, 20, 20},
    {80, 6683, 82, 30, 30},
    {100, 5053, 62, 40, 40},
    {120, 3423, 42, 50, 50},
    {160, 163, 2, 70, 70},
}};

namespace {

template <typename T, size_t N, typename V>
void fill(T (&field)[N], V value) {
    for (T& v : field) v = static_cast<T>(value);
}

void copy_text(char* field, size_t size, int32_t item) {
    text_select(TEXT_GROUP_SCENARIO, item);
    bytes_copy_string_padded(field, size, text_current ? text_current : "");
}

void scenario_defaults(const MapSizePreset& p) {
    ScenarioSettings& s = scenario_map_settings;
    s.start_year = -500;
    s.new_map_value_a = p.scenario_value_a;
    s.new_map_value_b = p.scenario_value_b;
    fill(s.request_deadline_years, 5);
    fill(s.invasion_type, 0);
    fill(s.invasion_from, 8);
    fill(s.invasion_attack_type, 0);
    s.initial_funds = 1000;
    s.map_width = p.size;
    s.map_height = p.size;
    s.map_start_offset = p.start_offset;
    s.map_row_skip = p.row_skip;
    copy_text(s.scenario_name, sizeof s.scenario_name, 37);
    copy_text(s.scenario_description, sizeof s.scenario_description, 38);
    fill(s.herd_point_x, -1);
    fill(s.herd_point_y, -1);
    fill(s.fishing_point_x, -1);
    fill(s.fishing_point_y, -1);
    fill(s.request_favour, 8);
    s.rome_supplies_wheat = 0;
    fill(s.allowed_buildings, 1);
    fill(s.rating_goal, 10);
    fill(s.rating_goal_enabled, 1);
    s.time_limit_enabled = s.time_limit_years = 0;
    s.survival_enabled = s.survival_years = 0;
    s.earthquake_severity = s.earthquake_year = 0;
    s.population_goal_enabled = s.population_goal = 0;
    s.earthquake_x = s.earthquake_y = -1;
    s.entry_x = s.entry_y = -1;
    s.exit_x = s.exit_y = -1;
    fill(s.invasion_point_x, -1);
    fill(s.invasion_point_y, -1);
    s.river_entry_x = s.river_entry_y = -1;
    s.river_exit_x = s.river_exit_y = -1;
    s.rescue_loan = 500;
    s.milestone_years[0] = 10;
    s.milestone_years[1] = 20;
    s.milestone_years[2] = 30;
}

int32_t last_x() { return map_geometry.map_width - 1; }
int32_t last_y() { return map_geometry.map_height - 1; }

int river_points_set(const ScenarioSettings& s) {
    return s.river_entry_x != -1 && s.river_entry_y != -1 && s.river_exit_x != -1 && s.river_exit_y != -1;
}

void build_all_route_grids() {
    route_grid_clear_citizen();
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_water();
    route_grid_build_walls();
}

}  // namespace

namespace {

void clamp_and_route() {
    camera_clamp();
    route_grid_clear_citizen();
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_walls();
}

}  // namespace

void map_rebuild_for_geometry() {
    cityview_build_table(cityview_orientation, 0);
    clamp_and_route();
}

void map_new(int32_t size) {
    if (size < 0 || size >= MAP_SIZE_PRESETS) {
        log_line("ERR:New map size out of range", nullptr, log_number(size));
        size = 0;
    }
    const MapSizePreset& p = map_size_presets[size];
    scenario_defaults(p);
    map_geometry_set_size(p.size, p.size);
    map_grids_clear();
    map_mark_edges();
    cityview_build_table(cityview_orientation, 0);
    terrain_refresh_grass(0, 0, last_x(), last_y());
    clamp_and_route();
    map_geometry.camera_x = 76;
    map_geometry.camera_y = 152;
    map_geometry.map_rotation = 0;
    earthquake_state = EVENT_WAITING;
}

int map_load_and_rebuild() {
    char* name = mapfile_name_field;
    // A name without an extension must get one too: the play start passes bare names.
    if (!file_name_with_ext(name, "map")) return 0;
    // Read and checked before the grids are cleared: a refused file leaves the map whole.
    int refused = mapfile_read_once(name);
    file_name_cut_this_ext(name, "map");
    if (refused) return 0;
    map_grids_clear();
    mapfile_commit();
    // The map's empire came with it: a trade city without any level set
    // trades every good at level 2, and goods it neither sells nor buys at 0.
    empire_fix_trade_levels();

    ScenarioSettings& s = scenario_map_settings;
    map_geometry_set_size(s.map_width, s.map_height);
    textinput_register(5, s.scenario_name, 24, 280, 0, 0);
    textinput_register(6, s.scenario_description, 500, 400, 0, 0);
    cityview_build_table(cityview_orientation, 0);
    if (editor_mode) {
        figure_reset_for_new_map();
        if (river_points_set(s)) figure_create_map_start(s.river_entry_x, s.river_entry_y, 1);
    }
    terrain_refresh_elevation(0, 0, map_geometry.map_width - 2, map_geometry.map_height - 2);
    terrain_refresh_water(0, 0, last_x(), last_y());
    terrain_refresh_cracks(0, 0, last_x(), last_y());
    terrain_refresh_rocks();
    terrain_refresh_grass(0, 0, last_x(), last_y());
    terrain_refresh_meadow(0, 0, last_x(), last_y());
    terrain_refresh_roads();
    terrain_refresh_plazas(0, 0, last_x(), last_y(), 1);
    terrain_refresh_walls();
    terrain_refresh_aqueducts(0, 0, last_x(), last_y(), 0);
    // The settlements of the map become its only buildings; in the editor the
    // previous map's records would otherwise stay behind.
    building_clear_all();
    natives_create_from_map();
    camera_clamp();
    build_all_route_grids();
    return 1;
}

int scenario_start_from_map(const char* name) {
    city_current = CITY_PLAYER;
    // The mission screens pass the name field itself, so copy through a buffer of our own.
    char chosen[sizeof mapfile_name_field] = {};
    std::strncpy(chosen, name ? name : "", sizeof chosen - 1);
    std::memcpy(mapfile_name_field, chosen, sizeof chosen);
    if (!map_load_and_rebuild()) return 0;

    ScenarioSettings& s = scenario_settings;
    s = scenario_map_settings;
    if (!editor_mode) figure_create_map_start(s.river_entry_x, s.river_entry_y, river_points_set(s));

    if (s.entry_x == -1 || s.entry_y == -1) {
        s.entry_x = static_cast<int16_t>(last_x());
        s.entry_y = static_cast<int16_t>(map_geometry.map_height / 2);
    }
    if (s.exit_x == -1 || s.exit_y == -1) {
        s.exit_x = s.entry_x;
        s.exit_y = s.entry_y;
    }
    // The flags stand where the city's own entry and exit are, so they wait
    // for the play copy; their rock tiles close before the walkers' grids.
    if (!editor_mode) map_place_entry_exit_flags(0);
    build_all_route_grids();
    CityRecord& city = city_current_record();
    city.entry_point_x = static_cast<uint8_t>(s.entry_x);
    city.entry_point_y = static_cast<uint8_t>(s.entry_y);
    city.entry_point_grid_offset = static_cast<int16_t>(map_grid_offset(s.entry_x, s.entry_y));
    city.exit_point_x = static_cast<uint8_t>(s.exit_x);
    city.exit_point_y = static_cast<uint8_t>(s.exit_y);
    city.exit_point_grid_offset = static_cast<int16_t>(map_grid_offset(s.exit_x, s.exit_y));
    city.treasury = s.initial_funds;
    city.balance_last_year = s.initial_funds;  // the balance the first year starts from
    year = s.start_year;

    // One random value for every event date; the generators are not stepped between them.
    int32_t r = rand_a_bits7;
    events_setup(r);
    scenario_end_year = s.start_year + (s.time_limit_enabled ? s.time_limit_years
                                         : s.survival_enabled ? s.survival_years
                                                              : 1000000);

    empire_current = s.empire_id;
    empire_load(1);
    // The game's empire map first opens where the empire's own view was kept (the editor keeps the
    // designer's last view there), not wherever the last city left it.
    if (empire_current >= 0 && empire_current < EMPIRE_COUNT) {
        empire_scroll_x = empire_file_header[size_t(empire_current)].scroll_x;
        empire_scroll_y = empire_file_header[size_t(empire_current)].scroll_y;
        empire_clamp_scroll();
    }
    empire_fix_trade_levels();
    trade_build_city_table();
    trade_traders_reset();
    invasion_setup();
    trade_find_threatened_city();
    request_setup();
    trade_demand_changes_setup();
    trade_price_changes_setup();
    buildmenu_compute_enables();
    buildmenu_buttons_update();
    gfx_load_climate(s.climate);
    gfx_dress_enemies(s.enemy_id);
    return 1;
}
