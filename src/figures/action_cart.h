// Goods carts: a producer's cart pusher takes one load to a warehouse, a
// granary or a workshop that needs it and walks back; a granary's or
// warehouse's own cart delivers one load of its stock elsewhere or fetches
// goods from another store. Entries of the figure action table.
#pragma once
#include <cstdint>

inline constexpr uint8_t ACTION_CART_WAITING = 20;
inline constexpr uint8_t ACTION_CART_TO_WAREHOUSE = 21;
inline constexpr uint8_t ACTION_CART_TO_GRANARY = 22;
inline constexpr uint8_t ACTION_CART_TO_WORKSHOP = 23;
inline constexpr uint8_t ACTION_CART_AT_WAREHOUSE = 24;
inline constexpr uint8_t ACTION_CART_AT_GRANARY = 25;
inline constexpr uint8_t ACTION_CART_AT_WORKSHOP = 26;
inline constexpr uint8_t ACTION_CART_RETURNING = 27;

inline constexpr uint8_t ACTION_STORE_CART_CHOOSING = 50;
inline constexpr uint8_t ACTION_STORE_CART_DELIVERING = 51;
inline constexpr uint8_t ACTION_STORE_CART_UNLOADING = 52;
inline constexpr uint8_t ACTION_STORE_CART_RETURNING = 53;
inline constexpr uint8_t ACTION_STORE_CART_TO_GRANARY = 54;
inline constexpr uint8_t ACTION_STORE_CART_AT_GRANARY = 55;
inline constexpr uint8_t ACTION_STORE_CART_FOOD_HOME = 56;
inline constexpr uint8_t ACTION_STORE_CART_TO_WAREHOUSE = 57;
inline constexpr uint8_t ACTION_STORE_CART_AT_WAREHOUSE = 58;
inline constexpr uint8_t ACTION_STORE_CART_GOODS_HOME = 59;

// Why a cart pusher waits at its building (its service_value_seen).
inline constexpr uint8_t CART_WAIT_NO_TAKER = 1;
inline constexpr uint8_t CART_WAIT_UNDERSTAFFED = 2;

// A fetching warehouse cart takes at most this many loads.
inline constexpr int32_t STORE_CART_FETCH_LOADS = 4;

void figure_action_cart_pusher();
void figure_action_storage_cart();
