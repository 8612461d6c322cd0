/*
 * Rebuilds the map's water supply from scratch at every pass. The supply pass dries the aqueducts
 * and clears both range bits, spreads water from reservoirs beside open water through aqueducts
 * into further reservoirs, then marks the range of the filled ones and lets staffed fountains
 * inside it mark their own. The well pass reads those fountain marks to supply houses, so it
 * relies on the result of the last supply pass. The flood and the rounds that call it share two
 * marks: has_water_access on reservoirs and map_aqueduct_shape on aqueduct tiles.
 */
#include "city/water_supply.h"

#include <array>

#include "map/building.h"
#include "city/building_state.h"
#include "graphics/image_groups.h"
#include "map/building_parts.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "graphics/image_index.h"
#include "map/scenario_settings.h"
#include "shell/log.h"

int16_t water_well_list[WATER_WELL_LIST_SIZE];
int32_t water_well_count;

namespace {

constexpr int32_t AQUEDUCT_EMPTY_STEP = 15;
constexpr int32_t FLOOD_STEPS_MAX = MAP_GRID_TILES;
constexpr int32_t RESERVOIR_RANGE = 10;
// Filling means that water has arrived but has not been passed on yet. The rounds in
// building_update_water_supply turn it into filled, so afterwards only dry and filled remain.
constexpr uint8_t RESERVOIR_DRY = 0, RESERVOIR_FILLED = 1, RESERVOIR_FILLING = 2;
constexpr int32_t CLIMATE_DESERT = 2;

// Every tile enters the queue at most once (it is marked when queued), so a
// queue as large as the grid never overwrites a tile not yet read, however
// large the network.
std::array<int32_t, MAP_GRID_TILES> flood_queue;
std::array<int16_t, 2000> reservoirs;
int32_t reservoir_count;

// The tiles beyond the middles of a reservoir's sides, from its north-west
// tile: north, east, south, west.
constexpr std::array<int32_t, RESERVOIR_SIDES> reservoir_inlets = {-MAP_GRID_SIDE + 1, MAP_GRID_SIDE + 3,
                                                                   3 * MAP_GRID_SIDE + 1, MAP_GRID_SIDE - 1};

int32_t aqueduct_first() { return image_group_start[IMAGE_GROUP_AQUEDUCT]; }

// Dry aqueduct images lie 15 above their carrying counterparts. The test makes a second call
// harmless, since a flood may start on a tile that already carries water: first + 17 becomes first
// + 2 and then stays there.
void mark_carrying(int32_t o) {
    map_aqueduct_shape[o] = 1;
    if (map_images[o] >= aqueduct_first() + AQUEDUCT_EMPTY_STEP)
        map_images[o] = static_cast<uint16_t>(map_images[o] - AQUEDUCT_EMPTY_STEP);
}

bool is_corner(int32_t o) {
    // Positions count the column plus eight times the row of the 3 by 3 footprint, so 16 is row 2,
    // column 0.
    uint8_t pos = map_footprint_pos[o] & FOOTPRINT_POS_MASK;
    return pos == 0 || pos == 2 || pos == 16 || pos == 18;
}

void set_range(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint16_t bit) {
    if (!map_clip_rect(&x1, &y1, &x2, &y2)) return;
    for (int32_t y = y1; y <= y2; y++)
        for (int32_t x = x1; x <= x2; x++) map_terrain[map_grid_offset(x, y)] |= bit;
}

bool water_near(const BuildingRecord& r) {
    // Covers the footprint and the ring around it, so water that touches only diagonally counts
    // too.
    for (int32_t y = r.y - 1; y <= r.y + 3; y++)
        for (int32_t x = r.x - 1; x <= r.x + 3; x++)
            if (map_tile_inside(x, y) && (map_terrain[map_grid_offset(x, y)] & TERRAIN_WATER)) return true;
    return false;
}

void clear_and_dry() {
    const int32_t first = aqueduct_first();
    for (int32_t o = 0; o < MAP_GRID_TILES; o++) {
        map_terrain[o] &= static_cast<uint16_t>(~(TERRAIN_RESERVOIR_RANGE | TERRAIN_FOUNTAIN_RANGE));
        if (!(map_terrain[o] & TERRAIN_AQUEDUCT)) continue;
        // The flood reads a nonzero mark as already visited, so one left from the previous pass
        // would stop the water here.
        map_aqueduct_shape[o] = 0;
        if (map_images[o] < first + AQUEDUCT_EMPTY_STEP)
            map_images[o] = static_cast<uint16_t>(map_images[o] + AQUEDUCT_EMPTY_STEP);
    }
}

void update_fountain(int32_t id) {
    BuildingRecord& f = building_records[id];
    int32_t o = f.grid_offset;
    if (!map_offset_valid(o)) return;
    int32_t d = map_desirability[o];
    int32_t group = d >= 61   ? IMAGE_GROUP_FOUNTAIN_61_UP
                    : d >= 41 ? IMAGE_GROUP_FOUNTAIN_41_TO_60
                    : d >= 21 ? IMAGE_GROUP_FOUNTAIN_21_TO_40
                              : IMAGE_GROUP_FOUNTAIN_UP_TO_20;
    footprint_add(id, f.x, f.y, 1, 1, image_group_start[group], TERRAIN_BUILDING);
    if ((map_terrain[o] & TERRAIN_RESERVOIR_RANGE) && f.num_workers != 0) {
        f.has_water_access = 1;
        // Radius 3 covers 7 by 7 tiles, radius 4 covers 9 by 9, less whatever the map edge cuts
        // off.
        int32_t r = scenario_settings.climate == CLIMATE_DESERT ? 3 : 4;
        set_range(f.x - r, f.y - r, f.x + r, f.y + r, TERRAIN_FOUNTAIN_RANGE);
    } else {
        f.has_water_access = 0;
    }
}

}  // namespace

void water_flood_aqueducts(int32_t start) {
    if (!map_offset_valid(start) || !(map_terrain[start] & TERRAIN_AQUEDUCT)) return;
    constexpr int32_t steps[4] = {-MAP_GRID_SIDE, 1, MAP_GRID_SIDE, -1};
    int32_t head = 0, tail = 0;
    flood_queue[size_t(tail++)] = start;
    mark_carrying(start);
    for (int32_t n_steps = 0; head < tail && n_steps < FLOOD_STEPS_MAX; n_steps++) {
        int32_t cur = flood_queue[size_t(head++)];
        for (int32_t step : steps) {
            int32_t n = cur + step;
            if (!map_offset_valid(n)) continue;
            BuildingRecord* b = building_get(map_building_ids[n]);
            if (b && b->type == BUILDING_RESERVOIR && (map_terrain[n] & TERRAIN_BUILDING)) {
                // Water enters through the middle of a side, not at a corner. Only a dry reservoir
                // changes: setting a filled one back to filling would make it flood again from its
                // own inlets, and the rounds would not end.
                if (!is_corner(n) && b->has_water_access == RESERVOIR_DRY) b->has_water_access = RESERVOIR_FILLING;
                continue;
            }
            if (!(map_terrain[n] & TERRAIN_AQUEDUCT) || map_aqueduct_shape[n] != 0) continue;
            mark_carrying(n);
            flood_queue[size_t(tail++)] = n;
        }
    }
}

void water_reservoir_links(int32_t reservoir, int16_t links[RESERVOIR_SIDES]) {
    const BuildingRecord* r = building_get(reservoir);
    for (int32_t side = 0; side < RESERVOIR_SIDES; side++) {
        // An id without a record thus yields four zeros.
        links[side] = 0;
        if (!r) continue;
        const int32_t o = r->grid_offset + reservoir_inlets[size_t(side)];
        if (!map_offset_valid(o) || !(map_terrain[o] & TERRAIN_AQUEDUCT)) continue;
        links[side] = map_aqueduct_shape[o] ? 2 : 1;
    }
}

void building_update_water_supply() {
    clear_and_dry();
    reservoir_count = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& r = building_records[id];
        if (!building_is_in_use(r, BUILDING_RESERVOIR)) continue;
        reservoirs[size_t(reservoir_count++)] = static_cast<int16_t>(id);
        r.has_water_access = water_near(r) ? RESERVOIR_FILLING : RESERVOIR_DRY;
    }
    // A reservoir filled by another passes its water on in a later round.
    for (bool changed = true; changed;) {
        // Each reservoir turns filled only once, so the rounds end. If the reservoir listed third
        // lies at open water and feeds the first, round one fills the third, round two the first,
        // and a round without changes follows.
        changed = false;
        for (int32_t k = 0; k < reservoir_count; k++) {
            BuildingRecord& r = building_records[reservoirs[size_t(k)]];
            if (r.has_water_access != RESERVOIR_FILLING) continue;
            r.has_water_access = RESERVOIR_FILLED;
            changed = true;
            int32_t o = r.grid_offset;
            for (int32_t inlet : reservoir_inlets) water_flood_aqueducts(o + inlet);
        }
    }
    for (int32_t k = 0; k < reservoir_count; k++) {
        const BuildingRecord& r = building_records[reservoirs[size_t(k)]];
        // Ten tiles beyond each side of the 3 by 3 footprint give a square of 23 by 23.
        if (r.has_water_access)
            set_range(r.x - RESERVOIR_RANGE, r.y - RESERVOIR_RANGE, r.x + 2 + RESERVOIR_RANGE, r.y + 2 + RESERVOIR_RANGE,
                      TERRAIN_RESERVOIR_RANGE);
    }
    // Fountains test the reservoir range bit, so this has to wait until the range of every filled
    // reservoir is set.
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++)
        if (building_is_in_use(building_records[id], BUILDING_FOUNTAIN)) update_fountain(id);
}

void building_update_wells() {
    water_well_count = 0;
    int32_t unlisted = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE) continue;
        if (b.type == BUILDING_WELL) {
            if (water_well_count < WATER_WELLS_MAX) water_well_list[water_well_count++] = static_cast<int16_t>(id);
            else unlisted++;
            continue;
        }
        if (!b.house_size) continue;
        b.has_water_access = 0;
        b.has_well_access = 0;
        // One tile in fountain range supplies the whole house; the break ends the row and the
        // outer condition the remaining rows.
        for (int32_t dy = 0; dy < b.size && !b.has_water_access; dy++)
            for (int32_t dx = 0; dx < b.size; dx++) {
                int32_t x = b.x + dx, y = b.y + dy;
                if (map_tile_inside(x, y) && (map_terrain[map_grid_offset(x, y)] & TERRAIN_FOUNTAIN_RANGE)) {
                    b.has_water_access = 1;
                    break;
                }
            }
    }
    // Clears ids that a longer list of an earlier pass left behind.
    for (int32_t k = water_well_count; k < WATER_WELL_LIST_SIZE; k++) water_well_list[k] = 0;
    static int32_t logged_unlisted = 0;
    // Logged when the surplus first appears, and again only after a pass without any surplus.
    if (unlisted && !logged_unlisted) log_line("ERR:Wells beyond the list supply no water ", nullptr, unlisted);
    logged_unlisted = unlisted;
    // Runs after the loop because the loop clears has_well_access house by house, in id order
    // mixed with the wells.
    for (int32_t k = 0; k < water_well_count; k++) map_mark_well_supply(water_well_list[k], 2);
}
