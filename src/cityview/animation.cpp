#include "cityview/animation.h"

uint8_t anim_timer_due[51];  // stub: replaced when its module is built

// stub: replaced when its module is built
void anim_timers_update() {}
void anim_timers_reset() {}  // stub: replaced when its module is built
