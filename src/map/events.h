// Map events: earthquake, gladiator revolt and dated messages. Ticked by the
// frame driver's simulation tick.
#pragma once

void event_earthquake_tick();
void event_gladiator_revolt_tick();
void event_dated_message_tick();
// One random scenario event, run in the month step.
void event_random_tick();
