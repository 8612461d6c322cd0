// The city-goods window of the empire builder (window 36): the yearly trade
// level of each good of the selected city, a click cycling it through none,
// 15, 25 and 40 loads. Drawn over the empire window, which it returns to on a
// right click.
#pragma once
#include <cstdint>

#include "ui/button.h"

inline constexpr int32_t CITY_GOODS_ROWS = 15;  // goods 1..15
extern TextButton city_goods_buttons[CITY_GOODS_ROWS];

struct EmpireObject;

// Whether the object is a city whose type trades by yearly levels (trade,
// future trade, foreign and threatened cities).
int city_goods_apply(const EmpireObject& o);
void city_goods_open();
void city_goods_level_click();
void editor_city_goods_draw();
void window_city_goods_input();
