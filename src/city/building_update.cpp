#include "city/building_update.h"

// stub: replaced when its module is built
void building_decay_houses_covered() {}
void building_update_dock_reach() {}
void industry_update_production() {}
void building_update_road_access() {}
void building_update_water_supply() {}
void building_update_wells() {}
void industry_grow_wheat() {}
void industry_farm_blight(int32_t) {}
void industry_farm_bless() {}
