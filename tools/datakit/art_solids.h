// Isometric solids the buildings are drawn from: the ground diamond of a
// footprint, walled blocks, hipped roofs, domes, courtyards, columns and
// flags, lit from the left. Shared by every file that draws a building.
#pragma once
#include <cstdint>

#include "art.h"

struct Rgb {
    int r, g, b;
};

// c scaled by num / den, each channel held to 0..31.
uint16_t tone(Rgb c, int num = 1, int den = 1);

inline constexpr Rgb plaster{29, 25, 17}, marble{30, 30, 28}, stone{19, 18, 16}, ochre{27, 20, 10}, wood{17, 11, 5},
    tiles{25, 9, 5}, water{7, 14, 28}, sand{27, 24, 15}, thatch{22, 17, 8}, gold{30, 24, 6};

// A diamond on the ground: centre and half sizes.
struct Ground {
    int32_t cx, cy, hw, hh;
};

// The footprint diamond of an isometric image.
Ground ground_of(const ArtImage& im);
// g shrunk by inset pixels on each side and moved by (dx, dy).
Ground inner(Ground g, int32_t inset, int32_t dx = 0, int32_t dy = 0);
bool in_diamond(int32_t x, int32_t y, Ground g);
void diamond(ArtImage& im, Ground g, uint16_t c);
// A walled block on base g, height pixels high, with a flat top in top_colour.
// Columns: light pilasters every six pixels along both walls.
void block(ArtImage& im, Ground g, int32_t height, Rgb wall, uint16_t top_colour, bool columns = false);
// A hipped roof of tiles rising peak pixels above the top of a block on base g.
void hipped_roof(ArtImage& im, Ground g, int32_t base_height, int32_t peak, Rgb roof);
// A gabled roof over a block on base g whose top is base_height up: its ridge
// runs towards the lower right, ending in a triangular gable on the shaded
// right-hand front in gable_colour.
void gabled_roof(ArtImage& im, Ground g, int32_t base_height, int32_t peak, Rgb roof, uint16_t gable_colour);
// A dome of radius r on the point (cx, cy).
void dome(ArtImage& im, int32_t cx, int32_t cy, int32_t r, Rgb c);
// A courtyard: walls of thickness t around an open ground of the given colour.
void courtyard(ArtImage& im, Ground g, int32_t height, int32_t t, Rgb wall, uint16_t floor);
// A flag on a pole standing at (x, y).
void flag(ArtImage& im, int32_t x, int32_t y, uint16_t c);
// A free-standing round column standing at (x, y), height pixels high.
void column(ArtImage& im, int32_t x, int32_t y, int32_t height, Rgb c);
// A row of columns along the two front edges of g (the lit left and the
// shaded right), every step pixels, height pixels high.
void colonnade(ArtImage& im, Ground g, int32_t height, int32_t step, Rgb c);
