// Ratings: culture, prosperity, peace and favour, updated at every month
// end (flag 1 at the year end).
#pragma once
#include <cstdint>

void ratings_update(int32_t year_end);
