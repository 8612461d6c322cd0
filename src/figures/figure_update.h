// The per-tick figure update. Run by the frame driver's tick in both modes.
#pragma once
#include "figures/figure_tick.h"
