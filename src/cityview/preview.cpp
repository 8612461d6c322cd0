/*
 * Draws the construction ghost for the tool held in build_tool and supplies the helpers that the
 * special drawers share. Control enters at cityview_draw_preview, which decides whether a ghost is
 * due and passes the cursor tile with its screen position to the drawer for that tool. Tools
 * without a drawer of their own end in preview_draw_generic, which combines a verdict on the whole
 * footprint with one for each tile and then draws either outlines or the green image. Two tables
 * in the same order link map and screen: step k names one footprint tile in both, so a tile's test
 * and its outline match.
 */
#include "cityview/preview.h"

#include "map/building.h"
#include "map/city_record.h"
#include "cityview/draw_passes.h"
#include "cityview/preview_draw.h"
#include "cityview/view_geometry.h"
#include "graphics/blit.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/brush.h"
#include "map/building_parts.h"
#include "map/construction.h"
#include "map/construction_building.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/terrain_patterns.h"
#include "map/tile_area.h"
#include "shell/frame_clock.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"

// The frame_now_ms of the last axis flip, from which the wait for the next one is counted.
uint32_t build_preview_axis_ms;

// Builds the square in rounds: round n adds the 2n + 1 tiles whose larger coordinate is n. Round 1
// adds (0,1), (1,0) and (1,1), which completes the 2 x 2 square with 4 entries. The order matters
// beyond the counts: draw_building takes entries 4 to 8 as what a 3 x 3 square adds to a 2 x 2
// one.
constexpr std::array<PreviewStep, 25> make_steps() {
    std::array<PreviewStep, 25> s{};
    int k = 0;
    for (int n = 0; n < 5; n++) {
        for (int i = 0; i < n; i++) {
            s[static_cast<size_t>(k++)] = {static_cast<int8_t>(i), static_cast<int8_t>(n)};
            s[static_cast<size_t>(k++)] = {static_cast<int8_t>(n), static_cast<int8_t>(i)};
        }
        s[static_cast<size_t>(k++)] = {static_cast<int8_t>(n), static_cast<int8_t>(n)};
    }
    return s;
}
const std::array<PreviewStep, 25> preview_tile_steps = make_steps();

// Projects each step to the diamond grid: (0,1) lands at (-30, 15) and (2,1) at (30, 45). It calls
// make_steps() again because preview_tile_steps is const but not constexpr, so a constant
// expression can't read it.
constexpr std::array<PreviewScreenStep, 25> make_screen() {
    std::array<PreviewScreenStep, 25> out{};
    std::array<PreviewStep, 25> s = make_steps();
    for (size_t k = 0; k < s.size(); k++)
        out[k] = {static_cast<int16_t>(30 * (s[k].dx - s[k].dy)), static_cast<int16_t>(15 * (s[k].dx + s[k].dy))};
    return out;
}
const std::array<PreviewScreenStep, 25> preview_tile_screen_steps = make_screen();

// Turns the step, not the screen offset. From cursor (10, 10), step (0,1) gives (10, 11) in view
// 0, (9, 10) in view 2, (10, 9) in view 4 and (11, 10) in view 6. Any other rotation is treated as
// 0. The index k isn't checked and must be 0 to 24.
void preview_tile(int32_t rotation, int32_t k, int32_t cx, int32_t cy, int32_t* x, int32_t* y) {
    const PreviewStep& s = preview_tile_steps[static_cast<size_t>(k)];
    int32_t dx = s.dx, dy = s.dy;
    switch (map_wrap(rotation, 8)) {
        case 2: *x = cx - dy; *y = cy + dx; return;
        case 4: *x = cx - dx; *y = cy - dy; return;
        case 6: *x = cx + dy; *y = cy - dx; return;
        default: *x = cx + dx; *y = cy + dy; return;
    }
}

PreviewPoint preview_screen(PreviewPoint p, int32_t k) {
    const PreviewScreenStep& s = preview_tile_screen_steps[static_cast<size_t>(k)];
    return {p.x + s.x, p.y + s.y};
}

// A treasury exactly at the limit blocks as well.
int preview_money_blocks() { return city_current_record().treasury <= TREASURY_LIMIT; }

// An off-map tile always blocks.
int preview_tile_blocks(int32_t x, int32_t y, uint16_t mask, int figures_block) {
    // This test has to come first, because the offset indexes the map arrays directly below.
    if (!map_tile_inside(x, y)) return 1;
    int32_t o = map_grid_offset(x, y);
    // With a mask of 0 the terrain can't block, which leaves only the figure test.
    return (map_terrain[o] & mask) != 0 || (figures_block && map_figure_ids[o] != 0);
}

void preview_outline(PreviewPoint p, int red) {
    image_draw_tinted(image_group_start[IMAGE_GROUP_TILE_OUTLINE], p.x, p.y, red ? PREVIEW_RED : PREVIEW_GREEN);
}

// image_tint_mask is shared drawing state: left set, it would still be there for the next code
// that reads it, so it goes back to 0 after both draws.
void preview_image(int32_t id, PreviewPoint p) {
    image_tint_mask = PREVIEW_GREEN;
    image_draw(id, p.x, p.y);
    image_draw_top(id, p.x, p.y);
    image_tint_mask = 0;
}

// Skips the top part, for pieces laid over or beside a ghost, such as water or an upper storey.
void preview_sprite(int32_t id, PreviewPoint p) {
    image_tint_mask = PREVIEW_GREEN;
    image_draw(id, p.x, p.y);
    image_tint_mask = 0;
}

namespace {

int point_tool(int32_t tool) {
    switch (tool) {
        case TOOL_EARTHQUAKE_POINT: case TOOL_INVASION_POINT: case TOOL_ENTRY_POINT: case TOOL_EXIT_POINT:
        case TOOL_RIVER_ENTRY: case TOOL_RIVER_EXIT: case TOOL_FISHING_POINT: case TOOL_HERD_POINT: return 1;
        default: return 0;
    }
}

int editor_shows(int32_t tool) {
    return point_tool(tool) || tool == TOOL_ACCESS_RAMP || tool == BUILDING_NATIVE_HUT ||
           tool == BUILDING_NATIVE_CENTRE || tool == BUILDING_NATIVE_CROPS;
}

// What the terrain may hold under the tool without blocking it.
uint16_t tile_mask(int32_t tool) {
    // Clearing a bit lets a tile with that terrain pass but doesn't demand it. The plaza's need
    // for a road is tested in preview_draw_generic.
    switch (tool) {
        case BUILDING_GATEHOUSE: return TERRAIN_MASK_BLOCKING & ~TERRAIN_ROAD;
        case BUILDING_TOWER: return TERRAIN_MASK_BLOCKING & ~TERRAIN_WALL;
        case BUILDING_ARCH: case BUILDING_PLAZA: case TOOL_INVASION_POINT: case TOOL_ENTRY_POINT:
        case TOOL_EXIT_POINT: case TOOL_EARTHQUAKE_POINT: case TOOL_HERD_POINT:
            return TERRAIN_MASK_BLOCKING & ~TERRAIN_ROAD;
        // These tools belong on or beside water, so no terrain bit blocks here and whole_blocked
        // makes the real test.
        case TOOL_RIVER_ENTRY: case TOOL_RIVER_EXIT: case TOOL_FISHING_POINT: return 0;
        default: return TERRAIN_MASK_BLOCKING;
    }
}

// The whole footprint blocked by a placement rule, a tool case or a one-only rule.
int whole_blocked(int32_t tool, int32_t x, int32_t y, int32_t n, int32_t* base) {
    int32_t rx = x, ry = y;
    // The call moves rx and ry in place. The terrain rules use this anchor, while the tool cases
    // further down test the cursor tile itself.
    build_anchor_by_rotation(map_geometry.map_rotation, n, &rx, &ry);
    // The first rule flag that is set decides alone: its return skips the tool cases and the
    // one-only tests below.
    if (build_rule_meadow) return !map_area_any_bits(rx, ry, 3, 1, TERRAIN_MEADOW);
    if (build_rule_rock) return !map_area_any_bits(rx, ry, 2, 1, TERRAIN_ROCK);
    if (build_rule_trees) return !map_area_any_bits(rx, ry, 2, 1, TERRAIN_TREE | TERRAIN_SHRUB);
    if (build_rule_water) return !map_area_any_bits(rx, ry, 2, 3, TERRAIN_WATER);
    if (build_rule_wall) return !map_area_all_bits(rx, ry, 2, 0, TERRAIN_WALL);
    int32_t rotation = map_geometry.map_rotation;
    // Views 2 and 6 are a quarter turn away, so a building along one map axis needs the image of
    // the other.
    int turned = rotation == 2 || rotation == 6;
    const MapGeometry& g = map_geometry;
    int edge = x == 0 || y == 0 || x == g.map_width - 1 || y == g.map_height - 1;
    switch (tool) {
        case BUILDING_GATEHOUSE: {
            // Axis 2 gives 1, axis 1 gives 0, and any other answer follows build_preview_axis, so
            // the ghost alternates. For axis 2 in view 2, a is 1 and turns into 0, leaving the
            // base image.
            int32_t axis = build_gatehouse_axis(x, y);
            int32_t a = axis == 2 ? 1 : axis == 1 ? 0 : (build_preview_axis == 2 ? 1 : 0);
            *base += turned ? 1 - a : a;
            break;
        }
        case BUILDING_ARCH: {
            // As for the gatehouse but in steps of 2, since each direction of the arch uses two
            // images: the base and the side piece after it.
            int32_t axis = build_arch_axis(x, y);
            int32_t a = axis == 2 ? 2 : axis == 1 ? 0 : (build_preview_axis == 2 ? 2 : 0);
            *base += turned ? 2 - a : a;
            break;
        }
        case TOOL_INVASION_POINT: case TOOL_ENTRY_POINT: case TOOL_EXIT_POINT: return !edge;
        case TOOL_RIVER_ENTRY: case TOOL_RIVER_EXIT: return !edge || !map_water_on_four_sides(map_grid_offset(x, y));
        case TOOL_FISHING_POINT: return !(map_terrain[map_grid_offset(x, y)] & TERRAIN_WATER);
        case TOOL_HERD_POINT: return (map_terrain[map_grid_offset(x, y)] & TERRAIN_MASK_BLOCKING) != 0;
        default: break;
    }
    const CityRecord& city = city_current_record();
    // A stored offset of 0 means there is none yet, so any other value blocks a second one.
    if (tool == BUILDING_SENATE && city.senate_grid_offset) return 1;
    if (tool == BUILDING_BARRACKS && build_barracks_count()) return 1;
    if (tool == BUILDING_TYPE_50 && city.type50_grid_offset) return 1;
    return 0;
}

void draw_building(int32_t tool, int32_t base, PreviewPoint p, int32_t n) {
    if (point_tool(tool)) {
        preview_outline(p, 0);
        return;
    }
    if (tool >= BUILDING_WHEAT_FARM && tool <= BUILDING_MEAT_FARM) {
        preview_image(base, p);
        // Steps 0 to 3 form the 2 x 2 square left to the farm image; 4 to 8 are the remaining
        // tiles of the 3 x 3 square, each drawn with the next image.
        for (int32_t k = 4; k < 9; k++) preview_image(base + 1, preview_screen(p, k));
        return;
    }
    if (tool == BUILDING_WAREHOUSE) {
        preview_image(base, p);
        // Its upper storey, as the row pass draws it over a standing warehouse.
        preview_sprite(image_group_start[IMAGE_GROUP_WAREHOUSE] + 17, {p.x - 4, p.y - 42});
        for (int32_t k = 1; k < 9; k++) preview_image(image_group_start[IMAGE_GROUP_WAREHOUSE_SPACE], preview_screen(p, k));
        return;
    }
    if (tool == BUILDING_HOUSE_L0) {
        preview_image(image_group_start[IMAGE_GROUP_HOUSE_PLOT], p);
        return;
    }
    if (tool >= BUILDING_HOUSE_L1 && tool <= BUILDING_HOUSE_L19) {
        // These house levels have no image here: their ghost is the footprint in green outlines.
        for (int32_t k = 0; k < preview_tile_count[static_cast<size_t>(n)]; k++) preview_outline(preview_screen(p, k), 0);
        return;
    }
    preview_image(base, p);
    if (tool == BUILDING_ARCH || tool == BUILDING_GRANARY) {
        // The side piece carries its own sprite offset, so without a record it can't be placed and
        // is left out.
        const ImageRecord* side = image_record(base + 1);
        if (!side) return;
        // The arch has two positions for its side piece. Since whole_blocked adds 0 or 2 to the
        // base, comparing it with the first image of the group picks the position that goes with
        // the direction.
        PreviewPoint at = tool == BUILDING_GRANARY ? PreviewPoint{p.x - 32, p.y - 64}
                          : base == image_group_start[IMAGE_GROUP_TRIUMPHAL_ARCH] ? PreviewPoint{p.x + 4, p.y - 51}
                                                                                  : PreviewPoint{p.x - 33, p.y - 56};
        preview_sprite(base + 1, {at.x + side->sprite_offset_x, at.y + side->sprite_offset_y});
    }
}

}  // namespace

void preview_draw_generic(int32_t tool, int32_t x, int32_t y, PreviewPoint p) {
    // An axis of 0 stays off; otherwise it flips between 1 and 2 once more than
    // PREVIEW_AXIS_TOGGLE_MS has passed. Only gatehouses and arches whose direction the map leaves
    // open show the change.
    if (build_preview_axis > 0 && frame_now_ms - build_preview_axis_ms > PREVIEW_AXIS_TOGGLE_MS) {
        build_preview_axis_ms = frame_now_ms;
        build_preview_axis = build_preview_axis == 1 ? 2 : 1;
    }
    const BuildingTypeInfo& info = building_type_row(tool);
    int32_t n = tool == BUILDING_WAREHOUSE ? 3 : info.size;
    // Keeps n a valid index for preview_tile_count and the tile count within the 25 entries of
    // tile_blocked.
    if (n < 1 || n > 5) n = 1;
    int32_t base = image_group_start[info.image_group] + info.image_offset;
    // whole_blocked may also shift base to the image for the direction. The editor ignores the
    // treasury.
    int all = whole_blocked(tool, x, y, n, &base) || (!editor_mode && preview_money_blocks());
    uint16_t mask = tile_mask(tool);
    int32_t count = preview_tile_count[static_cast<size_t>(n)];
    int tile_blocked[25] = {};
    int any = all;
    for (int32_t k = 0; k < count; k++) {
        int32_t tx, ty;
        preview_tile(map_geometry.map_rotation, k, x, y, &tx, &ty);
        tile_blocked[k] = preview_tile_blocks(tx, ty, mask, 1);
        // The mask only tolerates a road, so a plaza needs this extra test that there is one under
        // the cursor.
        if (k == 0 && tool == BUILDING_PLAZA && !(map_terrain[map_grid_offset(x, y)] & TERRAIN_ROAD)) tile_blocked[k] = 1;
        any |= tile_blocked[k];
    }
    // One blocked tile is enough to replace the image with outlines. Free tiles then stay green,
    // unless the whole footprint is refused and all turn red.
    if (any) {
        for (int32_t k = 0; k < count; k++) preview_outline(preview_screen(p, k), all || tile_blocked[k]);
        return;
    }
    draw_building(tool, base, p, n);
}

void cityview_draw_preview() {
    const MapGeometry& g = map_geometry;
    int32_t tool = build_tool;
    if (g.cursor_grid_offset == 0 || mouse_edge_scroll != 0 || build_preview_ok != 0 || tool <= 0) return;
    if (editor_mode && !editor_shows(tool)) return;
    // Drawers such as the road and aqueduct ones index the map arrays with the cursor tile
    // unchecked and rely on this test.
    if (!map_tile_inside(g.cursor_x, g.cursor_y)) return;
    PreviewPoint p{view_geometry.pick_screen_x, view_geometry.pick_screen_y - view_geometry.half_h};
    int32_t x = g.cursor_x, y = g.cursor_y;
    switch (tool) {
        case BUILDING_AQUEDUCT_RESERVOIR: preview_draw_reservoir(x, y, p); break;
        case BUILDING_AQUEDUCT: preview_draw_aqueduct(x, y, p); break;
        case BUILDING_FOUNTAIN: preview_draw_fountain(x, y, p); break;
        case BUILDING_BATHS: preview_draw_baths(x, y, p); break;
        case BUILDING_LOW_BRIDGE:
        case BUILDING_TALL_BRIDGE: preview_draw_bridge(tool == BUILDING_TALL_BRIDGE, x, y, p); break;
        case BUILDING_FORT_HEAVY:
        case BUILDING_FORT_JAVELIN:
        // The three forts share one ghost, so the drawer isn't told which of them is chosen.
        case BUILDING_FORT_FAST: preview_draw_fort(x, y, p); break;
        case BUILDING_HIPPODROME: preview_draw_hippodrome(x, y, p); break;
        case BUILDING_SHIPYARD:
        case BUILDING_WHARF: preview_draw_waterside(tool, x, y, p); break;
        case BUILDING_DOCK: preview_draw_dock(x, y, p); break;
        case BUILDING_ROAD: preview_draw_road(x, y, p); break;
        case TOOL_ACCESS_RAMP: preview_draw_ramp(x, y, p); break;
        default: preview_draw_generic(tool, x, y, p); break;
    }
}
