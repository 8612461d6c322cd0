// The building model file zv_model.txt: BuildingModel by building type and
// HouseModel by house level. Loaded once at start-up (the program ends when
// it fails); read by construction, desirability, labour, houses and taxes.
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr int MODEL_BUILDING_ROWS = 130;
inline constexpr int MODEL_HOUSE_ROWS = 20;
inline constexpr int MODEL_ROWS = MODEL_BUILDING_ROWS + MODEL_HOUSE_ROWS;

struct BuildingModel {
    int32_t cost;
    int32_t desirability_value;
    int32_t desirability_step;       // rings per step
    int32_t desirability_step_size;  // change per step
    int32_t desirability_range;
    int32_t laborers;
    int32_t unused6;
    int32_t unused7;
};
static_assert(sizeof(BuildingModel) == 8 * 4);
static_assert(offsetof(BuildingModel, laborers) == 5 * 4);

struct HouseModel {
    int32_t devolve_desirability;
    int32_t evolve_desirability;
    int32_t entertainment;
    int32_t water;
    int32_t religion;
    int32_t education;
    int32_t unused6;
    int32_t barber;
    int32_t bathhouse;
    int32_t health;
    int32_t food_types;
    int32_t pottery;
    int32_t oil;
    int32_t furniture;
    int32_t wine;
    int32_t unused15;
    int32_t unused16;
    int32_t prosperity;
    int32_t max_people;
    int32_t tax_multiplier;
};
static_assert(sizeof(HouseModel) == 20 * 4);
static_assert(offsetof(HouseModel, food_types) == 10 * 4);
static_assert(offsetof(HouseModel, tax_multiplier) == 19 * 4);

extern BuildingModel building_model[MODEL_BUILDING_ROWS];
extern HouseModel house_model[MODEL_HOUSE_ROWS];

// The row of a building type or house level read from a file or a record;
// the empty row 0 for a value outside the table.
const BuildingModel& building_model_row(int32_t type);
const HouseModel& house_model_row(int32_t level);

// 1 when both tables were filled from zv_model.txt, 0 on any error (logged;
// the tables keep what they held).
int model_load();
// The same over text already in memory (size bytes; nothing beyond is read).
// A wrong row count is refused; a value outside its column's range is
// brought to the nearer end of it. Both are logged.
int model_parse(const char* text, size_t size);
