/*
 * Compares redundant city data with the records it is derived from, and repairs the building grid
 * where the two disagree. The check hands one Report through five comparisons; it keeps the text
 * of the first failure and counts the rest. The mend instead writes to building_records and
 * map_building_ids in three passes whose order matters: buildings off the grid go first, then
 * stray tiles, then overlaps and gaps. Both sides use the same footprint helpers, so they agree on
 * which tiles a record owns.
 */
#include "city/city_invariants.h"

#include <cstdio>

#include "city/building_state.h"
#include "city/warehouse.h"
#include "figures/figure.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/storage_settings.h"

namespace {

struct Report {
    // A reference to the array, not a pointer, so that sizeof why is the full 160 characters; a
    // longer text is cut there and still ends in a zero.
    char (&why)[CITY_INVARIANT_TEXT];
    int32_t failed = 0;

    template <typename... Args>
    void fail(const char* format, Args... args) {
        if (failed++ == 0) std::snprintf(why, sizeof why, format, args...);
    }
};

// The tiles a record owns on the building-id grid: a warehouse's main record
// keeps only its corner, its eight spaces own the rest.
int32_t owned_side(const BuildingRecord& b) { return b.type == BUILDING_WAREHOUSE ? 1 : b.size; }

// A record in another nonzero state is neither held to its footprint nor reported for tiles that
// still name it.
bool standing(const BuildingRecord& b) {
    return b.state == BUILDING_STATE_IN_USE || b.state == BUILDING_STATE_CREATED;
}

bool inside_footprint(const BuildingRecord& b, int32_t offset) {
    int32_t side = owned_side(b);
    for (int32_t dy = 0; dy < side; dy++)
        for (int32_t dx = 0; dx < side; dx++)
            if (map_grid_offset(b.x + dx, b.y + dy) == offset) return true;
    return false;
}

bool footprint_on_grid(const BuildingRecord& b) {
    int32_t side = owned_side(b);
    // The edge test comes before the offsets, because an offset is a single number and may hide a
    // run past the end of a row. A side of 0 passes with no tile looked at.
    if (side < 0 || b.x + side > MAP_GRID_SIDE || b.y + side > MAP_GRID_SIDE) return false;
    for (int32_t dy = 0; dy < side; dy++)
        for (int32_t dx = 0; dx < side; dx++)
            if (!map_offset_valid(map_grid_offset(b.x + dx, b.y + dy))) return false;
    return true;
}

void check_population(Report& r) {
    const CityRecord& c = city_records[CITY_PLAYER];
    int32_t cells = 0;
    for (int16_t n : c.population_at_age) cells += n;
    if (cells != c.population) r.fail("population %d, age cells %d", c.population, cells);
}

// The agreement is checked both ways: the tiles of a standing building must name it, and a tile
// that names a building must belong to it. The first way alone would miss a stale tile outside the
// footprint, the second a hole inside it.
void check_footprints(Report& r) {
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (!standing(b)) continue;
        int32_t side = owned_side(b);
        for (int32_t dy = 0; dy < side; dy++)
            for (int32_t dx = 0; dx < side; dx++) {
                int32_t offset = map_grid_offset(b.x + dx, b.y + dy);
                // An offset outside the grid is reported as -1, which matches no building id,
                // instead of being used as an index.
                int32_t owner = map_offset_valid(offset) ? map_building_ids[offset] : -1;
                if (owner != id) r.fail("building %d type %d: tile (%d, %d) holds %d", id, b.type, b.x + dx, b.y + dy, owner);
            }
    }
    for (int32_t offset = 0; offset < MAP_GRID_TILES; offset++) {
        int32_t id = map_building_ids[offset];
        if (id == 0) continue;
        const BuildingRecord* b = building_get(id);
        if (!b || !b->state) {
            r.fail("tile %d holds free building %d", offset, id);
            continue;
        }
        if (standing(*b) && !inside_footprint(*b, offset))
            r.fail("tile %d holds building %d at (%d, %d) size %d", offset, id, b->x, b->y, owned_side(*b));
    }
}

void check_warehouses(Report& r) {
    int16_t room[STORAGE_RESOURCE_COUNT], stored[STORAGE_RESOURCE_COUNT];
    warehouse_recount(room, stored);
    const CityRecord& c = city_records[CITY_PLAYER];
    for (int32_t k = 0; k < STORAGE_RESOURCE_COUNT; k++)
        if (stored[k] != c.resource_stored[k])
            r.fail("stored loads of %d: %d, recount %d", k, c.resource_stored[k], stored[k]);
}

void check_storage_records(Report& r) {
    int32_t owners[STORAGE_CAPACITY] = {};
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (!b.state || (b.type != BUILDING_GRANARY && b.type != BUILDING_WAREHOUSE)) continue;
        int32_t s = b.storage_id;
        // The range tests come first, so s is a valid index when storage_settings and owners are
        // read. owners[s]++ then yields the old count: 0 for the first store, 1 for a second one,
        // which is reported.
        if (s <= 0 || s >= STORAGE_CAPACITY || !storage_settings[s].in_use)
            r.fail("store %d has storage record %d not in use", id, s);
        else if (owners[s]++)
            r.fail("storage record %d owned twice (store %d)", s, id);
    }
    for (int32_t s = 1; s < STORAGE_CAPACITY; s++)
        if (storage_settings[s].in_use && !owners[s]) r.fail("storage record %d in use without a store", s);
}

void check_types(Report& r) {
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++)
        if (building_records[id].state && building_records[id].type == 0) r.fail("building %d in use has type 0", id);
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++)
        if (figure_records[id].state && figure_records[id].type == 0) r.fail("figure %d in use has type 0", id);
}

}  // namespace

int32_t city_building_grid_mend() {
    int32_t mended = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        // Freed first, so that the next pass clears the tiles still naming it and the last pass
        // meets no footprint that leaves the grid.
        if (standing(b) && !footprint_on_grid(b)) {
            b.state = 0;
            mended++;
        }
    }
    for (int32_t offset = 0; offset < MAP_GRID_TILES; offset++) {
        int16_t& id = map_building_ids[offset];
        if (id == 0) continue;
        const BuildingRecord* b = building_get(id);
        if (!b || !b->state || (standing(*b) && !inside_footprint(*b, offset))) {
            id = 0;
            mended++;
        }
    }
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (!standing(b)) continue;
        const int32_t side = owned_side(b);
        // A tile held by another standing building stays with the one it
        // names; this one is freed and gives back what it holds.
        bool crossed = false;
        // Suppose 7 and 9 overlap on one tile. If it names 9, then 7 is freed; if it names 7, then
        // 7 passes and 9 is freed when its turn comes.
        for (int32_t dy = 0; dy < side && !crossed; dy++)
            for (int32_t dx = 0; dx < side && !crossed; dx++) {
                const int16_t owner = map_building_ids[map_grid_offset(b.x + dx, b.y + dy)];
                crossed = owner != 0 && owner != id && standing(building_records[owner]);
            }
        for (int32_t dy = 0; dy < side; dy++)
            for (int32_t dx = 0; dx < side; dx++) {
                int16_t& owner = map_building_ids[map_grid_offset(b.x + dx, b.y + dy)];
                if (crossed) {
                    if (owner == id) owner = 0;
                } else if (owner != id) {
                    // A record being removed gives its tile up.
                    owner = int16_t(id);
                    mended++;
                }
            }
        if (crossed) {
            b.state = 0;
            // The freed building counts once, however many tiles it gave back above.
            mended++;
        }
    }
    return mended;
}

int32_t city_invariants_check(char (&why)[CITY_INVARIANT_TEXT]) {
    // An empty text goes with a result of 0. The order of the checks decides which failure is
    // described when several are found.
    why[0] = 0;
    Report r{why};
    check_population(r);
    check_footprints(r);
    check_warehouses(r);
    check_storage_records(r);
    check_types(r);
    return r.failed;
}
