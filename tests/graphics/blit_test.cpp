// Edge cases of the blitters and of image_draw's clip classes, counted in
// changed pixels of a patterned back buffer.
#include <gtest/gtest.h>

#include <cstring>

#include "graphics/blit.h"
#include "graphics/gfx_load.h"
#include "graphics/image_cache.h"
#include "graphics/image_draw.h"
#include "graphics/iso_blit.h"
#include "graphics/rle.h"
#include "graphics_fixture.h"
#include "shell/display.h"
#include "test_dir.h"
#include "ui/window.h"

namespace {

constexpr int32_t W = 200, H = 150;

int changed(const std::vector<uint16_t>& before) {
    std::vector<uint16_t> now = screen_copy();
    int n = 0;
    for (size_t i = 0; i < now.size(); i++) n += now[i] != before[i];
    return n;
}

int changed_in_row(const std::vector<uint16_t>& before, int32_t y) {
    std::vector<uint16_t> now = screen_copy();
    int n = 0;
    for (int32_t x = 0; x < W; x++) n += now[size_t(y * W + x)] != before[size_t(y * W + x)];
    return n;
}

std::vector<uint8_t> diamond_data(int tiles) {
    std::vector<uint16_t> px(size_t(tiles) * ISO_TILE_PIXELS, 0x0001);  // the pattern never holds 1 twice
    for (size_t i = 0; i < px.size(); i++) px[i] = uint16_t(0x4000 + i % 7000);
    return pixel_bytes(px);
}

struct Blit : ::testing::Test {
    TestScreen screen;
    void SetUp() override {
        screen_setup(&screen, W, H);
        images_reset();
        image_tint_mask = 0;
        ui_window_id = 0;
    }
    void TearDown() override { EXPECT_TRUE(screen_guards_intact(screen)); }
    // Image id as an external picture of bitmap record b named name, its data
    // at byte offset - 1 of that file.
    void put_external(int32_t id, ImageRecord r, int b, const char* name, int32_t offset) {
        std::strcpy(image_bitmaps[b].name, name);
        r.external = 1;
        r.bitmap_index = uint8_t(b);
        r.offset = offset;
        image_records[id] = r;
    }
    void put_tile(int32_t id, int tiles) {
        ImageRecord r = record_of(IMAGE_KIND_ISOMETRIC, int16_t(60 * tiles - 2), int16_t(30 * tiles),
                                  tiles * tiles * ISO_TILE_BYTES);
        image_put(id, r, diamond_data(tiles));
    }
};

TEST_F(Blit, DiamondClassesWriteTheirPixelCounts) {
    put_tile(6, 1);
    struct { const char* name; int32_t x, y; int pixels; int first_row_y, first_row_count; int ret; } cases[] = {
        {"whole", 50, 50, 900, 50, 2, 58},
        {"cut at the top", 50, -10, 450, 0, 58, 58},
        {"cut at the bottom", 50, H - 20, 450, H - 20, 2, 58},
        {"cut at the left", -30, 50, 420, 51, 2, 28},
        {"cut at the right", W - 40, 50, 420, 51, 2, 40},
    };
    for (auto c : cases) {
        screen_setup(&screen, W, H);
        std::vector<uint16_t> before = screen_copy();
        EXPECT_EQ(image_draw(6, c.x, c.y), c.ret) << c.name;
        EXPECT_EQ(changed(before), c.pixels) << c.name;
        EXPECT_EQ(changed_in_row(before, c.first_row_y), c.first_row_count) << c.name;
        if (c.first_row_y > 0) {
            EXPECT_EQ(changed_in_row(before, c.first_row_y - 1), 0) << c.name;
        }
    }
}

TEST_F(Blit, SidePartsNeverWriteTheMiddleColumns) {
    put_tile(6, 1);
    std::vector<uint16_t> before = screen_copy();
    image_draw(6, W - 40, 50);  // left part at its own place
    for (int32_t y = 50; y < 80; y++)
        for (int32_t x = W - 40 + 28; x < W; x++) EXPECT_EQ(screen_copy()[size_t(y * W + x)], before[size_t(y * W + x)]);
}

TEST_F(Blit, FootprintsDrawTheDiamondsThatReachIn) {
    put_tile(6, 2);
    screen_clip_top = 30;
    std::vector<uint16_t> before = screen_copy();
    // The top diamond lies wholly above the clip; the two beside it cross the
    // top edge and show their lower halves; the bottom one is whole.
    EXPECT_EQ(image_draw(6, 80, 0), 58);
    EXPECT_EQ(changed(before), 450 + 450 + 900);
    screen_clip_top = 0;
    EXPECT_EQ(image_draw(6, -500, -500), 58);
    EXPECT_EQ(changed(before), 450 + 450 + 900);
}

TEST_F(Blit, SpriteEdgesAgainstTheClipRectangle) {
    std::vector<uint16_t> px(10 * 4, 0x1111);
    image_put(6, record_of(IMAGE_KIND_SPRITE, 10, 4, 80), pixel_bytes(px));
    screen_clip_left = 20;
    screen_clip_right = 100;
    struct { int32_t x; int ret; } cases[] = {{20, 10}, {19, 9}, {90, 10}, {91, 9}, {100, 0}, {10, 0}};
    for (auto c : cases) EXPECT_EQ(image_draw(6, c.x, 10), c.ret) << c.x;
    // Overhanging both edges it is cut at both.
    screen_clip_left = 23;
    screen_clip_right = 25;
    std::vector<uint16_t> before = screen_copy();
    EXPECT_EQ(image_draw(6, 20, 30), 2);
    EXPECT_EQ(changed(before), 8);
}

TEST_F(Blit, RunLengthCutsAtTheLeftEdge) {
    // A row of 255 transparent pixels, then 16 literal pixels.
    std::vector<uint8_t> data = {RLE_SKIP, 255, 16};
    for (int i = 0; i < 16; i++) { data.push_back(uint8_t(i + 1)); data.push_back(0x22); }
    ImageRecord r = record_of(IMAGE_KIND_SPRITE, 271, 1, int32_t(data.size()));
    r.rle = 1;
    image_put(6, r, data);
    std::vector<uint16_t> before = screen_copy();
    // The literal run starts at column 255; drawn at x = -258 it starts 3 left of the edge.
    EXPECT_EQ(image_draw(6, -258, 5), 13);
    EXPECT_EQ(changed_in_row(before, 5), 13);
    EXPECT_EQ(screen_copy()[size_t(5 * W)], 0x2204);
}

// One row: 4 literal pixels, 3 skipped, a full run of 16, 1 skipped, 2
// literal (columns 0-3, 7-22 and 24-25), drawn at x = 50 under clips that
// cut it inside, across and between its runs.
TEST_F(Blit, RunLengthCutsInsideAndBetweenRuns) {
    std::vector<uint8_t> data = {4};
    auto literal = [&](int n, uint16_t base) {
        for (int i = 1; i <= n; i++) { data.push_back(uint8_t(base + i)); data.push_back(uint8_t((base + i) >> 8)); }
    };
    literal(4, 0x1000);
    data.insert(data.end(), {RLE_SKIP, 3, 16});
    literal(16, 0x2000);
    data.insert(data.end(), {RLE_SKIP, 1, 2});
    literal(2, 0x3000);
    ImageRecord r = record_of(IMAGE_KIND_SPRITE, 26, 1, int32_t(data.size()));
    r.rle = 1;
    image_put(6, r, data);
    struct Case {
        int32_t left, right;
        int changed;
        int32_t x;  // a screen column drawn, and what it shows
        uint16_t shows;
    } cases[] = {
        {52, W, 20, 52, 0x1003},  // inside the first run
        {60, W, 15, 60, 0x2004},  // inside the full run
        {0, 60, 7, 59, 0x2003},   // the right edge inside the full run
        {55, 74, 16, 72, 0x2010}, // both edges in skips: the full run alone
        {73, 75, 1, 74, 0x3001},  // a skip and the last run's first pixel
    };
    for (const Case& c : cases) {
        screen_setup(&screen, W, H);
        screen_clip_left = c.left;
        screen_clip_right = c.right;
        std::vector<uint16_t> before = screen_copy();
        image_draw(6, 50, 20);
        EXPECT_EQ(changed(before), c.changed) << c.left << ".." << c.right;
        EXPECT_EQ(screen_copy()[size_t(20 * W + c.x)], c.shows) << c.left << ".." << c.right;
    }
}

TEST_F(Blit, RunLengthCutRightWithOneColumn) {
    std::vector<uint8_t> data;
    for (int row = 0; row < 3; row++) {
        data.push_back(4);
        for (int i = 0; i < 4; i++) { data.push_back(uint8_t(row * 4 + i)); data.push_back(0x33); }
    }
    blit_x = 10;
    blit_y = 10;
    blit_width = 4;
    blit_skip_top = 0;
    blit_draw_rows = 3;
    blit_draw_width = 1;
    std::vector<uint16_t> before = screen_copy();
    blit_rle_cut_right(data.data());
    EXPECT_EQ(changed(before), 3);
    for (int row = 0; row < 3; row++) EXPECT_EQ(screen_copy()[size_t((10 + row) * W + 10)], 0x3300 + row * 4);
}

TEST_F(Blit, KeyedTintAndPixelHelpers) {
    std::vector<uint16_t> px = {IMAGE_KEY_COLOUR, 0x1234, 0x5678, IMAGE_KEY_COLOUR};
    std::vector<uint8_t> src = pixel_bytes(px);
    blit_x = 3;
    blit_y = 3;
    blit_width = 4;
    blit_draw_rows = 1;
    std::vector<uint16_t> before = screen_copy();
    blit_tint_keyed(src.data(), 0xFFFF);
    EXPECT_EQ(changed(before), 0);
    blit_copy_keyed(src.data());
    EXPECT_EQ(changed(before), 2);
    blit_key_to_mask(5, H - 32);
    blit_put_pixel(-1, 0, 0);
    blit_put_pixel(W, H - 1, 0);
    EXPECT_EQ(changed(before), 2);
}

// Keyed copies take eight or thirty-two pixels at a time: a key at any place
// of a group, next to colours one bit away from it, and row ends that leave
// pixels over must still keep every key's pixel as it was.
TEST_F(Blit, KeyedCopyLeavesEveryKeyPixelWhereverItFalls) {
    const uint16_t K = IMAGE_KEY_COLOUR;
    const std::vector<uint16_t> row = {0xF81E, K,      0xF820, 0x0000, 0xFFFF, 0x781F, K,      K,
                                       0x0001, 0x8000, 0xF81F ^ 0x8000, K, 0x1234, 0xF91F, K, 0x07E0,
                                       0x5555, K,      0xAAAA};
    for (int32_t width : {1, 3, 7, 8, 9, 15, 16, 19, 27, 31, 32, 33, 40, 64, 71}) {
        for (int32_t cut : {0, 1, 3, 8, 33}) {
            if (cut >= width) continue;
            std::vector<uint16_t> px;
            for (int32_t r = 0; r < 2; r++)
                for (int32_t i = 0; i < width; i++) px.push_back(row[size_t((i + 5 * r) % int32_t(row.size()))]);
            std::vector<uint8_t> src = pixel_bytes(px);
            std::vector<uint16_t> before = screen_copy();
            blit_x = 7;
            blit_y = 4;
            blit_width = int16_t(width);
            blit_draw_rows = 2;
            blit_draw_width = width - cut;
            blit_src_skip = 2 * cut;
            if (cut) blit_copy_keyed_cut(src.data());
            else blit_copy_keyed(src.data());
            std::vector<uint16_t> after = screen_copy();
            for (int32_t r = 0; r < 2; r++)
                for (int32_t i = 0; i < width; i++) {
                    size_t at = size_t((4 + r) * W + 7 + i);
                    uint16_t p = px[size_t(r * width + i)];
                    uint16_t want = i < width - cut && p != K ? p : before[at];
                    EXPECT_EQ(after[at], want) << "width " << width << " cut " << cut << " row " << r << " pixel " << i;
                }
        }
    }
}

TEST_F(Blit, PixelHelpersAndFixedBlocks) {
    blit_put_two_pixels(10, 10, 0x0000);
    blit_fill_two_if_black(10, 10, 0x1111);  // both black: both filled
    EXPECT_EQ(blit_get_pixel_masked(11, 10, 0xFFFF), 0x1111);
    EXPECT_EQ(blit_pixel_read, 0x1111);
    blit_and_pixel(11, 10, 0x0F0F);
    blit_or_pixel(11, 10, 0x2000);
    EXPECT_EQ(blit_get_pixel_masked(11, 10, 0xFFFF), 0x2101);
    blit_plot_colour = 0x7777;
    blit_plot_clipped(5, H - 33);
    blit_plot_clipped(6, H - 32);  // the bottom 32 rows are never plotted
    EXPECT_EQ(blit_get_pixel_masked(5, H - 33, 0xFFFF), 0x7777);
    EXPECT_NE(blit_get_pixel_masked(6, H - 32, 0xFFFF), 0x7777);
    std::vector<uint16_t> block(32 * 32);
    for (size_t i = 0; i < block.size(); i++) block[i] = uint16_t(i);
    std::vector<uint8_t> src = pixel_bytes(block);
    blit_x = 40;
    blit_y = 20;
    blit_fixed_16(src.data());
    EXPECT_EQ(blit_get_pixel_masked(55, 35, 0xFFFF), 15 * 16 + 15);
    blit_x = W - 10;  // would leave the screen: nothing is written
    std::vector<uint16_t> before = screen_copy();
    blit_fixed_32(src.data());
    EXPECT_EQ(changed(before), 0);
    blit_x = 0;
    blit_y = 0;
    blit_width = 2;  // 32 pixels wide
    blit_height = 3;
    blit_fill_blocks(100, 100, 0x4444);
    EXPECT_EQ(changed(before), 96);
}

TEST_F(Blit, SavedRectangleRestoresExactly) {
    std::vector<uint16_t> before = screen_copy();
    std::vector<uint8_t> saved(12 * 4 * 2 * 48);
    blit_x = 30;
    blit_y = 40;
    blit_width = 12;
    blit_height = 48;
    blit_save_rect(saved.data(), screen_pitch - 96, 0);
    for (int32_t y = 40; y < 88; y++) for (int32_t x = 30; x < 78; x++) blit_put_pixel(x, y, 0);
    blit_restore_rect(saved.data(), screen_pitch - 96, 0);
    EXPECT_EQ(changed(before), 0);
    blit_x = W - 10;  // leaves the screen: nothing moves
    blit_save_rect(saved.data(), screen_pitch - 96, 0);
    blit_restore_rect(saved.data(), screen_pitch - 96, 0);
    EXPECT_EQ(changed(before), 0);
}

TEST_F(Blit, TopPartNeedsItsFlag) {
    put_tile(6, 1);
    image_records[6].height = 60;
    std::vector<uint16_t> before = screen_copy();
    image_draw_top(6, 50, 80);
    EXPECT_EQ(changed(before), 0);
}

TEST_F(Blit, ExternalImagesFromTheirPixelFile) {
    TestDir dir;
    screen_pixel_format = PIXEL_FORMAT_565;
    ASSERT_TRUE(gfx_scratch_allocate());
    std::vector<uint16_t> px(6 * 2, 0x7FFF);
    std::vector<uint8_t> file(10, 0);
    std::vector<uint8_t> bytes = pixel_bytes(px);
    file.insert(file.end(), bytes.begin(), bytes.end());
    test_write_file("555/Pics.555", std::string(file.begin(), file.end()));
    put_external(6, record_of(IMAGE_KIND_SPRITE, 6, 2, 24), 3, "pics.bmp", 11);
    screen_clip_left = 12;
    EXPECT_EQ(image_draw(6, 10, 10), 6);  // cut, still the full width
    EXPECT_EQ(screen_copy()[size_t(10 * W + 12)], 0xFFDF);
    EXPECT_EQ(screen_copy()[size_t(10 * W + 11)] == 0xFFDF, false);
    // Drawn again, the picture comes from memory: the file is not read twice.
    int32_t reads = image_cache_file_reads;
    EXPECT_EQ(image_draw(6, 30, 10), 6);
    EXPECT_EQ(screen_copy()[size_t(10 * W + 30)], 0xFFDF);
    EXPECT_EQ(image_cache_file_reads, reads);
    // A new index forgets it; a file that cannot be read is tried once.
    image_bitmaps[3].name[0] = 'x';
    image_cache_clear();
    EXPECT_EQ(image_draw(6, 10, 10), 0);
    reads = image_cache_file_reads;
    EXPECT_EQ(image_draw(6, 10, 10), 0);
    EXPECT_EQ(image_cache_file_reads, reads);
    screen_pixel_format = PIXEL_FORMAT_555;
}

TEST_F(Blit, ExternalPicturesFollowTheDisplayFormat) {
    TestDir dir;
    std::vector<uint16_t> px(4, 0x7C00);  // pure red in 5-5-5
    std::vector<uint8_t> bytes = pixel_bytes(px);
    test_write_file("pics.555", std::string(bytes.begin(), bytes.end()));
    put_external(6, record_of(IMAGE_KIND_SPRITE, 2, 2, 8), 3, "pics.bmp", 1);
    ASSERT_TRUE(gfx_scratch_allocate());
    screen_pixel_format = PIXEL_FORMAT_555;
    EXPECT_EQ(image_draw(6, 0, 0), 2);
    EXPECT_EQ(screen_copy()[0], 0x7C00);
    screen_pixel_format = PIXEL_FORMAT_565;
    EXPECT_EQ(image_draw(6, 0, 0), 2);
    EXPECT_EQ(screen_copy()[0], 0xF800);
    screen_pixel_format = PIXEL_FORMAT_555;
}

// A picture whose file holds the key colour leaves the pixel under it, read
// from its file and from memory alike; one without is drawn whole. They are 64
// pixels wide, as wide as the pictures copied row by row when they hold no key.
TEST_F(Blit, ExternalPicturesLeaveWhatLiesUnderTheirKeyPixels) {
    TestDir dir;
    screen_pixel_format = PIXEL_FORMAT_565;
    ASSERT_TRUE(gfx_scratch_allocate());
    constexpr int32_t PW = 64, AT = 70;  // the keyed one's left edge
    const std::vector<uint16_t> opaque(2 * PW, 0x7C00);  // red in 5-5-5
    std::vector<uint16_t> keyed = opaque;
    keyed[1] = 0x7C1F;  // the key colour, second in its first row
    for (auto [name, px] : {std::pair{"opaque.555", opaque}, std::pair{"keyed.555", keyed}}) {
        std::vector<uint8_t> bytes = pixel_bytes(px);
        test_write_file(name, std::string(bytes.begin(), bytes.end()));
    }
    put_external(6, record_of(IMAGE_KIND_SPRITE, PW, 2, 4 * PW), 3, "opaque.bmp", 1);
    put_external(7, record_of(IMAGE_KIND_SPRITE, PW, 2, 4 * PW), 4, "keyed.bmp", 1);
    for (int from_memory = 0; from_memory < 2; from_memory++) {
        for (int32_t y = 0; y < 2; y++)
            for (int32_t x = 0; x < AT + PW; x++) screen_pixels[size_t(y * W + x)] = 0x1234;
        EXPECT_EQ(image_draw(6, 0, 0), PW);
        EXPECT_EQ(image_draw(7, AT, 0), PW);
        const std::vector<uint16_t> s = screen_copy();
        EXPECT_EQ(s[0], 0xF800);
        EXPECT_EQ(s[1], 0xF800);
        EXPECT_EQ(s[size_t(W + PW - 1)], 0xF800);
        EXPECT_EQ(s[AT], 0xF800);
        EXPECT_EQ(s[AT + 1], 0x1234) << "from memory " << from_memory;
        EXPECT_EQ(s[size_t(W + AT + 1)], 0xF800);
        EXPECT_EQ(s[AT + PW - 1], 0xF800);
    }
    screen_pixel_format = PIXEL_FORMAT_555;
}

TEST_F(Blit, ExternalRunLengthSpritesAreConvertedAndNeverTinted) {
    TestDir dir;
    // Two rows of three: a transparent pixel then two green ones, then three green.
    const uint8_t rows[] = {255, 1, 2, 0xE0, 0x03, 0xE0, 0x03, 3, 0xE0, 0x03, 0xE0, 0x03, 0xE0, 0x03};
    std::string file(5, '\0');
    file.append(reinterpret_cast<const char*>(rows), sizeof rows);
    test_write_file("sprites.555", file);
    ImageRecord r = record_of(IMAGE_KIND_SPRITE, 3, 2, int32_t(sizeof rows));
    r.rle = 1;
    put_external(6, r, 4, "sprites.bmp", 6);
    ASSERT_TRUE(gfx_scratch_allocate());
    screen_pixel_format = PIXEL_FORMAT_565;
    image_tint_mask = 0xF863;
    std::vector<uint16_t> before = screen_copy();
    EXPECT_EQ(image_draw(6, 40, 20), 3);
    EXPECT_EQ(changed(before), 5);
    EXPECT_EQ(screen_copy()[size_t(20 * W + 40)], before[size_t(20 * W + 40)]);
    EXPECT_EQ(screen_copy()[size_t(20 * W + 41)], 0x07C0);  // 5-5-5 green read from ".555", in 5-6-5, untinted
    EXPECT_EQ(screen_copy()[size_t(21 * W + 40)], 0x07C0);
    // Cut at the left edge, it draws what is inside and still returns its full width.
    screen_clip_left = 42;
    before = screen_copy();
    EXPECT_EQ(image_draw(6, 40, 60), 3);
    EXPECT_EQ(changed(before), 2);
    image_tint_mask = 0;
    screen_pixel_format = PIXEL_FORMAT_555;
}

TEST_F(Blit, WidePicturesInTheEmpireWindowComeFromMemory) {
    ImageRecord r = record_of(IMAGE_KIND_SPRITE, int16_t(W + 100), 100, 0);
    r.external = 1;
    r.offset = 1;
    image_records[6] = r;
    for (int32_t i = 0; i < (W + 100) * 100; i++) {
        uint16_t v = uint16_t(i);
        std::memcpy(image_pixels + GFX_EMPIRE_OFFSET + 2 * i, &v, 2);
    }
    image_view_x = 5;
    image_view_y = 7;
    image_view_width = W;
    image_view_height = 20;
    ASSERT_TRUE(gfx_scratch_allocate());
    EXPECT_EQ(image_draw(6, 0, 0), 0);  // elsewhere the picture's file is needed
    ui_window_id = WINDOW_EMPIRE_EDITOR;
    EXPECT_EQ(image_draw(6, 0, 0), W);
    EXPECT_EQ(screen_copy()[size_t(W + 1)], uint16_t(8 * (W + 100) + 6));
    image_view_x = 200;  // a window past the picture draws nothing
    EXPECT_EQ(image_draw(6, 0, 0), 0);
}

}  // namespace
