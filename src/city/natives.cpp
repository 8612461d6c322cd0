#include "city/natives.h"

// stub: replaced when its module is built
void natives_update() {}
