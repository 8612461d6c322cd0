/*
 * Chooses what a figure says and plays the matching sound. phrase_choose first asks own_phrase for
 * something about the figure's own state and falls back to city_phrase when that gives 0; the
 * result is stored in the figure and in info_figure_phrase. phrase_play_figure later plays the
 * stored phrase without choosing again, so the choice has to be made first. Choosing is not free
 * of effects, since it may advance the figure's own phrase sequence.
 */
#include "figures/speech.h"

#include <cstdio>

#include "map/city_record.h"
#include "city/market.h"
#include "city/warehouse.h"
#include "figures/action_caravan.h"
#include "figures/action_prefect.h"
#include "figures/action_service.h"
#include "figures/action_ship.h"
#include "figures/figure.h"
#include "scenario/trade.h"
#include "shell/calc.h"
#include "shell/sound.h"

int32_t info_figure_phrase;
int32_t info_figure_voice_group;

namespace {

constexpr int32_t FAR_FROM_HOME = 24;

// The figure's own rotating sequence: its current value, then advanced
// with the wrap bound.
int32_t next_in_sequence(FigureRecord& f, int32_t bound) {
    // With bound 2 the calls give 0, 1, 2, 0. A stored index above the bound gives 0 and is reset,
    // so the result is a valid offset for the caller's range.
    int32_t seq = f.phrase_own_index;
    f.phrase_own_index = static_cast<uint8_t>(seq + 1 > bound ? 0 : seq + 1);
    return seq > bound ? 0 : seq;
}

int far_from_source(const FigureRecord& f) {
    // Measures the whole trip from source to destination, not how far the figure has walked, so
    // the answer stays the same along the way.
    return calc_distance_max(f.destination_x, f.destination_y, f.source_x, f.source_y) > FAR_FROM_HOME;
}

int32_t trader_quiet(int32_t id) {
    // A figure without a trader record does not count as quiet.
    const TraderRecord* t = trade_trader_of(id);
    return t && t->loads_sold == 0 && t->loads_bought == 0;
}

// What the figure says of its own situation; 0 when it has nothing to say.
int32_t own_phrase(int32_t id, FigureRecord& f) {
    const CityRecord& c = city_current_record();
    switch (f.type) {
        case FIGURE_IMMIGRANT:
        case FIGURE_HOMELESS: return 7 + next_in_sequence(f, 1);
        case FIGURE_EMIGRANT:
            switch (c.sentiment_main_reason) {
                case 1: return 8;
                case 2: return 7;
                case 3: return 9;
                case 4: return 10;
                default: return 11;
            }
        case FIGURE_CART_PUSHER:
            // service_value_seen has a separate meaning for each figure type; for a waiting cart
            // pusher it selects between two phrases, and other values leave the choice to the
            // city.
            if (f.action_state == 20) return f.service_value_seen == 2 ? 7 : f.service_value_seen == 1 ? 8 : 0;
            if (f.action_state >= 21 && f.action_state <= 23 && far_from_source(f)) return 9;
            return 0;
        case FIGURE_TAX_COLLECTOR:
            // The limits are tested from the highest down, so the order matters: a seen value of 5
            // fails the first test and gives 8.
            if (f.service_value_seen >= 7) return 7;
            if (f.service_value_seen >= 4) return 8;
            if (f.service_value_seen >= 1) return 9;
            return 0;
        case FIGURE_ENGINEER:
            if (f.service_value_seen >= 60) return 7;
            if (f.service_value_seen >= 10) return 8;
            return 0;
        case FIGURE_STORAGE_CART: return f.action_state == 51 && far_from_source(f) ? 9 : 0;
        case FIGURE_PREFECT: {
            // The sequence advances on every choice, even when the phrase returned below does not
            // use it.
            int32_t seq = next_in_sequence(f, 3);
            if (f.action_state == ACTION_PREFECT_TO_FIRE) return 10;
            // The four sequence values alternate between the two phrases: 0 and 2 give 11, 1 and 3
            // give 12.
            if (f.action_state == ACTION_PREFECT_AT_FIRE) return seq == 0 || seq == 2 ? 11 : 12;
            if (f.action_state == FIGURE_ACTION_FIGHTING) return 13 + seq;
            // This is the lowest sentiment found on the prefect's last served tile: 55 gives 7, 30
            // gives 8 and 5 gives 9.
            if (f.service_value_seen >= 50) return 7;
            if (f.service_value_seen >= 10) return 8;
            return 9;
        }
        case FIGURE_LEGION_JAVELIN:
        case FIGURE_LEGION_FAST:
        case FIGURE_LEGION_HEAVY:
            if (c.figures_enemies_this_tick >= 40) return 11;
            if (c.figures_enemies_this_tick >= 21) return 10;
            if (c.figures_enemies_this_tick >= 1) return 9;
            return 0;
        case FIGURE_GLADIATOR: return f.action_state == FIGURE_ACTION_FIGHTING ? 7 : 0;
        case FIGURE_LION_TAMER: return f.action_state == FIGURE_ACTION_FIGHTING ? 7 + next_in_sequence(f, 2) : 0;
        case FIGURE_TRADE_CARAVAN: {
            // Phrase 8 or 9 is the default; the state tests below replace it. While trading, an
            // export is looked for first, so it wins over an import.
            int32_t p = 8 + next_in_sequence(f, 1);
            if (f.action_state == ACTION_CARAVAN_LEAVING && trader_quiet(id)) p = 7;
            if (f.action_state == ACTION_CARAVAN_TRADING) {
                if (warehouse_has_export_for(id, f.ruler, f.destination_building, f.empire_city_id)) p = 11;
                else if (warehouse_can_import_for(id, f.ruler, f.destination_building, f.empire_city_id)) p = 10;
            }
            return p;
        }
        case FIGURE_TRADE_SHIP:
            if (f.action_state == ACTION_SHIP_LEAVING) return trader_quiet(id) ? 9 : 11;
            if (f.action_state == ACTION_SHIP_DOCKED) {
                const int32_t activity = figure_dock_trade_activity(id);
                return activity == 1 ? 8 : activity == 2 ? 7 : 9;
            }
            return 10;
        case FIGURE_PROTESTER:
        case FIGURE_CRIMINAL:
        case FIGURE_RIOTER: return 7 + next_in_sequence(f, 2);
        case FIGURE_MARKET_TRADER:
            // Speaks of an empty market only on the way back, when the home market has no food
            // left.
            return f.action_state == ACTION_ROAMING_RETURNING && market_max_food_stock(f.agent_for) < 1 ? 9 : 0;
        case FIGURE_DOCKER: return (f.action_state == 135 || f.action_state == 136) && far_from_source(f) ? 9 : 0;
        case FIGURE_MARKET_BUYER: return f.action_state == 145 ? 7 : f.action_state == 146 ? 8 : 0;
        case FIGURE_TOWER_SENTRY: {
            int32_t seq = next_in_sequence(f, 1);
            if (c.figures_enemies_this_tick == 0) return 7 + seq;
            if (c.figures_enemies_this_tick <= 10) return 9;
            if (c.figures_enemies_this_tick <= 30) return 10;
            return 11;
        }
        case FIGURE_MISSIONARY:
        case FIGURE_DELIVERY_BOY: return 7 + next_in_sequence(f, 2);
        default: return 0;
    }
}

// The city's mood when the figure has nothing of its own to say.
int32_t city_phrase() {
    // The first matching complaint wins, so the order of the tests is the order of urgency. Here 0
    // is a real phrase, about food, unlike the 0 of own_phrase.
    const CityRecord& c = city_current_record();
    int32_t lowest_god = 100;
    for (int8_t mood : c.god_mood)
        if (mood < lowest_god) lowest_god = mood;
    // Grades the angriest god: 1 below 20, 2 from 20 to 39, 0 for no complaint.
    int32_t gods = lowest_god < 20 ? 1 : lowest_god < 40 ? 2 : 0;
    if (c.food_supply_months < 1) return 0;
    if (c.unemployment_percentage >= 17) return 1;
    if (c.workers_short >= 10) return 2;
    int32_t e = c.average_entertainment;
    // Entertainment and gods are interleaved by severity. With entertainment 8, a god at 15 gives
    // 4 but a god at 30 gives 3; with entertainment 15, the god at 30 gives 4.
    if (e == 0) return 3;
    if (gods == 1) return 4;
    if (e < 11) return 3;
    if (gods == 2) return 4;
    if (e < 21) return 3;
    if (c.food_supply_months > 3 && c.unemployment_percentage < 6 && c.average_health > 0 && c.average_education > 0)
        return c.population < 500 ? 5 : 6;
    // Unemployment of 17 or more has already returned, so the 1 here covers 10 to 16.
    return c.unemployment_percentage < 10 ? 5 : 1;
}

}  // namespace

// Types outside the table get group 0, which phrase_play refuses to play.
int32_t figure_voice_group(int32_t type) {
    return type >= 0 && type < static_cast<int32_t>(figure_voice_groups.size()) ? figure_voice_groups[static_cast<size_t>(type)] : 0;
}

void phrase_choose(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f) return;
    info_figure_phrase = 0;
    f->phrase_id = 0;
    if (f->type >= FIGURE_NATIVE && f->type <= FIGURE_NATIVE_TRADER) {
        // Natives have no phrase: the -1 makes phrase_play return without a sound.
        f->phrase_id = -1;
        info_figure_phrase = -1;
        return;
    }
    int32_t p = own_phrase(id, *f);
    if (p == 0) {
        f->phrase_city_index = 0;
        p = city_phrase();
    }
    // The narrowing loses nothing, since the phrases chosen above run from 0 to 16.
    f->phrase_id = static_cast<int8_t>(p);
    info_figure_phrase = p;
}

void phrase_play_figure(int32_t id) {
    const FigureRecord* f = figure_get(id);
    if (!f || f->state == FIGURE_STATE_FREE) return;
    info_figure_voice_group = figure_voice_group(f->type);
    info_figure_phrase = f->phrase_id;
    phrase_play(info_figure_voice_group, info_figure_phrase);
}

int phrase_play(int32_t group, int32_t phrase) {
    // These bounds must be checked before phrase_files is indexed. Group 0 and phrase -1 are
    // ordinary values for a silent figure, not errors.
    if (group <= 0 || phrase < 0 || group >= PHRASE_GROUPS || phrase >= PHRASES_PER_GROUP) return 0;
    char path[32];
    std::snprintf(path, sizeof path, "wavs\\%s", phrase_files[group][phrase]);
    return sound_stream_play(path, SOUND_CHANNEL_SPEECH, 0);
}

// Each group takes a block of 21 text items, counted from 1: group 1 phrase 0 is item 1, and group
// 2 phrase 3 is item 25.
int32_t phrase_text_item(int32_t group, int32_t phrase) { return (group - 1) * 21 + phrase + 1; }
