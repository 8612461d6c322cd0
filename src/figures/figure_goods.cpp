/*
 * Writes destinations and cart offsets into a figure's narrow record fields and works out which
 * cart picture shows a resource.
 */
#include "figures/figure_goods.h"

#include "city/storage.h"
#include "figures/action_migrant.h"
#include "figures/figure_image.h"
#include "graphics/image_groups.h"

void figure_set_destination(FigureRecord& f, int32_t x, int32_t y) {
    f.destination_x = static_cast<uint8_t>(x);
    f.destination_y = static_cast<uint8_t>(y);
}

void figure_set_cart_offset(FigureRecord& f, int32_t drawn_direction) {
    // The mask keeps the index in 0..7, so 9 reads entry 1.
    const CartOffset& o = figure_cart_offsets[drawn_direction & 7];
    f.cart_offset_x = static_cast<int8_t>(o.x);
    f.cart_offset_y = static_cast<int8_t>(o.y);
}

int32_t figure_cart_one_load(int32_t resource) {
    int32_t base = figure_image_group(IMAGE_GROUP_CARTS);
    if (resource <= 0) return base;
    // Eight pictures per resource: resource 3 starts 24 after the base, plus its own offset.
    return base + 8 * resource + resource_image_offset(resource, 1);
}
