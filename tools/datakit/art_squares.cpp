// The plaza and the triumphal arch. A plaza paves a road with cream slabs,
// three to a tile's side so that neighbours line up: the single tiles differ
// by their place on the map (plain, a red marble centre, a checker of two
// stones), and the 2 x 2 squares carry a round mosaic or a marble star. The
// arch stands across its road, the road running through its opening, for
// either axis; its bronze four-horse chariot on top is the picture beside it,
// drawn over the arch after the walkers passing beneath.
#include <algorithm>
#include <cmath>

#include "art_boxes.h"
#include "graphics/image_groups.h"

namespace {

constexpr Rgb cream{28, 26, 21}, travertine{26, 24, 19}, grey_marble{22, 22, 23}, red_marble{22, 8, 6},
    joint{17, 15, 12}, terracotta{24, 12, 6}, deep_blue{6, 9, 20}, road_stone{17, 17, 16}, bronze{17, 13, 6};

// Places on the footprint in tile units: 0..30 N along each side.
struct Place {
    double pu, pv;
};

Place place_of(Ground g, int n, int32_t x, int32_t y) {
    const double a = (x - (g.cx - 0.5)) / (g.hw / 2.0 + 0.5), b = (y - (g.cy - 0.5)) / (g.hh / 2.0);
    const double u = std::clamp((a + b) / 2, -1.0, 1.0), v = std::clamp((b - a) / 2, -1.0, 1.0);
    return Place{(u + 1) * 15 * n, (v + 1) * 15 * n};
}

// The stone of the slab at a place, by the plaza picture k.
uint16_t slab(Place p, int k, int n) {
    const int su = int(p.pu / 10), sv = int(p.pv / 10);
    const double fu = std::fmod(p.pu, 10.0), fv = std::fmod(p.pv, 10.0);
    if (fu < 1.1 || fv < 1.1) return tone(joint);
    const uint32_t h = uint32_t(su * 7 + sv * 13 + k * 5) * 2654435761u >> 28;
    Rgb stone = h % 3 == 0 ? travertine : cream;
    if (k == 1 && su % 3 == 1 && sv % 3 == 1) stone = red_marble;  // the centre slab
    if (k == 2 && (su + sv) % 2) stone = grey_marble;
    if (n == 1 && fu > 8.6 && fv > 2) return tone(stone, 7, 8);  // a worn edge catches the shade
    return tone(stone);
}

// The middle of a 2 x 2 square: a round mosaic (k = 6) or a star (k = 7).
bool ornament(Place p, int k, uint16_t* c) {
    const double du = p.pu - 30, dv = p.pv - 30, r = std::sqrt(du * du + dv * dv);
    if (k == 6) {
        if (r > 19) return false;
        const Rgb rings[4] = {terracotta, cream, deep_blue, terracotta};
        int ring = std::min(3, int(r / 5));
        if (ring == 1 && int(std::atan2(dv, du) * 8 / 3.14159265 + 16) % 2) ring = 3;  // a band of alternating tesserae
        *c = tone(rings[3 - ring]);
        if (r < 2.5) *c = tone({30, 24, 6});
        return true;
    }
    const double a = std::atan2(dv, du), reach = 9 + 10 * std::pow(std::fabs(std::cos(4 * a)), 3.0);
    if (r > reach) return false;
    *c = r < 5 ? tone(red_marble) : (std::cos(4 * a) > 0 ? tone(grey_marble) : tone(grey_marble, 3, 4));
    if (std::fabs(r - reach) < 1.2) *c = tone(joint);
    return true;
}

void plaza(ArtImage& im) {
    const int n = std::max(1, im.tiles);
    const Ground g = ground_of(im);
    for (int32_t y = 0; y < im.height; y++)
        for (int32_t x = 0; x < im.width; x++) {
            const Place p = place_of(g, n, x, y);
            uint16_t c = slab(p, n == 1 ? im.index : 0, n);
            if (n > 1) ornament(p, im.index, &c);
            art_put(im, x, y, c);
        }
}

// The bronze four-horse chariot: horses towards the viewer's side the arch faces.
void quadriga(ArtImage& im, bool facing_left) {
    art_clear(im, ART_CLEAR);
    const int32_t s = facing_left ? -1 : 1, cx = im.width / 2, base = im.height - 2;
    art_fill_rect(im, cx - 11, base, 22, 2, tone(marble, 4, 5));  // the plinth on the attic
    for (int h = 3; h >= 0; h--) {  // four horses side by side, the far one first
        const int32_t hx = cx + s * (2 + 2 * h), hy = base - 1 - 2 * h;
        art_ellipse(im, hx + 2 * s, hy - 7, 5, 2, tone(bronze, h == 0 ? 6 : 5, 5));
        for (int32_t leg : {-3, 3}) art_fill_rect(im, hx + 2 * s + leg, hy - 5, 1, 5, tone(bronze, 3, 4));
        art_line(im, hx + 6 * s, hy - 8, hx + 8 * s, hy - 13, 2, tone(bronze, h == 0 ? 6 : 5, 5));
        art_fill_rect(im, hx + 8 * s - 1, hy - 15, 3, 2, tone(bronze, 6, 5));
    }
    art_fill_rect(im, cx - 2 * s - 4, base - 9, 8, 6, tone(bronze, 4, 5));  // the car
    art_fill_rect(im, cx - 2 * s - 4, base - 10, 8, 1, tone(gold));
    art_fill_rect(im, cx - 2 * s - 1, base - 17, 3, 8, tone(bronze));  // the driver
    art_disc(im, cx - 2 * s, base - 19, 2, tone(bronze, 6, 5));
    art_line(im, cx - 2 * s + 1, base - 16, cx + 4 * s, base - 13, 1, tone(gold, 4, 5));  // the reins
}

void arch(ArtImage& im, bool road_along_v) {
    const Ground g = ground_of(im);
    // Paving, and the road running through under the arch.
    diamond(im, inner(g, 1), tone(travertine, 9, 10));
    const Area road = road_along_v ? Area{-0.3, 0.3, -1, 1} : Area{-1, 1, -0.3, 0.3};
    area_fill(im, g, road, 0, tone(road_stone, 6, 5));
    for (double t = -0.9; t < 1; t += 0.3)
        area_fill(im, g, road_along_v ? Area{-0.3, 0.3, t, t + 0.02} : Area{t, t + 0.02, -0.3, 0.3}, 0, tone(road_stone));
    // The body across the road with its opening and pilasters, then the attic.
    const Area body = road_along_v ? Area{-0.95, 0.95, -0.32, 0.32} : Area{-0.32, 0.32, -0.95, 0.95};
    const int32_t h = 42;
    area_box(im, g, body, 0, h, marble, tone(marble, 9, 10));
    const bool lit = road_along_v;  // the face the road comes out of
    face_opening(im, g, body, lit, 0.36, 0.64, 0, 24, 9, tone({5, 5, 6}));
    face_opening(im, g, body, lit, 0.38, 0.62, 0, 6, 0, tone(road_stone, 2, 3));
    for (double s : {0.08, 0.28, 0.72, 0.92}) {
        int32_t x, y;
        face_point(g, body, lit, s, 0, &x, &y);
        art_fill_rect(im, x - 1, y - h + 4, 3, h - 4, lit ? tone(marble, 6, 5) : tone(marble, 7, 10));
        art_fill_rect(im, x + 1, y - h + 4, 1, h - 4, lit ? tone(marble, 4, 5) : tone(marble, 1, 2));
    }
    face_opening(im, g, body, !lit, 0.3, 0.7, 6, 18, 4, tone({6, 6, 7}));  // a small arch at the end
    // A frieze of reliefs over the opening.
    face_opening(im, g, body, lit, 0.2, 0.8, h - 9, h - 4, 0, tone(marble, 4, 5));
    for (double s = 0.22; s < 0.8; s += 0.06) {
        int32_t x, y;
        face_point(g, body, lit, s, h - 8, &x, &y);
        art_fill_rect(im, x, y - 3, 2, 3, tone(marble, 3, 5));
    }
    const Area attic{body.u0 + 0.08, body.u1 - 0.08, body.v0 + 0.06, body.v1 - 0.06};
    area_box(im, g, attic, h, 11, {27, 26, 23}, tone({27, 26, 23}, 9, 10));
    face_opening(im, g, attic, lit, 0.25, 0.75, h + 3, h + 8, 0, tone(gold, 4, 5));  // the inscription
    for (double s = 0.3; s < 0.72; s += 0.07) {
        int32_t x, y;
        face_point(g, attic, lit, s, h + 5, &x, &y);
        art_fill_rect(im, x, y - 2, 2, 2, tone({12, 9, 4}));
    }
}

}  // namespace

void art_squares(ArtImage& image) {
    if (image.group == IMAGE_GROUP_PLAZA && image.kind == ArtKind::Tile) {
        art_clear(image, ART_CLEAR);
        plaza(image);
        return;
    }
    if (image.group != IMAGE_GROUP_TRIUMPHAL_ARCH) return;
    // Images 0 and 2 are the arch for the road along each axis, 1 and 3 their chariots.
    if (image.kind == ArtKind::Sprite) {
        quadriga(image, image.index == 1);
        // Placed by the construction preview from fixed points of the arch.
        image.sprite_offset_x = int16_t(image.index == 1 ? 10 : 47);
        image.sprite_offset_y = int16_t(image.index == 1 ? 14 : 19);
        return;
    }
    if (image.kind != ArtKind::Tile || image.tiles != 3) return;
    art_clear(image, ART_CLEAR);
    arch(image, image.index == 0);
    // The chariot is the one animation frame, drawn on the attic.
    image.anim_frames = 1;
    image.anim_speed = 1;
    image.sprite_offset_x = 74;
    image.sprite_offset_y = int16_t(image.height - 127);
}
