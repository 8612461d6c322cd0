/*
 * Applies a service to the square around a walker's tile. The public operations pass a small
 * action to a shared tile walk: serve_houses runs it on inhabited houses only, reset_risk on every
 * building found, and both count inhabited house tiles. Work is done per tile, so a building whose
 * id stands on several tiles is treated several times, and actions must bear repetition. The tax,
 * engineer and sentiment passes also leave a result in a global, which they reset first, so it
 * must be read before the next pass of the same kind.
 */
#include "figures/service_coverage.h"

#include <algorithm>

#include "city/building.h"
#include "map/building_parts.h"
#include "map/grid.h"
#include "scenario/model.h"

int32_t service_max_damage;
int32_t service_min_sentiment;
int32_t service_max_tax;

namespace {

constexpr uint8_t SERVED = 96;
constexpr uint8_t TAX_COVERED = 50;

// Visits the buildings (id and record) of the square of radius around (x, y), clamped to the
// map, one tile at a time, row by row.
template <typename Visit>
void each_tile(int32_t x, int32_t y, int32_t radius, Visit visit) {
    // The square is cut at the map edge rather than shifted: x = 1 with radius 2 visits columns 0
    // to 3.
    int32_t x0 = std::max(x - radius, 0), x1 = std::min(x + radius, map_geometry.map_width - 1);
    int32_t y0 = std::max(y - radius, 0), y1 = std::min(y + radius, map_geometry.map_height - 1);
    for (int32_t ty = y0; ty <= y1; ty++) {
        for (int32_t tx = x0; tx <= x1; tx++) {
            int32_t o = map_grid_offset(tx, ty);
            if (!map_offset_valid(o)) continue;
            int32_t id = map_building_ids[o];
            if (BuildingRecord* b = building_get(id)) visit(id, *b);
        }
    }
}

int inhabited(const BuildingRecord& b) { return b.house_size != 0 && b.house_population > 0; }

template <typename Serve>
int32_t serve_houses(int32_t x, int32_t y, Serve serve) {
    int32_t count = 0;
    each_tile(x, y, 2, [&](int32_t, BuildingRecord& b) {
        if (!inhabited(b)) return;
        serve(b);
        count++;
    });
    return count;
}

// Every building's risk counter of the square reset; inhabited houses count.
template <typename Reset>
int32_t reset_risk(int32_t x, int32_t y, Reset reset) {
    int32_t count = 0;
    each_tile(x, y, 2, [&](int32_t id, BuildingRecord& b) {
        BuildingRecord* target = &b;
        // A hippodrome's risk is handled on its main part, whichever part the tile belongs to. The
        // house count below still looks at the building on the tile itself.
        if (b.type == BUILDING_HIPPODROME) {
            target = building_get(building_main_part(id));
            // A broken part chain names no main part: leave it alone rather
            // than reset record 0.
            if (!target) return;
        }
        reset(*target);
        if (inhabited(b)) count++;
    });
    return count;
}

// Moves only the shortfall, limited by the market's stock. With 5 in the house, 16 wanted and 7 in
// the market, all 7 move and the house ends at 12. A house already above the wanted amount keeps
// its surplus.
void top_up(int16_t& house, int16_t& market, int32_t want) {
    if (market <= 0) return;
    int32_t d = want - house;
    if (d <= 0) return;
    int32_t given = std::min<int32_t>(d, market);
    house = static_cast<int16_t>(house + given);
    market = static_cast<int16_t>(market - given);
}

// Stocks a house for the level after its own, so that it has what it needs to rise; level 19 has
// no next row and uses its own. Food is handed out one kind per visit, while each of the four
// goods is topped up independently.
void supply_house(BuildingRecord& h, BuildingRecord& m) {
    int32_t level = std::clamp<int32_t>(h.sub_type, 0, 19);
    const HouseModel& row = house_model_row(level == 19 ? 19 : level + 1);
    int32_t amount = 4 * h.house_max_population;
    int32_t stocked = 0;
    // A food kind counts as stocked only when it reaches the full amount, and the number of
    // stocked kinds is compared with what the next level requires.
    for (int32_t j = 0; j < 4; j++)
        if (h.house_food[j] >= amount) stocked++;
    if (stocked < row.food_types) {
        for (int32_t j = 0; j < 4; j++) {
            int16_t& mf = m.market_inventory[j];
            if (h.house_food[j] >= amount || mf <= 0) continue;
            // The gift is a full amount, not the missing part. With a maximum population of 20 the
            // amount is 80: a house holding 50 and a market holding 200 end at 130 and 120.
            int32_t given = std::min<int32_t>(mf, amount);
            h.house_food[j] = static_cast<int16_t>(h.house_food[j] + given);
            mf = static_cast<int16_t>(mf - given);
            // Stopping after the first gift means a house short of two kinds gets the second on a
            // later tile or pass.
            break;
        }
    }
    // House and market goods slots 4..7 hold wine, oil, furniture, pottery.
    if (row.pottery) {
        // Demand is raised whenever the next level wants the goods, even if the market has none to
        // give or the house is already full.
        m.market_demand_pottery = 10;
        top_up(h.house_goods[3], m.market_inventory[7], row.pottery * 8);
    }
    if (row.furniture) {
        m.market_demand_furniture = 10;
        top_up(h.house_goods[2], m.market_inventory[6], row.furniture * 4);
    }
    if (row.oil) {
        m.market_demand_oil = 10;
        top_up(h.house_goods[1], m.market_inventory[5], row.oil);
    }
    if (row.wine) {
        m.market_demand_wine = 10;
        top_up(h.house_goods[0], m.market_inventory[4], row.wine);
    }
}

}  // namespace

int32_t map_service_theatre(int32_t x, int32_t y) {
    return serve_houses(x, y, [](BuildingRecord& b) { b.house_theatre = SERVED; });
}

int32_t map_service_amphitheatre(int32_t x, int32_t y, int32_t kinds) {
    return serve_houses(x, y, [kinds](BuildingRecord& b) {
        b.house_amphitheatre_actor = SERVED;
        if (kinds == 2) b.house_amphitheatre_gladiator = SERVED;
    });
}

int32_t map_service_colosseum(int32_t x, int32_t y, int32_t kinds) {
    return serve_houses(x, y, [kinds](BuildingRecord& b) {
        b.house_colosseum_gladiator = SERVED;
        if (kinds == 2) b.house_colosseum_lion = SERVED;
    });
}

int32_t map_service_hippodrome(int32_t x, int32_t y) {
    return serve_houses(x, y, [](BuildingRecord& b) { b.house_hippodrome = SERVED; });
}
int32_t map_service_school(int32_t x, int32_t y) {
    return serve_houses(x, y, [](BuildingRecord& b) { b.house_school = SERVED; });
}
int32_t map_service_academy(int32_t x, int32_t y) {
    return serve_houses(x, y, [](BuildingRecord& b) { b.house_academy = SERVED; });
}
int32_t map_service_library(int32_t x, int32_t y) {
    return serve_houses(x, y, [](BuildingRecord& b) { b.house_library = SERVED; });
}
int32_t map_service_barber(int32_t x, int32_t y) {
    return serve_houses(x, y, [](BuildingRecord& b) { b.house_barber = SERVED; });
}
int32_t map_service_clinic(int32_t x, int32_t y) {
    return serve_houses(x, y, [](BuildingRecord& b) { b.house_clinic = SERVED; });
}
int32_t map_service_baths(int32_t x, int32_t y) {
    return serve_houses(x, y, [](BuildingRecord& b) { b.house_bathhouse = SERVED; });
}
int32_t map_service_hospital(int32_t x, int32_t y) {
    return serve_houses(x, y, [](BuildingRecord& b) { b.house_hospital = SERVED; });
}

int32_t map_service_temple(int32_t x, int32_t y, int32_t god) {
    return serve_houses(x, y, [god](BuildingRecord& b) {
        switch (god) {
            case 0: b.house_temple_farm = SERVED; break;
            case 1: b.house_temple_ship = SERVED; break;
            case 2: b.house_temple_commerce = SERVED; break;
            case 3: b.house_temple_war = SERVED; break;
            case 4: b.house_temple_love = SERVED; break;
            default: break;
        }
    });
}

// The empty action changes nothing in the houses; the count of inhabited tiles is the whole
// result.
int32_t map_service_labour_seeker(int32_t x, int32_t y) {
    return serve_houses(x, y, [](BuildingRecord&) {});
}

int32_t map_service_tax_collector(int32_t x, int32_t y) {
    service_max_tax = 0;
    return serve_houses(x, y, [](BuildingRecord& b) {
        b.house_tax_coverage = TAX_COVERED;
        service_max_tax = std::max(service_max_tax, house_model_row(b.sub_type).tax_multiplier);
    });
}

int32_t map_service_engineer(int32_t x, int32_t y) {
    service_max_damage = 0;
    return reset_risk(x, y, [](BuildingRecord& b) {
        // The maximum is taken before the reset. A second tile of the same building then reads 0,
        // which cannot lower the maximum.
        service_max_damage = std::max<int32_t>(service_max_damage, b.damage_risk);
        b.damage_risk = 0;
    });
}

int32_t map_service_prefect(int32_t x, int32_t y) {
    return reset_risk(x, y, [](BuildingRecord& b) { b.fire_risk = 0; });
}

// Looks at every building in the square, not just inhabited houses. The search starts at 100, so
// an empty square reports 100 and the result cannot be higher.
void map_service_prefect_sentiment(int32_t x, int32_t y) {
    service_min_sentiment = 100;
    each_tile(x, y, 2, [](int32_t, BuildingRecord& b) { service_min_sentiment = std::min<int32_t>(service_min_sentiment, b.sentiment); });
}

int32_t map_service_mission(int32_t x, int32_t y) {
    each_tile(x, y, 4, [](int32_t, BuildingRecord& b) {
        if (b.type == BUILDING_NATIVE_HUT || b.type == BUILDING_NATIVE_CENTRE) b.sentiment = 0;
    });
    // The 1 is fixed: it is returned whether or not a native building was found, and is not a
    // count of houses.
    return 1;
}

int32_t map_service_market(int32_t market_id, int32_t x, int32_t y) {
    BuildingRecord* m = building_get(market_id);
    return serve_houses(x, y, [m](BuildingRecord& h) {
        // Without a market record nothing is handed out, but the inhabited tiles are still
        // counted.
        if (m) supply_house(h, *m);
    });
}
