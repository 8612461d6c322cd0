// What the map floor asks of the floors above it: formations for forts,
// the figures standing on tiles, the figures a new map starts with, the
// saved counts of legions and barracks, and the rebuild of the view and
// routing after a new geometry. The top floor sets the hooks at start-up;
// while a hook is null its call does nothing and its answer is 0.
#pragma once
#include <cstdint>

// The figure array's size: a walk along a tile's figure list stops after
// this many steps, since a damaged list may loop.
inline constexpr int32_t MAP_FIGURE_LIST_GUARD = 1000;

// What the map code reads of a figure.
struct MapFigureFacts {
    int32_t x, y;
    int32_t next_on_tile;  // the next figure on the same tile, 0 at the end
    int32_t fighting;      // 1 while in melee
    int32_t friendly;
};

struct MapHooks {
    // The fort's legion: its formation slot, 0 when none could be formed.
    int32_t (*formation_create_legion)(int32_t fort);
    void (*formation_delete)(int32_t id);
    // 1 and the facts for a figure in use, 0 for an id out of range.
    int (*figure_facts)(int32_t id, MapFigureFacts* facts);
    // x, y: the river entry point of the editor's scenario copy.
    void (*figure_create_map_start)(int32_t x, int32_t y, int32_t flag);
    int32_t (*legion_count)();
    int32_t (*barracks_count)();
    // Tower sentries off the wall after the view turned go back onto it.
    void (*sentries_relocate)();
    // The view table, camera limits and routing grids for a new geometry.
    void (*geometry_changed)();
    // The figures laid out by the view's orientation, put back after it turned.
    void (*figures_after_rotation)();
    // The pictures and roads of the buildings that face the view.
    void (*oriented_graphics_refresh)();
};
extern MapHooks map_hooks;

int32_t map_formation_create_legion(int32_t fort);
void map_formation_delete(int32_t id);
int map_figure_facts(int32_t id, MapFigureFacts* facts);
void map_figure_create_map_start(int32_t x, int32_t y, int32_t flag);
int32_t map_legion_count();
int32_t map_barracks_count();
void map_geometry_changed();
void map_sentries_relocate();
