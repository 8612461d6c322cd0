// The city's legions beyond their records: the player's move and return
// orders, the recruit need of each fort, the barracks' recruits and tower
// sentries, and the sentries taken off a destroyed wall.
#pragma once
#include <cstdint>

void formation_legion_order_move(int32_t x, int32_t y, int32_t id);
void formation_legion_order_return(int32_t id);
void formation_legion_update_need(int32_t fort);
// The barracks' road tile in map_result_x / map_result_y; 1 when a recruit was created.
int formation_legion_recruit(int32_t barracks);
int figure_sentry_send(int32_t barracks);
void figure_sentries_remove_near(int32_t x, int32_t y);
