// The overlay menu (WINDOW_OVERLAY_MENU): eight main rows left of the side
// panel, five of which open a sub-list while the mouse rests on them; a pick
// sets map_style and returns to the map view. Opened by the game panel's
// overlay button.
#pragma once
#include <array>
#include <cstdint>

#include "ui/button.h"

extern int32_t overlay_menu_subgroup;  // 0 no sub-list open
extern int32_t overlay_menu_subcount;
extern int32_t overlay_menu_subrow;
extern int32_t overlay_menu_last_hover_ms;
extern int32_t overlay_menu_list_top;

extern TextButton overlay_menu_entries[8];
extern TextButton overlay_menu_subentries[10];
extern const std::array<int32_t, 8> overlay_menu_values;
extern const std::array<int32_t, 9> overlay_menu_groups;  // by hovered main row 1..8
extern const std::array<std::array<int32_t, 30>, 6> overlay_menu_sublists;

// Entries of sub-list group until the first value of 0 or less, at most 30.
int32_t overlay_menu_sub_count(int32_t group);
void overlay_menu_open();
void overlay_menu_pick();
void overlay_menu_pick_sub();
void sidepanel_overlay_menu_hover();

void window_overlay_menu_draw_background();
void window_overlay_menu_draw_foreground();
void window_overlay_menu_draw_items();
void window_overlay_menu_input();
