// Loading the index and pixel files: layout, conversion, the climate switch,
// and a table of hostile files that must be refused with the old graphics kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "graphics/gfx_load.h"
#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "graphics/pixel_convert.h"
#include "graphics/rle.h"
#include "graphics_fixture.h"
#include "shell/display.h"
#include "test_dir.h"

namespace {

// A small climate set: a plain sprite, a run-length sprite, an empty image,
// a diamond with a top part, and an external picture.
struct KitFiles {
    // Image data starts after 4 unused bytes, so the first picture added lands at offset 4. The
    // index stores no offsets; the loader has to derive them by summing lengths.
    ImageIndexBlock index{};
    std::string pixels = std::string(4, '\0');

    // Pictures must be added in ascending id order, because the loader lays them out by id and the
    // bytes are simply appended here. A length already set in the record wins over the data's
    // size, which allows a record that disagrees with its bytes.
    void add(int32_t id, ImageRecord r, const std::string& data) {
        r.length = r.length ? r.length : int32_t(data.size());
        index.records[id] = r;
        pixels += data;
    }
    std::string index_bytes() const { return std::string(reinterpret_cast<const char*>(&index), sizeof index); }
    void write(const std::string& kpx, const std::string& pix) {
        // The header length is taken at the moment of writing, so pixels changed before this call
        // still match it and the length check stays quiet.
        index.header.expected_pixel_length = int32_t(pixels.size());
        test_write_file(kpx, index_bytes());
        test_write_file(pix, pixels);
    }
};

// Low byte first, as the pixel files store 16-bit values: 0x7FFF gives the bytes FF 7F.
std::string words(std::initializer_list<uint16_t> w) {
    std::string s;
    for (uint16_t v : w) { s += char(v & 0xFF); s += char(v >> 8); }
    return s;
}

// Length stays 0 here, which lets KitFiles::add fill it in from the data.
ImageRecord rec(uint8_t kind, int16_t w, int16_t h) {
    ImageRecord r{};
    r.kind = kind;
    r.width = w;
    r.height = h;
    return r;
}

// The stored pictures take 4, 7, 0 and 1802 bytes after the 4 unused ones, so they start at 4, 8,
// 15 and 15 and the file holds 1817 bytes. The tint fills the diamond of image 9, which lets a
// test tell one set from another by a single pixel.
KitFiles sample_kit(uint16_t tint) {
    KitFiles k;
    // Group starts run through 6 to 10, so each group begins at a record this set defines; group
    // 3, for example, starts at 9.
    for (int g = 0; g < IMAGE_GROUP_COUNT; g++) k.index.header.image_group_start[g] = int16_t(6 + g % 5);
    k.add(6, rec(IMAGE_KIND_SPRITE, 2, 1), words({0x7FFF, IMAGE_KEY_COLOUR}));
    ImageRecord rl = rec(IMAGE_KIND_SPRITE, 3, 1);
    rl.rle = 1;
    // One row of width 3: a count of 2 with two literal pixels, then FF 01 to skip one pixel. The
    // key colour among the literals is there to show that conversion treats it as an ordinary
    // pixel.
    k.add(7, rl, std::string("\x02", 1) + words({IMAGE_KEY_COLOUR, 0x001F}) + std::string("\xFF\x01", 2));
    k.add(8, rec(IMAGE_KIND_SPRITE, 0, 0), "");
    ImageRecord tile = rec(IMAGE_KIND_ISOMETRIC, 58, 17);
    tile.has_top = 1;
    tile.footprint_length = 1800;
    std::string diamond;
    for (int i = 0; i < 900; i++) diamond += words({tint});
    // The footprint is 900 pixels of 2 bytes, the 1800 set above. The top part follows it as a
    // single skip of 0x3A = 58 pixels, one whole row of the tile's width.
    k.add(9, tile, diamond + std::string("\xFF\x3A", 2));
    ImageRecord ext = rec(IMAGE_KIND_SPRITE, 4, 4);
    ext.external = 1;
    ext.length = 32;
    // Stored directly and not through add, since an external picture has no bytes in this pixel
    // file. Its length is 4 x 4 pixels of 2 bytes, 32.
    k.index.records[10] = ext;
    return k;
}

void write_set(uint16_t tint = 0x1234) {
    sample_kit(tint).write("zvmap.kpx", "zvmap.555");
    // The north set differs only in its tint, 0x1235 against 0x1234 by default, so the first
    // diamond pixel tells which climate is loaded.
    sample_kit(uint16_t(tint + 1)).write("zvmap_north.kpx", "zvmap_north.555");
    test_write_file("The_empire.555", words({0x7FFF, 0x0001}));
}

uint16_t pixel_at(int32_t offset) {
    uint16_t v;
    // Copied bytewise because run-length pixels can lie at odd offsets, such as 9 in image 7.
    std::memcpy(&v, image_pixels + offset, 2);
    return v;
}

// The display format for one test, with a back buffer for the loading picture.
struct DisplayFormat {
    TestScreen screen;
    explicit DisplayFormat(int32_t f) {
        screen_setup(&screen, 64, 48);
        screen_pixel_format = f;
        // The graphics globals outlive a test, so the climate left by an earlier one is forgotten
        // here; otherwise a load could be taken as already done.
        gfx_climate_loaded = -1;
    }
    // This body runs before the screen member is destroyed, so the format is back to 5-5-5 for
    // tests that don't set it, and then the back buffer pointer is cleared.
    ~DisplayFormat() { screen_pixel_format = PIXEL_FORMAT_555; }
};

TEST(PixelConvert, FiveFiveFiveToFiveSixFive) {
    DisplayFormat f(PIXEL_FORMAT_565);
    // Red and green move up one bit and blue stays, so 0x7FFF becomes 0xF800 + 0x07C0 + 0x001F =
    // 0xFFDF with the lowest green bit 0. Bit 15 is dropped, and the key colour passes unchanged
    // so that it still marks transparent pixels.
    struct { uint16_t in, out; } cases[] = {
        {0x7FFF, 0xFFDF}, {0x001F, 0x001F}, {0x03E0, 0x07C0}, {0x7C00, 0xF800}, {0x8000, 0x0000},
        {IMAGE_KEY_COLOUR, IMAGE_KEY_COLOUR},
    };
    for (auto c : cases) {
        uint16_t v = c.in;
        pixel_convert_555_to_565(&v, 2);
        EXPECT_EQ(v, c.out) << std::hex << c.in;
    }
    // Inside run-length data the key value is an ordinary literal pixel.
    std::string rle = std::string("\xFF\x05\x02", 3) + words({IMAGE_KEY_COLOUR, 0x7FFF});
    // FF 05 skips five pixels and 02 announces two literals. These control bytes must survive,
    // since converting them would break the row structure.
    pixel_convert_rle_555_to_565(rle.data(), int32_t(rle.size()));
    EXPECT_EQ(rle, std::string("\xFF\x05\x02", 3) + words({0xF01F, 0xFFDF}));
    // A count running past the end converts only what is there.
    std::string cut = std::string("\x10", 1) + words({0x7FFF});
    // The count 0x10 promises 16 pixels, 32 bytes, but only one pixel follows.
    pixel_convert_rle_555_to_565(cut.data(), int32_t(cut.size()));
    EXPECT_EQ(cut, std::string("\x10", 1) + words({0xFFDF}));
}

TEST(PixelConvert, NothingOnA555Display) {
    DisplayFormat f(PIXEL_FORMAT_555);
    uint16_t v = 0x7FFF;
    pixel_convert_555_to_565(&v, 2);
    EXPECT_EQ(v, 0x7FFF);
}

TEST(GfxLoad, LaysOutAndConvertsOnA565Display) {
    TestDir dir;
    DisplayFormat f(PIXEL_FORMAT_565);
    write_set();
    ASSERT_EQ(gfx_load_graphics(), 0);
    EXPECT_EQ(image_records[6].offset, 4);
    EXPECT_EQ(pixel_at(4), 0xFFDF);
    EXPECT_EQ(pixel_at(6), IMAGE_KEY_COLOUR);
    EXPECT_EQ(image_records[7].offset, 8);
    // Image 7 starts at 8 with its count byte, so its first literal is at 9. It is the key colour,
    // converted here although the plain sprite above kept it.
    EXPECT_EQ(pixel_at(9), 0xF01F);
    EXPECT_EQ(image_records[8].offset, image_records[9].offset);  // empty image adds nothing
    EXPECT_EQ(image_records[10].offset, 1);                       // external 0 reads from byte 0
    EXPECT_EQ(pixel_at(GFX_EMPIRE_OFFSET), 0xFFDF);
    EXPECT_EQ(gfx_climate_loaded, 0);
    EXPECT_NE(test_read_file("status.txt").find("OK :Setup loaded DAT files."), std::string::npos);
}

TEST(GfxLoad, ResultCodesForMissingFiles) {
    struct { const char* remove; int result; } cases[] = {
        {"zvmap.kpx", 2}, {"zvmap.555", 2}, {"The_empire.555", 3},
    };
    // Each case gets a fresh folder, so only the one file is missing. Either half of the climate
    // pair gives 2, while the empire picture has its own code 3.
    for (auto c : cases) {
        TestDir dir;
        DisplayFormat f(PIXEL_FORMAT_555);
        write_set();
        std::remove(c.remove);
        EXPECT_EQ(gfx_load_graphics(), c.result) << c.remove;
    }
}

TEST(GfxLoad, LengthMismatchIsOnlyLogged) {
    TestDir dir;
    DisplayFormat f(PIXEL_FORMAT_555);
    write_set();
    KitFiles k = sample_kit(0x1234);
    k.write("zvmap.kpx", "zvmap.555");
    // The header says 1817 bytes and the file has 1827. The extra bytes lie after the last image,
    // so each record still finds its data.
    std::string pixels = k.pixels + std::string(10, '\0');
    test_write_file("zvmap.555", pixels);
    EXPECT_EQ(gfx_load_graphics(), 0);
    EXPECT_NE(test_read_file("status.txt").find("OK :CAUTION DAT file length does not match kpx description."),
              std::string::npos);
}

TEST(GfxLoad, ClimateSwitch) {
    TestDir dir;
    DisplayFormat f(PIXEL_FORMAT_555);
    write_set(0x1234);
    ASSERT_EQ(gfx_load_graphics(), 0);
    // Climate 0 is already loaded by the start-up call, and asking for it again counts as success.
    EXPECT_EQ(gfx_load_climate(0), 0);
    ASSERT_EQ(gfx_load_climate(1), 0);
    EXPECT_EQ(gfx_climate_loaded, 1);
    EXPECT_EQ(pixel_at(image_records[9].offset), 0x1235);
    // No south files: the north graphics stay.
    EXPECT_EQ(gfx_load_climate(2), 2);
    EXPECT_EQ(gfx_climate_loaded, 1);
    EXPECT_EQ(pixel_at(image_records[9].offset), 0x1235);
    // A number that names no climate gives the same code as missing files.
    EXPECT_EQ(gfx_load_climate(7), 2);
}

TEST(GfxLoad, AnimationSpeedClampedToItsTable) {
    TestDir dir;
    DisplayFormat f(PIXEL_FORMAT_555);
    write_set();
    // write_set supplies the empire picture, without which the load would return 3; only the
    // climate pair is then replaced by the altered one.
    KitFiles k = sample_kit(0x1234);
    k.index.records[6].anim_speed = 200;
    k.index.records[7].anim_speed = 50;
    k.write("zvmap.kpx", "zvmap.555");
    ASSERT_EQ(gfx_load_graphics(), 0);
    EXPECT_EQ(image_records[6].anim_speed, IMAGE_ANIM_SPEED_MAX);
    EXPECT_EQ(image_records[7].anim_speed, 50);
}

// A case sets one of the two hooks and leaves the other null. spoil changes the set before it is
// written, with the header length following the change; spoil_bytes changes the finished file
// contents, for damage to the files' sizes.
struct Hostile {
    const char* name;
    std::function<void(KitFiles&)> spoil;
    std::function<void(std::string&, std::string&)> spoil_bytes;  // index, pixels
};

// Keeps the 4 unused bytes and image 6's 4 bytes, then puts the given data where image 7 starts.
// Image 9 is cleared because its diamond is cut off, and a refusal for that would hide whether the
// run-length check works.
void set_rle(KitFiles& k, const std::string& data) {
    k.pixels = k.pixels.substr(0, 8) + data;
    k.index.records[7].length = int32_t(data.size());
    k.index.records[9] = ImageRecord{};
}

// Each case breaks one rule by a known amount: height 40 makes the plain sprite need 2 x 40 x 2 =
// 160 bytes where 4 exist, and FF 04 skips 4 pixels in a row of 3. Count 17 comes with its full 34
// bytes, so running out of data is not what refuses it.
const Hostile hostile_cases[] = {
    {"negative length with a size", [](KitFiles& k) { k.index.records[6].length = -4; }, nullptr},
    {"length past the pixel file", [](KitFiles& k) { k.index.records[9].length = 100000; }, nullptr},
    {"plain sprite longer than its data", [](KitFiles& k) { k.index.records[6].height = 40; }, nullptr},
    {"run-length count 0", [](KitFiles& k) { set_rle(k, std::string("\x00\x00", 2)); }, nullptr},
    {"run-length count 17", [](KitFiles& k) { set_rle(k, std::string(1, '\x11') + std::string(34, 'a')); }, nullptr},
    {"row longer than the width", [](KitFiles& k) { set_rle(k, std::string("\xFF\x04", 2)); }, nullptr},
    {"run crossing the row end", [](KitFiles& k) { k.index.records[7].width = 1; }, nullptr},
    {"rows missing at the end", [](KitFiles& k) { k.index.records[7].height = 2; }, nullptr},
    {"literal run past the data", [](KitFiles& k) { set_rle(k, std::string("\x03\x01\x02", 3)); }, nullptr},
    {"footprint length past the image", [](KitFiles& k) { k.index.records[9].footprint_length = 5000; }, nullptr},
    {"diamond shorter than a tile", [](KitFiles& k) { k.index.records[9].has_top = 0; k.index.records[9].length = 900; k.index.records[9].footprint_length = 0; }, nullptr},
    {"top part rows wrong", [](KitFiles& k) { k.index.records[9].height = 18; }, nullptr},
    {"group start past the index", [](KitFiles& k) { k.index.header.image_group_start[3] = 10000; }, nullptr},
    {"negative group start", [](KitFiles& k) { k.index.header.image_group_start[299] = -1; }, nullptr},
    {"glyph that is not run-length", [](KitFiles& k) { k.index.records[6].kind = IMAGE_KIND_COLOUR; }, nullptr},
    {"index longer than its block", nullptr, [](std::string& idx, std::string&) { idx += "x"; }},
    {"index shorter than its block", nullptr, [](std::string& idx, std::string&) { idx.resize(idx.size() - 64); }},
    {"pixel file longer than its buffer", nullptr,
     [](std::string&, std::string& pix) { pix.resize(size_t(GFX_MAIN_BYTES) + 1); }},
};

// The case's spoilt set written as the index and pixel files named.
void write_hostile(const Hostile& h, const char* kpx, const char* pix_name) {
    // The tint differs from the good set's 0x1234, so pixels leaking from a refused file would
    // show in the comparison.
    KitFiles k = sample_kit(0x4321);
    if (h.spoil) h.spoil(k);
    k.write(kpx, pix_name);
    if (h.spoil_bytes) {
        // Taken after write, so the index bytes already carry the expected pixel length and only
        // the damage of spoil_bytes is added.
        std::string idx = k.index_bytes(), pix = k.pixels;
        h.spoil_bytes(idx, pix);
        test_write_file(kpx, idx);
        test_write_file(pix_name, pix);
    }
}

TEST(GfxLoad, HostileClimateFilesAreRefusedAndTheOldGraphicsStay) {
    for (const Hostile& h : hostile_cases) {
        TestDir dir;
        DisplayFormat f(PIXEL_FORMAT_555);
        write_set(0x1234);
        ASSERT_EQ(gfx_load_graphics(), 0);
        write_hostile(h, "zvmap_north.kpx", "zvmap_north.555");
        // The pixels and the whole index are copied before the attempt, because a refused load
        // must leave both byte for byte as they were, not just the climate number.
        std::vector<uint8_t> before(image_pixels, image_pixels + GFX_MAIN_BYTES);
        std::vector<uint8_t> records_before(reinterpret_cast<uint8_t*>(&image_index),
                                            reinterpret_cast<uint8_t*>(&image_index) + sizeof image_index);
        EXPECT_EQ(gfx_load_climate(1), 2) << h.name;
        EXPECT_EQ(gfx_climate_loaded, 0) << h.name;
        EXPECT_TRUE(std::equal(before.begin(), before.end(), image_pixels)) << h.name;
        EXPECT_EQ(std::memcmp(records_before.data(), &image_index, sizeof image_index), 0) << h.name;
        EXPECT_NE(test_read_file("status.txt").find("ERR:"), std::string::npos) << h.name;
        // The same files as the start-up set are refused too.
        std::rename("zvmap_north.kpx", "zvmap.kpx");
        std::rename("zvmap_north.555", "zvmap.555");
        EXPECT_EQ(gfx_load_graphics(), 2) << h.name;
    }
}

// A climate file of 0 bytes is refused like a damaged one, with a line naming
// it and one saying the climate was not loaded.
TEST(GfxLoad, AnEmptyClimateFileIsRefusedWithALogLine) {
    struct Empty {
        const char* file;
        const char* line;
    };
    for (const Empty& e : {Empty{"zvmap_north.kpx", "ERR:Graphics index missing or empty:zvmap_north.kpx"},
                           Empty{"zvmap_north.555", "ERR:Graphics file missing or empty:zvmap_north.555"}}) {
        // A fresh folder for each case keeps the log of the previous one from supplying the
        // expected line.
        TestDir dir;
        DisplayFormat f(PIXEL_FORMAT_555);
        write_set(0x1234);
        ASSERT_EQ(gfx_load_graphics(), 0);
        test_write_file(e.file, "");
        EXPECT_EQ(gfx_load_climate(1), 2) << e.file;
        EXPECT_EQ(gfx_climate_loaded, 0) << e.file;
        const std::string log = test_read_file("status.txt");
        EXPECT_NE(log.find(e.line), std::string::npos) << log;
        EXPECT_NE(log.find("ERR:Graphics of the climate not loaded 1"), std::string::npos) << log;
    }
}

// The first load of a process reads the pixels straight into their region:
// hostile start-up files are refused there too, leaving the region as empty
// as it was, and a sound set loads after them.
TEST(GfxLoad, HostileFilesAtTheFirstLoadLeaveTheRegionEmpty) {
    for (const Hostile& h : hostile_cases) {
        TestDir dir;
        DisplayFormat f(PIXEL_FORMAT_555);
        write_set(0x1234);
        write_hostile(h, "zvmap.kpx", "zvmap.555");
        // Drops the pixel region kept from earlier loads, so that the next load takes the path of
        // a process's first one.
        gfx_free();
        EXPECT_EQ(gfx_load_graphics(), 2) << h.name;
        EXPECT_EQ(gfx_climate_loaded, -1) << h.name;
        // A refused index stops the load before the region is made.
        if (image_pixels) {
            // The whole region is checked, including what lies beyond the climate pixels, so a
            // partly read file cannot stay behind.
            EXPECT_TRUE(std::all_of(image_pixels, image_pixels + GFX_PIXELS_BYTES, [](uint8_t b) { return b == 0; }))
                << h.name;
        }
        write_set(0x1234);
        ASSERT_EQ(gfx_load_graphics(), 0) << h.name;
        EXPECT_EQ(pixel_at(image_records[9].offset), 0x1234) << h.name;
        EXPECT_EQ(pixel_at(GFX_EMPIRE_OFFSET), 0x7FFF) << h.name;
    }
}

// Random damage to the records and pixels of a small set: whatever is
// accepted must then draw inside the back buffer (the sanitizer build watches
// every read).
TEST(GfxLoad, RandomDamageIsRefusedOrDrawsSafely) {
    TestDir dir;
    DisplayFormat f(PIXEL_FORMAT_565);
    write_set(0x1234);
    ASSERT_EQ(gfx_load_graphics(), 0);
    ASSERT_TRUE(gfx_scratch_allocate());
    // The fixed seed repeats the same damage on each run, so the round number in a failure is
    // enough to reproduce it.
    std::mt19937 rng(77);
    int accepted = 0;
    for (int round = 0; round < 80; round++) {
        KitFiles k = sample_kit(0x4321);
        std::string idx = k.index_bytes(), pix = k.pixels;
        for (int flips = 1 + int(rng() % 4); flips > 0; flips--) {
            if (rng() % 2) {
                size_t at = 20680 + 6 * 64 + rng() % (5 * 64);  // records 6..10
                idx[at] = char(rng());
            } else {
                // The first 4 bytes are left alone as no stored image covers them, and damage
                // there would be wasted.
                pix[4 + rng() % (pix.size() - 4)] = char(rng());
            }
        }
        idx.replace(32, 4, std::string(reinterpret_cast<const char*>(&k.index.header.expected_pixel_length), 4));
        test_write_file("zvmap_north.kpx", idx);
        test_write_file("zvmap_north.555", pix);
        // An accepted round leaves climate 1 loaded, and the next request for it could then return
        // without reading the new files.
        gfx_climate_loaded = 0;
        if (gfx_load_climate(1) != 0) continue;
        accepted++;
        for (int id = 6; id <= 10; id++) {
            // Positions run from -30 to 69 across and -30 to 49 down on a 64 x 48 screen, so
            // pictures get clipped at all four edges or miss the screen.
            int32_t x = int32_t(rng() % 100) - 30, y = int32_t(rng() % 80) - 30;
            image_draw(id, x, y);
            image_draw_top(id, x, y);
            image_draw_tinted(id, x, y, 0xF863);
            image_draw_pixel_pair(id, x, y);
        }
        ASSERT_TRUE(screen_guards_intact(f.screen)) << round;
    }
    // If nearly all rounds were refused, the drawing above would hardly be tested and the loop
    // would pass without proving much.
    EXPECT_GT(accepted, 5);
}

TEST(RleRows, CheckAndEncodeAgree) {
    uint16_t picture[2 * 20];
    // Three key pixels alternate with four literals. The literals at 17 to 20 cross from row 0
    // into row 1, so the encoder has to split that run at the row end.
    for (int i = 0; i < 40; i++) picture[i] = i % 7 < 3 ? IMAGE_KEY_COLOUR : uint16_t(i);
    uint8_t out[200];
    int32_t n = rle_encode_rect(picture, out, sizeof out, 20, 0, 0, 20, 2);
    ASSERT_GT(n, 0);
    // The check returns the bytes it consumed, so equality with n means that both sides agree on
    // where the last row ends. One byte less, or a width of 19, must give -1.
    EXPECT_EQ(rle_rows_check(out, n, 20, 2), n);
    EXPECT_EQ(rle_rows_check(out, n - 1, 20, 2), -1);
    EXPECT_EQ(rle_rows_check(out, n, 19, 2), -1);
    // Row 0 alone has 11 literal pixels, 22 bytes, so a 10-byte buffer is too small and the result
    // is 0, not a shortened encoding.
    EXPECT_EQ(rle_encode_rect(picture, out, 10, 20, 0, 0, 20, 2), 0);
}

}  // namespace
