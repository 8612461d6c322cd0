// The graphics index: the records of every image of the current climate (header
// with the group table, bitmap records, image records) and the layout pass that
// places and converts the main pixel data after each load. Written only by the
// loader (gfx_load.cpp); read by image drawing, fonts, terrain and the city view.
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr int IMAGE_GROUP_COUNT = 300;
inline constexpr int IMAGE_BITMAP_COUNT = 100;
inline constexpr int IMAGE_RECORD_COUNT = 10000;
inline constexpr int IMAGE_RECORD2_COUNT = 800;
inline constexpr uint16_t IMAGE_KEY_COLOUR = 0xF81F;

struct KpxHeader {
    uint8_t unused0[32];
    int32_t expected_pixel_length;  // size the main pixel file should have
    uint8_t unused36[44];
    int16_t image_group_start[IMAGE_GROUP_COUNT];
};
static_assert(sizeof(KpxHeader) == 680);
static_assert(offsetof(KpxHeader, expected_pixel_length) == 32);
static_assert(offsetof(KpxHeader, image_group_start) == 80);

struct BitmapRecord {
    char name[200];  // NUL-terminated source picture name; its extension names the pixel file
};
static_assert(sizeof(BitmapRecord) == 200);

enum ImageKind : uint8_t {
    IMAGE_KIND_SPRITE = 0,
    IMAGE_KIND_FIXED_PAIR = 2,
    IMAGE_KIND_FIXED_16 = 10,
    IMAGE_KIND_FIXED_24 = 12,
    IMAGE_KIND_FIXED_32 = 13,
    IMAGE_KIND_COLOUR = 20,
    IMAGE_KIND_ISOMETRIC = 30,
};

struct ImageRecord {
    int32_t offset;            // internal: position in image_pixels; external: 1 + file position
    int32_t length;            // bytes of pixel data
    int32_t footprint_length;  // isometric images with a top part: bytes before the top part
    uint8_t unused12[8];
    int16_t width;
    int16_t height;
    uint8_t unused24[6];
    int16_t anim_frames;
    uint8_t unused32[2];
    int16_t sprite_offset_x;
    int16_t sprite_offset_y;
    uint8_t unused38[10];
    uint8_t anim_reverses;
    uint8_t unused49;
    uint8_t kind;  // ImageKind
    uint8_t rle;
    uint8_t external;
    uint8_t has_top;
    uint8_t unused54[2];
    uint8_t bitmap_index;
    uint8_t unused57;
    uint8_t anim_speed;
    uint8_t unused59;
    uint8_t anim_frame;    // run-time frame of the empire builder's preview
    uint8_t chooser_skip;  // the empire builder's chooser steps over it
    uint8_t unused62[2];
};
static_assert(sizeof(ImageRecord) == 64);
static_assert(offsetof(ImageRecord, width) == 20);
static_assert(offsetof(ImageRecord, anim_frames) == 30);
static_assert(offsetof(ImageRecord, sprite_offset_x) == 34);
static_assert(offsetof(ImageRecord, anim_reverses) == 48);
static_assert(offsetof(ImageRecord, kind) == 50);
static_assert(offsetof(ImageRecord, bitmap_index) == 56);
static_assert(offsetof(ImageRecord, anim_speed) == 58);
static_assert(offsetof(ImageRecord, chooser_skip) == 61);

// The .kpx file exactly: it is read whole into one block of this layout.
struct ImageIndexBlock {
    KpxHeader header;
    BitmapRecord bitmaps[IMAGE_BITMAP_COUNT];
    ImageRecord records[IMAGE_RECORD_COUNT];
};
static_assert(sizeof(ImageIndexBlock) == 680 + 20000 + 640000);
static_assert(offsetof(ImageIndexBlock, bitmaps) == 680);
static_assert(offsetof(ImageIndexBlock, records) == 20680);

// Animation speed classes run 0..IMAGE_ANIM_SPEED_MAX (51 timers).
inline constexpr uint8_t IMAGE_ANIM_SPEED_MAX = 50;

extern ImageIndexBlock image_index;
extern KpxHeader& image_kpx_header;
extern BitmapRecord (&image_bitmaps)[IMAGE_BITMAP_COUNT];
extern ImageRecord (&image_records)[IMAGE_RECORD_COUNT];
extern int16_t (&image_group_start)[IMAGE_GROUP_COUNT];
extern ImageRecord image_records2[IMAGE_RECORD2_COUNT];
extern uint8_t* image_pixels2;      // the second index's pixel data, or nullptr
extern int32_t image_pixels2_bytes;
extern int32_t gfx_pixels_used;

// The record of an id, or nullptr outside 1..9999. Inline: every drawn
// picture asks for its record, often twice.
inline const ImageRecord* image_record(int32_t id) {
    if (id <= 0 || id >= IMAGE_RECORD_COUNT) return nullptr;
    return &image_index.records[id];
}
inline int32_t image_width(int32_t id) { const ImageRecord* r = image_record(id); return r ? r->width : 0; }
inline int32_t image_height(int32_t id) { const ImageRecord* r = image_record(id); return r ? r->height : 0; }

// Checks an index block against the main pixel data it will be laid out over
// (pixels[0..pixel_bytes)): every internal image must lie inside it and hold
// well-formed data for its size and kind. Logs the first fault and returns 0.
int image_index_check(const ImageIndexBlock& block, const uint8_t* pixels, int32_t pixel_bytes);
// Lays out the internal images of image_index over image_pixels from offset 4
// and converts their data for the display; clamps animation speed classes.
void image_index_prepare();
void image_index_clear();
// The second index: the invaders' and natives' pictures, read from their own
// files (gfx_load.cpp) into image_pixels2. The check is the main index's for
// the records 1..799 over pixels[0..pixel_bytes).
int image_index2_check(const ImageRecord* records, const uint8_t* pixels, int32_t pixel_bytes);
// Lays out the internal images of image_records2 over image_pixels2 from
// offset 4 and converts their data for the display.
void image_index2_prepare();

// Number of rows of isometric tiles of a footprint image of this width (1..5), 0 otherwise.
int image_footprint_tiles(int32_t width);
