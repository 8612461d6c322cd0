// Soldiers, defenders, rioters and missiles: small isometric people seen from
// above the south, one picture per view direction (0 up the screen's
// north-east, clockwise) and frame, with helmets, shields and weapons that
// tell the kinds apart; the ballista and the flying missiles by direction.
#include <cmath>
#include <cstdlib>
#include <utility>

#include "art.h"
#include "art_army.h"
#include "graphics/gfx_load.h"
#include "graphics/image_groups.h"

namespace {

// Screen step of each relative direction.
constexpr int dir_dx[8] = {1, 2, 1, 0, -1, -2, -1, 0};
constexpr int dir_dy[8] = {-1, 0, 1, 1, 1, 0, -1, -1};

enum class Weapon { None, Sword, Spear, Club };
enum class Pose { Walk, Fight, Throw, Dying, Shields, Rock };

struct Look {
    uint16_t tunic, skin, helmet, shield, crest;
    Weapon weapon;
    int mounted;  // 1 on a horse, 2 on a camel, 3 on an elephant
};

uint16_t dark() { return art_rgb(3, 3, 4); }

// A person lying on the ground: frame 0..6 from falling to flat.
void draw_fallen(ArtImage& im, const Look& l, int f, int ox, int oy) {
    int lean = f < 4 ? f : 4;
    int top = oy + 2 + 2 * lean;
    if (f >= 4) {
        art_fill_rect(im, ox + 1, oy + 13, 10, 3, l.tunic);
        art_fill_rect(im, ox + 1, oy + 13, 3, 3, l.helmet ? l.helmet : l.skin);
        art_fill_rect(im, ox + 8, oy + 15, 3, 1, dark());
        if (f >= 5) art_put(im, ox + 6, oy + 16, art_rgb(20, 2, 2));
        if (f >= 6) art_fill_rect(im, ox + 5, oy + 16, 3, 1, art_rgb(16, 1, 1));
        return;
    }
    art_fill_rect(im, ox + 4 + lean, top, 4, 3, l.skin);
    art_fill_rect(im, ox + 3 + lean, top + 3, 6, 14 - (top - oy) - 1 > 2 ? 14 - (top - oy) - 1 : 3, l.tunic);
}

// The beast a rider sits on, filling the picture's lower part: a horse
// (mounted 1, 16 x 18), a camel (2, 20 x 24) or an elephant with its howdah
// (3, 30 x 32). Returns the rider's place (ox, oy) on its back.
void draw_mount(ArtImage& im, int mounted, int d, int frame, bool fallen, int* ox, int* oy) {
    int face = dir_dx[d] >= 0 ? 1 : -1, step = frame % 2;
    if (mounted == 1) {
        // The horse: body across the picture, legs striding, head toward the facing.
        uint16_t horse = art_rgb(17, 11, 6), mane = art_rgb(8, 5, 3);
        if (fallen) {
            art_fill_rect(im, 2, 13, 12, 4, horse);
            art_fill_rect(im, face > 0 ? 13 : 0, 14, 3, 3, horse);
            *ox = 2, *oy = 0;
            return;
        }
        art_fill_rect(im, 2, 10, 12, 5, horse);
        art_fill_rect(im, 3 + step, 15, 1, 3, mane);
        art_fill_rect(im, 6 - step, 15, 1, 3, mane);
        art_fill_rect(im, 10 + step, 15, 1, 3, mane);
        art_fill_rect(im, 12 - step, 15, 1, 3, mane);
        int hx = face > 0 ? 13 : 0;
        art_fill_rect(im, hx, 7, 3, 4, horse);
        art_put(im, face > 0 ? 15 : 0, 8, dark());
        *ox = 2, *oy = -1;  // the rider sits on the horse's back
        return;
    }
    if (mounted == 2) {
        uint16_t hide = art_rgb(24, 18, 10), shade = art_rgb(17, 12, 6);
        if (fallen) {
            art_fill_rect(im, 2, 18, 15, 5, hide);
            art_fill_rect(im, 7, 16, 5, 2, shade);
            art_fill_rect(im, face > 0 ? 16 : 0, 19, 4, 3, hide);
            *ox = 4, *oy = 4;
            return;
        }
        art_fill_rect(im, 3, 13, 13, 4, hide);  // body and hump
        art_fill_rect(im, 6, 10, 6, 3, hide);
        art_fill_rect(im, 3, 16, 13, 1, shade);
        for (int k = 0; k < 4; k++) art_fill_rect(im, 4 + 3 * k + (k % 2 ? -step : step), 17, 1, 7, shade);
        int nx = face > 0 ? 15 : 2;  // the long neck up to the head
        art_fill_rect(im, nx, 8, 2, 6, hide);
        art_fill_rect(im, face > 0 ? 16 : 0, 7, 4, 2, hide);
        art_put(im, face > 0 ? 17 : 2, 7, dark());
        *ox = 3, *oy = -1;
        return;
    }
    uint16_t grey = art_rgb(15, 15, 16), shade = art_rgb(10, 10, 11), tusk = art_rgb(30, 30, 27);
    if (fallen) {
        art_fill_rect(im, 3, 22, 24, 8, grey);
        art_fill_rect(im, 3, 28, 24, 2, shade);
        art_fill_rect(im, face > 0 ? 24 : 0, 22, 6, 6, grey);
        art_put(im, face > 0 ? 27 : 2, 24, dark());
        *ox = 9, *oy = 12;
        return;
    }
    art_fill_rect(im, 5, 14, 20, 10, grey);  // the body
    art_fill_rect(im, 5, 22, 20, 2, shade);
    for (int k = 0; k < 4; k++) art_fill_rect(im, 6 + 5 * k + (k % 2 ? -step : step), 24, 3, 8, k % 2 ? shade : grey);
    int hx = face > 0 ? 23 : 1;  // the head, the ear and the trunk
    art_fill_rect(im, hx, 12, 6, 8, grey);
    art_fill_rect(im, face > 0 ? hx - 1 : hx + 4, 13, 3, 6, shade);
    art_fill_rect(im, face > 0 ? hx + 4 : hx, 19, 2, 8, grey);
    art_put(im, face > 0 ? hx + 3 : hx + 2, 20, tusk);
    art_put(im, face > 0 ? hx + 3 : hx + 2, 21, tusk);
    art_put(im, face > 0 ? hx + 3 : hx + 2, 14, dark());
    art_fill_rect(im, 9, 9, 12, 5, art_rgb(20, 12, 4));  // the howdah
    art_frame_rect(im, 9, 9, 12, 5, dark());
    *ox = 9, *oy = -2;
}

// How a direction is seen: from the front, half turned, from the side, half
// from behind, from behind. Directions 4..6 are drawn as the mirrors of 2..0.
enum class View { Front, FrontSide, Side, BackSide, Back };

View view_of(int d) {
    switch (d) {
        case 3: return View::Front;
        case 2: return View::FrontSide;
        case 1: return View::Side;
        case 0: return View::BackSide;
        default: return View::Back;
    }
}

// The weapon arm: forward while fighting or throwing, by the frame.
void draw_weapon(ArtImage& im, const Look& l, Pose pose, int d, int frame, int ox, int oy) {
    int hx = ox + 6 + 2 * dir_dx[d] / 2, hy = oy + 7;
    int reach = pose == Pose::Fight ? (frame % 3) + 1 : pose == Pose::Throw ? (frame < 3 ? -frame : frame - 2) : 0;
    int tx = hx + dir_dx[d] * (2 + reach), ty = hy + dir_dy[d] * (1 + reach / 2) - (pose == Pose::Throw ? 3 : 0);
    uint16_t steel = art_rgb(24, 24, 26), wood = art_rgb(18, 12, 5);
    switch (l.weapon) {
        case Weapon::Sword: art_line(im, hx, hy, tx, ty, 1, steel); break;
        case Weapon::Spear:
            art_line(im, hx - dir_dx[d], hy + 3, tx + dir_dx[d], ty - 4, 1, wood);
            art_put(im, tx + dir_dx[d], ty - 5, steel);
            break;
        case Weapon::Club: art_line(im, hx, hy, tx, ty - 1, 1, wood); break;
        case Weapon::None: break;
    }
}

// The person seen in direction d of 0..3 or 7 (facing right or straight up
// or down): legs striding along the way it goes in the turned views, the
// body narrower from the side, the face toward the facing and the back of
// the head (hair or helmet) away from it, the shield on the arm nearer the
// viewer, and the weapon behind the body when seen from behind.
void draw_person_facing(ArtImage& im, const Look& l, Pose pose, int d, int frame) {
    int ox = 0, oy = 0;
    if (l.mounted) draw_mount(im, l.mounted, d, frame, pose == Pose::Dying, &ox, &oy);
    if (pose == Pose::Dying) {
        draw_fallen(im, l, frame, ox, oy);
        return;
    }
    const View v = view_of(d);
    const bool behind = v == View::Back || v == View::BackSide;
    const bool turned = v == View::Side || v == View::FrontSide || v == View::BackSide;
    const uint16_t hair = l.helmet ? l.helmet : art_rgb(8, 5, 3), shade = art_rgb(2, 2, 3);
    if (behind) draw_weapon(im, l, pose, d, frame, ox, oy);
    if (!l.mounted) {
        const int walk = pose == Pose::Walk;
        if (turned) {
            // One leg ahead of the other, swapping through the walk.
            static constexpr int stride[4] = {-2, -1, 2, 1};
            const int s = walk ? stride[frame % 4] : 0;
            art_fill_rect(im, ox + 5 - s / 2 - (s < 0), oy + 12, 2, 5, art_rgb(9, 8, 8));
            art_fill_rect(im, ox + 5 + s / 2 + (s > 0), oy + 12, 2, 5, dark());
        } else {
            const int step = walk ? (frame % 4 < 2 ? 1 : -1) : 0;
            art_fill_rect(im, ox + 4 - (step > 0), oy + 12, 2, 5 - (step < 0), dark());
            art_fill_rect(im, ox + 6 + (step < 0), oy + 12, 2, 5 - (step > 0), dark());
        }
    }
    // The body, and its belt.
    const int bx = v == View::Side ? ox + 4 : ox + 3, bw = v == View::Side ? 5 : 6;
    // From behind the tunic's back is in its own shade.
    const uint16_t tunic = behind ? uint16_t((l.tunic >> 1) & 0x3DEF) + uint16_t((l.tunic >> 2) & 0x1CE7) : l.tunic;
    art_fill_rect(im, bx, oy + 5, bw, 7, tunic);
    art_frame_rect(im, bx, oy + 5, bw, 7, dark());
    art_fill_rect(im, bx + 1, oy + 9, bw - 2, 1, shade);
    // Head: skin, with hair or helmet over the back of it.
    art_fill_rect(im, ox + 4, oy + 1, 4, 4, l.skin);
    switch (v) {
        case View::Front:
            art_fill_rect(im, ox + 4, oy + 1, 4, l.helmet ? 2 : 1, hair);
            art_put(im, ox + 5, oy + 3, dark());
            art_put(im, ox + 6, oy + 3, dark());
            break;
        case View::FrontSide:
            art_fill_rect(im, ox + 4, oy + 1, 4, l.helmet ? 2 : 1, hair);
            art_fill_rect(im, ox + 4, oy + 1, 1, 3, hair);
            art_put(im, ox + 6, oy + 3, dark());
            art_put(im, ox + 7, oy + 3, dark());
            break;
        case View::Side:
            art_fill_rect(im, ox + 4, oy + 1, 4, l.helmet ? 2 : 1, hair);
            art_fill_rect(im, ox + 4, oy + 1, 2, 3, hair);
            art_put(im, ox + 7, oy + 3, dark());
            art_put(im, ox + 8, oy + 3, l.skin);  // the nose
            break;
        case View::BackSide:
            art_fill_rect(im, ox + 4, oy + 1, 3, 4, hair);
            art_fill_rect(im, ox + 7, oy + 1, 1, 2, hair);
            break;
        case View::Back:
            art_fill_rect(im, ox + 4, oy + 1, 4, 4, hair);
            art_fill_rect(im, ox + 5, oy + 4, 2, 1, l.skin);  // the neck
            break;
    }
    if (l.helmet && l.crest) {
        if (turned) art_fill_rect(im, ox + 4, oy + 0, 4, 1, l.crest);  // the crest runs front to back
        else art_fill_rect(im, ox + 5, oy + 0, 2, 1, l.crest);
    }
    // The shield on the arm nearer the viewer.
    if (l.shield) {
        if (pose == Pose::Shields) {
            art_fill_rect(im, ox + 2, oy + 0, 8, 4, l.shield);  // raised over the head
            art_frame_rect(im, ox + 2, oy + 0, 8, 4, dark());
        } else {
            static constexpr int at[5] = {7, 6, 6, 2, 1};  // by View
            const int sx = ox + at[int(v)], sw = v == View::Side ? 3 : 4;
            art_fill_rect(im, sx, oy + 6, sw, 6, l.shield);
            art_frame_rect(im, sx, oy + 6, sw, 6, dark());
            if (!behind) art_put(im, sx + 1, oy + 8, art_rgb(28, 24, 8));  // its boss
        }
    }
    if (!behind) draw_weapon(im, l, pose, d, frame, ox, oy);
    if (pose == Pose::Rock) {
        // Fists shaken in turn by an angry crowd rocking back and forth
        // (frames 0..7 from one side to the other), shouting on every other.
        const int k = frame % 8, left = k / 2, right = (7 - k) / 2;
        art_fill_rect(im, ox + 2, oy + 4 - left, 1, 3 + left, l.skin);
        art_fill_rect(im, ox + 9, oy + 4 - right, 1, 3 + right, l.skin);
        art_put(im, ox + 2, oy + 3 - left, dark());
        art_put(im, ox + 9, oy + 3 - right, dark());
        if (k % 2) art_fill_rect(im, ox + 5, oy + 4, 2, 1, art_rgb(12, 2, 2));
    }
}

void draw_person(ArtImage& im, const Look& l, Pose pose, int d, int frame) {
    const bool mirrored = d >= 4 && d <= 6;
    draw_person_facing(im, l, pose, mirrored ? 6 - d : d, frame);
    if (!mirrored) return;
    for (int32_t y = 0; y < im.height; y++)
        for (int32_t x = 0; x < im.width / 2; x++)
            std::swap(im.pixels[size_t(y * im.width + x)], im.pixels[size_t(y * im.width + im.width - 1 - x)]);
}

void frame_of(int index, int base, int* d, int* f) {
    *d = (index - base) % 8;
    *f = (index - base) / 8;
}

// The picture of a soldier on foot (mounted 0) or on his beast.
void person_sprite(ArtImage& im, int mounted) {
    static constexpr int16_t size[4][2] = {{12, 18}, {16, 18}, {20, 24}, {30, 32}};
    int m = mounted >= 0 && mounted < 4 ? mounted : 0;
    art_resize(im, size[m][0], size[m][1]);
    art_clear(im, ART_CLEAR);
    im.sprite_offset_x = static_cast<int16_t>(size[m][0] / 2);
    im.sprite_offset_y = static_cast<int16_t>(size[m][1] - 2);
}

// Groups of walking (0..95), acting (96.. by 8 directions) and dying pictures.
void soldier_group(ArtImage& im, const Look& l, Pose act, int act_frames, int dying_at, int shields_at) {
    person_sprite(im, l.mounted);
    int i = im.index, d, f;
    if (i < 96) {
        frame_of(i, 0, &d, &f);
        draw_person(im, l, Pose::Walk, d, f);
    } else if (shields_at && i >= shields_at && i < shields_at + 8) {
        draw_person(im, l, Pose::Shields, i - shields_at, 0);
    } else if (i >= dying_at && i < dying_at + 7) {
        draw_person(im, l, Pose::Dying, 0, i - dying_at);
    } else if (i < 96 + 8 * act_frames) {
        frame_of(i, 96, &d, &f);
        draw_person(im, l, act, d, f);
    } else {
        draw_person(im, l, Pose::Walk, i % 8, 0);
    }
}

void rioter_group(ArtImage& im) {
    Look l{art_rgb(14, 10, 6), art_rgb(27, 20, 14), 0, 0, 0, Weapon::Club, 0};
    person_sprite(im, 0);
    int i = im.index;
    if (i < 96) draw_person(im, l, Pose::Walk, i % 8, i / 8);
    else if (i < 104) draw_person(im, l, Pose::Dying, 0, i - 96 < 7 ? i - 96 : 6);
    else draw_person(im, l, Pose::Rock, 3, i - 104);
}

void ballista(ArtImage& im) {
    art_resize(im, 20, 16);
    art_clear(im, ART_CLEAR);
    im.sprite_offset_x = 10;
    im.sprite_offset_y = 12;
    int d = im.index % 8, f = im.index / 8;
    uint16_t wood = art_rgb(17, 11, 5), rope = art_rgb(26, 24, 18), steel = art_rgb(22, 22, 24);
    art_fill_rect(im, 6, 9, 8, 4, wood);  // the stand
    art_frame_rect(im, 6, 9, 8, 4, dark());
    int cx = 10, cy = 8;
    int ex = cx + 4 * dir_dx[d], ey = cy + 3 * dir_dy[d];
    art_line(im, cx - 2 * dir_dx[d], cy - 2 * dir_dy[d], ex, ey, 1, wood);  // the stock toward the target
    int px = -dir_dy[d], py = dir_dx[d];
    int pull = f < 4 ? f : 7 - f;
    if (pull < 0) pull = 0;
    art_line(im, cx + 4 * px, cy + 2 * py, cx - 4 * px, cy - 2 * py, 1, wood);  // the bow arms
    art_line(im, cx + 4 * px, cy + 2 * py, cx - pull * dir_dx[d], cy - pull * dir_dy[d], 1, rope);
    art_line(im, cx - 4 * px, cy - 2 * py, cx - pull * dir_dx[d], cy - pull * dir_dy[d], 1, rope);
    if (f == 0) art_put(im, ex, ey, steel);
}

// Sixteen flight directions (0 the map's north, clockwise, as the view
// draws them: north up-right, east down-right): javelins, arrows and bolts
// as shafts along the flight with their heads in front, an arrow's fletching
// behind, a bolt twice as thick.
void missile(ArtImage& im) {
    art_resize(im, 16, 16);
    art_clear(im, ART_CLEAR);
    im.sprite_offset_x = 8;
    im.sprite_offset_y = 8;
    const int kind = im.index / 16, d = im.index % 16;
    const double a = d * 3.14159265358979 / 8.0, mx = std::sin(a), my = -std::cos(a);
    double sx = 2 * mx - 2 * my, sy = mx + my;
    const double n = std::sqrt(sx * sx + sy * sy);
    sx /= n;
    sy /= n;
    const double half = kind == 0 ? 6.5 : kind == 1 ? 4.5 : 5.5;
    auto at = [&](double t, int32_t* x, int32_t* y) {
        *x = 8 + int32_t(std::lround(sx * t));
        *y = 8 + int32_t(std::lround(sy * t));
    };
    int32_t x0, y0, x1, y1, hx, hy;
    at(-half, &x0, &y0);
    at(half, &x1, &y1);
    at(half - 1.5, &hx, &hy);
    const uint16_t shaft = kind == 2 ? art_rgb(14, 9, 4) : art_rgb(20, 14, 7), iron = art_rgb(26, 26, 28);
    art_line(im, x0, y0, x1, y1, kind == 2 ? 2 : 1, shaft);
    art_line(im, hx, hy, x1, y1, kind == 2 ? 2 : 1, iron);  // the head
    if (kind == 1) {  // the fletching across the tail
        const int32_t px = int32_t(std::lround(-sy * 1.5)), py = int32_t(std::lround(sx * 1.5));
        art_put(im, x0 + px, y0 + py, art_rgb(28, 28, 28));
        art_put(im, x0 - px, y0 - py, art_rgb(28, 28, 28));
    }
}

}  // namespace

void art_army(ArtImage& image) {
    if (image.kind != ArtKind::Sprite) return;
    const uint16_t skin = art_rgb(27, 20, 14), red = art_rgb(24, 3, 3), bronze = art_rgb(24, 18, 6),
                   iron = art_rgb(18, 18, 20);
    switch (image.group) {
        case IMAGE_GROUP_LEGION_HEAVY:
            soldier_group(image, {red, skin, iron, red, art_rgb(28, 26, 4), Weapon::Sword, 0}, Pose::Fight, 6, 152, 144);
            return;
        case IMAGE_GROUP_LEGION_JAVELIN:
            soldier_group(image, {art_rgb(26, 22, 14), skin, bronze, 0, 0, Weapon::Spear, 0}, Pose::Throw, 6, 144, 0);
            return;
        case IMAGE_GROUP_LEGION_FAST:
            soldier_group(image, {art_rgb(8, 10, 22), skin, iron, art_rgb(6, 8, 20), 0, Weapon::Spear, 1}, Pose::Fight, 6,
                          144, 0);
            return;
        case IMAGE_GROUP_SENTRY:
            soldier_group(image, {art_rgb(20, 6, 6), skin, bronze, 0, 0, Weapon::Spear, 0}, Pose::Throw, 5, 136, 0);
            return;
        case IMAGE_GROUP_ENEMY_LEGION: {
            // The emperor's own legionaries: fighting first, then walking, then dying.
            Look l{art_rgb(20, 4, 16), skin, art_rgb(26, 22, 4), art_rgb(20, 4, 16), red, Weapon::Sword, 0};
            person_sprite(image, 0);
            int i = image.index;
            if (i < 48) draw_person(image, l, Pose::Fight, i % 8, i / 8);
            else if (i < 144) draw_person(image, l, Pose::Walk, i % 8, (i - 48) / 8);
            else if (i >= 152) draw_person(image, l, Pose::Dying, 0, i - 152);
            else draw_person(image, l, Pose::Walk, i % 8, 0);
            return;
        }
        case IMAGE_GROUP_CRIMINAL: rioter_group(image); return;
        case IMAGE_GROUP_BALLISTA: ballista(image); return;
        case IMAGE_GROUP_MISSILES: missile(image); return;
        default: return;
    }
}

// The second index, as the soldiers' and natives' actions read it: a walking
// band of 12 frames by 8 directions from each base, then the fighting,
// shooting and dying bands at their offsets. Natives and the northern tribes
// share the band from 201; the barbarian foot soldiers stand from 449, the
// eastern spearmen and archers from 601.
int art_enemy_picture(ArtImage& im) {
    const int id = im.index;
    if (id < 201 || id >= 800 || id == 448 || id == 600) return 0;
    im.kind = ArtKind::Sprite;
    person_sprite(im, 0);
    const uint16_t skin = art_rgb(27, 20, 14);
    if (id < 448) {
        // Warriors in hide and feathers with a spear and a hide shield.
        const Look l{art_rgb(16, 10, 4), art_rgb(22, 14, 8), 0, art_rgb(24, 20, 12), 0, Weapon::Spear, 0};
        if (id < 297) draw_person(im, l, Pose::Walk, (id - 201) % 8, (id - 201) / 8);
        else if (id < 393) draw_person(im, l, Pose::Fight, (id - 297) % 8, (id - 297) / 8);
        else if (id < 441) draw_person(im, l, Pose::Fight, (id - 393) % 8, (id - 393) / 8);
        else draw_person(im, l, Pose::Dying, 0, id - 441);
        const int d = (id - 201) % 8;  // on the same side of the head as it turns
        if (id < 441) art_fill_rect(im, d >= 4 && d <= 6 ? 6 : 5, 0, 1, 2, art_rgb(28, 4, 4));  // a feather
        return 1;
    }
    if (id < 600) {
        // Barbarian swordsmen: green tunics, horned iron helmets, round blue shields.
        const Look l{art_rgb(6, 16, 6), skin, art_rgb(16, 16, 18), art_rgb(4, 8, 22), 0, Weapon::Sword, 0};
        if (id < 545) draw_person(im, l, Pose::Walk, (id - 449) % 8, (id - 449) / 8);
        else if (id < 593) draw_person(im, l, Pose::Fight, (id - 545) % 8, (id - 545) / 8);
        else draw_person(im, l, Pose::Dying, 0, id - 593);
        if (id < 593) {
            art_put(im, 3, 0, art_rgb(28, 28, 24));  // the horns
            art_put(im, 8, 0, art_rgb(28, 28, 24));
        }
        return 1;
    }
    // Eastern soldiers in white and yellow with bronze helmets and long spears.
    const Look l{art_rgb(28, 26, 12), art_rgb(24, 16, 9), art_rgb(26, 18, 4), 0, art_rgb(4, 4, 20), Weapon::Spear, 0};
    if (id < 697) draw_person(im, l, Pose::Walk, (id - 601) % 8, (id - 601) / 8);
    else if (id < 745) draw_person(im, l, Pose::Throw, (id - 697) % 8, (id - 697) / 8);
    else if (id < 793) draw_person(im, l, Pose::Fight, (id - 745) % 8, (id - 745) / 8);
    else draw_person(im, l, Pose::Dying, 0, id - 793);
    return 1;
}

namespace {

// What sets a nation's warriors apart beyond their colours.
enum class Headgear { None, Horns, Crest, Feathers, Cloth, FurCap, Spikes, Cap };

struct Nation {
    Look foot, second;  // the foot soldiers from 449, the other kind from 601
    Headgear foot_hat, second_hat;
    int bow;  // the second kind shoots arrows
};

// Invader kind of each enemy nation, as the invasions pick their soldiers.
constexpr int nation_kind[GFX_ENEMY_NATIONS] = {0, 7, 7, 10, 8, 8, 9, 5, 6, 3, 3, 3, 2, 2, 4, 4, 4, 6, 1, 6};

Nation nation_look(int n) {
    const uint16_t skin = art_rgb(27, 20, 14), dark_skin = art_rgb(15, 9, 5), woad = art_rgb(12, 16, 26),
                   bronze = art_rgb(24, 18, 6), iron = art_rgb(18, 18, 20), red = art_rgb(24, 3, 3),
                   white = art_rgb(28, 28, 26), none = 0;
    switch (n) {
        case 0: return {{art_rgb(14, 9, 4), skin, iron, art_rgb(17, 11, 5), 0, Weapon::Club, 0},
                        {art_rgb(14, 9, 4), skin, 0, 0, 0, Weapon::Spear, 1}, Headgear::Horns, Headgear::FurCap, 0};
        case 1: return {{art_rgb(18, 4, 18), skin, bronze, red, art_rgb(28, 26, 24), Weapon::Sword, 0},
                        {white, skin, 0, 0, 0, Weapon::Spear, 0}, Headgear::Crest, Headgear::Cloth, 0};
        case 2: return {{art_rgb(6, 16, 8), woad, none, art_rgb(20, 12, 4), 0, Weapon::Sword, 0},
                        {art_rgb(6, 16, 8), woad, 0, 0, 0, Weapon::Spear, 0}, Headgear::Spikes, Headgear::Spikes, 0};
        case 3: return {{art_rgb(20, 20, 4), skin, none, art_rgb(6, 14, 6), 0, Weapon::Sword, 0},
                        {art_rgb(20, 20, 4), skin, 0, 0, 0, Weapon::Spear, 3}, Headgear::Spikes, Headgear::None, 1};
        case 4: return {{art_rgb(10, 8, 6), woad, none, art_rgb(14, 10, 6), 0, Weapon::Spear, 0},
                        {art_rgb(10, 8, 6), woad, 0, 0, 0, Weapon::Spear, 0}, Headgear::Spikes, Headgear::None, 0};
        case 5: return {{white, dark_skin, art_rgb(6, 10, 24), art_rgb(24, 20, 12), art_rgb(28, 24, 4), Weapon::Spear, 0},
                        {white, dark_skin, art_rgb(6, 10, 24), 0, 0, Weapon::Spear, 0}, Headgear::Cloth, Headgear::Cloth, 0};
        case 6: return {{art_rgb(22, 10, 4), skin, bronze, bronze, red, Weapon::Spear, 0},
                        {art_rgb(26, 22, 14), skin, 0, 0, 0, Weapon::Spear, 2}, Headgear::Crest, Headgear::Cloth, 1};
        case 7: return {{art_rgb(20, 16, 10), skin, bronze, art_rgb(8, 10, 20), 0, Weapon::Spear, 0},
                        {art_rgb(20, 16, 10), skin, 0, 0, 0, Weapon::Spear, 0}, Headgear::Feathers, Headgear::None, 1};
        case 8: return {{art_rgb(20, 8, 4), skin, none, art_rgb(4, 14, 10), 0, Weapon::Sword, 0},
                        {art_rgb(20, 8, 4), skin, 0, 0, 0, Weapon::Spear, 0}, Headgear::Spikes, Headgear::Spikes, 0};
        case 9: return {{art_rgb(10, 14, 20), skin, iron, art_rgb(22, 22, 20), 0, Weapon::Sword, 0},
                        {art_rgb(10, 14, 20), skin, iron, art_rgb(22, 22, 20), 0, Weapon::Spear, 1}, Headgear::None,
                        Headgear::None, 0};
        case 10: return {{art_rgb(16, 11, 6), skin, art_rgb(10, 7, 4), art_rgb(12, 8, 4), 0, Weapon::Club, 0},
                         {art_rgb(16, 11, 6), skin, art_rgb(10, 7, 4), 0, 0, Weapon::Sword, 1}, Headgear::FurCap,
                         Headgear::FurCap, 0};
        case 11: return {{art_rgb(16, 4, 4), skin, iron, art_rgb(22, 18, 4), 0, Weapon::Sword, 0},
                         {art_rgb(16, 4, 4), skin, iron, art_rgb(22, 18, 4), 0, Weapon::Spear, 1}, Headgear::None,
                         Headgear::None, 0};
        case 12: return {{art_rgb(6, 14, 6), skin, iron, art_rgb(20, 4, 4), 0, Weapon::Sword, 0},
                         {art_rgb(12, 12, 14), skin, iron, art_rgb(20, 4, 4), 0, Weapon::Spear, 0}, Headgear::None,
                         Headgear::Horns, 0};
        case 13: return {{art_rgb(22, 4, 4), skin, bronze, bronze, art_rgb(4, 4, 4), Weapon::Spear, 0},
                         {white, skin, bronze, art_rgb(6, 8, 22), art_rgb(28, 28, 28), Weapon::Spear, 0}, Headgear::Crest,
                         Headgear::Crest, 0};
        case 14: return {{art_rgb(24, 8, 4), skin, bronze, bronze, 0, Weapon::Spear, 0},
                         {art_rgb(24, 8, 4), skin, 0, 0, 0, Weapon::Spear, 1}, Headgear::Cap, Headgear::Cap, 1};
        case 15: return {{art_rgb(26, 24, 18), dark_skin, none, art_rgb(20, 16, 10), 0, Weapon::Spear, 0},
                         {art_rgb(26, 24, 18), dark_skin, 0, 0, 0, Weapon::Spear, 1}, Headgear::None, Headgear::None, 1};
        case 16: return {{art_rgb(6, 10, 22), skin, bronze, art_rgb(22, 20, 8), 0, Weapon::Sword, 0},
                         {art_rgb(6, 10, 22), skin, 0, 0, 0, Weapon::Spear, 1}, Headgear::Crest, Headgear::Cap, 1};
        case 17: return {{white, skin, art_rgb(10, 6, 4), red, 0, Weapon::Sword, 0},
                         {white, skin, 0, 0, 0, Weapon::Spear, 0}, Headgear::Cap, Headgear::None, 0};
        case 18: return {{art_rgb(22, 22, 24), skin, art_rgb(8, 10, 20), art_rgb(18, 12, 6), 0, Weapon::Spear, 0},
                         {art_rgb(22, 22, 24), skin, art_rgb(8, 10, 20), 0, 0, Weapon::Spear, 0}, Headgear::Cloth,
                         Headgear::Cloth, 0};
        default: return {{art_rgb(26, 22, 6), skin, art_rgb(20, 4, 4), art_rgb(6, 8, 22), 0, Weapon::Spear, 0},
                         {art_rgb(6, 8, 22), skin, art_rgb(20, 4, 4), 0, 0, Weapon::Spear, 0}, Headgear::Cap,
                         Headgear::Cap, 0};
    }
}

// The headgear over the head drawn by draw_person (at the rider's place when mounted).
void draw_headgear(ArtImage& im, const Look& l, Headgear h, int ox, int oy) {
    switch (h) {
        case Headgear::Horns:
            art_put(im, ox + 3, oy + 0, art_rgb(28, 28, 24));
            art_put(im, ox + 8, oy + 0, art_rgb(28, 28, 24));
            art_put(im, ox + 3, oy + 1, art_rgb(28, 28, 24));
            art_put(im, ox + 8, oy + 1, art_rgb(28, 28, 24));
            break;
        case Headgear::Crest: art_fill_rect(im, ox + 4, oy + 0, 4, 1, l.crest ? l.crest : art_rgb(24, 3, 3)); break;
        case Headgear::Feathers:
            art_fill_rect(im, ox + 4, oy - 0, 1, 2, art_rgb(28, 28, 28));
            art_fill_rect(im, ox + 7, oy - 0, 1, 2, art_rgb(28, 28, 28));
            break;
        case Headgear::Cloth:  // a cloth over the head and down the neck
            art_fill_rect(im, ox + 4, oy + 1, 4, 2, l.helmet ? l.helmet : art_rgb(28, 28, 26));
            art_fill_rect(im, ox + 3, oy + 2, 1, 4, l.helmet ? l.helmet : art_rgb(28, 28, 26));
            art_fill_rect(im, ox + 8, oy + 2, 1, 4, l.helmet ? l.helmet : art_rgb(28, 28, 26));
            break;
        case Headgear::FurCap: art_fill_rect(im, ox + 3, oy + 0, 6, 2, art_rgb(10, 7, 4)); break;
        case Headgear::Spikes:  // wild limed hair
            for (int x = 4; x < 8; x++) art_put(im, ox + x, oy + (x % 2), art_rgb(28, 24, 10));
            art_fill_rect(im, ox + 4, oy + 1, 4, 1, art_rgb(28, 24, 10));
            break;
        case Headgear::Cap:  // a soft cap bent forward
            art_fill_rect(im, ox + 4, oy + 1, 4, 1, l.helmet ? l.helmet : art_rgb(24, 3, 3));
            art_put(im, ox + 5, oy + 0, l.helmet ? l.helmet : art_rgb(24, 3, 3));
            break;
        case Headgear::None: break;
    }
}

// A bow held out toward the facing while shooting.
void draw_bow(ArtImage& im, int ox, int oy, int d, int frame) {
    int hx = ox + 6 + 3 * dir_dx[d], hy = oy + 6;
    uint16_t wood = art_rgb(16, 9, 3), string = art_rgb(26, 26, 24);
    art_line(im, hx, hy - 3, hx + (dir_dx[d] >= 0 ? 1 : -1), hy, 1, wood);
    art_line(im, hx + (dir_dx[d] >= 0 ? 1 : -1), hy, hx, hy + 3, 1, wood);
    int pull = frame < 3 ? frame : 5 - frame;
    art_line(im, hx, hy - 3, hx - (dir_dx[d] >= 0 ? pull : -pull), hy, 1, string);
    art_line(im, hx - (dir_dx[d] >= 0 ? pull : -pull), hy, hx, hy + 3, 1, string);
}

void nation_person(ArtImage& im, const Look& l, Headgear h, int bow, Pose pose, int d, int frame) {
    person_sprite(im, l.mounted);
    Look drawn = l;
    if (bow && pose == Pose::Throw) drawn.weapon = Weapon::None;
    draw_person(im, drawn, pose, d, frame);
    if (pose == Pose::Dying) return;
    int ox = 0, oy = 0;
    static constexpr int rider[4][2] = {{0, 0}, {2, -1}, {3, -1}, {9, -2}};
    if (l.mounted > 0 && l.mounted < 4) ox = rider[l.mounted][0], oy = rider[l.mounted][1];
    draw_headgear(im, l, h, ox, oy);
    if (bow && pose == Pose::Throw) draw_bow(im, ox, oy, d, frame);
}

// A band read as walking (12 x 8), then up to three acting bands of 6 x 8 and
// the 7 dying frames at the offsets the kind's soldiers use.
struct Band {
    int shoot, fight, dying;  // offsets from the base, -1 none
};

int band_picture(ArtImage& im, const Look& l, Headgear h, int bow, Band b, int k) {
    if (k < 0) return 0;
    if (k < 96) { nation_person(im, l, h, bow, Pose::Walk, k % 8, k / 8); return 1; }
    if (b.dying >= 0 && k >= b.dying && k < b.dying + 7) { nation_person(im, l, h, bow, Pose::Dying, 0, k - b.dying); return 1; }
    if (b.shoot >= 0 && k >= b.shoot && k < b.shoot + 48) {
        nation_person(im, l, h, bow, Pose::Throw, (k - b.shoot) % 8, (k - b.shoot) / 8);
        return 1;
    }
    if (b.fight >= 0 && k >= b.fight && k < b.fight + 48) {
        nation_person(im, l, h, bow, Pose::Fight, (k - b.fight) % 8, (k - b.fight) / 8);
        return 1;
    }
    return 0;
}

}  // namespace

int art_enemy_nation_picture(ArtImage& im, int nation) {
    const int id = im.index;
    if (nation < 0 || nation >= GFX_ENEMY_NATIONS) return art_enemy_picture(im);
    // The natives and the local tribes keep the band from 201 in every set.
    if (id < 449) return art_enemy_picture(im);
    if (id >= 800) return 0;
    im.kind = ArtKind::Sprite;
    const Nation n = nation_look(nation);
    const int kind = nation_kind[nation];
    // The foot soldiers from 449: the shooting foot soldiers of kind 1 shoot
    // from +96 and fight from +144, all others fight from +96.
    const Band foot = kind == 1 ? Band{96, 144, 192} : Band{-1, 96, 144};
    const int foot_end = 449 + (kind == 1 ? 199 : 151);
    if (id < foot_end) return band_picture(im, n.foot, n.foot_hat, 0, foot, id - 449);
    if (kind == 1 || id < 601) return 0;
    Band second{96, 144, 192};                                      // archers and javelin men
    if (kind == 2 || kind == 3) second = Band{-1, 96, 144};          // heavy foot and horsemen
    if (kind == 4 || kind == 9) second = Band{96, -1, 144};          // horse and camel archers
    if (kind == 10) second = Band{-1, -1, 104};                      // the elephants
    return band_picture(im, n.second, n.second_hat, n.bow, second, id - 601);
}
