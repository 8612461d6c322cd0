/*
 * Places one building on the map, or marks where it could stand while the drag is still under way.
 * Placement runs its refusal rules first, then counts free record slots, and after that creates
 * records, links the parts, writes the tiles and rebuilds the routing grids, so a refused tool
 * leaves no tiles behind. The preview makes its area tests on unshifted coordinates and creates no
 * records. Both sides read the build_rule switches, the legion and barracks counts and the
 * one-only flags of the city record, which write_footprint sets.
 */
#include "map/construction_building.h"

#include <algorithm>

#include "map/building.h"
#include "map/city_record.h"
#include "map/storage_settings.h"
#include "map/map_hooks.h"
#include "map/build_tools.h"
#include "map/building_parts.h"
#include "map/construction.h"
#include "map/construction_hooks.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain_images.h"
#include "map/terrain_roads.h"
#include "map/terrain_walls.h"
#include "map/tile_area.h"
#include "map/undo.h"
#include "shell/game_mode.h"
#include "shell/random.h"

namespace {

constexpr uint16_t MASK_ALL = 0xffff;
// Leaves out bit 0x40, so that a road under a gatehouse or arch does not count against the site.
constexpr uint16_t MASK_NOT_ROAD = 0xffbf;
// Leaves out bit 0x4000: a tower is tested with it because it stands on wall tiles, and
// write_footprint uses it again to strip the wall bit from them.
constexpr uint16_t MASK_NOT_WALL = 0xbfff;
constexpr uint16_t TERRAIN_GATEHOUSE_BUILDING = TERRAIN_GATEHOUSE | TERRAIN_BUILDING;

// The dock's pictures by the direction its water side faces.
constexpr int DOCK_FACINGS[4] = {IMAGE_GROUP_DOCK_FACING_0, IMAGE_GROUP_DOCK_FACING_1, IMAGE_GROUP_DOCK_FACING_2,
                                 IMAGE_GROUP_DOCK_FACING_3};

int is_fort_tool(int32_t tool) {
    return tool == BUILDING_FORT_HEAVY || tool == BUILDING_FORT_JAVELIN || tool == BUILDING_FORT_FAST;
}

// Anything but the heavy and javelin forts yields 12, so callers check is_fort_tool first.
int32_t fort_soldier(int32_t tool) {
    return tool == BUILDING_FORT_HEAVY ? 13 : tool == BUILDING_FORT_JAVELIN ? 11 : 12;
}

int32_t type_image(int32_t type) {
    const BuildingTypeInfo& info = building_type_row(type);
    return terrain_group(info.image_group) + info.image_offset;
}

// Stops counting at wanted, so a result equal to wanted means "at least that many". Slots the undo
// still holds are passed over although their state is free. Counting starts at 1, since 0 stands
// for "no building" in the part links.
int32_t free_slots(int32_t wanted) {
    int32_t n = 0;
    for (int32_t i = 1; i < BUILDING_CAPACITY && n < wanted; i++)
        if (building_records[i].state == BUILDING_STATE_FREE && !undo_contains_building(i)) n++;
    return n;
}

int storage_free() {
    for (int32_t i = 1; i < STORAGE_CAPACITY; i++)
        if (!storage_settings[i].in_use) return 1;
    return 0;
}

// Returns 0 so that a caller can warn and refuse in a single return statement.
int refuse(int32_t warning) {
    construction_warn(warning);
    return 0;
}

// The first switched-on placement rule; 0 and its warning when it fails.
int rules_hold(int32_t x, int32_t y) {
    // The switches are tried in a fixed order and each branch returns, so with two of them on the
    // later one is not looked at. With none on, the site passes. The wall rule asks for the bit on
    // all tiles, the others are content with any.
    if (build_rule_meadow) return map_area_any_bits(x, y, 3, 1, TERRAIN_MEADOW) ? 1 : refuse(CONSTRUCTION_WARNING_NEEDS_MEADOW);
    if (build_rule_rock) return map_area_any_bits(x, y, 2, 1, TERRAIN_ROCK) ? 1 : refuse(CONSTRUCTION_WARNING_NEEDS_ROCK);
    if (build_rule_trees)
        return map_area_any_bits(x, y, 2, 1, TERRAIN_TREE | TERRAIN_SHRUB) ? 1 : refuse(CONSTRUCTION_WARNING_NEEDS_TREES);
    if (build_rule_water) return map_area_any_bits(x, y, 2, 3, TERRAIN_WATER) ? 1 : refuse(CONSTRUCTION_WARNING_NEEDS_WATER);
    if (build_rule_wall) return map_area_all_bits(x, y, 2, 0, TERRAIN_WALL) ? 1 : refuse(CONSTRUCTION_WARNING_NEEDS_WALLS);
    return 1;
}

// Parts beyond the first, and the records beside the building array, must all
// be there before anything is written.
int slots_for(int32_t tool) {
    // The numbers must match what the writers create: a warehouse is its main tile plus eight
    // spaces, a hippodrome three parts, a fort the fort itself plus its ground. Warehouse and
    // granary also need an unused storage settings entry. Change them together with the writers,
    // or a chain could run out of records halfway.
    switch (tool) {
        case BUILDING_WAREHOUSE: return free_slots(9) == 9 && storage_free();
        case BUILDING_GRANARY: return free_slots(1) == 1 && storage_free();
        case BUILDING_HIPPODROME: return free_slots(3) == 3;
        default: return free_slots(is_fort_tool(tool) ? 2 : 1) == (is_fort_tool(tool) ? 2 : 1);
    }
}

// The first building wins: a non-zero grid offset means the place is taken, and later buildings of
// the type leave the stored position and id alone.
void remember(int16_t& grid_offset, uint8_t& rx, uint8_t& ry, int32_t& building, int32_t id, int32_t x, int32_t y) {
    if (grid_offset) return;
    building = id;
    rx = static_cast<uint8_t>(x);
    ry = static_cast<uint8_t>(y);
    grid_offset = static_cast<int16_t>(map_grid_offset(x, y));
}

// Appends a part to the chain in both directions and enters it in the undo. With prev 20 and a new
// id 21, record 20 gets next 21, and record 21 gets prev 20 and next 0. Returns 0 with the chain
// untouched when no record could be created.
int32_t create_part(int32_t city, int32_t type, int32_t x, int32_t y, int32_t prev) {
    int32_t id = building_create(city, type, x, y);
    if (id <= 0) return 0;
    undo_record_building(id);
    if (BuildingRecord* p = building_get(prev)) p->next_part_building_id = static_cast<int16_t>(id);
    BuildingRecord* b = building_get(id);
    b->prev_part_building_id = static_cast<int16_t>(prev);
    b->next_part_building_id = 0;
    return id;
}

void refresh_gate_roads(int32_t x, int32_t y) {
    terrain_refresh_roads_area(x - 1, y - 1, 5);
    terrain_refresh_plazas(0, 0, map_geometry.map_width - 1, map_geometry.map_height - 1, 1);
}

// Lays three 5x5 parts eastward, so an anchor at x = 20 gives parts at 20, 25 and 30. The rotation
// picks the picture group, the picture order and the sub_type range: at rotation 2 the first part
// takes the rotated group's picture 4 and sub_type 3, at rotation 0 the plain group's picture 0
// and sub_type 0.
void write_hippodrome(int32_t city, int32_t first, int32_t x, int32_t y) {
    int32_t rotation = map_geometry.map_rotation;
    int turned = rotation == 2 || rotation == 6;
    int32_t group = terrain_group(turned ? IMAGE_GROUP_HIPPODROME_ROTATED : IMAGE_GROUP_HIPPODROME);
    static constexpr int32_t order_up[3] = {0, 2, 4};
    static constexpr int32_t order_down[3] = {4, 2, 0};
    const int32_t* images = (rotation == 0 || rotation == 6) ? order_up : order_down;
    int32_t id = first, prev = 0;
    for (int32_t part = 0; part < 3; part++) {
        // The caller has already created the first part; the later ones are created here and
        // linked to the part before.
        if (part > 0) id = create_part(city, BUILDING_HIPPODROME, x + 5 * part, y, prev);
        BuildingRecord* b = building_get(id);
        if (!b) return;
        b->sub_type = static_cast<int16_t>(part + (rotation == 0 || rotation == 4 ? 0 : 3));
        footprint_add(id, x + 5 * part, y, 5, 5, group + images[part], TERRAIN_BUILDING);
        prev = id;
    }
}

// The record from the caller becomes the 1x1 main tile and holds the storage settings. The eight
// spaces fill the rest of the 3x3 square and are chained behind it in table order.
void write_warehouse(int32_t city, int32_t id, int32_t x, int32_t y) {
    BuildingRecord* main = building_get(id);
    main->storage_id = static_cast<uint8_t>(storage_settings_alloc());
    main->prev_part_building_id = 0;
    footprint_add(id, x, y, 1, 1, terrain_group(IMAGE_GROUP_WAREHOUSE), TERRAIN_BUILDING);
    static constexpr int8_t spaces[8][2] = {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    int32_t prev = id;
    for (const auto& s : spaces) {
        int32_t part = create_part(city, BUILDING_WAREHOUSE_SPACE, x + s[0], y + s[1], prev);
        if (!part) return;
        footprint_add(part, x + s[0], y + s[1], 1, 1, terrain_group(IMAGE_GROUP_WAREHOUSE_SPACE), TERRAIN_BUILDING);
        prev = part;
    }
}

// 0 when the fort's legion could not be formed (nothing written then).
int write_fort(int32_t city, int32_t id, int32_t tool, int32_t x, int32_t y) {
    int32_t soldier = fort_soldier(tool);
    BuildingRecord* fort = building_get(id);
    // The legion takes its soldiers' kind from the fort.
    fort->sub_type = static_cast<int16_t>(soldier);
    int32_t legion = map_formation_create_legion(id);
    // Leaves before any tile is written; build_place_building then frees the fort record.
    if (legion <= 0) return 0;
    fort->prev_part_building_id = 0;
    fort->formation_id = static_cast<int16_t>(legion);
    footprint_add(id, x, y, 3, 3, terrain_group(IMAGE_GROUP_FORT), TERRAIN_BUILDING);
    // The 4x4 ground touches the fort's east side and starts one row higher: a fort at (10, 10)
    // covers 10 to 12 both ways, its ground x 13 to 16 and y 9 to 12. build_place_building tests
    // this same square, so the two offsets must stay equal.
    int32_t ground = create_part(city, BUILDING_FORT_GROUND, x + 3, y - 1, id);
    if (BuildingRecord* g = building_get(ground)) {
        g->formation_id = static_cast<int16_t>(legion);
        footprint_add(ground, x + 3, y - 1, 4, 4, terrain_group(IMAGE_GROUP_FORT) + 1, TERRAIN_BUILDING);
    }
    return 1;
}

// Types with their own records, flags, roads or pictures return from inside the switch; farms,
// houses and plain buildings go on below it. Here x and y are already the north-west tile, and
// axis matters to the gatehouse and the arch alone.
void write_footprint(int32_t city, int32_t id, int32_t tool, int32_t x, int32_t y, int32_t size, int32_t axis) {
    BuildingRecord* b = building_get(id);
    CityRecord& record = city_current_record();
    int32_t image = type_image(tool);
    switch (tool) {
        case BUILDING_NATIVE_HUT:
            // The lowest bit of the random value picks one of two hut pictures.
            footprint_add(id, x, y, size, size, terrain_group(IMAGE_GROUP_NATIVE_HUTS) + (rand_a_bits7 & 1), TERRAIN_BUILDING);
            return;
        case BUILDING_NATIVE_CENTRE:
            footprint_add(id, x, y, size, size, terrain_group(IMAGE_GROUP_NATIVE_HUTS) + 2, TERRAIN_BUILDING);
            return;
        case BUILDING_SHIPYARD:
        case BUILDING_WHARF:
            b->dock_orientation = static_cast<uint8_t>(waterside_direction);
            footprint_add_waterside_2x2(id, x, y,
                                        terrain_group(tool == BUILDING_SHIPYARD ? IMAGE_GROUP_SHIPYARD : IMAGE_GROUP_WHARF) +
                                            waterside_direction);
            return;
        case BUILDING_DOCK: {
            record.nof_docks = static_cast<int16_t>(record.nof_docks + 1);
            b->dock_orientation = static_cast<uint8_t>(waterside_direction);
            // The clamp keeps the index inside the four-entry table.
            int32_t group = DOCK_FACINGS[std::clamp<int32_t>(waterside_direction, 0, 3)];
            footprint_add_waterside_3x3(id, x, y, terrain_group(group));
            return;
        }
        case BUILDING_TOWER:
            // The wall bit goes before the footprint is added, and the walls around are refreshed
            // after it, so that they are redrawn against the finished tower.
            map_area_and_bits(x, y, 2, 0, MASK_NOT_WALL);
            footprint_add(id, x, y, 2, 2, terrain_group(IMAGE_GROUP_GATEHOUSE), TERRAIN_GATEHOUSE_BUILDING);
            terrain_refresh_walls_area(x - 1, y - 1, 5);
            return;
        case BUILDING_GATEHOUSE:
            footprint_add(id, x, y, 2, 2, terrain_group(IMAGE_GROUP_GATEHOUSE) + axis, TERRAIN_GATEHOUSE_BUILDING);
            b->sub_type = static_cast<int16_t>(axis);
            build_gatehouse_roads(x, y, axis);
            refresh_gate_roads(x, y);
            terrain_refresh_walls_area(x - 1, y - 1, 5);
            return;
        case BUILDING_ARCH:
            // The arch axis counts from 1, so axis 1 takes the group's first picture and axis 3
            // its third.
            footprint_add(id, x, y, 3, 3, terrain_group(IMAGE_GROUP_TRIUMPHAL_ARCH) + axis - 1, TERRAIN_BUILDING);
            b->sub_type = static_cast<int16_t>(axis);
            build_arch_roads(x, y, axis);
            refresh_gate_roads(x, y);
            record.triumphal_arches_placed = static_cast<uint8_t>(record.triumphal_arches_placed + 1);
            if (construction_hooks.menu_enables) construction_hooks.menu_enables();
            // Drops the tool, so another arch has to be chosen from the menu again.
            build_tool = 0;
            return;
        case BUILDING_BARRACKS:
            footprint_add(id, x, y, size, size, terrain_group(IMAGE_GROUP_BARRACKS), TERRAIN_BUILDING);
            remember(record.barracks_grid_offset, record.barracks_x, record.barracks_y, record.barracks_building_id, id, x, y);
            return;
        case BUILDING_TYPE_50:
            record.type50_placed = 1;
            footprint_add(id, x, y, size, size, terrain_group(IMAGE_GROUP_BARRACKS), TERRAIN_BUILDING);
            remember(record.type50_grid_offset, record.type50_x, record.type50_y, record.type50_building_id, id, x, y);
            return;
        case BUILDING_SENATE:
            record.senate_placed = 1;
            footprint_add(id, x, y, size, size, terrain_group(IMAGE_GROUP_SENATE), TERRAIN_BUILDING);
            remember(record.senate_grid_offset, record.senate_x, record.senate_y, record.senate_building_id, id, x, y);
            return;
        case BUILDING_HIPPODROME:
            record.hippodrome_placed = 1;
            write_hippodrome(city, id, x, y);
            return;
        case BUILDING_WAREHOUSE: write_warehouse(city, id, x, y); return;
        case BUILDING_GRANARY:
            b->storage_id = static_cast<uint8_t>(storage_settings_alloc());
            footprint_add(id, x, y, size, size, image, TERRAIN_BUILDING);
            return;
        default: break;
    }
    // Each farm type has five pictures in a row, so the third type starts at offset 10.
    if (tool >= BUILDING_WHEAT_FARM && tool <= BUILDING_MEAT_FARM) {
        footprint_add_farm(id, x, y, terrain_group(IMAGE_GROUP_FARM_FIELDS) + 5 * (tool - BUILDING_WHEAT_FARM), 0);
        return;
    }
    if (tool >= BUILDING_HOUSE_L1 && tool <= BUILDING_HOUSE_L19) {
        // Two levels share an image group, the even one at its start and the odd one at offset 2
        // up to level 13 and offset 1 above. Level 3 gives group 1 with offset 2, level 15 group 7
        // with offset 1.
        int32_t level = tool - BUILDING_HOUSE_L0;
        int32_t offset = (level & 1) ? (level <= 13 ? 2 : 1) : 0;
        image = terrain_group(IMAGE_GROUP_HOUSES_0 + level / 2) + offset;
    }
    footprint_add(id, x, y, size, size, image, TERRAIN_BUILDING);
}

}  // namespace

int32_t build_legion_count() { return map_legion_count(); }
int32_t build_barracks_count() { return map_barracks_count(); }

// Runs the site tests by type, then the one-only and legion limits, then the slot count, and
// creates the record only when these have passed. A lack of slots refuses without a warning.
int build_place_building(int32_t city, int32_t orientation, int32_t x, int32_t y, int32_t tool) {
    int32_t size = building_type_row(tool).size;
    if (is_fort_tool(tool)) size = 3;
    if (size <= 0) return 0;  // menu entries and parts are never placed on their own
    uint16_t mask = MASK_ALL;
    int32_t axis = 0;
    if (tool == BUILDING_GATEHOUSE || tool == BUILDING_ARCH) mask = MASK_NOT_ROAD;
    if (tool == BUILDING_TOWER) mask = MASK_NOT_WALL;
    if (tool == BUILDING_WAREHOUSE) size = 3;
    // The axis is asked for the drag's own tile, so this must come before build_anchor_by_rotation
    // shifts x and y.
    if (tool == BUILDING_GATEHOUSE) axis = build_gatehouse_axis(x, y);
    if (tool == BUILDING_ARCH) axis = build_arch_axis(x, y);
    build_anchor_by_rotation(orientation, size, &x, &y);
    if (tool == BUILDING_GATEHOUSE || tool == BUILDING_ARCH) {
        if (!map_area_is_free(x, y, size, size, mask, 0)) return editor_mode ? 0 : refuse(CONSTRUCTION_WARNING_CANNOT_BUILD);
        // No axis found on the ground: the preview's axis 1 is kept, anything else becomes 2 for a
        // gatehouse and 3 for an arch.
        if (!axis) axis = build_preview_axis == 1 ? 1 : (tool == BUILDING_GATEHOUSE ? 2 : 3);
    } else if (tool == BUILDING_SHIPYARD || tool == BUILDING_WHARF) {
        if (map_waterside_fit_2x2(x, y, 0) != 0) return refuse(CONSTRUCTION_WARNING_NEEDS_SHORE);
    } else if (tool == BUILDING_DOCK) {
        if (map_waterside_fit_3x3(x, y, 0) != 0) return refuse(CONSTRUCTION_WARNING_NEEDS_SHORE);
        if (construction_hooks.dock_reachable && !construction_hooks.dock_reachable(x, y))
            return refuse(CONSTRUCTION_WARNING_DOCK_UNREACHABLE);
    } else {
        if (!map_area_is_free(x, y, size, size, mask, 0)) return editor_mode ? 0 : refuse(CONSTRUCTION_WARNING_CANNOT_BUILD);
        if (!rules_hold(x, y)) return 0;
    }
    CityRecord& record = city_current_record();
    if (is_fort_tool(tool)) {
        if (!map_area_is_free(x + 3, y - 1, 4, 4, mask, 0)) return refuse(CONSTRUCTION_WARNING_CANNOT_BUILD);
        if (build_legion_count() >= BUILD_LEGIONS_MAX) return refuse(CONSTRUCTION_WARNING_LEGION_LIMIT);
    }
    if (tool == BUILDING_HIPPODROME) {
        if (record.hippodrome_placed) return refuse(CONSTRUCTION_WARNING_ONLY_ONE);
        // The westmost 5x5 square was tested above with the general size; these are the other two.
        if (!map_area_is_free(x + 5, y, 5, 5, mask, 0) || !map_area_is_free(x + 10, y, 5, 5, mask, 0))
            return refuse(CONSTRUCTION_WARNING_CANNOT_BUILD);
    }
    if (tool == BUILDING_SENATE && record.senate_placed) return refuse(CONSTRUCTION_WARNING_ONLY_ONE);
    if (tool == BUILDING_BARRACKS && build_barracks_count() > 0) return refuse(CONSTRUCTION_WARNING_ONLY_ONE);
    // This hook returns nothing and so cannot stop the placement.
    if (!editor_mode && construction_hooks.placement_checks) construction_hooks.placement_checks(tool, x, y, size);
    if (!slots_for(tool)) return 0;
    // The three fort tools share one building type; which one was chosen lives on in the sub_type
    // that write_fort sets.
    int32_t id = building_create(city, is_fort_tool(tool) ? BUILDING_FORT : tool, x, y);
    if (id <= 0) return 0;
    if (is_fort_tool(tool) && !write_fort(city, id, tool, x, y)) {
        building_free(id);
        return 0;
    }
    // A fort reaches this line only once its legion exists, so a freed fort record is not left in
    // the undo.
    undo_record_building(id);
    if (!is_fort_tool(tool)) write_footprint(city, id, tool, x, y, size, axis);
    // The footprint and any gate roads have changed the terrain, so these grids are rebuilt after
    // the writing.
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_walls();
    return 1;
}

// Takes the drag tile unshifted, as the calls below handle the rotation themselves. A site that
// fails simply stays unmarked, without a warning.
void build_estimate_building(int32_t x, int32_t y, int32_t tool) {
    int32_t size = build_footprint_size;
    switch (tool) {
        case BUILDING_GATEHOUSE: map_area_mark_preview(2, x, y, MASK_NOT_ROAD, 0); return;
        case BUILDING_ARCH: map_area_mark_preview(3, x, y, MASK_NOT_ROAD, 0); return;
        case BUILDING_WAREHOUSE: map_area_mark_preview(3, x, y, MASK_ALL, 0); return;
        case BUILDING_FORT_HEAVY:
        case BUILDING_FORT_JAVELIN:
        case BUILDING_FORT_FAST: {
            if (build_legion_count() >= BUILD_LEGIONS_MAX) return;
            // Each pair is the distance between like corners of the 3x3 fort and its 4x4 ground,
            // one per quarter turn: the north-west corners differ by (3, -1), the south-east ones
            // by (4, 0). Rotation 4 picks index 2, thus (4, 0).
            static constexpr int8_t ground[4][2] = {{3, -1}, {4, -1}, {4, 0}, {3, 0}};
            const auto& g = ground[map_wrap(map_geometry.map_rotation, 8) / 2];
            if (map_area_free_rotated(3, x, y, MASK_ALL) && map_area_free_rotated(4, x + g[0], y + g[1], MASK_ALL))
                map_area_mark_preview(3, x, y, MASK_ALL, 0);
            return;
        }
        case BUILDING_HIPPODROME:
            // The three squares are equally large, so plain steps of 5 hold under every rotation.
            // Only the first square is marked, though all three must be free.
            if (map_area_free_rotated(5, x, y, MASK_ALL) && map_area_free_rotated(5, x + 5, y, MASK_ALL) &&
                map_area_free_rotated(5, x + 10, y, MASK_ALL))
                map_area_mark_preview(5, x, y, MASK_ALL, 0);
            return;
        case BUILDING_SHIPYARD:
        case BUILDING_WHARF:
            if (map_waterside_fit_2x2(x, y, 1) == 0) build_preview_ok = 1;
            return;
        case BUILDING_DOCK:
            if (map_waterside_fit_3x3(x, y, 1) == 0) build_preview_ok = 1;
            return;
        default: break;
    }
    // Tools with a terrain rule switched on get no mark from here.
    if (build_rule_meadow || build_rule_rock || build_rule_trees || build_rule_water || build_rule_wall) return;
    const CityRecord& record = city_current_record();
    if ((tool == BUILDING_SENATE && record.senate_placed) || (tool == BUILDING_BARRACKS && build_barracks_count()) ||
        (tool == BUILDING_TYPE_50 && record.type50_placed))
        return;
    if (size > 0) map_area_mark_preview(size, x, y, MASK_ALL, 0);
}
