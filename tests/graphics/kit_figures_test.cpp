// The kit's people on foot as the program loads them: every walking picture
// of a trade is a drawn person (clothes, skin, hair, tool: more colours than
// a stand-in's body, skin and outline), the eight directions differ, and no
// two trades look alike; the fish and the river's flotsam are drawn too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "graphics/gfx_load.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/rle.h"
#include "graphics_fixture.h"
#include "shell/display.h"
#include "test_dir.h"

namespace {

// A sprite's own pixels in order, transparent runs left out.
std::basic_string<uint16_t> sprite_pixels(const ImageRecord& r) {
    std::basic_string<uint16_t> out;
    if (r.kind != IMAGE_KIND_SPRITE || r.external || !r.rle) return out;
    const uint8_t* d = image_pixels + r.offset;
    for (int32_t i = 0; i < r.length;) {
        if (d[i] == RLE_SKIP) {
            i += 2;
            continue;
        }
        int32_t n = d[i++];
        for (int32_t k = 0; k < n; k++, i += 2) {
            uint16_t v;
            std::memcpy(&v, d + i, 2);
            out.push_back(v);
        }
    }
    return out;
}

// The picture as stored, transparent runs and all: two pictures alike in
// every pixel and place give the same bytes.
std::string stored(const ImageRecord& r) {
    if (r.external || r.length <= 0) return {};
    return std::string(reinterpret_cast<const char*>(image_pixels + r.offset), size_t(r.length));
}

// A sprite laid out as its width x height pixels (0 for transparent), from
// the pixel data it lies in.
std::vector<uint16_t> laid_out(const ImageRecord& r, const uint8_t* pixels) {
    std::vector<uint16_t> out(size_t(r.width) * size_t(r.height), 0);
    if (r.kind != IMAGE_KIND_SPRITE || r.external || !r.rle || !pixels) return out;
    const uint8_t* d = pixels + r.offset;
    size_t at = 0;
    for (int32_t i = 0; i < r.length && at < out.size();) {
        if (d[i] == RLE_SKIP) {
            at += d[i + 1];
            i += 2;
            continue;
        }
        int32_t n = d[i++];
        for (int32_t k = 0; k < n && at < out.size(); k++, i += 2) std::memcpy(&out[at++], d + i, 2);
    }
    return out;
}

// 1 when b is a left to right mirror of a.
bool mirrors(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, int32_t w) {
    if (a.size() != b.size() || w <= 0) return false;
    for (size_t y = 0; y < a.size() / size_t(w); y++)
        for (size_t x = 0; x < size_t(w); x++)
            if (a[y * size_t(w) + x] != b[y * size_t(w) + size_t(w) - 1 - x]) return false;
    return true;
}

size_t differing(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); i++) n += a[i] != b[i];
    return n;
}

size_t colours(const std::basic_string<uint16_t>& p) { return std::set<uint16_t>(p.begin(), p.end()).size(); }

struct KitFigures : testing::Test {
    TestDir dir;
    TestScreen screen;
    void SetUp() override {
        ASSERT_TRUE(kit_graphics_load(&screen, 640, 480));
    }
    const ImageRecord& at(int group, int index) { return image_records[image_group_start[group] + index]; }
};

TEST_F(KitFigures, EveryTradeWalksAsItsOwnPersonInEightDirections) {
    const int trades[] = {IMAGE_GROUP_MARKET_BUYER, IMAGE_GROUP_CART_PUSHER, IMAGE_GROUP_DELIVERY_BOY,
                          IMAGE_GROUP_ACTOR,        IMAGE_GROUP_LION_TAMER,  IMAGE_GROUP_GLADIATOR,
                          IMAGE_GROUP_CHARIOTEER,   IMAGE_GROUP_PREFECT,     IMAGE_GROUP_ENGINEER,
                          IMAGE_GROUP_PRIEST,       IMAGE_GROUP_DOCTOR,      IMAGE_GROUP_TAX_COLLECTOR,
                          IMAGE_GROUP_MIGRANT,      IMAGE_GROUP_TEACHER,     IMAGE_GROUP_BARBER_WALKER};
    std::set<std::string> fronts;
    for (int g : trades) {
        std::set<std::string> views;
        for (int frame = 0; frame < 12; frame++) {
            for (int d = 0; d < 8; d++) {
                std::basic_string<uint16_t> p = sprite_pixels(at(g, d + 8 * frame));
                EXPECT_GE(colours(p), 5u) << g << " picture " << d + 8 * frame;
                if (frame == 0) views.insert(stored(at(g, d)));
            }
        }
        // The left views mirror the right ones; front, back and sides differ.
        EXPECT_GE(views.size(), 5u) << g;
        EXPECT_TRUE(fronts.insert(stored(at(g, 3))).second) << g << " looks like another trade";
        // The last picture of falling dead: lying on the ground, drawn too.
        EXPECT_GE(colours(sprite_pixels(at(g, 96 + 6))), 4u) << g;
    }
}

TEST_F(KitFigures, FishJumpAndDriftersFloat) {
    // A fish's cycle: rings on the water, then the fish in the air in more colours.
    size_t most = 0;
    for (int i = 0; i < 42; i++) {
        std::basic_string<uint16_t> p = sprite_pixels(at(IMAGE_GROUP_FISH, i));
        EXPECT_FALSE(p.empty()) << i;
        most = std::max(most, colours(p));
    }
    EXPECT_GE(most, 4u);
    for (int v = 0; v < 4; v++) {
        for (int i = 0; i <= 4; i++) EXPECT_FALSE(sprite_pixels(at(IMAGE_GROUP_RIVER_DRIFTER + v, i)).empty()) << v;
        EXPECT_NE(stored(at(IMAGE_GROUP_RIVER_DRIFTER + v, 0)), stored(at(IMAGE_GROUP_RIVER_DRIFTER + v, 4))) << v;
    }
}

// Soldiers, rioters and invaders turn their bodies with their way: seen
// from behind they show the back of the head and the shield, not the face,
// so the view up the screen differs from the view down it in many pixels;
// the left views are mirrors of the right ones. Missiles fly in sixteen
// directions of their own, and the protesters' standing frames rock.
TEST_F(KitFigures, SoldiersTurnWithTheirWayAndMissilesFlyInSixteenDirections) {
    struct Walker {
        int group, first;  // the first walking picture
    };
    const Walker soldiers[] = {{IMAGE_GROUP_LEGION_JAVELIN, 0}, {IMAGE_GROUP_LEGION_HEAVY, 0},
                               {IMAGE_GROUP_SENTRY, 0},         {IMAGE_GROUP_ENEMY_LEGION, 48},
                               {IMAGE_GROUP_CRIMINAL, 0}};
    auto check = [](const ImageRecord* r, const uint8_t* pixels, const std::string& what) {
        std::vector<std::vector<uint16_t>> views;
        for (int d = 0; d < 8; d++) views.push_back(laid_out(r[d], pixels));
        EXPECT_GE(differing(views[3], views[7]), 12u) << what << ": the front and the back";
        for (int d : {0, 1, 2}) EXPECT_TRUE(mirrors(views[size_t(d)], views[size_t(6 - d)], r[0].width)) << what << " " << d;
    };
    for (const Walker& w : soldiers)
        check(&image_records[image_group_start[w.group] + w.first], image_pixels, "group " + std::to_string(w.group));
    ASSERT_TRUE(gfx_load_enemy_pictures());
    for (int first : {201, 449, 601}) check(&image_records2[first], image_pixels2, "invaders from " + std::to_string(first));
    for (int nation : {0, 7, 13}) {
        ASSERT_TRUE(gfx_load_enemy_nation(nation));
        check(&image_records2[449], image_pixels2, "nation " + std::to_string(nation));
    }
    std::set<std::string> flights, rocking;
    for (int i = 0; i < 48; i++) flights.insert(stored(at(IMAGE_GROUP_MISSILES, i)));
    EXPECT_EQ(flights.size(), 48u);
    for (int k = 0; k < 8; k++) rocking.insert(stored(at(IMAGE_GROUP_CRIMINAL, 104 + k)));
    EXPECT_EQ(rocking.size(), 8u);
}

}  // namespace
