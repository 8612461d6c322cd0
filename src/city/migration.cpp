/*
 * Turns a city's sentiment into people moving in and out, keeping house counts, age table and
 * migrant figures in step. house_update_room has to run first: it rebuilds house_list and each
 * house's room, which the immigration passes and the eviction then read. migration_update sets the
 * quota, sends immigrants before emigrants and does any yearly population work that is due.
 * Sending an immigrant figure adds nobody to the population yet, whereas emigrants and the
 * homeless leave the counts at once.
 */
#include "city/migration.h"

#include <algorithm>

#include "map/building.h"
#include "map/city_record.h"
#include "city/house.h"
#include "city/house_merge.h"
#include "city/population.h"
#include "city/population_news.h"
#include "city/tutorial.h"
#include "figures/action_migrant.h"
#include "figures/figure.h"
#include "shell/calc.h"
#include "shell/settings.h"

int16_t house_list[2000];
int32_t house_list_count;

namespace {

// A figure carries at most this many people.
constexpr int32_t FIGURE_PEOPLE_MAX = 255;


// The first campaign mission is held at 80 people until all three of its goals are done; the
// second at 150, then at 520, until its two goals are met.
int32_t population_cap(const CityRecord&) {
    if (scenario_game_type != GAME_TYPE_CAMPAIGN) return MIGRATION_POPULATION_CAP;
    if (scenario_rank == 0 && !(tutorial_fire_done && tutorial_collapse_done && tutorial_population_goal_done))
        return 80;
    if (scenario_rank == 1) {
        if (!tutorial_granary_done) return 150;
        if (!tutorial_pottery_done) return 520;
    }
    return MIGRATION_POPULATION_CAP;
}

int house_connected(const BuildingRecord& b) { return b.distance_from_entry > 0; }

// The house's own count is left alone. It only stores the figure's id, which reserves it: later
// passes and house_find_nearest_with_room skip it. When no figure can be made the id stays unset,
// and that is how the caller learns that nobody was sent.
void migration_send_immigrant(int32_t house, int32_t people) {
    BuildingRecord& b = building_records[house];
    const CityRecord& c = city_current_record();
    FigureRecord* f = figure_get(figure_create(b.city_id, FIGURE_IMMIGRANT, c.entry_point_x, c.entry_point_y, 0));
    if (!f) return;
    f->action_state = ACTION_IMMIGRANT_CREATED;
    f->immigrant_to = static_cast<int16_t>(house);
    // The low seven bits of the house's random value spread the waits over 10 to 137 ticks, so a
    // batch does not set off together.
    f->wait_ticks = static_cast<int16_t>((b.house_random & 0x7f) + 10);
    f->people = static_cast<uint8_t>(people);
    b.immigrant_figure_id = static_cast<int16_t>(f - figure_records);
}

// The people come out of the age table and the house before the figure is made, so they are gone
// from the city even when no figure can be created.
void migration_send_emigrant(int32_t house, int32_t people) {
    BuildingRecord& b = building_records[house];
    population_change(b.city_id, -people);
    b.house_population = static_cast<int16_t>(b.house_population - people);
    if (b.house_population <= 0) house_make_vacant(house);
    FigureRecord* f = figure_get(figure_create(b.city_id, FIGURE_EMIGRANT, b.x, b.y, 0));
    if (!f) return;
    f->action_state = ACTION_EMIGRANT_CREATED;
    f->wait_ticks = 0;
    f->people = static_cast<uint8_t>(people);
}

// One immigration pass over the list: houses that take the pass each get a
// figure with the people the pass gives them.
template <typename Takes, typename Share>
void immigration_pass(int32_t& remaining, Takes takes, Share share) {
    for (int32_t i = 0; i < house_list_count && remaining > 0; i++) {
        int32_t id = house_list[i];
        BuildingRecord& b = building_records[id];
        if (!house_connected(b) || b.immigrant_figure_id || !takes(b)) continue;
        int32_t people = std::min(share(b), remaining);
        if (people <= 0) continue;
        migration_send_immigrant(id, people);
        // People whose figure could not be made stay in remaining and are offered to the next
        // house.
        if (b.immigrant_figure_id) remaining -= people;
    }
}

void post_milestones(const CityRecord& c) {
    for (int32_t i = 0; i < 9; i++) {
        if (c.population < population_milestones[i] || population_milestone_reached(i + 1)) continue;
        population_milestone_mark(i + 1);
        population_news_post(MESSAGE_POPULATION_500 + i);
    }
}

}  // namespace

// Room may be negative, which is how overcrowding reaches house_evict_overcrowded: capacity 20
// with 25 people gives -5. A house that is not connected gets minus its whole population and adds
// nothing to the city's capacity or room.
void house_update_room() {
    CityRecord& c = city_current_record();
    c.population_capacity = 0;
    c.population_room = 0;
    house_list_count = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state == BUILDING_STATE_IN_USE && b.house_size) house_list[house_list_count++] = static_cast<int16_t>(id);
    }
    for (int32_t i = 0; i < house_list_count; i++) {
        BuildingRecord& b = building_records[house_list[i]];
        b.house_population_room = 0;
        if (house_connected(b)) {
            int32_t capacity = house_capacity(b);
            c.population_capacity += capacity;
            c.population_room += capacity - b.house_population;
            b.house_population_room = static_cast<int16_t>(capacity - b.house_population);
            b.house_max_population = std::max(b.house_max_population, b.house_population);
        } else {
            b.house_population_room = static_cast<int16_t>(-b.house_population);
        }
    }
}

int32_t migration_percentage_from_sentiment(int32_t sentiment) {
    if (sentiment > 70) return 100;
    if (sentiment > 60) return 75;
    if (sentiment >= 50) return 50;
    if (sentiment > 40) return 0;
    if (sentiment > 30) return -10;
    if (sentiment > 20) return -25;
    return -50;
}

// The base is 12 people, scaled with integer division: 50, 75 and 100 percent give 6, 9 and 12
// immigrants, while -10, -25 and -50 give 1, 3 and 6 emigrants. Each flow that runs sets a pause
// of 2 on the other, so after a change of mood two updates pass before people start moving the
// other way.
void migration_compute_quota() {
    CityRecord& c = city_current_record();
    int32_t percentage = migration_percentage_from_sentiment(c.sentiment);
    c.migration_immigrants_due = 0;
    c.migration_emigrants_due = 0;
    c.migration_percentage = percentage;
    // At the cap emigration stops as well, and the pause counters stand still.
    if (c.population >= population_cap(c)) {
        c.migration_percentage = 0;
        return;
    }
    // More than three hostile soldiers hold back immigration only; a negative percentage still
    // goes on to the emigrant branch.
    if (c.figures_enemies_this_tick + c.figures_imperial_soldiers_this_tick > 3 && percentage > 0) {
        c.migration_percentage = 0;
        return;
    }
    if (percentage > 0) {
        if (c.immigration_pause_weeks) {
            c.immigration_pause_weeks--;
        } else {
            c.migration_immigrants_due = 12 * percentage / 100;
            c.emigration_pause_weeks = 2;
        }
    } else if (percentage < 0) {
        if (c.emigration_pause_weeks) {
            c.emigration_pause_weeks--;
        } else if (c.population > 100) {
            c.migration_emigrants_due = 12 * -percentage / 100;
            c.immigration_pause_weeks = 2;
        }
    }
}

void migration_immigrate(int32_t n) {
    CityRecord& c = city_current_record();
    // Ids of figures that are gone or no longer alive are cleared first, as they would keep their
    // houses out of the passes below.
    for (int32_t i = 0; i < house_list_count; i++) {
        BuildingRecord& b = building_records[house_list[i]];
        const FigureRecord* f = figure_get(b.immigrant_figure_id);
        if (!f || f->state != FIGURE_STATE_ALIVE) b.immigrant_figure_id = 0;
    }
    int32_t remaining = n;
    // Empty houses come first, then houses with room for 8 or more, at 4 people each; the last
    // pass may fill a house up. With 12 to place, two empty houses and one with room 5, they get
    // 4, 4 and the 4 that are left.
    immigration_pass(remaining, [](const BuildingRecord& b) { return b.house_population == 0; },
                     [](const BuildingRecord&) { return 4; });
    immigration_pass(remaining, [](const BuildingRecord& b) { return b.house_population_room >= 8; },
                     [](const BuildingRecord&) { return 4; });
    immigration_pass(remaining, [](const BuildingRecord& b) { return b.house_population_room > 0; },
                     [](const BuildingRecord& b) { return static_cast<int32_t>(b.house_population_room); });
    c.immigrated_this_week += n - remaining;
    c.immigrants_this_month += c.immigrated_this_week;
    if (n && remaining == n) c.refused_immigrants_this_week += n;
}

// Levels 0 to 9 are emptied in that order, at most 4 people from a house. Houses of level 10 and
// above are not asked, so fewer than n may go; the result is how many did.
int32_t migration_emigrate(int32_t n) {
    int32_t remaining = n;
    for (int32_t level = 0; level < 10 && remaining > 0; level++)
        for (int32_t i = 0; i < house_list_count && remaining > 0; i++) {
            int32_t id = house_list[i];
            const BuildingRecord& b = building_records[id];
            if (b.state != BUILDING_STATE_IN_USE || b.house_population <= 0 || house_level(b) != level) continue;
            int32_t people = std::min({static_cast<int32_t>(b.house_population), 4, remaining});
            migration_send_emigrant(id, people);
            remaining -= people;
        }
    int32_t sent = n - remaining;
    city_current_record().emigrated_this_week += sent;
    return sent;
}

void migration_update() {
    CityRecord& c = city_current_record();
    // The week's people are those of the age cells, as every move recounts
    // them: a population loaded apart from its cells would otherwise stand
    // until someone comes or goes.
    population_recount(city_current);
    migration_compute_quota();
    c.immigrated_this_week = c.emigrated_this_week = c.refused_immigrants_this_week = 0;

    if (c.migration_immigrants_due >= 4) {
        migration_immigrate(c.migration_immigrants_due);
    } else {
        c.migration_immigrants_pending += c.migration_immigrants_due;
        if (c.migration_immigrants_pending >= 4) {
            migration_immigrate(c.migration_immigrants_pending);
            c.migration_immigrants_pending = 0;
        }
    }
    if (c.migration_emigrants_due >= 4) {
        migration_emigrate(c.migration_emigrants_due);
    } else {
        // Small quotas are saved up to a group of at least 4: from an empty store, 1 a week sends
        // 4 in the fourth week, and 3 a week sends 6 in the second.
        c.migration_emigrants_pending += c.migration_emigrants_due;
        if (c.migration_emigrants_pending >= 4) {
            migration_emigrate(c.migration_emigrants_pending);
            c.migration_emigrants_pending = 0;
            if (!c.emigration_message_shown) {
                c.emigration_message_shown = 1;
                population_news_post(MESSAGE_PEOPLE_LEAVING);
            }
        }
    }
    c.migration_immigrants_due = c.migration_emigrants_due = 0;

    // population_year_end comes last because it recounts the city from the age cells that deaths
    // and births have changed, and clears the flag.
    if (c.population_yearly_update_due) {
        population_age_and_die(city_current);
        population_births(city_current);
        population_year_end(city_current);
    }
    population_update_workforce(city_current);
    post_milestones(c);
}

// Example: an unconnected house of 12 has room -12. If 4 have since left as emigrants, the surplus
// is min(12, 8) = 8, so the house is emptied and marked for removal.
void house_evict_overcrowded() {
    for (int32_t i = 0; i < house_list_count; i++) {
        BuildingRecord& b = building_records[house_list[i]];
        if (b.house_population_room >= 0 || b.state != BUILDING_STATE_IN_USE) continue;
        // Emigrants may have left since the room was counted: only the people
        // still there can be sent away.
        int32_t surplus = std::min<int32_t>(-b.house_population_room, b.house_population);
        if (surplus <= 0) continue;
        // This call also takes the people out of the age table, so only the house count is left to
        // lower here.
        population_create_homeless(b.city_id, b.x, b.y, surplus);
        if (surplus < b.house_population) {
            b.house_population = static_cast<int16_t>(b.house_population - surplus);
        } else {
            b.house_population = 0;
            b.state = BUILDING_STATE_TO_REMOVE;
        }
    }
}

// Ties go to the lowest id, since only a strictly smaller distance replaces the best. The result
// is 0 when no house qualifies at a distance below 1000.
int32_t house_find_nearest_with_room(int32_t x, int32_t y) {
    int32_t best = 0, best_distance = 1000;
    for (int32_t id = 1; id <= std::min(last_building, BUILDING_CAPACITY - 1); id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || !b.house_size || !house_connected(b)) continue;
        if (b.house_population_room <= 0 || b.immigrant_figure_id) continue;
        int32_t distance = calc_distance_max(x, y, b.x, b.y);
        if (distance < best_distance) {
            best_distance = distance;
            best = id;
        }
    }
    return best;
}

// A crowd is split over several figures: 300 people become 255 and 45. The result is the first
// figure's id, even if a later figure could not be made.
int32_t population_create_homeless(int32_t city, int32_t x, int32_t y, int32_t people) {
    int32_t first = 0;
    while (people > 0) {
        int32_t carried = std::min(people, FIGURE_PEOPLE_MAX);
        people -= carried;
        int32_t id = figure_create(city, FIGURE_HOMELESS, x, y, 0);
        FigureRecord* f = figure_get(id);
        if (!f) {
            // Nobody walks off carrying them: they leave the city at once,
            // and the homeless count keeps meaning people on the streets.
            population_age_remove(city, carried + people);
            break;
        }
        f->action_state = ACTION_HOMELESS_CREATED;
        f->wait_ticks = 0;
        f->people = static_cast<uint8_t>(carried);
        population_homeless_add(city, carried);
        if (!first) first = id;
    }
    return first;
}
