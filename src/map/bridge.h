// Bridges across water: the scan from a shore tile, the coded pieces laid
// along it, their recoding when the view turns and the removal of a whole
// bridge. Placed by the construction, previewed by the ghost, removed by
// clear land.
#pragma once
#include <cstdint>

inline constexpr int32_t BRIDGE_SCAN_STEPS = 40;
inline constexpr int32_t TALL_BRIDGE_MIN = 5;

// Results of the last scan: tiles (0 none), far shore tile (0 none), grid
// step away from the land and the direction 0, 2, 4 or 6.
extern int32_t bridge_length;
extern int32_t bridge_end_offset;
extern int32_t bridge_step;
extern int32_t bridge_direction;

void build_bridge_scan(int32_t x, int32_t y);
// Lays the bridge of the last scan from (x, y); tall 1 for the tall bridge.
// bridge_length is 0 afterwards when nothing was laid.
void build_bridge(int32_t x, int32_t y, int tall);
// Removes the whole bridge through the water tile (count_only: marks it).
void bridge_remove(int32_t grid_offset, int count_only);
// Tiles of the bridge through the tile that hold a figure (clears the marks).
int32_t bridge_figure_count(int32_t grid_offset);
// After a turn of the view (last_dir 1 left, 0 right).
void bridges_rotate_pieces(int32_t last_dir);
// The piece code of tile i of a bridge of length n, view-relative direction d.
uint8_t bridge_piece_code(int tall, int32_t d, int32_t i, int32_t n);
