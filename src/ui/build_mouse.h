// Construction mouse handling: the drag state (building_in_progress lives
// with the construction state). The speed gate runs no tick while a drag is
// in progress.
#pragma once
#include <cstdint>

#include "map/construction.h"
