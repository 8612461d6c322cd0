#include "app/scenario_start.h"

#include <cstdio>
#include <cstring>

#include "app/frame.h"
#include "app/new_map.h"
#include "city/building_count.h"
#include "city/city_ranges.h"
#include "scenario/mapfile.h"
#include "app/savegame.h"
#include "app/scenario_reset.h"
#include "map/building.h"
#include "city/city_update.h"
#include "city/citysound.h"
#include "city/risk.h"
#include "city/sim_tick.h"
#include "city/storage.h"
#include "city/tutorial.h"
#include "city/victory.h"
#include "cityview/animation.h"
#include "cityview/camera.h"
#include "figures/figure.h"
#include "figures/figure_start.h"
#include "figures/formation.h"
#include "figures/formation_army.h"
#include "figures/route.h"
#include "map/construction.h"
#include "map/undo.h"
#include "scenario/empire.h"
#include "scenario/invasion.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"
#include "shell/bytes.h"
#include "shell/file.h"
#include "shell/settings.h"
#include "shell/window_id.h"
#include "ui/buildmenu.h"
#include "city/city_message.h"
#include "ui/window.h"

constexpr int32_t scenario_salary_by_rank[SALARY_RANKS] = {0, 2, 5, 8, 12, 20, 30, 40, 60, 80, 100};
// A saved game's salary is brought down to the table's highest.
static_assert(scenario_salary_by_rank[SALARY_RANKS - 1] == CITY_SALARY_MAX);
char scenario_player_name[32];

namespace {

void player_city_in_use() {
    city_current = CITY_PLAYER;
    city_records[CITY_PLAYER].in_use = 1;
    city_records[CITY_PLAYER].active = 1;
}

void copy_player_name() {
    bytes_copy_string(scenario_player_name, sizeof scenario_player_name, settings_player_name,
                      sizeof settings_player_name);
}

// Ranks come from the settings file and saved games: each indexes a table.
int32_t rank_index(int32_t rank, int32_t count) { return rank >= 0 && rank < count ? rank : 0; }

void set_tutorial_flags(int32_t done) {
    tutorial_fire_done = done;
    tutorial_riot_done = done;
    tutorial_collapse_done = done;
    tutorial_outbreak_done = done;
    tutorial_granary_done = done;
    tutorial_population_250_done = done;
    tutorial_population_goal_done = done;
    tutorial_population_450_done = done;
    tutorial_pottery_done = done;
}

// Reads and checks name.map once; the start below then takes the rows that wait.
int map_file_reads(const char* name) {
    char file[80];
    int n = std::snprintf(file, sizeof file, "%s.map", name);
    return n > 0 && size_t(n) < sizeof file && mapfile_read(file) == 0;
}

}  // namespace

void scenario_init(const char* name, int32_t size) {
    victory_state = 0;
    build_tool = 0;
    fire_spread_direction = 0;  // as at program start, whatever city was before
    undo_drop();

    // The player city is current before the reset, so the gods' start values
    // land in it even on the first map after start-up.
    city_current = CITY_PLAYER;
    city_records_reset();
    city_count_clear();
    player_city_in_use();

    city_messages_reset();
    scenario_reset_ui();
    anim_timers_reset();
    citysound_init();
    citysound_music_reset();
    buildmenu_enable_all();

    building_clear_all();
    building_count_clear();  // the city before's counts would refuse a first barracks until the week's count
    figure_clear_all();
    formation_invasion_tables_clear();
    figure_names_randomise();
    formation_clear_all();
    figure_route_pool_clear();
    sim_clock_reset();

    if (editor_mode) {
        empire_current = 0;
        map_new(size);
        empire_load(1);
        trade_build_city_table();
        trade_traders_reset();
        invasion_setup();
        figure_reset_for_new_map();
    } else {
        scenario_start_from_map(name);
    }

    player_city_in_use();
    city_started[CITY_PLAYER] = 1;
    copy_player_name();
    trade_find_threatened_city();
}

int mapfile_exists(char* name, size_t size) {
    if (!name || size == 0) return 0;
    size_t length = strnlen(name, size);
    if (length == size) return 0;
    // The name stays whole but for the extension a dialog gave it.
    if (file_name_cut_this_ext(name, "map") || file_name_cut_this_ext(name, "sav")) length = std::strlen(name);
    char file[80];
    if (length == size || length + 5 > sizeof file) return 0;  // no room for the name with ".map"
    std::memcpy(file, name, length);
    std::memcpy(file + length, ".map", 5);
    return file_exists_or_cd(file);
}

int scenario_start(char* name, size_t size) {
    int32_t mission = scenario_mission_index;
    int32_t rank = scenario_rank;
    camera_bookmarks_reset();

    int campaign = scenario_game_type == GAME_TYPE_CAMPAIGN;
    if (!campaign) {
        // A map that exists but is refused must not clear the city it would replace.
        if (!mapfile_exists(name, size) || !map_file_reads(name)) {
            window_back_to_city();
            return 0;
        }
        scenario_init(name, 2);
    } else {
        if (!savegame_load_mission(0)) return 0;
        copy_player_name();
    }
    scenario_mission_index = mission;
    scenario_rank = rank;

    CityRecord& c = city_records[CITY_PLAYER];
    scenario_start_favour = 50;
    scenario_start_savings = scenario_savings_by_rank[rank_index(rank, SETTINGS_RANKS)];
    c.rating_favour = 50;
    c.personal_savings = scenario_start_savings;
    c.player_rank = rank;
    c.salary_rank = rank;
    if (!campaign) {
        c.personal_savings = 0;
        c.player_rank = scenario_settings.start_rank;
        c.salary_rank = scenario_settings.start_rank;
    }
    if (c.salary_rank > 10) c.salary_rank = 10;
    c.salary_amount = scenario_salary_by_rank[rank_index(c.salary_rank, SALARY_RANKS)];

    // No tutorial stage runs outside the first campaign missions.
    set_tutorial_flags(1);
    c.tutorial_fire_stage_done = 1;
    c.tutorial_health_stage_done = 1;
    if (campaign) {
        if (rank == 0) {
            tutorial_fire_done = tutorial_riot_done = tutorial_collapse_done = 0;
            tutorial_granary_done = tutorial_population_250_done = tutorial_population_goal_done = 0;
            tutorial_population_450_done = tutorial_pottery_done = tutorial_pottery_year = 0;
            c.tutorial_fire_stage_done = 0;
            scenario_savings_by_rank[0] = 0;
            scenario_start_savings = 0;
            c.personal_savings = 0;
        } else if (rank == 1) {
            tutorial_granary_done = tutorial_population_250_done = tutorial_population_450_done = 0;
            tutorial_pottery_done = tutorial_pottery_year = 0;
        } else if (rank == 2) {
            tutorial_outbreak_done = 0;
            c.tutorial_health_stage_done = 0;
        }
    }
    buildmenu_compute_enables();
    buildmenu_buttons_update();
    city_messages_reset();
    if (campaign) {
        c.rating_favour = scenario_start_favour;
        c.personal_savings = scenario_start_savings;
        c.player_rank = rank;
    }
    return 1;
}
