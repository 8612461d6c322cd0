#include "map/events.h"

// stub: replaced when its module is built
void event_earthquake_tick() {}
void event_gladiator_revolt_tick() {}
void event_dated_message_tick() {}
void event_random_tick() {}  // stub: replaced when its module is built
