// The orientation the city view shows the map in: 0, 2, 4 or 6. Owned by the
// view (rotation, new map, load), read by the map code whose pictures and
// passability turn with it: footprint anchors, building images, walls.
#pragma once
#include <cstdint>

extern int32_t cityview_orientation;
// The way the view turned last: 0 right, 1 left. Set by the side panel's
// rotate buttons; the bridge pieces are recoded by it.
extern int32_t cityview_last_rotation_dir;
