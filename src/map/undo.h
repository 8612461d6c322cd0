// Construction undo: the snapshot of the construction grids taken at the press
// of every drag (also the base every preview run starts from), the buildings a
// construction created or condemned with copies of their records, and the
// armed undo with its refund and countdown. The press takes the snapshot, the
// placement records and arms, the side panel's undo button performs, the tick
// counts down; the simulation clears undo_valid whenever it changes buildings
// and building_create skips the slots an armed undo holds.
#pragma once
#include <array>
#include <cstdint>

#include "map/building.h"
#include "map/grid.h"

inline constexpr int32_t UNDO_BUILDINGS_MAX = 50;
inline constexpr int32_t UNDO_TICKS = 500;

extern int32_t undo_ready;      // the last construction may be undone
extern int32_t undo_valid;      // the snapshot still matches the city
extern int32_t undo_countdown;  // ticks left while armed
extern int32_t undo_refund;
extern int32_t undo_tool;       // build_tool at the press
extern int32_t undo_buildings;  // used entries, the first ones of the list
extern std::array<int16_t, UNDO_BUILDINGS_MAX> undo_building_ids;
extern std::array<BuildingRecord, UNDO_BUILDINGS_MAX> undo_building_copies;

extern MapGrid<uint16_t> undo_copy_images;
extern MapGrid<uint16_t> undo_copy_terrain;
extern MapGrid<uint8_t> undo_copy_aqueduct_shape;
extern MapGrid<uint8_t> undo_copy_tile_bits;
extern MapGrid<uint8_t> undo_copy_footprint_pos;
extern MapGrid<uint8_t> undo_copy_bridge;

// Nothing left to undo, as a new city starts: an armed undo of the city
// before would bring back its grids and hold slots this one needs.
void undo_drop();
// 1 when a drag may start; 0 while a building is being removed.
int undo_snapshot();
// The same without copying the grids, for a press whose drag neither
// previews nor arms an undo: the copies stay as the last press left them.
int undo_snapshot_state();
// 1 when recorded; 0 for id 0, an id already recorded or a full list (which
// invalidates the undo).
int undo_record_building(int32_t building_id);
// Condemned buildings of the list back in use, their marks cleared; list emptied.
void undo_records_release();
// 1 when an armed, valid undo has recorded that building id.
int undo_contains_building(int32_t building_id);
void undo_arm();
void undo_perform();
// Tiles without a building take their image back from the snapshot.
void undo_restore_images();
void undo_restore_building(int32_t building_id);
// Terrain and aqueduct shapes back, then the images of tiles without a
// building (the line tools' base); the area tools also take back the tile
// bits and footprint positions.
void undo_restore_line_grids();
void undo_restore_area_grids();
