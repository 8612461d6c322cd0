/*
 * Appends one picture's pixel data to a shared buffer and fills in its record. graphics_encode
 * copies the size and animation fields, then branches on the kind: isometric pictures become raw
 * diamonds plus an optional run-length top, sprites and glyphs become run-length rows, and the
 * rest go out as raw 16-bit pixels. The caller stores the offset, taken from the buffer's size
 * before the call.
 */
#include "graphics_encode.h"

#include <cstring>

#include "graphics/iso_blit.h"
#include "graphics/rle.h"

namespace {

void append_pixels(std::vector<uint8_t>* out, const uint16_t* p, size_t n) {
    size_t at = out->size();
    out->resize(at + 2 * n);
    std::memcpy(out->data() + at, p, 2 * n);
}

void append_rle(std::vector<uint8_t>* out, const uint16_t* picture, int32_t w, int32_t rows) {
    std::vector<uint8_t> buf(size_t(w) * size_t(rows) * 3 + 16);
    int32_t n = rle_encode_rect(picture, buf.data(), int32_t(buf.size()), w, 0, 0, w, rows);
    out->insert(out->end(), buf.begin(), buf.begin() + n);
}

// A diamond is drawn whole, with no key colour: ground the art left open
// (around a tent, beside a well) shows as worn grass rather than black.
uint16_t open_ground(int32_t x, int32_t y) {
    static const uint16_t tones[4] = {art_rgb(12, 16, 6), art_rgb(13, 17, 6), art_rgb(11, 15, 5), art_rgb(15, 15, 8)};
    // Hashing the position scatters the four tones yet gives a pixel the same one on every run;
    // (0, 0) hashes to 0 and takes the first.
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u;
    return tones[(h >> 7) & 3];
}

void encode_isometric(const ArtImage& image, ImageRecord* r, std::vector<uint8_t>* out) {
    int n = image.tiles;
    // Footprint pixels are cleared in this copy only; the diamonds are read from the untouched
    // image.
    std::vector<uint16_t> top = image.pixels;
    std::vector<uint16_t> tile(ISO_TILE_PIXELS);
    for (int i = 0; i < n * n; i++) {
        int32_t bx, by;
        art_footprint_box(image, i, &bx, &by);
        for (int row = 0; row < ISO_TILE_HEIGHT; row++)
            for (int c = 0; c < iso_row_length(row); c++) {
                size_t at = size_t(by + row) * size_t(image.width) + size_t(bx + iso_row_start(row) + c);
                uint16_t p = image.pixels[at];
                tile[size_t(iso_row_offset(row) + c)] = p == ART_CLEAR ? open_ground(bx + iso_row_start(row) + c, by + row) : p;
                top[at] = ART_CLEAR;  // the top part leaves the footprint to the diamonds
            }
        append_pixels(out, tile.data(), tile.size());
    }
    r->kind = IMAGE_KIND_ISOMETRIC;
    // A one-tile picture 40 rows high has 40 - 16 = 24 top rows: 10 above the footprint and 14
    // beside its narrowing upper half.
    int32_t top_rows = image.height - (15 * n + 1);
    if (image.height > 30 * n) {
        r->has_top = 1;
        r->footprint_length = n * n * ISO_TILE_BYTES;
        append_rle(out, top.data(), image.width, top_rows);
    }
}

}  // namespace

// rle, has_top and footprint_length are set only where they apply, so the record must arrive
// zeroed.
void graphics_encode(const ArtImage& image, ImageRecord* r, std::vector<uint8_t>* out) {
    size_t start = out->size();
    r->width = int16_t(image.width);
    r->height = int16_t(image.height);
    r->sprite_offset_x = image.sprite_offset_x;
    r->sprite_offset_y = image.sprite_offset_y;
    r->anim_frames = image.anim_frames;
    r->anim_speed = image.anim_speed;
    r->anim_reverses = image.anim_reverses;
    switch (image.kind) {
    case ArtKind::Tile:
        encode_isometric(image, r, out);
        break;
    case ArtKind::Sprite:
    case ArtKind::Glyph:
        r->kind = image.kind == ArtKind::Glyph ? IMAGE_KIND_COLOUR : IMAGE_KIND_SPRITE;
        r->rle = 1;
        append_rle(out, image.pixels.data(), image.width, image.height);
        break;
    case ArtKind::Plain:
        r->kind = IMAGE_KIND_SPRITE;
        append_pixels(out, image.pixels.data(), image.pixels.size());
        break;
    default:
        r->kind = 1;  // opaque rectangle
        append_pixels(out, image.pixels.data(), image.pixels.size());
        break;
    }
    // Measured from start, because out may already hold earlier pictures.
    r->length = int32_t(out->size() - start);
}
