// The count of building tiles without a building that the citizen grid build
// repaired; kept by the routing grids, logged at exit.
#pragma once
#include <cstdint>

extern int32_t map_orphan_tiles_removed;
