// The area tools over the drag's rectangle: vacant house plots, clear land,
// plazas and gardens, with the plaza images.
#include <algorithm>

#include "map/building.h"
#include "map/city_record.h"
#include "map/bridge.h"
#include "map/build_tools.h"
#include "map/construction.h"
#include "map/construction_hooks.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain_images.h"
#include "map/terrain_roads.h"
#include "map/terrain_walls.h"
#include "map/undo.h"
#include "shell/game_mode.h"

// Both answers go back to 0 at the start of each build_clear_land_confirm call and are read by
// build_clear_land, which touches a fort or bridge in a real run only when the answer is exactly
// 1.
int32_t clear_forts_confirmed;
int32_t clear_bridges_confirmed;
// The corners as dragged, not yet sorted or clamped; build_clear_land normalises them itself when
// the answer comes back.
int32_t clear_land_x1, clear_land_y1, clear_land_x2, clear_land_y2;

namespace {

// Distance from the plaza group's first image to its 2 x 2 images; the two of them sit at first +
// 6 and first + 7.
constexpr int32_t PLAZA_BLOCKS = 6;

// Both corners are inclusive, so a single tile has x1 == x2 and y1 == y2.
struct Rect {
    int32_t x1, y1, x2, y2;
};

// Smaller coordinate first, then each bound clamped to the map; 0 when the
// map is empty.
int normalised(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Rect* r) {
    *r = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    // A drag from (7, 2) to (3, 9) has become x 3..7, y 2..9 by now; clamping after the sort keeps
    // x1 <= x2 and y1 <= y2, which each_tile needs to visit anything.
    const MapGeometry& g = map_geometry;
    r->x1 = std::clamp(r->x1, 0, g.map_width - 1);
    r->x2 = std::clamp(r->x2, 0, g.map_width - 1);
    r->y1 = std::clamp(r->y1, 0, g.map_height - 1);
    r->y2 = std::clamp(r->y2, 0, g.map_height - 1);
    return g.map_width > 0 && g.map_height > 0;
}

// Goes row by row from the top, left to right. A return inside the visitor skips just that tile,
// not the rest of the rectangle. The order matters to terrain_refresh_plazas, where a tile may
// already have been taken by a square begun further up or left.
template <typename Visit>
void each_tile(const Rect& r, Visit visit) {
    for (int32_t y = r.y1; y <= r.y2; y++)
        for (int32_t x = r.x1; x <= r.x2; x++) visit(x, y, map_grid_offset(x, y));
}

// Accepts null, so the result of building_get can be passed straight in. The fort and its ground
// are separate building types and both count.
int is_fort(const BuildingRecord* b) { return b && (b->type == BUILDING_FORT || b->type == BUILDING_FORT_GROUND); }

// Buildings that clear land leaves alone. The cleared state is in the list so that a building
// covering several tiles is handled once: the first tile of a 3 x 3 building condemns it, the
// other eight find it spared, and the count rises by 1.
int spared(const BuildingRecord& b) {
    return b.type == BUILDING_RUINS || b.type == BUILDING_NATIVE_HUT || b.type == BUILDING_NATIVE_CENTRE ||
           b.type == BUILDING_NATIVE_CROPS || b.state == BUILDING_STATE_CLEARED;
}

// Only marks the record; it is not freed here and the building's tiles keep their ids and terrain.
void condemn(BuildingRecord& b) {
    b.state = BUILDING_STATE_CLEARED;
    b.marked_for_clearing = 1;
}

// The parts of a multi-part building go with it, each link checked.
void condemn_parts(int32_t id) {
    // Follows the chain backwards from the building, then forwards, recording each part for undo
    // before it is condemned. A walk ends at a link with no record or on returning to the start,
    // and BUILDING_PART_CHAIN_MAX bounds it should the links form a loop that misses the start.
    const BuildingRecord* start = building_get(id);
    if (!start) return;
    int32_t prev = start->prev_part_building_id, next = start->next_part_building_id;
    for (int32_t i = 0; i < BUILDING_PART_CHAIN_MAX; i++) {
        BuildingRecord* p = building_get(prev);
        if (!p || prev == id) break;
        undo_record_building(prev);
        condemn(*p);
        prev = p->prev_part_building_id;
    }
    for (int32_t i = 0; i < BUILDING_PART_CHAIN_MAX; i++) {
        BuildingRecord* n = building_get(next);
        if (!n || next == id) break;
        undo_record_building(next);
        condemn(*n);
        next = n->next_part_building_id;
    }
}

// Condemns the building on a tile together with its other parts. The preview does this too, but
// without asking about forts and without touching the residents.
void clear_building(int count_only, int32_t offset) {
    int32_t id = map_building_ids[offset];
    BuildingRecord* b = building_get(id);
    if (!b || spared(*b)) return;
    if (is_fort(b) && !count_only) {
        // An answer of 0 or -1 leaves the fort standing. Once a fort does go, undo is switched off
        // for the whole stroke.
        if (clear_forts_confirmed != 1) return;
        undo_valid = 0;
    }
    // Residents are turned out only in the real run, otherwise every drag frame would send out
    // another group. The population is zeroed so the same people are not counted in the condemned
    // house as well.
    if (!count_only && b->house_size && b->house_population) {
        if (construction_hooks.homeless) construction_hooks.homeless(b->x, b->y, b->house_population);
        b->house_population = 0;
    }
    build_tile_count++;
    undo_record_building(id);
    condemn(*b);
    condemn_parts(id);
}

// Takes one aqueduct tile away and closes the open ends it leaves on its neighbours.
void clear_aqueduct(int32_t offset) {
    map_terrain[offset] &= TERRAIN_MASK_KEPT;
    map_aqueduct_shape[offset] = 0;
    build_tile_count++;
    struct End {
        int32_t step;
        uint8_t shape, becomes;
    };
    // Steps go up, right, down, left. Shape 5 is changed only above and below, shape 6 only to the
    // sides: with shape 5 on both sides of a gap, the tile above turns to 1 and the one below to
    // 3. Neighbours of other shapes stay as they are.
    static constexpr End ends[4] = {{-MAP_GRID_SIDE, 5, 1}, {1, 6, 2}, {MAP_GRID_SIDE, 5, 3}, {-1, 6, 4}};
    for (const End& e : ends) {
        int32_t n = offset + e.step;
        if (map_offset_valid(n) && map_aqueduct_shape[n] == e.shape) map_aqueduct_shape[n] = e.becomes;
    }
}

// Clearing runs after a no as well: -1 only keeps the forts or bridges, and everything else in the
// rectangle still goes.
void clear_confirmed(int yes, int32_t* answer) {
    *answer = yes ? 1 : -1;
    build_clear_land(0, clear_land_x1, clear_land_y1, clear_land_x2, clear_land_y2);
}

void on_forts_answer(int yes) { clear_confirmed(yes, &clear_forts_confirmed); }
void on_bridges_answer(int yes) { clear_confirmed(yes, &clear_bridges_confirmed); }

// Only bare road can be paved; road that shares its tile with an aqueduct, water or a building is
// refused.
int plaza_tile(int32_t o) {
    uint16_t t = map_terrain[o];
    return (t & TERRAIN_ROAD) && !(t & (TERRAIN_AQUEDUCT | TERRAIN_WATER | TERRAIN_BUILDING));
}

}  // namespace

// The preview marks and counts the free tiles without creating records. The real run creates one
// building per free tile and counts only those that were really placed.
void build_houses(int count_only, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    build_tile_count = 0;
    Rect r;
    if (!normalised(x1, y1, x2, y2, &r)) return;
    int32_t image = terrain_group(IMAGE_GROUP_HOUSE_PLOT);
    each_tile(r, [&](int32_t x, int32_t y, int32_t o) {
        if (map_terrain[o] & TERRAIN_MASK_BLOCKING) return;
        if (count_only) {
            map_tile_bits[o] |= TILE_PREVIEW;
            build_tile_count++;
            return;
        }
        // building_create gives 0 when no record is free; that tile is then left untouched and
        // uncounted.
        int32_t id = building_create(city_current, BUILDING_HOUSE_L0, x, y);
        if (id <= 0) return;
        undo_record_building(id);
        build_tile_count++;
        footprint_add(id, x, y, 1, 1, image, TERRAIN_BUILDING);
    });
    if (count_only) return;
    // The hook is told about the drag's end tile as passed in, once per stroke rather than once
    // per plot.
    if (construction_hooks.placement_checks && !editor_mode) construction_hooks.placement_checks(BUILDING_HOUSE_L0, x2, y2, 1);
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    construction_redraw();
}

// A preview never asks. A real run first scans the whole rectangle and changes nothing until it
// knows whether a question is needed.
void build_clear_land_confirm(int count_only, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    clear_forts_confirmed = clear_bridges_confirmed = 0;
    if (count_only) {
        build_clear_land(1, x1, y1, x2, y2);
        return;
    }
    Rect r;
    if (!normalised(x1, y1, x2, y2, &r)) return;
    int forts = 0, bridges = 0;
    each_tile(r, [&](int32_t, int32_t, int32_t o) {
        if ((map_terrain[o] & TERRAIN_BUILDING) && is_fort(building_get(map_building_ids[o]))) forts = 1;
        if ((map_terrain[o] & TERRAIN_WATER) && map_bridge[o]) bridges = 1;
    });
    // Stored before asking, because the callback receives only the yes or no and must find the
    // rectangle here.
    clear_land_x1 = x1;
    clear_land_y1 = y1;
    clear_land_x2 = x2;
    clear_land_y2 = y2;
    // Without a popup (tests of the map alone) the question is answered no.
    if (forts) {
        // Only one question is asked and forts come first. With both in the rectangle the bridge
        // answer stays 0, so the bridges remain even after a yes to the forts.
        if (construction_hooks.confirm) construction_hooks.confirm(CONFIRM_CLEAR_FORTS, on_forts_answer);
        else on_forts_answer(0);
    } else if (bridges) {
        if (construction_hooks.confirm) construction_hooks.confirm(CONFIRM_CLEAR_BRIDGES, on_bridges_answer);
        else on_bridges_answer(0);
    } else {
        build_clear_land(0, x1, y1, x2, y2);
    }
}

// Preview and real run change the map through the same code, so each run first drops the previous
// frame's undo records and restores the grids; without that the frames of a drag would pile up.
void build_clear_land(int count_only, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    build_tile_count = 0;
    undo_records_release();
    undo_restore_line_grids();
    Rect r;
    if (!normalised(x1, y1, x2, y2, &r)) return;
    each_tile(r, [&](int32_t, int32_t, int32_t o) {
        uint16_t t = map_terrain[o] & TERRAIN_MASK_BLOCKING;
        if (t & (TERRAIN_ROCK | TERRAIN_CLIFF)) return;
        // A building bit whose id has no record falls through to the cases below, so the tile can
        // still be cleared as plain terrain.
        if ((t & TERRAIN_BUILDING) && building_get(map_building_ids[o])) {
            clear_building(count_only, o);
        } else if (t & TERRAIN_AQUEDUCT) {
            clear_aqueduct(o);
        } else if (t & TERRAIN_WATER) {
            // A bridge with figures on it is refused with a warning, in the real run only.
            if (!count_only && bridge_figure_count(o) >= 1) {
                construction_warn(CONSTRUCTION_WARNING_BRIDGE_OCCUPIED);
                return;
            }
            // The preview shows the bridge condemned before the question is asked.
            if (map_bridge[o] && (count_only || clear_bridges_confirmed == 1)) {
                bridge_remove(o, count_only);
                build_tile_count++;
            }
        } else if (t) {
            // Whatever other blocking terrain is left is removed by keeping only the
            // TERRAIN_MASK_KEPT bits. Tiles with nothing blocking are not counted.
            map_terrain[o] &= TERRAIN_MASK_KEPT;
            build_tile_count++;
        }
    });
    terrain_refresh_grass(r.x1, r.y1, r.x2, r.y2);
    terrain_refresh_meadow(r.x1, r.y1, r.x2, r.y2);
    terrain_refresh_rubble(r.x1, r.y1, r.x2, r.y2);
    terrain_refresh_gardens();
    // The road and wall refreshes take one side length instead of a rectangle, so the longer side
    // is used plus 2: x 10..14 and y 20..22 give max(5, 3) + 2 = 7.
    int32_t edge = std::max(r.x2 - r.x1 + 1, r.y2 - r.y1 + 1) + 2;
    terrain_refresh_roads_area(r.x1, r.y1, edge);
    // Plazas are redone over the whole map, since a 2 x 2 square may reach outside the rectangle
    // and has to be split when one of its tiles is lost.
    terrain_refresh_plazas(0, 0, map_geometry.map_width - 1, map_geometry.map_height - 1, 1);
    terrain_refresh_walls_area(r.x1, r.y1, edge);
    if (count_only) return;
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_walls();
    route_grid_build_water();
    construction_redraw();
}

// Preview and placement do the same work; restoring the area grids first takes back what the
// previous frame paved.
void build_plaza(int, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    build_tile_count = 0;
    undo_restore_area_grids();
    Rect r;
    if (!normalised(x1, y1, x2, y2, &r)) return;
    each_tile(r, [&](int32_t, int32_t, int32_t o) {
        if (!plaza_tile(o)) return;
        build_tile_count++;
        // Image 0 marks a plaza tile still waiting for its picture, which the refresh below looks
        // for. The 0xf0 mask drops the low four tile bits, and the anchor bit makes the tile stand
        // alone until a square takes it in.
        map_images[o] = 0;
        map_tile_bits[o] = static_cast<uint8_t>((map_tile_bits[o] | TILE_PLAZA_OR_CRACK) & 0xf0);
        map_footprint_pos[o] |= FOOTPRINT_ANCHOR;
    });
    terrain_refresh_plazas(0, 0, map_geometry.map_width - 1, map_geometry.map_height - 1, 1);
}

void build_gardens(int, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    build_tile_count = 0;
    undo_restore_area_grids();
    Rect r;
    if (!normalised(x1, y1, x2, y2, &r)) return;
    each_tile(r, [&](int32_t, int32_t, int32_t o) {
        // Gardens go only on tiles with nothing blocking, and only those are counted.
        if (map_terrain[o] & TERRAIN_MASK_BLOCKING) return;
        map_terrain[o] |= TERRAIN_GARDEN;
        build_tile_count++;
    });
    terrain_refresh_gardens();
}

// Tests the tiles right, below and diagonally below; the caller has already tested the corner tile
// and that x + 1 and y + 1 are on the map. A non-zero image means another square or a single
// picture has the tile.
int plaza_square_fits(int32_t grid_offset) {
    for (int32_t step : {1, MAP_GRID_SIDE, MAP_GRID_SIDE + 1}) {
        int32_t o = grid_offset + step;
        if (!map_offset_valid(o) || !plaza_tile(o) || !(map_tile_bits[o] & TILE_PLAZA_OR_CRACK) || map_images[o] != 0)
            return 0;
    }
    return 1;
}

void terrain_refresh_plazas(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int reset) {
    Rect r;
    if (!normalised(x1, y1, x2, y2, &r)) return;
    const MapGeometry& g = map_geometry;
    // The reset covers the whole map whatever rectangle was passed, splitting every square into
    // single tiles without images.
    if (reset)
        each_tile({0, 0, g.map_width - 1, g.map_height - 1}, [](int32_t, int32_t, int32_t o) {
            if (!(map_terrain[o] & TERRAIN_ROAD) || !(map_tile_bits[o] & TILE_PLAZA_OR_CRACK)) return;
            map_images[o] = 0;
            map_tile_bits[o] &= static_cast<uint8_t>(~TILE_SIZE_MASK);
            map_footprint_pos[o] |= FOOTPRINT_ANCHOR;
        });
    int32_t first = terrain_group(IMAGE_GROUP_PLAZA);
    each_tile(r, [&](int32_t x, int32_t y, int32_t o) {
        if (!(map_terrain[o] & TERRAIN_ROAD) || map_images[o] != 0 || !(map_tile_bits[o] & TILE_PLAZA_OR_CRACK)) return;
        // Squares are taken greedily in reading order.
        if (x + 1 < g.map_width && y + 1 < g.map_height && plaza_square_fits(o)) {
            // The low bit of the tile's stored random value picks one of the two square images, so
            // a redraw gives the same one.
            footprint_add(0, x, y, 2, 2, first + PLAZA_BLOCKS + (map_random[o] & 1), TERRAIN_ROAD);
            return;
        }
        // Single tiles alternate by parity: (4, 6) gives 0 and the first image, (5, 7) gives 2 and
        // first + 1, (4, 7) or (5, 6) gives 1 and first + 2.
        int odd = (x & 1) + (y & 1);
        map_images[o] = static_cast<uint16_t>(first + (odd == 2 ? 1 : odd == 1 ? 2 : 0));
    });
}
