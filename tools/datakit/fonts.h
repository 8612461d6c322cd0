// FreeType text for the kit's art: the glyphs of the ten fonts (art_fonts) and
// smooth text laid over pictures such as the title and loading pictures.
#pragma once
#include <cstdint>

#include "art.h"

void art_fonts(ArtImage& image);
// over laid on under with coverage alpha 0..255 (5-5-5 pixels; a clear pixel
// takes over only where the coverage is at least half).
uint16_t art_mix(uint16_t under, uint16_t over, int alpha);
// Width in pixels of Latin-1 text in a DejaVu face (file name) at a pixel size.
int32_t art_text_width(const char* face, int pixels, const char* text);
// Draws Latin-1 text with its left end at x and its baseline at y, blending the
// anti-aliased edges into the picture.
void art_text(ArtImage& image, const char* face, int pixels, int32_t x, int32_t y, const char* text, uint16_t colour);
