#include <array>
#include <cstddef>

#include "map/building.h"
#include "city/citysound.h"
#include "cityview/cell_walk.h"
#include "cityview/draw_passes.h"
#include "cityview/row_cells.h"
#include "graphics/blit.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/iso_blit.h"
#include "map/construction.h"

int32_t build_start_screen_x;
int32_t build_start_screen_y;

int32_t cityview_picture_top(int32_t id, int32_t y, int32_t n) {
    return y - 15 * (n - 1) + 30 * n - image_height(id);
}

// The six-image ground animation of water advances on the view's step.
static int32_t ground_animated(int32_t id, int32_t g) {
    int32_t first = image_group_start[IMAGE_GROUP_WATER];
    if (id < first || id >= first + 6 || !view_geometry.anim_step) return id;
    id = id + 1 >= first + 6 ? first : id + 1;
    map_images[static_cast<size_t>(g)] = static_cast<uint16_t>(id);
    return id;
}

namespace {

// Whole diamonds are drawn by halves. The upper half is drawn as the walk
// meets it; the lower half waits for the next row, whose walk draws one of
// them at each of its cells, so that the back-buffer lines they bring in
// arrive while the walk does its work at the cells, and the next row's upper
// halves land on lines already in the first-level cache (a row of whole
// diamonds spans more lines than that cache holds). What is left of the row
// above is drawn when a row ends. The order shows nowhere: diamonds on the
// tile lattice never overlap one another, any other picture is drawn once
// the row above is whole, and it reaches right of its place, where the lower
// halves still waiting in its own row are not.
class LowerHalves {
public:
    // One of the row above's lower halves, at each cell of a row.
    void step() {
        if (next < count[above()]) draw(above(), next++);
    }
    void add(const uint8_t* pixels, int32_t x, int32_t y) {
        iso_draw_tile_upper_at(pixels, x, y);
        // A row wider than the list draws the rest of its diamonds whole.
        if (count[row] == halves[row].size()) iso_draw_tile_lower_at(pixels, x, y);
        else halves[row][count[row]++] = {pixels, x, y};
    }
    void draw_above() {
        while (next < count[above()]) draw(above(), next++);
    }
    void row_end() {
        draw_above();
        row = above();
        count[row] = 0;
        next = 0;
    }

private:
    struct Half {
        const uint8_t* pixels;
        int32_t x, y;
    };
    std::array<std::array<Half, 64>, 2> halves;
    std::array<size_t, 2> count{};
    size_t next = 0;  // the row above's first half not yet drawn
    int row = 0;      // the row being walked; the other is the row above

    int above() const { return row ^ 1; }
    void draw(int r, size_t k) {
        const Half& h = halves[size_t(r)][k];
        iso_draw_tile_lower_at(h.pixels, h.x, h.y);
    }
};

// image_draw of the picture id at (x, y), once the row above is whole
// unless the picture is diamonds on the lattice or nothing at all.
void draw_other(LowerHalves& lower, int32_t id, int32_t x, int32_t y) {
    const ImageRecord* r = image_record(id);
    if (r && r->offset > 0 && (r->external || r->kind != IMAGE_KIND_ISOMETRIC || !image_footprint_tiles(r->width)))
        lower.draw_above();
    image_draw(id, x, y);
}

}  // namespace

void cityview_draw_ground() {
    int32_t cols = view_geometry.cols;
    // Drawing never moves the clip: its box holds for the whole pass.
    const BlitBounds box = image_clip_box();
    LowerHalves lower;
    cityview_row_cells_begin();
    auto cell = [&](ViewCell c) {
        lower.step();
        int32_t g = c.g;
        if (g == build_start_grid_offset) {
            build_start_screen_x = c.x;
            build_start_screen_y = c.y;
        }
        if (g >= VIEW_CELL_OFF_MAP) {
            draw_other(lower, g - VIEW_CELL_OFF_MAP, c.x, c.y);
            return;
        }
        size_t t = static_cast<size_t>(g);
        int32_t b = map_building_ids[t];
        if (!(map_footprint_pos[t] & FOOTPRINT_ANCHOR)) {
            cityview_row_cells_note(c, 0, b, image_record(map_images[t]));
            return;
        }
        if (const BuildingRecord* r = building_get(b)) {
            if (r->marked_for_clearing) image_tint_mask = 0xF863;
            citysound_count_building(b, c.j < 4 ? 0 : c.j > cols + 2 ? 4 : 2);
        }
        int32_t id = map_images[t];
        // Gardens have no building but make their sound: counted by type,
        // leaving the reserved record 0 as it is.
        if (map_terrain[t] & TERRAIN_GARDEN) citysound_count_type(BUILDING_GARDENS, 2);
        if (map_tile_bits[t] & TILE_PREVIEW) id = image_group_start[IMAGE_GROUP_FLAT_TILES];
        int32_t n = cityview_size_tiles(map_tile_bits[t]);
        const ImageRecord* drawn = nullptr;
        if (n == 1) {
            id = ground_animated(id, g);
            drawn = image_record(id);
            const uint8_t* pixels;
            if (!image_diamond_whole(drawn, c.x, c.y, box, &pixels)) draw_other(lower, id, c.x, c.y);
            else if (pixels) lower.add(pixels, c.x, c.y);
        }
        else if (n > 1) draw_other(lower, id, c.x + 30 * (n - 1), c.y - 15 * (n - 1));
        image_tint_mask = 0;
        // After the water's step: the row pass reads the image as it now
        // stands, which is the one drawn but for a previewed tile.
        int32_t shown = map_images[t];
        cityview_row_cells_note(c, 1, b, drawn && shown == id ? drawn : image_record(shown));
    };
    cityview_walk_rows([&](auto each) {
        each(cell);
        lower.row_end();
    });
    // The last row's halves wait in the list above.
    lower.row_end();
}
