// The game's empire window (window 20): the map with the cities and the open
// routes, the panel of the selected city with what it trades and, for a
// closed route, the button that opens it for its price; and the notice of a
// newly opened route (window 38).
#pragma once
#include <cstdint>

void empire_window_draw();
void empire_window_draw_foreground();
void empire_window_input();
// The good (1..15) whose box the selected trade city's panel drew under the
// point, 0 for none or for a city that is not a trade city.
int32_t empire_window_goods_at(int32_t x, int32_t y);
// The confirmation's answer: opens the selected city's route on yes.
void empire_window_open_route_answer(int32_t answer, void* arg);

void trade_route_opened_notice_draw();
void trade_route_opened_notice_draw_foreground();
void trade_route_opened_notice_input();
