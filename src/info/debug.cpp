#include "info/debug.h"

// stub: replaced when its module is built
void debug_network_info_draw() {}
