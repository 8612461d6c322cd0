// An empty 40 x 40 map in the player's city, as a figure test starts from: no
// building, figure, route or formation of an earlier test, the view unturned
// and the city's counts as a program just started holds them.
#pragma once
#include <cstdint>

void open_land();
// The same land with no invasion's tables left and the routes of every kind
// of walker built over it, as the armies' tests start from.
void open_land_routed();
// One step of the figure's own action, as the figure pass gives it, with no
// other figure moving.
void tick_figure(int32_t id);
