/*
 * Draws each screen row in three sweeps, building tops, then figures, then sprites, so that the
 * next row's tops cover what stands behind them. The cells come from row_cells when the ground
 * pass has noted them, otherwise from a walk of the window; both ways end in draw_top,
 * draw_figures_at and draw_sprites_at. The figure sweep also fills the late pass's list, and
 * draw_top reports a hippodrome to it, so this pass must run first. image_tint_mask is shared
 * state: code here that sets it clears it before the cell is done.
 */
#include <array>

#include "map/building.h"
#include "map/city_record.h"
#include "cityview/animation.h"
#include "cityview/cell_walk.h"
#include "cityview/draw_passes.h"
#include "cityview/row_cells.h"
#include "figures/figure_tile.h"
#include "graphics/blit.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"

namespace {

const BuildingRecord no_building{};

// Gives the zeroed record when the tile has no building, so callers can read fields without a null
// check.
const BuildingRecord& building_at(size_t t) {
    const BuildingRecord* b = building_get(map_building_ids[t]);
    return b ? *b : no_building;
}

int32_t group(int g) { return image_group_start[g]; }

void tint_if_marked(const BuildingRecord& b) {
    if (b.marked_for_clearing) image_tint_mask = 0xF863;
}

// The main part of a multi-part building: the chain of previous parts, bounded.
const BuildingRecord& main_part(const BuildingRecord& b) {
    const BuildingRecord* p = &b;
    // The walk ends at the first id without a record; the bound ends it for a chain that loops.
    for (int i = 0; i < BUILDING_PART_CHAIN_MAX; i++) {
        const BuildingRecord* prev = building_get(p->prev_part_building_id);
        if (!prev) break;
        p = prev;
    }
    return *p;
}

void draw_hippodrome_decoration(const BuildingRecord& b, int32_t x, int32_t y) {
    const CityRecord& city = city_current_record();
    if (main_part(b).num_workers <= 0 || !city.chariots_alive) return;
    int32_t part = b.sub_type;
    static constexpr int32_t need[3] = {2000, 100, 1000};
    // Parts 0 to 5 share three sets of values by part % 3, and the population must exceed the
    // need. Part 4 under map_rotation 2 needs more than 100 and takes pieces[1][1]: image 7 of the
    // rotated group at (0, -80).
    if (part < 0 || part > 5 || city.population <= need[part % 3]) return;
    struct Piece {
        int g, k, dx, dy;
    };
    // By part (0/3, 1/4, 2/5) and rotation 0, 2, 4, 6: the straight or the turned track's group.
    constexpr int H = IMAGE_GROUP_HIPPODROME, R = IMAGE_GROUP_HIPPODROME_ROTATED;
    static constexpr Piece pieces[3][4] = {
        {{H, 6, 147, -72}, {R, 8, 58, -79}, {H, 8, 119, -80}, {R, 6, 0, -72}},
        {{H, 7, 122, -79}, {R, 7, 0, -80}, {H, 7, 122, -79}, {R, 7, 0, -80}},
        {{H, 8, 119, -80}, {R, 6, 0, -72}, {H, 6, 147, -72}, {R, 8, 58, -79}},
    };
    const Piece& p = pieces[part % 3][(map_geometry.map_rotation >> 1) & 3];
    image_draw(group(p.g) + p.k, x + p.dx, y + p.dy);
}

void draw_senate_decoration(int32_t x, int32_t y) {
    const CityRecord& city = city_current_record();
    const int32_t ratings[4] = {city.rating_culture, city.rating_prosperity, city.rating_peace, city.rating_favour};
    static constexpr int32_t column_dx[4] = {138, 168, 198, 228}, column_dy[4] = {104, 96, 87, 79};
    // A column rises one pixel for every two points of its rating: culture at 60 is drawn at y -
    // 60 + 104 - 30 = y + 14.
    for (int i = 0; i < 4; i++)
        image_draw(group(IMAGE_GROUP_SENATE) + 1 + i, x + column_dx[i], y - 60 + column_dy[i] - ratings[i] / 2);
    struct Idle {
        int k, dx, dy;
    };
    static constexpr Idle idle[5] = {{108, 80, 0}, {104, 230, -30}, {107, 100, 20}, {106, 235, -10}, {106, 66, 20}};
    // Entry i needs more than 5 * i percent: at 12 the first three are drawn, at 0 none.
    for (int i = 0; i < 5; i++)
        if (city.unemployment_percentage_shown > 5 * i)
            image_draw(group(IMAGE_GROUP_HOMELESS) + idle[i].k, x + idle[i].dx, y + idle[i].dy);
}

void draw_decorations(const BuildingRecord& b, int32_t x, int32_t y) {
    struct Workshop {
        int16_t type;
        int k, dx, dy;
    };
    static constexpr Workshop workshops[] = {{BUILDING_WINE_WORKSHOP, 0, 45, 23},
                                             {BUILDING_OIL_WORKSHOP, 1, 35, 15},
                                             {BUILDING_WEAPONS_WORKSHOP, 3, 46, 24},
                                             {BUILDING_FURNITURE_WORKSHOP, 2, 48, 19},
                                             {BUILDING_POTTERY_WORKSHOP, 4, 47, 24}};
    switch (b.type) {
        case BUILDING_SENATE: draw_senate_decoration(x, y); return;
        case BUILDING_AMPHITHEATRE:
            if (b.num_workers > 0) image_draw(group(IMAGE_GROUP_AMPHITHEATRE_SHOW), x + 36, y - 47);
            return;
        case BUILDING_THEATRE:
            if (b.num_workers > 0) image_draw(group(IMAGE_GROUP_THEATRE_SHOW), x + 34, y - 22);
            return;
        case BUILDING_COLOSSEUM:
            if (b.num_workers > 0) image_draw(group(IMAGE_GROUP_COLOSSEUM_SHOW), x + 70, y - 90);
            return;
        case BUILDING_HIPPODROME: draw_hippodrome_decoration(b, x, y); return;
        default: break;
    }
    for (const Workshop& w : workshops) {
        if (b.type == w.type && (b.loads_stored > 1 || b.industry_has_raw_materials))
            image_draw(group(IMAGE_GROUP_WORKSHOP_STOCK) + w.k, x + w.dx, y + w.dy);
    }
}

void draw_top(ViewCell c) {
    size_t t = static_cast<size_t>(c.g);
    if (!(map_footprint_pos[t] & FOOTPRINT_ANCHOR)) return;
    int32_t n = cityview_size_tiles(map_tile_bits[t]);
    if (map_building_ids[t] == 0) {  // terrain: no tint, no decorations
        if (n > 0) image_draw_top(map_images[t], c.x + 30 * (n - 1), c.y - 15 * (n - 1));
        return;
    }
    const BuildingRecord& b = building_at(t);
    if (b.type == BUILDING_HIPPODROME) cityview_late_hippodrome_note();
    tint_if_marked(b);
    // The ground pass shifts its pictures by the same amount, so the top meets its base: a
    // footprint of size 3 moves 60 right and 30 up. A size code that names no size gives 0 and
    // draws no top.
    if (n > 0) image_draw_top(map_images[t], c.x + 30 * (n - 1), c.y - 15 * (n - 1));
    // Comes before the tint is cleared, so that the decorations of a building marked for clearing
    // are tinted with it.
    draw_decorations(b, c.x, c.y);
    image_tint_mask = 0;
}

// Sprites of still images: bridges, fort standards and gatehouse flags.
void draw_still_sprites(ViewCell c) {
    size_t t = static_cast<size_t>(c.g);
    if (map_bridge[t]) {
        cityview_draw_bridge(c.x, c.y, c.g);
        return;
    }
    if (map_building_ids[t] == 0) return;
    const BuildingRecord& b = building_at(t);
    if (b.type == BUILDING_FORT && (map_footprint_pos[t] & FOOTPRINT_ANCHOR)) {
        // Sub types 11, 12 and 13 take images 2, 3 and 4 of the fort group.
        if (b.sub_type >= 11 && b.sub_type <= 13)
            image_draw(group(IMAGE_GROUP_FORT) + 4 - (13 - b.sub_type), c.x + 81, c.y + 5);
    } else if (b.type == BUILDING_GATEHOUSE) {
        static constexpr int32_t flag_tile[4] = {9, 8, 0, 1};
        int32_t rot = (map_geometry.map_rotation >> 1) & 3;
        // One footprint position draws the flag, chosen by rotation: map_rotation 2 gives rot 1
        // and position 8. There sub_type 1 takes the second flag image and sub_type 2 the first.
        if ((map_footprint_pos[t] & FOOTPRINT_POS_MASK) != flag_tile[rot]) return;
        int across = (rot & 1) != (b.sub_type == 2);  // sub_type 2 swaps the two flags
        if (b.sub_type != 1 && b.sub_type != 2) return;
        if (!across) image_draw(group(IMAGE_GROUP_FORT_FLAG), c.x - 22, c.y - 80);
        else image_draw(group(IMAGE_GROUP_FORT_FLAG) + 1, c.x - 18, c.y - 81);
    }
}

void draw_dockers(const BuildingRecord& b, int32_t x, int32_t y, int32_t b_id) {
    int32_t n = figure_dock_dockers_present(b_id);
    if (n <= 0) return;
    int32_t own = map_offset_valid(b.grid_offset) ? map_images[static_cast<size_t>(b.grid_offset)] : 0;
    // Three pictures of dockers by the way the dock faces; the last facing is the fallback.
    static constexpr int facings[3] = {IMAGE_GROUP_DOCK_FACING_0, IMAGE_GROUP_DOCK_FACING_1, IMAGE_GROUP_DOCK_FACING_2};
    int32_t facing = 3;
    // Counting down lets the lowest matching index win; without a match facing stays 3.
    for (int32_t i = 2; i >= 0; i--)
        if (own == group(facings[i])) facing = i;
    int32_t base = group(IMAGE_GROUP_DOCK_WORKERS) + 3 * facing;
    // One docker gives the first picture of the facing, two the second, three or more the third:
    // facing 1 with two dockers is image 3 + 1 = 4 of the group.
    int32_t sprite = base + (n >= 3 ? 2 : n - 1);
    const ImageRecord* r = image_record(sprite);
    if (r) image_draw(sprite, x + r->sprite_offset_x, y + r->sprite_offset_y);
}

void draw_animated_sprites(ViewCell c) {
    size_t t = static_cast<size_t>(c.g);
    if (!(map_footprint_pos[t] & FOOTPRINT_ANCHOR)) return;
    int32_t id = map_images[t];
    const ImageRecord* image = image_record(id);
    const BuildingRecord& b = building_at(t);
    int32_t x = c.x, y = c.y;
    tint_if_marked(b);
    if (b.type == BUILDING_DOCK) draw_dockers(b, x, y, map_building_ids[t]);
    if (b.type == BUILDING_WAREHOUSE) {
        image_draw(group(IMAGE_GROUP_WAREHOUSE) + 17, x - 4, y - 42);
        // The warehouse chosen in its window as the trade centre carries the mark.
        if (map_building_ids[t] == city_current_record().trade_centre_id)
            image_draw(group(IMAGE_GROUP_WAREHOUSE_MARK), x + 19, y - 56);
    }
    if (b.type == BUILDING_GRANARY) {
        image_draw(group(IMAGE_GROUP_GRANARY) + 1, x + image->sprite_offset_x,
                   cityview_picture_top(id, y, 3) + image->sprite_offset_y);
        int32_t free_space = b.granary_stock[0];
        struct Stock {
            int32_t below, dx, dy;
        };
        static constexpr Stock stock[4] = {{2400, 33, -60}, {1800, 56, -50}, {1200, 91, -50}, {600, 117, -62}};
        // The less free space, the more stock is drawn: 1500 lies below 2400 and 1800, so two
        // pictures appear, while 2400 or more gives none.
        for (int i = 0; i < 4; i++)
            if (free_space < stock[i].below)
                image_draw(group(IMAGE_GROUP_GRANARY) + 2 + i, x + stock[i].dx, y + stock[i].dy);
    }
    if (b.type == BUILDING_RUINS && b.fire_duration > 0) image_draw(group(IMAGE_GROUP_RUIN_FIRE), x + 18, y - 32);
    int32_t f = building_anim_next_frame(id, c.g);
    // The hippodrome's sprite is left to the late pass. A frame of 0 or less draws nothing, and
    // one beyond the image's count is held at the last.
    if (b.type != BUILDING_HIPPODROME && f > 0) {
        if (f > image->anim_frames) f = image->anim_frames;
        int32_t n = cityview_size_tiles(map_tile_bits[t]);
        if (b.type == BUILDING_GRANARY) image_draw(id + 5 + f, x + 77, y - 49);
        else if (n > 0)
            image_draw(id + f, x + image->sprite_offset_x, cityview_picture_top(id, y, n) + image->sprite_offset_y);
    }
    image_tint_mask = 0;
}

}  // namespace

void cityview_draw_bridge(int32_t x, int32_t y, int32_t grid_offset) {
    size_t t = static_cast<size_t>(grid_offset);
    if (!(map_terrain[t] & TERRAIN_WATER)) {
        map_bridge[t] = 0;  // a stale code on dry land
        return;
    }
    if (map_terrain[t] & TERRAIN_BUILDING) return;
    struct Piece {
        int8_t k, dx, dy;
    };
    static constexpr Piece pieces[16] = {{-1, 0, 0},   {5, 0, -20},   {0, -1, -8},  {3, 0, -8},
                                         {2, 7, -20},  {4, 0, -21},   {1, 5, -21},  {11, -3, -50},
                                         {6, -1, -12}, {9, -30, -12}, {8, -23, -53}, {10, 0, -37},
                                         {7, 7, -38},  {-1, 0, 0},    {13, 0, -38}, {12, 7, -38}};
    uint8_t code = map_bridge[t];
    // The code indexes pieces, where k is the image within the bridge group and -1 draws nothing,
    // as for codes 0 and 13. Code 8 gives image 6, moved 1 left and 12 up. Codes from 16 on would
    // read past the table.
    if (code >= 16 || pieces[code].k < 0) return;
    if (map_tile_bits[t] & TILE_BRIDGE_REMOVE) image_tint_mask = 0xF863;
    image_draw(group(IMAGE_GROUP_BRIDGES) + pieces[code].k, x + pieces[code].dx, y + pieces[code].dy);
    image_tint_mask = 0;
}

// Cells noted in the ground pass, good for one row pass: row_cells_noted is set when the list
// begins and cleared when the row pass takes it.
std::array<RowCell, ROW_CELLS_MAX> row_cells;
size_t row_cell_count;
int row_cells_noted;

namespace {

void draw_figures_at(const ViewCell& c, int32_t mode) {
    cityview_walk_figures_noting_late(c, [&](int32_t f) {
        // A ghost is not drawn here but is still noted if in_building_ticks is set, and the late
        // pass then draws it.
        if (figure_records[f].ghost == 0) cityview_draw_figure(f, c.x, c.y, mode);
    });
}

void draw_sprites_at(const ViewCell& c) {
    const ImageRecord* image = image_record(map_images[static_cast<size_t>(c.g)]);
    // This test is what lets draw_animated_sprites read its image record without a null check.
    if (!image || image->anim_frames == 0) draw_still_sprites(c);
    else draw_animated_sprites(c);
}

// The noted cells, row by row: the tops, then the figures, then the sprites
// of each row, as the sweeps of the whole window do.
void draw_noted_rows(int32_t mode) {
    for (size_t from = 0; from < row_cell_count;) {
        // Cells of one row lie side by side in the list, so a row ends where c.i changes: rows 8,
        // 8, 9 give the runs 0 to 2 and 2 to 3.
        size_t to = from;
        while (to < row_cell_count && row_cells[to].c.i == row_cells[from].c.i) to++;
        for (size_t k = from; k < to; k++) {
            const RowCell& r = row_cells[k];
            if (r.work & ROW_FIGURES)
                cityview_prefetch_figure(map_figure_ids[static_cast<size_t>(r.c.g)]);
            if (r.work & ROW_TOP) draw_top(r.c);
        }
        for (size_t k = from; k < to; k++)
            if (row_cells[k].work & ROW_FIGURES) draw_figures_at(row_cells[k].c, mode);
        for (size_t k = from; k < to; k++)
            if (row_cells[k].work & ROW_SPRITES) draw_sprites_at(row_cells[k].c);
        from = to;
    }
}

}  // namespace

void cityview_row_cells_begin() {
    row_cell_count = 0;
    row_cells_noted = 1;
}

void cityview_draw_rows(int32_t mode) {
    // Must come before any drawing: draw_top and the figure sweep add to the list this empties.
    cityview_late_figures_begin();
    int noted = row_cells_noted;
    // A second row pass without a new ground pass then walks the window instead of drawing from
    // old cells.
    row_cells_noted = 0;
    if (noted) {
        draw_noted_rows(mode);
        return;
    }
    cityview_walk_rows([&](auto each) {
        // The tops sweep notes the cells the figure and sprite sweeps have
        // work at (drawing changes neither a tile's figures nor, before its
        // own turn, what it shows), so those sweeps pass over the rest.
        std::array<ViewCell, VIEW_TABLE_COLS> with_figures, with_sprites;
        // The walk hands over only cells inside the table, at most VIEW_TABLE_COLS to a row, so
        // neither array can overflow. Entries past these counts are not set.
        size_t figures = 0, sprites = 0;
        each([&](ViewCell c) {
            if (c.g >= VIEW_CELL_OFF_MAP) return;
            size_t t = static_cast<size_t>(c.g);
            if (int32_t f = map_figure_ids[t]; figure_id_valid(f)) {
                cityview_prefetch_figure(f);
                with_figures[figures++] = c;
            }
            if (cityview_has_sprites(t, map_building_ids[t], image_record(map_images[t]))) with_sprites[sprites++] = c;
            draw_top(c);
        });
        for (size_t k = 0; k < figures; k++) draw_figures_at(with_figures[k], mode);
        for (size_t k = 0; k < sprites; k++) draw_sprites_at(with_sprites[k]);
    });
}
