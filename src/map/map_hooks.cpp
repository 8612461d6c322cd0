/*
 * Forwards each call to the matching pointer in map_hooks after testing it, so map code can call
 * these before the hooks are set.
 */
#include "map/map_hooks.h"

// Static storage starts zeroed, so every hook is null until assigned.
MapHooks map_hooks;

int32_t map_formation_create_legion(int32_t fort) {
    return map_hooks.formation_create_legion ? map_hooks.formation_create_legion(fort) : 0;
}

void map_formation_delete(int32_t id) {
    if (map_hooks.formation_delete) map_hooks.formation_delete(id);
}

// With no hook set, facts is left unwritten, so test the result before reading it.
int map_figure_facts(int32_t id, MapFigureFacts* facts) {
    return map_hooks.figure_facts ? map_hooks.figure_facts(id, facts) : 0;
}

void map_figure_create_map_start(int32_t x, int32_t y, int32_t flag) {
    if (map_hooks.figure_create_map_start) map_hooks.figure_create_map_start(x, y, flag);
}

int32_t map_legion_count() { return map_hooks.legion_count ? map_hooks.legion_count() : 0; }

int32_t map_barracks_count() { return map_hooks.barracks_count ? map_hooks.barracks_count() : 0; }

void map_geometry_changed() {
    if (map_hooks.geometry_changed) map_hooks.geometry_changed();
}

void map_sentries_relocate() {
    if (map_hooks.sentries_relocate) map_hooks.sentries_relocate();
}
