/*
 * Sets up one known city for the advisor tests and later takes back the two global modes it
 * switched. The build saves the map under the name it then starts from, pauses the game, and
 * writes its figures last, because a scenario start resets the city's tables.
 */
#include "advisor_city.h"

#include "app/new_map.h"
#include "map/building.h"
#include "map/city_record.h"
#include "scenario/mapfile.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "shell/window_id.h"

void advisor_city_build() {
    mapfile_save("advisors.map");
    editor_mode = 0;
    scenario_game_type = GAME_TYPE_SINGLE_MAP;
    scenario_start_from_map("advisors");
    settings_game_paused = 1;
    CityRecord& c = city_current_record();
    c.population = 1250;
    c.workers_employed = 412;
    c.workers_unemployed = 38;
    c.unemployment_percentage = 8;
    c.wages = 30;
    c.wages_rome = 28;
    c.treasury = 4200;
    c.tax_percentage = 7;
    // The weekly house statistics would price the festivals so: population / 20 + 10 and so on.
    c.festival_cost_small = 1250 / 20 + 10;
    // With 1250 people the costs come to 72, 145 and 290, and the grand festival's wine to 3.
    c.festival_cost_large = 1250 / 10 + 20;
    c.festival_cost_grand = 1250 / 5 + 40;
    c.festival_wine_grand = 1250 / 500 + 1;
    c.festival_not_enough_wine = 1;
    // Thirty months of steady growth, a young census and most people in modest houses.
    for (int32_t m = 0; m < 30; m++) c.population_history[m] = 200 + 35 * m;
    c.population_history_months = 30;
    c.population_history_index = 30;
    // Ages 0 to 59 fall from 20 people to 6, older ones hold 2.
    for (int32_t age = 0; age < 100; age++) c.population_at_age[age] = static_cast<int16_t>(age < 60 ? 20 - age / 4 : 2);
    for (int32_t level = 0; level < 20; level++) c.population_by_level[level] = level < 10 ? 120 - 10 * level : 0;
    ui_redraw = 1;
}

void advisor_city_leave() {
    editor_mode = 0;
    settings_game_paused = 0;
}
