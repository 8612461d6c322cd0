// The kit's graphics index holds an image of the right footprint for every
// image the terrain, wall, road and aqueduct rules can choose.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <memory>
#include <set>
#include <utility>

#include "graphics/image_index.h"
#include "map/terrain_aqueducts.h"
#include "map/terrain_images.h"
#include "map/terrain_patterns.h"
#include "map/terrain_roads.h"

namespace {

using Needed = std::set<std::pair<int, int>>;  // (group, offset)

// Adds base plus every offset a record can give: each of its four rotation offsets, with the
// variants following in a row. Offsets {16, 12, 8, 20} with 4 variants need 16 to 19, 12 to 15, 8
// to 11 and 20 to 23. A record with 0 variants counts as having one, so its plain offset is still
// required.
template <size_t N>
void add_table(Needed* need, int group, int base, const std::array<TerrainPattern, N>& table) {
    for (const TerrainPattern& p : table)
        for (int rot = 0; rot < 4; rot++)
            for (int v = 0; v < std::max<int>(1, p.variants); v++) need->insert({group, base + p.offsets[rot] + v});
}

}  // namespace

// Gathers the needed images into three sets by footprint size, then looks each one up as group
// start plus offset. Only the pattern tables are read directly; the other ranges are written out
// by hand, so a change to those image choices must be repeated here.
TEST(TerrainKit, EveryChosenImageExistsWithItsFootprint) {
    std::ifstream in(std::string(ZV_KIT_DIR) + "/zvmap.kpx", std::ios::binary);
    ASSERT_TRUE(in.good());
    auto block = std::make_unique<ImageIndexBlock>();
    in.read(reinterpret_cast<char*>(block.get()), sizeof(ImageIndexBlock));
    // A short file would leave the end of the block unfilled, and the lookups below would then
    // test records that never came from the kit.
    ASSERT_EQ(in.gcount(), static_cast<std::streamsize>(sizeof(ImageIndexBlock)));

    Needed tiles;
    add_table(&tiles, IMAGE_GROUP_WATER, 0, terrain_patterns_water);
    add_table(&tiles, IMAGE_GROUP_CRACKS, 0, terrain_patterns_crack);
    add_table(&tiles, IMAGE_GROUP_CLIFFS, 0, terrain_patterns_elevation);
    add_table(&tiles, IMAGE_GROUP_WALLS, 0, terrain_patterns_wall);
    add_table(&tiles, IMAGE_GROUP_WALLS, 0, terrain_patterns_wall_end);
    for (int k = 29; k <= 33; k++) tiles.insert({IMAGE_GROUP_WALLS, k});  // gate junctions
    add_table(&tiles, IMAGE_GROUP_ROADS, 0, terrain_patterns_paved_road);
    add_table(&tiles, IMAGE_GROUP_ROADS, ROAD_UNPAVED_FIRST, terrain_patterns_dirt_road);
    add_table(&tiles, IMAGE_GROUP_AQUEDUCT, 0, terrain_patterns_aqueduct);
    // One table serves both states: the dry pieces lie AQUEDUCT_DRY images after the full ones.
    add_table(&tiles, IMAGE_GROUP_AQUEDUCT, AQUEDUCT_DRY, terrain_patterns_aqueduct);
    for (int k : {0, 1, 8, 9}) {  // crossings, full and dry
        tiles.insert({IMAGE_GROUP_AQUEDUCT, k});
        tiles.insert({IMAGE_GROUP_AQUEDUCT, AQUEDUCT_DRY + k});
    }
    for (int k = 0; k < 8; k++) {
        for (int g : {IMAGE_GROUP_SHRUB, IMAGE_GROUP_GRASS_FILL, IMAGE_GROUP_RUBBLE, IMAGE_GROUP_ROCKS, IMAGE_GROUP_ROCKS_CLIFF})
            tiles.insert({g, k});
    }
    // Four density steps of 8 images each: density 24 with a random part of 5 gives image 29.
    for (int k = 0; k < 32; k++) tiles.insert({IMAGE_GROUP_TREES, k});
    for (int k = 0; k < 12; k++) tiles.insert({IMAGE_GROUP_MEADOW, k});
    // The 4 x 4 grass block starts at 42 and takes 16 images, so the last one needed is 57. Each
    // tile of that block has its own image, so they all belong with the one-tile footprints.
    for (int k = 0; k < 58; k++) {
        tiles.insert({IMAGE_GROUP_GRASS, k});
        tiles.insert({IMAGE_GROUP_GRASS_ALT, k});
    }
    for (int k = 8; k < 20; k++) tiles.insert({IMAGE_GROUP_SHORE_BUILDING, k});
    for (int k = 0; k < 4; k++) tiles.insert({IMAGE_GROUP_GARDENS, k});

    Needed blocks2 = {{IMAGE_GROUP_GARDENS, 4}, {IMAGE_GROUP_GARDENS, 5}, {IMAGE_GROUP_GARDENS, 6}};
    for (int k = 0; k < 4; k++) {
        blocks2.insert({IMAGE_GROUP_RAMPS, k});
        // Rocks 0 to 7 are single tiles, 8 to 11 cover 2 x 2 and 12 and 13 cover 3 x 3, so each
        // rock group is spread over all three sets.
        blocks2.insert({IMAGE_GROUP_ROCKS, 8 + k});
        blocks2.insert({IMAGE_GROUP_ROCKS_CLIFF, 8 + k});
    }
    Needed blocks3 = {{IMAGE_GROUP_ROCKS, 12}, {IMAGE_GROUP_ROCKS, 13}, {IMAGE_GROUP_ROCKS_CLIFF, 12}, {IMAGE_GROUP_ROCKS_CLIFF, 13}};

    struct Set {
        const Needed* need;
        // A footprint of n x n tiles is 60 * n - 2 pixels wide.
        int width;
    } sets[] = {{&tiles, 58}, {&blocks2, 118}, {&blocks3, 178}};
    for (const Set& s : sets)
        for (const auto& [group, k] : *s.need) {
            int32_t id = block->header.image_group_start[group] + k;
            // Both bounds are asserted before the id indexes the records, so a bad group start
            // ends the test instead of reading outside the array.
            ASSERT_GT(id, 5);
            ASSERT_LT(id, IMAGE_RECORD_COUNT);
            const ImageRecord& r = block->records[id];
            EXPECT_EQ(r.kind, IMAGE_KIND_ISOMETRIC) << group << "+" << k;
            EXPECT_EQ(r.width, s.width) << group << "+" << k;
            // The next group must not start inside the images this one needs.
            for (int g = 0; g < IMAGE_GROUP_COUNT; g++) {
                // With this group starting at 100 and needing offset 7, another group starting at
                // 105 is reported. Two groups with the same start are not, because the first
                // comparison is strict.
                int32_t start = block->header.image_group_start[g];
                if (g != group && start > block->header.image_group_start[group] && start <= id)
                    ADD_FAILURE() << "group " << group << "+" << k << " runs into group " << g;
            }
        }
}

namespace {

// A file that cannot be opened gives an empty string, which the test notices by the size of the
// index or by an empty result from image_bytes.
std::string read_kit_file(const char* name) {
    std::ifstream in(std::string(ZV_KIT_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The encoded pixels of an image of the kit's main pixel file.
std::string image_bytes(const ImageIndexBlock& block, const std::string& pixels, int group, int k) {
    const ImageRecord& r = block.records[block.header.image_group_start[group] + k];
    // The sign tests come before the casts, because a negative value turned into size_t becomes
    // huge. A range that leaves the pixel file gives an empty string rather than a clipped one.
    if (r.offset < 0 || r.length <= 0 || size_t(r.offset) + size_t(r.length) > pixels.size()) return std::string();
    return pixels.substr(size_t(r.offset), size_t(r.length));
}

}  // namespace

TEST(TerrainKit, EveryVariantLooksDifferent) {
    std::string kpx = read_kit_file("zvmap.kpx"), pixels = read_kit_file("zvmap.555");
    // The copy below takes exactly this many bytes, so a shorter string would be read past its
    // end.
    ASSERT_EQ(kpx.size(), sizeof(ImageIndexBlock));
    auto block = std::make_unique<ImageIndexBlock>();
    std::memcpy(block.get(), kpx.data(), sizeof(ImageIndexBlock));
    struct Run {
        int group, first, count;
    } runs[] = {
        {IMAGE_GROUP_GRASS, 0, 8},  {IMAGE_GROUP_GRASS_ALT, 0, 8}, {IMAGE_GROUP_GRASS_FILL, 0, 8},
        {IMAGE_GROUP_TREES, 0, 32}, {IMAGE_GROUP_SHRUB, 0, 8},     {IMAGE_GROUP_RUBBLE, 0, 8},
        {IMAGE_GROUP_MEADOW, 0, 12}, {IMAGE_GROUP_ROCKS, 0, 8},    {IMAGE_GROUP_ROCKS_CLIFF, 0, 8},
        {IMAGE_GROUP_WATER, 0, 6},  {IMAGE_GROUP_CRACKS, 0, 8},    {IMAGE_GROUP_RAMPS, 0, 4},
    };
    for (const Run& run : runs) {
        // A fresh set for each run: variants must differ within their run, while equal images in
        // two different runs pass.
        std::set<std::string> seen;
        for (int k = run.first; k < run.first + run.count; k++) {
            std::string bytes = image_bytes(*block, pixels, run.group, k);
            ASSERT_FALSE(bytes.empty()) << run.group << "+" << k;
            EXPECT_TRUE(seen.insert(bytes).second) << run.group << "+" << k << " repeats an earlier variant";
        }
    }
    // Single grass tiles and the tiles of a block are painted apart too.
    EXPECT_NE(image_bytes(*block, pixels, IMAGE_GROUP_GRASS, 0), image_bytes(*block, pixels, IMAGE_GROUP_GRASS_ALT, 0));
}
