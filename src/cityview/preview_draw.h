// The ghost drawers of the construction preview and the helpers they share:
// the generic drawer of most tools and the drawers of the tools with a shape
// or rule of their own. Called by cityview_draw_preview with the cursor tile
// and the screen position of its diamond.
#pragma once
#include <cstdint>

struct PreviewPoint {
    int32_t x, y;
};

// Position of footprint tile k from the cursor cell's diamond at p.
PreviewPoint preview_screen(PreviewPoint p, int32_t k);
int preview_money_blocks();
// 1 when the tile is off the map, has a bit of mask, or (figures_block) a figure.
int preview_tile_blocks(int32_t x, int32_t y, uint16_t mask, int figures_block);
void preview_outline(PreviewPoint p, int red);
// An image and its top, tinted green.
void preview_image(int32_t id, PreviewPoint p);
void preview_sprite(int32_t id, PreviewPoint p);

void preview_draw_generic(int32_t tool, int32_t x, int32_t y, PreviewPoint p);
void preview_draw_road(int32_t x, int32_t y, PreviewPoint p);
void preview_draw_aqueduct(int32_t x, int32_t y, PreviewPoint p);
void preview_draw_reservoir(int32_t x, int32_t y, PreviewPoint p);
void preview_draw_fountain(int32_t x, int32_t y, PreviewPoint p);
void preview_draw_baths(int32_t x, int32_t y, PreviewPoint p);
void preview_draw_bridge(int tall, int32_t x, int32_t y, PreviewPoint p);
void preview_draw_fort(int32_t x, int32_t y, PreviewPoint p);
void preview_draw_hippodrome(int32_t x, int32_t y, PreviewPoint p);
void preview_draw_waterside(int32_t tool, int32_t x, int32_t y, PreviewPoint p);
void preview_draw_dock(int32_t x, int32_t y, PreviewPoint p);
void preview_draw_ramp(int32_t x, int32_t y, PreviewPoint p);
