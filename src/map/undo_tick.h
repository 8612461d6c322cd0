// The countdown of the construction undo. Run by the frame driver's tick.
#pragma once
#include <cstdint>

void undo_tick();
// Set by the map events: 1 while an earthquake is under way, which ends the
// chance to undo.
extern int32_t (*undo_earthquake_active_hook)();
