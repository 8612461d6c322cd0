// The three developer switches (0 or 1). Switch a stops the fire and
// collapse job and keeps an empty plot a plot when immigrants move in; the
// developer toggles flip them, and nothing in the interface fires those.
#pragma once
#include <cstdint>

extern int32_t dev_switch_a;
extern int32_t dev_switch_b;
extern int32_t dev_switch_c;
