/*
 * Points the global display state at a buffer owned by the test and fills the global image state,
 * either by loading the kit or by placing pictures by hand. Drawing code then runs on these
 * globals, and the guard words around the buffer reveal writes outside it. The TestScreen must
 * outlive the drawing, and images_reset must come before the first image_put.
 */
#include "graphics_fixture.h"
#include "test_dir.h"

#include <cstdlib>
#include <cstring>

#include "graphics/gfx_load.h"
#include "graphics/image_cache.h"
#include "shell/display.h"

namespace {
// Starts above 0 because kit_image_bytes takes offset 0 as a picture without data.
int32_t next_offset = 4;
}

int kit_graphics_load(TestScreen* s, int32_t w, int32_t h) {
    test_copy_kit();
    screen_setup(s, w, h);
    screen_pixel_format = PIXEL_FORMAT_555;
    gfx_climate_loaded = -1;
    return gfx_load_graphics() == 0;
}

void screen_setup(TestScreen* s, int32_t w, int32_t h, int32_t guard) {
    s->guard = guard;
    s->memory.assign(size_t(w) * h + 2 * size_t(guard), GUARD_WORD);
    // A varied pattern, unlike a flat fill, shows up pixels that were moved or overwritten.
    for (size_t i = 0; i < size_t(w) * h; i++) s->memory[size_t(guard) + i] = uint16_t(i * 2654435761u >> 13);
    screen_pixels = s->memory.data() + guard;
    screen_width = screen_mode_width = w;
    screen_height = screen_mode_height = h;
    screen_pitch = w * 2;
    screen_clip_left = 0;
    screen_clip_top = 0;
    screen_clip_right = w;
    screen_clip_bottom = h;
}

TestScreen::~TestScreen() {
    // Cleared only while it still points here, so a newer screen is left alone.
    if (!memory.empty() && screen_pixels == memory.data() + guard) screen_pixels = nullptr;
}

int screen_guards_intact(const TestScreen& s) {
    size_t inner = s.memory.size() - 2 * size_t(s.guard);
    for (int32_t i = 0; i < s.guard; i++)
        if (s.memory[size_t(i)] != GUARD_WORD || s.memory[size_t(s.guard) + inner + size_t(i)] != GUARD_WORD)
            return 0;
    return 1;
}

const uint8_t* kit_image_bytes(int32_t id, int32_t* bytes) {
    *bytes = 0;
    const ImageRecord* r = image_record(id);
    if (!r || r->offset <= 0 || r->length <= 0) return nullptr;
    if (r->external) return image_cache_data(id, *r, bytes);
    // Added in 64 bits, so a huge length cannot wrap past the limit.
    if (!image_pixels || int64_t(r->offset) + r->length > GFX_MAIN_BYTES) return nullptr;
    *bytes = r->length;
    return image_pixels + r->offset;
}

std::vector<uint16_t> screen_copy() {
    return std::vector<uint16_t>(screen_pixels, screen_pixels + size_t(screen_width) * screen_height);
}

void images_reset() {
    image_index_clear();
    if (!image_pixels) image_pixels = static_cast<uint8_t*>(std::calloc(GFX_PIXELS_BYTES, 1));
    next_offset = 4;
}

void image_put(int32_t id, ImageRecord record, const std::vector<uint8_t>& data) {
    // Only the offset is filled in; the caller sets the length to match data.
    record.offset = next_offset;
    std::memcpy(image_pixels + next_offset, data.data(), data.size());
    next_offset += int32_t(data.size());
    image_records[id] = record;
}

ImageRecord record_of(uint8_t kind, int16_t width, int16_t height, int32_t length) {
    ImageRecord r{};
    r.kind = kind;
    r.width = width;
    r.height = height;
    r.length = length;
    return r;
}

std::vector<uint8_t> pixel_bytes(const std::vector<uint16_t>& pixels) {
    std::vector<uint8_t> out(pixels.size() * 2);
    std::memcpy(out.data(), pixels.data(), out.size());
    return out;
}
