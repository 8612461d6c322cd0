/*
 * Defines the two shared view values, both starting at 0.
 */
#include "map/view_orientation.h"

int32_t cityview_orientation = 0;
int32_t cityview_last_rotation_dir = 0;
