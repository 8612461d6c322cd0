#include "city/citysound.h"

// stub: replaced when its module is built
void citysound_tick() {}
