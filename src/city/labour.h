// Labour: the weekly share-out of the workforce over the nine labour
// categories (player priorities first, then a fixed round robin) and from
// each category to its buildings by the houses their walkers reach. The job
// of tick 25; the labour and finance advisors run the same steps before drawing.
#pragma once
#include <cstdint>

enum LabourCategory : int32_t {
    LABOUR_INDUSTRY_COMMERCE = 0,
    LABOUR_FOOD = 1,
    LABOUR_ENGINEERING = 2,
    LABOUR_WATER = 3,
    LABOUR_PREFECTURES = 4,
    LABOUR_MILITARY = 5,
    LABOUR_ENTERTAINMENT = 6,
    LABOUR_HEALTH_EDUCATION = 7,
    LABOUR_GOVERNMENT_RELIGION = 8,
};
inline constexpr int32_t LABOUR_CATEGORIES_USED = 9;  // the tenth record is cleared but never filled
inline constexpr uint8_t LABOUR_NONE = 255;           // the building byte of a type that employs nobody

// The category of a building type, -1 for types that employ nobody (and
// for any value outside the type range).
int32_t labour_category_of(int32_t type);
// 1 when a farm, raw-material site or workshop makes a resource the player
// switched off in the trade advisor.
int32_t labour_industry_is_off(int32_t building_id);

// The fountain where the last fountain pass began giving workers; kept
// between weeks, back to 1 when the city records are reset.
extern int32_t labour_fountain_cursor;
void labour_reset();

void labour_count_needs();
void labour_allocate_categories();
void labour_update_unemployment();
void labour_update_shares();
void labour_allocate_fountains();
void labour_noop();
void labour_allocate_buildings();
