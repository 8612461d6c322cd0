// Construction mouse handling: the drag state. The speed gate runs no tick
// while a drag is in progress.
#pragma once
#include <cstdint>

extern int32_t building_in_progress;
