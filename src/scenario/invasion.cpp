#include "scenario/invasion.h"

// stub: replaced when its module is built
void invasion_setup() {}
void invasion_monthly() {}
int invasion_spawn_curse() { return 0; }
