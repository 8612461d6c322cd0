// Construction undo: the snapshot taken at every drag and the buildings it
// recorded. The simulation clears undo_valid whenever it changes buildings;
// building_create skips the slots an armed undo holds.
#pragma once
#include <cstdint>

extern int32_t undo_ready;
extern int32_t undo_valid;

// 1 when an armed, valid undo has recorded that building id.
int undo_contains_building(int32_t building_id);
