/*
 * Wears the city's buildings towards collapse and fire, runs the burning ruins and turns unhappy
 * houses into protests, thefts and riots. One pass raises the two risks and destroys buildings
 * past their limits; another ages the ruins, lets fire spread and rebuilds the list that
 * risk_find_nearest_fire searches. The crime pass acts on one house at most, the unhappiest. The
 * weekly unrest counters are cleared by the fire and collapse pass and raised by the crime pass,
 * so a crime pass run just before it loses its counts.
 */
#include "city/risk.h"

#include "figures/formation_army.h"

#include "map/building.h"
#include "city/building_state.h"
#include "map/city_record.h"
#include "city/city_message.h"
#include "city/city_notify.h"
#include "city/destruction.h"
#include "city/dev_switches.h"
#include "city/house.h"
#include "city/population.h"
#include "city/sentiment.h"
#include "city/tutorial.h"
#include "figures/action_prefect.h"
#include "figures/figure.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "map/scenario_settings.h"
#include "shell/calc.h"
#include "shell/frame_clock.h"
#include "shell/log.h"
#include "shell/random.h"
#include "shell/settings.h"
#include "shell/sound.h"

int32_t burning_ruins;
int32_t risk_nearest_fire_distance;
int32_t fire_spread_direction;
int16_t risk_burning_ruin_list[RISK_BURNING_LIST_SIZE];
int32_t risk_burning_ruin_count;
uint32_t alert_time_fire;
uint32_t alert_time_collapse;
uint32_t alert_time_riot;

namespace {

constexpr int32_t DAMAGE_COLLAPSE = 200;
constexpr int32_t FIRE_CATCHES = 100;
constexpr int32_t RUIN_BURNS_WEEKS = 32;
constexpr uint32_t ALERT_QUIET_MS = 15000;
constexpr int32_t CLIMATE_NORTHERN = 1, CLIMATE_DESERT = 2;
constexpr int32_t SLOT_RIOT = 0, SLOT_FIRE = 1, SLOT_COLLAPSE = 2;
constexpr int32_t COOLDOWN_MONTHS = 12;
constexpr uint8_t ACTION_RIOTER_START = 120;

// A message of a kind within 15 seconds of the last sounding one is silent.
int alert_sounds(uint32_t& alert_time) {
    // Unsigned subtraction stays right when the millisecond clock wraps. Silent alerts leave the
    // time alone, so a steady stream still sounds once the 15 seconds have passed.
    if (frame_now_ms - alert_time <= ALERT_QUIET_MS) return 0;
    alert_time = frame_now_ms;
    return 1;
}

// A repeated message: a pop-up only once per cooldown, always counted.
void post_repeated(int32_t type, int32_t param1, int32_t param2, int32_t slot, int sound) {
    int popup = city_message_cooldowns[slot] < 1;
    if (popup) city_message_cooldowns[slot] = COOLDOWN_MONTHS;
    city_message_counts[slot]++;
    city_notify_message(type, param1, param2, popup, sound);
}

// Used both for a building's own fire and for spread. The fire message is posted by catch_fire, so
// spread_fire posts none.
void burn(int32_t id) {
    building_destroy_linked(id, 1);
    building_collapse(id, 0);
    sound_effect_play(SOUND_EFFECT_EXPLOD1);
}

void collapse(int32_t id) {
    BuildingRecord& b = building_records[id];
    int sound = alert_sounds(alert_time_collapse);
    if (!tutorial_collapse_done) {
        tutorial_collapse_done = 1;
        city_notify_build_menu();
        city_notify_message(MESSAGE_COLLAPSE_FIRST, 0, 0, 1, sound);
    } else {
        // The message takes its type and place from the record, so it is posted before the
        // building is destroyed.
        post_repeated(MESSAGE_COLLAPSE, b.type, b.grid_offset, SLOT_COLLAPSE, sound);
    }
    building_destroy_to_rubble(id, 1);
    building_destroy_linked(id, 0);
}

void catch_fire(int32_t id) {
    BuildingRecord& b = building_records[id];
    int sound = alert_sounds(alert_time_fire);
    if (!tutorial_fire_done) {
        tutorial_fire_done = 1;
        city_notify_build_menu();
        city_notify_message(MESSAGE_FIRE_FIRST, 0, 0, 1, sound);
    } else {
        post_repeated(MESSAGE_FIRE, b.type, b.grid_offset, SLOT_FIRE, sound);
    }
    burn(id);
}

void grow_fire_risk(BuildingRecord& b) {
    int32_t risk = b.fire_risk;
    // With no tutorial or climate addition, a building that is not a house gains 5 per call and
    // catches fire on the 21st, at 105, since 100 is not enough. An empty house restarts at 0 each
    // time, so its risk never builds up.
    if (!b.house_size) risk += 5;
    else if (b.house_population <= 0) risk = 0;
    else if (house_level(b) < 4) risk += 10;
    else if (house_level(b) < 12) risk += 5;
    else risk += 2;
    if (!tutorial_fire_done) risk += 5;
    // The northern reset comes after the other additions, so nothing they added survives in that
    // climate.
    if (scenario_settings.climate == CLIMATE_NORTHERN) risk = 0;
    else if (scenario_settings.climate == CLIMATE_DESERT) risk += 5;
    b.fire_risk = static_cast<int16_t>(risk);
}

// Fire spreads downwind, else to either side of the wind.
int spread_fire(const BuildingRecord& ruin) {
    // The mask wraps the neighbours around: direction 0 tries 0, then 7, then 1. The first
    // building that can burn ends the search, so a call sets at most one alight.
    const int32_t dirs[3] = {fire_spread_direction, (fire_spread_direction + 7) & 7, (fire_spread_direction + 1) & 7};
    for (int32_t dir : dirs) {
        int32_t n = map_offset_step(ruin.grid_offset, dir);
        if (n < 0) continue;
        int32_t target = map_building_ids[n];
        BuildingRecord* b = building_get(target);
        if (!b || b->state == BUILDING_STATE_FREE || b->fire_proof) continue;
        burn(target);
        return 1;
    }
    return 0;
}

void list_ruin(int32_t id, int32_t& unlisted) {
    burning_ruins++;
    if (risk_burning_ruin_count < RISK_BURNING_RUINS_MAX)
        risk_burning_ruin_list[risk_burning_ruin_count++] = static_cast<int16_t>(id);
    else
        unlisted++;
}

void log_unlisted(int32_t unlisted) {
    // The list keeps its saved-game size; prefects find the further fires
    // once the listed ones are out.
    static int32_t logged = 0;
    // Logs only when the overflow begins; the line can appear again after a pass that listed every
    // fire.
    if (unlisted && !logged) log_line("ERR:Burning ruins not listed ", nullptr, unlisted);
    logged = unlisted;
}

void clear_list() {
    burning_ruins = 0;
    risk_burning_ruin_count = 0;
    for (int16_t& v : risk_burning_ruin_list) v = 0;
}

bool burning(const BuildingRecord& b) { return building_is_in_use(b, BUILDING_RUINS) && !b.ruin_plague; }

}  // namespace

void risk_update_fire_and_collapse() {
    if (dev_switch_a) return;
    CityRecord& c = city_current_record();
    c.unrest_protests_week = 0;
    c.unrest_crimes_week = 0;
    int32_t r = rand_a_bits7 & 7;
    int changed = 0;
    for (int32_t id = 1; id <= last_building && id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || b.fire_proof) continue;
        if (b.type == BUILDING_HIPPODROME && b.prev_part_building_id) continue;
        int32_t tile_random = map_offset_valid(b.grid_offset) ? map_random[b.grid_offset] : 0;
        // The tile's random value and the id spread the buildings over eight groups, and one group
        // is drawn per pass: tile value 5 and id 6 give 11 & 7 = 3, a match when r is 3.
        int matching = ((tile_random + id) & 7) == r;
        int32_t damage = b.damage_risk + (matching ? 3 : 1);
        if (tutorial_fire_done && !tutorial_collapse_done) damage += 5;
        if (b.house_size && house_level(b) <= 1) damage = 0;
        b.damage_risk = static_cast<int16_t>(damage);
        // The limit must be exceeded: 199 plus 1 stands at 200, 199 plus 3 falls. A collapsed
        // building skips the fire step.
        if (damage > DAMAGE_COLLAPSE) {
            collapse(id);
            changed = 1;
            continue;
        }
        if (matching) grow_fire_risk(b);
        if (b.fire_risk > FIRE_CATCHES) {
            catch_fire(id);
            changed = 1;
        }
    }
    if (changed) risk_rebuild_routes();
}

void risk_update_burning_ruins() {
    clear_list();
    int changed = 0;
    int32_t unlisted = 0;
    int32_t mask = scenario_settings.climate == CLIMATE_DESERT ? 3 : 7;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (!building_is_in_use(b, BUILDING_RUINS)) continue;
        if (b.fire_duration < 0) b.fire_duration = 0;
        b.fire_duration++;
        // Counting from 0, a ruin lasts 32 passes and turns to rubble on the 33rd. Plague ruins
        // age the same way but are neither listed nor able to spread fire.
        if (b.fire_duration > RUIN_BURNS_WEEKS) {
            building_destroy_to_rubble(id, 0);
            changed = 1;
            continue;
        }
        if (b.ruin_plague) continue;
        list_ruin(id, unlisted);
        // With mask 7 a ruin may spread at durations 8, 16, 24 and 32, in the desert at every
        // fourth, and then only if two random bits match, about one time in four.
        if ((b.fire_duration & mask) == 0 && (b.house_random & 3) == (rand_a_bits7 & 3)) changed |= spread_fire(b);
    }
    log_unlisted(unlisted);
    if (changed) risk_rebuild_routes();
}

void risk_list_burning_ruins() {
    // The weekly pass zeroes the list beyond its length, so the length is
    // where the first empty place is.
    risk_burning_ruin_count = 0;
    while (risk_burning_ruin_count < RISK_BURNING_RUINS_MAX && risk_burning_ruin_list[risk_burning_ruin_count] > 0)
        risk_burning_ruin_count++;
}

void risk_new_fire_direction() { fire_spread_direction = rand_a_bits7 & 7; }

// Returns 0 when no listed fire qualifies. The distance is then 0 too, so callers must test the
// id. Fires with a zero distance from the entry or a prefect attending are passed over; on a tie
// the one listed earlier stays.
int32_t risk_find_nearest_fire(int32_t x, int32_t y) {
    int32_t best = 0, best_distance = 0;
    for (int32_t k = 0; k < risk_burning_ruin_count && k < RISK_BURNING_LIST_SIZE; k++) {
        int32_t id = risk_burning_ruin_list[k];
        const BuildingRecord* b = building_get(id);
        // A listed record may have burnt out or been cleared and reused since.
        if (!b || !burning(*b) || b->distance_from_entry == 0 || figure_prefect_attending(id)) continue;
        int32_t d = calc_distance_max(x, y, b->x, b->y);
        if (!best || d < best_distance) {
            best = id;
            best_distance = d;
        }
    }
    risk_nearest_fire_distance = best_distance;
    return best;
}

namespace {

// Each limit reached adds one rioter to the first: 150 people give 1, 800 give 3, 801 give 4, and
// 2001 or more give 6.
int32_t rioters_for(int32_t population) {
    constexpr int32_t limits[5] = {151, 301, 801, 1201, 2001};
    int32_t n = 1;
    for (int32_t limit : limits)
        if (population >= limit) n++;
    return n;
}

// The building rioters make for: the invaders' target search.
int32_t riot_target_building() { return figure_find_target_building(); }

void riot(int32_t id) {
    BuildingRecord& h = building_records[id];
    if (!map_has_road_near(h.x, h.y, h.size, 4)) return;
    // Copied at once, because the road search leaves its tile in shared globals that a later
    // search may overwrite.
    int32_t rx = map_result_x, ry = map_result_y;
    CityRecord& c = city_current_record();
    c.unrest_crimes_week++;
    int32_t target = riot_target_building();
    int32_t last_offset = 0;
    for (int32_t k = 0; k < rioters_for(c.population); k++) {
        int32_t f = figure_create(h.city_id, FIGURE_RIOTER, rx, ry, 4);
        FigureRecord* r = figure_get(f);
        if (!r) continue;
        r->action_state = ACTION_RIOTER_START;
        r->wait_ticks = static_cast<int16_t>(10 + 4 * k);
        last_offset = r->grid_offset;
        if (!target) {
            r->state = FIGURE_STATE_REMOVE;
            continue;
        }
        const BuildingRecord& t = building_records[target];
        r->destination_x = t.x;
        r->destination_y = t.y;
        r->destination_building = static_cast<int16_t>(target);
    }
    int32_t type = h.type;
    building_collapse(id, 0);
    c.riots_this_year++;
    house_sentiment_add(20);
    if (!tutorial_riot_done) {
        tutorial_riot_done = 1;
        city_notify_build_menu();
    }
    int sound = alert_sounds(alert_time_riot);
    post_repeated(MESSAGE_RIOT, type, last_offset, SLOT_RIOT, sound);
}

// A protester or criminal at a road within two tiles; 0 when there is none.
FigureRecord* send_out(const BuildingRecord& h, int32_t type) {
    if (!map_has_road_near(h.x, h.y, h.size, 2)) return nullptr;
    FigureRecord* f = figure_get(figure_create(h.city_id, type, map_result_x, map_result_y, 4));
    if (f) f->wait_ticks = static_cast<int16_t>(10 + (h.house_random & 15));
    return f;
}

void steal(BuildingRecord& h, int32_t roll) {
    CityRecord& c = city_current_record();
    c.unrest_crimes_week++;
    // Mark 1 means a protest and 2 a theft, so a house may go from protest to theft but not back
    // until risk_update_crime clears the mark at sentiment 50.
    if (h.house_criminal_active >= 2) return;
    h.house_criminal_active = 2;
    FigureRecord* f = send_out(h, FIGURE_CRIMINAL);
    if (!f) return;
    c.criminals_this_year++;
    if (c.tax_income_this_year <= 20) return;
    // A quarter of the year's tax: 1000 gives 250. Past 400 the roll trims a flat 400 instead, so
    // tax of 2000 with a roll of 60 loses 370.
    int32_t amount = c.tax_income_this_year / 4;
    if (amount > 400) amount = 400 - roll / 2;
    city_notify_message(MESSAGE_THEFT, amount, f->grid_offset, 1, 1);
    c.stolen_this_year = static_cast<int16_t>(c.stolen_this_year + amount);
    c.expense_misc_this_year += amount;
    c.treasury -= amount;
}

void protest(BuildingRecord& h) {
    CityRecord& c = city_current_record();
    c.unrest_protests_week++;
    if (h.house_criminal_active) return;
    h.house_criminal_active = 1;
    if (send_out(h, FIGURE_PROTESTER)) c.criminals_this_year++;
}

}  // namespace

// Picks the lowest sentiment below 50, the lowest id on a tie. The scan runs before the early
// returns, so contented houses lose their marks even when no crime can follow.
void risk_update_crime() {
    int32_t candidate = 0, lowest = 0;
    for (int32_t id = 1; id <= last_building && id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || !b.house_size) continue;
        if (b.sentiment >= 50) {
            b.house_criminal_active = 0;
        } else if (!candidate || b.sentiment < lowest) {
            candidate = id;
            lowest = b.sentiment;
        }
    }
    if (!candidate) return;
    if (scenario_game_type == GAME_TYPE_CAMPAIGN && scenario_rank <= 1) return;
    int32_t s = city_current_record().sentiment, roll = rand_a_bits7, m = lowest;
    BuildingRecord& h = building_records[candidate];
    // The roll must reach the city's sentiment plus 50, 40 or 20, by band: at 20 it needs 70, at
    // 45 it needs 85. A riot takes both a city below 30 and a house below 11; in the middle band
    // the same house only steals.
    if (s < 30) {
        if (s + 50 > roll) return;
        if (m < 11) riot(candidate);
        else if (m < 30) steal(h, roll);
        else if (m < 50) protest(h);
    } else if (s < 60) {
        if (s + 40 > roll) return;
        if (m < 30) steal(h, roll);
        else if (m < 50) protest(h);
    } else if (s + 20 <= roll && m < 50) {
        protest(h);
    }
}
