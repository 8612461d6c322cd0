// Shared painting of the terrain art: ground colours, noise, the grid position
// of every pixel of a tile or footprint picture, and the screen-side neighbour
// patterns that the map's pattern tables give each image. Used by
// art_terrain.cpp (natural ground) and art_terrain_ways.cpp (roads, walls,
// aqueducts).
#pragma once
#include <algorithm>
#include <cstdint>

#include "art.h"
#include "graphics/iso_blit.h"
#include "map/terrain_patterns.h"

struct Colour {
    float r, g, b;  // 0..1
};
Colour colour_mix(Colour a, Colour b, float t);
Colour colour_shade(Colour c, float f);
uint16_t colour_pixel(Colour c);

uint32_t terrain_hash(int32_t x, int32_t y, int32_t seed);
float terrain_rand(int32_t x, int32_t y, int32_t seed);  // 0..1 per pixel
// Smooth noise of the tile-unit position, 0..1.
float terrain_noise(float x, float y, int32_t seed);

Colour grass_colour(float gx, float gy, int32_t seed, int climate, int alt);
// The same with its patches scaled by envelope, which must fall to 0 on the
// outer edges of the picture (blocks pass their own).
Colour grass_colour_in(float gx, float gy, int32_t seed, int climate, int alt, float envelope);

// The neighbour pattern an image of a pattern table stands for, turned into
// the sides of the picture (index 0 the up-right side, clockwise, as N..NW at
// orientation 0): 0 absent, 1 present, 2 any. Returns 0 when no record of the
// table gives that image; *variant is the image's place among its record's
// variants.
int terrain_pattern_of_image(const TerrainPattern* table, int count, int offset, uint8_t sides[8], int* variant);

// Distance in tile units from (gx, gy) of one tile to the nearest of the
// sides and corners marked in sides[] (value 1): sides are measured straight
// to the edge, corners round from the corner point; 9 when none is marked.
float terrain_distance_to(const uint8_t sides[8], float gx, float gy);

// Calls paint(gx, gy) for every ground pixel of the picture, with (gx, gy) the
// pixel's place on the grid in tile units from the footprint's north-west
// corner as drawn at view orientation 0 (north up-right, east down-right).
// The painter returns the pixel's colour.
template <typename F>
void terrain_paint_ground(ArtImage& image, F paint) {
    int n = image.tiles < 1 ? 1 : image.tiles;
    int32_t ref_x = 30 * (n - 1), ref_y = image.height - 30 * n;
    for (int i = 0; i < n * n; i++) {
        int32_t bx, by;
        art_footprint_box(image, i, &bx, &by);
        int32_t diff = (bx - ref_x) / 30, sum = (by - ref_y) / 15;  // tx - ty, tx + ty
        float tx = float((sum + diff) / 2), ty = float((sum - diff) / 2);
        for (int row = 0; row < ISO_TILE_HEIGHT; row++)
            for (int c = 0; c < iso_row_length(row); c++) {
                int32_t px = bx + iso_row_start(row) + c, py = by + row;
                float a = (float(px - bx) + 0.5f - 29.0f) / 29.0f, b = (float(row) + 0.5f - 15.0f) / 15.0f;
                // Kept inside the tile: a pixel on the outline that fell a hair
                // outside would take the far side's colour, a dotted seam.
                float gx = std::clamp((a + b + 1.0f) / 2.0f, 0.001f, 0.999f);
                float gy = std::clamp((b - a + 1.0f) / 2.0f, 0.001f, 0.999f);
                art_put(image, px, py, colour_pixel(paint(tx + gx, ty + gy)));
            }
    }
}
