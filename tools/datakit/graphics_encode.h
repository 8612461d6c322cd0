// Turns a drawn ArtImage into an image record and the bytes of its pixel data
// in the index's formats. Used by the graphics step.
#pragma once
#include <vector>

#include "art.h"
#include "graphics/image_index.h"

// Fills kind, size, flags and length of record and appends the data to out.
// Isometric pictures are cut into diamonds in data order, and their rows above
// the footprint's widest rows become the run-length top part.
void graphics_encode(const ArtImage& image, ImageRecord* record, std::vector<uint8_t>* out);
