/*
 * Turns the city's available workforce into a worker count for each building. labour_count_needs
 * totals needs, houses covered and building counts per category, and labour_allocate_categories
 * divides the workforce over those totals. labour_update_shares then gives each building its part
 * of the category in ten-thousandths, which the fountain and building passes turn into
 * num_workers. The steps pass their results on through the city record and the building records,
 * so each must run after the one it reads from; labour_update_unemployment runs the category
 * allocation itself.
 */
#include "city/labour.h"

#include <algorithm>
#include <array>

#include "map/building.h"
#include "map/city_record.h"
#include "city/city_message.h"
#include "city/sim_tick.h"
#include "map/model.h"
#include "map/scenario_settings.h"

int32_t labour_fountain_cursor = 1;

namespace {

// Runs at compile time to fill labour_category_table, so a type number beyond BUILDING_TYPE_COUNT
// stops the build instead of writing past the array.
constexpr std::array<int8_t, BUILDING_TYPE_COUNT> make_category_table() {
    std::array<int8_t, BUILDING_TYPE_COUNT> t{};
    // Zero is LABOUR_INDUSTRY_COMMERCE, so the zeroed array must be set to -1 first, or every
    // unlisted type would count as industry.
    for (int8_t& c : t) c = -1;
    auto set = [&t](int32_t first, int32_t last, int8_t category) {
        for (int32_t type = first; type <= last; type++) t[size_t(type)] = category;
    };
    for (int32_t type : {50, 70, 72, 74, 75, 76, 103, 104}) set(type, type, LABOUR_INDUSTRY_COMMERCE);
    set(106, 114, LABOUR_INDUSTRY_COMMERCE);
    for (int32_t type : {71, 100, 101, 102, 105}) set(type, type, LABOUR_FOOD);
    set(81, 81, LABOUR_ENGINEERING);
    set(91, 91, LABOUR_WATER);
    set(55, 55, LABOUR_PREFECTURES);
    for (int32_t type : {57, 58, 59, 94, 95}) set(type, type, LABOUR_MILITARY);
    set(30, 37, LABOUR_ENTERTAINMENT);
    set(46, 49, LABOUR_HEALTH_EDUCATION);
    set(51, 53, LABOUR_HEALTH_EDUCATION);
    set(80, 80, LABOUR_HEALTH_EDUCATION);
    set(60, 69, LABOUR_GOVERNMENT_RELIGION);
    set(84, 87, LABOUR_GOVERNMENT_RELIGION);
    set(98, 98, LABOUR_GOVERNMENT_RELIGION);
    return t;
}
constexpr std::array<int8_t, BUILDING_TYPE_COUNT> labour_category_table = make_category_table();

struct RoundRobinStep {
    int32_t category;
    int32_t workers;
};
// Workers handed out per turn, in this order. A full round gives 18, so with 20 left the second
// round gives engineering its last 2 and the later categories nothing.
constexpr RoundRobinStep labour_round_robin[] = {
    {LABOUR_ENGINEERING, 3}, {LABOUR_WATER, 1},        {LABOUR_PREFECTURES, 3},
    {LABOUR_MILITARY, 2},    {LABOUR_FOOD, 4},         {LABOUR_INDUSTRY_COMMERCE, 2},
    {LABOUR_ENTERTAINMENT, 1}, {LABOUR_HEALTH_EDUCATION, 1}, {LABOUR_GOVERNMENT_RELIGION, 1},
};

int32_t laborers_of(const BuildingRecord& b) { return building_model_row(b.type).laborers; }

// Buildings that take no part in their category although they belong to it:
// industry the player switched off and the side parts of the hippodrome.
// Needs, shares and the allocation leave out the same ones.
int excluded(int32_t id, const BuildingRecord& b, int32_t category) {
    // The switch is kept per resource, not per building, so one setting takes out all the city's
    // producers of that resource.
    if (category == LABOUR_INDUSTRY_COMMERCE || category == LABOUR_FOOD) return labour_industry_is_off(id);
    if (category == LABOUR_ENTERTAINMENT) return b.type == BUILDING_HIPPODROME && b.prev_part_building_id != 0;
    return 0;
}

// Whether a building of a category counts toward its needs: engineers and
// fountains always, the others once their walkers reach houses.
int counted(int32_t id, const BuildingRecord& b, int32_t category) {
    if (excluded(id, b, category)) return 0;
    if (category == LABOUR_ENGINEERING || category == LABOUR_WATER) return 1;
    return b.houses_covered > 0;
}

template <typename Visit>
void each_working_building(Visit visit) {
    // Ids are visited in ascending order, which decides who gets the leftover workers in
    // labour_allocate_buildings.
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE) continue;
        int32_t category = labour_category_of(b.type);
        if (category < 0) continue;
        visit(id, b, category);
    }
}

// Clamps in 64 bits before narrowing, so 40000 becomes 32767 instead of wrapping to a negative
// count.
int16_t as_workers(int64_t n) { return static_cast<int16_t>(std::clamp<int64_t>(n, 0, INT16_MAX)); }

}  // namespace

int32_t labour_category_of(int32_t type) {
    return type >= 0 && type < BUILDING_TYPE_COUNT ? labour_category_table[size_t(type)] : -1;
}

int32_t labour_industry_is_off(int32_t building_id) {
    const BuildingRecord* b = building_get(building_id);
    if (!b || b->type < BUILDING_WHEAT_FARM || b->type > BUILDING_POTTERY_WORKSHOP) return 0;
    int32_t resource = b->output_resource_id;
    // Checked before the resource is used as an index below; a building without an output resource
    // is never off.
    if (resource <= 0 || resource >= 16) return 0;
    return city_records[b->city_id < CITY_RECORD_COUNT ? b->city_id : CITY_PLAYER].industry_mothballed[resource] != 0;
}

void labour_reset() { labour_fountain_cursor = 1; }

void labour_count_needs() {
    CityRecord& c = city_current_record();
    // The loop below adds to these totals, so they have to start from zero on each run.
    for (LabourCategoryRecord& r : c.labour_categories) {
        r.workers_needed = 0;
        r.workers_allocated = 0;
        r.total_houses_covered = 0;
        r.buildings = 0;
    }
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE) continue;
        int32_t category = labour_category_of(b.type);
        // Stored even for buildings that are then left out of the count, so the byte tells the
        // category and not whether the building takes part.
        b.labour_category = category < 0 ? LABOUR_NONE : static_cast<uint8_t>(category);
        if (category < 0 || !counted(id, b, category)) continue;
        LabourCategoryRecord& r = c.labour_categories[category];
        r.workers_needed += laborers_of(b);
        r.total_houses_covered += b.houses_covered;
        r.buildings++;
    }
}

void labour_allocate_categories() {
    CityRecord& c = city_current_record();
    int32_t total = 0;
    for (LabourCategoryRecord& r : c.labour_categories) {
        r.workers_allocated = 0;
        total += r.workers_needed;
    }
    c.workers_short = 0;
    int32_t workforce = c.workforce_available;
    // With enough workers for everyone the priorities make no difference and each category gets
    // its full need.
    if (total <= workforce) {
        for (LabourCategoryRecord& r : c.labour_categories) r.workers_allocated = r.workers_needed;
        c.workers_employed = total;
    } else {
        int32_t remaining = workforce;
        // Priority 1 is served first and in full before 2 gets anything. With 50 workers, a need
        // of 30 at priority 1 and 40 at priority 2, they get 30 and 20 and the rounds below have
        // nothing to give. Priority 0 means the player set none.
        for (int32_t priority = 1; priority <= 9 && remaining > 0; priority++) {
            for (int32_t k = 0; k < LABOUR_CATEGORIES_USED; k++) {
                LabourCategoryRecord& r = c.labour_categories[k];
                if (r.priority != priority) continue;
                int32_t given = std::min(r.workers_needed, remaining);
                r.workers_allocated = given;
                remaining -= given;
                break;  // a second category of the same priority gets nothing here, nor in the rounds
            }
        }
        // The round count guards against categories that can take no more.
        for (int32_t round = 0; remaining > 0 && round < workforce; round++) {
            for (const RoundRobinStep& step : labour_round_robin) {
                LabourCategoryRecord& r = c.labour_categories[step.category];
                int32_t gap = r.workers_needed - r.workers_allocated;
                if (r.priority != 0 || gap <= 0) continue;
                // The gap keeps a category from passing its need, and remaining keeps the total
                // from passing the workforce.
                int32_t given = std::min({step.workers, remaining, gap});
                r.workers_allocated += given;
                remaining -= given;
                if (remaining <= 0) break;
            }
        }
        // In a shortage the whole workforce counts as employed, so the unemployment worked out
        // below is 0.
        c.workers_employed = workforce;
        for (int32_t k = 0; k < LABOUR_CATEGORIES_USED; k++)
            c.workers_short += c.labour_categories[k].workers_needed - c.labour_categories[k].workers_allocated;
    }
    c.workers_unemployed = workforce - c.workers_employed;
    // A city without workforce shows 0 and avoids the division. With 200 available and 150
    // employed the result is 25.
    c.unemployment_percentage = workforce > 0 ? c.workers_unemployed * 100 / workforce : 0;
}

void labour_update_unemployment() {
    CityRecord& c = city_current_record();
    // Read before the allocation, which overwrites workers_short; the message below needs the old
    // value to tell a new shortage from a lasting one.
    int32_t short_before = c.workers_short;
    labour_allocate_categories();
    int32_t now = c.unemployment_percentage;
    int32_t& shown = c.unemployment_percentage_shown;
    // The shown figure falls at once but climbs by at most 5 per call: from 4 toward 20 it goes to
    // 9, while from 4 to 8 it goes straight there.
    shown = (now < shown || now - shown < 5) ? now : shown + 5;
    if (shown > 100) shown = 100;
    if (short_before == 0 && c.workers_short > 0 && year >= scenario_settings.start_year &&
        city_message_cooldowns[8] <= 0) {
        city_message_cooldowns[8] = 6;
        city_message_post(MESSAGE_WORKERS_NEEDED, 0, 0);
    }
}

void labour_update_shares() {
    CityRecord& c = city_current_record();
    int32_t fountains = c.labour_categories[LABOUR_WATER].buildings;
    each_working_building([&](int32_t id, BuildingRecord& b, int32_t category) {
        int32_t share = 0;
        if (category == LABOUR_WATER) {
            // Fountains share equally whatever houses they cover: 4 fountains get 2500 each.
            share = fountains > 0 ? 10000 / fountains : 0;
        } else if (b.houses_covered != 0 && !excluded(id, b, category)) {
            int32_t total = c.labour_categories[category].total_houses_covered;
            // A building covering 30 of its category's 120 houses gets 2500. The product is taken
            // in 64 bits so that it cannot overflow.
            share = total > 0 ? static_cast<int32_t>(int64_t(b.houses_covered) * 10000 / total) : 0;
        }
        b.labour_share = static_cast<int16_t>(std::clamp(share, 0, 10000));
    });
}

// Staffs fountains from the water category's allocation. When workers are short, some fountains
// get none so that the others can run, and the cursor moves the gap on each time. With 24 of 40
// workers for 10 fountains, fill is 60, 4 fountains are skipped and the other 6 get 4 each.
void labour_allocate_fountains() {
    CityRecord& c = city_current_record();
    const LabourCategoryRecord& water = c.labour_categories[LABOUR_WATER];
    int32_t fountains = water.buildings;
    // Without fountains needing workers there is nothing to share (and no fill to work out).
    if (fountains <= 0 || water.workers_needed <= 0) return;
    int32_t fill = static_cast<int32_t>(int64_t(water.workers_allocated) * 100 / water.workers_needed);
    int32_t unstaffed = fountains * (100 - std::min(fill, 100)) / 100;
    // With a fill of 0 every fountain is skipped and the divisor would be 0; the 1 is then never
    // handed out.
    int32_t per_fountain = fountains - unstaffed > 0 ? water.workers_allocated / (fountains - unstaffed) : 1;
    int32_t start = labour_fountain_cursor >= 1 && labour_fountain_cursor < BUILDING_CAPACITY ? labour_fountain_cursor : 1;
    int32_t first_given = 0;
    int32_t to_skip = unstaffed;
    for (int32_t n = 0; n < BUILDING_CAPACITY - 1; n++) {
        // Starts at the cursor and wraps from the last id to 1, so each id comes up once and id 0
        // never does.
        int32_t id = 1 + (start - 1 + n) % (BUILDING_CAPACITY - 1);
        BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || b.type != BUILDING_FOUNTAIN) continue;
        // Emptied before the checks, so a skipped fountain does not keep its earlier workers.
        b.num_workers = 0;
        if (b.labour_share <= 0) continue;
        if (fill >= 100) {
            b.num_workers = as_workers(laborers_of(b));
        } else if (to_skip > 0) {
            to_skip--;
            continue;
        } else {
            b.num_workers = as_workers(per_fountain);
        }
        if (first_given == 0) first_given = id;
    }
    // The next pass starts, and so begins skipping, at the first fountain staffed now. In the
    // example above the fifth fountain is served first and next time the fifth to eighth go
    // without.
    labour_fountain_cursor = first_given != 0 ? first_given : 1;
}

void labour_noop() {}

// Works in two passes: the first gives each building its share rounded down, the second hands out
// what rounding left over.
void labour_allocate_buildings() {
    CityRecord& c = city_current_record();
    std::array<int32_t, LABOUR_CATEGORY_COUNT> given{};
    auto takes_part = [](int32_t id, const BuildingRecord& b, int32_t category) {
        return category != LABOUR_WATER && !excluded(id, b, category);
    };
    each_working_building([&](int32_t id, BuildingRecord& b, int32_t category) {
        // Returns before the reset below, so the numbers set by labour_allocate_fountains survive.
        if (category == LABOUR_WATER) return;
        b.num_workers = 0;
        if (!takes_part(id, b, category) || b.labour_share <= 0) return;
        const LabourCategoryRecord& r = c.labour_categories[category];
        int64_t laborers = laborers_of(b);
        int64_t workers = laborers;
        // A fully staffed category takes the model's number directly, because going through the
        // share would round it down. In a shortage, 20 workers at a share of 3333 give 6.
        if (r.workers_allocated < r.workers_needed)
            workers = std::min<int64_t>(int64_t(r.workers_allocated) * b.labour_share / 10000, laborers);
        b.num_workers = as_workers(workers);
        given[size_t(category)] += b.num_workers;
    });
    std::array<int32_t, LABOUR_CATEGORY_COUNT> remainder{};
    for (size_t k = 0; k < remainder.size(); k++) remainder[k] = c.labour_categories[k].workers_allocated - given[k];
    each_working_building([&](int32_t id, BuildingRecord& b, int32_t category) {
        // Military buildings keep their rounded share and get no leftovers.
        if (category == LABOUR_MILITARY || !takes_part(id, b, category) || b.labour_share <= 0) return;
        int32_t& left = remainder[size_t(category)];
        int32_t gap = laborers_of(b) - b.num_workers;
        if (left <= 0 || gap <= 0) return;
        // The lowest ids fill up first. Three buildings of 10 laborers with 6 each out of 20
        // workers leave 2, and the first takes both.
        int32_t add = std::min(left, gap);
        b.num_workers = as_workers(b.num_workers + add);
        left -= add;
    });
}
