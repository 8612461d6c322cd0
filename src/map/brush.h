// The editor's terrain brushes: the chosen editor tool and brush size, the
// brush diamond, the per-tile paint actions and the image refreshes after a
// stroke. The editor side panel sets the tool; the construction mouse handling
// applies it through build_editor_tool_apply (editor_tools.h) on every frame
// of a drag.
#pragma once
#include <array>
#include <cstdint>

// Values of build_tool from 116 that name editor tools.
enum EditorToolCode : int32_t {
    TOOL_GRASS = 116,
    TOOL_TREES = 117,
    TOOL_WATER = 118,
    TOOL_EARTHQUAKE_POINT = 119,
    TOOL_SHRUB = 120,
    TOOL_ROCKS = 121,
    TOOL_MEADOW = 122,
    TOOL_RAISE_LAND = 123,
    TOOL_LOWER_LAND = 124,
    TOOL_EDITOR_ROAD = 125,
    TOOL_INVASION_POINT = 126,
    TOOL_ENTRY_POINT = 127,
    TOOL_EXIT_POINT = 128,
    TOOL_ACCESS_RAMP = 129,
    TOOL_RIVER_ENTRY = 130,
    TOOL_RIVER_EXIT = 131,
    TOOL_FISHING_POINT = 132,
    TOOL_HERD_POINT = 133,
};
inline constexpr int32_t TOOL_EDITOR_FIRST = TOOL_GRASS;
inline constexpr int32_t TOOL_EDITOR_LAST = TOOL_HERD_POINT;

// The side panel's editor tool id; while it is 10 every brush is one tile.
inline constexpr int32_t EDITOR_TOOL_SINGLE_TILE = 10;
extern int32_t editor_tool;
extern int32_t editor_brush_size;      // 0..4: diamonds of 1, 5, 13, 25, 41 tiles
extern int32_t editor_invasion_point;  // 1..8
extern int32_t editor_fishing_point;   // 1..8
extern int32_t editor_herd_point;      // 1..4

struct BrushOffset {
    int8_t dx, dy;
};
inline constexpr int BRUSH_TILES_MAX = 41;
// The diamonds of radius 0..4 nested in one list: centre, sides, diagonals,
// distance 2 on the axes, then the rings at distance 3 and 4 clockwise from north.
extern const std::array<BrushOffset, BRUSH_TILES_MAX> terrain_brush_offsets;
inline constexpr std::array<int32_t, 5> brush_tile_counts = {1, 5, 13, 25, 41};

// Per-tile paint actions; (x, y) must lie in the map.
void editor_tile_clear(int32_t x, int32_t y);
void editor_tile_trees(int32_t x, int32_t y);
void editor_tile_water(int32_t x, int32_t y);
void editor_tile_shrub(int32_t x, int32_t y);
void editor_tile_rock(int32_t x, int32_t y);
void editor_tile_meadow(int32_t x, int32_t y);
void editor_tile_road(int32_t x, int32_t y);

// Image refreshes over a rectangle (clipped) after a stroke.
void editor_refresh_after_clear(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void editor_refresh_after_trees(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void editor_refresh_after_water(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void editor_refresh_after_shrub(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void editor_refresh_after_rock(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void editor_refresh_after_meadow(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void editor_refresh_after_road(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void editor_refresh_after_height(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The brush and height tools: paints the tool's tiles around (x, y), removing
// buildings in the way, then refreshes the images around them.
void editor_brush_apply(int32_t tool, int32_t x, int32_t y);
