// An empty 40 x 40 map in the player's city, as a figure test starts from: no
// building, figure, route or formation of an earlier test, the view unturned
// and the city's counts as a program just started holds them.
#pragma once

void open_land();
