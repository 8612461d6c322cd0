// Shared set-up of the graphics tests: a back buffer with guard words around
// it, a clip rectangle, and images placed straight into the index.
#pragma once
#include <cstdint>
#include <vector>

#include "graphics/image_index.h"

inline constexpr uint16_t GUARD_WORD = 0xA5A5;

struct TestScreen {
    std::vector<uint16_t> memory;  // guard, width x height pixels, guard
    int32_t guard = 0;
    ~TestScreen();  // leaves no back buffer behind
};

// Sets the display globals to a w x h buffer (clip rectangle the whole screen)
// filled with a pattern and surrounded by guard words.
void screen_setup(TestScreen* s, int32_t w, int32_t h, int32_t guard = 4096);
int screen_guards_intact(const TestScreen& s);
// The kit copied into the current folder and its graphics loaded anew onto a
// w x h screen in 5-5-5: 1 when they load.
int kit_graphics_load(TestScreen* s, int32_t w, int32_t h);
std::vector<uint16_t> screen_copy();
// The stored bytes of image id as the program holds them once loaded: from the
// main pixel data, or for an external picture as read from its file; nullptr
// when it has none. *bytes gets their count.
const uint8_t* kit_image_bytes(int32_t id, int32_t* bytes);

// Clears the index and gives image_pixels a zeroed buffer.
void images_reset();
// Places data at the next free offset of image_pixels and stores the record
// (offset filled in) as image id.
void image_put(int32_t id, ImageRecord record, const std::vector<uint8_t>& data);
ImageRecord record_of(uint8_t kind, int16_t width, int16_t height, int32_t length);

// Bytes of 16-bit pixels.
std::vector<uint8_t> pixel_bytes(const std::vector<uint16_t>& pixels);
