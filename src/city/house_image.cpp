/*
 * Turns a house level into a picture number: a table row gives the image group and the place
 * within it, and a random bit of the tile picks between two variants where the level has them.
 */
#include "city/house_image.h"

#include <algorithm>
#include <array>

#include "city/house.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/grid.h"

namespace {

struct HouseLook {
    int16_t group;
    int8_t offset;
    int8_t variants;
};
constexpr std::array<HouseLook, HOUSE_LEVELS> house_looks = {{
    {IMAGE_GROUP_HOUSES_0, 0, 2},  {IMAGE_GROUP_HOUSES_0, 2, 2},  {IMAGE_GROUP_HOUSES_2, 0, 2},
    {IMAGE_GROUP_HOUSES_2, 2, 2},  {IMAGE_GROUP_HOUSES_4, 0, 2},  {IMAGE_GROUP_HOUSES_4, 2, 2},
    {IMAGE_GROUP_HOUSES_6, 0, 2},  {IMAGE_GROUP_HOUSES_6, 2, 2},  {IMAGE_GROUP_HOUSES_8, 0, 2},
    {IMAGE_GROUP_HOUSES_8, 2, 2},  {IMAGE_GROUP_HOUSES_10, 0, 2}, {IMAGE_GROUP_HOUSES_10, 2, 2},
    {IMAGE_GROUP_HOUSES_12, 0, 2}, {IMAGE_GROUP_HOUSES_12, 2, 2}, {IMAGE_GROUP_HOUSES_14, 0, 1},
    {IMAGE_GROUP_HOUSES_14, 1, 1}, {IMAGE_GROUP_HOUSES_16, 0, 1}, {IMAGE_GROUP_HOUSES_16, 1, 1},
    {IMAGE_GROUP_HOUSES_18, 0, 1}, {IMAGE_GROUP_HOUSES_18, 1, 1},
}};

const HouseLook& look_of(int32_t level) { return house_looks[static_cast<size_t>(std::clamp(level, 0, HOUSE_LEVEL_MAX))]; }

}  // namespace

int32_t house_image_id(int32_t level, int32_t grid_offset) {
    const HouseLook& look = look_of(level);
    // A level 3 house on a tile with an odd random value gets the group start + 2 + 1; an invalid
    // offset falls back to variant 0.
    int32_t variant = look.variants == 2 && map_offset_valid(grid_offset) ? map_random[grid_offset] & 1 : 0;
    return image_group_start[look.group] + look.offset + variant;
}

int32_t house_merged_image_id(int32_t level) {
    const HouseLook& look = look_of(level);
    // In the groups of small houses the four single pictures take places 0 to 3, so the merged
    // ones follow at 4 and 5.
    return image_group_start[look.group] + (look.offset == 0 ? 4 : 5);
}

int32_t house_vacant_image_id() { return image_group_start[IMAGE_GROUP_HOUSE_PLOT]; }

