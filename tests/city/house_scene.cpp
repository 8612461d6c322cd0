/*
 * Builds a small, known city for house tests and puts houses in it. house_scene has to run first:
 * it resets the shared map, building, figure and city arrays and then lays down the plain model,
 * so a test edits the model or places houses after it. house_place writes a record and its
 * footprint, and the merged form resizes and redraws that same record. The remaining helpers work
 * on the same global records.
 */
#include "house_scene.h"

#include <cstring>

#include "city/city_update.h"
#include "city/house.h"
#include "city/house_image.h"
#include "city/migration.h"
#include "city/sentiment.h"
#include "figures/figure.h"
#include "graphics/image_index.h"
#include "map/city_record.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/model.h"
#include "shell/settings.h"

// Bases are stored as int16_t. Group 319 gives 31900, which fits, while 328 would give 32800 and
// overflow, so groups from 320 up share base 0.
int32_t group_base(int group) { return group < 320 ? 100 * group : 0; }

void house_scene_model_plain() {
    std::memset(house_model, 0, sizeof house_model);
    for (int32_t level = 0; level < HOUSE_LEVELS; level++) {
        house_model[level].devolve_desirability = -10;
        house_model[level].evolve_desirability = 10;
        house_model[level].max_people = HOUSE_SCENE_CAPACITY + 2 * level;
    }
}

void house_scene() {
    for (int g = 0; g < IMAGE_GROUP_COUNT; g++) image_group_start[g] = static_cast<int16_t>(group_base(g));
    map_geometry.map_rotation = 0;
    map_geometry_set_size(40, 40);
    map_grids_clear();
    map_random.fill(0);
    building_clear_all();
    figure_clear_all();
    city_records_reset();
    city_current = CITY_PLAYER;
    last_building = BUILDING_CAPACITY - 1;
    house_list_count = 0;
    scenario_game_type = GAME_TYPE_SINGLE_MAP;
    house_scene_model_plain();
}

int32_t house_place(int32_t type, int32_t x, int32_t y, int32_t people) {
    int32_t id = building_create(CITY_PLAYER, type, x, y);
    BuildingRecord& b = building_records[id];
    b.state = BUILDING_STATE_IN_USE;
    b.distance_from_entry = 5;
    b.house_population = static_cast<int16_t>(people);
    footprint_add(id, x, y, b.size, b.size, house_image_id(house_level(b), b.grid_offset), TERRAIN_BUILDING);
    return id;
}

int32_t house_place_merged(int32_t type, int32_t x, int32_t y, int32_t people) {
    int32_t id = house_place(type, x, y, people);
    BuildingRecord& b = building_records[id];
    // house_place has already drawn the house at its created size, so the record is resized here
    // and the 2 x 2 picture drawn over it.
    b.size = b.house_size = 2;
    b.house_is_merged = 1;
    footprint_add(id, x, y, 2, 2, house_merged_image_id(house_level(b)), TERRAIN_BUILDING);
    return id;
}

int32_t people_in_houses() {
    int32_t n = 0;
    for (const BuildingRecord& b : building_records)
        if (b.house_size && (b.state == BUILDING_STATE_IN_USE || b.state == BUILDING_STATE_CREATED)) n += b.house_population;
    return n;
}

int32_t inequality_modifier_of_100(int32_t low, int32_t ten, int32_t twelve) {
    CityRecord& c = city_current_record();
    // With 100 people the counts passed in are also percentages. They stay in the current city
    // record afterwards.
    c.population = 100;
    c.population_level_1_or_less = low;
    c.population_level_10_or_more = ten;
    c.population_level_12_or_more = twelve;
    return sentiment_inequality_modifier();
}

int32_t immigrants_coming_to(int32_t house) {
    const FigureRecord* f = figure_get(building_records[house].immigrant_figure_id);
    return f ? static_cast<int32_t>(f->people) : 0;
}
