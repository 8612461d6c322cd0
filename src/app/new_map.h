// New maps, the rebuild of a loaded map and the play start from a map file:
// an empty map of a size preset with the new-map scenario defaults, the
// derived grids and images that map files do not store, and a map file turned
// into a running city. Called by the scenario start and the map-file dialog.
#pragma once
#include <array>
#include <cstdint>

inline constexpr int32_t MAP_SIZE_PRESETS = 6;

struct MapSizePreset {
    int32_t size;  // width and height
    int32_t start_offset;
    int32_t row_skip;
    int16_t scenario_value_a, scenario_value_b;
};
extern const std::array<MapSizePreset, MAP_SIZE_PRESETS> map_size_presets;

// An empty map of preset 0..5 (40, 60, 80, 100, 120, 160 tiles square); any
// other value is logged and makes the smallest.
void map_new(int32_t size);
// Loads the map file named in the map-file name field (extension forced to
// map) and rebuilds the view table, images, natives and routing grids. 1 when
// loaded; 0 when the file is missing or refused, with the map left as it was.
int map_load_and_rebuild();
// Loads the map file, copies its scenario block to the play copy and sets
// up the city, empire, trade and invasions from it. 0 when the file is refused.
int scenario_start_from_map(const char* name);
// The view table, camera limits and routing grids for the current geometry,
// as a new map sets them up.
void map_rebuild_for_geometry();
