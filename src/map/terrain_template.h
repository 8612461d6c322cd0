// Terrain templates: the 34 square maps of the 8-bit picture zvmaps.bmp, one
// palette index a tile, imported into the grids or exported from them. Called
// by the template-number popup and the editor's import and export items.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "map/grid.h"

inline constexpr int32_t MAP_TEMPLATE_COUNT = 34;
inline constexpr int32_t MAP_TEMPLATE_WIDTH = 1000;      // pixels in every row of the picture
inline constexpr int32_t MAP_TEMPLATE_ROWS = 930;        // rows the rectangles need
inline constexpr size_t MAP_TEMPLATE_FILE_MAX = 1500000;  // the picture's buffer
inline constexpr const char* MAP_TEMPLATE_FILE = "zvmaps.bmp";

// Pixel codes of the picture.
enum TemplatePixel : uint8_t {
    TEMPLATE_PLAIN = 2,
    TEMPLATE_PLAIN_ALT = 3,
    TEMPLATE_WATER = 4,
    TEMPLATE_ROAD = 8,
    TEMPLATE_SHRUB = 9,
    TEMPLATE_TREE = 11,
    TEMPLATE_ROCK = 16,
};

struct TemplateOrigin {
    int16_t x, y;  // top-left pixel, rows counted from the top
};
extern const std::array<MapGeometry, MAP_TEMPLATE_COUNT> map_templates;
extern const std::array<TemplateOrigin, MAP_TEMPLATE_COUNT> map_template_origins;

// Reads and checks the picture, then makes template n the map: geometry (also
// the editor scenario's geometry fields), terrain, images, view table, camera
// limits and routing grids. 0, with grids and geometry untouched and a log
// line, for n out of range or a missing, oversized or malformed picture.
int map_import_template(int32_t n);
// Writes the tiles of the current map into rectangle n of the picture and
// saves it at its old length; nothing else of the picture changes. 0 (file
// untouched, logged) as for the import.
int map_export_template(int32_t n);

// The tile a pixel code stands for, and the code a tile is written as.
void map_template_set_tile(int32_t offset, uint8_t pixel);
uint8_t map_template_pixel_of(int32_t offset);

// Checks a whole picture file image for template n: 8-bit, uncompressed,
// MAP_TEMPLATE_WIDTH wide, bottom-up with the rectangle's rows inside the
// file. Returns the byte index of the picture's top row, or -1 (logged).
int64_t map_template_check(const uint8_t* file, size_t size, int32_t n);
