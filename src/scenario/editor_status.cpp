#include "scenario/editor_status.h"

// stub: replaced when its module is built
void editor_status_box_draw() {}
