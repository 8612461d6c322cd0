// Figures and their routes in the saved route pool (map/route_table.h): a
// figure releases its route on arrival or deletion, and a load frees the
// routes whose owners are gone.
#pragma once
#include <cstdint>

#include "map/route_table.h"

// Frees the figure's route (when it still owns it) and forgets the route id.
void figure_release_route(int32_t id);
// After a load: frees routes whose owner is not alive or holds another route.
void figure_route_pool_release_orphans();
