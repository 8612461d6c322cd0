#include "figures/figure_action.h"

#include "figures/map_flag.h"
#include "figures/river_drifter.h"

namespace {

void figure_action_none() {}

constexpr std::array<FigureAction, FIGURE_TYPE_COUNT> make_table() {
    std::array<FigureAction, FIGURE_TYPE_COUNT> t{};
    for (auto& a : t) a = figure_action_none;
    t[FIGURE_MAP_FLAG] = figure_action_map_flag;
    t[FIGURE_RIVER_DRIFTER] = figure_action_river_drifter;
    t[FIGURE_FISHING_MARKER] = figure_action_fishing_marker;
    return t;
}

}  // namespace

const std::array<FigureAction, FIGURE_TYPE_COUNT> figure_action_table = make_table();

FigureAction figure_action_for(int32_t type) {
    if (type < 0 || type >= FIGURE_TYPE_COUNT) return figure_action_none;
    return figure_action_table[static_cast<size_t>(type)];
}
