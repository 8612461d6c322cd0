/*
 * Plain storage for three independent switches, all starting at 0.
 */
#include "city/dev_switches.h"

int32_t dev_switch_a;
int32_t dev_switch_b;
int32_t dev_switch_c;
