// Map files: the 12 raw rows of terrain grids, random states, camera and the
// editor's scenario block, always 211,692 bytes. Owns mapfile_blocks and sets
// mapfile_saved; called by the editor's file dialog and the map load of the map layer.
#pragma once
#include <cstddef>
#include <cstdint>

#include "map/map_saved.h"
#include "scenario/save_rows.h"

struct ScenarioSettings;

inline constexpr int MAPFILE_ROWS = 12;
inline constexpr size_t MAPFILE_BYTES = 211692;

extern const SaveBlockEntry mapfile_blocks[MAPFILE_ROWS + 1];
extern int32_t mapfile_unused_word;

// 0 on success, 1 when the file cannot be written.
int mapfile_save(const char* name);
// 0 on success, 1 when the file cannot be read, is not exactly MAPFILE_BYTES long or
// holds a map geometry this program never makes (the current map is then kept).
int mapfile_load(const char* name);
// The two halves of mapfile_load, for callers that must know the file is good before
// they clear anything: mapfile_read reads and checks into a staging copy, touching no
// map state (0 or 1 as mapfile_load); mapfile_read_once skips the disk when that name
// waits already; mapfile_commit replaces the map by what waits (nothing when nothing does).
int mapfile_read(const char* name);
int mapfile_read_once(const char* name);
// mapfile_read of a file already in memory (data[0..size), labelled name in the log
// and in what waits): the same checks, the same staging.
int mapfile_read_bytes(const uint8_t* data, size_t size, const char* name);
void mapfile_commit();

// Checks a scenario block read from a file: 0 when its map geometry is not one
// this program makes; otherwise mends every other value that indexes a table or
// places a tile (logging each kind) and returns 1.
int mapfile_check_settings(ScenarioSettings* s, const char* file);
// Sets the map geometry from a checked scenario block and marks the off-map border.
void mapfile_apply_geometry(const ScenarioSettings& s);
