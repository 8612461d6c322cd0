#include "figures/route.h"

#include "figures/figure.h"

void figure_release_route(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f) return;
    // A route id from a saved game may lie outside the pool: forget it only.
    if (f->route_id > 0 && f->route_id < ROUTE_CAPACITY && figure_route_owner[f->route_id] == id)
        figure_route_owner[f->route_id] = 0;
    f->route_id = 0;
}

void figure_route_pool_release_orphans() {
    for (int32_t r = 1; r < ROUTE_CAPACITY; r++) {
        int32_t owner = figure_route_owner[r];
        if (owner == 0) continue;
        const FigureRecord* f = figure_get(owner);
        if (!f || f->state != FIGURE_STATE_ALIVE || f->route_id != r) figure_route_owner[r] = 0;
    }
}
