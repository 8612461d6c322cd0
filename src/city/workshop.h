// Workshops as stores of raw materials, and the barracks as the store of
// weapons: the weekly raw-material totals, the searches of carts bringing raw
// materials or weapons, and the bookings of a load arriving. Tick 18 runs
// the totals; cart pushers and warehouse carts call the rest.
#pragma once
#include <cstdint>

inline constexpr int WORKSHOP_KINDS = 6;  // kinds 1 oil, 2 wine, 3 weapons, 4 furniture, 5 pottery
inline constexpr int WORKSHOP_RAW_WANTED = 2;

// The workshop kind that works a raw resource, 0 for any other.
int32_t workshop_kind_for_raw(int32_t resource);
int workshop_is_workshop(int32_t type);

void workshop_update_stocks(int32_t city);

// A workshop id (0 none), its road tile in map_result_x, map_result_y.
int32_t workshop_find_needing_raw(int32_t x, int32_t y, int32_t resource, int32_t entry_distance,
                                  int32_t road_network);
int32_t workshop_find_accepting_raw(int32_t x, int32_t y, int32_t resource, int32_t entry_distance,
                                    int32_t road_network);
int32_t building_find_barracks_for_weapons(int32_t x, int32_t y, int32_t resource, int32_t road_network);

// 1 when the load was taken; 0 when the record is no longer a standing
// workshop (or barracks), so the cart takes its load elsewhere.
int workshop_add_raw_load(int32_t building);
int building_add_goods_load(int32_t building);
