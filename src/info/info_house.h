// The house window: the needs page with the evolve hint, the details page
// that sets the house's values against its levels' needs, the worst
// neighbour that spoils its site, and the window of an empty house.
#pragma once
#include <cstdint>

#include "info/info_buildings.h"

// Fills info_worst_neighbour_id / _value of the house shown.
void info_house_find_worst_neighbour();
// Item of the house group for the evolve hint of a status (62: 102 and 103).
int32_t info_house_hint_item(int32_t evolve_status);
int32_t info_house_sentiment_item(int32_t sentiment);
// The tax the house pays a year at the city's rate.
int32_t info_house_tax_shown(int32_t tax_income, int32_t tax_percentage);
// The house's value of a details row and whether it meets the next level.
struct InfoHouseRow {
    int32_t label_item, y;
    int32_t value, next_need, current_need;
    int32_t met;
};
inline constexpr int32_t INFO_HOUSE_ROWS = 13;
// next_need is -1 at the top level, which has no level above it.
InfoHouseRow info_house_details_row(int32_t building_id, int32_t row);

void info_draw_house(const InfoBuildingWindow& row);
void info_draw_generic_building();
