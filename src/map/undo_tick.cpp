#include "map/undo_tick.h"

// stub: replaced when its module is built
void undo_tick() {}
