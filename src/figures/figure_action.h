// The per-type figure actions: one entry per FigureType, each acting on
// figure_current_id. Run by the figure tick; types whose behaviour is not
// built yet have actions that do nothing.
#pragma once
#include <array>
#include <cstdint>

#include "figures/figure.h"

using FigureAction = void (*)();
extern const std::array<FigureAction, FIGURE_TYPE_COUNT> figure_action_table;

// The action of a type read from a record; the empty action for a value
// outside the table.
FigureAction figure_action_for(int32_t type);
