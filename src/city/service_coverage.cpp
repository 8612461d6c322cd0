/*
 * Applies the effect of a passing service figure to the buildings near a tile. The operations
 * share one scan, which hands each tile's building to a small function; most go through
 * serve_houses, which keeps only inhabited houses and counts them. The scan works by tile, so a
 * building lying on several tiles is visited several times: a mark simply repeats, but a market
 * may supply the same house again and the count grows each time. The service_ variables carry one
 * extra result per pass and are overwritten by the next pass of their kind, so the caller must
 * read them before that.
 */
#include "city/service_coverage.h"

#include "map/building.h"
#include "map/building_parts.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "map/model.h"

int32_t service_max_damage;
int32_t service_min_sentiment;
int32_t service_max_tax;

namespace {

constexpr uint8_t SERVED_WEEKS = 96;

// The square of radius r around (x, y), clamped to the map, row by row from
// the top with map_result_x / map_result_y as the scan position. visit gets
// the tile's building (nullptr for none).
template <typename Visit>
void scan(int32_t x, int32_t y, int32_t r, Visit visit) {
    int32_t x1 = x - r, y1 = y - r, x2 = x + r, y2 = y + r;
    // Nothing is visited when the clipping reports no usable rectangle.
    if (!map_clip_rect(&x1, &y1, &x2, &y2)) return;
    // The loop counters are the shared globals, so a visit that writes them would derail the scan.
    for (map_result_y = y1; map_result_y <= y2; map_result_y++)
        for (map_result_x = x1; map_result_x <= x2; map_result_x++)
            visit(building_get(map_building_ids[map_grid_offset(map_result_x, map_result_y)]));
}

int inhabited_house(const BuildingRecord* b) { return b && b->house_size && b->house_population > 0; }

// Every inhabited house tile of the 5 x 5 square: serve, then count.
template <typename Serve>
int32_t serve_houses(int32_t x, int32_t y, Serve serve) {
    int32_t count = 0;
    scan(x, y, 2, [&](BuildingRecord* b) {
        if (!inhabited_house(b)) return;
        serve(*b);
        // Counts tiles: a house with four tiles inside the square adds 4.
        count++;
    });
    return count;
}

// The member pointer names the countdown to fill, so the simple services share this one body. The
// value is set, not added, so repeated visits don't pile up.
int32_t mark(int32_t x, int32_t y, uint8_t BuildingRecord::*field) {
    return serve_houses(x, y, [field](BuildingRecord& b) { b.*field = SERVED_WEEKS; });
}

// A hippodrome part stands for its main part; a chain too long to walk
// leaves the tile's own record rather than none.
BuildingRecord* whole_building(BuildingRecord* b) {
    if (!b || b->type != BUILDING_HIPPODROME) return b;
    // The record's place in the array is its id.
    int32_t self = static_cast<int32_t>(b - building_records);
    BuildingRecord* main = building_get(building_main_part(self));
    return main ? main : b;
}

// Market stock handed to a house: at most what the house still wants.
void hand_over(int16_t& house, int16_t& market, int32_t want) {
    // Moves the smaller of the shortage and the stock: wanting 16 and holding 10, a house takes 4
    // from a market that has 4 and 6 from one that has more.
    int32_t d = want - house;
    if (market <= 0 || d <= 0) return;
    int32_t n = d < market ? d : market;
    house = static_cast<int16_t>(house + n);
    market = static_cast<int16_t>(market - n);
}

void supply_food(BuildingRecord& h, BuildingRecord& m, const HouseModel& need) {
    // A food counts as held only from four times the house's capacity up: with room for 10 people,
    // from 40.
    int32_t amount = 4 * h.house_max_population;
    int32_t held = 0;
    for (int16_t f : h.house_food) held += f >= amount;
    // Also ends at once for a level that needs no food.
    if (held >= need.food_types) return;
    for (int32_t j = 0; j < 4; j++) {
        if (h.house_food[j] >= amount || m.market_inventory[j] <= 0) continue;
        // A full amount is added on top of what is there: with an amount of 40, a house holding 30
        // goes to 70 if the market has 40 or more.
        int32_t n = m.market_inventory[j] >= amount ? amount : m.market_inventory[j];
        h.house_food[j] = static_cast<int16_t>(h.house_food[j] + n);
        m.market_inventory[j] = static_cast<int16_t>(m.market_inventory[j] - n);
        // One food per visit; further types have to wait for another tile or another pass.
        return;
    }
}

void supply_goods(BuildingRecord& h, BuildingRecord& m, const HouseModel& need) {
    struct Good {
        int32_t wanted;
        int32_t multiplier;
        int16_t BuildingRecord::*demand;
        int32_t slot;  // of house_goods and of the market's goods, 0..3
    };
    // The market keeps its goods behind the four foods, so slot 3 here is market_inventory[7].
    const Good goods[] = {
        {need.pottery, 8, &BuildingRecord::market_demand_pottery, 3},
        {need.furniture, 4, &BuildingRecord::market_demand_furniture, 2},
        {need.oil, 1, &BuildingRecord::market_demand_oil, 1},
        {need.wine, 1, &BuildingRecord::market_demand_wine, 0},
    };
    for (const Good& g : goods) {
        if (!g.wanted) continue;
        // Recorded even when the market has none left to give.
        m.*g.demand = 10;
        // Needing 2 pottery, the house is filled up to 2 * 8 = 16.
        hand_over(h.house_goods[g.slot], m.market_inventory[4 + g.slot], g.wanted * g.multiplier);
    }
}

}  // namespace

int32_t map_service_theatre(int32_t x, int32_t y) { return mark(x, y, &BuildingRecord::house_theatre); }

int32_t map_service_amphitheatre(int32_t x, int32_t y, int32_t kinds) {
    return serve_houses(x, y, [kinds](BuildingRecord& b) {
        b.house_amphitheatre_actor = SERVED_WEEKS;
        if (kinds == 2) b.house_amphitheatre_gladiator = SERVED_WEEKS;
    });
}

int32_t map_service_colosseum(int32_t x, int32_t y, int32_t kinds) {
    return serve_houses(x, y, [kinds](BuildingRecord& b) {
        b.house_colosseum_gladiator = SERVED_WEEKS;
        if (kinds == 2) b.house_colosseum_lion = SERVED_WEEKS;
    });
}

int32_t map_service_hippodrome(int32_t x, int32_t y) { return mark(x, y, &BuildingRecord::house_hippodrome); }
int32_t map_service_school(int32_t x, int32_t y) { return mark(x, y, &BuildingRecord::house_school); }
int32_t map_service_academy(int32_t x, int32_t y) { return mark(x, y, &BuildingRecord::house_academy); }
int32_t map_service_library(int32_t x, int32_t y) { return mark(x, y, &BuildingRecord::house_library); }
int32_t map_service_barber(int32_t x, int32_t y) { return mark(x, y, &BuildingRecord::house_barber); }
int32_t map_service_clinic(int32_t x, int32_t y) { return mark(x, y, &BuildingRecord::house_clinic); }
int32_t map_service_baths(int32_t x, int32_t y) { return mark(x, y, &BuildingRecord::house_bathhouse); }
int32_t map_service_hospital(int32_t x, int32_t y) { return mark(x, y, &BuildingRecord::house_hospital); }

int32_t map_service_temple(int32_t x, int32_t y, int32_t god) {
    static constexpr uint8_t BuildingRecord::*by_god[5] = {
        &BuildingRecord::house_temple_farm, &BuildingRecord::house_temple_ship, &BuildingRecord::house_temple_commerce,
        &BuildingRecord::house_temple_war, &BuildingRecord::house_temple_love,
    };
    return serve_houses(x, y, [god](BuildingRecord& b) {
        // The range test keeps a bad god number from reading past the table.
        if (god >= 0 && god < 5) b.*by_god[god] = SERVED_WEEKS;
    });
}

int32_t map_service_labour_seeker(int32_t x, int32_t y) {
    // Changes nothing in the houses; only the count is wanted.
    return serve_houses(x, y, [](BuildingRecord&) {});
}

int32_t map_service_tax_collector(int32_t x, int32_t y) {
    // Reset first, so the result is 0 when no inhabited house is reached.
    service_max_tax = 0;
    return serve_houses(x, y, [](BuildingRecord& b) {
        b.house_tax_coverage = 50;
        int32_t tax = house_model_row(b.sub_type).tax_multiplier;
        if (tax > service_max_tax) service_max_tax = tax;
    });
}

int32_t map_service_engineer(int32_t x, int32_t y) {
    service_max_damage = 0;
    int32_t count = 0;
    scan(x, y, 2, [&](BuildingRecord* tile) {
        BuildingRecord* b = whole_building(tile);
        if (!b) return;
        // The damage is read before it is cleared. A building met again on its next tile shows 0,
        // but the maximum already holds its old value.
        if (b->damage_risk > service_max_damage) service_max_damage = b->damage_risk;
        b->damage_risk = 0;
        count += inhabited_house(b);
    });
    return count;
}

int32_t map_service_prefect(int32_t x, int32_t y) {
    int32_t count = 0;
    scan(x, y, 2, [&](BuildingRecord* tile) {
        BuildingRecord* b = whole_building(tile);
        if (!b) return;
        // Clears the main record of a hippodrome, whichever part was reached.
        b->fire_risk = 0;
        count += inhabited_house(b);
    });
    return count;
}

void map_service_prefect_sentiment(int32_t x, int32_t y) {
    // Stays 100 when nothing lower is found. The test isn't limited to houses: any building's
    // sentiment can set the minimum.
    service_min_sentiment = 100;
    scan(x, y, 2, [](BuildingRecord* b) {
        if (b && b->sentiment < service_min_sentiment) service_min_sentiment = b->sentiment;
    });
}

int32_t map_service_mission(int32_t x, int32_t y) {
    scan(x, y, 4, [](BuildingRecord* b) {
        // Other buildings in the square are left alone, and the answer is 1 even if there were no
        // natives.
        if (b && (b->type == BUILDING_NATIVE_HUT || b->type == BUILDING_NATIVE_CENTRE)) b->sentiment = 0;
    });
    return 1;
}

int32_t map_service_market(int32_t market_id, int32_t x, int32_t y) {
    BuildingRecord* m = building_get(market_id);
    if (!m) return 0;
    return serve_houses(x, y, [m](BuildingRecord& h) {
        // Supplies for the level above the present one, so a house can gather what it needs to
        // rise: sub_type 5 uses row 6, while 19 stays at 19.
        int32_t level = h.sub_type >= 19 ? 19 : h.sub_type + 1;
        const HouseModel& need = house_model_row(level);
        supply_food(h, *m, need);
        supply_goods(h, *m, need);
    });
}
