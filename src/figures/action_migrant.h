// The migrants, who carry people into and out of the houses: immigrants
// walk from the map entry to the house that reserved them and move in,
// emigrants leave their house for the entry, and homeless people look for
// the nearest house with room or head for the exit. Entries of the figure
// action table; migration creates them.
#pragma once
#include <cstdint>

inline constexpr uint8_t ACTION_IMMIGRANT_CREATED = 1;
inline constexpr uint8_t ACTION_IMMIGRANT_ARRIVING = 2;  // with the cart to the road by the house
inline constexpr uint8_t ACTION_IMMIGRANT_ENTERING = 3;
inline constexpr uint8_t ACTION_EMIGRANT_CREATED = 4;
inline constexpr uint8_t ACTION_EMIGRANT_EXITING_HOUSE = 5;
inline constexpr uint8_t ACTION_EMIGRANT_LEAVING = 6;  // with the cart to the entry point
inline constexpr uint8_t ACTION_HOMELESS_CREATED = 7;
inline constexpr uint8_t ACTION_HOMELESS_GOING_TO_HOUSE = 8;
inline constexpr uint8_t ACTION_HOMELESS_ENTERING_HOUSE = 9;
inline constexpr uint8_t ACTION_HOMELESS_LEAVING = 10;  // toward the exit, looking on the way

inline constexpr int32_t HOMELESS_FIRST_LOOK_TICKS = 51;
inline constexpr int32_t HOMELESS_LOOK_AGAIN_TICKS = 30;
inline constexpr int32_t EMIGRANT_INSIDE_TICKS = 4;

// Where the migrants' cart is drawn beside the figure, by the drawn direction
// the cart lies in.
struct CartOffset {
    int8_t x, y;
};
extern const CartOffset figure_cart_offsets[8];

// The people of a migrant move into a house: as many as it has room for; an
// empty plot becomes the smallest house first unless keep_plot is set.
// Returns the people who moved in.
int32_t figure_migrants_move_in(int32_t house_id, int32_t people, int keep_plot);

void figure_action_immigrant();
void figure_action_emigrant();
void figure_action_homeless();
