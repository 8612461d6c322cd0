#include "map/routing_orphans.h"

// stub: replaced when its module is built
int32_t map_orphan_tiles_removed;
