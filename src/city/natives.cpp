#include "city/natives.h"

// stub: replaced when its module is built
void natives_update() {}
void natives_create_from_map() {}  // stub: replaced when its module is built
