// Floods of every walker class on a 160 x 160 open map and on a maze, and
// 1000 route requests between random tiles, each beside a plain
// breadth-first search over the same passability grid.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "map/building.h"
#include "map/grid.h"
#include "map/route_flood.h"
#include "map/route_path.h"
#include "map/route_water.h"
#include "map/routing.h"
#include "map/terrain.h"

namespace {

constexpr int32_t SIDE = 160;

// The caller holds the state, so a fixed seed gives the same maze and the same requests on every
// run. The multiplication wraps modulo 2^32, and the low 8 bits are dropped because they repeat
// after short periods in such a generator: the lowest just alternates.
uint32_t lcg(uint32_t* r) {
    *r = *r * 1103515245u + 12345u;
    return *r >> 8;
}

// Corridors one tile wide carved by a depth-first walk over the odd tiles.
void carve_maze() {
    // Solid rock first: rock is also the mark of a cell not yet visited.
    for (int32_t y = 0; y < SIDE; y++)
        for (int32_t x = 0; x < SIDE; x++) map_terrain[map_grid_offset(x, y)] = TERRAIN_ROCK;
    std::vector<std::pair<int32_t, int32_t>> stack = {{1, 1}};
    map_terrain[map_grid_offset(1, 1)] = TERRAIN_ROAD;
    uint32_t r = 7;
    static constexpr int32_t dx[4] = {0, 2, 0, -2}, dy[4] = {-2, 0, 2, 0};
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        int32_t options[4], n = 0;
        for (int32_t d = 0; d < 4; d++) {
            int32_t nx = x + dx[d], ny = y + dy[d];
            // Steps of two from (1, 1) keep both coordinates odd, and these bounds stop them at
            // 157, which leaves a rock border and 79 x 79 cells.
            if (nx > 0 && ny > 0 && nx < SIDE - 1 && ny < SIDE - 1 && map_terrain[map_grid_offset(nx, ny)] == TERRAIN_ROCK)
                options[n++] = d;
        }
        if (n == 0) {
            // A dead end backs up one cell, whose other directions are then tried again. The walk
            // ends once it has backed out of (1, 1), with every cell joined by exactly one route.
            stack.pop_back();
            continue;
        }
        int32_t d = options[lcg(&r) % uint32_t(n)];
        // Half the step opens the wall between two cells: going right from (1, 1) turns (2, 1) and
        // then (3, 1) into road.
        map_terrain[map_grid_offset(x + dx[d] / 2, y + dy[d] / 2)] = TERRAIN_ROAD;
        map_terrain[map_grid_offset(x + dx[d], y + dy[d])] = TERRAIN_ROAD;
        stack.push_back({x + dx[d], y + dy[d]});
    }
}

// Roads everywhere, or a maze of roads; every grid gets the same shape so
// every class floods the same tiles.
void setup(int maze) {
    // Terrain has to be complete before the citizen and noncitizen grids are built from it. The
    // off-map marking comes after the fill, which would wipe it.
    building_clear_all();
    map_geometry_set_size(SIDE, SIDE);
    map_terrain.fill(0);
    map_mark_off_map();
    if (maze) carve_maze();
    else
        for (int32_t y = 0; y < SIDE; y++)
            for (int32_t x = 0; x < SIDE; x++) map_terrain[map_grid_offset(x, y)] = TERRAIN_ROAD;
    map_figure_ids.fill(0);
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_walls = route_grid_citizen;
    route_grid_water = route_grid_citizen;
}

// The reference: a textbook breadth-first search over the same grid.
MapGrid<int16_t> bfs_distance;
// A tile gets its distance as it is queued and is never queued twice, so one slot for each grid
// tile is enough.
std::array<int32_t, MAP_GRID_TILES> bfs_queue;

constexpr int32_t four_ways[4] = {-MAP_GRID_SIDE, 1, MAP_GRID_SIDE, -1};
constexpr int32_t eight_ways[8] = {-MAP_GRID_SIDE,     1, MAP_GRID_SIDE,     -1,
                                   -MAP_GRID_SIDE + 1, MAP_GRID_SIDE + 1, MAP_GRID_SIDE - 1, -MAP_GRID_SIDE - 1};

// Distances start at 1 because 0 means not reached: a neighbour of the start gets 2. A dest of -1
// matches no tile, so the whole reachable area is searched and the result is 0. Grid values below
// 128 are passable. Neighbours are not checked against the map's edge, so the grid must be blocked
// around the area searched.
template <size_t N>
int32_t plain_bfs(const MapGrid<uint8_t>& grid, int32_t start, int32_t dest, const int32_t (&ways)[N]) {
    bfs_distance.fill(0);
    int32_t head = 0, tail = 0;
    bfs_distance[start] = 1;
    bfs_queue[tail++] = start;
    while (head < tail) {
        int32_t cur = bfs_queue[head++];
        if (cur == dest) break;
        for (int32_t step : ways) {
            int32_t n = cur + step;
            if (bfs_distance[n] == 0 && grid[n] < 128) {
                bfs_distance[n] = int16_t(bfs_distance[cur] + 1);
                bfs_queue[tail++] = n;
            }
        }
    }
    return dest >= 0 ? bfs_distance[dest] : 0;
}

// The order matters: BM_FullFlood runs the range from CITIZEN to BFS_8 and uses the value as the
// index into its names.
enum Flood { CITIZEN, AVOID, ROADS, WALLS, ENEMY_TARGET, ENEMY, ENEMY_ANY, CONSTRUCTION, CLEAR_LAND, WATER, WATER_8, BFS, BFS_8 };

// Every flood starts at (1, 1), which is road in both map shapes. Those that take a destination
// get (-2, -2), a point off the map, and the plain searches get -1.
void run_flood(int32_t which) {
    switch (which) {
        case CITIZEN: route_flood_citizen(1, 1, -2, -2); break;
        case AVOID: route_flood_citizen_avoid(1, 1, -2, -2); break;
        case ROADS: route_flood_roads(1, 1, -2, -2); break;
        case WALLS: route_flood_walls(1, 1, -2, -2); break;
        case ENEMY_TARGET: route_flood_noncitizen(1, 1, -2, -2, 10000, 5000); break;
        case ENEMY: route_flood_noncitizen(1, 1, -2, -2, 0, 30000); break;
        case ENEMY_ANY: route_flood_noncitizen_any(1, 1, -2, -2); break;
        case CONSTRUCTION: route_flood_construction(1, 1, ROUTE_CONSTRUCTION_ROAD); break;
        case CLEAR_LAND: route_flood_clear_land(1, 1); break;
        case WATER: route_flood_water(1, 1); break;
        case WATER_8: route_flood_water_8(1, 1); break;
        case BFS_8: plain_bfs(route_grid_citizen, map_grid_offset(1, 1), -1, eight_ways); break;
        default: plain_bfs(route_grid_citizen, map_grid_offset(1, 1), -1, four_ways); break;
    }
}

void BM_FullFlood(benchmark::State& state) {
    int maze = int(state.range(1));
    setup(maze);
    int32_t which = int32_t(state.range(0));
    if (which == CLEAR_LAND) {  // clear land is citizen value 4: strip the roads
        // Only tiles that are exactly road become bare, so a maze keeps its rock walls and its
        // shape. The citizen grid still describes the roads until it is built again.
        for (int32_t o = 0; o < MAP_GRID_TILES; o++)
            if (map_terrain[o] == TERRAIN_ROAD) map_terrain[o] = 0;
        route_grid_build_citizen();
    }
    for (auto _ : state) {
        run_flood(which);
        // Either array may be the one written, depending on the class, so both are kept alive.
        benchmark::DoNotOptimize(route_distance.data());
        benchmark::DoNotOptimize(bfs_distance.data());
    }
    static constexpr const char* names[] = {"citizen", "citizen avoiding fights", "roads", "walls",
                                            "invader with target", "invader with step limit", "invader any",
                                            "road drag", "clear land", "water", "water eight ways",
                                            "plain search", "plain search eight ways"};
    state.SetLabel(std::string(names[which]) + (maze ? ", maze" : ", open"));
}
BENCHMARK(BM_FullFlood)->ArgsProduct({benchmark::CreateDenseRange(CITIZEN, BFS_8, 1), {0, 1}});

// Each flood as it runs in a tick: after other work (2 MB of the tick's
// records walked) and in turn with the plain search over the same grid, each
// timed on its own; the time is the flood's, "ratio" the flood's over the
// search's (the eight-way water flood against the eight-way search).
void BM_FloodBesideSearch(benchmark::State& state) {
    int maze = int(state.range(1));
    setup(maze);
    int32_t which = int32_t(state.range(0));
    if (which == CLEAR_LAND) {
        for (int32_t o = 0; o < MAP_GRID_TILES; o++)
            if (map_terrain[o] == TERRAIN_ROAD) map_terrain[o] = 0;
        route_grid_build_citizen();
    }
    int32_t reference = which == WATER_8 ? BFS_8 : BFS;
    // 512 * 1024 values of 4 bytes make the 2 MB. Each walk also writes, and one comes before each
    // timed part, so the flood and the search both start after the same disturbance of the caches.
    static std::vector<uint32_t> other_work(512 * 1024, 1);
    uint32_t sum = 0;
    double flood_s = 0, search_s = 0;
    for (auto _ : state) {
        for (uint32_t& v : other_work) sum += v++;
        auto a = std::chrono::steady_clock::now();
        run_flood(which);
        auto b = std::chrono::steady_clock::now();
        for (uint32_t& v : other_work) sum += v++;
        auto c = std::chrono::steady_clock::now();
        run_flood(reference);
        auto d = std::chrono::steady_clock::now();
        double f = std::chrono::duration<double>(b - a).count();
        flood_s += f;
        search_s += std::chrono::duration<double>(d - c).count();
        // Only the flood's time is reported, which needs UseManualTime at the registration; the
        // walks and the search stay out of it.
        state.SetIterationTime(f);
        benchmark::DoNotOptimize(route_distance.data());
        benchmark::DoNotOptimize(bfs_distance.data());
    }
    benchmark::DoNotOptimize(sum);
    // Mean search time in microseconds: 0.02 s over 100 iterations gives 200.
    state.counters["search_us"] = state.iterations() ? 1e6 * search_s / double(state.iterations()) : 0;
    // A ratio of the totals, not a mean of ratios, so one odd iteration weighs little. Above 1 the
    // flood is the slower: 0.03 s against 0.02 s gives 1.5.
    state.counters["ratio"] = search_s > 0 ? flood_s / search_s : 0;
    static constexpr const char* names[] = {"roads", "citizen avoiding fights", "clear land", "water eight ways",
                                            "road drag"};
    // These names do not follow the enum, and whatever is not matched here is labelled as the road
    // drag, so a class added to the registration below needs a case and a name too.
    int k = which == ROADS ? 0 : which == AVOID ? 1 : which == CLEAR_LAND ? 2 : which == WATER_8 ? 3 : 4;
    state.SetLabel(std::string(names[k]) + (maze ? ", maze" : ", open"));
}
BENCHMARK(BM_FloodBesideSearch)
    ->ArgsProduct({{ROADS, AVOID, CLEAR_LAND, WATER_8, CONSTRUCTION}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// 1000 requests between random corridor tiles: flood to the destination and
// read the path back, beside the reference search to the same destination.
void BM_RouteRequests(benchmark::State& state) {
    int reference = int(state.range(0));
    setup(1);
    std::vector<std::array<int32_t, 4>> requests;
    uint32_t r = 99;
    while (requests.size() < 1000) {
        // The remainder 0 to 78 becomes an odd coordinate from 1 to 157, which is always a carved
        // cell: 80 gives 1, then 3. Start and destination may coincide.
        int32_t x1 = 1 + 2 * int32_t(lcg(&r) % 79), y1 = 1 + 2 * int32_t(lcg(&r) % 79);
        int32_t x2 = 1 + 2 * int32_t(lcg(&r) % 79), y2 = 1 + 2 * int32_t(lcg(&r) % 79);
        requests.push_back({x1, y1, x2, y2});
    }
    int64_t steps = 0;
    for (auto _ : state) {
        for (const auto& q : requests) {
            if (reference) {
                // The sum only keeps the work from being optimised away; the search adds its
                // distance counted from 1, the other branch whatever route_path_build returns.
                steps += plain_bfs(route_grid_citizen, map_grid_offset(q[0], q[1]), map_grid_offset(q[2], q[3]), four_ways);
            } else if (route_flood_citizen(q[0], q[1], q[2], q[3])) {
                steps += route_path_build(8, 1, q[0], q[1], q[2], q[3]);
            }
        }
    }
    benchmark::DoNotOptimize(steps);
    state.SetLabel(reference ? "plain search" : "flood and path");
}
// Argument 0 times flood and path, 1 the plain search; the fixed seeds give both the same maze and
// requests.
BENCHMARK(BM_RouteRequests)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
