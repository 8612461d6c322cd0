// River drifters: twenty pieces of flotsam that float one after another from
// the river entry to the river exit and start over, in the editor and the
// game. An entry of the figure action table.
#pragma once

inline constexpr unsigned char ACTION_DRIFTER_WAITING = 128;
inline constexpr unsigned char ACTION_DRIFTER_DRIFTING = 129;
inline constexpr unsigned char ACTION_DRIFTER_FINISHED = 130;

void figure_action_river_drifter();
