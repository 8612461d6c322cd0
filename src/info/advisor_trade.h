// The goods lists of the trade page, which the warehouse and granary order
// pages of the information window use too: built by advisor_trade_lists_build
// whenever the trade page is drawn and when the information window opens.
#pragma once
#include <array>
#include <cstdint>

// advisor_list (info/advisors.h) entries 1..advisor_goods_count: the goods the city can
// make or buy; granary_food_list entries 1..granary_food_count: the foods.
extern int32_t advisor_goods_count;
extern std::array<int32_t, 16> granary_food_list;
extern int32_t granary_food_count;
extern int32_t trade_good_selected;

void advisor_trade_lists_build();
