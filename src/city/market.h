// Markets: where the market's buyer fetches goods next, chosen from the
// granaries and warehouses near it, and the largest food stock that walkers
// and speech read. Figure generation calls the choice when the buyer leaves.
#pragma once
#include <cstdint>

inline constexpr int MARKET_SLOTS = 8;  // wheat, vegetables, figs, meat, wine, oil, furniture, pottery

// The granary or warehouse id (0 none); the slot in market_fetch_slot.
int32_t market_choose_supplier(int32_t market);
int32_t market_max_food_stock(int32_t building);
