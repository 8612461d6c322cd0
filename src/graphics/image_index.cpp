/*
 * Checks a loaded index against its pixel data, then gives each internal image its offset and
 * converts its pixels in place for the display. The stored offsets of internal images are ignored:
 * for the main index the check and the layout pass both walk the ids upwards from byte 4 and add
 * up lengths, so the two must skip and advance alike, or the bytes checked are not the bytes
 * drawn. The check comes before the layout pass, which reports no failure to its caller. Records,
 * pixel pointers and the used-byte count are shared globals.
 */
#include "graphics/image_index.h"

#include <cstdio>
#include <cstring>

#include "graphics/gfx_load.h"
#include "graphics/image_cache.h"
#include "graphics/pixel_convert.h"
#include "graphics/rle.h"
#include "shell/log.h"

ImageIndexBlock image_index;
// References into the one block, so data read into image_index shows under these names without
// copying.
KpxHeader& image_kpx_header = image_index.header;
BitmapRecord (&image_bitmaps)[IMAGE_BITMAP_COUNT] = image_index.bitmaps;
ImageRecord (&image_records)[IMAGE_RECORD_COUNT] = image_index.records;
int16_t (&image_group_start)[IMAGE_GROUP_COUNT] = image_index.header.image_group_start;
ImageRecord image_records2[IMAGE_RECORD2_COUNT];
uint8_t* image_pixels2;
int32_t image_pixels2_bytes;
int32_t gfx_pixels_used;

// Each further tile adds 60 pixels to the 58 of a single diamond: 178 = 58 + 2 * 60 gives 3.
int image_footprint_tiles(int32_t width) {
    switch (width) {
    case 58: return 1;
    case 118: return 2;
    case 178: return 3;
    case 238: return 4;
    case 298: return 5;
    default: return 0;
    }
}

namespace {

int refuse(const char* why, int32_t id) {
    log_line("ERR:Graphics index refused:", why, log_number(id));
    return 0;
}

// Checks the data of one internal image at data[0..length) against what the
// drawers read for its kind and size.
int check_image(const ImageRecord& r, const uint8_t* data, int32_t id) {
    int32_t w = r.width, h = r.height, length = r.length;
    if (r.kind == IMAGE_KIND_ISOMETRIC) {
        int tiles = image_footprint_tiles(w);
        if (tiles == 0) return 1;  // the small diamonds and odd widths draw nothing
        // A diamond takes 1800 bytes and a footprint holds tiles x tiles of them: width 118 gives
        // 2 tiles and 7200 bytes.
        int32_t footprint = 1800 * tiles * tiles;
        if (length < footprint) return refuse("footprint shorter than its tiles", id);
        if (!r.has_top) return 1;
        // Keeps the top part's start behind the diamonds and the length left for it from going
        // negative.
        if (r.footprint_length < footprint || r.footprint_length > length)
            return refuse("footprint length outside the image", id);
        // The run-length part has h less 15 * tiles + 1 rows: one tile and a height of 50 leave
        // 34.
        int32_t top_rows = h - (15 * tiles + 1);
        if (top_rows < 0) return refuse("top part of negative height", id);
        if (rle_rows_check(data + r.footprint_length, length - r.footprint_length, w, top_rows) < 0)
            return refuse("bad run-length top part", id);
        return 1;
    }
    if (w <= 0 || h <= 0) return 1;
    // Single-colour glyphs are always drawn as run-length rows, so their data
    // must be converted as such too.
    if (r.kind == IMAGE_KIND_COLOUR && !r.rle) return refuse("single-colour image not run-length", id);
    if (r.kind == IMAGE_KIND_COLOUR || (r.kind == IMAGE_KIND_SPRITE && r.rle)) {
        if (rle_rows_check(data, length, w, h) < 0) return refuse("bad run-length rows", id);
        return 1;
    }
    if (int64_t(w) * h * 2 > length) return refuse("pixels past the image length", id);
    return 1;
}

}  // namespace

namespace {

// The internal images of records 1..count-1 laid out in id order from offset 4.
int check_records(const ImageRecord* records, int32_t count, const uint8_t* pixels, int32_t pixel_bytes) {
    int64_t used = 4;
    for (int32_t id = 1; id < count; id++) {
        const ImageRecord& r = records[id];
        if (r.external) continue;
        // A record without data passes when its kind and size call for none; it takes no room in
        // the layout.
        if (r.length <= 0) {
            if (r.width > 0 && r.height > 0 && r.kind != IMAGE_KIND_ISOMETRIC)
                return refuse("image without data", id);
            if (r.kind == IMAGE_KIND_ISOMETRIC && image_footprint_tiles(r.width))
                return refuse("image without data", id);
            continue;
        }
        if (used + r.length > pixel_bytes) return refuse("image data past the pixel file", id);
        if (!check_image(r, pixels + used, id)) return 0;
        used += r.length;
    }
    return 1;
}

// The data of one internal image converted for the display.
void convert_image(const ImageRecord& r, uint8_t* data) {
    // Run-length data needs its own converter because the plain one would alter the count bytes
    // among the pixels. An isometric image with a top part holds both sorts, split at
    // footprint_length.
    if (r.kind == IMAGE_KIND_ISOMETRIC) {
        if (r.has_top && r.footprint_length >= 0 && r.footprint_length <= r.length) {
            pixel_convert_555_to_565(data, r.footprint_length);
            pixel_convert_rle_555_to_565(data + r.footprint_length, r.length - r.footprint_length);
        } else {
            pixel_convert_555_to_565(data, r.length);
        }
    } else if (r.rle) {
        pixel_convert_rle_555_to_565(data, r.length);
    } else {
        pixel_convert_555_to_565(data, r.length);
    }
}

}  // namespace

int image_index_check(const ImageIndexBlock& block, const uint8_t* pixels, int32_t pixel_bytes) {
    for (int g = 0; g < IMAGE_GROUP_COUNT; g++)
        if (block.header.image_group_start[g] < 0 || block.header.image_group_start[g] >= IMAGE_RECORD_COUNT)
            return refuse("group start outside the index", g);
    return check_records(block.records, IMAGE_RECORD_COUNT, pixels, pixel_bytes);
}

int image_index2_check(const ImageRecord* records, const uint8_t* pixels, int32_t pixel_bytes) {
    // image_index2_prepare sets the offset of each record to 0 before placing internal images, so
    // an external picture's file position would be lost.
    for (int32_t id = 1; id < IMAGE_RECORD2_COUNT; id++)
        if (records[id].external) return refuse("external picture in the second index", id);
    return check_records(records, IMAGE_RECORD2_COUNT, pixels, pixel_bytes);
}

// Run once for each load: the conversion is in place, and on a 565 display a second pass would
// shift red and green again. gfx_pixels_used ends at the first byte after the last image placed.
void image_index_prepare() {
    image_cache_clear();
    gfx_pixels_used = 4;
    if (!image_pixels) return;
    int32_t clamped = 0;
    for (int32_t id = 1; id < IMAGE_RECORD_COUNT; id++) {
        ImageRecord& r = image_records[id];
        if (r.anim_speed > IMAGE_ANIM_SPEED_MAX) {
            r.anim_speed = IMAGE_ANIM_SPEED_MAX;
            clamped++;
        }
        if (r.external) {
            // An external offset is 1 + the file position, so 0 becomes 1, the start of the file.
            if (r.offset == 0) r.offset = 1;
            continue;
        }
        // Records without data get the running offset too but do not advance it: lengths 100, 0
        // and 50 give offsets 4, 104 and 104.
        r.offset = gfx_pixels_used;
        if (r.length <= 0) continue;
        // The checked layout keeps every image inside the main region.
        if (int64_t(gfx_pixels_used) + r.length > GFX_MAIN_BYTES) {
            // Offset 0 makes image_internal_data return nullptr for this image.
            r.offset = 0;
            continue;
        }
        gfx_pixels_used += r.length;
        convert_image(r, image_pixels + r.offset);
    }
    if (clamped) log_line("Err:Animation speeds above the table clamped:", nullptr, log_number(clamped));
}

void image_index_clear() {
    image_cache_clear();
    // sizeof on a reference to an array gives the size of the whole array, not of a pointer.
    std::memset(image_group_start, 0, sizeof image_group_start);
    std::memset(image_bitmaps, 0, sizeof image_bitmaps);
    std::memset(image_records, 0, sizeof image_records);
    std::memset(image_records2, 0, sizeof image_records2);
}

void image_index2_prepare() {
    int32_t used = 4;
    for (ImageRecord& r : image_records2) {
        // Unlike in the main index, a record that is passed over ends with offset 0.
        r.offset = 0;
        if (r.external || r.length <= 0) continue;
        // The checked layout keeps every image inside the loaded data.
        if (!image_pixels2 || int64_t(used) + r.length > image_pixels2_bytes) continue;
        r.offset = used;
        used += r.length;
        convert_image(r, image_pixels2 + r.offset);
    }
}
