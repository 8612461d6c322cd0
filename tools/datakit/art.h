// The art of the graphics kit: each image is drawn as a whole picture of 5-5-5
// pixels into an ArtImage, which the graphics step then cuts and encodes into
// the index's formats (diamonds, footprints, top parts, run-length rows).
// Every group gets placeholder art; a topic replaces it by adding one row to
// art_hooks[] (art_hooks.cpp) and its own file art_<topic>.cpp.
#pragma once
#include <cstdint>
#include <vector>

// 5-5-5 value of a transparent pixel (the key colour of the pixel files).
inline constexpr uint16_t ART_CLEAR = 0xF81F;

enum class ArtKind {
    Tile,     // isometric: N x N diamonds (art_tiles), taller than 30N: with a top part
    Sprite,   // run-length, ART_CLEAR transparent
    Plain,    // plain pixels, ART_CLEAR transparent
    Opaque,   // plain pixels, every pixel drawn when unclipped
    Glyph,    // run-length; only the shape counts, drawn in the text colour
    Picture,  // external picture read when drawn
    Wide,     // external picture wider than small displays, in its own file
    Empire,   // the empire map picture (The_empire.555)
    Outside,  // run-length sprite in the climate's own external file, read when drawn
};

struct ArtImage {
    int group = 0;
    int index = 0;    // position inside the group
    int climate = 0;  // 0 central, 1 north, 2 south
    const char* use = "";  // the group table's description of this run
    ArtKind kind = ArtKind::Sprite;
    int tiles = 0;  // footprint size N of isometric images
    int32_t width = 0, height = 0;
    std::vector<uint16_t> pixels;  // width x height, row by row
    int16_t sprite_offset_x = 0, sprite_offset_y = 0, anim_frames = 0;
    uint8_t anim_speed = 0, anim_reverses = 0;
};

// Fills one image. The size and kind come from the group table; sprites,
// plain, opaque and glyph images may change their size with art_resize.
using ArtFill = void (*)(ArtImage& image);

struct ArtHook {
    int first_group, last_group;
    ArtFill fill;
};
extern const ArtHook art_hooks[];
extern const int art_hook_count;

// Declares the topic's function where the row stands, so that adding a topic
// is one row: ART_HOOK(16, 16, art_fonts) with art_fonts in art_fonts.cpp.
#define ART_HOOK(first, last, fn) {first, last, [](ArtImage& image) { void fn(ArtImage&); fn(image); }}

// Drawing helpers; everything outside the picture is skipped.
void art_resize(ArtImage& image, int32_t width, int32_t height);
void art_clear(ArtImage& image, uint16_t colour);
void art_put(ArtImage& image, int32_t x, int32_t y, uint16_t colour);
void art_fill_rect(ArtImage& image, int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour);
void art_frame_rect(ArtImage& image, int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour);
// Filled shapes for drawing pictures: a disc, a line of the given thickness, a
// triangle, and an arc of a circle from angle a0 to a1 in degrees (0 east, 90 south).
void art_disc(ArtImage& image, int32_t cx, int32_t cy, int32_t r, uint16_t colour);
// A disc a little fuller at its four edges (r * r + r / 2), and an ellipse of half-axes rx, ry.
void art_round_disc(ArtImage& image, int32_t cx, int32_t cy, int32_t r, uint16_t colour);
void art_ellipse(ArtImage& image, int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint16_t colour);
// 1 when (dx, dy) from an ellipse's centre lies inside it (radii rx, ry).
inline bool art_in_ellipse(int32_t dx, int32_t dy, int32_t rx, int32_t ry) {
    return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
}
void art_line(ArtImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t thick, uint16_t colour);
void art_triangle(ArtImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                  uint16_t colour);
void art_arc(ArtImage& image, int32_t cx, int32_t cy, int32_t r, int32_t a0, int32_t a1, int32_t thick, uint16_t colour);
// The 58 x 30 diamond whose box has its top-left corner at (x, y).
void art_fill_diamond(ArtImage& image, int32_t x, int32_t y, uint16_t colour);
// Box (top-left corner) of diamond i in data order of an N x N footprint.
void art_footprint_box(const ArtImage& image, int i, int32_t* x, int32_t* y);
// Decimal digits in a 3 x 5 pixel font scaled by scale, centred on (cx, cy).
void art_draw_number(ArtImage& image, int32_t cx, int32_t cy, int value, int scale, uint16_t colour);
uint16_t art_rgb(int r, int g, int b);  // 0..31 each
// The colour of a group's placeholders (never magenta, never the key).
uint16_t art_group_colour(int group, int climate);
// The default art: a flat shape in the group's colour showing its number.
void art_placeholder(ArtImage& image);
