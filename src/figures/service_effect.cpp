/*
 * Turns a walker's arrival on a tile into the service its type brings. figure_serve_tile picks the
 * operation through serve, which for performers and priests first looks up a building to learn
 * what kind of service applies. Tax collectors, engineers and prefects also copy a result global
 * into their own service_value_seen, so that copy must directly follow the pass that set it. The
 * returned count is added to the home building, up to a cap.
 */
#include "figures/service_effect.h"

#include "figures/action_unrest.h"

#include "map/building.h"
#include "figures/figure.h"
#include "city/service_coverage.h"

namespace {

constexpr uint8_t ACTOR_ROAMING_FROM_VENUE_A = 94;
constexpr uint8_t ACTOR_ROAMING_FROM_VENUE_B = 95;

// The god of a temple building, -1 for any other type.
int32_t temple_god(int32_t type) {
    // The subtraction gives the god number that map_service_temple switches on, so both temple
    // runs must list the gods in that same order, without gaps.
    if (type >= BUILDING_SMALL_TEMPLE_FARM && type <= BUILDING_SMALL_TEMPLE_LOVE) return type - BUILDING_SMALL_TEMPLE_FARM;
    if (type >= BUILDING_LARGE_TEMPLE_FARM && type <= BUILDING_LARGE_TEMPLE_LOVE) return type - BUILDING_LARGE_TEMPLE_FARM;
    return -1;
}

// Performers serve the venue they roam from, else the one they walk to.
const BuildingRecord* venue_of(const FigureRecord& f) {
    int roaming = f.action_state == ACTOR_ROAMING_FROM_VENUE_A || f.action_state == ACTOR_ROAMING_FROM_VENUE_B;
    return building_get(roaming ? f.agent_for : f.destination_building);
}

// Turns a venue's remaining show counter into the kinds argument: 2 also sets the second access
// counter of the houses, 1 sets just the first.
int32_t kinds(uint8_t shows) { return shows ? 2 : 1; }

int32_t serve_actor(const FigureRecord& f) {
    const BuildingRecord* v = venue_of(f);
    if (!v) return 0;
    if (v->type == BUILDING_THEATRE) return map_service_theatre(f.x, f.y);
    if (v->type == BUILDING_AMPHITHEATRE) return map_service_amphitheatre(f.x, f.y, kinds(v->venue_days_1));
    return 0;
}

int32_t serve_gladiator(const FigureRecord& f) {
    const BuildingRecord* v = venue_of(f);
    if (!v) return 0;
    // The gladiator's show is the second one at an amphitheatre but the first at a colosseum, so
    // the counter read depends on the venue.
    if (v->type == BUILDING_AMPHITHEATRE) return map_service_amphitheatre(f.x, f.y, kinds(v->venue_days_2));
    if (v->type == BUILDING_COLOSSEUM) return map_service_colosseum(f.x, f.y, kinds(v->venue_days_1));
    return 0;
}

int32_t serve_lion_tamer(const FigureRecord& f) {
    const BuildingRecord* v = venue_of(f);
    return v ? map_service_colosseum(f.x, f.y, kinds(v->venue_days_2)) : 0;
}

int32_t serve_priest(const FigureRecord& f) {
    const BuildingRecord* home = building_get(f.agent_for);
    // The god comes from the priest's home building; without a home, or with a home that is no
    // temple, nothing is served.
    int32_t god = home ? temple_god(home->type) : -1;
    return god < 0 ? 0 : map_service_temple(f.x, f.y, god);
}

// An engineer remembers the worst damage it saw, fading while it sees none.
void remember_damage(FigureRecord& f) {
    // Only damage above the remembered value replaces it; equal or smaller damage lets it fade by
    // 10 as well. After 60, three tiles with no damage leave 50, 40 and 30, and a value of 10 or
    // less drops to 0.
    if (service_max_damage > f.service_value_seen) {
        f.service_value_seen = static_cast<uint8_t>(service_max_damage > 255 ? 255 : service_max_damage);
    } else {
        f.service_value_seen = static_cast<uint8_t>(f.service_value_seen > 10 ? f.service_value_seen - 10 : 0);
    }
}

int32_t serve(FigureRecord& f) {
    int32_t x = f.x, y = f.y;
    switch (f.type) {
        case FIGURE_LABOUR_SEEKER: return map_service_labour_seeker(x, y);
        case FIGURE_TAX_COLLECTOR: {
            int32_t n = map_service_tax_collector(x, y);
            f.service_value_seen = static_cast<uint8_t>(service_max_tax < 0 ? 0 : service_max_tax > 255 ? 255 : service_max_tax);
            return n;
        }
        case FIGURE_ENGINEER: {
            int32_t n = map_service_engineer(x, y);
            remember_damage(f);
            return n;
        }
        case FIGURE_PREFECT: {
            int32_t n = map_service_prefect(x, y);
            map_service_prefect_sentiment(x, y);
            // No upper limit is needed here, because the sentiment pass starts from 100 and can
            // only go down.
            f.service_value_seen = static_cast<uint8_t>(service_min_sentiment < 0 ? 0 : service_min_sentiment);
            return n;
        }
        case FIGURE_MARKET_TRADER:
        case FIGURE_MARKET_BUYER: return map_service_market(f.agent_for, x, y);
        case FIGURE_PRIEST: return serve_priest(f);
        case FIGURE_SCHOOL_CHILD: return map_service_school(x, y);
        case FIGURE_TEACHER: return map_service_academy(x, y);
        case FIGURE_LIBRARIAN: return map_service_library(x, y);
        case FIGURE_BARBER: return map_service_barber(x, y);
        case FIGURE_BATHHOUSE_WORKER: return map_service_baths(x, y);
        case FIGURE_DOCTOR: return map_service_clinic(x, y);
        case FIGURE_SURGEON: return map_service_hospital(x, y);
        case FIGURE_MISSIONARY: return map_service_mission(x, y);
        case FIGURE_ACTOR: return serve_actor(f);
        case FIGURE_GLADIATOR: return serve_gladiator(f);
        case FIGURE_LION_TAMER: return serve_lion_tamer(f);
        case FIGURE_CHARIOTEER: return map_service_hippodrome(x, y);
        default: return 0;
    }
}

}  // namespace

int figure_serve_tile(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f || f->type == FIGURE_PATRICIAN) return 0;
    // A rioter that burns something ends its walk here: the 1 makes the roaming walk stop, and no
    // houses are booked.
    if (f->type == FIGURE_RIOTER && figure_rioter_burn_adjacent(id)) return 1;
    int32_t count = serve(*f);
    if (BuildingRecord* home = building_get(f->agent_for)) {
        // The sum is formed in 32 bits and capped before it is narrowed: 290 houses plus 25 gives
        // 300.
        int32_t covered = home->houses_covered + count;
        home->houses_covered = static_cast<int16_t>(covered > HOUSES_COVERED_MAX ? HOUSES_COVERED_MAX : covered);
    }
    return 0;
}
