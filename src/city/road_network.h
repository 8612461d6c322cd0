// Numbered road networks: every connected stretch of road (with the ramps
// and open tiles citizens walk on between them) gets a number in
// map_road_network, and the city keeps its ten largest (tick 7, and after a
// saved game is loaded). Buildings share a network when their bytes match.
#pragma once
#include <cstdint>

// Networks are counted in full; the byte grid holds at most this number, so
// every network from it on shares it rather than wrapping onto network 0.
inline constexpr int32_t ROAD_NETWORK_STORED_MAX = 255;

void network_update_roads();
