// Weekly building updates: labour access decay, dock reach, production,
// road access, water supply, wells and wheat growth.
#pragma once
#include <cstdint>

void building_decay_houses_covered();
void building_update_dock_reach();
void industry_update_production();
void building_update_road_access();
void building_update_water_supply();
void building_update_wells();
void industry_grow_wheat();
// The farm god's curse (major: 48 weeks of blight, else 4) and blessing.
void industry_farm_blight(int32_t major);
void industry_farm_bless();
