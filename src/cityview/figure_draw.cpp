#include "cityview/draw_passes.h"
#include "cityview/overlay.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "shell/game_mode.h"

namespace {

// Figures sharing a tile stand apart by their place in the tile's list.
constexpr int8_t spread_dx[24] = {0, 8, 8, -8, -8, 0, 16, 0, -16, 8, -8, 16, -16, 16, -16, 8, -8, 0, 24, 0, -24, 0, 0, 0};
constexpr int8_t spread_dy[24] = {0, 0, 8, 8, -8, -16, 0, 16, 0, -16, 16, 8, -8, -8, 8, 16, -16, -24, 0, 24, 0, 0, 0, 0};
// Step across the tile of a walking figure, by direction relative to the view.
constexpr int8_t walk_ux[8] = {-2, -4, -2, 0, 2, 4, 2, 0};
constexpr int8_t walk_uy[8] = {1, 0, -1, -2, -1, 0, 1, 2};

struct Shift {
    int8_t dx, dy;
};
// Hippodrome chariot shift by lap position band and rotation 0, 2, 4, 6.
constexpr Shift chariot_shift[8][4] = {
    {{10, -2}, {-10, -12}, {20, 4}, {-10, -12}},   // 0..9
    {{10, -2}, {-10, 4}, {30, 4}, {-10, 4}},       // 10
    {{10, -10}, {-15, 2}, {30, -4}, {-10, 2}},     // 11
    {{10, -18}, {-15, 0}, {30, -4}, {-10, 0}},     // 12
    {{10, -16}, {-15, 0}, {20, -6}, {-10, 0}},     // 13
    {{10, -14}, {-10, -2}, {20, -12}, {-10, -2}},  // 14..20
    {{10, -10}, {-10, -6}, {20, -10}, {-10, -6}},  // 21
    {{10, -2}, {-10, -12}, {20, -2}, {-10, -12}},  // 22 and more
};

int chariot_band(int32_t v) {
    if (v <= 9) return 0;
    if (v <= 13) return v - 9;
    if (v <= 20) return 5;
    return v == 21 ? 6 : 7;
}

const ImageRecord& record_of(int32_t id, int second_index) {
    static const ImageRecord none{};
    if (second_index) return id >= 0 && id < IMAGE_RECORD2_COUNT ? image_records2[id] : none;
    const ImageRecord* r = image_record(id);
    return r ? *r : none;
}

int is_cart_type(uint8_t type) {
    switch (type) {
        case FIGURE_CART_PUSHER: case FIGURE_STORAGE_CART: case FIGURE_LION_TAMER: case FIGURE_DOCKER:
        case FIGURE_NATIVE_TRADER: case FIGURE_IMMIGRANT: case FIGURE_EMIGRANT: return 1;
        default: return 0;
    }
}

// The number a map flag shows: invasion, fishing and herd points count from 1.
int32_t flag_label(int32_t n) {
    if (n >= 4 && n <= 11) return n - 3;
    if (n >= 14 && n <= 21) return n - 13;
    if (n >= 22 && n <= 25) return n - 21;
    return 0;
}

// A figure with a cart, a standard's flag or a map flag's pole, its own
// picture's top-left corner at (px, py).
__attribute__((noinline)) void draw_with_parts(const FigureRecord& f, int32_t px, int32_t py, int32_t rotation) {
    // With a cart the figure's own picture is always of the main set.
    auto draw_sprite = [&](int32_t sx, int32_t sy) { image_draw(f.image, sx, sy); };
    int32_t s = f.cart_image;
    auto draw_with_cart = [&](int32_t sx, int32_t sy) {
        int32_t cx = sx + f.cart_offset_x, cy = sy + f.cart_offset_y;
        if (f.cart_offset_y < 0) {
            image_draw(s, cx, cy);
            draw_sprite(sx, sy);
        } else {
            draw_sprite(sx, sy);
            image_draw(s, cx, cy);
        }
    };
    if (is_cart_type(f.type)) {
        draw_with_cart(px, py);
    } else if (f.type == FIGURE_HIPPODROME_CHARIOT) {
        const Shift& sh = chariot_shift[chariot_band(f.reload_ticks)][(rotation >> 1) & 3];
        draw_with_cart(px + sh.dx, py + sh.dy);
    } else if (f.type == FIGURE_LEGION_STANDARD) {
        if (formation_legion_away(f.formation_id)) return;
        draw_sprite(px, py);
        int32_t sh = image_height(s);
        image_draw(s, px, py - sh);
        int32_t flag = image_group_start[IMAGE_GROUP_LEGION_FLAGS] - 1 + f.formation_id;
        image_draw(flag, px, py - sh - image_height(flag));
    } else if (f.type == FIGURE_MAP_FLAG) {
        const ScenarioSettings& sc = editor_mode ? scenario_map_settings : scenario_settings;
        if (f.resource == 1 && sc.earthquake_severity == 0) return;
        draw_sprite(px, py);
        image_draw(s, px, py - image_height(s));
        if (int32_t n = flag_label(f.resource)) text_draw_number(n, ' ', " ", px + 7, py + 6, FONT_NORMAL_SPACED, 0xFFFF);
    } else {
        draw_sprite(px, py);
    }
}

// The figure's place and pictures; the overlay's choice of figures is made
// before, so that the figures of the normal view pass through here without a
// call before their picture's.
__attribute__((noinline)) void draw_figure_placed(int32_t figure_id, int32_t x, int32_t y, int32_t mode) {
    const FigureRecord& f = figure_records[figure_id];
    int32_t rotation = map_geometry.map_rotation;
    int32_t d = map_wrap(f.direction - rotation, 8);
    int32_t dx, dy;
    if (!f.free_position) {
        int32_t p = f.progress_on_tile;
        int32_t left = p >= 0 && p <= 14 ? 14 - p : 0;
        dx = walk_ux[d] * left;
        dy = walk_uy[d] * left - f.current_height;
        if (f.tile_depth && f.type != FIGURE_BALLISTA && f.tile_depth < 24) {
            dx += spread_dx[f.tile_depth];
            dy += spread_dy[f.tile_depth];
        }
    } else {
        int32_t px = map_wrap(f.exact_x, 15), py = map_wrap(f.exact_y, 15);
        switch ((rotation >> 1) & 3) {
            case 0: dx = 2 * (px - py); dy = px + py; break;
            case 1: dx = 2 * (px + py); dy = py - px; break;
            case 2: dx = 2 * (py - px); dy = -(px + py); break;
            default: dx = -2 * (px + py); dy = px - py; break;
        }
        dy -= f.missile_height;
    }
    int second_index = f.enemy_images != 0;
    const ImageRecord& sprite = record_of(f.image, second_index);
    dx += view_geometry.half_w - sprite.sprite_offset_x;
    dy += view_geometry.half_h - sprite.sprite_offset_y;
    if (mode != CITYVIEW_FIGURES_ALL && mode != CITYVIEW_FIGURES_OVERLAY) {
        if (figure_id != mode) return;
        view_geometry.cityview_closeup_figure_x = x + dx;
        view_geometry.cityview_closeup_figure_y = y + dy;
    }
    int32_t px = x + dx, py = y + dy;
    // Nearly every figure has no cart: its one picture is the last call, the
    // rest is drawn out of line.
    if (f.cart_image == 0) {
        if (second_index) image_draw_index2(f.image, px, py);
        else image_draw(f.image, px, py);
        return;
    }
    draw_with_parts(f, px, py, rotation);
}

}  // namespace

void cityview_draw_figure(int32_t figure_id, int32_t x, int32_t y, int32_t mode) {
    if (!figure_id_valid(figure_id)) return;
    if (mode == CITYVIEW_FIGURES_OVERLAY && !overlay_shows_figure(figure_id)) return;
    draw_figure_placed(figure_id, x, y, mode);
}
