// The draw passes of the normal city view, back to front: the ground pass
// (every footprint image), the row pass (building tops with decorations,
// figures, animation sprites and bridges, one screen row at a time), the late
// pass (figures drawn above everything, the hippodrome top), the developer
// tile values and the construction cost label. Run by cityview_draw inside
// the view's clip rectangle; the cost label by the window's foreground.
#pragma once
#include <cstdint>

struct ViewCell;

// Figure drawing mode of the row and late passes.
inline constexpr int32_t CITYVIEW_FIGURES_ALL = 0;
inline constexpr int32_t CITYVIEW_FIGURES_OVERLAY = 9999;  // any other value: one figure id

// Screen position of the cell of build_start_grid_offset, when the ground
// pass met it (read by the construction preview).
extern int32_t build_start_screen_x;
extern int32_t build_start_screen_y;

// The row pass (normal or overlay) begins a frame's list of the figures the
// late pass draws above everything (in flight, or leaving a building) and
// notes them, in drawing order, as it walks each tile's list; the late pass
// draws from that list, or walks the lists itself when no row pass noted
// them or the list ran over.
void cityview_late_figures_begin();
void cityview_late_figures_note(int32_t figure_id, int32_t row, int32_t col);
// The normal row pass met the anchor of a hippodrome, whose top the late
// pass draws; without one that pass has nothing to draw but noted figures.
void cityview_late_hippodrome_note();

void cityview_draw_ground();
void cityview_draw_rows(int32_t mode);
void cityview_draw_bridge(int32_t x, int32_t y, int32_t grid_offset);
void cityview_draw_late(int32_t mode);
void cityview_draw_debug_values();
void cityview_draw_debug_value(int32_t x, int32_t y, int32_t grid_offset);
void cityview_draw_cost_label();

// One figure whose tile's cell is drawn at (x, y) (figure_draw.cpp).
void cityview_draw_figure(int32_t figure_id, int32_t x, int32_t y, int32_t mode);

// The top-left corner of the whole picture of image id anchored by a cell
// at (x, y) with a footprint of n tiles.
int32_t cityview_picture_top(int32_t id, int32_t y, int32_t n);
