// The map's marker figures: the 25 map flags that stand on the scenario's
// special points in the editor, and the fishing markers that circle their
// fishing point in the game. Entries of the figure action table.
#pragma once
#include <cstdint>

// Flag number n (1..25) -> the point it marks: 1 earthquake, 2 entry, 3 exit,
// 4..11 invasion points, 12 river entry, 13 river exit, 14..21 fishing points,
// 22..25 herd points. 0 for a number outside that range.
int map_flag_point(int32_t n, int32_t* x, int32_t* y);

void figure_action_map_flag();
void figure_action_fishing_marker();
