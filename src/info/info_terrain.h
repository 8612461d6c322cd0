// The terrain window with the figures standing on and around the clicked
// tile (their close-up pictures and the selected one's details), and the
// windows of gardens, plazas, walls, aqueducts and rubble.
#pragma once
#include <cstdint>

void info_window_draw_terrain();
void info_figure_portraits_prepare();
void info_figure_list_draw();
void info_figure_details_draw(int32_t figure_id);
// The portrait entry (1-based) of a figure type and of an enemy by kind.
int32_t info_figure_portrait(int32_t figure_type);
int32_t info_enemy_portrait(int32_t figure_type, int32_t enemy_type);
// The figure whose trade the details show: a donkey's living caravan leader.
int32_t info_trader_shown(int32_t figure_id);
