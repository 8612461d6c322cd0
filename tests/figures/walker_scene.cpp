#include "walker_scene.h"

#include <algorithm>
#include <iterator>

#include "app/new_map.h"
#include "map/building.h"
#include "map/city_record.h"
#include "figures/figure.h"
#include "figures/figure_tick.h"
#include "figures/formation.h"
#include "figures/formation_army.h"
#include "figures/route.h"
#include "map/construction.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/undo.h"
#include "scenario/mapfile.h"
#include "map/model.h"
#include "shell/game_mode.h"

namespace {
BuildingModel saved_building_model[MODEL_BUILDING_ROWS];
}  // namespace

WalkerScene::WalkerScene() {
    std::copy(std::begin(building_model), std::end(building_model), saved_building_model);
    test_copy_kit();
    saved_editor_mode = editor_mode;
    editor_mode = 1;
    map_new(0);
    mapfile_save("walkers.map");
    editor_mode = 0;
    // As the program's scenario start: no figure or formation of an earlier
    // scene stays (an enemy left near would refuse the next scene's buildings,
    // six legions left would refuse its fort, the armies of an earlier
    // invasion would take the places of this one's), no route of one holds a
    // place of the pool (a full pool leaves every walker without a route), and
    // the city's counts start as a program just started holds them (the food
    // an earlier scene delivered this month would be added to).
    figure_clear_all();
    figure_route_pool_clear();
    formation_clear_all();
    formation_invasion_tables_clear();
    for (CityRecord& c : city_records) c = CityRecord{};
    scenario_start_from_map("walkers");
    map_geometry.map_rotation = 0;
    city_current_record().treasury = 1000000;
    for (int32_t t = 0; t < MODEL_BUILDING_ROWS; t++) building_model[t].cost = 1;
}

WalkerScene::~WalkerScene() {
    editor_mode = saved_editor_mode;
    std::copy(std::begin(saved_building_model), std::end(saved_building_model), building_model);
}

// As the mouse press before every placement: the line tools lay their line
// on the map as the press found it, so a snapshot left from an earlier scene
// would bring that scene's walls and roads back.
void scene_road(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    undo_snapshot();
    build_place(city_current, 0, x1, y1, x2, y2, BUILDING_ROAD);
}

int32_t scene_building(int32_t type, int32_t x, int32_t y) {
    undo_snapshot();
    build_place(city_current, 0, x, y, x, y, type);
    int32_t id = map_building_ids[map_grid_offset(x, y)];
    // As after the week's clean-up: in use, no longer new.
    if (BuildingRecord* b = building_get(id)) b->state = BUILDING_STATE_IN_USE;
    return id;
}

int32_t scene_house(int32_t x, int32_t y, int32_t people) {
    int32_t id = scene_building(BUILDING_HOUSE_L0, x, y);
    if (BuildingRecord* b = building_get(id)) {
        b->house_population = static_cast<int16_t>(people);
        b->distance_from_entry = 1;
    }
    return id;
}

int32_t scene_walker(int32_t type, int32_t home, int32_t x, int32_t y, int32_t action_state) {
    int32_t id = figure_create(city_current, type, x, y, 0);
    FigureRecord* f = figure_get(id);
    if (!f) return 0;
    f->agent_for = static_cast<int16_t>(home);
    f->action_state = static_cast<uint8_t>(action_state);
    if (BuildingRecord* b = building_get(home)) {
        if (type == FIGURE_LABOUR_SEEKER) b->figure_id2 = static_cast<int16_t>(id);
        else b->figure_id = static_cast<int16_t>(id);
    }
    return id;
}

void scene_ticks(int32_t n) {
    for (int32_t i = 0; i < n; i++) figure_update_all();
}
