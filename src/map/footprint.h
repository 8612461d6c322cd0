// Footprints on the grids: writing squares of buildings and of the rock, grass,
// garden and ramp blocks (building id 0), and the area tests placement and the
// terrain images ask. Called by construction, the terrain refreshes and the
// editor brushes.
#pragma once
#include <cstdint>

// Result of map_ramp_fit: the direction of the ramp that fits, turned by the view.
extern int32_t ramp_direction;

// Size code of map_tile_bits for an edge of 1..5 tiles.
uint8_t footprint_size_code(int32_t size);

// A w x h square (1..5 each) from its north-west tile (x, y), the same image on
// every tile and the anchor chosen by the view orientation. Nothing when the
// square leaves the map.
void footprint_add(int32_t building_id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t image_id,
                   uint16_t terrain_bits);
// A block whose tiles are each their own anchor and carry consecutive images
// first, first + 1, ... row by row (grass blocks).
void footprint_add_tiles(int32_t building_id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t first_image,
                         uint16_t terrain_bits);

// 1 when every tile of the square is in the map, has no bit of (mask AND the
// blocking mask), no figure, and (when image_plus_one is not 0) the image
// image_plus_one - 1.
int map_area_is_free(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t mask, int32_t image_plus_one);
// 1 when every tile is in the map with blocking bits exactly kind and (when
// image_plus_one is not 0) the image image_plus_one - 1.
int map_area_is_kind(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t kind, int32_t image_plus_one);

// 0 when a ramp fits the 2 x 2 square from (x, y) in some direction (left in
// ramp_direction), 999 when none does or the square leaves the map. existing
// 1 asks that the lower tiles already carry the ramp bit, 0 that they do not.
int map_ramp_fit(int32_t x, int32_t y, int existing);
// Grid offset of the north-west tile of the footprint holding (x, y); *size
// (when given) gets its edge 1..5 read from the tile's size code.
int32_t footprint_find_origin(int32_t x, int32_t y, int32_t* size);
// Returns the footprint holding (x, y) to grass (water tiles to water with
// shores), keeping the building's type as the rubble type, and refreshes the
// images around it. Nothing for a tile off the map or a rock block.
void footprint_to_grass(int32_t building_id, int32_t x, int32_t y);
// The tiles of the square that carry the building turn to rubble.
void footprint_to_rubble(int32_t building_id, int32_t x, int32_t y, int32_t w, int32_t h);
// Every footprint's anchor mark moved to the tile the view orientation draws from.
void footprint_anchors_refresh();

// Farms: the 2 x 2 farmhouse in the north-west corner of the 3 x 3 and five
// single-tile fields showing the crop by growth (0..100).
void footprint_add_farm(int32_t building_id, int32_t x, int32_t y, int32_t crop_image, int32_t growth);
// Buildings standing in the water: water tiles keep their terrain.
void footprint_add_waterside_2x2(int32_t building_id, int32_t x, int32_t y, int32_t image_id);
void footprint_add_waterside_3x3(int32_t building_id, int32_t x, int32_t y, int32_t image_id);
// A native field's next growth stage (0..4) and its picture.
void footprint_native_field_grow(int32_t building_id);

// Placement tests of the construction preview; the cursor tile is the corner
// nearest the viewer and map_rotation turns it into the north-west tile.
// build_preview_ok := 1 and the preview mark on every tile when the square fits.
void map_area_mark_preview(int32_t size, int32_t x, int32_t y, uint16_t mask, int no_shift);
int map_area_free_rotated(int32_t size, int32_t x, int32_t y, uint16_t mask);
// keep 0: route_distance := 0 on the square.
void map_area_clear_distance(int keep, int32_t x, int32_t y, int32_t w, int32_t h);
// Shore sites: the number of blocked tiles (0 placeable) of the first direction
// whose water side fits, left in waterside_direction; 999 when none does.
extern int32_t waterside_direction;
extern int32_t waterside_view_direction;
int map_waterside_fit_2x2(int32_t x, int32_t y, int from_preview);
int map_waterside_fit_3x3(int32_t x, int32_t y, int from_preview);

// The flags beside the entry and exit points of the play copy; set up by the
// map start and the turn of the view. Grid offsets of the flag tiles, 0 none.
extern int32_t entry_flag_grid_offset;
extern int32_t exit_flag_grid_offset;
// remove 1: the last flags' tiles lose their rock bit. remove 0: a flag on the
// first bare tile within 9 tiles of each point that lies on the map edge; a
// point with no bare tile near it gets no flag.
void map_place_entry_exit_flags(int remove);
