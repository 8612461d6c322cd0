// The countdown of the construction undo. Run by the frame driver's tick.
#pragma once

void undo_tick();
