// House evolution: the weekly needs check of every house against its level
// and the next, the devolve countdown, the status code the house window
// shows, the city-wide counts of houses lacking each service, and the
// twice-monthly use of goods (tick 39).
#pragma once
#include <cstdint>

enum HouseStatus : uint8_t {
    HOUSE_STATUS_DEVOLVE_DESIRABILITY = 0,
    HOUSE_STATUS_NEEDS_WATER = 1,
    HOUSE_STATUS_NEEDS_FOUNTAIN = 2,
    HOUSE_STATUS_NO_ENTERTAINMENT = 3,
    HOUSE_STATUS_ENTERTAINMENT_BAND_1 = 4,
    HOUSE_STATUS_ENTERTAINMENT_BAND_2 = 5,
    HOUSE_STATUS_ENTERTAINMENT_BAND_3 = 6,
    HOUSE_STATUS_ENTERTAINMENT_BAND_4 = 7,
    HOUSE_STATUS_ENTERTAINMENT_BAND_5 = 8,
    HOUSE_STATUS_NEEDS_FOOD_1 = 9,
    HOUSE_STATUS_NEEDS_FOOD_2 = 10,
    HOUSE_STATUS_NEEDS_FOOD_3 = 11,
    HOUSE_STATUS_NEEDS_EDUCATION_1 = 14,
    HOUSE_STATUS_NEEDS_LIBRARY = 15,
    HOUSE_STATUS_NEEDS_SCHOOL = 16,
    HOUSE_STATUS_NEEDS_ACADEMY = 17,
    HOUSE_STATUS_NEEDS_BATHS = 18,
    HOUSE_STATUS_NEEDS_GOODS_1 = 19,
    HOUSE_STATUS_NEEDS_RELIGION_1 = 20,
    HOUSE_STATUS_NEEDS_RELIGION_2 = 21,
    HOUSE_STATUS_NEEDS_RELIGION_3 = 22,
    HOUSE_STATUS_NEEDS_BARBER = 23,
    HOUSE_STATUS_NEEDS_HEALTH_1 = 24,
    HOUSE_STATUS_NEEDS_HOSPITAL = 25,
    HOUSE_STATUS_NEEDS_CLINIC = 26,
    HOUSE_STATUS_NEEDS_GOODS_2 = 27,
    HOUSE_STATUS_NEEDS_GOODS_3 = 28,
    HOUSE_STATUS_NEEDS_GOODS_4 = 29,
    HOUSE_STATUS_EVOLVE_DESIRABILITY = 30,
    HOUSE_STATUS_NEXT = 30,  // added to a need's code when the next level lacks it
    HOUSE_STATUS_TOP_LEVEL = 60,
    HOUSE_STATUS_READY_TO_EVOLVE = 61,
    HOUSE_STATUS_EVOLVE_DESIRABILITY_NEIGHBOUR = 62,
    HOUSE_STATUS_NO_ROOM = 64,
    HOUSE_STATUS_NEEDS_SECOND_WINE = 65,
    HOUSE_STATUS_NEXT_NEEDS_SECOND_WINE = 66,
};

// Set while the house window has found a nearby building that spoils the site.
extern int32_t house_status_neighbour_flag;
// Houses whose position fields were repaired, and houses found on no tile
// (marked destroyed); reset with the clock, read by nothing.
extern int32_t house_position_repairs;
extern int32_t house_position_lost;

// -1, 0 or 1 for a site too poor to keep, fit to keep, fit to evolve; left in
// evolve_status too.
int32_t house_desirability_band(int32_t id);
// next 0: the needs of the house's own level, 1: those of the level above;
// the city's lacking and demanding counters count every failure and success.
int house_meets_requirements(int32_t id, int next);
void house_evolve_status(int32_t id);
void house_consume_goods(int32_t id);
void house_clear_demand_counters();
void house_check_position(int32_t id);

using HouseEvolveHandler = void (*)(int32_t id);
extern const HouseEvolveHandler house_evolve_handlers[20];

void house_evolve_all();
