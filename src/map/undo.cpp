#include "map/undo.h"

// stub: replaced when its module is built
int32_t undo_ready;
int32_t undo_valid;

int undo_contains_building(int32_t) { return 0; }  // stub: replaced when its module is built
