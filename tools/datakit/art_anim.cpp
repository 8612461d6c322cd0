// The buildings' animation frames: what moves on a working building, drawn
// as small sprites the city view lays over its picture (the frames follow
// the building's image, and the image's offsets say where they go). Flags
// wave, smoke and steam rise, fires flicker, water jumps, wheels turn,
// workers swing their tools and the crowds on the venues' seats stand and
// cheer. Also the goods a workshop keeps in its yard and the mark over the
// warehouse chosen in its information window.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art.h"
#include "art_solids.h"
#include "graphics/image_groups.h"

namespace {

enum class Motion { Flag, Smoke, Steam, Fire, Jet, Crank, Stripes, Worker, Crowd, Wheel, Wine, Stalls, Hoist, Vane };
enum class Tool { None, Pick, Hammer, Saw, Spade, Pointer, Orator };

constexpr Rgb dark{5, 5, 6}, flame{31, 20, 3}, ember{28, 8, 2}, skin{27, 20, 14}, must{16, 4, 14};

// One animated picture: its group and the position of its still image, the
// frames after it, their speed class and whether they run back and forth;
// the motion, its colour and tool; and where it stands on the picture,
// from the centre of the footprint (dx, dy).
struct Anim {
    int group, base, frames;
    uint8_t speed, reverses;
    Motion motion;
    Rgb colour;
    Tool tool;
    int32_t dx, dy;
    bool mirror = false;  // the motion faces right instead of left
};

// The positions follow the pictures of art_civic.cpp and art_structures.cpp:
// the tops of the flag poles, the altars, chimneys, yards and seats there.
constexpr Anim anims[] = {
    {IMAGE_GROUP_WELL, 0, 4, 6, 0, Motion::Crank, {17, 11, 5}, Tool::None, 10, -20},
    {IMAGE_GROUP_PREFECTURE, 0, 4, 6, 0, Motion::Flag, {28, 4, 3}, Tool::None, 8, -42},
    {IMAGE_GROUP_ENGINEER_POST, 0, 4, 6, 1, Motion::Worker, {18, 14, 6}, Tool::Hammer, 0, 12, true},
    {IMAGE_GROUP_CLINIC, 0, 6, 8, 0, Motion::Smoke, {20, 20, 20}, Tool::None, 4, -24},
    {IMAGE_GROUP_BARBER, 0, 4, 8, 0, Motion::Stripes, {27, 4, 4}, Tool::None, -20, 8},
    {IMAGE_GROUP_HOSPITAL, 0, 6, 8, 0, Motion::Steam, {30, 30, 28}, Tool::None, 0, -14},
    {IMAGE_GROUP_SCHOOL, 0, 4, 10, 1, Motion::Worker, {8, 12, 24}, Tool::Pointer, -9, 6},
    {IMAGE_GROUP_LIBRARY, 0, 4, 6, 0, Motion::Flag, {6, 10, 24}, Tool::None, 10, -30},
    {IMAGE_GROUP_ACADEMY, 0, 4, 6, 0, Motion::Flag, {8, 20, 20}, Tool::None, 0, -41},
    {IMAGE_GROUP_ORACLE, 0, 6, 8, 0, Motion::Smoke, {14, 14, 17}, Tool::None, 0, 0},
    {IMAGE_GROUP_TEMPLE_FARM, 1, 4, 3, 0, Motion::Fire, {}, Tool::None, 0, 0},
    {IMAGE_GROUP_TEMPLE_SHIP, 1, 4, 3, 0, Motion::Fire, {}, Tool::None, 0, 0},
    {IMAGE_GROUP_TEMPLE_COMMERCE, 1, 4, 3, 0, Motion::Fire, {}, Tool::None, 0, 0},
    {IMAGE_GROUP_TEMPLE_WAR, 1, 4, 3, 0, Motion::Fire, {}, Tool::None, 0, 0},
    {IMAGE_GROUP_TEMPLE_LOVE, 1, 4, 3, 0, Motion::Fire, {}, Tool::None, 0, 0},
    {IMAGE_GROUP_THEATRE, 0, 4, 10, 0, Motion::Crowd, {}, Tool::None, 0, 0},
    {IMAGE_GROUP_AMPHITHEATRE, 0, 4, 10, 0, Motion::Crowd, {}, Tool::None, 0, 0},
    {IMAGE_GROUP_COLOSSEUM, 0, 4, 10, 0, Motion::Crowd, {}, Tool::None, 0, 0},
    {IMAGE_GROUP_FORUM, 0, 4, 12, 1, Motion::Worker, {28, 27, 24}, Tool::Orator, 6, 13},
    {IMAGE_GROUP_GOV_PALACE_SMALL, 0, 4, 6, 0, Motion::Flag, {18, 4, 20}, Tool::None, 0, 0},
    {IMAGE_GROUP_MISSION_POST, 0, 4, 6, 0, Motion::Flag, {26, 4, 4}, Tool::None, 0, 0},
    {IMAGE_GROUP_QUARRY, 0, 4, 6, 1, Motion::Worker, {20, 16, 10}, Tool::Pick, -4, 10},
    {IMAGE_GROUP_MINE, 0, 4, 6, 1, Motion::Worker, {14, 12, 10}, Tool::Pick, 18, 2},
    {IMAGE_GROUP_TIMBER_YARD, 0, 4, 5, 1, Motion::Worker, {10, 16, 8}, Tool::Saw, 20, 14},
    {IMAGE_GROUP_CLAY_PIT, 0, 4, 6, 1, Motion::Worker, {22, 16, 10}, Tool::Spade, 14, 12},
    {IMAGE_GROUP_GLADIATOR_PIT, 0, 4, 5, 1, Motion::Worker, {24, 8, 6}, Tool::Hammer, -16, 10},
    {IMAGE_GROUP_LION_PIT, 0, 4, 6, 1, Motion::Worker, {20, 14, 6}, Tool::Pointer, -14, 10},
    {IMAGE_GROUP_ACTOR_PIT, 0, 4, 8, 1, Motion::Worker, {26, 6, 10}, Tool::Orator, 8, 10},
    {IMAGE_GROUP_CHARIOT_PIT, 0, 4, 5, 1, Motion::Worker, {14, 12, 8}, Tool::Hammer, 16, 10},
    {IMAGE_GROUP_MILITARY_ACADEMY, 0, 4, 6, 0, Motion::Flag, {26, 4, 4}, Tool::None, 0, -40},
    {IMAGE_GROUP_WINE_WORKSHOP, 0, 12, 8, 0, Motion::Wine, must, Tool::None, 0, 0},
    {IMAGE_GROUP_OIL_WORKSHOP, 0, 4, 6, 0, Motion::Wheel, {19, 18, 16}, Tool::None, 0, 0},
    {IMAGE_GROUP_WEAPONS_WORKSHOP, 0, 4, 4, 1, Motion::Worker, {14, 10, 8}, Tool::Hammer, 0, 0},
    {IMAGE_GROUP_FURNITURE_WORKSHOP, 0, 4, 5, 1, Motion::Worker, {20, 16, 8}, Tool::Saw, 0, 0},
    {IMAGE_GROUP_POTTERY_WORKSHOP, 0, 4, 3, 0, Motion::Fire, {}, Tool::None, 0, 0},
    {IMAGE_GROUP_MARKET, 0, 4, 12, 1, Motion::Stalls, {}, Tool::None, 0, 0},
    {IMAGE_GROUP_MARKET_DESIRABLE, 0, 4, 12, 1, Motion::Stalls, {}, Tool::None, 0, 0},
    {IMAGE_GROUP_BATHS, 0, 4, 8, 0, Motion::Steam, {30, 30, 30}, Tool::None, 0, 0},
    {IMAGE_GROUP_BATHS_WORKING_DESIRABLE, 0, 4, 8, 0, Motion::Steam, {30, 30, 30}, Tool::None, 0, 0},
    {IMAGE_GROUP_DOCK_FACING_0, 0, 4, 6, 1, Motion::Hoist, {17, 11, 5}, Tool::None, 0, 0},
    {IMAGE_GROUP_DOCK_FACING_1, 0, 4, 6, 1, Motion::Hoist, {17, 11, 5}, Tool::None, 0, 0},
    {IMAGE_GROUP_DOCK_FACING_2, 0, 4, 6, 1, Motion::Hoist, {17, 11, 5}, Tool::None, 0, 0},
    {IMAGE_GROUP_DOCK_FACING_3, 0, 4, 6, 1, Motion::Hoist, {17, 11, 5}, Tool::None, 0, 0},
    {IMAGE_GROUP_FOUNTAIN_61_UP, 0, 3, 4, 0, Motion::Jet, {}, Tool::None, 0, -16},
    {IMAGE_GROUP_FOUNTAIN_UP_TO_20, 0, 3, 4, 0, Motion::Jet, {}, Tool::None, 0, -16},
    {IMAGE_GROUP_FOUNTAIN_21_TO_40, 0, 3, 4, 0, Motion::Jet, {}, Tool::None, 0, -16},
    {IMAGE_GROUP_FOUNTAIN_41_TO_60, 0, 3, 4, 0, Motion::Jet, {}, Tool::None, 0, -16},
};

const Anim* anim_of(int group, int index) {
    for (const Anim& a : anims)
        if (a.group == group && index >= a.base && index <= a.base + a.frames) return &a;
    return nullptr;
}

// ---- where the motion stands on the building's picture ---------------------

struct Point {
    int32_t x, y;
};

// The topmost drawn pixel of the picture between columns x0 and x1.
Point highest_point(const ArtImage& im, int32_t x0, int32_t x1) {
    for (int32_t y = 0; y < im.height; y++)
        for (int32_t x = std::max(0, x0); x <= std::min(im.width - 1, x1); x++)
            if (im.pixels[size_t(y) * size_t(im.width) + size_t(x)] != ART_CLEAR) return {x, y + 1};
    return {im.width / 2, im.height / 2};
}

// The point of the still picture the motion's anchor goes to. Most are the
// table's offsets from the footprint's centre; the rest follow the picture's
// own layout, as art_civic.cpp and art_structures.cpp draw it.
Point place_of(const ArtImage& im, const Anim& a) {
    const Ground g = ground_of(im);
    switch (a.group) {
    case IMAGE_GROUP_PREFECTURE: return {g.cx + 8, g.cy - 8 - 34};  // the tower's banner
    case IMAGE_GROUP_GOV_PALACE_SMALL: {
        const Ground in = inner(g, 3);
        return {in.cx, in.cy - in.hh / 2 - 14};
    }
    case IMAGE_GROUP_MISSION_POST: return {g.cx + g.hw / 2, g.cy};
    case IMAGE_GROUP_LIBRARY: return highest_point(im, g.cx - g.hw / 3, g.cx + g.hw / 3);  // the roof's peak
    case IMAGE_GROUP_ACADEMY: {
        const Ground in = inner(g, 3);
        return {in.cx, in.cy - 14 - 14 - in.hw / 4 - 3};  // on the dome's finial
    }
    case IMAGE_GROUP_ORACLE: {
        const Ground in = inner(g, 3);
        return {in.cx + 2, in.cy + in.hh - 6 - 13};  // above the tripod's puff
    }
    case IMAGE_GROUP_ENGINEER_POST: {
        const Ground in = inner(g, 4, 4, -2);
        return {in.cx + 2, in.cy + 6};
    }
    case IMAGE_GROUP_CLINIC:
    case IMAGE_GROUP_BARBER: {
        const Ground in = inner(g, a.group == IMAGE_GROUP_BARBER ? 4 : 3, 0, a.group == IMAGE_GROUP_BARBER ? -2 : 0);
        return {in.cx + a.dx, in.cy + a.dy + (a.group == IMAGE_GROUP_BARBER ? 2 : 0)};
    }
    case IMAGE_GROUP_HOSPITAL:
    case IMAGE_GROUP_SCHOOL: {
        const Ground in = inner(g, 3);
        return {in.cx + a.dx, in.cy + a.dy};
    }
    case IMAGE_GROUP_FORUM: {
        const Ground in = inner(g, 2);
        return {in.cx + a.dx, in.cy + a.dy};
    }
    case IMAGE_GROUP_TEMPLE_FARM:
    case IMAGE_GROUP_TEMPLE_SHIP:
    case IMAGE_GROUP_TEMPLE_COMMERCE:
    case IMAGE_GROUP_TEMPLE_WAR:
    case IMAGE_GROUP_TEMPLE_LOVE: {
        const Ground in = inner(g, 2);
        return {in.cx, in.cy + in.hh - 12 - 6};  // on the altar before the steps
    }
    case IMAGE_GROUP_WINE_WORKSHOP:
    case IMAGE_GROUP_OIL_WORKSHOP:
    case IMAGE_GROUP_WEAPONS_WORKSHOP:
    case IMAGE_GROUP_FURNITURE_WORKSHOP:
    case IMAGE_GROUP_POTTERY_WORKSHOP: {
        // The yard's work place in front of the workshop.
        const int32_t x = g.cx - g.hw / 2, y = g.cy + 6;
        switch (a.group) {
        case IMAGE_GROUP_WINE_WORKSHOP: return {x, y - 4};
        case IMAGE_GROUP_OIL_WORKSHOP: return {x, y - 4};
        case IMAGE_GROUP_WEAPONS_WORKSHOP: return {x + 7, y - 1};
        case IMAGE_GROUP_FURNITURE_WORKSHOP: return {x + 8, y + 2};
        default: return {x, y - 7};  // out of the kiln's top
        }
    }
    case IMAGE_GROUP_MARKET:
    case IMAGE_GROUP_MARKET_DESIRABLE: return {g.cx, g.cy + 2};
    case IMAGE_GROUP_DOCK_FACING_0:
    case IMAGE_GROUP_DOCK_FACING_1:
    case IMAGE_GROUP_DOCK_FACING_2:
    case IMAGE_GROUP_DOCK_FACING_3: {
        // The tip of the crane's arm, which stands opposite the shed.
        const int dir = a.group == IMAGE_GROUP_DOCK_FACING_0 ? 0 : 1 + a.group - IMAGE_GROUP_DOCK_FACING_1;
        const int32_t dx[4] = {-g.hw / 3, g.hw / 3, g.hw / 3, -g.hw / 3}, dy[4] = {-g.hh / 3, -g.hh / 3, g.hh / 4, g.hh / 4};
        const int32_t x = g.cx - dx[dir], y = g.cy - 4 - dy[dir];
        return {x + (dir & 1 ? -16 : 16), y - 23};
    }
    case IMAGE_GROUP_BATHS:
    case IMAGE_GROUP_BATHS_WORKING_DESIRABLE: return {g.cx - 6, g.cy - 16};
    case IMAGE_GROUP_THEATRE: {
        const Ground in = inner(g, 2);
        return {in.cx, in.cy + 2};
    }
    case IMAGE_GROUP_AMPHITHEATRE: {
        const Ground in = inner(g, 3);
        return {in.cx, in.cy - 11};
    }
    case IMAGE_GROUP_COLOSSEUM: {
        const Ground in = inner(g, 3);
        return {in.cx, in.cy - 17};
    }
    default: return {g.cx + a.dx, g.cy + a.dy};
    }
}

// The size of a motion's sprites and their anchor point inside them.
struct Frame {
    int32_t w, h;
    Point anchor;
};

// The seats' half sizes of a venue, from its footprint as the venue is drawn.
Point seat_radii(int group, int tiles) {
    const int32_t hw = 30 * tiles - 1, hh = 15 * tiles;
    switch (group) {
    case IMAGE_GROUP_THEATRE: return {hw - 4 - 6, hh - 2 - 2};
    case IMAGE_GROUP_AMPHITHEATRE: return {hw - 6 - 4 - 2, hh - 3 - 2 - 1};
    default: return {(hw - 6) * 4 / 5 - 3, (hh - 3) * 4 / 5 - 2};
    }
}

Frame motion_frame(const Anim& a);

int tiles_of(int group) {
    switch (group) {
    case IMAGE_GROUP_THEATRE: return 2;
    case IMAGE_GROUP_AMPHITHEATRE: return 3;
    default: return 5;
    }
}

Frame frame_of(const Anim& a) {
    Frame f = motion_frame(a);
    if (a.mirror) f.anchor.x = f.w - 1 - f.anchor.x;
    return f;
}

Frame motion_frame(const Anim& a) {
    switch (a.motion) {
    case Motion::Flag: return {12, 18, {0, 17}};
    case Motion::Smoke: return {14, 26, {4, 25}};
    case Motion::Steam: return {16, 22, {8, 21}};
    case Motion::Fire: return {9, 12, {4, 11}};
    case Motion::Jet: return {11, 14, {5, 13}};
    case Motion::Crank: return {7, 7, {3, 3}};
    case Motion::Stripes: return {2, 14, {0, 13}};
    case Motion::Worker: return {16, 20, {8, 19}};
    case Motion::Crowd: {
        const Point r = seat_radii(a.group, tiles_of(a.group));
        return {2 * r.x + 1, 2 * r.y + 16, {r.x, r.y + 12}};
    }
    case Motion::Wheel: return {16, 14, {8, 9}};
    case Motion::Wine: return {30, 24, {8, 15}};
    case Motion::Stalls: return {64, 28, {32, 18}};
    case Motion::Hoist: return {9, 26, {4, 0}};
    case Motion::Vane: return {24, 24, {12, 19}};
    }
    return {1, 1, {0, 0}};
}

// ---- the motions ------------------------------------------------------------

// Frame f (1..n) of each motion, drawn round the anchor (ax, ay).

void waving_flag(ArtImage& im, Point p, int f, Rgb c) {
    art_fill_rect(im, p.x, p.y - 16, 1, 17, tone(wood));
    art_disc(im, p.x, p.y - 16, 1, tone(gold));
    // Always covers the still picture's cloth (1..6, 14..11 above the foot).
    for (int32_t k = 0; k < 10; k++) {
        const double wave = std::sin((k - 2.0 * f) * 3.14159265 / 4.0);
        const int32_t s = int32_t(std::lround(wave));
        const int32_t top = p.y - 15 + s, len = k < 7 ? 6 : 6 - (k - 6);
        const uint16_t col = wave > 0.3 ? tone(c, 3, 4) : wave < -0.3 ? tone(c, 6, 5) : tone(c);
        art_fill_rect(im, p.x + 1 + k, top, 1, len, col);
    }
}

void rising_smoke(ArtImage& im, Point p, int f, int n, Rgb c, bool steam) {
    // Three puffs climb, swell and drift with the wind; each frame moves them
    // a sixth of the way to the next.
    for (int k = 0; k < 3; k++) {
        const int32_t t = ((f - 1) + k * n / 3) % n;  // 0..n-1 of this puff's climb
        const int32_t rise = 2 + t * (steam ? 16 : 20) / n, r = (steam ? 1 : 2) + t * 3 / n;
        // Each puff its own: the second a little fuller, the third blown further.
        const int32_t x = p.x + (steam ? (t % 2) * 2 - 1 + (k - 1) * 3 : t * (4 + k) / n), y = p.y - rise;
        const uint16_t col = tone(steam ? Rgb{30, 30, 30} : c, t < n / 2 ? 1 : 5, t < n / 2 ? 1 : 6);
        if (steam) {
            art_fill_rect(im, x, y - r, 1, 2 * r + 1, col);
            art_fill_rect(im, x + 1, y - r + 1, 1, 2 * r, tone({28, 30, 31}));
        } else {
            art_disc(im, x, y, r + (k == 1 && t > 0), col);
            art_disc(im, x - 1, y - 1, r / 2, tone(c, 6, 5));  // lit from the left
        }
    }
}

void flames(ArtImage& im, Point p, int f) {
    const int32_t tall[4] = {8, 10, 7, 9}, lean[4] = {0, 1, -1, 1};
    const int32_t h = tall[(f - 1) % 4], l = lean[(f - 1) % 4];
    art_triangle(im, p.x - 4, p.y, p.x + 4, p.y, p.x + l, p.y - h, tone(ember));
    art_triangle(im, p.x - 2, p.y, p.x + 2, p.y, p.x + l, p.y - h + 3, tone(flame));
    art_put(im, p.x - l, p.y - h - 1 + (f % 2), tone(flame, 4, 5));
    art_fill_rect(im, p.x - 1, p.y - 2, 3, 2, tone({31, 30, 18}));
}

void water_jet(ArtImage& im, Point p, int f) {
    // The jet leaps higher each frame and falls back in drops round it.
    const int32_t h = 6 + 3 * f;
    const uint16_t jet = tone({22, 26, 31}), drop = tone({26, 29, 31});
    art_fill_rect(im, p.x, p.y - h, 1, h, jet);
    art_fill_rect(im, p.x + 1, p.y - h + 2, 1, h - 2, tone(water, 5, 4));
    for (int k = 0; k < 2; k++) {
        const int32_t s = 2 + k * 2 + f % 2;
        art_put(im, p.x - s, p.y - h / 2 + s + k, drop);
        art_put(im, p.x + 1 + s, p.y - h / 2 + s + k + 1, drop);
    }
}

void crank(ArtImage& im, Point p, int f) {
    const int32_t dx[4] = {0, 3, 0, -3}, dy[4] = {-3, 0, 3, 0};
    const int k = (f - 1) % 4;
    art_line(im, p.x, p.y, p.x + dx[k], p.y + dy[k], 1, tone(wood, 5, 4));
    art_put(im, p.x + dx[k], p.y + dy[k], tone(dark, 4, 1));
    art_put(im, p.x, p.y, tone(stone));
}

void stripes(ArtImage& im, Point p, int f, Rgb c) {
    // The barber's pole: its red and white bands climb as it turns.
    for (int32_t k = 0; k < 14; k++)
        art_fill_rect(im, p.x, p.y - k, 2, 1, ((k + f) / 2) % 2 ? tone(marble) : tone(c));
}

// A worker at his trade, feet at p, facing left (towards his work), his arms
// and tool in the pose of frame f: raised, half way, down and striking.
void worker(ArtImage& im, Point p, int f, Rgb tunic, Tool tool) {
    const int32_t x = p.x, y = p.y;
    const uint16_t cloth = tone(tunic), shade = tone(tunic, 3, 4), face = tone(skin), outline = tone(dark);
    art_fill_rect(im, x - 1, y - 4, 1, 4, tone(skin, 4, 5));  // legs
    art_fill_rect(im, x + 1, y - 4, 1, 4, tone(skin, 4, 5));
    art_fill_rect(im, x - 2, y - 10, 5, 7, cloth);
    art_fill_rect(im, x + 1, y - 10, 2, 7, shade);
    art_fill_rect(im, x - 1, y - 14, 3, 4, face);
    art_fill_rect(im, x - 1, y - 15, 3, 1, tone({8, 5, 3}));
    art_put(im, x - 1, y - 13, outline);
    const int k = (f - 1) % 4;
    const Point sh{x - 1, y - 9};  // the shoulder
    switch (tool) {
    case Tool::Pick:
    case Tool::Hammer:
    case Tool::Spade: {
        // The arm's end swings from over the head to the ground in front.
        const Point hands[4] = {{x + 1, y - 17}, {x - 4, y - 15}, {x - 6, y - 9}, {x - 7, y - 5}};
        const Point h = hands[k];
        art_line(im, sh.x, sh.y, h.x, h.y, 1, face);
        const Point heads[4] = {{x + 3, y - 19}, {x - 6, y - 19}, {x - 10, y - 9}, {x - 10, y - 2}};
        const Point t = heads[k];
        art_line(im, h.x, h.y, t.x, t.y, 1, tone(wood, 4, 3));
        const uint16_t iron = tone({20, 20, 22});
        if (tool == Tool::Pick) {
            art_line(im, t.x - 2, t.y - (k < 2 ? 0 : 1), t.x + 2, t.y + (k < 2 ? 1 : 0), 1, iron);
        } else if (tool == Tool::Hammer) {
            art_fill_rect(im, t.x - 1, t.y - 1, 3, 3, iron);
            if (k == 3) {  // sparks off the anvil
                art_put(im, t.x - 2, t.y - 3, tone(flame));
                art_put(im, t.x + 2, t.y - 4, tone(flame));
                art_put(im, t.x, t.y - 5, tone({31, 30, 18}));
            }
        } else {
            art_fill_rect(im, t.x - 1, t.y - 1, 3, 4, iron);
            if (k == 3) art_fill_rect(im, t.x - 3, t.y + 1, 2, 1, tone({19, 14, 8}));
        }
        break;
    }
    case Tool::Saw: {
        // Both hands on the saw, pushed and drawn along the cut.
        const int32_t reach = 3 + 2 * k;
        art_line(im, sh.x, sh.y, x - reach, y - 7, 1, face);
        art_fill_rect(im, x - reach - 9, y - 7, 9, 2, tone({22, 22, 24}));
        for (int32_t i = 0; i < 9; i += 2) art_put(im, x - reach - 9 + i, y - 5, tone({14, 14, 16}));
        art_put(im, x - 10, y - 4 - (k % 2), tone(sand));  // sawdust
        break;
    }
    case Tool::Pointer: {
        // The teacher's arm and rod rise towards the board and fall.
        const Point h[4] = {{x - 5, y - 9}, {x - 5, y - 11}, {x - 5, y - 13}, {x - 4, y - 15}};
        art_line(im, sh.x, sh.y, h[k].x, h[k].y, 1, face);
        art_line(im, h[k].x, h[k].y, h[k].x - 4, h[k].y - 2 - k, 1, tone(wood, 4, 3));
        break;
    }
    case Tool::Orator: {
        // Both arms up as the speaker warms to his theme.
        const int32_t up = 2 + 2 * k;
        art_line(im, x - 2, y - 9, x - 4, y - 8 - up, 1, face);
        art_line(im, x + 2, y - 9, x + 4, y - 8 - up, 1, face);
        art_put(im, x - 4, y - 9 - up, face);
        break;
    }
    case Tool::None: break;
    }
}

// The crowd in the seats: heads round the rows of a half ring (the theatre)
// or a full ring, every fourth one standing with arms up, a different
// quarter in each frame.
void crowd(ArtImage& im, Point p, int f, int group) {
    const Point r = seat_radii(group, tiles_of(group));
    const bool ring = group != IMAGE_GROUP_THEATRE;
    const Rgb tunics[6] = {{26, 24, 18}, {22, 6, 5}, {8, 12, 22}, {24, 20, 8}, {12, 18, 10}, {24, 14, 18}};
    const int rows = group == IMAGE_GROUP_COLOSSEUM ? 4 : 3;
    for (int row = 0; row < rows; row++) {
        // Rows from the top of the seats inwards, a head every five pixels.
        const int32_t rx = r.x * (9 - 2 * row) / 10, ry = r.y * (9 - 2 * row) / 10;
        const int count = int(rx * 6 / 5 / 2) * 2;
        for (int i = 0; i < count; i++) {
            const double t = (i + 0.5 * (row % 2)) * 2.0 * 3.14159265 / count;
            const int32_t x = p.x + int32_t(std::lround(rx * std::cos(t)));
            const int32_t y = p.y + int32_t(std::lround(ry * std::sin(t))) - 2 * row;
            if (!ring && y > p.y - 2) continue;  // the theatre's seats are only the back half
            if (ring && y > p.y + ry / 3) continue;  // the front rows are hidden by the wall
            const Rgb c = tunics[(i * 7 + row * 3) % 6];
            const bool up = (i + row + f) % 4 == 0;
            const int32_t lift = up ? 1 : 0;
            art_fill_rect(im, x - 1, y - 2 - lift, 3, 3, tone(c));
            art_fill_rect(im, x - 1, y - 4 - lift, 2, 2, tone(skin));
            if (up) {
                art_put(im, x - 2, y - 5, tone(skin));
                art_put(im, x + 2, y - 5, tone(skin));
            }
        }
    }
}

void press_wheel(ArtImage& im, Point p, int f) {
    // The oil press's millstone rolls round the basin on its beam.
    const double a = (f - 1) * 3.14159265 / 2.0 + 0.4;
    const int32_t sx = p.x + int32_t(std::lround(5 * std::cos(a))), sy = p.y + int32_t(std::lround(3 * std::sin(a)));
    art_line(im, p.x, p.y - 2, sx, sy - 2, 1, tone(wood, 5, 4));
    art_ellipse(im, sx, sy - 2, 3, 3, tone(stone, 6, 5));
    art_ellipse(im, sx, sy - 2, 1, 1, tone(stone, 3, 5));
    art_put(im, p.x - 4 + f, p.y + 1, tone({22, 22, 8}));  // the oil running out
}

// The wine workshop's frames: 1..3 the vat fills with grapes; 4..8 the
// treader stamps them; 9..12 the amphoras fill one by one.
void wine(ArtImage& im, Point p, int f) {
    const uint16_t grapes = tone(must), juice = tone({20, 4, 10});
    if (f <= 3) {
        art_ellipse(im, p.x, p.y - 1, 2 + 1 * f, 1 + f / 2, grapes);
        for (int k = 0; k < f + 1; k++) art_put(im, p.x - 2 + 2 * k, p.y - 2 - k % 2, tone(must, 5, 4));
        return;
    }
    art_ellipse(im, p.x, p.y - 1, 6, 3, juice);
    if (f <= 8) {
        // The treader, knee up on one side and then the other.
        const int k = (f - 4) % 2;
        const int32_t x = p.x, y = p.y - 1;
        art_fill_rect(im, x - 1, y - 3 - (k ? 2 : 0), 1, 3, tone(skin, 4, 5));
        art_fill_rect(im, x + 1, y - 3 - (k ? 0 : 2), 1, 3, tone(skin, 4, 5));
        art_fill_rect(im, x - 2, y - 10, 5, 6, tone({26, 24, 18}));
        art_fill_rect(im, x + 1, y - 10, 2, 6, tone({20, 18, 14}));
        art_fill_rect(im, x - 1, y - 14, 3, 4, tone(skin));
        // Arms out for balance, a little higher at each step of the loop.
        const int32_t arm = 10 + (f - 4);
        art_line(im, x - 2, y - 9, x - 4, y - arm, 1, tone(skin));
        art_line(im, x + 2, y - 9, x + 4, y - arm, 1, tone(skin));
        if (f % 2) art_put(im, x + 5, y - 1, juice);  // a splash
        return;
    }
    // Amphoras of new wine beside the vat, one more in each frame.
    for (int k = 0; k < f - 8; k++) {
        const int32_t x = p.x + 10 + 4 * k, y = p.y + 6 - k;
        art_disc(im, x, y - 3, 2, tone({24, 10, 6}));
        art_fill_rect(im, x - 1, y - 7, 2, 3, tone({24, 10, 6}, 4, 5));
        art_put(im, x, y - 7, juice);
    }
}

// People going from stall to stall in the market's court.
void stalls(ArtImage& im, Point p, int f) {
    const Rgb dresses[4] = {{24, 14, 18}, {8, 12, 22}, {26, 24, 18}, {22, 6, 5}};
    for (int k = 0; k < 4; k++) {
        const int32_t step = (f - 1) * 3;
        const int32_t x = p.x + (k % 2 ? 1 : -1) * (6 + step) + (k / 2 ? 4 : -4), y = p.y + (k / 2 ? 4 : -2) + (k % 2 ? -1 : 1) * step / 2;
        art_fill_rect(im, x - 1, y - 7, 3, 6, tone(dresses[k]));
        art_fill_rect(im, x, y - 7, 2, 6, tone(dresses[k], 3, 4));
        art_fill_rect(im, x - 1, y - 1, 1, 1, tone(skin, 4, 5));
        art_fill_rect(im, x + 1, y - 1 + (f + k) % 2, 1, 1, tone(skin, 4, 5));
        art_fill_rect(im, x - 1, y - 10, 3, 3, tone(skin));
        if (k % 2 == 0) art_fill_rect(im, x - 2, y - 12, 5, 2, tone(thatch));  // a basket on the head
    }
}

// A load of goods on the crane's rope, let down to the ship and drawn up.
void hoist(ArtImage& im, Point p, int f) {
    const int32_t drop = 5 + 4 * f;
    art_fill_rect(im, p.x, p.y, 1, drop, tone(dark, 3, 1));
    art_fill_rect(im, p.x - 3, p.y + drop, 7, 5, tone(wood, 6, 5));
    art_frame_rect(im, p.x - 3, p.y + drop, 7, 5, tone(wood, 2, 3));
    art_fill_rect(im, p.x - 2, p.y + drop + 1, 5, 1, tone(sand, 4, 5));  // sacks in the net
}

// The granary's weather vane on its cupola, turning with the wind: frame f
// points it a quarter further round.
void vane(ArtImage& im, Point p, int f) {
    const int32_t tipx[4] = {5, 0, -5, 0}, tipy[4] = {0, 2, 0, -2};
    const int k = (f - 1) % 4;
    const int32_t x = p.x - 1, y = p.y - 16;  // above the cupola's finial
    art_fill_rect(im, x, y, 1, 3, tone(dark, 3, 1));
    art_line(im, x - tipx[k], y - tipy[k], x + tipx[k], y + tipy[k], 1, tone(gold, 4, 5));
    art_put(im, x + tipx[k], y + tipy[k], tone(gold, 6, 5));  // the arrow's head
    art_disc(im, x - tipx[k], y - tipy[k], 1, tone(gold, 3, 4));  // its tail
}

void draw_frame(ArtImage& im, const Anim& a, int f) {
    const Frame fr = motion_frame(a);
    art_resize(im, fr.w, fr.h);
    art_clear(im, ART_CLEAR);
    const Point p = fr.anchor;
    struct Mirror {
        ArtImage& im;
        bool on;
        ~Mirror() {
            if (!on) return;
            for (int32_t y = 0; y < im.height; y++)
                std::reverse(im.pixels.begin() + y * im.width, im.pixels.begin() + (y + 1) * im.width);
        }
    } mirror{im, a.mirror};
    switch (a.motion) {
    case Motion::Flag: waving_flag(im, p, f, a.colour); break;
    case Motion::Smoke: rising_smoke(im, p, f, a.frames, a.colour, false); break;
    case Motion::Steam: rising_smoke(im, p, f, a.frames, a.colour, true); break;
    case Motion::Fire: flames(im, p, f); break;
    case Motion::Jet: water_jet(im, p, f); break;
    case Motion::Crank: crank(im, p, f); break;
    case Motion::Stripes: stripes(im, p, f, a.colour); break;
    case Motion::Worker: worker(im, p, f, a.colour, a.tool); break;
    case Motion::Crowd: crowd(im, p, f, a.group); break;
    case Motion::Wheel: press_wheel(im, p, f); break;
    case Motion::Wine: wine(im, p, f); break;
    case Motion::Stalls: stalls(im, p, f); break;
    case Motion::Hoist: hoist(im, p, f); break;
    case Motion::Vane: vane(im, p, f); break;
    }
}

// ---- the workshops' goods and the warehouse's mark ----------------------------

// The raw material waiting in a workshop's yard: grapes for wine, olives for
// oil, logs for furniture, iron for weapons, clay for pottery (the group's
// images 0..4 in that order: wine, oil, furniture, weapons, pottery).
void workshop_stock(ArtImage& im) {
    art_resize(im, 24, 16);
    art_clear(im, ART_CLEAR);
    const int32_t by = 14;
    auto basket = [&](int32_t x, int32_t y, Rgb fruit) {
        art_fill_rect(im, x - 4, y - 3, 9, 4, tone(thatch));
        art_fill_rect(im, x + 1, y - 3, 4, 4, tone(thatch, 3, 4));
        for (int32_t i = -3; i <= 3; i += 2) art_disc(im, x + i, y - 4, 1, tone(fruit, i < 0 ? 6 : 4, 5));
        art_put(im, x, y - 6, tone(fruit, 6, 5));
    };
    switch (im.index) {
    case 0:  // grapes
        basket(6, by, must);
        basket(16, by - 3, must);
        art_put(im, 17, by - 9, tone({8, 18, 6}));
        break;
    case 1:  // olives
        basket(6, by, {10, 14, 4});
        basket(16, by - 3, {6, 8, 4});
        break;
    case 2:  // logs
        for (int r = 0; r < 3; r++)
            for (int k = 0; k < 3 - r; k++) {
                const int32_t x = 3 + 6 * k + 3 * r, y = by - 1 - 4 * r;
                art_fill_rect(im, x + 1, y - 2, 8, 4, tone(wood));
                art_fill_rect(im, x + 1, y + 1, 8, 1, tone(wood, 3, 4));
                art_disc(im, x, y, 2, tone(sand, 4, 5));
                art_put(im, x, y, tone(wood));
            }
        break;
    case 3:  // iron bars
        for (int r = 0; r < 3; r++)
            for (int k = 0; k < 3 - r; k++) {
                const int32_t x = 3 + 6 * k + 3 * r, y = by - 1 - 3 * r;
                art_fill_rect(im, x, y - 2, 6, 3, tone({16, 16, 19}));
                art_fill_rect(im, x, y - 2, 6, 1, tone({23, 23, 26}));
                art_fill_rect(im, x + 5, y - 2, 1, 3, tone({10, 10, 12}));
            }
        break;
    default:  // lumps of clay
        for (int k = 0; k < 4; k++) {
            const int32_t x = 5 + 5 * k, y = by - 2 - (k % 2) * 3;
            art_ellipse(im, x, y, 3, 2, tone({24, 13, 7}));
            art_put(im, x - 1, y - 1, tone({28, 17, 10}));
        }
        art_ellipse(im, 12, by - 7, 3, 2, tone({22, 12, 6}));
        break;
    }
}

// The mark over the warehouse chosen in its information window: a banner on
// a pole showing a crate, under a gold finial.
void warehouse_mark(ArtImage& im) {
    art_resize(im, 24, 24);
    art_clear(im, ART_CLEAR);
    art_fill_rect(im, 4, 2, 2, 22, tone(wood));
    art_disc(im, 5, 2, 2, tone(gold));
    art_fill_rect(im, 6, 4, 15, 12, tone({8, 16, 26}));
    art_fill_rect(im, 6, 15, 15, 1, tone({5, 10, 18}));
    for (int32_t k = 0; k < 4; k++) art_put(im, 20 - k, 16 + k / 2, tone({5, 10, 18}));
    // The crate: a wooden box with its bands.
    art_fill_rect(im, 9, 6, 9, 8, tone(wood, 6, 5));
    art_frame_rect(im, 9, 6, 9, 8, tone(wood, 2, 3));
    art_line(im, 9, 6, 17, 13, 1, tone(wood, 2, 3));
    art_fill_rect(im, 9, 9, 9, 1, tone(gold, 4, 5));
}

// The water the placing preview shows over the baths' pool (the image just
// before the baths' group).
void baths_preview_water(ArtImage& im) {
    art_resize(im, 30, 16);
    art_clear(im, ART_CLEAR);
    for (int32_t y = 0; y < 16; y++)
        for (int32_t x = 0; x < 30; x++)
            if (std::abs(x - 15) * 8 + std::abs(y - 8) * 15 <= 120)
                art_put(im, x, y, (x + 2 * y) % 7 ? tone(water) : tone({22, 26, 31}));
}

// The granary: its cupola (image 1) and stock piles (2..5) are drawn by the
// city view at the picture's corner plus its offsets and at fixed places,
// and its frames follow them (6..9), laid where the cupola stands.
constexpr Anim granary_vane{IMAGE_GROUP_GRANARY, 5, 4, 12, 0, Motion::Vane, {}, Tool::None, 0, 0};

void granary(ArtImage& im) {
    if (im.index == 0 && im.kind == ArtKind::Tile) {
        // The cupola's foot on the roof's peak: 77, 11 from the corner, where
        // the view lays the frames.
        im.anim_frames = int16_t(granary_vane.frames);
        im.anim_speed = granary_vane.speed;
        im.sprite_offset_x = 77;
        im.sprite_offset_y = 11;
        return;
    }
    if (im.index > granary_vane.base && im.index <= granary_vane.base + granary_vane.frames && im.kind == ArtKind::Sprite)
        draw_frame(im, granary_vane, im.index - granary_vane.base);
}

}  // namespace

void art_anim(ArtImage& image) {
    if (image.group == IMAGE_GROUP_WORKSHOP_STOCK) {
        workshop_stock(image);
        return;
    }
    if (image.group == IMAGE_GROUP_WAREHOUSE_MARK) {
        warehouse_mark(image);
        return;
    }
    if (image.group == IMAGE_GROUP_GRANARY) {
        granary(image);
        return;
    }
    const Anim* a = anim_of(image.group, image.index);
    if (!a) {
        if (image.group == IMAGE_GROUP_MISSION_POST && image.kind == ArtKind::Sprite) baths_preview_water(image);
        return;
    }
    if (image.index == a->base) {
        if (image.kind != ArtKind::Tile) return;
        const Frame fr = frame_of(*a);
        const Point at = place_of(image, *a);
        image.anim_frames = int16_t(a->frames);
        image.anim_speed = a->speed;
        image.anim_reverses = a->reverses;
        image.sprite_offset_x = int16_t(at.x - fr.anchor.x);
        image.sprite_offset_y = int16_t(at.y - fr.anchor.y);
        return;
    }
    if (image.kind != ArtKind::Sprite) return;
    draw_frame(image, *a, image.index - a->base);
}
