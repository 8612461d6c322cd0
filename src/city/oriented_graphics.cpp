/*
 * Draws again the footprint of each building whose picture depends on the view. The public
 * function reads the map rotation once and passes every record that is not free to refresh, which
 * picks an image by type and leaves other types alone. The stored orientation or axis is not
 * changed; only the image offset is worked out from it and the rotation, so the call can be
 * repeated after any turn.
 */
#include "city/oriented_graphics.h"

#include "map/building.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/building_parts.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/terrain.h"

namespace {

int quarter_turned(int32_t rotation) { return rotation == 2 || rotation == 6; }

// The axis picture: axis 1 or 2, swapped when the view is turned a quarter.
int32_t axis_offset(int32_t axis, int32_t rotation, int32_t first, int32_t second) {
    // Any axis other than 1 is treated as axis 2.
    int swap = quarter_turned(rotation);
    if (axis == 1) return swap ? second : first;
    return swap ? first : second;
}

// The water side as the view shows it, 0..3.
int32_t view_side(const BuildingRecord& b, int32_t rotation) {
    // Rotation counts in steps of two, so half of it is the number of quarter turns. Side 1 at
    // rotation 6 gives 1 - 3 = -2, which wraps to 2.
    int32_t d = (b.dock_orientation & 3) - rotation / 2;
    return d < 0 ? d + 4 : d;
}

void refresh(int32_t id, BuildingRecord& b, int32_t rotation) {
    const int16_t* start = image_group_start;
    switch (b.type) {
        case BUILDING_GATEHOUSE:
            footprint_add(id, b.x, b.y, b.size, b.size,
                          start[IMAGE_GROUP_GATEHOUSE] + axis_offset(b.sub_type, rotation, 1, 2),
                          TERRAIN_BUILDING | TERRAIN_GATEHOUSE);
            // The roads follow the stored axis, not the turned one: turning the view swaps the
            // picture but not the way through.
            build_gatehouse_roads(b.x, b.y, b.sub_type);
            break;
        case BUILDING_ARCH:
            footprint_add(id, b.x, b.y, b.size, b.size,
                          start[IMAGE_GROUP_TRIUMPHAL_ARCH] + axis_offset(b.sub_type, rotation, 0, 2), TERRAIN_BUILDING);
            build_arch_roads(b.x, b.y, b.sub_type);
            break;
        case BUILDING_HIPPODROME: {
            static constexpr int32_t forward[6] = {0, 2, 4, 0, 2, 4};
            static constexpr int32_t backward[6] = {4, 2, 0, 4, 2, 0};
            // A part number outside 0 to 5 falls back to 0, which keeps the table lookup in range.
            int32_t part = b.sub_type >= 0 && b.sub_type < 6 ? b.sub_type : 0;
            int group = quarter_turned(rotation) ? IMAGE_GROUP_HIPPODROME_ROTATED : IMAGE_GROUP_HIPPODROME;
            // At rotations 2 and 4 the parts take their pictures in reverse order: part 0 gets
            // offset 4 instead of 0, while the middle part keeps 2.
            int back = rotation == 4 || rotation == 2;
            footprint_add(id, b.x, b.y, b.size, b.size, start[group] + (back ? backward : forward)[part], TERRAIN_BUILDING);
            break;
        }
        case BUILDING_SHIPYARD:
        case BUILDING_WHARF: {
            int group = b.type == BUILDING_SHIPYARD ? IMAGE_GROUP_SHIPYARD : IMAGE_GROUP_WHARF;
            footprint_add_waterside_2x2(id, b.x, b.y, start[group] + view_side(b, rotation));
            break;
        }
        case BUILDING_DOCK: {
            static constexpr int groups[4] = {IMAGE_GROUP_DOCK_FACING_0, IMAGE_GROUP_DOCK_FACING_1,
                                              IMAGE_GROUP_DOCK_FACING_2, IMAGE_GROUP_DOCK_FACING_3};
            footprint_add_waterside_3x3(id, b.x, b.y, start[groups[view_side(b, rotation)]]);
            break;
        }
        default:
            break;
    }
}

}  // namespace

void building_refresh_oriented_graphics() {
    int32_t rotation = map_geometry.map_rotation;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_FREE) refresh(id, b, rotation);
    }
}
