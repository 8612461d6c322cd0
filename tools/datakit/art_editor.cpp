// The editor's own pictures: the ground beyond the map's edge, the standards
// that mark the special points (a waving cloth that carries the point's
// number, topped by an emblem per kind of point), the ornaments at the ends
// of a warning box and the up and down arrows of the option dialogs.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art.h"
#include "art_terrain.h"
#include "graphics/image_groups.h"

namespace {

uint16_t rgb(int r, int g, int b) { return art_rgb(std::clamp(r, 0, 31), std::clamp(g, 0, 31), std::clamp(b, 0, 31)); }

// Beyond the edge: dark, still ground with a faint grain, so the map's own
// diamond stands out against it and the tiles meet without a line.
void map_edge(ArtImage& image) {
    terrain_paint_ground(image, [&](float gx, float gy) {
        float grain = terrain_rand(int32_t(std::floor(gx * 29)), int32_t(std::floor(gy * 29)), 17);
        Colour c{0.16f, 0.17f, 0.20f};
        if (grain > 0.92f) c = colour_shade(c, 1.25f);
        else if (grain < 0.06f) c = colour_shade(c, 0.8f);
        return c;
    });
}

// The standard of a special point is two pictures stacked: the emblem of its
// kind (drawn above) and the pole with its cloth (the figure's own sprite).
// Both carry the pole in columns 11 and 12.
constexpr int POLE_X = 11;
constexpr int STANDARD_WIDTH = 24;
constexpr int CLOTH_HEIGHT = 28;
constexpr int EMBLEM_HEIGHT = 26;

const uint16_t pole_dark = art_rgb(9, 5, 2), pole_light = art_rgb(18, 11, 5);
const uint16_t gold = art_rgb(30, 24, 6), gold_dark = art_rgb(18, 12, 2), outline = art_rgb(3, 2, 1);

void pole(ArtImage& im, int from, int to) {
    art_fill_rect(im, POLE_X, from, 1, to - from, pole_light);
    art_fill_rect(im, POLE_X + 1, from, 1, to - from, pole_dark);
}

// Frame f of 8 of the cloth: a crimson banner hanging from a gilded crossbar,
// its lower hem swinging; the number is printed at (7, 6) in white.
void standard_cloth(ArtImage& im) {
    art_resize(im, STANDARD_WIDTH, CLOTH_HEIGHT);
    art_clear(im, ART_CLEAR);
    const int f = im.index % 8;
    const float phase = float(f) * 0.785f;
    pole(im, 0, CLOTH_HEIGHT - 1);
    art_fill_rect(im, POLE_X - 1, CLOTH_HEIGHT - 1, 4, 1, pole_dark);  // foot
    for (int x = 5; x <= 21; x++) {
        // The hem moves more the further it hangs from the crossbar.
        float swing = std::sin(float(x) * 0.55f - phase);
        int bottom = 19 + int(std::lround(1.4f * swing));
        for (int y = 4; y <= bottom; y++) {
            float depth = float(y - 4) / 16.0f;
            float light = 1.0f + 0.18f * std::sin(float(x) * 0.55f - phase + 1.2f) * depth;
            uint16_t c = rgb(int(21 * light), int(3 * light), int(4 * light));
            if (x == 5 || x == 21) c = rgb(int(14 * light), 2, 2);
            if (y >= bottom - 1) c = y == bottom ? gold_dark : gold;  // fringe
            art_put(im, x, y, c);
        }
    }
    art_fill_rect(im, 4, 2, 19, 2, gold);  // crossbar with its knobs
    art_fill_rect(im, 4, 3, 19, 1, gold_dark);
    art_fill_rect(im, 3, 1, 2, 3, gold);
    art_fill_rect(im, 22, 1, 2, 3, gold);
    art_fill_rect(im, POLE_X, 0, 2, 2, gold);
    im.sprite_offset_x = POLE_X;
    im.sprite_offset_y = CLOTH_HEIGHT - 2;
    im.anim_frames = 0;
}

// An arrow of the emblems: shaft and head, pointing down (dir 1) or up (-1).
void emblem_arrow(ArtImage& im, int cx, int cy, int dir, uint16_t c) {
    art_fill_rect(im, cx - 1, cy - 4, 3, 8, c);
    int tip = cy + dir * 6;
    for (int i = 0; i < 4; i++) art_fill_rect(im, cx - 3 + i, tip - dir * (3 - i), 7 - 2 * i, 1, c);
}

void waves(ArtImage& im, int cx, int cy, uint16_t c) {
    for (int row = 0; row < 2; row++)
        for (int x = -6; x <= 6; x++) art_put(im, cx + x, cy + row * 4 + ((x + 6) / 3 % 2), c);
}

enum Emblem { EARTHQUAKE, INVASION, ENTRY, EXIT, RIVER_ENTRY, RIVER_EXIT, FISHING, HERD };

// A round plaque on the top of the pole, its face and sign telling the kind.
void standard_emblem(ArtImage& im, Emblem kind) {
    art_resize(im, STANDARD_WIDTH, EMBLEM_HEIGHT);
    art_clear(im, ART_CLEAR);
    const int cx = 12, cy = 9;
    pole(im, 17, EMBLEM_HEIGHT);
    static const uint16_t faces[8] = {
        art_rgb(21, 13, 5),  // earthquake: ochre earth
        art_rgb(6, 6, 7),    // invasion: iron
        art_rgb(3, 17, 5),   // entry: green
        art_rgb(23, 4, 3),   // exit: red
        art_rgb(9, 21, 30),  // river entry: light water
        art_rgb(2, 6, 19),   // river exit: deep water
        art_rgb(2, 15, 17),  // fishing: sea green
        art_rgb(15, 21, 6),  // herd: pasture
    };
    art_round_disc(im, cx, cy, 10, outline);
    art_round_disc(im, cx, cy, 9, gold);
    art_round_disc(im, cx, cy, 7, faces[kind]);
    const uint16_t white = art_rgb(31, 31, 30), black = art_rgb(2, 1, 1), silver = art_rgb(26, 27, 29);
    switch (kind) {
    case EARTHQUAKE:
        art_line(im, cx, cy - 5, cx + 3, cy - 1, 2, black);
        art_line(im, cx + 3, cy - 1, cx - 1, cy + 2, 2, black);
        art_line(im, cx - 1, cy + 2, cx + 2, cy + 6, 2, black);
        art_line(im, cx - 2, cy + 1, cx - 5, cy + 3, 1, black);
        break;
    case INVASION:
        art_round_disc(im, cx, cy, 7, art_rgb(22, 2, 2));
        art_round_disc(im, cx, cy, 6, faces[INVASION]);
        art_line(im, cx - 3, cy - 3, cx + 4, cy + 4, 2, silver);
        art_line(im, cx + 4, cy - 3, cx - 3, cy + 4, 2, silver);
        art_fill_rect(im, cx - 5, cy + 2, 3, 3, gold);  // hilts
        art_fill_rect(im, cx + 3, cy + 2, 3, 3, gold);
        break;
    case ENTRY: emblem_arrow(im, cx, cy - 1, 1, white); break;
    case EXIT: emblem_arrow(im, cx, cy + 1, -1, white); break;
    case RIVER_ENTRY:
        waves(im, cx, cy + 1, white);
        emblem_arrow(im, cx, cy - 3, 1, black);
        break;
    case RIVER_EXIT:
        waves(im, cx, cy + 1, white);
        emblem_arrow(im, cx, cy - 2, -1, gold);
        break;
    case FISHING:
        art_round_disc(im, cx - 1, cy, 3, white);  // body, tail, eye
        for (int i = 0; i < 4; i++) art_fill_rect(im, cx + 2 + i, cy - i, 1, 2 * i + 1, white);
        art_put(im, cx - 3, cy - 1, black);
        break;
    case HERD:
        art_round_disc(im, cx + 1, cy + 1, 4, white);  // fleece, head, legs
        art_round_disc(im, cx - 4, cy - 1, 2, black);
        art_fill_rect(im, cx - 1, cy + 5, 1, 2, black);
        art_fill_rect(im, cx + 3, cy + 5, 1, 2, black);
        break;
    }
    // A glint on the rim, lit from the upper left as everything else.
    art_put(im, cx - 6, cy - 6, art_rgb(31, 30, 20));
    art_put(im, cx - 5, cy - 7, art_rgb(31, 30, 20));
}

// The end ornament of a warning box: a gilded rosette between two leaves,
// small enough for the box's 20 rows.
void warning_ornament(ArtImage& im) {
    art_clear(im, ART_CLEAR);
    const int cx = im.width / 2, cy = im.height / 2;
    const uint16_t leaf = art_rgb(8, 14, 4), leaf_light = art_rgb(14, 20, 6);
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; i++) {
            int lx = cx + side * (8 + 3 * i), ly = cy + (i == 1 ? -2 : 2) * (i % 2 ? 1 : 0);
            for (int y = -2; y <= 2; y++) art_fill_rect(im, lx - (2 - std::abs(y)), ly + y, 2 * (2 - std::abs(y)) + 1, 1, leaf);
            art_put(im, lx, ly - 1, leaf_light);
        }
    art_round_disc(im, cx, cy, 6, outline);
    art_round_disc(im, cx, cy, 5, gold);
    for (int p = 0; p < 8; p++) {
        float a = float(p) * 0.785f;
        art_put(im, cx + int(std::lround(4 * std::cos(a))), cy + int(std::lround(4 * std::sin(a))), gold_dark);
    }
    art_round_disc(im, cx, cy, 2, art_rgb(22, 3, 3));
    art_put(im, cx - 1, cy - 1, art_rgb(31, 18, 18));
}

// The option arrows: a raised bronze button with a dark triangle, lit (the
// next image) while it repeats under the pressed mouse.
void option_arrow(ArtImage& im, int up, int lit) {
    const int w = im.width, h = im.height;
    const uint16_t face = lit ? art_rgb(30, 24, 10) : art_rgb(23, 18, 10);
    art_clear(im, face);
    art_frame_rect(im, 0, 0, w, h, outline);
    art_fill_rect(im, 1, 1, w - 2, 2, lit ? art_rgb(31, 30, 20) : art_rgb(29, 26, 18));
    art_fill_rect(im, 1, 1, 2, h - 2, lit ? art_rgb(31, 30, 20) : art_rgb(29, 26, 18));
    art_fill_rect(im, 1, h - 3, w - 2, 2, art_rgb(10, 7, 3));
    art_fill_rect(im, w - 3, 1, 2, h - 2, art_rgb(10, 7, 3));
    const uint16_t ink = lit ? art_rgb(20, 2, 2) : art_rgb(5, 3, 1);
    const int cx = w / 2, top = h / 2 - 4;
    for (int i = 0; i < 8; i++) {
        int half = up ? i : 7 - i;
        art_fill_rect(im, cx - half, top + i, 2 * half, 1, ink);
    }
}

}  // namespace

void art_editor(ArtImage& image) {
    switch (image.group) {
    case IMAGE_GROUP_MAP_EDGE: map_edge(image); break;
    case IMAGE_GROUP_FIXED_PANEL_PIECES:
        // Ids 15..18 follow the nine panel pieces: higher, lit, lower, lit.
        if (image.index >= 9 && image.index <= 12) option_arrow(image, image.index <= 10, image.index % 2 == 0);
        break;
    case IMAGE_GROUP_LEGION_FLAGS:
        if (image.index == 3) standard_emblem(image, FISHING);
        if (image.index == 4) standard_emblem(image, HERD);
        break;
    case IMAGE_GROUP_MESSAGE_ORNAMENTS:
        if (image.index == 15) warning_ornament(image);
        break;
    case IMAGE_GROUP_MAP_FLAG: standard_cloth(image); break;
    case IMAGE_GROUP_MAP_MARKERS: {
        static const Emblem kinds[6] = {EARTHQUAKE, INVASION, ENTRY, EXIT, RIVER_ENTRY, RIVER_EXIT};
        if (image.index < 6) standard_emblem(image, kinds[image.index]);
        break;
    }
    default: break;
    }
}
