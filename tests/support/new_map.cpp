#include "new_map.h"

#include "app/scenario_start.h"
#include "map/scenario_settings.h"
#include "scenario/mapfile.h"
#include "shell/game_mode.h"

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
