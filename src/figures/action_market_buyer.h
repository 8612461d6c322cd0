// How a market restocks: its buyer walks to a granary or warehouse, takes
// what it can of one item and walks home with a chain of delivery boys, one
// per load, who add their loads to the market as the figure ahead of each
// reaches home. Entries of the figure action table.
#pragma once
#include <cstdint>

inline constexpr uint8_t ACTION_BUYER_TO_STORE = 145;
inline constexpr uint8_t ACTION_BUYER_HOME = 146;
inline constexpr int32_t BUYER_MAX_FOOD_LOADS = 8;

// 1 when something was taken; the boys carrying it follow the buyer.
int figure_market_buyer_take_food(int32_t buyer, int32_t market, int32_t granary);
int figure_market_buyer_take_goods(int32_t buyer, int32_t market, int32_t warehouse);

void figure_action_market_buyer();
void figure_action_delivery_boy();
