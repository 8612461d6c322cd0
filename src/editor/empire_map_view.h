// The empire map as both empire windows show it: the carved frame, the empire
// picture seen through the view origin with the objects on it, the bottom
// decorations, the edge scroll and the object under a click. The game's
// window (empire_window.h) and the editor's (empire_editor_window.h) add
// their own panels and buttons.
#pragma once
#include <cstdint>

inline constexpr int32_t EMPIRE_MAP_MARGIN = 16;         // left, top and right of the map area
inline constexpr int32_t EMPIRE_MAP_MARGIN_BOTTOM = 120;  // the information panel below it

// The frame pieces around the map and the panel.
void empire_draw_frame();
// The picture and the objects of the current empire in the map area.
void empire_map_draw();
// The plaque and columns over the panel (game mode only), with the selected
// city's name.
void empire_window_draw_bottom();
// The resource's icon in a 26 x 26 box at (x, y).
void empire_draw_resource_box(int32_t resource, int32_t x, int32_t y);
// The mark of a yearly trade level 1..3 (nothing for 0).
void empire_draw_trade_mark(int level, int32_t x, int32_t y);
// The level 1..3 of a yearly route limit of 15, 25 or 40 loads; 0 otherwise.
int empire_level_of_limit(int32_t limit);
// Whether the second layout of the empire change is shown in the current window.
int empire_second_layout_shown();

// -1 when the left button was not pressed this frame or the mouse is outside
// the map area; else the 1-based index of the nearest placed object (cities
// only when asked) whose box grown by 8 px holds the mouse, 0 none.
int32_t empire_object_at_mouse(int cities_only);
// The same at a position on the empire picture, in the first or second layout.
int32_t empire_object_at_map(int32_t map_x, int32_t map_y, int cities_only, int second);
// A click selects the object under it (or none); a right press deselects.
void empire_select_at_mouse(int cities_only);
