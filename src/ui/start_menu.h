// The game's start menu (window 0), the player-name entry of a new career
// (window 54) and the map list (window 61) with the chosen map's details.
// The scenario start and the result screens' campaign steps belong to the
// floors above: they reach them through the hooks below, which start-up sets.
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr int32_t MAP_LIST_ROWS = 15;

extern int32_t map_list_selected;  // the file list entry picked last
// 1 when the selected map's file was read and its settings copied for play;
// 0 when it could not be read (the list then names no details).
extern int32_t map_list_selected_ok;

void start_menu_click();
void window_start_menu_draw_background();
void window_start_menu_draw_buttons();
void window_start_menu_input();

void window_player_name_draw_background();
void window_player_name_draw();
void window_player_name_input();

void map_list_scroll_click();
int window_map_list_drag();
void map_list_row_click();
// The start button: plays the chosen map when it could be read.
void map_list_start_click();
void window_map_list_draw();
void window_map_list_draw_foreground();
void window_map_list_input();
