// The kit's graphics as the program loads them: every group present, ids
// 1..5 unused, the fixed ids in place, placeholders free of magenta, every
// image drawable at any place in every climate, and no image of a group the
// program draws left a flat stand-in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/gfx_load.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/rle.h"
#include "graphics_fixture.h"
#include "shell/display.h"
#include "test_dir.h"

namespace {

// 1 when a keyed image's own pixels contain the value.
int keyed_image_holds(int32_t id, uint16_t value) {
    const ImageRecord& r = image_records[id];
    int32_t length = 0;
    const uint8_t* d = kit_image_bytes(id, &length);
    auto at = [&](int32_t i) { uint16_t v; std::memcpy(&v, d + i, 2); return v; };
    if (r.kind != IMAGE_KIND_SPRITE || !d) return 0;
    if (!r.rle) {
        for (int32_t i = 0; i + 1 < length; i += 2)
            if (at(i) == value) return 1;
        return 0;
    }
    for (int32_t i = 0; i < length;) {
        if (d[i] == RLE_SKIP) { i += 2; continue; }
        int32_t n = d[i++];
        for (int32_t k = 0; k < n; k++, i += 2)
            if (at(i) == value) return 1;
    }
    return 0;
}

TEST(KitGraphics, LoadsWithEveryGroupAndTheFixedIds) {
    TestDir dir;
    TestScreen screen;
    ASSERT_TRUE(kit_graphics_load(&screen, 640, 480));
    EXPECT_EQ(image_group_start[0], 6);
    EXPECT_EQ(image_group_start[16], 107);
    // The option arrows are read by their ids 15..18 (higher, lit, lower,
    // lit), 24 px squares like their hot areas; the arrow group keeps its own
    // message icons (14..17) and messages button (18) apart from them.
    for (int id = 15; id <= 18; id++) {
        EXPECT_EQ(image_records[id].width, 24) << id;
        EXPECT_EQ(image_records[id].height, 24) << id;
    }
    EXPECT_GT(image_group_start[IMAGE_GROUP_FIXED_PANEL_PIECES + 1], 18);
    const int arrows = image_group_start[IMAGE_GROUP_ARROWS];
    EXPECT_GT(arrows, 18);
    for (int k = 14; k <= 17; k++) EXPECT_EQ(image_records[arrows + k].width, 31) << k;
    EXPECT_EQ(image_records[arrows + 18].width, 39);  // the side panel's messages button
    for (int id = 1; id < 6; id++) EXPECT_EQ(image_records[id].width, 0) << id;
    for (int g = 0; g < IMAGE_GROUP_COUNT; g++) {
        ASSERT_GE(image_group_start[g], 6) << g;
        EXPECT_GT(image_records[image_group_start[g]].width, 0) << g;
    }
    for (int id = 6; id < IMAGE_RECORD_COUNT; id++) {
        const ImageRecord& r = image_records[id];
        if (r.width == 0) continue;
        // External run-length sprites are keyed pictures too.
        if (r.external && !(r.kind == IMAGE_KIND_SPRITE && r.rle)) continue;
        EXPECT_FALSE(keyed_image_holds(id, 0x7C1F)) << id;
        if (r.kind == IMAGE_KIND_ISOMETRIC) {
            int n = image_footprint_tiles(r.width);
            ASSERT_GT(n, 0) << id;
            EXPECT_GE(r.length, n * n * 1800) << id;
            EXPECT_GE(r.height, 30 * n) << id;
        }
    }
    EXPECT_TRUE(screen_guards_intact(screen));
}

TEST(KitGraphics, EveryImageDrawsInEveryClimate) {
    TestDir dir;
    test_copy_kit();
    TestScreen screen;
    screen_setup(&screen, 640, 480);
    gfx_climate_loaded = -1;
    ASSERT_EQ(gfx_load_graphics(), 0);
    const int32_t places[][2] = {{100, 100}, {-20, -10}, {600, 460}, {-200, 300}, {630, -5}};
    for (int climate : {1, 2, 0}) {
        ASSERT_EQ(gfx_load_climate(climate), 0);
        int drawn = 0;
        for (int id = 6; id < IMAGE_RECORD_COUNT; id++) {
            const auto& p = places[id % 5];
            drawn += image_draw(id, p[0], p[1]) > 0;
            image_draw_top(id, p[0], p[1]);
        }
        EXPECT_GT(drawn, 3000) << climate;
        ASSERT_TRUE(screen_guards_intact(screen));
    }
}

// The images the program draws: every named group (graphics/image_groups.h),
// with the positions the group table's runs cover (data/graphics/groups.txt),
// or its one image when the table does not list it.
std::map<int, std::vector<int>> used_images() {
    std::map<int, std::vector<int>> images;
    std::ifstream table(std::string(ZV_SOURCE_DIR) + "/data/graphics/groups.txt");
    std::string text;
    while (std::getline(table, text)) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream words(text);
        int group = -1, first = 0, count = 0;
        if (!(words >> group >> first >> count)) continue;
        for (int k = first; k < first + count; k++) images[group].push_back(k);
    }
    std::ifstream names(std::string(ZV_SOURCE_DIR) + "/src/graphics/image_groups.h");
    const std::string mark = "inline constexpr int IMAGE_GROUP_";
    while (std::getline(names, text)) {
        const size_t at = text.find(mark), eq = text.find(" = ");
        if (at == std::string::npos || eq == std::string::npos) continue;
        const int group = std::atoi(text.c_str() + eq + 3);
        if (!images.count(group)) images[group] = {0};
    }
    return images;
}

// The colours an image puts on the screen: drawn over two different grounds,
// a pixel that comes out the same on both is the image's.
std::map<uint16_t, int32_t> drawn_colours(int32_t id) {
    const ImageRecord& r = image_records[id];
    const int32_t x = 2 + r.width, y = 2 + 2 * r.height;
    const int32_t x0 = std::max(0, x - r.width - 2), x1 = std::min(screen_width, x + 2 * r.width + 2);
    const int32_t y0 = std::max(0, y - 2 * r.height - 2), y1 = std::min(screen_height, y + 2 * r.height + 2);
    std::vector<uint16_t> first;
    std::map<uint16_t, int32_t> colours;
    for (uint16_t ground : {uint16_t(0x0000), uint16_t(0x7FFF)}) {
        for (int32_t py = y0; py < y1; py++)
            for (int32_t px = x0; px < x1; px++) screen_pixels[py * screen_width + px] = ground;
        image_draw(id, x, y);
        image_draw_top(id, x, y);
        std::vector<uint16_t> now;
        for (int32_t py = y0; py < y1; py++)
            for (int32_t px = x0; px < x1; px++) now.push_back(screen_pixels[py * screen_width + px]);
        if (first.empty()) {
            first = now;
            continue;
        }
        for (size_t i = 0; i < now.size(); i++)
            if (now[i] == first[i]) colours[now[i]]++;
    }
    return colours;
}

// A flat stand-in: a block of one colour, perhaps with the darker frame and
// the white digits of a group number, as the kit draws for an image nobody has
// drawn yet. With C the colour covering most of the image, every colour it
// shows is C or a neighbour of C in the blue channel (the shades of a
// stand-in's footprint diamonds), half of one of those (the frame), or white
// (the label); and it is a block: its pixels cover at least a third of its
// box (an outline, a wave or a thin strip in one colour is a drawing). Images
// of under 16 pixels (the minimap's swatches) are not judged.
int flat_stand_in(const std::map<uint16_t, int32_t>& colours, int32_t box) {
    int32_t total = 0, most = 0;
    uint16_t fill = 0;
    for (const auto& [c, n] : colours) {
        total += n;
        if (n > most) most = n, fill = c;
    }
    if (total < 16 || 3 * total < box) return 0;
    std::set<uint16_t> allowed = {0x7FFF};
    for (int k = -2; k <= 2; k++) {
        const uint16_t shade = uint16_t(fill + k);
        allowed.insert(shade);
        allowed.insert(uint16_t((shade >> 1) & 0x3DEF));
    }
    for (const auto& [c, n] : colours)
        if (!allowed.count(c)) return 0;
    return 1;
}

// Drawn in one colour by nature: the fonts (in the text colour), the tiling
// pieces of panels, rows and frames, and the population graph's bars.
const std::set<int> flat_by_nature = {IMAGE_GROUP_FONTS,        IMAGE_GROUP_FIXED_PANEL_PIECES, IMAGE_GROUP_OPENING,
                                      IMAGE_GROUP_PANEL,        IMAGE_GROUP_INNER_PANEL,        IMAGE_GROUP_BUTTON_FRAME,
                                      IMAGE_GROUP_GRAPH_BARS};

// Groups with images whose own art is still to come: none now. A group put
// here must still show a flat stand-in, so that a group drawn since fails
// here and leaves the list.
const std::set<int> groups_still_to_draw = {};

TEST(KitGraphics, NoImageOfAUsedGroupIsAFlatStandIn) {
    TestDir dir;
    TestScreen screen;
    ASSERT_TRUE(kit_graphics_load(&screen, 1400, 1300));
    const std::map<int, std::vector<int>> listed = used_images();
    ASSERT_GT(listed.size(), 100u);
    std::set<int> flat_groups;
    for (int climate : {0, 1, 2}) {
        ASSERT_EQ(gfx_load_climate(climate), 0);
        for (const auto& [group, images] : listed) {
            if (flat_by_nature.count(group)) continue;
            for (int k : images) {
                const int32_t id = image_group_start[group] + k;
                const ImageRecord& r = image_records[id];
                if (r.width == 0 || r.width > 1024) continue;  // the empire map is drawn in pieces elsewhere
                if (!flat_stand_in(drawn_colours(id), int32_t(r.width) * r.height)) continue;
                flat_groups.insert(group);
                if (!groups_still_to_draw.count(group))
                    ADD_FAILURE() << "group " << group << " image " << k << " climate " << climate << " is a flat stand-in";
            }
        }
    }
    for (int group : groups_still_to_draw)
        EXPECT_TRUE(flat_groups.count(group)) << "group " << group << " is drawn now: take it off the list";
    EXPECT_TRUE(screen_guards_intact(screen));
}

}  // namespace
