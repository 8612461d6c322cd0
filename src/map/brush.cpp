/*
 * Paints terrain in the map editor, one stroke at a time. editor_brush_apply looks the tool up in
 * a table that pairs a function painting a single tile with one refreshing an area. It paints the
 * tiles given by the first entries of an offset list, then refreshes the surrounding square once.
 * Painting changes only the terrain data; the refresh step then brings the images in line, so
 * painting functions called on their own need a refresh afterwards.
 */
#include "map/brush.h"

#include "map/building.h"
#include "map/elevation.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/terrain_images.h"
#include "map/terrain_patterns.h"
#include "map/terrain_roads.h"
#include "map/map_saved.h"

int32_t editor_tool;
int32_t editor_brush_size = 2;
int32_t editor_invasion_point = 1;
int32_t editor_fishing_point = 1;
int32_t editor_herd_point = 1;

// The order matters, because a stroke uses the first n entries. Nine entries make the 3 by 3
// square used for raising and lowering land, 13 make a diamond reaching two tiles out, 25 one
// reaching three, and all 41 one reaching four.
const std::array<BrushOffset, BRUSH_TILES_MAX> terrain_brush_offsets = {{
    {0, 0},
    {0, -1}, {1, 0}, {0, 1}, {-1, 0},
    {1, -1}, {1, 1}, {-1, 1}, {-1, -1},
    {0, -2}, {2, 0}, {0, 2}, {-2, 0},
    {0, -3}, {1, -2}, {2, -1}, {3, 0}, {2, 1}, {1, 2}, {0, 3}, {-1, 2}, {-2, 1}, {-3, 0}, {-2, -1}, {-1, -2},
    {0, -4}, {1, -3}, {2, -2}, {3, -1}, {4, 0}, {3, 1}, {2, 2}, {1, 3},
    {0, 4}, {-1, 3}, {-2, 2}, {-3, 1}, {-4, 0}, {-3, -1}, {-2, -2}, {-1, -3},
}};

namespace {

// The kinds a brush replaces; cliffs, ramps, aqueducts, rubble, walls and the
// range bits survive every brush.
constexpr uint16_t NATURAL_KINDS = TERRAIN_BUILDING | TERRAIN_TREE | TERRAIN_WATER | TERRAIN_GARDEN | TERRAIN_ROCK |
                                   TERRAIN_SHRUB | TERRAIN_ROAD | TERRAIN_MEADOW;

// A tile that already has the kind is left as it is. Otherwise the new kind replaces the natural
// ones: painting shrub on a tree drops the tree bit, sets the shrub bit and keeps bits outside
// NATURAL_KINDS.
void paint_kind(int32_t x, int32_t y, uint16_t kind) {
    int32_t o = map_grid_offset(x, y);
    if (map_terrain[o] & kind) return;
    map_terrain[o] = static_cast<uint16_t>((map_terrain[o] & ~NATURAL_KINDS) | kind);
}

void reset_water_and_crack_counters() {
    terrain_patterns_reset(terrain_patterns_water);
    terrain_patterns_reset(terrain_patterns_crack);
}

// The part of the refresh shared by most tools. The pattern counters are reset before the images
// are chosen again, and the caller then adds the refresh for its own kind.
void refresh_base(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    reset_water_and_crack_counters();
    terrain_refresh_water(x1, y1, x2, y2);
    terrain_refresh_cracks(x1, y1, x2, y2);
    terrain_refresh_rocks();
}

// The result is used as an index into brush_tile_counts, so sizes outside 0 to 4 are pulled back
// into range.
int32_t brush_size_clamped() { return editor_brush_size < 0 ? 0 : editor_brush_size > 4 ? 4 : editor_brush_size; }

// Tiles a stroke of the tool paints, and the radius of its refresh.
int32_t tool_tile_count(int32_t tool) {
    // Looks at the global editor_tool rather than the parameter, so the single tile mode overrides
    // the count of whichever tool is being applied.
    if (editor_tool == EDITOR_TOOL_SINGLE_TILE) return 1;
    if (tool == TOOL_RAISE_LAND || tool == TOOL_LOWER_LAND) return 9;
    if (tool == TOOL_ACCESS_RAMP) return 1;
    return brush_tile_counts[static_cast<size_t>(brush_size_clamped())];
}

int32_t tool_refresh_radius() {
    if (editor_tool == EDITOR_TOOL_SINGLE_TILE) return 1;
    // One tile more than the brush size, because painting a tile can change how its neighbours
    // look. Size 2 gives radius 3, a square of 7 by 7 tiles.
    return brush_size_clamped() + 1;
}

// What each brush tool paints on a tile, and the refresh of the square around the stroke.
struct BrushTool {
    // paint runs for each tile of a stroke, refresh once at its end.
    int32_t tool;
    void (*paint)(int32_t x, int32_t y);
    void (*refresh)(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
};
constexpr BrushTool brush_tools[] = {
    {TOOL_GRASS, editor_tile_clear, editor_refresh_after_clear},
    {TOOL_TREES, editor_tile_trees, editor_refresh_after_trees},
    {TOOL_WATER, editor_tile_water, editor_refresh_after_water},
    {TOOL_SHRUB, editor_tile_shrub, editor_refresh_after_shrub},
    {TOOL_ROCKS, editor_tile_rock, editor_refresh_after_rock},
    {TOOL_MEADOW, editor_tile_meadow, editor_refresh_after_meadow},
    {TOOL_RAISE_LAND, editor_tile_raise, editor_refresh_after_height},
    {TOOL_LOWER_LAND, editor_tile_lower, editor_refresh_after_height},
    {TOOL_EDITOR_ROAD, editor_tile_road, editor_refresh_after_road},
    {TOOL_ACCESS_RAMP, editor_place_ramp, editor_refresh_after_height},
};

// nullptr for a tool that is no brush: it paints and refreshes nothing.
const BrushTool* brush_tool_of(int32_t tool) {
    for (const BrushTool& t : brush_tools)
        if (t.tool == tool) return &t;
    return nullptr;
}

}  // namespace

// Grass has no kind of its own here: it is what remains once the natural bits are gone. Bits
// outside NATURAL_KINDS stay.
void editor_tile_clear(int32_t x, int32_t y) {
    int32_t o = map_grid_offset(x, y);
    if (map_terrain[o] == 0) return;
    map_terrain[o] = static_cast<uint16_t>(map_terrain[o] & ~NATURAL_KINDS);
}
void editor_tile_trees(int32_t x, int32_t y) { paint_kind(x, y, TERRAIN_TREE); }
void editor_tile_shrub(int32_t x, int32_t y) { paint_kind(x, y, TERRAIN_SHRUB); }
void editor_tile_rock(int32_t x, int32_t y) { paint_kind(x, y, TERRAIN_ROCK); }
void editor_tile_meadow(int32_t x, int32_t y) { paint_kind(x, y, TERRAIN_MEADOW); }
void editor_tile_road(int32_t x, int32_t y) { paint_kind(x, y, TERRAIN_ROAD); }
void editor_tile_water(int32_t x, int32_t y) {
    // Water lies only at the lowest level.
    if (map_elevation[map_grid_offset(x, y)] > 0) return;
    paint_kind(x, y, TERRAIN_WATER);
}

void editor_refresh_after_clear(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    refresh_base(x1, y1, x2, y2);
    terrain_refresh_grass(x1, y1, x2, y2);
}
void editor_refresh_after_trees(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    refresh_base(x1, y1, x2, y2);
    terrain_refresh_trees(x1, y1, x2, y2);
}
// Does not use refresh_base, because here the water is refreshed after the cracks and rocks
// instead of before them.
void editor_refresh_after_water(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    reset_water_and_crack_counters();
    terrain_refresh_cracks(x1, y1, x2, y2);
    terrain_refresh_rocks();
    terrain_refresh_water(x1, y1, x2, y2);
}
void editor_refresh_after_shrub(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    refresh_base(x1, y1, x2, y2);
    terrain_refresh_shrub(x1, y1, x2, y2);
}
void editor_refresh_after_rock(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { refresh_base(x1, y1, x2, y2); }
void editor_refresh_after_meadow(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    refresh_base(x1, y1, x2, y2);
    terrain_refresh_meadow(x1, y1, x2, y2);
}
void editor_refresh_after_road(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    refresh_base(x1, y1, x2, y2);
    // Takes no rectangle, unlike the other steps here, so the square around the stroke does not
    // limit it.
    terrain_refresh_roads();
}
void editor_refresh_after_height(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    terrain_patterns_reset(terrain_patterns_water);
    terrain_patterns_reset(terrain_patterns_elevation);
    terrain_patterns_reset(terrain_patterns_crack);
    // Elevation is refreshed over the whole map, with its pattern counter reset first; the steps
    // that take a rectangle stay within the stroke's square.
    terrain_refresh_elevation(0, 0, map_geometry.map_width - 1, map_geometry.map_height - 1);
    terrain_refresh_water(x1, y1, x2, y2);
    terrain_refresh_trees(x1, y1, x2, y2);
    terrain_refresh_meadow(x1, y1, x2, y2);
    terrain_refresh_shrub(x1, y1, x2, y2);
    terrain_refresh_cracks(x1, y1, x2, y2);
    terrain_refresh_rocks();
    terrain_refresh_grass(x1, y1, x2, y2);
}

// Applies one stroke centred on (x, y). Tiles beyond the map edge are skipped one by one, so a
// stroke at the border still paints the part that lies inside.
void editor_brush_apply(int32_t tool, int32_t x, int32_t y) {
    const BrushTool* brush = brush_tool_of(tool);
    int32_t n = tool_tile_count(tool);
    // Marks the map as having unsaved changes, even if the stroke alters no tile.
    mapfile_saved = 0;
    for (int32_t i = 0; i < n; i++) {
        int32_t tx = x + terrain_brush_offsets[static_cast<size_t>(i)].dx;
        int32_t ty = y + terrain_brush_offsets[static_cast<size_t>(i)].dy;
        if (!map_tile_inside(tx, ty)) continue;
        int32_t building_id = map_building_ids[map_grid_offset(tx, ty)];
        // A building under the stroke is removed before the tile is painted. Its footprint is
        // turned to grass while the record is still in use, and only then is the id freed.
        if (building_id != 0) {
            footprint_to_grass(building_id, tx, ty);
            building_free(building_id);
        }
        if (brush) brush->paint(tx, ty);
    }
    // Refreshing waits until all tiles are painted, so images are chosen from the finished
    // terrain. The corners are not clipped: at (0, 0) with radius 3 the square starts at -3, so a
    // refresh function has to accept coordinates off the map.
    int32_t r = tool_refresh_radius();
    if (brush) brush->refresh(x - r, y - r, x + r, y + r);
}
