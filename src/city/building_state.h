// The test every weekly job starts with: a record in use of one type.
#pragma once
#include <cstdint>

#include "map/building.h"

inline int building_is_in_use(const BuildingRecord& b, int32_t type) {
    return b.state == BUILDING_STATE_IN_USE && b.type == type;
}
