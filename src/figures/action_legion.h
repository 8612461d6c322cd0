// The city's legion soldiers and their standards: each soldier walks to its
// place in the legion's layout at the fort or at the ordered tile, stands,
// throws javelins or engages neighbours, chases enemies, trains at the
// academy, leaves for a distant battle and returns, or is disbanded. The
// formation pass gives the orders; these carry them out tick by tick.
#pragma once
#include <cstdint>

void figure_action_legion_soldier();
void figure_action_legion_standard();
// The ring tile (dx, dy) of a reroute index 1..168 around a place; (0, 0) for others.
struct RerouteOffset {
    int32_t x, y;
};
RerouteOffset figure_reroute_offset(int32_t index);
