/*
 * Moves the current city's health toward a target taken from its housed people, then may start an
 * outbreak when health is low. health_update_monthly sums the houses, sets the target and takes
 * one step; outbreak draws the number of sick, lets hospital workers absorb some, and
 * outbreak_collapse brings down houses for the rest.
 */
#include "city/health.h"

#include <algorithm>

#include "map/building.h"
#include "map/city_record.h"
#include "city/city_message.h"
#include "city/house.h"
#include "city/ruins.h"
#include "city/tutorial.h"
#include "shell/random.h"
#include "shell/settings.h"

namespace {

int inhabited(const BuildingRecord& b) {
    return b.state == BUILDING_STATE_IN_USE && b.house_size != 0 && b.house_population > 0;
}

// People of a house counted as healthy: all with a clinic and food (the two
// lowest levels need no food), a quarter with only one of them.
int32_t healthy_people(const BuildingRecord& b) {
    int fed = house_level(b) <= 1 || b.house_hunger_months == 0;
    int32_t people = b.house_population;
    // Quarters round down: 10 people with a clinic but no food count as 2 healthy.
    if (b.house_clinic > 0) return fed ? people : people / 4;
    return fed ? people / 4 : 0;
}

enum OutbreakPass { PASS_WITHOUT_CLINIC, PASS_LOWEST_LEVELS, PASS_ANY };

int struck_in_pass(const BuildingRecord& b, int pass) {
    if (!inhabited(b)) return 0;
    if (pass == PASS_WITHOUT_CLINIC) return b.house_clinic == 0;
    if (pass == PASS_LOWEST_LEVELS) return house_level(b) <= 1;
    return 1;
}

// Houses fall to the plague until the sick are housed in ruins.
void outbreak_collapse(int32_t sick) {
    for (int pass : {PASS_WITHOUT_CLINIC, PASS_LOWEST_LEVELS, PASS_ANY}) {
        for (int32_t id = 1; id < BUILDING_CAPACITY && sick > 0; id++) {
            const BuildingRecord& b = building_records[id];
            if (!struck_in_pass(b, pass)) continue;
            // Subtracted before the collapse changes the record. Houses fall whole, so the last
            // one may hold more people than were still sick.
            sick -= b.house_population;
            building_collapse(id, 1);
        }
        if (sick <= 0) return;
    }
}

void outbreak(CityRecord& c, int32_t total) {
    int32_t roll = c.forced_outbreak ? 0 : (rand_a_bits7 & 0x3f);
    c.forced_outbreak = 0;
    // The roll is 0 to 63. At health 30 the rolls 0 to 10 strike, 11 of 64; a forced outbreak uses
    // 0, which passes at any health below 40.
    if (roll > HEALTH_OUTBREAK_BELOW - c.health) return;
    // Between 7 and 10 percent of the housed people, multiplied in 64 bits to avoid overflow.
    int32_t sick = static_cast<int32_t>(int64_t(total) * (7 + (rand_a_bits7 & 3)) / 100);
    if (sick == 0) return;
    sick -= c.hospital_workers;
    // Health rises even when the hospitals contain the outbreak, which lowers the chance of
    // another next month.
    health_add(10);
    city_message_popup_flag = 1;
    if (sick <= 0) {
        city_message_post(MESSAGE_OUTBREAK_CONTAINED, 0, 0);
        return;
    }
    city_message_post(c.hospital_workers > 0 ? MESSAGE_OUTBREAK : MESSAGE_OUTBREAK_NO_CARE, 0, 0);
    tutorial_outbreak_done = 1;
    outbreak_collapse(sick);
}

}  // namespace

void health_add(int32_t delta) {
    CityRecord& c = city_current_record();
    c.health = std::clamp(c.health + delta, 0, 100);
}

void health_update_monthly() {
    CityRecord& c = city_current_record();
    // Small cities and early campaign ranks are held at 50, above the outbreak limit, and leave
    // before a forced outbreak is used up.
    if (c.population < 200 || (scenario_game_type == GAME_TYPE_CAMPAIGN && scenario_rank < 2)) {
        c.health = 50;
        c.health_target = 50;
        return;
    }
    int64_t total = 0, healthy = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (!inhabited(b)) continue;
        total += b.house_population;
        healthy += healthy_people(b);
    }
    // People counted in the city but none in houses leave the target where it was.
    if (total > 0) c.health_target = static_cast<int32_t>(healthy * 100 / total);
    // At most 2 points a month, stopped at the target so health does not swing around it.
    if (c.health < c.health_target) c.health = std::min(c.health + 2, c.health_target);
    else if (c.health > c.health_target) c.health = std::max(c.health - 2, c.health_target);
    c.health = std::clamp(c.health, 0, 100);
    if (c.health < HEALTH_OUTBREAK_BELOW) outbreak(c, static_cast<int32_t>(total));
}
