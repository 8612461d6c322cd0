// Isometric blitters: one 58 x 30 diamond whole, by halves or by side parts,
// plain or ANDed with image_tint_mask, and footprints of 2 x 2 to 5 x 5
// diamonds. Called by image_draw, and by the ground pass for whole diamonds
// by halves; the current blit gives the place.
#pragma once
#include <cstdint>

inline constexpr int ISO_TILE_WIDTH = 58;
inline constexpr int ISO_TILE_HEIGHT = 30;
inline constexpr int ISO_TILE_PIXELS = 900;
inline constexpr int ISO_TILE_BYTES = 1800;

// Start column and pixel count of diamond row r (0..29).
constexpr int iso_row_start(int r) { return r < 15 ? 28 - 2 * r : 2 * (r - 15); }
constexpr int iso_row_length(int r) { return r < 15 ? 2 + 4 * r : 2 + 4 * (29 - r); }
// Position of row r's first pixel in the 900 pixels of a diamond.
constexpr int iso_row_offset(int r) { return r <= 15 ? 2 * r * r : 900 - 2 * (30 - r) * (30 - r); }

// clip_y is CLIP_WHOLE, CLIP_CUT_TOP or CLIP_CUT_BOTTOM. Pixels that would
// fall outside the clip rectangle are never written.
void iso_draw_tile(const uint8_t* data, uint8_t clip_y);
// A whole untinted diamond whose box's corner at (x, y) the caller has found
// inside the clip; the current blit is left as it is.
void iso_draw_tile_at(const uint8_t* data, int32_t x, int32_t y);
// Rows 0..14 or 15..29 of such a diamond, box corner at (x, y).
void iso_draw_tile_upper_at(const uint8_t* data, int32_t x, int32_t y);
void iso_draw_tile_lower_at(const uint8_t* data, int32_t x, int32_t y);
void iso_draw_tile_tinted(const uint8_t* data, uint8_t clip_y);
void iso_draw_tile_right_part(const uint8_t* data, uint8_t clip_y);
void iso_draw_tile_right_part_tinted(const uint8_t* data, uint8_t clip_y);
void iso_draw_tile_left_part(const uint8_t* data, uint8_t clip_y);
void iso_draw_tile_left_part_tinted(const uint8_t* data, uint8_t clip_y);
// The N x N diamonds at data, the footprint's top diamond box at (blit_x, blit_y); return 58.
int iso_draw_footprint(const uint8_t* data, int n);
int iso_draw_footprint_2(const uint8_t* data);
int iso_draw_footprint_3(const uint8_t* data);
int iso_draw_footprint_4(const uint8_t* data);
int iso_draw_footprint_5(const uint8_t* data);
