// The second image index, which holds the invaders' and natives' pictures in
// files of their own: a hand-made index laid out, checked and drawn, files
// that are refused, a nation's own set replacing the shared one, and the
// kit's sets covering the bands each nation's soldiers read.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/gfx_load.h"
#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "graphics_fixture.h"
#include "shell/display.h"
#include "shell/log.h"
#include "test_dir.h"

namespace {

struct EnemyPictures : testing::Test {
    TestDir dir;
    TestScreen screen;
    void SetUp() override {
        screen_setup(&screen, 64, 48);
        screen_pixel_format = PIXEL_FORMAT_555;
    }
    void TearDown() override {
        std::free(image_pixels2);
        image_pixels2 = nullptr;
        image_pixels2_bytes = 0;
        std::memset(image_records2, 0, sizeof image_records2);
        gfx_enemy_nation_loaded = -1;
    }
    // Records 201 (a 2 x 2 keyed picture) and 203 (a 1 x 1 one) after 4 unused bytes.
    static void write_set(std::vector<ImageRecord>* records, std::string* pixels) {
        records->assign(IMAGE_RECORD2_COUNT, ImageRecord{});
        (*records)[201] = record_of(IMAGE_KIND_SPRITE, 2, 2, 8);
        (*records)[203] = record_of(IMAGE_KIND_SPRITE, 1, 1, 2);
        const std::vector<uint16_t> p = {0x7C00, IMAGE_KEY_COLOUR, 0x03E0, 0x001F, 0x7FFF};
        const std::vector<uint8_t> bytes = pixel_bytes(p);
        *pixels = std::string(4, '\0') + std::string(bytes.begin(), bytes.end());
    }
    static void write_files(const std::vector<ImageRecord>& records, const std::string& pixels) {
        test_write_file("zvenemy.idx", std::string(reinterpret_cast<const char*>(records.data()),
                                                   records.size() * sizeof(ImageRecord)));
        test_write_file("zvenemy.555", pixels);
    }
    static uint16_t at(int32_t x, int32_t y) { return screen_pixels[y * screen_width + x]; }
};

TEST_F(EnemyPictures, LaidOutInIdOrderAndDrawnKeyed) {
    std::vector<ImageRecord> records;
    std::string pixels;
    write_set(&records, &pixels);
    write_files(records, pixels);
    ASSERT_EQ(gfx_load_enemy_pictures(), 1);
    EXPECT_EQ(image_records2[201].offset, 4);
    EXPECT_EQ(image_records2[203].offset, 12);
    EXPECT_EQ(image_records2[202].offset, 0);  // nothing there
    const uint16_t before = at(11, 10);
    EXPECT_EQ(image_draw_index2(201, 10, 10), 2);
    EXPECT_EQ(at(10, 10), 0x7C00);
    EXPECT_EQ(at(11, 10), before);  // the key colour leaves the screen alone
    EXPECT_EQ(at(10, 11), 0x03E0);
    EXPECT_EQ(at(11, 11), 0x001F);
    EXPECT_EQ(image_draw_index2(203, 63, 47), 1);  // the last pixel of the screen
    EXPECT_EQ(at(63, 47), 0x7FFF);
    // Ids outside the index, and ids without a picture, draw nothing.
    for (int32_t id : {0, 202, 800, -1, 32767}) EXPECT_EQ(image_draw_index2(id, 20, 20), 0) << id;
    EXPECT_EQ(image_draw_index2(201, 100, 100), 0);  // off the screen
    EXPECT_TRUE(screen_guards_intact(screen));
}

TEST_F(EnemyPictures, RefusedFilesLeaveTheLoadedSet) {
    std::vector<ImageRecord> records;
    std::string pixels;
    write_set(&records, &pixels);
    write_files(records, pixels);
    ASSERT_EQ(gfx_load_enemy_pictures(), 1);

    struct Case {
        const char* what;
        void (*spoil)(std::vector<ImageRecord>*, std::string*);
    };
    const Case cases[] = {
        {"data past the pixel file", [](std::vector<ImageRecord>* r, std::string*) { (*r)[203].length = 40; }},
        {"a picture without data", [](std::vector<ImageRecord>* r, std::string*) { (*r)[300] = record_of(IMAGE_KIND_SPRITE, 4, 4, 0); }},
        {"an external picture", [](std::vector<ImageRecord>* r, std::string*) { (*r)[400].external = 1; }},
        {"an index cut short", [](std::vector<ImageRecord>* r, std::string*) { r->resize(799); }},
        {"no pixel file", [](std::vector<ImageRecord>*, std::string* p) { p->clear(); }},
    };
    for (const Case& k : cases) {
        std::vector<ImageRecord> bad;
        std::string bad_pixels;
        write_set(&bad, &bad_pixels);
        k.spoil(&bad, &bad_pixels);
        write_files(bad, bad_pixels);
        EXPECT_EQ(gfx_load_enemy_pictures(), 0) << k.what;
        EXPECT_EQ(image_records2[201].offset, 4) << k.what;
        EXPECT_EQ(image_records2[203].length, 2) << k.what;
        EXPECT_EQ(image_draw_index2(201, 10, 10), 2) << k.what;
    }
}

TEST_F(EnemyPictures, TheKitCoversTheBandsTheSoldiersRead) {
    test_copy_kit();
    ASSERT_EQ(gfx_load_enemy_pictures(), 1);
    // Natives and the northern tribes from 201 (walking, attacking, fighting,
    // dying to 447), the foot soldiers from 449 (to 599), the eastern soldiers
    // from 601 (to 799).
    for (int32_t id = 201; id < IMAGE_RECORD2_COUNT; id++) {
        if (id == 448 || id == 600) continue;
        const ImageRecord& r = image_records2[id];
        EXPECT_GT(r.width, 0) << id;
        EXPECT_GT(r.offset, 0) << id;
        EXPECT_GT(image_draw_index2(id, 20, 20), 0) << id;
    }
    for (int32_t id : {1, 200, 448, 600}) EXPECT_EQ(image_records2[id].width, 0) << id;
    // A walker's sprite stands on its feet at the bottom middle.
    EXPECT_EQ(image_records2[201].sprite_offset_x, image_records2[201].width / 2);
    EXPECT_TRUE(screen_guards_intact(screen));
}

TEST_F(EnemyPictures, ANationsSetReplacesTheSharedOneAndIsReadOnce) {
    std::vector<ImageRecord> records;
    std::string pixels;
    write_set(&records, &pixels);
    write_files(records, pixels);
    ASSERT_EQ(gfx_load_enemy_pictures(), 1);
    EXPECT_EQ(gfx_enemy_nation_loaded, -1);
    // Nation 7's set: its 201 is a 1 x 1 picture.
    records.assign(IMAGE_RECORD2_COUNT, ImageRecord{});
    records[201] = record_of(IMAGE_KIND_SPRITE, 1, 1, 2);
    test_write_file("zvenemy_07.idx", std::string(reinterpret_cast<const char*>(records.data()),
                                                  records.size() * sizeof(ImageRecord)));
    test_write_file("zvenemy_07.555", std::string(4, '\0') + std::string("\x1f\0", 2));
    ASSERT_EQ(gfx_load_enemy_nation(7), 1);
    EXPECT_EQ(gfx_enemy_nation_loaded, 7);
    EXPECT_EQ(image_records2[201].width, 1);
    EXPECT_EQ(image_records2[203].width, 0);
    // Asked again it reads nothing: the files may be gone.
    std::remove("zvenemy_07.idx");
    EXPECT_EQ(gfx_load_enemy_nation(7), 1);
    // A nation without files, and numbers outside 0..19, keep the set loaded.
    for (int32_t nation : {8, -1, 20, 1000}) {
        EXPECT_EQ(gfx_load_enemy_nation(nation), 0) << nation;
        EXPECT_EQ(gfx_enemy_nation_loaded, 7) << nation;
        EXPECT_EQ(image_records2[201].width, 1) << nation;
    }
}

// A nation's index or pixel file of 0 bytes is refused with a line naming it;
// a city of that nation then dresses its invaders in the shared set of
// start-up, not in the nation's loaded before.
TEST_F(EnemyPictures, AnEmptyNationFileIsLoggedAndTheCityFallsBackToTheSharedSet) {
    std::vector<ImageRecord> records;
    std::string pixels;
    write_set(&records, &pixels);
    write_files(records, pixels);
    const std::string index(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(ImageRecord));
    const std::string nation_pixels = std::string(4, '\0') + std::string("\x1f\0", 2);
    struct Empty {
        std::string index, pixels;
        const char* line;
    };
    const Empty cases[] = {{"", nation_pixels, "ERR:Enemy picture index missing or empty:zvenemy_03.idx"},
                           {index, "", "ERR:Enemy picture file missing or empty:zvenemy_03.555"}};
    for (const Empty& e : cases) {
        log_reset();
        // Nation 7 is loaded: its 201 is a 1 x 1 picture.
        std::vector<ImageRecord> seven(IMAGE_RECORD2_COUNT, ImageRecord{});
        seven[201] = record_of(IMAGE_KIND_SPRITE, 1, 1, 2);
        test_write_file("zvenemy_07.idx", std::string(reinterpret_cast<const char*>(seven.data()),
                                                      seven.size() * sizeof(ImageRecord)));
        test_write_file("zvenemy_07.555", nation_pixels);
        ASSERT_EQ(gfx_load_enemy_nation(7), 1);
        test_write_file("zvenemy_03.idx", e.index);
        test_write_file("zvenemy_03.555", e.pixels);
        EXPECT_EQ(gfx_load_enemy_nation(3), 0);
        EXPECT_EQ(gfx_enemy_nation_loaded, 7) << "the loader alone keeps what it had";
        EXPECT_EQ(gfx_dress_enemies(3), 0);
        EXPECT_EQ(gfx_enemy_nation_loaded, -1);
        EXPECT_EQ(image_records2[201].width, 2) << "the shared set's picture";
        const std::string log = test_read_file("status.txt");
        EXPECT_NE(log.find(e.line), std::string::npos) << log;
        EXPECT_NE(log.find("ERR:Pictures of the enemy nation not loaded 3"), std::string::npos) << log;
    }
}

// The pictures each nation's soldiers read, from the invader kind of the
// nation and the picture sets of the soldiers' types: walking (12 x 8),
// fighting and shooting (6 x 8) and dying (7) bands.
struct Band {
    int32_t first, count;
};
struct Soldier {
    std::vector<Band> bands;
};
std::vector<Soldier> soldiers_of_kind(int kind) {
    const Soldier set_a{{{601, 96}, {697, 48}, {745, 48}, {793, 7}}};
    const Soldier set_b{{{449, 96}, {545, 48}, {593, 7}}};
    const Soldier fast{{{601, 96}, {697, 48}, {745, 7}}};       // types 48 and 53
    const Soldier shooting{{{601, 96}, {697, 48}, {745, 7}}};   // the camel and type 52
    const Soldier elephant{{{601, 96}, {705, 7}}};
    const Soldier kind1_foot{{{449, 96}, {593, 48}, {641, 7}}};
    const Soldier kind1_ranged{{{449, 96}, {545, 48}, {593, 48}, {641, 7}}};
    const Soldier tribe{{{201, 96}, {393, 48}, {441, 7}}};
    switch (kind) {
        case 0: return {tribe};
        case 1: return {kind1_foot, kind1_ranged};
        case 2: case 3: return {set_b, fast};
        case 4: return {set_b, shooting};
        case 5: case 6: case 7: case 8: return {set_b, set_a};
        case 9: return {set_b, shooting};
        default: return {set_b, elephant};
    }
}

TEST_F(EnemyPictures, EachNationsSetCoversWhatItsSoldiersRead) {
    test_copy_kit();
    constexpr int kind_of_nation[GFX_ENEMY_NATIONS] = {0, 7, 7, 10, 8, 8, 9, 5, 6, 3, 3, 3, 2, 2, 4, 4, 4, 6, 1, 6};
    const Soldier natives{{{201, 96}, {297, 96}, {393, 48}, {441, 7}}};
    std::vector<std::string> foot_soldiers;
    for (int32_t nation = 0; nation < GFX_ENEMY_NATIONS; nation++) {
        SCOPED_TRACE(nation);
        ASSERT_EQ(gfx_load_enemy_nation(nation), 1);
        std::vector<Soldier> all = soldiers_of_kind(kind_of_nation[nation]);
        all.push_back(natives);
        for (const Soldier& s : all)
            for (const Band& b : s.bands)
                for (int32_t id = b.first; id < b.first + b.count; id++) {
                    ASSERT_GT(image_records2[id].width, 0) << id;
                    EXPECT_GT(image_draw_index2(id, 20, 20), 0) << id;
                }
        const ImageRecord& r = image_records2[449];
        foot_soldiers.emplace_back(reinterpret_cast<const char*>(image_pixels2 + r.offset), size_t(r.length));
    }
    // Every nation's foot soldier is its own; the natives stay the same.
    for (size_t a = 0; a < foot_soldiers.size(); a++)
        for (size_t b = a + 1; b < foot_soldiers.size(); b++) EXPECT_NE(foot_soldiers[a], foot_soldiers[b]) << a << " " << b;
    EXPECT_TRUE(screen_guards_intact(screen));
}

}  // namespace
