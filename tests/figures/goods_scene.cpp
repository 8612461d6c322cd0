/*
 * Builds a small working city for tests of goods carriers and removes it again afterwards. The
 * constructor saves the building models, gives each type the same staff need, lays one street and
 * calls goods_ready, which staffs the buildings in use and recounts the stores. Buildings added
 * through goods_building pass through goods_ready again, while docks and figures are written
 * straight into their records. Tests then step the city with goods_run_until_gone or count the
 * living figures of a type.
 */
#include "goods_scene.h"

#include "city/granary.h"
#include "city/warehouse.h"
#include "city/workshop.h"
#include "figures/figure.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/terrain.h"

namespace {
// There is one saved copy for the whole program, so only one GoodsScene may exist at a time; a
// second would save the changed table over it.
BuildingModel saved_models[MODEL_BUILDING_ROWS];
}  // namespace

GoodsScene::GoodsScene() {
    figure_clear_all();
    for (int32_t t = 0; t < MODEL_BUILDING_ROWS; t++) saved_models[t] = building_model[t];
    // Matches the 10 workers that goods_ready assigns, so buildings count as fully staffed.
    for (int32_t t = 0; t < MODEL_BUILDING_ROWS; t++) building_model[t].laborers = 10;
    scene_road(2, 10, 36, 10);
    goods_ready();
}

GoodsScene::~GoodsScene() {
    for (int32_t t = 0; t < MODEL_BUILDING_ROWS; t++) building_model[t] = saved_models[t];
    figure_clear_all();
}

void goods_ready() {
    for (int32_t o = 0; o < MAP_GRID_TILES; o++)
        if (map_terrain[o] & TERRAIN_ROAD) map_road_network[o] = 1;
    // Buildings not yet in use are passed over, so a new one must change state before this runs.
    // The stock totals come last, once staff and road access are in place.
    for (BuildingRecord& b : building_records) {
        if (b.state != BUILDING_STATE_IN_USE) continue;
        b.num_workers = 10;
        b.distance_from_entry = 5;
        b.road_network_id = 1;
        b.has_road_access = 1;
    }
    granary_update_food_stock(city_current);
    warehouse_update_stocks(city_current);
    workshop_update_stocks(city_current);
}

int32_t goods_building(int32_t type, int32_t x, int32_t y) {
    int32_t id = scene_building(type, x, y);
    for (BuildingRecord& b : building_records)
        if (b.state == BUILDING_STATE_CREATED) b.state = BUILDING_STATE_IN_USE;
    goods_ready();
    return id;
}

int32_t goods_dock(int32_t x, int32_t y) {
    int32_t id = building_create(city_current, BUILDING_DOCK, x, y);
    BuildingRecord& d = building_records[id];
    d.state = BUILDING_STATE_IN_USE;
    d.num_workers = 10;
    d.distance_from_entry = 5;
    d.road_network_id = 1;
    return id;
}

int32_t goods_figure(int32_t type, int32_t home, int32_t x, int32_t y, int32_t state) {
    return scene_walker(type, home, x, y, state);
}

int32_t goods_market_buyer(int32_t market, int32_t store, int32_t item, int32_t x, int32_t y) {
    int32_t b = goods_figure(FIGURE_MARKET_BUYER, market, x, y, 145);
    building_records[market].figure_id = 0;
    // The link is made from both sides: the market names its buyer in figure_id2, and the buyer
    // has the market as its home.
    building_records[market].figure_id2 = static_cast<int16_t>(b);
    figure_records[b].destination_building = static_cast<int16_t>(store);
    figure_records[b].fetch_index = static_cast<uint8_t>(item);
    return b;
}

int32_t goods_run_until_gone(int32_t id, int32_t limit) {
    // A freed id can be given to a new figure, so the serial decides whether the same figure is
    // still there.
    int32_t serial = figure_records[id].creation_serial;
    for (int32_t t = 1; t <= limit; t++) {
        scene_ticks(1);
        if (!figure_serial_matches(id, serial)) return t;
    }
    return -1;
}

int32_t goods_count(int32_t type) {
    int32_t n = 0;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++)
        if (figure_records[id].state == FIGURE_STATE_ALIVE && figure_records[id].type == type) n++;
    return n;
}
