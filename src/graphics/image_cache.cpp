/*
 * Keeps pictures read from pixel files in one fixed arena, indexed by image id, so that later
 * draws find them in memory. image_cache_data answers from the arena or has read_picture fill it
 * from the display's own file or the .555 one, converting where needed, and records position, byte
 * count and opacity side by side. A change of pixel format clears everything at the next request.
 * Returned pointers lead into the arena, so they hold only until a later request restarts it.
 */
#include "graphics/image_cache.h"

#include <array>
#include <cstring>

#include "graphics/gfx_load.h"
#include "graphics/image_index.h"
#include "graphics/pixel_convert.h"
#include "shell/bytes.h"
#include "shell/display.h"
#include "shell/file.h"

int32_t image_cache_file_reads;

namespace {

// Per bitmap record, which file serves it: not yet tried, the display's own
// extension, the ".555" fall-back (converted when read), or none.
enum BitmapFile : int8_t { BITMAP_UNTRIED = 0, BITMAP_DISPLAY, BITMAP_555, BITMAP_MISSING };

std::array<uint8_t, IMAGE_CACHE_BYTES> arena;
int32_t arena_used;
std::array<int32_t, IMAGE_RECORD_COUNT> cached_at;  // 1 + arena position; 0 not read; -1 unreadable
std::array<int32_t, IMAGE_RECORD_COUNT> cached_bytes;
std::array<uint8_t, IMAGE_RECORD_COUNT> cached_opaque;
std::array<BitmapFile, IMAGE_BITMAP_COUNT> bitmap_file;
// Differs from the formats 0 to 3, so the first request under one of them clears the tables.
int32_t cached_format = -1;

int pixel_file_name(const ImageRecord& r, const char* ext, char* name, size_t size) {
    if (r.bitmap_index >= IMAGE_BITMAP_COUNT) return 0;
    bytes_copy_string(name, size, image_bitmaps[r.bitmap_index].name, sizeof(BitmapRecord::name));
    if (!name[0]) return 0;
    file_name_set_ext(name, ext);
    return 1;
}

const char* display_extension() {
    int32_t f = screen_pixel_format >= 0 && screen_pixel_format < 4 ? screen_pixel_format : 0;
    return gfx_pixel_extensions[f];
}

int32_t read_from(const ImageRecord& r, BitmapFile which, uint8_t* to, int32_t bytes, int32_t at) {
    char name[208];
    if (!pixel_file_name(r, which == BITMAP_DISPLAY ? display_extension() : "555", name, sizeof name)) return 0;
    image_cache_file_reads++;
    return file_read_at(name, to, size_t(bytes), at);
}

// Reads the picture into to; the first read of a bitmap record settles its file.
int32_t read_picture(const ImageRecord& r, uint8_t* to, int32_t bytes, int32_t at) {
    BitmapFile& which = bitmap_file[r.bitmap_index];
    int32_t got = 0;
    // Once the display's own file has served a picture, a failed read returns 0 without trying
    // .555, so one bitmap does not mix the two files.
    if (which == BITMAP_UNTRIED || which == BITMAP_DISPLAY) {
        got = read_from(r, BITMAP_DISPLAY, to, bytes, at);
        if (got > 0) which = BITMAP_DISPLAY;
        else if (which == BITMAP_DISPLAY) return 0;
    }
    if (got <= 0 && which != BITMAP_MISSING) {
        got = read_from(r, BITMAP_555, to, bytes, at);
        // One failed .555 read marks the whole bitmap missing, which spares later pictures of it
        // the disc.
        which = got > 0 ? BITMAP_555 : BITMAP_MISSING;
        if (got > 0 && screen_pixel_format == PIXEL_FORMAT_565) {
            if (r.kind == IMAGE_KIND_SPRITE && r.rle) pixel_convert_rle_555_to_565(to, got);
            else pixel_convert_555_to_565(to, got);
        }
    }
    return got;
}

// The file choices in bitmap_file survive this, so a restarted arena need not settle them again;
// the unreadable marks are dropped with the rest.
void forget_pictures() {
    arena_used = 0;
    cached_at.fill(0);
    cached_bytes.fill(0);
    cached_opaque.fill(0);
}

// Whether the plain pixels hold the key colour; pictures are mostly opaque,
// so this is looked at once, as they are read.
int holds_key(const uint8_t* data, int32_t bytes) {
    for (int32_t i = 0; i + 1 < bytes; i += 2) {
        uint16_t p;
        std::memcpy(&p, data + i, 2);
        if (p == IMAGE_KEY_COLOUR) return 1;
    }
    return 0;
}

}  // namespace

int image_cache_opaque(int32_t id) {
    return id >= 1 && id < IMAGE_RECORD_COUNT && cached_at[size_t(id)] > 0 && cached_opaque[size_t(id)];
}

void image_cache_clear() {
    forget_pictures();
    bitmap_file.fill(BITMAP_UNTRIED);
    cached_format = screen_pixel_format;
}

const uint8_t* image_cache_data(int32_t id, const ImageRecord& r, int32_t* bytes) {
    *bytes = 0;
    if (id < 1 || id >= IMAGE_RECORD_COUNT || r.bitmap_index >= IMAGE_BITMAP_COUNT) return nullptr;
    if (cached_format != screen_pixel_format) image_cache_clear();
    if (cached_at[size_t(id)] < 0) return nullptr;
    if (cached_at[size_t(id)] == 0) {
        int wide = r.width > screen_mode_width;
        int64_t want = wide ? int64_t(r.width) * r.height * 2 : r.length;
        if (want <= 0 || want > IMAGE_CACHE_BYTES || (wide && r.height <= 0)) return nullptr;
        if (arena_used + want > IMAGE_CACHE_BYTES) {
            // Full: start again rather than track ages; it takes a great many
            // distinct large pictures.
            forget_pictures();
        }
        int32_t got = read_picture(r, arena.data() + arena_used, int32_t(want), wide ? 0 : r.offset - 1);
        // A wide picture must arrive whole; a narrower one may come short, and its real byte count
        // lets the caller check it.
        if (got <= 0 || (wide && got < want)) {
            cached_at[size_t(id)] = -1;
            return nullptr;
        }
        // Adding 1 keeps a picture at arena position 0 apart from the 0 that means not read.
        cached_at[size_t(id)] = arena_used + 1;
        cached_bytes[size_t(id)] = got;
        const uint8_t* data = arena.data() + arena_used;
        cached_opaque[size_t(id)] = !(r.kind == IMAGE_KIND_SPRITE && r.rle) && !holds_key(data, got);
        // Rounded up to a multiple of 4: after 5 bytes the next picture starts 8 further on.
        arena_used += (got + 3) & ~3;
    }
    *bytes = cached_bytes[size_t(id)];
    return arena.data() + (cached_at[size_t(id)] - 1);
}
