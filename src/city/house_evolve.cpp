/*
 * Runs one evolution pass over the houses in use. A house has its position checked, then goes to
 * the handler for its level, which weighs the site's desirability and the house's services and
 * stocks against the model and moves the house up, down or nowhere. Moves that change the
 * footprint are left to house_grow and the split functions. The needs check adds to counters in
 * the city record, so the pass clears those first. house_evolve_status goes through the needs
 * again for display without touching the counters, and writes the same evolve_status field as
 * house_desirability_band, so the later call wins.
 */
#include "city/house_evolve.h"

#include "map/building.h"
#include "map/city_record.h"
#include "city/house.h"
#include "city/house_merge.h"
#include "city/sim_tick.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/model.h"

int32_t house_status_neighbour_flag;
int32_t house_position_repairs;
int32_t house_position_lost;

namespace {

// Set when a house grows, since growth can cover open tiles; house_evolve_all then rebuilds both
// routing grids once at the end of the pass instead of after every growth.
int32_t routing_rebuild_due;

// Food slots hold wheat, vegetables, figs and meat; goods slots wine, oil,
// furniture and pottery.
enum GoodsSlot { GOODS_WINE = 0, GOODS_OIL = 1, GOODS_FURNITURE = 2, GOODS_POTTERY = 3 };

// Counts the slots with any stock, 0 to 4. Amounts do not matter: one unit of figs counts as much
// as a full store.
int32_t food_kinds(const BuildingRecord& b) {
    int32_t kinds = 0;
    for (int16_t stock : b.house_food) kinds += stock != 0;
    return kinds;
}

int32_t entertainment_band_code(int32_t need) {
    if (need <= 9) return HOUSE_STATUS_ENTERTAINMENT_BAND_1;
    if (need <= 24) return HOUSE_STATUS_ENTERTAINMENT_BAND_2;
    if (need <= 49) return HOUSE_STATUS_ENTERTAINMENT_BAND_3;
    if (need <= 79) return HOUSE_STATUS_ENTERTAINMENT_BAND_4;
    return HOUSE_STATUS_ENTERTAINMENT_BAND_5;
}

// Both limits are inclusive. With limits of 10 and 20, say, a desirability of 10 gives -1, 11 to
// 19 give 0 and 20 gives 1. The top level uses 1000 in place of its table value.
int32_t band_of(const BuildingRecord& b, int32_t level) {
    const HouseModel& m = house_model_row(level);
    int32_t evolve_at = level == HOUSE_LEVEL_MAX ? 1000 : m.evolve_desirability;
    if (b.desirability <= m.devolve_desirability) return -1;
    return b.desirability >= evolve_at ? 1 : 0;
}

// What a row of the model lacks, water aside (lines shared by the current
// level and the next): the status code, or -1 when nothing is missing.
int32_t lacking_code(const BuildingRecord& b, const HouseModel& m, int32_t wine_sources) {
    // The first missing need wins, so the order of these checks decides which one problem is
    // reported.
    if (m.entertainment > b.house_entertainment)
        return b.house_entertainment == 0 ? HOUSE_STATUS_NO_ENTERTAINMENT : entertainment_band_code(m.entertainment);
    // Two kinds needed and one in stock gives 9 + 2 - 1 = 10, HOUSE_STATUS_NEEDS_FOOD_2, so the
    // three food codes must stay consecutive.
    if (m.food_types >= 1 && m.food_types <= 3 && food_kinds(b) < m.food_types)
        return HOUSE_STATUS_NEEDS_FOOD_1 + m.food_types - 1;
    if (m.education > b.house_education) {
        if (m.education == 1) return HOUSE_STATUS_NEEDS_EDUCATION_1;
        if (m.education == 2) {
            if (b.house_school) return HOUSE_STATUS_NEEDS_LIBRARY;
            if (b.house_library) return HOUSE_STATUS_NEEDS_SCHOOL;
        } else if (m.education == 3) {
            return HOUSE_STATUS_NEEDS_ACADEMY;
        }
    }
    if (m.bathhouse > b.house_bathhouse) return HOUSE_STATUS_NEEDS_BATHS;
    if (b.house_goods[GOODS_POTTERY] < m.pottery) return HOUSE_STATUS_NEEDS_GOODS_1;
    if (m.religion >= 1 && m.religion <= 3 && m.religion > b.house_religion)
        return HOUSE_STATUS_NEEDS_RELIGION_1 + m.religion - 1;
    if (m.barber > b.house_barber) return HOUSE_STATUS_NEEDS_BARBER;
    if (m.health > b.house_health) {
        if (m.health == 1) return HOUSE_STATUS_NEEDS_HEALTH_1;
        return b.house_clinic ? HOUSE_STATUS_NEEDS_HOSPITAL : HOUSE_STATUS_NEEDS_CLINIC;
    }
    if (b.house_goods[GOODS_OIL] < m.oil) return HOUSE_STATUS_NEEDS_GOODS_2;
    if (b.house_goods[GOODS_FURNITURE] < m.furniture) return HOUSE_STATUS_NEEDS_GOODS_3;
    if (b.house_goods[GOODS_WINE] < m.wine) return HOUSE_STATUS_NEEDS_GOODS_4;
    if (m.wine >= 2 && wine_sources < 2) return HOUSE_STATUS_NEEDS_SECOND_WINE;
    return -1;
}

// A well is enough for a need of 1, but only has_water_access meets a need of 2.
int32_t water_code(const BuildingRecord& b, const HouseModel& m) {
    if (m.water == 1 && !b.has_water_access && !b.has_well_access) return HOUSE_STATUS_NEEDS_WATER;
    if (m.water == 2 && !b.has_water_access) return HOUSE_STATUS_NEEDS_FOUNTAIN;
    return -1;
}

// Shifts a code by 30: NEEDS_WATER goes from 1 to 31 and NEEDS_GOODS_4 from 29 to 59, just under
// HOUSE_STATUS_TOP_LEVEL. The second-wine code 65 would land on 95, which has no entry, so it is
// paired with 66.
int32_t next_level_code(int32_t code) {
    return code == HOUSE_STATUS_NEEDS_SECOND_WINE ? HOUSE_STATUS_NEXT_NEEDS_SECOND_WINE : code + HOUSE_STATUS_NEXT;
}

// Levels 10, 14 and 18 are the first of their footprint size, so stepping down from them breaks
// the house into smaller ones. Other levels keep their tiles and only change type. Level 0 must
// not get here, as it has no level below.
void devolve(int32_t id, int32_t level) {
    switch (level) {
        case 10: house_split_2x2(id); break;
        case 14: house_devolve_3x3(id); break;
        case 18: house_devolve_4x4(id); break;
        default: house_change_level(id, BUILDING_HOUSE_L0 + level - 1); break;
    }
}

// Levels 9, 13 and 17 need a larger square to go up. If house_grow finds no room the house stays
// as it is, and a later pass can try again.
void evolve(int32_t id, int32_t level) {
    if (level == 9 || level == 13 || level == 17) {
        if (house_grow(id)) routing_rebuild_due = 1;
        return;
    }
    house_change_level(id, BUILDING_HOUSE_L0 + level + 1);
}

template <int Level>
void house_evolve_level(int32_t id) {
    BuildingRecord* b = building_get(id);
    if (!b) return;
    if (Level <= 1 && b->house_population <= 0) return;  // an empty plot keeps its level
    // Merging comes before the needs check, so stocks taken over from the three neighbours already
    // count below. The type does not change, so Level still holds.
    if (Level <= 9) house_merge_lowest(id);
    int32_t band = house_desirability_band(id);
    int32_t result;
    // An unmet need of the present level outweighs a good site. The next level's needs are checked
    // only when the band is 1, so a house on a middling site adds nothing to the counters for
    // them.
    if (!house_meets_requirements(id, 0)) result = -1;
    else if (band == 1) result = Level == HOUSE_LEVEL_MAX ? 0 : house_meets_requirements(id, 1);
    else result = band;

    if (result == -1 && Level == 0) {
        b->house_evolve_countdown = 0;
        return;
    }
    if (result == -1) {
        // The first two failures raise the countdown to 1 and 2, and the third in a row devolves
        // the house. A pass without a failure sets it back to 0.
        if (b->house_evolve_countdown < 2) {
            b->house_evolve_countdown++;
            return;
        }
        b->house_evolve_countdown = 0;
        devolve(id, Level);
        return;
    }
    b->house_evolve_countdown = 0;
    if (result == 1 && Level != HOUSE_LEVEL_MAX) evolve(id, Level);
}

}  // namespace

// The index is the level, so the order must follow the house types from BUILDING_HOUSE_L0 up.
const HouseEvolveHandler house_evolve_handlers[20] = {
    house_evolve_level<0>,  house_evolve_level<1>,  house_evolve_level<2>,  house_evolve_level<3>,
    house_evolve_level<4>,  house_evolve_level<5>,  house_evolve_level<6>,  house_evolve_level<7>,
    house_evolve_level<8>,  house_evolve_level<9>,  house_evolve_level<10>, house_evolve_level<11>,
    house_evolve_level<12>, house_evolve_level<13>, house_evolve_level<14>, house_evolve_level<15>,
    house_evolve_level<16>, house_evolve_level<17>, house_evolve_level<18>, house_evolve_level<19>,
};

int32_t house_desirability_band(int32_t id) {
    BuildingRecord* b = building_get(id);
    if (!b) return 0;
    int32_t band = band_of(*b, house_level(*b));
    b->evolve_status = static_cast<uint8_t>(band);
    return band;
}

// Stops at the first unmet need, so one call raises at most one requiring counter, while the
// demanding counters of needs checked earlier have already gone up. Changing the order of the
// checks changes the city's counts.
int house_meets_requirements(int32_t id, int next) {
    BuildingRecord* bp = building_get(id);
    if (!bp) return 0;
    const BuildingRecord& b = *bp;
    CityRecord& c = city_current_record();
    const HouseModel& m = house_model_row(next ? house_next_level(b) : house_level(b));

    if (!b.has_water_access) {
        if (m.water >= 2) {
            c.houses_requiring_fountain++;
            return 0;
        }
        if (m.water == 1 && !b.has_well_access) {
            c.houses_requiring_well++;
            return 0;
        }
    }
    if (m.entertainment > b.house_entertainment) {
        if (b.house_entertainment == 0) c.houses_requiring_entertainment++;
        else c.houses_requiring_more_entertainment++;
        return 0;
    }
    if (m.education > b.house_education) {
        if (b.house_education) c.houses_requiring_more_education++;
        else c.houses_requiring_education++;
        return 0;
    }
    if (m.education == 2) {
        c.houses_demanding_school++;
        c.houses_demanding_library++;
    } else if (m.education == 1) {
        c.houses_demanding_school++;
    }
    if (m.religion > b.house_religion) {
        switch (m.religion) {
            case 1: c.houses_requiring_religion_1++; return 0;
            case 2: c.houses_requiring_religion_2++; return 0;
            case 3: c.houses_requiring_religion_3++; return 0;
            default: break;  // no house can see more than three gods' temples
        }
    } else if (m.religion >= 1) {
        c.houses_demanding_religion++;
    }
    if (m.barber > b.house_barber) {
        c.houses_requiring_barber++;
        return 0;
    }
    if (m.barber == 1) c.houses_demanding_barber++;
    if (m.bathhouse > b.house_bathhouse) {
        c.houses_requiring_bathhouse++;
        return 0;
    }
    if (m.bathhouse == 1) c.houses_demanding_bathhouse++;
    if (m.health > b.house_health) {
        if (m.health >= 2) c.houses_requiring_hospital++;
        else c.houses_requiring_clinic++;
        return 0;
    }
    if (m.health >= 1) c.houses_demanding_health++;
    if (food_kinds(b) < m.food_types) {
        c.houses_requiring_food++;
        return 0;
    }
    if (b.house_goods[GOODS_POTTERY] < m.pottery || b.house_goods[GOODS_OIL] < m.oil ||
        b.house_goods[GOODS_FURNITURE] < m.furniture)
        return 0;
    // Any wine in stock passes here, whatever amount the model lists.
    if (m.wine && b.house_goods[GOODS_WINE] <= 0) return 0;
    if (m.wine >= 2 && c.wine_sources < 2) {
        c.houses_requiring_second_wine++;
        return 0;
    }
    return 1;
}

void house_evolve_status(int32_t id) {
    BuildingRecord* bp = building_get(id);
    if (!bp) return;
    BuildingRecord& b = *bp;
    const CityRecord& c = city_current_record();
    int32_t level = house_level(b);
    const HouseModel& m = house_model_row(level);
    int32_t code = -1;
    // Code 0 is a real status, so the steps below test for a negative code to see whether one is
    // still to be found.
    if (b.desirability <= m.devolve_desirability) code = HOUSE_STATUS_DEVOLVE_DESIRABILITY;
    if (code < 0) code = water_code(b, m);
    if (code < 0) code = lacking_code(b, m, c.wine_sources);
    if (code < 0 && level == HOUSE_LEVEL_MAX) code = HOUSE_STATUS_TOP_LEVEL;
    if (code < 0) {
        const HouseModel& n = house_model_row(house_next_level(b));
        if (band_of(b, level) != 1) {
            code = house_status_neighbour_flag ? HOUSE_STATUS_EVOLVE_DESIRABILITY_NEIGHBOUR
                                               : HOUSE_STATUS_EVOLVE_DESIRABILITY;
        }
        if (code < 0) {
            int32_t next_code = water_code(b, n);
            if (next_code < 0) next_code = lacking_code(b, n, c.wine_sources);
            if (next_code >= 0) code = next_level_code(next_code);
        }
    }
    // house_find_room sets this flag when a growth finds no room, and house_check_position clears
    // it at the start of the house's next turn.
    if (code < 0) code = b.house_no_space_to_expand == 1 ? HOUSE_STATUS_NO_ROOM : HOUSE_STATUS_READY_TO_EVOLVE;
    b.evolve_status = static_cast<uint8_t>(code);
}

void house_consume_goods(int32_t id) {
    BuildingRecord* b = building_get(id);
    if (!b) return;
    const HouseModel& m = house_model_row(house_level(*b));
    struct Use {
        int slot;
        int32_t amount;
    };
    const Use uses[] = {{GOODS_POTTERY, m.pottery}, {GOODS_FURNITURE, m.furniture}, {GOODS_OIL, m.oil},
                        {GOODS_WINE, m.wine}};
    for (const Use& u : uses) {
        if (u.amount <= 0) continue;
        int16_t& stock = b->house_goods[u.slot];
        // Stops at zero: with 5 to use, a stock of 8 falls to 3 and a stock of 3 to 0.
        stock = stock < u.amount ? int16_t{0} : static_cast<int16_t>(stock - u.amount);
    }
}

void house_clear_demand_counters() {
    CityRecord& c = city_current_record();
    for (int32_t* counter :
         {&c.houses_requiring_fountain, &c.houses_requiring_well, &c.houses_requiring_entertainment,
          &c.houses_requiring_more_entertainment, &c.houses_requiring_education, &c.houses_requiring_more_education,
          &c.houses_demanding_school, &c.houses_demanding_library, &c.houses_requiring_religion_1,
          &c.houses_requiring_religion_2, &c.houses_requiring_religion_3, &c.houses_demanding_religion,
          &c.houses_requiring_barber, &c.houses_demanding_barber, &c.houses_requiring_bathhouse,
          &c.houses_demanding_bathhouse, &c.houses_requiring_clinic, &c.houses_requiring_hospital,
          &c.houses_demanding_health, &c.houses_requiring_food, &c.houses_requiring_second_wine})
        *counter = 0;
}

void house_check_position(int32_t id) {
    BuildingRecord* b = building_get(id);
    if (!b) return;
    b->house_no_space_to_expand = 0;
    int32_t offset = map_grid_offset(b->x, b->y);
    if (b->grid_offset == offset && map_building_at(offset) == id) return;
    // Reached only when the stored position and the map disagree. Scanning row by row meets the
    // top-left tile of a square footprint first, and that is the tile x, y and grid_offset stand
    // for.
    for (int32_t y = 0; y < map_geometry.map_height; y++)
        for (int32_t x = 0; x < map_geometry.map_width; x++) {
            int32_t o = map_grid_offset(x, y);
            if (map_building_at(o) != id) continue;
            b->grid_offset = static_cast<int16_t>(o);
            b->x = static_cast<uint8_t>(x);
            b->y = static_cast<uint8_t>(y);
            house_position_repairs++;
            return;
        }
    house_position_lost++;
    b->state = BUILDING_STATE_DESTROYED;
}

void house_evolve_all() {
    house_clear_demand_counters();
    routing_rebuild_due = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        // A house absorbed by a neighbour earlier in the same pass is marked collapsed and drops
        // out here.
        if (b.state != BUILDING_STATE_IN_USE || !building_is_house_type(b.type)) continue;
        house_check_position(id);
        // A house found on no tile is already gone: its handler would grow or
        // split a footprint that no longer exists.
        if (b.state != BUILDING_STATE_IN_USE) continue;
        house_evolve_handlers[b.type - BUILDING_HOUSE_L0](id);
        // Goods are used after the handler, so the needs check sees the stocks before use, and the
        // amounts are those of the level the house has just moved to.
        if (week == 0 || week == 7) house_consume_goods(id);
    }
    if (routing_rebuild_due) {
        route_grid_build_citizen();
        route_grid_build_noncitizen();
    }
}
