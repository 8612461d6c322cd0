/*
 * Answers what each overlay shows, without drawing anything: which building types keep their
 * picture, which buildings get a column and how tall, which figures appear, and which band a
 * desirability value falls in. Apart from overlay_shows_figure, which reads map_style, the overlay
 * comes in as an argument. overlay_column settles fire, damage and labour itself and hands other
 * overlays to house_column for houses; that tries the single-service countdowns of house_access
 * first, then the overlays with a scale of their own. The records are only read.
 */
#include "cityview/overlay.h"

#include <array>
#include <initializer_list>

#include "map/building.h"
#include "map/city_record.h"
#include "figures/figure.h"
#include "map/model.h"
#include "shell/calc.h"

int32_t map_style;

namespace {

bool any_of(int32_t v, std::initializer_list<int32_t> list) {
    for (int32_t x : list)
        if (v == x) return true;
    return false;
}

// The walkers' state while they head home from the venue they played.
constexpr uint8_t ENTERTAINER_GOING_HOME_A = 94;
constexpr uint8_t ENTERTAINER_GOING_HOME_B = 95;
// A walker waiting with goods that found no destination.
constexpr uint8_t FIGURE_ACTION_CART_WAITING = 20;

// In the two going-home states the venue is looked up through agent_for, otherwise through
// destination_building. A missing record gives 0, which the callers then compare with the venue
// type they want.
int32_t entertainer_venue_type(const FigureRecord& f) {
    int32_t id = f.action_state == ENTERTAINER_GOING_HOME_A || f.action_state == ENTERTAINER_GOING_HOME_B
                     ? f.agent_for
                     : f.destination_building;
    const BuildingRecord* b = building_get(id);
    return b ? b->type : 0;
}

// A house's service countdown by overlay; -1 when the overlay shows none.
int32_t house_access(int32_t overlay, const BuildingRecord& b) {
    // The -1 must stay apart from 0: 0 means the overlay does show this service but the house has
    // none left, while -1 sends house_column on to its own switch.
    switch (overlay) {
        case OVERLAY_THEATRE: return b.house_theatre;
        case OVERLAY_AMPHITHEATRE: return b.house_amphitheatre_actor;
        case OVERLAY_COLOSSEUM: return b.house_colosseum_gladiator;
        case OVERLAY_HIPPODROME: return b.house_hippodrome;
        case OVERLAY_SCHOOL: return b.house_school;
        case OVERLAY_LIBRARY: return b.house_library;
        case OVERLAY_ACADEMY: return b.house_academy;
        case OVERLAY_BARBER: return b.house_barber;
        case OVERLAY_BATHS: return b.house_bathhouse;
        case OVERLAY_CLINIC: return b.house_clinic;
        case OVERLAY_HOSPITAL: return b.house_hospital;
        default: return -1;
    }
}

// Column of a house; 0 when it gets none.
int house_column(int32_t overlay, const BuildingRecord& b, int32_t* h, int32_t* s) {
    *s = 0;
    int32_t access = house_access(overlay, b);
    // Any countdown above 0 earns a column, even when its height rounds down to 0: 37 gives height
    // 3, while 7 gives height 0, which is drawn as the foot alone.
    if (access >= 0) {
        *h = access / 10;
        return access > 0;
    }
    switch (overlay) {
        case OVERLAY_CRIME: {
            // The scale is inverted, the worst mood standing tallest: 0 or less gives 10, 15 gives
            // 6, 45 gives 1, and from 50 up the house has no column.
            int32_t v = b.sentiment;
            *s = 1;
            *h = v < 1 ? 10 : v < 11 ? 8 : v < 21 ? 6 : v < 31 ? 4 : v < 41 ? 2 : 1;
            return v < 50;
        }
        case OVERLAY_ENTERTAINMENT: {
            int32_t v = static_cast<int8_t>(b.house_entertainment);
            *h = v / 10;
            return v > 0;
        }
        case OVERLAY_EDUCATION: {
            int32_t v = static_cast<int8_t>(b.house_education);
            static constexpr int32_t heights[4] = {0, 2, 5, 8};
            // Values outside 1..3 leave before the table is indexed; the height then stays at the
            // 0 overlay_column set.
            if (v < 1 || v > 3) return 0;
            *h = heights[v];
            return 1;
        }
        case OVERLAY_RELIGION: {
            // Scaled by 1.7 in whole numbers: 3 gives 5 and 6 gives 10. Larger values pass 10 and
            // rely on the clamp in overlay_column.
            int32_t v = static_cast<int8_t>(b.house_religion);
            *h = v * 17 / 10;
            return v > 0;
        }
        case OVERLAY_TAX_INCOME: {
            int32_t v = overlay_house_tax(b);
            *h = v / 25;
            return v > 0;
        }
        case OVERLAY_FOOD_STOCKS: {
            // Less food means a taller column: below 1 percent 10, up to 99 percent 5, from 100 to
            // 200 percent 1. The 400 returned for levels that need no food lies above 200, so
            // those houses get none.
            int32_t p = overlay_house_food_supply(b);
            *s = 1;
            *h = p < 1 ? 10 : p < 100 ? 5 : 1;
            return p <= 200;
        }
        default: return 0;
    }
}

}  // namespace

// The problems overlay has no case here, since it goes by each building's own flag instead of its
// type; shown_with_picture and building_top handle it before they ask this.
int overlay_shows_type(int32_t overlay, int32_t type) {
    switch (overlay) {
        case OVERLAY_FIRE:
        case OVERLAY_CRIME: return any_of(type, {BUILDING_PREFECTURE, BUILDING_RUINS});
        case OVERLAY_DAMAGE: return type == BUILDING_ENGINEER_POST;
        case OVERLAY_ENTERTAINMENT:
            return any_of(type, {BUILDING_AMPHITHEATRE, BUILDING_THEATRE, BUILDING_HIPPODROME, BUILDING_COLOSSEUM,
                                 BUILDING_GLADIATOR_PIT, BUILDING_LION_PIT, BUILDING_ACTOR_PIT, BUILDING_CHARIOT_PIT});
        case OVERLAY_THEATRE: return any_of(type, {BUILDING_THEATRE, BUILDING_ACTOR_PIT});
        case OVERLAY_AMPHITHEATRE: return any_of(type, {BUILDING_AMPHITHEATRE, BUILDING_GLADIATOR_PIT, BUILDING_ACTOR_PIT});
        case OVERLAY_COLOSSEUM: return any_of(type, {BUILDING_COLOSSEUM, BUILDING_GLADIATOR_PIT, BUILDING_LION_PIT});
        case OVERLAY_HIPPODROME: return any_of(type, {BUILDING_HIPPODROME, BUILDING_CHARIOT_PIT});
        case OVERLAY_EDUCATION: return any_of(type, {BUILDING_SCHOOL, BUILDING_ACADEMY, BUILDING_LIBRARY});
        case OVERLAY_SCHOOL: return type == BUILDING_SCHOOL;
        case OVERLAY_LIBRARY: return type == BUILDING_LIBRARY;
        case OVERLAY_ACADEMY: return type == BUILDING_ACADEMY;
        case OVERLAY_BARBER: return type == BUILDING_BARBER;
        case OVERLAY_BATHS: return type == BUILDING_BATHS;
        case OVERLAY_CLINIC: return type == BUILDING_CLINIC;
        case OVERLAY_HOSPITAL: return type == BUILDING_HOSPITAL;
        case OVERLAY_TAX_INCOME: return any_of(type, {BUILDING_SENATE, BUILDING_FORUM});
        case OVERLAY_FOOD_STOCKS: return any_of(type, {BUILDING_MARKET, BUILDING_WHARF, BUILDING_GRANARY});
        case OVERLAY_RELIGION:
            // Relies on the temple types being numbered without a gap from the first to the last
            // named here; a type inserted between them would count as religious too.
            return type == BUILDING_ORACLE || (type >= BUILDING_SMALL_TEMPLE_FARM && type <= BUILDING_LARGE_TEMPLE_LOVE);
        case OVERLAY_NATIVES: return any_of(type, {BUILDING_NATIVE_HUT, BUILDING_NATIVE_CENTRE, BUILDING_MISSION_POST});
        case OVERLAY_WATER: return any_of(type, {BUILDING_RESERVOIR, BUILDING_FOUNTAIN, BUILDING_WELL});
        default: return 0;
    }
}

int32_t overlay_house_food_supply(const BuildingRecord& b) {
    if (house_model_row(b.sub_type).food_types == 0) return 400;
    // The four food slots are added up before the comparison with the population, so one full slot
    // counts the same as four partly filled ones.
    int32_t stock = b.house_food[0] + b.house_food[1] + b.house_food[2] + b.house_food[3];
    return calc_percentage(stock, b.house_population);
}

int32_t overlay_house_tax(const BuildingRecord& b) {
    // The halving comes first and is whole-number, so an odd unit is lost: 101 is taxed as 50.
    return calc_percent_of(b.house_tax_income / 2, city_current_record().tax_percentage);
}

int overlay_column(int32_t overlay, const BuildingRecord& b, int32_t* height, int32_t* second_set) {
    int32_t h = 0, s = 0;
    int has = 0;
    // Fire and damage are tested before house_size, so houses and other buildings alike get these
    // columns. Any risk above 0 counts, even one too small for a height: a fire risk of 5 gives
    // height 0.
    if (overlay == OVERLAY_FIRE) {
        h = b.fire_risk / 10;
        s = 1;
        has = b.fire_risk > 0;
    } else if (overlay == OVERLAY_DAMAGE) {
        h = b.damage_risk / 20;
        s = 1;
        has = b.damage_risk > 0;
    } else if (overlay == OVERLAY_LABOUR) {
        // Coverage is measured against 300 houses: 150 covered is 50 percent, height 5. Houses
        // themselves are left out by the house_size test below.
        h = calc_percentage(b.houses_covered, 300) / 10;
        has = !b.house_size && b.houses_covered > 0;
    } else if (b.house_size) {
        has = house_column(overlay, b, &h, &s);
    }
    // Keeps the promised 0..10 whatever the branch computed. Both outputs are written even when
    // the result is 0, so both pointers must be valid.
    if (h > 10) h = 10;
    if (h < 0) h = 0;
    *height = h;
    *second_set = s;
    return has;
}

int overlay_figure_shown(int32_t overlay, const FigureRecord& f) {
    int32_t t = f.type;
    switch (overlay) {
        case OVERLAY_WATER:
        case OVERLAY_DESIRABILITY: return 0;
        case OVERLAY_NATIVES: return any_of(t, {FIGURE_NATIVE, FIGURE_MISSIONARY});
        case OVERLAY_FIRE: return t == FIGURE_PREFECT;
        case OVERLAY_DAMAGE: return t == FIGURE_ENGINEER;
        case OVERLAY_TAX_INCOME: return t == FIGURE_TAX_COLLECTOR;
        case OVERLAY_CRIME: return any_of(t, {FIGURE_PREFECT, FIGURE_PROTESTER, FIGURE_CRIMINAL, FIGURE_RIOTER});
        case OVERLAY_ENTERTAINMENT:
            return any_of(t, {FIGURE_ACTOR, FIGURE_GLADIATOR, FIGURE_LION_TAMER, FIGURE_CHARIOTEER});
        case OVERLAY_EDUCATION: return any_of(t, {FIGURE_SCHOOL_CHILD, FIGURE_TEACHER, FIGURE_LIBRARIAN});
        // The type alone is not enough for actors and gladiators, who may belong to different
        // venues; the venue they are tied to decides which overlay shows them.
        case OVERLAY_THEATRE: return t == FIGURE_ACTOR && entertainer_venue_type(f) == BUILDING_THEATRE;
        case OVERLAY_AMPHITHEATRE:
            return (t == FIGURE_ACTOR || t == FIGURE_GLADIATOR) && entertainer_venue_type(f) == BUILDING_AMPHITHEATRE;
        case OVERLAY_COLOSSEUM:
            return t == FIGURE_LION_TAMER || (t == FIGURE_GLADIATOR && entertainer_venue_type(f) == BUILDING_COLOSSEUM);
        case OVERLAY_HIPPODROME: return t == FIGURE_CHARIOTEER;
        case OVERLAY_FOOD_STOCKS:
            // A cart pusher is judged by its load alone and returns here, so it never reaches the
            // list of types below.
            if (t == FIGURE_CART_PUSHER) return any_of(f.resource, {1, 2, 3, 6});
            return any_of(t, {FIGURE_MARKET_TRADER, FIGURE_MARKET_BUYER, FIGURE_DELIVERY_BOY, FIGURE_FISHING_BOAT});
        case OVERLAY_RELIGION: return t == FIGURE_PRIEST;
        case OVERLAY_SCHOOL: return t == FIGURE_SCHOOL_CHILD;
        case OVERLAY_LIBRARY: return t == FIGURE_LIBRARIAN;
        case OVERLAY_ACADEMY: return t == FIGURE_TEACHER;
        case OVERLAY_BARBER: return t == FIGURE_BARBER;
        case OVERLAY_BATHS: return t == FIGURE_BATHHOUSE_WORKER;
        case OVERLAY_CLINIC: return t == FIGURE_DOCTOR;
        case OVERLAY_HOSPITAL: return t == FIGURE_SURGEON;
        case OVERLAY_LABOUR: return t == FIGURE_LABOUR_SEEKER;
        case OVERLAY_PROBLEMS: {
            // A labour seeker follows the problem flag of the building in agent_for and is hidden
            // when that has no record. A cart pusher needs both the waiting state and cart_problem
            // set.
            if (t == FIGURE_LABOUR_SEEKER) {
                const BuildingRecord* home = building_get(f.agent_for);
                return home && home->show_on_problem_overlay;
            }
            return t == FIGURE_CART_PUSHER && f.action_state == FIGURE_ACTION_CART_WAITING && f.cart_problem;
        }
        // Overlays without a case, the normal view included, show every figure.
        default: return 1;
    }
}

int overlay_shows_figure(int32_t figure_id) {
    // The id has to pass this check before it indexes figure_records.
    if (!figure_id_valid(figure_id)) return 0;
    return overlay_figure_shown(map_style, figure_records[figure_id]);
}

int32_t overlay_desirability_band(int32_t d) {
    if (d < -10) return 0;
    if (d < -5) return 1;
    if (d < 0) return 2;
    if (d == 0) return 3;
    if (d < 5) return 4;
    // From 5 up the bands are five wide: 5..9 is band 5, 24 gives 5 + 19 / 5 = 8, and 25 or more
    // is band 9. Zero has band 3 to itself.
    return d >= 25 ? 9 : 5 + (d - 5) / 5;
}
