// What the figures that carry goods share: removal, walking to a tile, the
// cart drawn beside its pusher, and the pictures of carts by their load.
#pragma once
#include <cstdint>

#include "figures/figure.h"

inline void figure_mark_removed(FigureRecord& f) { f.state = FIGURE_STATE_REMOVE; }
void figure_set_destination(FigureRecord& f, int32_t x, int32_t y);
// Where a cart, a horse team or a load is drawn beside its figure, by the
// direction 0..7 it is drawn facing.
void figure_set_cart_offset(FigureRecord& f, int32_t drawn_direction);
// The first picture of one load of a resource on a cart (the empty cart for
// resource 0); the drawn direction is added to it.
int32_t figure_cart_one_load(int32_t resource);
