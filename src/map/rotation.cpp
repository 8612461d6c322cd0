#include "map/rotation.h"

#include "map/footprint.h"

// stub: replaced when its module is built
void map_rebuild_after_rotation() { footprint_anchors_refresh(); }
