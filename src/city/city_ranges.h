// The range every field of the saved city record may hold: what a game can
// reach, or (where play alone has no bound) what keeps the sums and products
// the simulation makes of it inside 32 bits. The saved-game load brings each
// field into its range; the saved-game fuzzer writes each field's extremes.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// People in a city: every building a house of the largest model (1000) merged
// four times. Food need (x 50) and the tax base (x 100) stay inside 32 bits.
inline constexpr int32_t CITY_PEOPLE_MAX = 8000000;
// Denarii in one amount. The year's totals add up to a dozen of them and
// the balance adds two totals, so twenty of these must fit in 32 bits.
inline constexpr int32_t CITY_MONEY_MAX = 100000000;
// Goods and food in one stock or month's flow.
inline constexpr int32_t CITY_GOODS_MAX = 10000000;
// The highest salary of the ranks' table: what the city pays its governor
// each month.
inline constexpr int32_t CITY_SALARY_MAX = 100;
// Counters that count up by weeks or months: far beyond any game, and an
// increment never overflows.
inline constexpr int32_t CITY_COUNT_MAX = 0x3FFFFFFF;

struct CityFieldRange {
    const char* name;
    uint16_t offset;  // bytes into the record
    uint8_t width;    // bytes of one element: 1, 2 or 4
    uint8_t is_signed;
    uint16_t count;   // elements, side by side
    int32_t lo, hi;   // inclusive; the element type's whole range for a free field
};

inline constexpr int CITY_FIELD_RANGES = 385;
// Every byte of the record in offset order, one row per named field (the
// reserved bytes included, with their whole range).
extern const std::array<CityFieldRange, CITY_FIELD_RANGES> city_field_ranges;

// Reads or writes element i of a row in a record (little-endian, sign extended).
int32_t city_field_get(const void* record, const CityFieldRange& row, int32_t i);
void city_field_set(void* record, const CityFieldRange& row, int32_t i, int32_t value);

// Brings every field of both city records into its range (a value below it
// to its low end, above it to its high end); the number of values changed.
int32_t city_records_mend();
