/*
 * Makes, saves and starts maps through the program's own scenario calls; the mode is set before
 * each scenario call and left so afterwards.
 */
#include "new_map.h"

#include "app/scenario_start.h"
#include "map/scenario_settings.h"
#include "scenario/mapfile.h"
#include "shell/bytes.h"
#include "shell/game_mode.h"
#include "shell/settings.h"

void test_new_map(int32_t size) {
    scenario_map_settings = ScenarioSettings{};
    scenario_settings = ScenarioSettings{};
    editor_mode = 1;
    scenario_init(nullptr, size);
}

int test_save_new_map(const char* file, int32_t size) {
    test_new_map(size);
    return mapfile_save(file);
}

void test_play_map(const char* name) {
    editor_mode = 0;
    scenario_game_type = GAME_TYPE_SINGLE_MAP;
    char field[64] = {};
    // The name goes into a zeroed buffer because scenario_start is given the whole field's size.
    bytes_copy_string(field, sizeof field, name, sizeof field);
    scenario_start(field, sizeof field);
}
