// The per-tick figure update. Run by the frame driver's tick in both modes.
#pragma once

void figure_update_all();
