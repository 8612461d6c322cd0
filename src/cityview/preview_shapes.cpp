// Ghosts of the tools with a shape or rule of their own: roads, aqueducts
// and reservoirs, fountains and baths with their water, bridges, forts with
// their ground, the hippodrome's three parts, shore buildings and ramps.
#include <array>

#include "map/building.h"
#include "map/city_record.h"
#include "cityview/draw_passes.h"
#include "cityview/preview.h"
#include "cityview/preview_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/bridge.h"
#include "map/brush.h"
#include "map/build_tools.h"
#include "map/construction.h"
#include "map/construction_building.h"
#include "map/footprint.h"
#include "map/terrain_aqueducts.h"
#include "map/grid.h"
#include "map/route_path.h"
#include "map/terrain_patterns.h"
#include "map/terrain_roads.h"
#include "map/tile_area.h"

namespace {

// Even views halve to 0 to 3, the index of the four-entry tables below.
int32_t rotation() { return map_wrap(map_geometry.map_rotation, 8); }

int32_t type_base(int32_t type) {
    const BuildingTypeInfo& info = building_type_row(type);
    return image_group_start[info.image_group] + info.image_offset;
}

// Lets callers ask about footprint tiles beyond the map edge without indexing outside map_terrain.
uint16_t terrain_of(int32_t x, int32_t y) {
    return map_tile_inside(x, y) ? map_terrain[map_grid_offset(x, y)] : TERRAIN_OFF_MAP;
}

void outlines(PreviewPoint p, int32_t n, int red) {
    for (int32_t k = 0; k < preview_tile_count[static_cast<size_t>(n)]; k++) preview_outline(preview_screen(p, k), red);
}

// Outlines of an n x n footprint whose first tile is (x, y), each red when
// it blocks or when all does; 1 when anything blocked.
int footprint_outlines(int32_t x, int32_t y, int32_t n, PreviewPoint p, int all, int figures_block, int draw) {
    // Callers run this first with draw 0 to learn the verdict, then with draw 1 if something
    // blocks. Separate passes keep outlines off the screen until all parts of a building have been
    // tested.
    int any = all;
    for (int32_t k = 0; k < preview_tile_count[static_cast<size_t>(n)]; k++) {
        int32_t tx, ty;
        preview_tile(rotation(), k, x, y, &tx, &ty);
        int blocked = all || preview_tile_blocks(tx, ty, TERRAIN_MASK_BLOCKING, figures_block);
        any |= blocked;
        if (draw) preview_outline(preview_screen(p, k), blocked);
    }
    return any;
}

// Gives the index of the tile that gets the pillar, close to the middle: a length of 9 has tiles 0
// to 8 and the pillar at 4. Lengths below 9 also get 8, an index they never reach, so they have no
// pillar.
int32_t bridge_pillar(int32_t n) {
    switch (n) {
        case 9: case 10: return 4;
        case 11: case 12: return 5;
        case 13: case 14: return 6;
        case 15: case 16: return 7;
        default: return 8;
    }
}

// One bridge image: k counts from the start of the bridge group, while dx and dy shift it from its
// tile's place on the screen.
struct Piece {
    int8_t k, dx, dy;
};

}  // namespace

void preview_draw_road(int32_t x, int32_t y, PreviewPoint p) {
    int32_t o = map_grid_offset(x, y);
    uint16_t t = map_terrain[o];
    // 0 stands for no possible road here and turns into the red outline at the end.
    int32_t image = 0;
    if (t & TERRAIN_AQUEDUCT) {
        // A road over an aqueduct is shown with an image from the aqueduct group, and only where
        // the crossing is allowed.
        if (route_aqueduct_crossable(o)) image = image_group_start[IMAGE_GROUP_AQUEDUCT] + route_aqueduct_piece_kind(o);
    } else if (!(t & TERRAIN_MASK_BLOCKING)) {
        image = image_group_start[IMAGE_GROUP_ROADS];
        // The second road image needs a road to the east or west and none to the north or south. A
        // lone tile therefore keeps the first image.
        if (!map_bits_north_or_south(o, TERRAIN_ROAD) && map_bits_east_or_west(o, TERRAIN_ROAD)) image++;
    }
    if (!image || preview_money_blocks()) preview_outline(p, 1);
    else preview_image(image, p);
}

void preview_draw_aqueduct(int32_t x, int32_t y, PreviewPoint p) {
    int32_t o = map_grid_offset(x, y);
    uint16_t t = map_terrain[o];
    int blocked;
    // While a drag is under way its price decides: 0 blocks. Before that, a road tile must have
    // exactly two road sides, and other land must be free of blocking terrain.
    if (building_in_progress) blocked = build_price == 0;
    else if (t & TERRAIN_ROAD) blocked = map_road_sides_count(o) != 2;
    else blocked = (t & TERRAIN_MASK_BLOCKING) != 0;
    if (blocked || preview_money_blocks()) {
        preview_outline(p, 1);
        return;
    }
    // The piece the tile's aqueduct neighbours call for, dry on open land; over
    // a road the crossing piece of that road's kind.
    map_scan_offset = o;
    // Neither this call nor the match takes a tile; map_scan_offset has to be set beforehand. The
    // results come back in terrain_match_offset and terrain_match_shape, so they are read straight
    // afterwards.
    terrain_aqueduct_neighbours();
    terrain_pattern_match(terrain_patterns_aqueduct);
    int32_t piece = terrain_match_offset;
    if (!(t & TERRAIN_ROAD)) {
        piece += AQUEDUCT_DRY;
    } else {
        // Shape 0 gives no direction, so the road decides: 3 if it continues north, else 2. On a
        // paved road running north the piece becomes 3 + 13 = 16, on an unpaved one 3 + 21 = 24.
        if (terrain_match_shape == 0) piece = (map_terrain_at(map_offset_step(o, DIR_NORTH)) & TERRAIN_ROAD) ? 3 : 2;
        piece += terrain_road_is_paved() ? 13 : 21;
    }
    preview_image(image_group_start[IMAGE_GROUP_AQUEDUCT] + piece, p);
}

void preview_draw_reservoir(int32_t x, int32_t y, PreviewPoint p) {
    int blocked;
    // The cursor is the middle of the 3 x 3 footprint, so the tests start at (x - 1, y - 1). A
    // reservoir already standing there is accepted in place of free land.
    if (building_in_progress) blocked = build_price == 0;
    else
        blocked = !(map_tile_inside(x - 1, y - 1) && build_reservoir_at(map_grid_offset(x - 1, y - 1))) &&
                  !map_area_is_free(x - 1, y - 1, 3, 3, 0xffff, 0);
    blocked |= preview_money_blocks();
    int32_t image = image_group_start[IMAGE_GROUP_RESERVOIR];
    // Draws one reservoir at a screen position. It is shared by both ends of a drag, which use the
    // same blocked verdict and so turn red together.
    auto draw_at = [&](PreviewPoint at, int water) {
        if (blocked) {
            outlines(at, 3, 1);
            return;
        }
        preview_image(image, at);
        const ImageRecord* w = image_record(image + 1);
        if (water && w) {
            // The water starts at the leftmost tile of the footprint, two steps of 30 to the left.
            // The 90 is three tiles of 30 rows, so 90 - h lifts the water by as much as the image
            // is taller than its flat footprint: with h = 100, by 10.
            int32_t h = image_height(image);
            preview_sprite(image + 1, {at.x - 60 + w->sprite_offset_x, at.y + 90 - h + w->sprite_offset_y});
        }
    };
    // The first tile of the footprint lies one step back along both axes from the middle, which is
    // 15 + 15 = 30 rows up and no columns across, in every view.
    if (building_in_progress) draw_at({build_start_screen_x, build_start_screen_y - 30}, 0);
    // Starting two tiles back with size 5 takes in the footprint and the ring around it, so water
    // next to the reservoir fills the ghost too.
    draw_at({p.x, p.y - 30}, map_area_has_bits(x - 2, y - 2, 5, TERRAIN_WATER));
}

void preview_draw_fountain(int32_t x, int32_t y, PreviewPoint p) {
    if (preview_money_blocks()) {
        preview_outline(p, 1);
        return;
    }
    int32_t base = type_base(BUILDING_FOUNTAIN);
    preview_image(base, p);
    const ImageRecord* r = image_record(base);
    // The water image follows the fountain image but is placed with the fountain's own sprite
    // offset.
    if (r && (terrain_of(x, y) & TERRAIN_RESERVOIR_RANGE))
        preview_sprite(base + 1, {p.x + r->sprite_offset_x, p.y + r->sprite_offset_y});
}

void preview_draw_baths(int32_t x, int32_t y, PreviewPoint p) {
    int all = preview_money_blocks();
    // A silent pass decides between image and outlines; the second pass draws the outlines.
    if (footprint_outlines(x, y, 2, p, all, 1, 0)) {
        footprint_outlines(x, y, 2, p, all, 1, 1);
        return;
    }
    int32_t base = type_base(BUILDING_BATHS);
    preview_image(base, p);
    int water = 0;
    // One tile of the four within reservoir range is enough for the water to show.
    for (int32_t k = 0; k < 4; k++) {
        int32_t tx, ty;
        preview_tile(rotation(), k, x, y, &tx, &ty);
        water |= (terrain_of(tx, ty) & TERRAIN_RESERVOIR_RANGE) != 0;
    }
    const ImageRecord* r = image_record(base);
    // Here the water image comes before the building's, unlike the fountain's, while the offset is
    // again that of the building.
    if (water && r) preview_sprite(base - 1, {p.x + r->sprite_offset_x, p.y + r->sprite_offset_y});
}

void preview_draw_bridge(int tall, int32_t x, int32_t y, PreviewPoint p) {
    // The scan reports through bridge_length, bridge_direction and bridge_end_offset, so it has to
    // run before they are read.
    build_bridge_scan(x, y);
    int32_t n = bridge_length;
    // Makes the direction relative to the view, so that r / 2 selects the same column in the step
    // and piece tables.
    int32_t r = map_wrap(bridge_direction - rotation(), 8);
    static constexpr PreviewPoint steps[4] = {{30, -15}, {30, 15}, {-30, 15}, {-30, -15}};
    const PreviewPoint step = steps[r / 2];
    if (!bridge_end_offset || (tall && n < TALL_BRIDGE_MIN) || preview_money_blocks()) {
        // The near end is red only if no length was found. The far end is always red: for a length
        // of 4 and step (30, -15) it is outlined at (90, -45) from the cursor.
        preview_outline(p, n < 1);
        if (n > 1) preview_outline({p.x + step.x * (n - 1), p.y + step.y * (n - 1)}, 1);
        return;
    }
    static constexpr Piece low_first[4] = {{5, 0, -20}, {0, -1, -8}, {3, 0, -8}, {2, 7, -20}};
    static constexpr Piece low_middle[4] = {{4, 0, -21}, {1, 5, -21}, {4, 0, -21}, {1, 5, -21}};
    // Seen from the other side the far end is a near end, so these are the low_first entries moved
    // on by two.
    static constexpr Piece low_last[4] = {{3, 0, -8}, {2, 7, -20}, {5, 0, -20}, {0, -1, -8}};
    static constexpr Piece tall_first[4] = {{11, -3, -50}, {6, -1, -12}, {9, -30, -12}, {8, -23, -53}};
    static constexpr Piece tall_before_last[4] = {{9, 1, -24}, {8, 7, -39}, {11, -34, -35}, {6, -29, -22}};
    static constexpr Piece tall_pillar[4] = {{13, 0, -38}, {12, 7, -38}, {13, 0, -38}, {12, 7, -38}};
    static constexpr Piece tall_middle[4] = {{10, 0, -37}, {7, 7, -38}, {10, 0, -37}, {7, 7, -38}};
    struct Drawn {
        int32_t id, x, y;
    };
    // Keeps what was drawn so that it can be drawn again backwards. In directions 0 and 6 the
    // bridge climbs the screen, which would leave far pieces over near ones. The loop stops at 48
    // pieces to stay inside the array.
    std::array<Drawn, 48> drawn{};
    int32_t count = 0;
    int32_t g = image_group_start[IMAGE_GROUP_BRIDGES];
    int32_t m = bridge_pillar(n);
    for (int32_t i = 0; i < n && count < static_cast<int32_t>(drawn.size()); i++) {
        const Piece* piece = nullptr;
        // The ends of a tall bridge span two tiles each, so tiles 1 and n - 1 get no piece of
        // their own. For n = 9 that gives the first piece at 0, middles at 2, 3, 5 and 6, the
        // pillar at 4 and the end piece at 7.
        if (!tall) piece = i == 0 ? &low_first[r / 2] : i == n - 1 ? &low_last[r / 2] : &low_middle[r / 2];
        else if (i == 0) piece = &tall_first[r / 2];
        else if (i == 1 || i == n - 1) piece = nullptr;
        else if (i == n - 2) piece = &tall_before_last[r / 2];
        else if (i == m) piece = &tall_pillar[r / 2];
        else piece = &tall_middle[r / 2];
        if (!piece) continue;
        Drawn d{g + piece->k, p.x + step.x * i + piece->dx, p.y + step.y * i + piece->dy};
        preview_sprite(d.id, {d.x, d.y});
        drawn[static_cast<size_t>(count++)] = d;
    }
    // Pieces nearer the viewer end up on top.
    if (r == 0 || r == 6)
        for (int32_t i = count - 1; i >= 0; i--) preview_sprite(drawn[static_cast<size_t>(i)].id, {drawn[static_cast<size_t>(i)].x, drawn[static_cast<size_t>(i)].y});
}

void preview_draw_fort(int32_t x, int32_t y, PreviewPoint p) {
    // The ground's first tile relative to the fort's, one entry for each view; ground_screen holds
    // the same step in pixels, so the two must change together. In view 0, (3, -1) gives 30 * 4 =
    // 120 across and 15 * 2 = 30 down.
    static constexpr int8_t ground_tile[4][2] = {{3, -1}, {4, -1}, {4, 0}, {3, 0}};
    static constexpr PreviewPoint ground_screen[4] = {{120, 30}, {90, -75}, {-120, -60}, {-90, 45}};
    int32_t r = rotation() / 2;
    int32_t gx = x + ground_tile[r][0], gy = y + ground_tile[r][1];
    PreviewPoint gp{p.x + ground_screen[r].x, p.y + ground_screen[r].y};
    int all = build_legion_count() >= BUILD_LEGIONS_MAX || preview_money_blocks();
    // Fort and ground stand or fall together: a blocked tile in either replaces both images with
    // outlines. Figures don't block here.
    int blocked = footprint_outlines(x, y, 3, p, all, 0, 0) | footprint_outlines(gx, gy, 4, gp, all, 0, 0);
    if (blocked) {
        footprint_outlines(x, y, 3, p, all, 0, 1);
        footprint_outlines(gx, gy, 4, gp, all, 0, 1);
        return;
    }
    int32_t fort = image_group_start[IMAGE_GROUP_FORT];
    // In these two views the ground lies lower on the screen, so it is drawn after the fort; in
    // the others it lies higher and goes first.
    if (r == 0 || r == 3) {
        preview_image(fort, p);
        preview_image(fort + 1, gp);
    } else {
        preview_image(fort + 1, gp);
        preview_image(fort, p);
    }
}

void preview_draw_hippodrome(int32_t x, int32_t y, PreviewPoint p) {
    // The parts follow each other every 5 tiles along map x; this is that step in pixels for each
    // view. In view 0 it is 5 * 30 = 150 across and 5 * 15 = 75 down.
    static constexpr PreviewPoint part_step[4] = {{150, 75}, {150, -75}, {-150, -75}, {-150, 75}};
    int32_t r = rotation() / 2;
    PreviewPoint at[3] = {p, {p.x + part_step[r].x, p.y + part_step[r].y}, {p.x + 2 * part_step[r].x, p.y + 2 * part_step[r].y}};
    // A city holds one hippodrome, so a placed one turns all three parts red.
    int all = city_current_record().hippodrome_placed || preview_money_blocks();
    int blocked = 0;
    for (int32_t i = 0; i < 3; i++) blocked |= footprint_outlines(x + 5 * i, y, 5, at[i], all, 0, 0);
    if (blocked) {
        for (int32_t i = 0; i < 3; i++) footprint_outlines(x + 5 * i, y, 5, at[i], all, 0, 1);
        return;
    }
    int32_t a = image_group_start[IMAGE_GROUP_HIPPODROME], b = image_group_start[IMAGE_GROUP_HIPPODROME_ROTATED];
    // Views 0 and 4 use one image group, 2 and 6 the rotated one. In each case the first image
    // goes to the part highest on the screen, + 2 to the middle and + 4 to the lowest, so the part
    // numbers swap ends between views.
    switch (r) {
        case 0: preview_image(a, at[0]); preview_image(a + 2, at[1]); preview_image(a + 4, at[2]); break;
        case 1: preview_image(b, at[2]); preview_image(b + 2, at[1]); preview_image(b + 4, at[0]); break;
        case 2: preview_image(a + 4, at[0]); preview_image(a + 2, at[1]); preview_image(a, at[2]); break;
        default: preview_image(b + 4, at[2]); preview_image(b + 2, at[1]); preview_image(b, at[0]); break;
    }
}

void preview_draw_waterside(int32_t tool, int32_t x, int32_t y, PreviewPoint p) {
    // 0 means a fit, so 999 is merely a refusal that skips the shore test.
    // waterside_view_direction is read only after a successful fit.
    int32_t fit = preview_money_blocks() ? 999 : map_waterside_fit_2x2(x, y, 1);
    if (fit == 0) preview_image(type_base(tool) + waterside_view_direction, p);
    else outlines(p, 2, 1);
}

void preview_draw_dock(int32_t x, int32_t y, PreviewPoint p) {
    int32_t fit = preview_money_blocks() ? 999 : map_waterside_fit_3x3(x, y, 1);
    // Each facing of the dock has an image group of its own, so the direction picks the group
    // instead of being added to an image number.
    static constexpr int groups[4] = {IMAGE_GROUP_DOCK_FACING_0, IMAGE_GROUP_DOCK_FACING_1, IMAGE_GROUP_DOCK_FACING_2,
                                      IMAGE_GROUP_DOCK_FACING_3};
    if (fit == 0) preview_image(image_group_start[groups[waterside_view_direction & 3]], p);
    else outlines(p, 3, 1);
}

void preview_draw_ramp(int32_t x, int32_t y, PreviewPoint p) {
    // Only the fit decides here, without a treasury test; ramp_direction then selects the image.
    if (map_ramp_fit(x, y, 0) == 0) preview_image(type_base(TOOL_ACCESS_RAMP) + ramp_direction, p);
    else outlines(p, 2, 1);
}
