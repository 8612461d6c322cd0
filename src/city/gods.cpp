/*
 * Keeps a mood and a wrath for each god in the city record and turns them into blessings, curses
 * and warnings. god_update first works out target moods from temples, coverage and festivals. With
 * its flag set it also moves the moods a step towards them and may raise the wrath of one randomly
 * picked god. In week 0 it goes on to let at most one god act. The done flags keep a blessing or
 * small curse from repeating until the mood has crossed 50 again.
 */
#include "city/gods.h"

#include <algorithm>

#include "map/building.h"
#include "city/building_update.h"
#include "map/city_record.h"
#include "city/city_message.h"
#include "city/coverage.h"
#include "city/health.h"
#include "city/population.h"
#include "city/sentiment.h"
#include "city/risk.h"
#include "city/sim_tick.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "scenario/invasion.h"
#include "shell/random.h"
#include "shell/settings.h"

namespace {

// Clamps before narrowing, so a sum such as 95 + 30 is stored as 100.
int8_t as_mood(int32_t v) { return static_cast<int8_t>(std::clamp(v, 0, 100)); }

// The offset within either temple range is the god's index, so both ranges must list their temples
// in the order of the god numbers. Other buildings give -1.
int32_t god_of_temple(int32_t type) {
    if (type >= BUILDING_SMALL_TEMPLE_FARM && type <= BUILDING_SMALL_TEMPLE_LOVE) return type - BUILDING_SMALL_TEMPLE_FARM;
    if (type >= BUILDING_LARGE_TEMPLE_FARM && type <= BUILDING_LARGE_TEMPLE_LOVE) return type - BUILDING_LARGE_TEMPLE_FARM;
    return -1;
}

// The god with strictly more (or, with fewest 1, strictly fewer) temples
// than every other; -1 on a tie.
int32_t god_with_extreme_temples(const int32_t (&temples)[GOD_COUNT], int fewest) {
    for (int32_t g = 0; g < GOD_COUNT; g++) {
        // One equal count is enough to rule a god out. Temples of 3, 3, 1, 2, 2 give -1 for the
        // most and god 2 for the fewest.
        int alone = 1;
        for (int32_t o = 0; o < GOD_COUNT && alone; o++)
            if (o != g && (fewest ? temples[o] <= temples[g] : temples[o] >= temples[g])) alone = 0;
        if (alone) return g;
    }
    return -1;
}

// Small cities get a lowest target mood that shrinks as they grow and is gone from 500 people on.
int32_t population_floor(int32_t population) {
    if (population < 100) return 50;
    if (population < 200) return 40;
    if (population < 300) return 30;
    if (population < 400) return 20;
    if (population < 500) return 10;
    return 0;
}

// Coverage of 60 and five months since the festival give 60 + 12 - 5 = 67. The god with the most
// temples would go to 100 and the one with the fewest to 42. If all have equally many, even none,
// neither adjustment is made.
void update_targets(CityRecord& c) {
    int32_t temples[GOD_COUNT] = {};
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        int32_t g = b.state == BUILDING_STATE_IN_USE ? god_of_temple(b.type) : -1;
        if (g >= 0) temples[g]++;
    }
    int32_t target[GOD_COUNT];
    for (int32_t g = 0; g < GOD_COUNT; g++)
        target[g] = coverage_religion[g] + 12 - std::min(c.god_months_since_festival[g], 40);
    int32_t most = god_with_extreme_temples(temples, 0);
    int32_t least = god_with_extreme_temples(temples, 1);
    if (most >= 0) target[most] = target[most] >= 50 ? 100 : target[most] + 50;
    if (least >= 0) target[least] -= 25;
    int32_t floor = population_floor(c.population);
    // The floor is applied last, so in a small city it outweighs the penalty for the fewest
    // temples.
    for (int32_t g = 0; g < GOD_COUNT; g++) c.god_target_mood[g] = as_mood(std::max(std::min(target[g], 100), floor));
}

void move_moods(CityRecord& c) {
    int keep_content = scenario_game_type == GAME_TYPE_CAMPAIGN && scenario_rank == 0;
    for (int32_t g = 0; g < GOD_COUNT; g++) {
        int32_t mood = c.god_mood[g];
        if (mood < c.god_target_mood[g]) mood++;
        else if (mood > c.god_target_mood[g]) mood--;
        // In the campaign's first rank no mood stays below 50, however low its target is.
        if (keep_content) mood = std::max(mood, 50);
        c.god_mood[g] = as_mood(mood);
        // At exactly 50 neither flag changes. A small curse is possible again only after the mood
        // has been above 50, and a blessing only after it has been below.
        if (mood > 50) c.god_small_curse_done[g] = 0;
        if (mood < 50) c.god_blessing_done[g] = 0;
    }
}

// A mood of 50 or more wipes the wrath out, 40 to 49 holds it, and lower moods add faster. At a
// mood of 5 it takes ten picks to go from 0 to the cap of 50, which is also where great_curse
// becomes possible.
void grow_wrath(CityRecord& c, int32_t g) {
    int32_t mood = c.god_mood[g];
    int32_t wrath = c.god_wrath[g];
    if (mood >= 50) wrath = 0;
    else if (mood >= 40) {}
    else if (mood >= 20) wrath += 1;
    else if (mood >= 10) wrath += 2;
    else wrath += 5;
    c.god_wrath[g] = static_cast<int8_t>(std::min(wrath, 50));
}

void post_popup(int32_t type) {
    city_message_popup_flag = 1;
    city_message_post(type, 0, 0);
}

// The mood stays as it is, so at 100 the flag is what stops a new blessing at the next turn.
void bless(CityRecord& c, int32_t g) {
    c.god_blessing_done[g] = 1;
    post_popup(MESSAGE_BLESSING_GOD0 + g);
    switch (g) {
        case GOD_FARM: industry_farm_bless(); break;
        case GOD_SHIP: c.ship_blessing_active = 1; break;
        case GOD_COMMERCE: storage_god_blessing(); break;
        case GOD_WAR: c.enemy_kills_pending = 10; break;
        default: house_sentiment_add(25); break;
    }
}

void small_curse(CityRecord& c, int32_t g) {
    c.god_small_curse_done[g] = 1;
    // The curse spends the wrath and lifts the mood a little. With the flag set, wrath that builds
    // up again leads to great_curse unless the mood first rises above 50.
    c.god_wrath[g] = 0;
    c.god_mood[g] = as_mood(c.god_mood[g] + 12);
    switch (g) {
        case GOD_FARM:
            post_popup(MESSAGE_SMALL_CURSE_GOD0 + g);
            industry_farm_blight(0);
            break;
        case GOD_SHIP:
            post_popup(MESSAGE_SMALL_CURSE_GOD0 + g);
            figure_sink_ships();
            c.drifter_special_pending = 1;
            break;
        case GOD_COMMERCE:
            post_popup(MESSAGE_SMALL_CURSE_GOD0 + g);
            storage_god_curse(0);
            break;
        case GOD_WAR:
            post_popup(invasion_spawn_curse() ? MESSAGE_SMALL_CURSE_GOD0 + g : MESSAGE_CURSE_GOD3);
            break;
        default:
            post_popup(MESSAGE_SMALL_CURSE_GOD0 + g);
            house_sentiment_cap(50);
            house_sentiment_add(-5);
            health_add(-10);
            house_update_sentiment();
            break;
    }
}

void great_curse(CityRecord& c, int32_t g) {
    // Early campaign ranks are spared. The wrath is kept and the flag cleared, so the god's next
    // turn can bring a small curse instead.
    if (scenario_game_type == GAME_TYPE_CAMPAIGN && scenario_rank < 4) {
        c.god_small_curse_done[g] = 0;
        return;
    }
    c.god_wrath[g] = 0;
    c.god_mood[g] = as_mood(c.god_mood[g] + 30);
    switch (g) {
        case GOD_FARM:
            post_popup(MESSAGE_CURSE_GOD0);
            industry_farm_blight(1);
            break;
        case GOD_SHIP:
            // Without open sea routes the god only sends a message, though its wrath and mood have
            // already been eased above.
            if (!c.sea_routes_open) {
                post_popup(MESSAGE_CURSE_GOD0 + g);
                break;
            }
            post_popup(MESSAGE_CURSE_SHIPS_SUNK);
            figure_sink_ships();
            c.sea_trade_problem_weeks = 80;
            c.drifter_special_pending = 1;
            break;
        case GOD_COMMERCE:
            post_popup(MESSAGE_CURSE_GOD2);
            storage_god_curse(1);
            break;
        case GOD_WAR:
            // The invasion follows only when a legion was disbanded, otherwise the message is all
            // that happens.
            if (formation_legion_strongest_disband()) {
                post_popup(MESSAGE_CURSE_LEGION_DISBANDED);
                invasion_spawn_curse();
            } else {
                post_popup(MESSAGE_CURSE_GOD3);
            }
            break;
        default:
            post_popup(MESSAGE_CURSE_GOD4);
            house_sentiment_cap(40);
            house_sentiment_add(-10);
            // Healthier cities lose more: 85 loses 50, 65 loses 40 and 59 loses 20.
            health_add(c.health >= 80 ? -50 : c.health >= 60 ? -40 : -20);
            c.forced_outbreak = 1;
            house_update_sentiment();
            break;
    }
}

void act(CityRecord& c, int32_t g) {
    // A festival within the last three months holds off both curses but not a blessing.
    int festival_long_ago = c.god_months_since_festival[g] > 3;
    if (c.god_mood[g] == 100 && !c.god_blessing_done[g]) bless(c, g);
    else if (c.god_wrath[g] >= 20 && !c.god_small_curse_done[g] && festival_long_ago) small_curse(c, g);
    else if (c.god_wrath[g] >= 50 && festival_long_ago) great_curse(c, g);
}

void warn_when_unhappy(CityRecord& c) {
    int32_t lowest = 100;
    for (int32_t g = 0; g < GOD_COUNT; g++) lowest = std::min<int32_t>(lowest, c.god_mood[g]);
    // After a warning the next 20 calls only count down, even if the moods get worse meanwhile.
    if (c.god_message_cooldown > 0) {
        c.god_message_cooldown--;
    } else if (lowest < 30) {
        c.god_message_cooldown = 20;
        city_message_post(lowest < 10 ? MESSAGE_GODS_ANGRY : MESSAGE_GODS_UNHAPPY, 0, 0);
    }
}

}  // namespace

void god_reset() {
    CityRecord& c = city_current_record();
    for (int g = 0; g < GOD_COUNT; g++) {
        c.god_target_mood[g] = 50;
        c.god_mood[g] = 50;
        c.god_wrath[g] = 0;
        c.god_blessing_done[g] = 0;
        c.god_small_curse_done[g] = 0;
        c.god_spare_1[g] = 0;
        c.god_spare_2[g] = 0;
        c.god_spare_3[g] = 0;
        // Starting at 0 also delays the first curse, since act wants more than three months here.
        c.god_months_since_festival[g] = 0;
    }
    c.god_angriest = 0;
}

// The result is the god's index plus 1, with 0 for none. Wrath decides first, and only when no god
// has any does the lowest mood under 40 count. Ties go to the lower index.
int32_t god_find_angriest() {
    CityRecord& c = city_current_record();
    int32_t found = 0, most_wrath = 0;
    for (int32_t g = 0; g < GOD_COUNT; g++) {
        if (c.god_wrath[g] > most_wrath) {
            most_wrath = c.god_wrath[g];
            found = g + 1;
        }
    }
    if (found == 0) {
        int32_t lowest = 40;
        for (int32_t g = 0; g < GOD_COUNT; g++) {
            if (c.god_mood[g] < lowest) {
                lowest = c.god_mood[g];
                found = g + 1;
            }
        }
    }
    c.god_angriest = found;
    return found != 0;
}

void god_update(int32_t flag) {
    CityRecord& c = city_current_record();
    update_targets(c);
    if (!flag) return;
    move_moods(c);
    // Gives 0 to 7, and numbers from GOD_COUNT up name no god, so on those calls no wrath grows.
    int32_t g = rand_a_bits7 & 7;
    if (g < GOD_COUNT) grow_wrath(c, g);
    if (week != 0) return;
    for (int32_t& months : c.god_months_since_festival) months++;
    // A number without a god passes the turn to the angriest one, and if there is none, nobody
    // acts this month.
    if (g >= GOD_COUNT) g = god_find_angriest() ? c.god_angriest - 1 : -1;
    if (g >= 0) act(c, g);
    warn_when_unhappy(c);
}
