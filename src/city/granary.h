// Granaries as stores of the four foods: the weekly totals and the spare-food
// list, the searches and cart decisions of granary carts, the bookings of
// food in and out, and the city's monthly eating. Carts, market buyers and
// the gods call them; ticks 8 and 17 and the month end run the jobs.
#pragma once
#include <cstdint>

inline constexpr int GRANARY_CAPACITY_UNITS = 2400;
inline constexpr int GRANARY_SPARE_MAX = 98;  // listed spare granaries; saved games hold no more

// Rebuilt at tick 8 and after a load: granaries with more than a load of
// food to give, and the spare food per Resource.
extern int32_t granary_spare_list[GRANARY_SPARE_MAX];
extern int32_t granary_spare_count;
extern int32_t granary_spare_food[16];
// Per food slot, the granaries that get it, and those that take it with room.
extern int32_t granaries_getting[7];
extern int32_t granaries_accepting[7];
// The food of the last load taken for a granary cart.
extern int32_t granary_cart_food;

// 1 for wheat, vegetables, figs and meat.
int granary_food_valid(int32_t food);

void granary_update_food_stock(int32_t city);
// Both return 1 when they counted (never while Rome supplies the wheat).
int granaries_count_getting();
int granaries_count_accepting();

// Searches: a granary id (0 none), its centre tile in map_result_x, map_result_y.
int32_t granary_find_accepting(int ignore_stockpiling, int32_t x, int32_t y, int32_t food, int32_t entry_distance,
                               int32_t road_network);
int32_t granary_find_getting(int32_t x, int32_t y, int32_t food, int32_t entry_distance, int32_t road_network);
int32_t granary_find_supplier(int32_t granary);
// -1 nothing, 0 fetch, else the food to carry out.
int32_t granary_choose_task(int32_t granary);

// One load of 100 units; 0 (refused, the cart goes elsewhere) for a record
// that is not a standing granary, a food it never keeps, or less than a load
// of room. count 1 books the delivery in the month's food.
int granary_add_food(int32_t granary, int32_t food, int count);
int32_t granary_amount_of(int32_t granary, int32_t food);
// The units still to remove.
int32_t granary_remove_food(int32_t city, int32_t granary, int32_t food, int32_t units);
int32_t granary_remove_food_current(int32_t granary, int32_t food, int32_t units);
// Whole loads of the food the getter wants most that the source holds,
// taken from the source; the loads (0 none), the food in granary_cart_food.
int32_t granary_take_for_cart(int32_t getter, int32_t source);
