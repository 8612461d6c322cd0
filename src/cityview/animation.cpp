#include "cityview/animation.h"

// stub: replaced when its module is built
void anim_timers_update() {}
void anim_timers_reset() {}  // stub: replaced when its module is built
