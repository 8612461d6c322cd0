// Per-tile figure lists: map_figure_ids holds each tile's first figure, the
// rest are chained through next_on_tile. Figures link and unlink as they
// move; the view, combat, missiles and the construction checks query them.
// Every walk is bounded, so a cyclic list from a damaged file cannot hang.
#pragma once
#include <cstdint>

// Appends the figure at the end of its tile's list (figures off the map,
// with a negative grid offset, are in no list).
void figure_tile_link(int32_t id);
void figure_tile_unlink(int32_t id);
void figure_tile_update_depth(int32_t id);

int32_t figure_count_on_tile(int32_t grid_offset);
int32_t figure_legion_on_tile(int32_t grid_offset);
int32_t formation_fort_at_tile(int32_t grid_offset);
int32_t figure_hostile_on_tile(int32_t id);
int32_t figure_citizen_on_tile(int32_t id);
int figure_enemy_near(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// The dock's dockers standing at it, waiting or unloading: 0..3.
int32_t figure_dock_dockers_present(int32_t dock_id);
