/*
 * Judges the current city against the scenario's goals and carries out the player's choice when a
 * mission ends. victory_check stores the verdict and reports it in two stages: the first won or
 * lost verdict sets a flag in the city record and announces it, and a later check with the same
 * verdict moves on to the closing scene. The choice functions then update the career or the
 * continue-governing period and leave through the exit hook.
 */
#include "city/victory.h"

#include <algorithm>

#include "map/city_record.h"
#include "city/city_message.h"
#include "city/finance.h"
#include "city/ratings.h"
#include "city/sim_tick.h"
#include "map/construction.h"
#include "map/undo.h"
#include "map/scenario_settings.h"
#include "shell/frame_clock.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "shell/sound.h"

int8_t victory_state;
int32_t scenario_end_year;
uint8_t mission_result_won;
void (*victory_show_hook)(int32_t scene);
void (*victory_exit_hook)(int32_t exit);

namespace {

constexpr int32_t LAST_CAMPAIGN_RANK = 10;

// With no hook set the scene is dropped, though the caller's flags have already changed.
void show(int32_t scene) {
    if (victory_show_hook) victory_show_hook(scene);
}

void leave(int32_t exit) {
    if (victory_exit_hook) victory_exit_hook(exit);
}

// Starts from won and lets each unmet goal take that away. Later tests overrule earlier ones, so
// their order is the priority: goals, end year, enemies, then the continue-governing period.
int8_t judge(const CityRecord& c) {
    const ScenarioSettings& s = scenario_settings;
    int8_t state = VICTORY_STATE_WON;
    int32_t counted = 0;
    for (int32_t g = 0; g < 4; g++) {
        if (!s.rating_goal_enabled[g]) continue;
        counted++;
        if (rating_of_goal(c, g) < s.rating_goal[g]) state = VICTORY_STATE_NONE;
    }
    if (s.population_goal_enabled) {
        counted++;
        if (c.population < s.population_goal) state = VICTORY_STATE_NONE;
    }
    // Tested before the time limit and survival are counted: a scenario with survival alone must
    // not count as won from the start.
    if (counted == 0) state = VICTORY_STATE_NONE;
    if (s.time_limit_enabled) counted++;
    if (s.survival_enabled) counted++;
    // The time limit goes before survival and also overrules goals that are met.
    if (year >= scenario_end_year) {
        if (s.time_limit_enabled) state = VICTORY_STATE_LOST;
        else if (s.survival_enabled) state = VICTORY_STATE_WON;
    }
    // The emperor's soldiers are as hostile as the invaders.
    int32_t enemies = c.figures_enemies_this_tick + c.figures_imperial_soldiers_this_tick;
    // With 10 enemies against 7 soldiers, 10 > 9 holds; if the population has also fallen from
    // 1000 to 240, below 1000 / 4 = 250, the city is lost.
    if (enemies > c.figures_soldiers_this_tick + 2 && c.population < c.population_highest / 4)
        state = VICTORY_STATE_LOST;
    if (enemies > 0 && c.population <= 0) state = VICTORY_STATE_LOST;
    // A scenario without any condition gives no verdict, not even a defeat by enemies.
    if (editor_mode || counted == 0) return VICTORY_STATE_NONE;
    // While the player governs on, the months alone decide; a loss found above is discarded.
    if (c.continue_governing_active)
        return c.continue_governing_months <= 0 ? VICTORY_STATE_WON : VICTORY_STATE_NONE;
    return state;
}

// Choosing between the two videos also flips the stored setting, so they alternate from win to
// win. Call this only when the scene is really shown.
int32_t won_scene() {
    if (scenario_game_type == GAME_TYPE_CAMPAIGN && scenario_rank <= 1) return VICTORY_SCENE_RESULT;
    if (scenario_game_type == GAME_TYPE_CAMPAIGN && scenario_rank >= LAST_CAMPAIGN_RANK)
        return VICTORY_SCENE_VIDEO_LAST_MISSION;
    int32_t scene = settings_victory_video == 0 ? VICTORY_SCENE_VIDEO_BALCONY : VICTORY_SCENE_VIDEO_SENATE;
    settings_victory_video = settings_victory_video == 0 ? 1 : 0;
    return scene;
}

void continue_governing_clear(CityRecord& c) {
    c.continue_governing_active = 0;
    c.continue_governing_months = 0;
    c.continue_governing_period = 0;
}

}  // namespace

const char* victory_scene_video(int32_t scene) {
    switch (scene) {
        case VICTORY_SCENE_VIDEO_LAST_MISSION: return "smk\\win_game.smk";
        case VICTORY_SCENE_VIDEO_BALCONY: return "smk\\victory_balcony.smk";
        case VICTORY_SCENE_VIDEO_SENATE: return "smk\\victory_senate.smk";
        default: return nullptr;
    }
}

void victory_check() {
    if (scenario_settings.open_play) return;
    CityRecord& c = city_current_record();
    int8_t state = judge(c);
    victory_state = state;
    if (state == VICTORY_STATE_NONE) return;
    // Done for a win and a loss alike, before anything is shown.
    build_tool = 0;
    frame_tick_burst = 0;
    mission_result_won = state == VICTORY_STATE_WON;
    if (state == VICTORY_STATE_WON) {
        sound_stream_stop(SOUND_CHANNEL_MUSIC);
        // The first win only reports the goals. If a later check still finds the mission won, it
        // goes on to the result or a video.
        if (!c.mission_won_shown) {
            c.mission_won_shown = 1;
            city_message_popup_flag = 1;
            show(VICTORY_SCENE_GOALS_REACHED);
        } else {
            show(won_scene());
        }
        return;
    }
    if (!c.mission_lost_shown) {
        c.mission_lost_shown = 1;
        city_message_popup_flag = 1;
        city_message_post(MESSAGE_MISSION_LOST, 0, 0);
    } else {
        show(VICTORY_SCENE_LOST_PICTURE);
    }
}

// The count may run below zero; judge treats zero and less alike as expired.
void victory_count_months() {
    CityRecord& c = city_current_record();
    if (c.continue_governing_active) c.continue_governing_months--;
}

void victory_accept_promotion() {
    CityRecord& c = city_current_record();
    scenario_start_favour = c.rating_favour;
    scenario_start_savings = c.personal_savings;
    // The savings are filed under the rank just completed, so this comes before the rank goes up.
    if (scenario_rank >= 0 && scenario_rank < int32_t(std::size(scenario_savings_by_rank)))
        scenario_savings_by_rank[scenario_rank] = c.personal_savings;
    scenario_rank++;
    continue_governing_clear(c);
    int campaign = scenario_game_type == GAME_TYPE_CAMPAIGN;
    // Completing rank 9 gives 10 and the next mission; completing rank 10 gives 11 and ends the
    // campaign.
    if (!campaign || scenario_rank > LAST_CAMPAIGN_RANK) {
        if (campaign) {
            victory_career_reset();
            // Must follow the reset, which sets the rank to 0.
            scenario_rank = 2;
        }
        leave(VICTORY_EXIT_START_MENU);
    } else {
        leave(VICTORY_EXIT_NEXT_MISSION);
    }
    undo_valid = 0;
}

void victory_continue_governing(int32_t choice) {
    CityRecord& c = city_current_record();
    // Any choice other than 2 means 24 months.
    int32_t months = choice == 2 ? 60 : 24;
    c.continue_governing_active = 1;
    // Added to what is left of an earlier period, whereas the period field keeps just the newest
    // length.
    c.continue_governing_months += months;
    c.continue_governing_period = months;
    c.salary_rank = 0;
    c.salary_amount = 0;
    // Called after the salary fields are zeroed, so that it works from the cleared values.
    finance_copy_salary();
    // mission_won_shown stays set, so when the months run out victory_check goes straight to the
    // closing scene.
    victory_state = VICTORY_STATE_NONE;
    leave(VICTORY_EXIT_CITY);
}

// Leaves rank, savings and favour alone, unlike victory_accept_promotion.
void victory_decline_continue() {
    continue_governing_clear(city_current_record());
    leave(scenario_game_type == GAME_TYPE_CAMPAIGN ? VICTORY_EXIT_NEXT_MISSION : VICTORY_EXIT_START_MENU);
    undo_valid = 0;
}

void victory_return_to_city() { leave(VICTORY_EXIT_CITY); }

void victory_career_reset() {
    for (int32_t& savings : scenario_savings_by_rank) savings = 0;
    scenario_start_favour = 50;
    scenario_start_savings = 0;
    scenario_rank = 0;
    scenario_mission_index = 0;
}
