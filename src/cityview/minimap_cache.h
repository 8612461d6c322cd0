// The minimap's kept picture: what the last draw painted, and which of its
// pixels it wrote, so that a draw after a few changed tiles paints only the
// cells around them. Shared by the two files of the minimap only.
#pragma once
#include <cstddef>
#include <cstdint>

struct MinimapBox {
    int32_t x, y, w, h;  // top-left pixel, cells across, rows
    bool operator==(const MinimapBox&) const = default;
};
// Back-buffer pixels a paint may write; right and bottom exclusive.
struct MinimapClip {
    int32_t x0, y0, x1, y1;
};

// Paints the cells of the box (after place_window) that fall in the clip.
void minimap_paint(const MinimapBox& box, const MinimapClip& clip);
// What of a tile besides its grids the minimap shows: the figure class in the
// high nibble, and for a building tile its kind (1 no record, 2 fort ground,
// 3 house, 4 reservoir, 5 any other) in the low one.
uint8_t minimap_tile_kind(size_t tile);
// The picture an anchor of that size and kind paints, 0 for its swatch alone.
int32_t minimap_picture_of(uint8_t tile_bits, uint8_t kind);
// The swatch colours a draw would use, as count values; returns how many it wrote.
int minimap_palette_key(uint16_t* key, int32_t count);

// Draws the box from the kept picture, painting first what changed since; 0
// when the box cannot be kept (then the caller paints it whole).
int minimap_cached_draw(const MinimapBox& box);
// Forgets the kept picture: the next draw paints whole.
void minimap_cache_clear();
