/*
 * Starts as saved, since nothing has been edited at start-up.
 */
#include "map/map_saved.h"

int32_t mapfile_saved = 1;
