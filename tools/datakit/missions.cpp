// mission1.pak: the kit's own short campaign. Each mission of
// data/missions/campaign.txt becomes a map made through the engine (a terrain
// template with the mission's settings), that map is started as a city, and
// the started city's saved game goes into the pack at the mission's index.
// Runs after the graphics, model and templates steps, in the kit folder, since
// the engine reads those files from its current directory.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/floor_hooks.h"
#include "app/savegame.h"
#include "app/scenario_start.h"
#include "datakit.h"
#include "cityview/camera.h"
#include "cityview/view_geometry.h"
#include "graphics/gfx_load.h"
#include "map/brush.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/route_flood.h"
#include "map/route_path.h"
#include "map/route_water.h"
#include "map/routing.h"
#include "map/scenario_settings.h"
#include "map/terrain.h"
#include "map/terrain_template.h"
#include "scenario/mapfile.h"
#include "shell/bytes.h"
#include "shell/file.h"
#include "shell/game_mode.h"
#include "shell/random.h"
#include "shell/settings.h"

namespace {

struct Mission {
    int32_t index = -1;
    std::string name, description;
    int32_t template_number = 0, climate = 0, year = -300, funds = 5000, empire = 0, population = 0;
    int32_t ratings[4] = {0, 0, 0, 0};
};

int parse_campaign(const std::string& text, std::vector<Mission>* out) {
    std::istringstream in(text);
    std::string line;
    int line_number = 0;
    while (std::getline(in, line)) {
        line_number++;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string key;
        words >> key;
        std::string rest;
        std::getline(words >> std::ws, rest);
        if (key == "mission") {
            out->push_back({});
            out->back().index = std::atoi(rest.c_str());
            if (out->back().index < 0 || out->back().index >= MISSION_PACK_MISSIONS) break;
            continue;
        }
        if (out->empty()) break;
        Mission& m = out->back();
        std::istringstream values(rest);
        if (key == "name") m.name = rest;
        else if (key == "description") m.description = rest;
        else if (key == "template") values >> m.template_number;
        else if (key == "climate") values >> m.climate;
        else if (key == "year") values >> m.year;
        else if (key == "funds") values >> m.funds;
        else if (key == "empire") values >> m.empire;
        else if (key == "population") values >> m.population;
        else if (key == "ratings") values >> m.ratings[0] >> m.ratings[1] >> m.ratings[2] >> m.ratings[3];
        else break;
        if (values.fail()) break;
        continue;
    }
    if (in.eof() && !out->empty()) return 1;
    std::fprintf(stderr, "datakit: missions/campaign.txt line %d not understood\n", line_number);
    return 0;
}

struct Tile {
    int32_t x = -1, y = -1;
};

int clear_land(int32_t x, int32_t y) {
    return !(map_terrain_at(map_grid_offset(x, y)) & TERRAIN_MASK_BLOCKING);
}

// Where the template's road leaves the map on the given edge (0 west, 1 east,
// 2 north, 3 south), else the clear tile of that edge nearest its middle.
Tile edge_point(int edge) {
    const int32_t w = map_geometry.map_width, h = map_geometry.map_height;
    const int32_t length = edge < 2 ? h : w;
    auto at = [&](int32_t i) {
        Tile t;
        t.x = edge == 0 ? 0 : edge == 1 ? w - 1 : i;
        t.y = edge == 2 ? 0 : edge == 3 ? h - 1 : i;
        return t;
    };
    for (int32_t i = 0; i < length; i++) {
        Tile t = at(i);
        if (map_terrain_at(map_grid_offset(t.x, t.y)) & TERRAIN_ROAD) return t;
    }
    for (int32_t d = 0; d < length; d++)
        for (int32_t i : {length / 2 - d, length / 2 + d}) {
            if (i < 0 || i >= length) continue;
            Tile t = at(i);
            if (clear_land(t.x, t.y)) return t;
        }
    return {};
}

int is_road(Tile t) { return map_terrain_at(map_grid_offset(t.x, t.y)) & TERRAIN_ROAD; }

// The edge tile the road tool reaches from the entry without clearing
// anything, so that the first road a player drags joins the two (the first
// missions keep bridges locked): the
// template road's other end where it is reached, else the farthest reached
// tile of the east edge, else of the north and south edges, else of the west.
Tile reachable_exit(Tile entry) {
    route_grid_build_citizen();
    if (!route_flood_construction(entry.x, entry.y, ROUTE_CONSTRUCTION_ROAD)) return {};
    const int32_t w = map_geometry.map_width, h = map_geometry.map_height;
    Tile best{};
    int32_t best_score = 0;
    auto consider = [&](int32_t x, int32_t y, int32_t rank) {
        if (x == entry.x && y == entry.y) return;
        int32_t d = route_distance[map_grid_offset(x, y)];
        if (d <= 0) return;
        // The exit flag takes a tile beside the point: all of them reached
        // keeps the point reached around it.
        for (int32_t ny = y - 1; ny <= y + 1; ny++)
            for (int32_t nx = x - 1; nx <= x + 1; nx++)
                if (map_tile_inside(nx, ny) && route_distance[map_grid_offset(nx, ny)] <= 0) return;
        int32_t score = (rank > 1 && is_road({x, y}) ? 4 : rank) * MAP_GRID_TILES + d;
        if (score > best_score) {
            best_score = score;
            best = {x, y};
        }
    };
    for (int32_t i = 0; i < h; i++) {
        consider(w - 1, i, 3);
        consider(0, i, 1);
    }
    for (int32_t i = 0; i < w; i++) {
        consider(i, 0, 2);
        consider(i, h - 1, 2);
    }
    return best;
}

// The people walk in along the template road where it comes in from the west.
void place_entry_and_exit(ScenarioSettings& s) {
    Tile entry = edge_point(0);
    Tile exit_point = entry.x >= 0 ? reachable_exit(entry) : Tile{};
    if (exit_point.x < 0) exit_point = edge_point(1);
    if (entry.x < 0) entry = exit_point;
    if (exit_point.x < 0) exit_point = entry;
    s.entry_x = int16_t(entry.x);
    s.entry_y = int16_t(entry.y);
    s.exit_x = int16_t(exit_point.x);
    s.exit_y = int16_t(exit_point.y);
}

// Farms need meadow in or beside their 3 x 3 ground. The templates' pale
// grass is where meadow was meant, but the import keeps it as plain grass:
// the pale grass the road reaches near the entry becomes meadow, and where
// that leaves too few farm sites, meadow is laid on open ground the road
// reaches, nearest the entry first. The entry and exit keep bare land
// around them for their flags.
constexpr int32_t FARM_SITES = 8;
constexpr int32_t MEADOW_REACH = 40;  // road steps from the entry

struct FarmLand {
    std::vector<int32_t> reach;  // road steps from the entry, 0 where not reached
    std::vector<uint8_t> taken;  // ground of a counted farm site
    Tile entry, exit_point;
    int32_t w = 0, h = 0;

    int inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    size_t cell(int32_t x, int32_t y) const { return size_t(y) * size_t(w) + size_t(x); }
    int near_point(int32_t x, int32_t y) const {
        auto near = [&](Tile t) { return std::abs(x - t.x) <= 3 && std::abs(y - t.y) <= 3; };
        return near(entry) || near(exit_point);
    }
    int open(int32_t x, int32_t y) const {
        return inside(x, y) && !(map_terrain_at(map_grid_offset(x, y)) & TERRAIN_MASK_BLOCKING) && !near_point(x, y);
    }
    int meadow(int32_t x, int32_t y) const {
        return inside(x, y) && (map_terrain_at(map_grid_offset(x, y)) & TERRAIN_MEADOW);
    }
    // A 3 x 3 ground of open land, none of it counted yet, with a reached
    // tile beside it for the road.
    int site(int32_t x, int32_t y) const {
        int road = 0;
        for (int32_t dy = -1; dy <= 3; dy++)
            for (int32_t dx = -1; dx <= 3; dx++) {
                const int32_t tx = x + dx, ty = y + dy;
                const bool ground = dx >= 0 && dx < 3 && dy >= 0 && dy < 3;
                if (ground && (!open(tx, ty) || taken[cell(tx, ty)])) return 0;
                if (!ground && inside(tx, ty) && reach[cell(tx, ty)] > 0 && reach[cell(tx, ty)] <= MEADOW_REACH) road = 1;
            }
        return road;
    }
    int fed(int32_t x, int32_t y) const {
        for (int32_t dy = -1; dy <= 3; dy++)
            for (int32_t dx = -1; dx <= 3; dx++)
                if (meadow(x + dx, y + dy)) return 1;
        return 0;
    }
    void take(int32_t x, int32_t y) {
        for (int32_t dy = 0; dy < 3; dy++)
            for (int32_t dx = 0; dx < 3; dx++) taken[cell(x + dx, y + dy)] = 1;
    }
    // Farm sites counted in map order, each a ground of its own.
    int32_t count_sites() {
        std::fill(taken.begin(), taken.end(), 0);
        int32_t n = 0;
        for (int32_t y = 0; y < h; y++)
            for (int32_t x = 0; x < w; x++)
                if (site(x, y) && fed(x, y)) {
                    take(x, y);
                    n++;
                }
        return n;
    }
};

void paint_meadow(Tile entry, Tile exit_point) {
    FarmLand land;
    land.w = map_geometry.map_width;
    land.h = map_geometry.map_height;
    land.entry = entry;
    land.exit_point = exit_point;
    land.reach.assign(size_t(land.w) * size_t(land.h), 0);
    land.taken.assign(land.reach.size(), 0);
    route_grid_build_citizen();
    if (entry.x < 0 || !route_flood_construction(entry.x, entry.y, ROUTE_CONSTRUCTION_ROAD)) return;
    for (int32_t y = 0; y < land.h; y++)
        for (int32_t x = 0; x < land.w; x++) land.reach[land.cell(x, y)] = std::max<int32_t>(0, route_distance[map_grid_offset(x, y)]);
    for (int32_t y = 0; y < land.h; y++)
        for (int32_t x = 0; x < land.w; x++) {
            const int32_t r = land.reach[land.cell(x, y)];
            if ((map_tile_bits[map_grid_offset(x, y)] & TILE_ALT_GRASS) && r > 0 && r <= MEADOW_REACH && land.open(x, y))
                editor_tile_meadow(x, y);
        }
    int32_t sites = land.count_sites();
    for (int32_t step = 4; step <= MEADOW_REACH && sites < FARM_SITES; step++)
        for (int32_t y = 0; y < land.h && sites < FARM_SITES; y++)
            for (int32_t x = 0; x < land.w && sites < FARM_SITES; x++) {
                if (land.reach[land.cell(x, y)] != step || !land.site(x, y) || land.fed(x, y)) continue;
                for (int32_t dy = 0; dy < 3; dy++)
                    for (int32_t dx = 0; dx < 3; dx++) editor_tile_meadow(x + dx, y + dy);
                land.take(x, y);
                sites++;
            }
    editor_refresh_after_meadow(0, 0, land.w - 1, land.h - 1);
}

int water_at(int32_t x, int32_t y) {
    return map_tile_inside(x, y) && (map_terrain_at(map_grid_offset(x, y)) & TERRAIN_WATER);
}

// Tiles the road tool reaches from the entry, by road steps; 0 where not.
std::vector<int32_t> road_reach(Tile entry) {
    std::vector<int32_t> reach(size_t(MAP_GRID_TILES), 0);
    route_grid_build_citizen();
    if (entry.x < 0 || !route_flood_construction(entry.x, entry.y, ROUTE_CONSTRUCTION_ROAD)) return reach;
    for (int32_t o = 0; o < MAP_GRID_TILES; o++) reach[size_t(o)] = std::max<int32_t>(0, route_distance[o]);
    return reach;
}

// A map with no water at all (the mountain templates) gets a lake on open
// land near the entry road: a reservoir fills from it and boats fish in it.
// The lake keeps off the road and the points, and is left out where it
// would part the entry from the exit.
constexpr int32_t LAKE_W = 9, LAKE_H = 7;

// The lake's shore rounds off the corners of its ground.
int in_lake(int32_t dx, int32_t dy) {
    const double u = (dx + 0.5 - LAKE_W / 2.0) / (LAKE_W / 2.0), v = (dy + 0.5 - LAKE_H / 2.0) / (LAKE_H / 2.0);
    return u * u + v * v <= 1.0;
}

int lake_fits(int32_t x0, int32_t y0, Tile entry, Tile exit_point) {
    for (int32_t y = y0 - 1; y <= y0 + LAKE_H; y++)
        for (int32_t x = x0 - 1; x <= x0 + LAKE_W; x++) {
            if (!map_tile_inside(x, y) || x == 0 || y == 0) return 0;
            if (x == map_geometry.map_width - 1 || y == map_geometry.map_height - 1) return 0;
            if ((map_terrain_at(map_grid_offset(x, y)) & (TERRAIN_MASK_BLOCKING | TERRAIN_ROAD))) return 0;
            for (Tile t : {entry, exit_point})
                if (std::abs(x - t.x) <= 4 && std::abs(y - t.y) <= 4) return 0;
        }
    return 1;
}

void paint_lake_if_dry(Tile entry, Tile exit_point) {
    const int32_t w = map_geometry.map_width, h = map_geometry.map_height;
    for (int32_t y = 0; y < h; y++)
        for (int32_t x = 0; x < w; x++)
            if (water_at(x, y)) return;
    const std::vector<int32_t> reach = road_reach(entry);
    for (int32_t step = 3; step <= MEADOW_REACH; step++)
        for (int32_t y0 = 1; y0 + LAKE_H < h; y0++)
            for (int32_t x0 = 1; x0 + LAKE_W < w; x0++) {
                // Land the road reaches lies along the lake's west side.
                if (reach[size_t(map_grid_offset(x0 - 1, y0 + LAKE_H / 2))] != step || !lake_fits(x0, y0, entry, exit_point))
                    continue;
                for (int32_t y = y0; y < y0 + LAKE_H; y++)
                    for (int32_t x = x0; x < x0 + LAKE_W; x++)
                        if (in_lake(x - x0, y - y0)) editor_tile_water(x, y);
                editor_refresh_after_water(x0 - 1, y0 - 1, x0 + LAKE_W, y0 + LAKE_H);
                route_grid_build_citizen();
                if (route_flood_construction(entry.x, entry.y, ROUTE_CONSTRUCTION_ROAD) &&
                    route_distance[map_grid_offset(exit_point.x, exit_point.y)] > 0)
                    return;
                for (int32_t y = y0; y < y0 + LAKE_H; y++)
                    for (int32_t x = x0; x < x0 + LAKE_W; x++)
                        if (in_lake(x - x0, y - y0)) editor_tile_clear(x, y);
                editor_refresh_after_clear(x0 - 1, y0 - 1, x0 + LAKE_W, y0 + LAKE_H);
            }
}

// The river comes in where the map's water meets its edge: of the waters
// that do, the one with the most boat tiles near land the road reaches, so that
// the city's docks stand on water its ships sail in by. It leaves at the
// edge tile of that water farthest from where it came in. A map whose water
// keeps inside (a lake) has no river: no ship comes.
int32_t water_beside_reach(const std::vector<int32_t>& reach) {
    int32_t n = 0;
    for (int32_t y = 0; y < map_geometry.map_height; y++)
        for (int32_t x = 0; x < map_geometry.map_width; x++) {
            if (route_distance[map_grid_offset(x, y)] <= 0) continue;
            int beside = 0;
            for (int32_t dy = -2; dy <= 2 && !beside; dy++)
                for (int32_t dx = -2; dx <= 2; dx++)
                    if (map_tile_inside(x + dx, y + dy) && reach[size_t(map_grid_offset(x + dx, y + dy))] > 0) beside = 1;
            n += beside;
        }
    return n;
}

void place_river_points(ScenarioSettings& s, const std::vector<int32_t>& reach) {
    const int32_t w = map_geometry.map_width, h = map_geometry.map_height;
    std::vector<Tile> edge;
    for (int32_t i = 0; i < std::max(w, h); i++)
        for (Tile t : {Tile{0, i}, Tile{w - 1, i}, Tile{i, 0}, Tile{i, h - 1}})
            if (water_at(t.x, t.y)) edge.push_back(t);
    route_grid_build_water();
    std::vector<uint8_t> seen(size_t(MAP_GRID_TILES), 0);
    Tile best{};
    int32_t best_count = 0;
    for (Tile t : edge) {
        if (seen[size_t(map_grid_offset(t.x, t.y))] || !route_flood_water(t.x, t.y)) continue;
        for (Tile u : edge)
            if (route_distance[map_grid_offset(u.x, u.y)] > 0 || (u.x == t.x && u.y == t.y)) seen[size_t(map_grid_offset(u.x, u.y))] = 1;
        const int32_t count = water_beside_reach(reach);
        if (count > best_count) {
            best_count = count;
            best = t;
        }
    }
    if (best.x < 0 || !route_flood_water(best.x, best.y)) return;
    // Where no other edge tile of that water is reached, the river leaves
    // at its far end inside the map.
    Tile out = best;
    for (Tile u : edge)
        if (route_distance[map_grid_offset(u.x, u.y)] > route_distance[map_grid_offset(out.x, out.y)]) out = u;
    for (int32_t y = 0; y < h && out.x == best.x && out.y == best.y; y++)
        for (int32_t x = 0; x < w; x++)
            if (route_distance[map_grid_offset(x, y)] > route_distance[map_grid_offset(out.x, out.y)]) out = {x, y};
    s.river_entry_x = int16_t(best.x);
    s.river_entry_y = int16_t(best.y);
    s.river_exit_x = int16_t(out.x);
    s.river_exit_y = int16_t(out.y);
}

// Fishing points on open water (water all round) of the river, or of the
// lake where there is no river, nearest the land the road reaches first and
// some way apart, so that a wharf by the road has fish near it.
constexpr int32_t FISHING_POINTS = 4, FISHING_GAP = 8;

void place_fishing_points(ScenarioSettings& s, const std::vector<int32_t>& reach) {
    const int32_t w = map_geometry.map_width, h = map_geometry.map_height;
    route_grid_build_water();
    // The river's water, else the water with the most boat tiles near the
    // land the road reaches (a lake, or a stretch of river cut off from the
    // edge by shallows).
    Tile from{};
    if (map_tile_inside(s.river_entry_x, s.river_entry_y)) {
        from = {s.river_entry_x, s.river_entry_y};
    } else {
        std::vector<uint8_t> seen(size_t(MAP_GRID_TILES), 0);
        int32_t best_count = 0;
        for (int32_t y = 0; y < h; y++)
            for (int32_t x = 0; x < w; x++) {
                if (!water_at(x, y) || seen[size_t(map_grid_offset(x, y))] || !route_flood_water(x, y)) continue;
                for (int32_t o = 0; o < MAP_GRID_TILES; o++)
                    if (route_distance[o] > 0) seen[size_t(o)] = 1;
                const int32_t count = water_beside_reach(reach);
                if (count > best_count) {
                    best_count = count;
                    from = {x, y};
                }
            }
    }
    if (from.x < 0 || !route_flood_water(from.x, from.y)) return;
    const std::vector<int16_t> boats(route_distance.begin(), route_distance.end());
    // Each open water tile weighed by the fewest road steps to land beside it
    // within a few tiles.
    struct Spot {
        int32_t steps;
        Tile t;
    };
    std::vector<Spot> spots;
    for (int32_t y = 1; y + 1 < h; y++)
        for (int32_t x = 1; x + 1 < w; x++) {
            if (boats[size_t(map_grid_offset(x, y))] <= 0) continue;
            int open = 1;
            for (int32_t dy = -1; dy <= 1 && open; dy++)
                for (int32_t dx = -1; dx <= 1; dx++) open = open && water_at(x + dx, y + dy);
            if (!open) continue;
            int32_t steps = 0;
            for (int32_t dy = -4; dy <= 4; dy++)
                for (int32_t dx = -4; dx <= 4; dx++) {
                    if (!map_tile_inside(x + dx, y + dy)) continue;
                    const int32_t r = reach[size_t(map_grid_offset(x + dx, y + dy))];
                    if (r > 0 && (steps == 0 || r < steps)) steps = r;
                }
            if (steps > 0) spots.push_back({steps, {x, y}});
        }
    std::stable_sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.steps < b.steps; });
    int32_t n = 0;
    for (const Spot& p : spots) {
        int apart = 1;
        for (int32_t k = 0; k < n; k++)
            apart = apart && (std::abs(p.t.x - s.fishing_point_x[k]) >= FISHING_GAP || std::abs(p.t.y - s.fishing_point_y[k]) >= FISHING_GAP);
        if (!apart) continue;
        s.fishing_point_x[n] = int16_t(p.t.x);
        s.fishing_point_y[n] = int16_t(p.t.y);
        if (++n == FISHING_POINTS) break;
    }
}

int make_map(const Mission& m, const char* map_name) {
    editor_mode = 1;
    scenario_game_type = GAME_TYPE_EDITOR;
    scenario_init(nullptr, 2);
    if (!map_import_template(m.template_number)) return 0;
    ScenarioSettings& s = scenario_map_settings;
    bytes_copy_string(s.scenario_name, sizeof s.scenario_name, m.name.c_str(), m.name.size() + 1);
    bytes_copy_string(s.scenario_description, sizeof s.scenario_description, m.description.c_str(),
                      m.description.size() + 1);
    s.climate = uint8_t(m.climate);
    s.start_year = int16_t(m.year);
    s.initial_funds = m.funds;
    s.empire_id = int16_t(m.empire);
    s.population_goal_enabled = m.population > 0;
    s.population_goal = m.population;
    for (int i = 0; i < 4; i++) {
        s.rating_goal[i] = m.ratings[i];
        s.rating_goal_enabled[i] = m.ratings[i] > 0;
    }
    s.open_play = 0;
    place_entry_and_exit(s);
    paint_meadow({s.entry_x, s.entry_y}, {s.exit_x, s.exit_y});
    paint_lake_if_dry({s.entry_x, s.entry_y}, {s.exit_x, s.exit_y});
    const std::vector<int32_t> reach = road_reach({s.entry_x, s.entry_y});
    place_river_points(s, reach);
    place_fishing_points(s, reach);
    std::string file = std::string(map_name) + ".map";
    return mapfile_save(file.c_str()) == 0;
}

// The campaign step that offers mission m.
int32_t mission_step(int32_t m) { return m < 2 ? m : (m + 2) / 2; }

// The map started as a city, saved as one game of the campaign: the saved
// game keeps the game type, so a career goes on as a career after its load.
int make_game(const Mission& m, const char* map_name, const char* game_name) {
    editor_mode = 0;
    scenario_game_type = GAME_TYPE_SINGLE_MAP;
    char name[64];
    std::snprintf(name, sizeof name, "%s", map_name);
    scenario_start(name, sizeof name);
    if (std::strcmp(scenario_settings.scenario_name, scenario_map_settings.scenario_name) != 0) return 0;
    // The view opens on the land just inside the entry, where the road comes in.
    const ScenarioSettings& play = scenario_settings;
    int32_t x = play.entry_x + 8 < map_geometry.map_width ? play.entry_x + 8 : play.entry_x;
    cityview_setup_normal();
    cityview_centre_on(map_grid_offset(x, play.entry_y));
    scenario_game_type = GAME_TYPE_CAMPAIGN;
    scenario_mission_index = m.index;
    scenario_rank = mission_step(m.index);
    return savegame_save(game_name) == 0;
}

int read_file(const char* name, std::string* out) {
    FILE* f = std::fopen(name, "rb");
    if (!f) return 0;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out->append(buffer, n);
    return std::fclose(f) == 0;
}

int build_pack(const std::vector<Mission>& missions, std::string* pack) {
    MissionPackIndex index{};
    std::string games;
    for (const Mission& m : missions) {
        const char* map_name = "kit_mission";
        const char* game_name = "kit_mission.sav";
        int ok = make_map(m, map_name) && make_game(m, map_name, game_name);
        std::string game;
        ok = ok && read_file(game_name, &game) && !game.empty();
        std::remove("kit_mission.map");
        std::remove(game_name);
        if (!ok || index.game_offset[m.index] != 0) {
            std::fprintf(stderr, "datakit: mission %d could not be made\n", m.index);
            return 0;
        }
        index.game_offset[m.index] = int32_t(sizeof index + games.size());
        games += game;
    }
    pack->assign(reinterpret_cast<const char*>(&index), sizeof index);
    *pack += games;
    return 1;
}

}  // namespace

int kit_make_missions(const KitPaths& paths) {
    std::string text;
    std::vector<Mission> missions;
    if (!kit_read_text(paths, "missions/campaign.txt", &text) || !parse_campaign(text, &missions)) return 0;

    char previous_dir[4096];
    if (!getcwd(previous_dir, sizeof previous_dir) || chdir(paths.kit) != 0) return 0;
    file_remember_start_dir();
    // As the program's start-up: the missions keep the generators they were made with.
    rand_seed();
    const int had_status = access("status.txt", F_OK) == 0;
    floor_hooks_install();
    settings_autosave = 0;
    std::string pack;
    int ok = gfx_load_graphics() == 0 && model_load() && build_pack(missions, &pack);
    gfx_free();
    // The engine logs into the folder it runs in; the kit ships no log.
    if (!had_status) std::remove("status.txt");
    editor_mode = 1;
    scenario_game_type = GAME_TYPE_EDITOR;
    scenario_mission_index = scenario_rank = 0;
    if (chdir(previous_dir) != 0) ok = 0;
    file_remember_start_dir();
    return ok && kit_write(paths, "mission1.pak", pack.data(), pack.size());
}
