// The building types as the kit draws them, in every climate: the picture a
// type's footprint gets when it is placed is an isometric picture of the
// type's own footprint size, and no two types share one picture.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "graphics/gfx_load.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics_fixture.h"
#include "map/building.h"
#include "shell/display.h"
#include "test_dir.h"

namespace {

struct Shown {
    int type, group, offset, size;
};

// Types still drawn as a numbered stand-in: each leaves this list with its art.
const std::set<int> stand_ins = {};

// The picture each type's footprint gets: the type table's group and offset,
// except where placement chooses another.
std::vector<Shown> shown_pictures() {
    std::vector<Shown> out;
    for (int t = 0; t < BUILDING_TYPE_115; t++) {  // the editor's tool codes follow
        const BuildingTypeInfo& info = building_type_info[t];
        Shown s{t, info.image_group, info.image_offset, info.size};
        if (t >= BUILDING_HOUSE_L0 && t <= BUILDING_HOUSE_L19) {
            int level = t - BUILDING_HOUSE_L0;
            s.group = IMAGE_GROUP_HOUSES_0 + level / 2;
            s.offset = level % 2 ? (level <= 13 ? 2 : 1) : 0;
        } else if (t >= BUILDING_WHEAT_FARM && t <= BUILDING_MEAT_FARM) {
            // The farmhouse is one picture for every crop; the fields tell the farms apart.
            s = Shown{t, IMAGE_GROUP_FARM_FIELDS, 5 * (t - BUILDING_WHEAT_FARM), 1};
        } else if (t == BUILDING_WAREHOUSE_SPACE) {
            s.group = IMAGE_GROUP_WAREHOUSE_SPACE;
        } else if (t == BUILDING_RUINS) {
            s.group = IMAGE_GROUP_RUINS;
        } else if (t == BUILDING_FORT_HEAVY || t == BUILDING_FORT_JAVELIN || t == BUILDING_FORT_FAST ||
                   t == BUILDING_TYPE_50 || t == BUILDING_NATIVE_CROPS) {
            // The three fort tools build the one fort (57); type 50 is placed as
            // the barracks; the natives' field is the farms' first crop, as the
            // map file's stored image bases say.
            continue;
        }
        if (s.group <= 0 || s.size <= 0) continue;
        out.push_back(s);
    }
    return out;
}

// 1 when the group's images reach as far as the offset (no other group starts before it).
bool group_holds(int group, int offset) {
    const int32_t start = image_group_start[group], id = start + offset;
    for (int g = 0; g < IMAGE_GROUP_COUNT; g++)
        if (image_group_start[g] > start && image_group_start[g] <= id) return false;
    return true;
}

std::string picture_bytes(const ImageRecord& r) {
    return std::string(reinterpret_cast<const char*>(image_pixels + r.offset), size_t(r.length));
}

TEST(KitBuildings, EveryTypeHasItsOwnPictureOfItsFootprint) {
    TestDir dir;
    TestScreen screen;
    ASSERT_TRUE(kit_graphics_load(&screen, 640, 480));
    const std::vector<Shown> shown = shown_pictures();
    ASSERT_GT(shown.size(), 90u);
    for (int climate : {0, 1, 2}) {
        ASSERT_EQ(gfx_load_climate(climate), 0);
        std::map<std::string, int> owner;  // picture bytes -> the first type showing them
        for (const Shown& s : shown) {
            const ImageRecord& r = image_records[image_group_start[s.group] + s.offset];
            const bool held = group_holds(s.group, s.offset);
            if (stand_ins.count(s.type)) {
                EXPECT_FALSE(held && r.kind == IMAGE_KIND_ISOMETRIC) << "type " << s.type << " is drawn: take it off the list";
                continue;
            }
            ASSERT_TRUE(held) << "type " << s.type << ": group " << s.group << " has no image " << s.offset;
            ASSERT_GT(r.length, 0) << "type " << s.type;
            EXPECT_EQ(r.kind, IMAGE_KIND_ISOMETRIC) << "type " << s.type << " climate " << climate;
            EXPECT_EQ(r.width, 60 * s.size - 2) << "type " << s.type << " climate " << climate;
            auto [at, fresh] = owner.emplace(picture_bytes(r), s.type);
            EXPECT_TRUE(fresh) << "types " << at->second << " and " << s.type << " share one picture in climate "
                               << climate;
        }
        // The farmhouse of every crop stands on the farm's north-west 2 x 2.
        const ImageRecord& farmhouse = image_records[image_group_start[IMAGE_GROUP_FARMHOUSE]];
        EXPECT_EQ(farmhouse.kind, IMAGE_KIND_ISOMETRIC);
        EXPECT_EQ(farmhouse.width, 118);
    }
    EXPECT_TRUE(screen_guards_intact(screen));
}

}  // namespace
