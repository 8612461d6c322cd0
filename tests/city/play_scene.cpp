#include "play_scene.h"

#include <algorithm>
#include <iterator>

#include "app/new_map.h"
#include "headless.h"
#include "app/scenario_start.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "map/building.h"
#include "map/city_record.h"
#include "city/city_message.h"
#include "city/city_notify.h"
#include "city/sim_tick.h"
#include "city/tutorial.h"
#include "map/construction_hooks.h"
#include "map/grid.h"
#include "scenario/mapfile.h"
#include "map/model.h"
#include "map/scenario_settings.h"
#include "map/storage_settings.h"
#include "map/undo.h"
#include "shell/game_mode.h"

std::vector<PlayNotice> play_notices;

std::vector<int32_t> play_notice_types(size_t from) {
    std::vector<int32_t> types;
    for (size_t i = from; i < play_notices.size(); i++) types.push_back(play_notices[i].type);
    return types;
}

std::vector<int32_t> play_notices_posted_by(void (*step)()) {
    const size_t before = play_notices.size();
    step();
    return play_notice_types(before);
}

void play_month_step(void (*monthly)()) {
    monthly();
    if (++month == 12) {
        month = 0;
        year++;
    }
}

int32_t play_notice_count(int32_t type) {
    int32_t n = 0;
    for (const PlayNotice& p : play_notices) n += p.type == type;
    return n;
}

namespace {
BuildingModel saved_building_model[MODEL_BUILDING_ROWS];
HouseModel saved_house_model[MODEL_HOUSE_ROWS];
// The program's hooks, given back when the scene ends so the tests after it
// run with them as the program does.
ConstructionHooks saved_construction_hooks;
CityNotifyHooks saved_notify_hooks;
int (*saved_popup_hook)(int32_t entry);
void (*saved_posted_hook)(int32_t entry, int problem);
// The construction tool's undo of the last building: left armed, it would
// keep the next scene's first building ids from building_create.
int32_t saved_undo_ready, saved_undo_valid;
}  // namespace

PlayScene::PlayScene() : PlayScene(nullptr) {}

PlayScene::PlayScene(void (*scenario)(ScenarioSettings& map_settings)) {
    std::copy(std::begin(building_model), std::end(building_model), saved_building_model);
    std::copy(std::begin(house_model), std::end(house_model), saved_house_model);
    saved_construction_hooks = construction_hooks;
    saved_notify_hooks = city_notify_hooks;
    saved_popup_hook = city_message_popup_hook;
    saved_posted_hook = city_message_posted_hook;
    saved_undo_ready = undo_ready;
    saved_undo_valid = undo_valid;
    test_copy_kit();
    editor_mode = 1;
    // A new map keeps the requests, years and nation of the map edited
    // before; the scene's plain map starts from none, as at program start.
    scenario_map_settings = ScenarioSettings{};
    map_new(1);
    if (scenario) scenario(scenario_map_settings);
    mapfile_save("plain.map");
    editor_mode = 0;
    // The start of a map in the program sets the tutorial flags, the bare
    // init does not: an earlier test's flags would run tutorial stages in
    // this city (the first fire's stage makes the next message a pop-up).
    // None is set, as at program start.
    for (int32_t* flag : {&tutorial_fire_done, &tutorial_riot_done, &tutorial_collapse_done, &tutorial_outbreak_done,
                          &tutorial_granary_done, &tutorial_population_250_done, &tutorial_population_goal_done,
                          &tutorial_population_450_done, &tutorial_pottery_done, &tutorial_pottery_year})
        *flag = 0;
    scenario_init("plain", 0);
    city_records[CITY_PLAYER].active = 1;
    city_current_record().treasury = 100000;
    for (int32_t t = 0; t < MODEL_BUILDING_ROWS; t++) {
        building_model[t].cost = 1;
        building_model[t].laborers = 10;
    }
    construction_hooks = {};
    play_notices.clear();
    city_notify_hooks = {};
    city_message_popup_hook = nullptr;
    city_message_posted_hook = [](int32_t entry, int) {
        const CityMessage& m = city_messages[entry];
        play_notices.push_back({m.type, m.param1, m.param2, city_message_popup_flag, city_message_sound_on});
    };
}

PlayScene::~PlayScene() {
    // The city goes with the scene: an invader or a building left standing
    // would refuse the next test's buildings near it.
    figure_clear_all();
    formation_clear_all();
    building_clear_all();
    storage_clear_all();
    city_notify_hooks = saved_notify_hooks;
    city_message_popup_hook = saved_popup_hook;
    city_message_posted_hook = saved_posted_hook;
    construction_hooks = saved_construction_hooks;
    undo_ready = saved_undo_ready;
    undo_valid = saved_undo_valid;
    std::copy(std::begin(saved_building_model), std::end(saved_building_model), building_model);
    std::copy(std::begin(saved_house_model), std::end(saved_house_model), house_model);
}

int32_t play_place(int32_t tool, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (x2 < 0) x2 = x1;
    if (y2 < 0) y2 = y1;
    headless_build(tool, x1, y1, x2, y2);
    return map_building_ids[map_grid_offset(x1, y1)];
}

void play_settle_buildings() {
    for (BuildingRecord& b : building_records)
        if (b.state == BUILDING_STATE_CREATED) b.state = BUILDING_STATE_IN_USE;
    building_update_highest_id();
}
