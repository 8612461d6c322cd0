// Production of farms, raw-material sites and workshops: the weekly progress
// (tick 20), the second growth of wheat outside the north (tick 46), the
// farm god's blight and blessing, and the cycle that figure generation
// closes when a cart leaves with the goods.
#pragma once
#include <cstdint>

inline constexpr int INDUSTRY_PROGRESS_MAX = 200;
inline constexpr int WORKSHOP_PROGRESS_MAX = 400;

int industry_is_farm(int32_t type);
void industry_update_production();
void industry_grow_wheat();
void industry_farm_blight(int32_t major);
void industry_farm_bless();
int industry_production_done(int32_t building);
void industry_start_new_cycle(int32_t building);
