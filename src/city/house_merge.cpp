/*
 * Changes how many tiles a house covers and redraws it. Growth has a fixed order: house_find_room
 * leaves the corner of a square in the origin globals, house_split_neighbours breaks up larger
 * houses reaching into it, house_absorb_neighbours empties the houses inside and leaves their
 * stocks in absorbed_stocks, and the growth step adds these and moves the house to the origin.
 * Because the steps pass data through those shared variables, one growth must finish before
 * another starts. Shrinking goes through split, which shares out people and stocks among the house
 * and newly created ones.
 */
#include "city/house_merge.h"

#include <algorithm>
#include <array>

#include "map/building.h"
#include "city/house.h"
#include "city/house_image.h"
#include "city/population.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/terrain_images.h"

int32_t house_merge_origin_x;
int32_t house_merge_origin_y;

namespace {

// Grid steps of a growing square from its top-left tile: the first 4 make
// the 2x2, the first 9 the 3x3, all 16 the 4x4.
constexpr std::array<int32_t, 16> square_steps = {0, 1, 162, 163, 2, 164, 326, 325, 324, 3, 165, 327, 489, 488, 487, 486};
// Corners in the order tried: the house's own tile, then up and left, left, and up. One tile is
// far enough, as a growth adds at most one row and one column.
constexpr std::array<int8_t, 4> origin_dx = {0, -1, -1, 0};
constexpr std::array<int8_t, 4> origin_dy = {0, -1, 0, -1};

// The eight stocks summed from absorbed houses during one growth step.
std::array<int32_t, 8> absorbed_stocks;

// Indexes 0 to 3 are the food slots and 4 to 7 the goods, so one loop can handle all eight.
int16_t* stock(BuildingRecord& b, int i) {
    int16_t* const slots[8] = {&b.house_food[0],  &b.house_food[1],  &b.house_food[2],  &b.house_food[3],
                               &b.house_goods[0], &b.house_goods[1], &b.house_goods[2], &b.house_goods[3]};
    return slots[i & 7];
}

int32_t square_side(int32_t tiles) { return tiles >= 16 ? 4 : tiles >= 9 ? 3 : 2; }

// A house in the created state counts here, while tile_fits and house_merge_lowest accept only
// neighbours in use.
int house_alive(const BuildingRecord& b) {
    return b.house_size && (b.state == BUILDING_STATE_IN_USE || b.state == BUILDING_STATE_CREATED);
}

BuildingRecord* house_on_tile(int32_t offset) {
    BuildingRecord* b = building_get(map_building_at(offset));
    return b && house_alive(*b) ? b : nullptr;
}

void draw_house(int32_t id) {
    const BuildingRecord& b = building_records[id];
    int32_t image = b.house_is_merged ? house_merged_image_id(house_level(b)) : house_image_id(house_level(b), b.grid_offset);
    footprint_add(id, b.x, b.y, b.size, b.size, image, TERRAIN_BUILDING);
}

void move_to_origin(BuildingRecord& b, int32_t id, int32_t size) {
    // The old tiles are cleared first, while x and y still point at them.
    footprint_to_grass(id, b.x, b.y);
    b.x = static_cast<uint8_t>(house_merge_origin_x);
    b.y = static_cast<uint8_t>(house_merge_origin_y);
    b.grid_offset = static_cast<int16_t>(map_grid_offset(b.x, b.y));
    b.size = b.house_size = static_cast<uint8_t>(size);
}

// Adds what the last house_absorb_neighbours call left in absorbed_stocks, so people must come
// from that same call.
void add_absorbed(BuildingRecord& b, int32_t people) {
    b.house_population = static_cast<int16_t>(b.house_population + people);
    for (int i = 0; i < 8; i++) *stock(b, i) = static_cast<int16_t>(*stock(b, i) + absorbed_stocks[static_cast<size_t>(i)]);
}

void grow(int32_t id, int32_t people, int32_t level, int32_t size) {
    BuildingRecord* b = building_get(id);
    if (!b) return;
    int32_t old_offset = b->grid_offset;
    b->type = static_cast<int16_t>(BUILDING_HOUSE_L0 + level);
    b->sub_type = static_cast<int16_t>(level);
    add_absorbed(*b, people);
    move_to_origin(*b, id, size);
    // The 2x2 keeps the variant of the tile the house grew from.
    int32_t image = house_image_id(level, old_offset);
    footprint_add(id, b->x, b->y, size, size, image, TERRAIN_BUILDING);
}

struct PartTile {
    int8_t dx, dy;
};

// Shares the people and stocks of a house among itself and its new parts;
// the house keeps the remainders. A part without a free record is lost, and
// its people with it.
void split(int32_t id, int32_t self_type, int32_t self_size, int32_t part_type, const PartTile* parts, int32_t count) {
    BuildingRecord* b = building_get(id);
    if (!b) return;
    int32_t n = count + 1;
    // With 22 people and three parts, n is 4: each part gets 5 and the house keeps 5 + 2 = 7.
    // Stocks are shared the same way.
    int32_t people_share = b->house_population / n;
    std::array<int16_t, 8> share{};
    b->house_population = static_cast<int16_t>(people_share + b->house_population % n);
    for (int i = 0; i < 8; i++) {
        int16_t* s = stock(*b, i);
        share[static_cast<size_t>(i)] = static_cast<int16_t>(*s / n);
        *s = static_cast<int16_t>(*s / n + *s % n);
    }
    int32_t x = b->x, y = b->y, city = b->city_id;
    footprint_to_grass(id, x, y);
    b->type = static_cast<int16_t>(self_type);
    b->sub_type = static_cast<int16_t>(self_type - BUILDING_HOUSE_L0);
    b->size = b->house_size = static_cast<uint8_t>(self_size);
    // Cleared before draw_house, which would otherwise choose the merged picture.
    b->house_is_merged = 0;
    draw_house(id);
    for (int32_t i = 0; i < count; i++) {
        int32_t part = building_create(city, part_type, x + parts[i].dx, y + parts[i].dy);
        BuildingRecord* p = building_get(part);
        if (!p) {
            population_remove(city, people_share);
            continue;
        }
        p->distance_from_entry = 0;
        p->house_population = static_cast<int16_t>(people_share);
        for (int k = 0; k < 8; k++) *stock(*p, k) = share[static_cast<size_t>(k)];
        draw_house(part);
    }
}

constexpr PartTile quarter_parts[] = {{1, 0}, {0, 1}, {1, 1}};
constexpr PartTile ninth_parts[] = {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
// The house keeps the top-left 2x2, and the right column and bottom row become five small houses:
// 4 + 5 = 9 tiles. For the 4x4 below it is 9 + 7 = 16.
constexpr PartTile devolve_3x3_parts[] = {{2, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
constexpr PartTile devolve_4x4_parts[] = {{3, 0}, {3, 1}, {3, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}};

// Each pass allows more: the first only the house's own tiles and in-use houses no higher than its
// level, the second also clear ground, the third also gardens. Other buildings are refused in
// every pass.
int tile_fits(int32_t id, int32_t level, int32_t x, int32_t y, int pass) {
    if (!map_tile_inside(x, y)) return 0;
    int32_t o = map_grid_offset(x, y);
    uint16_t t = map_terrain[o] & TERRAIN_MASK_BLOCKING;
    if (t & TERRAIN_BUILDING) {
        int32_t other = map_building_at(o);
        if (other == id) return 1;
        const BuildingRecord* b = building_get(other);
        return b && b->state == BUILDING_STATE_IN_USE && b->house_size && house_level(*b) <= level;
    }
    if (pass >= 2 && t == 0) return 1;
    return pass >= 3 && (t & TERRAIN_GARDEN);
}

}  // namespace

int house_merge_lowest(int32_t id) {
    BuildingRecord* b = building_get(id);
    if (!b || b->house_is_merged) return 0;
    // Only the values 0 to 4 of the low three random bits allow a merge, five out of eight.
    if (!map_offset_valid(b->grid_offset) || (map_random[b->grid_offset] & 7) >= 5) return 0;
    int32_t counted = 0;
    for (int32_t dy = 0; dy < 2; dy++)
        for (int32_t dx = 0; dx < 2; dx++) {
            if (!map_tile_inside(b->x + dx, b->y + dy)) continue;
            int32_t o = map_grid_offset(b->x + dx, b->y + dy);
            if (!(map_terrain[o] & TERRAIN_BUILDING)) continue;
            int32_t other = map_building_at(o);
            const BuildingRecord* n = building_get(other);
            if (other == id || (n && n->state == BUILDING_STATE_IN_USE && n->house_size && n->type == b->type &&
                                !n->house_is_merged))
                counted++;
        }
    // The house must be the top-left of the four, with three unmerged houses of its own type
    // beside it. A tile off the map is not counted, so the total cannot reach 4 there.
    if (counted != 4) return 0;
    house_merge_origin_x = b->x;
    house_merge_origin_y = b->y;
    house_merge_into_block(id, house_absorb_neighbours(id, 4));
    return 1;
}

int house_find_room(int32_t id, int32_t tiles) {
    BuildingRecord* b = building_get(id);
    if (!b) return 0;
    int32_t side = square_side(tiles), level = house_level(*b);
    // All four corners are tried before the next pass loosens the rules, so building over
    // neighbours comes before taking open ground. A merged level-9 block fits on its own four
    // tiles at the first try.
    for (int pass = 1; pass <= 3; pass++)
        for (size_t k = 0; k < origin_dx.size(); k++) {
            int32_t ox = b->x + origin_dx[k], oy = b->y + origin_dy[k];
            int fits = 1;
            for (int32_t dy = 0; dy < side && fits; dy++)
                for (int32_t dx = 0; dx < side && fits; dx++) fits = tile_fits(id, level, ox + dx, oy + dy, pass);
            if (!fits) continue;
            house_merge_origin_x = ox;
            house_merge_origin_y = oy;
            return 1;
        }
    b->house_no_space_to_expand = 1;
    return 0;
}

// Parts that fall outside the square live on as small houses; without this step, absorbing would
// remove a large house that lies only partly inside. Size 4 needs no case: a 4x4 starts at level
// 18, and tile_fits admits no house above the growing one's level, 17 at most.
void house_split_neighbours(int32_t id, int32_t tiles) {
    int32_t origin = map_grid_offset(house_merge_origin_x, house_merge_origin_y);
    for (int32_t i = 0; i < std::min<int32_t>(tiles, 16); i++) {
        // One row is 162 steps, so 326 is two rows down and two tiles right.
        int32_t o = origin + square_steps[static_cast<size_t>(i)];
        BuildingRecord* other = house_on_tile(o);
        int32_t other_id = map_building_at(o);
        if (!other || other_id == id) continue;
        if (other->house_is_merged) house_split_merged_block(other_id);
        else if (other->house_size == 2) house_split_2x2(other_id);
        else if (other->house_size == 3) house_split_3x3(other_id);
    }
}

int32_t house_absorb_neighbours(int32_t id, int32_t tiles) {
    absorbed_stocks.fill(0);
    int32_t people = 0;
    int32_t origin = map_grid_offset(house_merge_origin_x, house_merge_origin_y);
    for (int32_t i = 0; i < std::min<int32_t>(tiles, 16); i++) {
        int32_t o = origin + square_steps[static_cast<size_t>(i)];
        BuildingRecord* other = house_on_tile(o);
        if (!other || map_building_at(o) == id) continue;
        for (int k = 0; k < 8; k++) absorbed_stocks[static_cast<size_t>(k)] += *stock(*other, k);
        people += other->house_population;
        other->house_population = 0;
        // From here on house_on_tile skips this house, so one covering several tiles is not
        // counted twice.
        other->state = BUILDING_STATE_COLLAPSED;
    }
    return people;
}

void house_grow_2x2(int32_t id, int32_t people) { grow(id, people, 10, 2); }
void house_grow_3x3(int32_t id, int32_t people) { grow(id, people, 14, 3); }
void house_grow_4x4(int32_t id, int32_t people) { grow(id, people, 18, 4); }

int house_grow(int32_t id) {
    BuildingRecord* b = building_get(id);
    if (!b) return 0;
    int32_t level = house_level(*b);
    int32_t tiles = level == 9 ? 4 : level == 13 ? 9 : level == 17 ? 16 : 0;
    if (!tiles || !house_find_room(id, tiles)) return 0;
    // Cleared only once room is found, so a block that cannot grow stays merged.
    if (level == 9) b->house_is_merged = 0;
    house_split_neighbours(id, tiles);
    int32_t people = house_absorb_neighbours(id, tiles);
    if (level == 9) house_grow_2x2(id, people);
    else if (level == 13) house_grow_3x3(id, people);
    else house_grow_4x4(id, people);
    // The third search pass may have given garden tiles to the house.
    terrain_refresh_gardens();
    return 1;
}

// Type and level stay as they were; the size, the flag and the picture mark the block.
void house_merge_into_block(int32_t id, int32_t people) {
    BuildingRecord* b = building_get(id);
    if (!b) return;
    add_absorbed(*b, people);
    move_to_origin(*b, id, 2);
    b->house_is_merged = 1;
    footprint_add(id, b->x, b->y, 2, 2, house_merged_image_id(house_level(*b)), TERRAIN_BUILDING);
}

void house_split_merged_block(int32_t id) {
    BuildingRecord* b = building_get(id);
    if (!b) return;
    // The parts keep the block's level, unlike the 2x2 and 3x3 splits below, which fall back to
    // level 9.
    split(id, b->type, 1, b->type, quarter_parts, 3);
}

void house_split_2x2(int32_t id) { split(id, BUILDING_HOUSE_L9, 1, BUILDING_HOUSE_L9, quarter_parts, 3); }
void house_split_3x3(int32_t id) { split(id, BUILDING_HOUSE_L9, 1, BUILDING_HOUSE_L9, ninth_parts, 8); }
void house_devolve_3x3(int32_t id) { split(id, BUILDING_HOUSE_L13, 2, BUILDING_HOUSE_L9, devolve_3x3_parts, 5); }
void house_devolve_4x4(int32_t id) { split(id, BUILDING_HOUSE_L17, 3, BUILDING_HOUSE_L9, devolve_4x4_parts, 7); }

// The footprint keeps its size, so this suits only steps between levels of one size. A type
// outside the houses leaves the record untouched.
void house_change_level(int32_t id, int32_t type) {
    BuildingRecord* b = building_get(id);
    if (!b || !building_is_house_type(type)) return;
    b->type = static_cast<int16_t>(type);
    b->sub_type = static_cast<int16_t>(type - BUILDING_HOUSE_L0);
    draw_house(id);
}

void house_make_vacant(int32_t id) {
    BuildingRecord* b = building_get(id);
    if (!b) return;
    b->type = BUILDING_HOUSE_L0;
    b->sub_type = 0;
    if (!b->house_is_merged) {
        footprint_add(id, b->x, b->y, b->size, b->size, house_vacant_image_id(), TERRAIN_BUILDING);
        return;
    }
    // A merged block turns back into four 1x1 plots: this record keeps the top-left tile and new
    // records take the other three. Where none can be created, the tile stays cleared.
    int32_t x = b->x, y = b->y;
    footprint_to_grass(id, x, y);
    b->house_is_merged = 0;
    b->size = b->house_size = 1;
    footprint_add(id, x, y, 1, 1, house_vacant_image_id(), TERRAIN_BUILDING);
    for (const PartTile& t : quarter_parts) {
        int32_t plot = building_create(b->city_id, BUILDING_HOUSE_L0, x + t.dx, y + t.dy);
        if (plot) footprint_add(plot, x + t.dx, y + t.dy, 1, 1, house_vacant_image_id(), TERRAIN_BUILDING);
    }
}
