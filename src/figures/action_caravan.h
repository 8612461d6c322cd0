// Land traders: the caravan walks from the map's entry to the warehouses
// that have something for its trade city, buys and sells one load at a time
// and leaves by the exit, its two donkeys following. Entries of the figure
// action table.
#pragma once
#include <cstdint>

inline constexpr uint8_t ACTION_CARAVAN_ARRIVING = 100;
inline constexpr uint8_t ACTION_CARAVAN_TO_WAREHOUSE = 101;
inline constexpr uint8_t ACTION_CARAVAN_TRADING = 102;
inline constexpr uint8_t ACTION_CARAVAN_LEAVING = 103;

inline constexpr int32_t CARAVAN_ARRIVAL_WAIT = 20;
inline constexpr int32_t CARAVAN_EXCHANGE_WAIT = 10;

void figure_action_trade_caravan();
void figure_action_caravan_donkey();
