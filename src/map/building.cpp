/*
 * Manages the fixed table of building records, in which an id is the index and 0 means no
 * building. Creating takes the lowest free record and fills it from the type table, the city and
 * the map tile. Freeing first undoes what other tables hold about the building, such as storage
 * settings, a formation or the city's own notes, and then zeroes the record. Records that undo
 * still holds are not handed out again. The highest id in use is found by a separate scan that has
 * to be called after changes.
 */
#include "map/building.h"

#include <cstring>

#include "map/city_record.h"
#include "shell/calc.h"
#include "map/storage_settings.h"
#include "map/map_hooks.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "map/undo.h"

BuildingRecord building_records[BUILDING_CAPACITY];
// Serial number for the next building; it is advanced by calc_count_next and not by a plain
// increment.
int32_t building_created_count;
int32_t last_building;
// Highest value last_building has reached since building_clear_all; it does not drop when
// buildings go.
int32_t ever;

// A type outside the table gets row 0, so callers always receive a valid row.
const BuildingTypeInfo& building_type_row(int32_t type) {
    return building_type_info[type >= 0 && type < BUILDING_TYPE_COUNT ? type : 0];
}

void building_clear_all() {
    std::memset(building_records, 0, sizeof building_records);
    // The stores' settings go with them: a record left in use by no store
    // would never be handed out again.
    storage_clear_all();
    ever = 0;
    building_created_count = 0;
}

namespace {

// Gives 0 for anything that is not a house, so house_size also serves as the test for one. The
// ranges rely on the house types being numbered in order.
uint8_t house_size_of(int32_t type) {
    if (type >= BUILDING_HOUSE_L0 && type <= BUILDING_HOUSE_L9) return 1;
    if (type >= BUILDING_HOUSE_L10 && type <= BUILDING_HOUSE_L13) return 2;
    if (type >= BUILDING_HOUSE_L14 && type <= BUILDING_HOUSE_L17) return 3;
    if (type >= BUILDING_HOUSE_L18 && type <= BUILDING_HOUSE_L19) return 4;
    return 0;
}

// What farms, raw-material sites and workshops produce (by Resource), and the
// workshop kind kept in sub_type.
struct Output {
    int16_t type;
    uint8_t resource;
    int16_t workshop_kind;
};
// A workshop kind of 0 means the type has none, and building_create then leaves sub_type alone.
constexpr Output building_outputs[] = {
    {BUILDING_WHEAT_FARM, 1, 0},       {BUILDING_VEGETABLE_FARM, 2, 0},
    {BUILDING_FIG_FARM, 3, 0},         {BUILDING_OLIVE_FARM, 4, 0},
    {BUILDING_VINE_FARM, 5, 0},        {BUILDING_MEAT_FARM, 6, 0},
    {BUILDING_QUARRY, 12, 0},          {BUILDING_MINE, 9, 0},
    {BUILDING_TIMBER_YARD, 10, 0},     {BUILDING_CLAY_PIT, 11, 0},
    {BUILDING_WINE_WORKSHOP, 7, 2},    {BUILDING_OIL_WORKSHOP, 8, 1},
    {BUILDING_WEAPONS_WORKSHOP, 13, 3}, {BUILDING_FURNITURE_WORKSHOP, 14, 4},
    {BUILDING_POTTERY_WORKSHOP, 15, 5},
};

// The city keeps one senate, barracks and type-50 building by position; only
// the one it recorded is forgotten (a second senate leaves the record alone).
template <typename Placed>
void forget_placed(const BuildingRecord& b, int16_t& grid_offset, uint8_t& x, uint8_t& y, Placed& placed) {
    if (grid_offset != b.grid_offset) return;
    grid_offset = 0;
    x = 0;
    y = 0;
    placed = 0;
}

}  // namespace

// Returns the new id, or 0 when the table is full. It fills the record only: putting the building
// on the map tiles is left to the caller, as build_houses does with footprint_add.
int32_t building_create(int32_t city, int32_t type, int32_t x, int32_t y) {
    int32_t id = 0;
    for (int32_t i = 1; i < BUILDING_CAPACITY; i++) {
        // A free record that undo still refers to is passed over, since reusing it would overwrite
        // a building that undo may bring back.
        if (building_records[i].state == BUILDING_STATE_FREE && !undo_contains_building(i)) {
            id = i;
            break;
        }
    }
    if (id == 0) return 0;
    const BuildingTypeInfo& info = building_type_row(type);
    BuildingRecord& b = building_records[id];
    b.state = BUILDING_STATE_CREATED;
    b.city_id = static_cast<uint8_t>(city);
    b.city_kind = city >= 0 && city < CITY_RECORD_COUNT ? city_records[city].kind : 0;
    b.type = static_cast<int16_t>(type);
    b.size = static_cast<uint8_t>(info.size);
    b.creation_serial = static_cast<int16_t>(building_created_count);
    building_created_count = calc_count_next(building_created_count);
    b.sentiment = 50;
    b.distance_from_entry = 0;

    b.house_size = house_size_of(type);
    // For a house this is its level counted from BUILDING_HOUSE_L0, so L3 gives 3. Workshops
    // overwrite it below with their kind.
    b.sub_type = b.house_size ? static_cast<int16_t>(type - BUILDING_HOUSE_L0) : 0;
    b.output_resource_id = 0;
    for (const Output& o : building_outputs) {
        if (o.type == type) {
            b.output_resource_id = o.resource;
            if (o.workshop_kind) b.sub_type = o.workshop_kind;
        }
    }
    if (type == BUILDING_GRANARY) b.granary_stock[0] = 2400;

    b.x = static_cast<uint8_t>(x);
    b.y = static_cast<uint8_t>(y);
    int32_t offset = map_grid_offset(x, y);
    b.grid_offset = static_cast<int16_t>(offset);
    // Takes 0..127 from the tile's random value, so the same tile gives the same number; a bad
    // offset gives 0.
    b.house_random = map_offset_valid(offset) ? map_random[offset] & 0x7f : 0;
    // Keeps bits 1 and 2, so the direction is 0, 2, 4 or 6: a random value of 45 gives 4.
    b.figure_roam_direction = b.house_random & 6;
    b.fire_proof = static_cast<uint8_t>(info.fire_proof);
    b.near_water = static_cast<uint8_t>(map_water_beside(x, y, info.size) ? 1 : 0);
    return id;
}

// Undoes what the rest of the game holds about the building but leaves the record in use, so it
// can also serve a building that is not freed at once.
void building_release_links(int32_t id) {
    BuildingRecord* b = building_get(id);
    if (!b) return;
    if (b->storage_id) {
        storage_settings_release(b->storage_id);
        // Forgetting the id here keeps a later free of the same record (a
        // collapsed store that lives on as a ruin) from releasing a record
        // that by then belongs to another store.
        b->storage_id = 0;
    }
    CityRecord& c = city_current_record();
    switch (b->type) {
        case BUILDING_SENATE:
            forget_placed(*b, c.senate_grid_offset, c.senate_x, c.senate_y, c.senate_placed);
            break;
        case BUILDING_DOCK:
            // A plain count with no position to compare, so each dock must pass through here just
            // once.
            c.nof_docks--;
            break;
        case BUILDING_BARRACKS:
            forget_placed(*b, c.barracks_grid_offset, c.barracks_x, c.barracks_y, c.barracks_placed);
            break;
        case BUILDING_TYPE_50:
            forget_placed(*b, c.type50_grid_offset, c.type50_x, c.type50_y, c.type50_placed);
            break;
        case BUILDING_FORT:
            map_formation_delete(b->formation_id);
            break;
        case BUILDING_HIPPODROME:
            c.hippodrome_placed = 0;
            break;
        default:
            break;
    }
}

void building_free(int32_t id) {
    BuildingRecord* b = building_get(id);
    if (!b) return;
    // Must come before the zeroing, because it reads the type, storage id, position and formation
    // from the record.
    building_release_links(id);
    std::memset(b, 0, sizeof *b);
}

void building_update_highest_id() {
    last_building = 0;
    // Searches down from the top and stops at the first record in use; last_building stays 0 when
    // there is none.
    for (int32_t id = BUILDING_CAPACITY - 1; id > 0; id--) {
        if (building_records[id].state != BUILDING_STATE_FREE) {
            last_building = id;
            break;
        }
    }
    if (last_building > ever) ever = last_building;
}
