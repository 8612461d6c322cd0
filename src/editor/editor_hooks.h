// What the editor's windows ask of the top floor: a new scenario of a map
// size, and the rebuild of every derived grid after a map file was read. The
// top floor sets them at start-up; a null hook does nothing.
#pragma once
#include <cstdint>

struct EditorHooks {
    void (*scenario_init)(const char* name, int32_t size);
    int (*map_load_and_rebuild)();
};
extern EditorHooks editor_hooks;
