// The overlay view's ground and row passes over the same window of cells as
// the normal passes. They read the map and the records and draw; the values
// they show (problem marks included) are kept by the simulation.
#include "map/building.h"
#include "cityview/animation.h"
#include "cityview/cell_walk.h"
#include "cityview/draw_passes.h"
#include "cityview/overlay.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/construction.h"
#include "map/terrain.h"

namespace {

constexpr uint16_t MASK_WATER_NATURAL = 0x1777;  // tree .. rubble, roads and aqueducts among them
// Against the water mask this one lacks bits 0x100 and 0x40, and the desirability mask lacks only
// 0x100. The masks are tested first, so terrain carrying only a left-out bit goes on to the later
// branches.
constexpr uint16_t MASK_NATIVES_NATURAL = 0x1637;
constexpr uint16_t MASK_DESIRABILITY_NATURAL = 0x1677;
constexpr uint8_t FOOTPRINT_NATIVE_AREA = 0x80;

int32_t group(int32_t g) { return image_group_start[g]; }

// Halves the rotation and keeps two bits, so 0, 2, 4 and 6 become 0..3 and the result fits the
// four-entry tables below.
int32_t rotation_index() { return (map_geometry.map_rotation >> 1) & 3; }

// The footprint byte also carries flags such as the anchor and native area bits; they must be
// masked off before positions are compared.
int32_t footprint_pos(size_t t) { return map_footprint_pos[t] & FOOTPRINT_POS_MASK; }

bool is_farm(int32_t type) { return type >= BUILDING_WHEAT_FARM && type <= BUILDING_MEAT_FARM; }

// The farm tile at its left corner on screen, from which it lies flat and
// stands its column.
bool farm_left_corner(size_t t) {
    // Positions count 8 to a row, so 0, 2, 16 and 18 are the corners of a 3 x 3 farm. Turning the
    // map changes which of them lies leftmost on screen.
    static constexpr int32_t corner[4] = {16, 0, 2, 18};
    return footprint_pos(t) == corner[rotation_index()];
}

bool farm_house_anchor(size_t t) {
    // The same 8-to-a-row positions, here the four tiles of the 2 x 2 farmhouse. problems_top
    // draws that tile with the offset of a two-tile picture.
    static constexpr int32_t house[4] = {8, 0, 1, 9};
    return footprint_pos(t) == house[rotation_index()];
}

const BuildingRecord* building_on(size_t t) { return building_get(map_building_ids[t]); }

int32_t tile_size(size_t t) { return cityview_size_tiles(map_tile_bits[t]); }

void draw_own(size_t t, int32_t x, int32_t y) {
    int32_t n = tile_size(t);
    // A picture n tiles wide starts 30 pixels right and 15 up for each tile beyond the first: size
    // 3 goes to x + 60, y - 30. Size 0 draws nothing.
    if (n > 0) image_draw(map_images[t], x + 30 * (n - 1), y - 15 * (n - 1));
}

void draw_own_top(size_t t, int32_t x, int32_t y) {
    int32_t n = tile_size(t);
    if (n > 0) image_draw_top(map_images[t], x + 30 * (n - 1), y - 15 * (n - 1));
}

void draw_grass(size_t t, int32_t x, int32_t y) {
    // The low three bits of the tile's kept random value pick one of eight grass pictures, so a
    // tile keeps its grass from one draw to the next.
    image_draw(group(IMAGE_GROUP_GRASS) + (map_random[t] & 7), x, y);
}

// N x N flat tiles in screen order from the top corner; kind 0 the top
// corner, 1 and 2 the two ends of the upper rows, 3 the rest. Free land has
// no building's rim: every tile kind 3.
void draw_flat_tiles(int32_t n, int32_t x, int32_t y, int32_t base, bool rim = true) {
    // The given cell is the left corner of the diamond, so the top corner lies right of and above
    // it. For n = 3 the rows hold 1, 2, 3, 2 and 1 tiles, and the first tile of the middle row
    // lands back on (x, y).
    int32_t top_x = x + 30 * (n - 1), top_y = y - 15 * (n - 1);
    for (int32_t row = 0; row < 2 * n - 1; row++) {
        int32_t count = row < n ? row + 1 : 2 * n - 1 - row;
        int32_t spread = count - 1;
        for (int32_t i = 0; i < count; i++) {
            // Rows below the widest one have no rim and keep kind 3. A single tile with a rim is
            // row 0 and so gets kind 0.
            int32_t kind = 3;
            if (rim && row == 0) kind = 0;
            else if (rim && row < n && i == 0) kind = 1;
            else if (rim && row < n && i == count - 1) kind = 2;
            image_draw(base + kind, top_x - 30 * spread + 60 * i, top_y + 15 * row);
        }
    }
}

bool shown_with_picture(const BuildingRecord& b) {
    if (map_style == OVERLAY_PROBLEMS) return b.show_on_problem_overlay != 0;
    return overlay_shows_type(map_style, b.type) != 0;
}

// The anchor tile's range colour in the water overlay.
int32_t water_colour(size_t t, const BuildingRecord* b) {
    bool reservoir = map_terrain[t] & TERRAIN_RESERVOIR_RANGE;
    // A building with well access counts as inside fountain range even if its tile lacks the range
    // bit. Only this one tile is read, so the whole building gets a single colour.
    bool fountain = (map_terrain[t] & TERRAIN_FOUNTAIN_RANGE) || (b && b->has_well_access == 1);
    if (reservoir && fountain) return OVERLAY_COLOUR_BOTH;
    if (reservoir) return OVERLAY_COLOUR_RESERVOIR;
    return fountain ? OVERLAY_COLOUR_FOUNTAIN : 0;
}

void water_ground(size_t t, int32_t x, int32_t y) {
    const BuildingRecord* b = building_on(t);
    // Natural terrain is settled first: a building on it lies flat without a range colour, and
    // bare land keeps its picture even inside a range.
    if (map_terrain[t] & MASK_WATER_NATURAL) {
        if (b) overlay_draw_flat_building(static_cast<int32_t>(t), x, y, 0);
        else draw_own(t, x, y);
        return;
    }
    if (map_terrain[t] & TERRAIN_WALL) {
        draw_grass(t, x, y);
        return;
    }
    int32_t colour = water_colour(t, b);
    if (!b) {
        // Free land changes only inside a range, where flat tiles without a rim replace its
        // picture.
        if (colour == 0) draw_own(t, x, y);
        else draw_flat_tiles(tile_size(t), x, y, group(IMAGE_GROUP_FLAT_TILES) + colour, false);
        return;
    }
    // The reservoir's offset is that of a three-tile picture, and the fountain and well are one
    // tile. water_top repeats the same offsets so that the top meets its ground part; change both
    // together.
    if (b->type == BUILDING_RESERVOIR) image_draw(map_images[t], x + 60, y - 30);
    else if (b->type == BUILDING_FOUNTAIN || b->type == BUILDING_WELL) image_draw(map_images[t], x, y);
    else overlay_draw_flat_building(static_cast<int32_t>(t), x, y, colour);
}

void water_top(size_t t, int32_t x, int32_t y) {
    const BuildingRecord* b = building_on(t);
    if ((map_terrain[t] & MASK_WATER_NATURAL) && !b) {
        draw_own_top(t, x, y);
        return;
    }
    if (!b) return;
    if (b->type == BUILDING_RESERVOIR) image_draw_top(map_images[t], x + 60, y - 30);
    else if (b->type == BUILDING_FOUNTAIN || b->type == BUILDING_WELL) image_draw_top(map_images[t], x, y);
}

void natives_ground(size_t t, int32_t x, int32_t y) {
    const BuildingRecord* b = building_on(t);
    if (map_terrain[t] & MASK_NATIVES_NATURAL) {
        if (b) overlay_draw_flat_building(static_cast<int32_t>(t), x, y, 0);
        else draw_own(t, x, y);
    } else if (map_terrain[t] & (TERRAIN_AQUEDUCT | TERRAIN_WALL)) {
        draw_grass(t, x, y);
    } else if (b) {
        overlay_draw_flat_building(static_cast<int32_t>(t), x, y, 0);
    } else if (map_footprint_pos[t] & FOOTPRINT_NATIVE_AREA) {
        // Tiles of the native area without a building get a desirability picture in place of their
        // own, as a marker.
        image_draw(group(IMAGE_GROUP_DESIRABILITY) + 1, x, y);
    } else if (tile_size(t) <= 2) {
        draw_own(t, x, y);
    }
}

void natives_top(size_t t, int32_t x, int32_t y) {
    const BuildingRecord* b = building_on(t);
    // The hut is one tile. The centre and the mission post use the offset of a two-tile picture.
    if (b && b->type == BUILDING_NATIVE_HUT) image_draw_top(map_images[t], x, y);
    else if (b && (b->type == BUILDING_NATIVE_CENTRE || b->type == BUILDING_MISSION_POST))
        image_draw_top(map_images[t], x + 30, y - 15);
    else if (!b && (map_terrain[t] & MASK_NATIVES_NATURAL)) draw_own_top(t, x, y);
}

// What the desirability overlay shows on a tile: its own picture, grass,
// nothing, or a band (0..9).
enum class DesirabilityShow { Own, Grass, Band, Nothing };

// The ground and top passes both ask this, so the two halves of a tile agree. It is asked for
// every tile, not just anchors: a picture larger than a tile is drawn once from its anchor, and
// its other tiles give Nothing. A building tile gets a band even at desirability 0, whereas free
// land at 0 keeps its picture.
DesirabilityShow desirability_choice(size_t t) {
    bool building = map_building_ids[t] != 0;
    if ((map_terrain[t] & MASK_DESIRABILITY_NATURAL) && !building)
        return (map_footprint_pos[t] & FOOTPRINT_ANCHOR) ? DesirabilityShow::Own : DesirabilityShow::Nothing;
    if (map_terrain[t] & (TERRAIN_AQUEDUCT | TERRAIN_WALL)) return DesirabilityShow::Grass;
    if (!building && map_desirability[t] == 0)
        return (map_footprint_pos[t] & FOOTPRINT_ANCHOR) ? DesirabilityShow::Own : DesirabilityShow::Nothing;
    return DesirabilityShow::Band;
}

int32_t desirability_image(size_t t) {
    return group(IMAGE_GROUP_DESIRABILITY) + overlay_desirability_band(map_desirability[t]);
}

void desirability_ground(size_t t, int32_t x, int32_t y) {
    switch (desirability_choice(t)) {
        case DesirabilityShow::Own: draw_own(t, x, y); break;
        case DesirabilityShow::Grass: draw_grass(t, x, y); break;
        case DesirabilityShow::Band: image_draw(desirability_image(t), x, y); break;
        case DesirabilityShow::Nothing: break;
    }
}

void desirability_top(size_t t, int32_t x, int32_t y) {
    switch (desirability_choice(t)) {
        case DesirabilityShow::Own: draw_own_top(t, x, y); break;
        case DesirabilityShow::Band: image_draw_top(desirability_image(t), x, y); break;
        default: break;
    }
}

void plain_ground(size_t t, int32_t x, int32_t y) {
    uint16_t terrain = map_terrain[t];
    int32_t id = map_building_ids[t];
    // Aqueducts and walls come first, so they turn to grass whatever else is on the tile. A road
    // tile with a building id passes the next test by and is drawn as the building.
    if (terrain & (TERRAIN_AQUEDUCT | TERRAIN_WALL)) draw_grass(t, x, y);
    else if ((terrain & TERRAIN_ROAD) && id == 0) {
        if (tile_size(t) <= 2) draw_own(t, x, y);
    } else if (building_on(t)) overlay_draw_flat_building(static_cast<int32_t>(t), x, y, 0);
    else draw_own(t, x, y);
}

void draw_granary_stock(const BuildingRecord& b, int32_t x, int32_t y, size_t t, int32_t last_dx, int32_t last_dy) {
    int32_t id = map_images[t];
    const ImageRecord* image = image_record(id);
    if (!image) return;
    // The store picture is placed by the offsets in the granary's own image record, with its top
    // worked out for a three-tile picture.
    image_draw(group(IMAGE_GROUP_GRANARY) + 1, x + image->sprite_offset_x,
               cityview_picture_top(id, y, 3) + image->sprite_offset_y);
    struct Pile {
        int32_t below, dx, dy;
    };
    // Each pile is painted while granary_stock[0] is below its limit, so a lower value paints
    // more: 0 paints all four, 1500 the first two, and 2400 or more none. The last pile's place
    // comes from the caller, as the two callers differ by a pixel.
    const Pile piles[4] = {{2400, 32, -61}, {1800, 56, -51}, {1200, 91, -51}, {600, last_dx, last_dy}};
    for (int32_t i = 0; i < 4; i++)
        if (b.granary_stock[0] < piles[i].below) image_draw(group(IMAGE_GROUP_GRANARY) + 2 + i, x + piles[i].dx, y + piles[i].dy);
}

void problems_top(const BuildingRecord& b, size_t t, int32_t x, int32_t y) {
    if (b.house_size || !b.show_on_problem_overlay) return;
    if (b.type == BUILDING_GRANARY) draw_granary_stock(b, x, y, t, 118, -61);
    if (b.type == BUILDING_WAREHOUSE) image_draw(group(IMAGE_GROUP_WAREHOUSE) + 17, x - 4, y - 42);
    // A farm is drawn in pieces from several anchor tiles, the farmhouse as a two-tile picture and
    // the others as single tiles, so it must not reach draw_own_top below.
    if (is_farm(b.type)) {
        if (farm_house_anchor(t)) image_draw_top(map_images[t], x + 30, y - 15);
        else image_draw_top(map_images[t], x, y);
        return;
    }
    draw_own_top(t, x, y);
}

// The overlay's drawer for a building's anchor tile: its top when the
// overlay shows its type, else its column.
void building_top(const BuildingRecord& b, size_t t, int32_t x, int32_t y) {
    if (map_style == OVERLAY_PROBLEMS) {
        problems_top(b, t, x, y);
        return;
    }
    if (overlay_shows_type(map_style, b.type)) {
        draw_own_top(t, x, y);
        return;
    }
    int32_t h, s;
    if (!overlay_column(map_style, b, &h, &s)) return;
    // A farm comes here once for each of its anchor tiles; without this test it would get a column
    // on every one.
    if (is_farm(b.type) && !farm_left_corner(t)) return;
    overlay_draw_column(h, x, y, s);
}

void draw_top(size_t t, int32_t x, int32_t y) {
    // Must come before the anchor test: bands are painted tile by tile, so the tiles inside a
    // large building need their turn as well.
    if (map_style == OVERLAY_DESIRABILITY) {
        desirability_top(t, x, y);
        return;
    }
    if (!(map_footprint_pos[t] & FOOTPRINT_ANCHOR)) return;
    if (map_style == OVERLAY_WATER) {
        water_top(t, x, y);
        return;
    }
    if (map_style == OVERLAY_NATIVES) {
        natives_top(t, x, y);
        return;
    }
    // In the remaining overlays walls, aqueducts and roads are finished by the ground pass and
    // have no top.
    if (map_terrain[t] & (TERRAIN_WALL | TERRAIN_AQUEDUCT | TERRAIN_ROAD)) return;
    const BuildingRecord* b = building_on(t);
    if (!b) draw_own_top(t, x, y);
    else building_top(*b, t, x, y);
}

// Narrower than overlay_shows_type: a wharf or a well keeps its picture but does not move, and
// overlays without a case here animate nothing.
bool may_animate(int32_t type) {
    switch (map_style) {
        case OVERLAY_FIRE:
        case OVERLAY_CRIME: return type == BUILDING_PREFECTURE || type == BUILDING_RUINS;
        case OVERLAY_DAMAGE: return type == BUILDING_ENGINEER_POST;
        case OVERLAY_FOOD_STOCKS: return type == BUILDING_GRANARY || type == BUILDING_MARKET;
        case OVERLAY_WATER: return type == BUILDING_RESERVOIR || type == BUILDING_FOUNTAIN;
        default: return false;
    }
}

void draw_sprites(size_t t, int32_t g, int32_t x, int32_t y) {
    int32_t id = map_images[t];
    const ImageRecord* image = image_record(id);
    const BuildingRecord* b = building_on(t);
    // Once this holds, image and b are both non-null, which the code below relies on. Tiles that
    // do not animate leave early, after drawing their bridge if they are water with one.
    bool animates = image && image->anim_frames > 0 && b && may_animate(b->type);
    if (!animates) {
        if (map_bridge[t] && (map_terrain[t] & TERRAIN_WATER)) cityview_draw_bridge(x, y, g);
        return;
    }
    if (!(map_footprint_pos[t] & FOOTPRINT_ANCHOR)) return;
    // A granary shows its stock in place of animation frames. may_animate admits it only in the
    // food overlay; the problems overlay draws the stock from problems_top.
    if (b->type == BUILDING_GRANARY) {
        draw_granary_stock(*b, x, y, t, 117, -62);
        return;
    }
    int32_t f = building_anim_next_frame(id, g);
    if (f <= 0) return;
    // Frames follow the still picture in the image numbering, so id + f must stop at the last one:
    // with 5 frames, f = 7 draws id + 5.
    if (f > image->anim_frames) f = image->anim_frames;
    int32_t n = tile_size(t);
    if (n > 0) image_draw(id + f, x + image->sprite_offset_x, cityview_picture_top(id, y, n) + image->sprite_offset_y);
}

}  // namespace

void overlay_draw_flat_building(int32_t grid_offset, int32_t x, int32_t y, int32_t colour) {
    if (!map_offset_valid(grid_offset)) return;
    size_t t = static_cast<size_t>(grid_offset);
    const BuildingRecord* b = building_on(t);
    if (!b) return;
    int32_t n = b->size;
    if (n < 1 || n > 5) return;
    // A building shown with its picture is drawn by its tile's size, not by the record's. Size 4
    // never takes this path and always lies flat.
    if (n != 4 && shown_with_picture(*b)) {
        int32_t id = map_images[t];
        if (n == 1 && !(map_style == OVERLAY_NATIVES && b->type == BUILDING_NATIVE_HUT)) id += colour;
        int32_t size = tile_size(t);
        if (size > 0) image_draw(id, x + 30 * (size - 1), y - 15 * (size - 1));
        return;
    }
    // One call lays all nine tiles, starting from the left corner, so the farm's other anchor
    // tiles must draw nothing.
    if (is_farm(b->type) && n == 3 && !farm_left_corner(t)) return;
    // The flat tiles come in sets of four kinds: houses use the second set, and each water colour
    // moves on by 8. A house in both ranges starts at 4 + 24 = 28.
    draw_flat_tiles(n, x, y, group(IMAGE_GROUP_FLAT_TILES) + (b->house_size ? 4 : 0) + colour);
}

void overlay_draw_column(int32_t height, int32_t x, int32_t y, int32_t second_set) {
    if (height > 10) height = 10;
    int32_t c = second_set ? 9 : 0;
    // Each set has the top piece first, then the shaft, then the foot; the second set starts 9
    // pictures later.
    int32_t first = group(IMAGE_GROUP_OVERLAY_COLUMNS) + c;
    int32_t top_h = image_height(first);
    // The foot is drawn before the height test, so a column of height 0 still marks its building.
    image_draw(first + 2, x + 9, y - 8);
    if (height <= 0) return;
    image_draw(first, x + 5, y - top_h + 5 - 10 * (height - 1));
    // The shaft fills the gap between foot and top in steps of 10 pixels: height 3 puts pieces at
    // y - 5 and y - 15 and raises the top by 20.
    for (int32_t i = 0; i < height - 1; i++) image_draw(first + 1, x + 17, y + 5 - 10 * (i + 1));
}

void cityview_draw_overlay_ground() {
    cityview_walk_cells([](ViewCell c) {
        // Notes where the construction's start tile lies on screen while the walk passes it,
        // before any branch can return.
        if (c.g == build_start_grid_offset) {
            build_start_screen_x = c.x;
            build_start_screen_y = c.y;
        }
        // Cells off the map carry a picture number added to VIEW_CELL_OFF_MAP. They must return
        // here, since their value is no index into the map arrays.
        if (c.g >= VIEW_CELL_OFF_MAP) {
            image_draw(c.g - VIEW_CELL_OFF_MAP, c.x, c.y);
            return;
        }
        size_t t = static_cast<size_t>(c.g);
        if (map_style == OVERLAY_DESIRABILITY) {
            desirability_ground(t, c.x, c.y);
            return;
        }
        // An anchor paints its whole picture, so the other tiles are skipped. Desirability is
        // handled above because it works on every tile.
        if (!(map_footprint_pos[t] & FOOTPRINT_ANCHOR)) return;
        if (map_style == OVERLAY_WATER) water_ground(t, c.x, c.y);
        else if (map_style == OVERLAY_NATIVES) natives_ground(t, c.x, c.y);
        else plain_ground(t, c.x, c.y);
    });
}

void cityview_draw_overlay_rows() {
    // Has to run before the rows are walked, as the walk notes late figures as it goes.
    cityview_late_figures_begin();
    cityview_walk_rows([](auto each) {
        // Each row is walked three times, figures first, then tops, then animations. Tops
        // therefore cover the figures of their own row, animations lie over the tops, and later
        // rows paint over all of it.
        each([](ViewCell c) {
            if (c.g >= VIEW_CELL_OFF_MAP) return;
            cityview_walk_figures_noting_late(c, [&](int32_t f) {
                if (figure_records[f].ghost == 0) cityview_draw_figure(f, c.x, c.y, CITYVIEW_FIGURES_OVERLAY);
            });
        });
        each([](ViewCell c) {
            if (c.g < VIEW_CELL_OFF_MAP) draw_top(static_cast<size_t>(c.g), c.x, c.y);
        });
        each([](ViewCell c) {
            if (c.g < VIEW_CELL_OFF_MAP) draw_sprites(static_cast<size_t>(c.g), c.g, c.x, c.y);
        });
    });
}
