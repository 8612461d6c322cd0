// The count of building tiles without a building that the citizen grid build
// repaired; logged at exit.
#pragma once
#include <cstdint>

// stub: replaced when its module is built
extern int32_t map_orphan_tiles_removed;
