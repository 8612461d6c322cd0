// The construction tools that act on a line or a rectangle between the drag
// start (x1, y1) and end (x2, y2): vacant house plots, clear land, roads,
// walls, plazas, gardens, aqueducts and the aqueduct with a reservoir at each
// end. count_only 1 is the preview run of every drag frame, 0 the placement
// at the release; each run starts from the undo snapshot of the press and
// leaves its count in build_tile_count.
#pragma once
#include <cstdint>

void build_houses(int count_only, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The entry of clear land: asks first about forts or bridges in a real run.
void build_clear_land_confirm(int count_only, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void build_clear_land(int count_only, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void build_road(int count_only, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void build_wall(int count_only, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void build_plaza(int count_only, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void build_gardens(int count_only, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// 1 placed or placeable, 0 refused; they price themselves in build_price.
int build_aqueduct(int count_only, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
int build_aqueduct_reservoirs(int count_only, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// 1 when the 3 x 3 square from that tile belongs wholly to one reservoir.
int build_reservoir_at(int32_t grid_offset);
// Plaza images of the rectangle (reset: every plaza tile of the map first).
void terrain_refresh_plazas(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int reset);
int plaza_square_fits(int32_t grid_offset);

// Clear land's answers (0 not asked, 1 yes, -1 no) and the kept rectangle.
extern int32_t clear_forts_confirmed;
extern int32_t clear_bridges_confirmed;
extern int32_t clear_land_x1, clear_land_y1, clear_land_x2, clear_land_y2;
inline constexpr int32_t CONFIRM_CLEAR_FORTS = 14;
inline constexpr int32_t CONFIRM_CLEAR_BRIDGES = 18;
