/*
 * Holds the routes' directions and owners, where owner 0 marks a free route.
 */
#include "map/route_table.h"

#include <cstring>

uint8_t figure_route_dirs[ROUTE_CAPACITY][ROUTE_STEPS];
int16_t figure_route_owner[ROUTE_CAPACITY];

void figure_route_pool_clear() {
    std::memset(figure_route_dirs, 0, sizeof figure_route_dirs);
    std::memset(figure_route_owner, 0, sizeof figure_route_owner);
}

int32_t figure_route_pool_count_free() {
    int32_t n = 0;
    // Route 0 is left out, so a cleared pool counts 599.
    for (int32_t r = 1; r < ROUTE_CAPACITY; r++) n += figure_route_owner[r] == 0;
    return n;
}
