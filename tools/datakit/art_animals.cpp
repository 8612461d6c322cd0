// The herds' animals: sheep, wolves and zebras as small four-legged bodies on
// the ground plane, seen from above the south. One picture per view direction
// (0 up the screen's north-east, clockwise) and frame, in the bands the
// animals' action reads: walking, the sheep's grazing and lying down, the
// wolves' lunging and resting, and the dying frames (one set, not turned).
#include <cmath>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

struct Beast {
    double length, radius, legs;  // body length and thickness, leg height
    double neck, head;            // head ahead of and above the shoulders; head size
    uint16_t coat, shade, dark, light;
    int woolly, striped, wolf;
};

struct Pose {
    double phase = 0;       // walking phase in turns (0..1)
    double stride = 0;      // leg swing in pixels
    double head_drop = 0;   // 0 head up, 1 nose on the ground
    double crouch = 0;      // 0 standing, 1 lying with folded legs
    double lunge = 0;       // 0..1 the front raised toward the prey
    int jaws = 0;           // mouth open
};

// The ground-plane direction of view direction d projected on the screen.
void axis_of(int d, double* ux, double* uy) {
    double a = (45.0 * d - 45.0) * 3.14159265358979 / 180.0;
    *ux = std::cos(a);
    *uy = std::sin(a) / 2;
}

void dot(ArtImage& im, double x, double y, uint16_t c) {
    art_put(im, int32_t(std::lround(x)), int32_t(std::lround(y)), c);
}

// A leg from the body down to the ground, as a two-pixel column.
void leg(ArtImage& im, double x, double top, double bottom, uint16_t c) {
    int32_t ix = int32_t(std::lround(x));
    for (int32_t y = int32_t(std::lround(top)); y <= int32_t(std::lround(bottom)); y++) art_put(im, ix, y, c);
}

// The body: a capsule along the axis, lit from above, with wool, stripes or a
// darker back by the beast's kind.
void body(ArtImage& im, const Beast& b, double ax, double ay, double bx, double by, double r, double ux) {
    int32_t x0 = int32_t(std::min(ax, bx) - r - 1), x1 = int32_t(std::max(ax, bx) + r + 1);
    int32_t y0 = int32_t(std::min(ay, by) - r - 1), y1 = int32_t(std::max(ay, by) + r + 1);
    double vx = bx - ax, vy = by - ay, vv = vx * vx + vy * vy;
    for (int32_t y = y0; y <= y1; y++)
        for (int32_t x = x0; x <= x1; x++) {
            double s = vv > 0 ? ((x - ax) * vx + (y - ay) * vy) / vv : 0.5;
            s = s < 0 ? 0 : s > 1 ? 1 : s;
            double cx = ax + s * vx, cy = ay + s * vy, dx = x - cx, dy = (y - cy) * 1.15;
            dx *= 0.85;  // a little broader than tall
            double dist = std::sqrt(dx * dx + dy * dy);
            if (dist > r) continue;
            double up = -dy / r;  // 1 on top, -1 underneath
            uint16_t c = up > 0.35 ? b.light : up < -0.45 ? b.shade : b.coat;
            if (dist > r - 0.8) c = b.shade;
            if (b.woolly && ((x * 3 + y * 5) % 7 == 0)) c = b.shade;
            if (b.striped) {
                // Stripes run round the body, across the axis.
                double along = s * std::sqrt(vv) + (ux < 0 ? 0.5 : 0);
                if (std::fmod(along, 2.2) < 0.9 && up < 0.9) c = b.dark;
            }
            if (b.wolf && up > 0.5) c = b.dark;  // the darker back
            art_put(im, x, y, c);
        }
}

// One standing, walking, grazing, lunging or lying animal facing d, its feet
// around (fx, fy).
void beast(ArtImage& im, const Beast& b, int d, const Pose& p, double fx, double fy) {
    double ux, uy;
    axis_of(d, &ux, &uy);
    double px = -uy * 2, py = ux / 2;  // across the body on the ground
    double plen = std::sqrt(px * px + py * py);
    if (plen > 0) { px /= plen; py /= plen; }
    py *= 0.5;
    double legs = b.legs * (1 - 0.8 * p.crouch);
    double h = legs + b.radius * 0.6;  // body centre above the ground
    double half = b.length / 2;
    double lift = p.lunge * 3;         // the front rises when lunging
    double ax = fx - ux * half, ay = fy - uy * half - h;                // hind
    double bx = fx + ux * half, by = fy + uy * half - h - lift;        // shoulders
    double w = b.radius * 0.55;
    // The legs: diagonal pairs swing together; the pair on the viewer's side
    // is drawn after the body.
    struct LegAt { double x, y, top; int near; };
    LegAt at[4];
    for (int k = 0; k < 4; k++) {
        int front = k < 2, side = k % 2 ? 1 : -1;
        double sw = std::sin(2 * 3.14159265358979 * (p.phase + ((front ^ (side > 0)) ? 0.5 : 0))) * p.stride;
        if (front && p.lunge > 0) sw = 2 * p.lunge;
        double t = front ? half * 0.8 : -half * 0.8;
        double gx = fx + ux * (t + sw) + px * side * w, gy = fy + uy * (t + sw) + py * side * w;
        double top = (front ? by : ay) + b.radius * 0.4 + py * side * w;
        at[k] = {gx, gy - (front ? lift : 0), top, py * side > 0 || (py == 0 && side > 0)};
    }
    uint16_t legc = b.woolly ? b.dark : b.striped ? b.coat : b.shade;
    for (const LegAt& l : at)
        if (!l.near) leg(im, l.x, l.top, l.y, b.dark);
    // The tail behind the hind.
    double tx = ax - ux * 2, ty = ay - uy * 2;
    if (b.wolf) {
        for (int i = 0; i < 4; i++) dot(im, tx - ux * i * 0.8, ty + i * 0.6, i < 3 ? b.coat : b.light);
    } else if (b.striped) {
        for (int i = 0; i < 4; i++) dot(im, tx - ux * 0.3 * i, ty + i, i == 3 ? b.dark : b.coat);
    } else {
        dot(im, tx, ty, b.coat);
    }
    bool head_behind = uy < -0.2;  // walking away: the head is hidden behind the body
    double nx = bx + ux * b.neck, ny = by + uy * b.neck - (1 - p.head_drop) * b.radius * 1.2 + p.head_drop * (h - 1);
    auto draw_head = [&]() {
        // The neck, then the head with its snout toward the facing.
        for (double s = 0; s <= 1; s += 0.2) {
            double x = bx + (nx - bx) * s, y = by + (ny - by) * s;
            art_disc(im, int32_t(std::lround(x)), int32_t(std::lround(y)), int32_t(b.head * 0.5),
                     b.woolly ? b.coat : b.striped ? b.coat : b.coat);
        }
        if (b.striped)  // the upright black mane
            for (double s = 0.2; s <= 0.8; s += 0.3) dot(im, bx + (nx - bx) * s, by + (ny - by) * s - b.head * 0.5, b.dark);
        uint16_t face = b.woolly ? b.dark : b.coat;
        int32_t hx = int32_t(std::lround(nx)), hy = int32_t(std::lround(ny));
        art_fill_rect(im, hx - 1, hy - 1, 3, 2, face);
        // The snout toward the facing, lower than the skull.
        int32_t sx = hx + (ux > 0.3 ? 2 : ux < -0.3 ? -2 : 0), sy = hy + (uy > 0.2 ? 1 : 0);
        art_fill_rect(im, sx - (ux < -0.3), sy, 2, 1, b.wolf ? b.coat : face);
        art_put(im, sx + (ux > 0.3 ? 1 : ux < -0.3 ? -1 : 0), sy, b.wolf || b.striped ? b.dark : face);
        if (p.jaws) {
            art_put(im, sx, sy + 1, b.dark);
            art_put(im, sx + (ux > 0 ? 1 : -1), sy + 1, art_rgb(26, 4, 4));
        }
        // Ears above the back of the skull, and an eye on the viewer's side.
        int32_t ex = hx - (ux > 0.3 ? 1 : ux < -0.3 ? -1 : 0);
        uint16_t ear = b.woolly ? b.dark : b.wolf ? b.dark : b.coat;
        if (b.woolly) {
            art_put(im, ex - 2, hy - 1, ear);
            art_put(im, ex + 2, hy - 1, ear);
        } else {
            art_put(im, ex - 1, hy - 2, ear);
            art_put(im, ex + 1, hy - 2, ear);
            if (b.wolf) art_put(im, ex - 1, hy - 3, ear);
        }
        if (!head_behind) art_put(im, hx + (ux > 0.3 ? 1 : ux < -0.3 ? -1 : 0), hy - 1, b.woolly ? art_rgb(28, 26, 20) : b.dark);
    };
    if (head_behind) draw_head();
    body(im, b, ax, ay, bx, by, b.radius, ux);
    for (const LegAt& l : at)
        if (l.near) leg(im, l.x, l.top, l.y, legc == b.coat ? b.shade : legc);
    if (b.striped)  // a zebra's legs are striped too: dark hooves
        for (const LegAt& l : at) dot(im, l.x, l.y, b.dark);
    if (!head_behind) draw_head();
}

// A dying animal, frame 0..6: it sinks onto its side, legs stiff, and bleeds.
void fallen(ArtImage& im, const Beast& b, int f, double fx, double fy) {
    if (f < 3) {
        Pose p;
        p.crouch = 0.35 * f;
        p.head_drop = 0.3 * f;
        beast(im, b, f % 2 ? 2 : 1, p, fx, fy);
        return;
    }
    // Lying on its side across the picture, seen from its back.
    double half = b.length / 2, r = b.radius * 0.9;
    double ax = fx - half, bx = fx + half, y = fy - r;
    if (f >= 4) {
        int pool = f == 4 ? 2 : f == 5 ? 3 : 4;
        for (int dx = -pool - 1; dx <= pool + 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                if (dx * dx + 4 * dy * dy <= (pool + 1) * (pool + 1))
                    art_put(im, int32_t(fx) + dx + 2, int32_t(fy) + dy, art_rgb(18, 2, 2));
    }
    for (int k = 0; k < 4; k++) {  // the stiff legs toward the viewer
        double x = fx + (k < 2 ? half * 0.7 : -half * 0.7) + (k % 2 ? 1.5 : -0.5);
        for (int i = 0; i < int(b.legs); i++) dot(im, x + i * 0.5, y + 1 + i * 0.4, b.dark);
    }
    body(im, b, ax, y, bx, y, r, 1);
    double nx = bx + 2, ny = y + 1;
    art_disc(im, int32_t(nx), int32_t(ny), int32_t(b.head * 0.6), b.woolly ? b.dark : b.coat);
    dot(im, nx + 2, ny + 1, b.dark);
    if (b.wolf || b.striped) dot(im, nx - 1, ny - 2, b.dark);
    dot(im, nx, ny - 1, b.woolly ? art_rgb(28, 26, 20) : b.dark);  // the closed eye
}

void canvas(ArtImage& im, int w, int h, int ox, int oy) {
    art_resize(im, w, h);
    art_clear(im, ART_CLEAR);
    im.sprite_offset_x = static_cast<int16_t>(ox);
    im.sprite_offset_y = static_cast<int16_t>(oy);
}

const Beast sheep_look{6, 2.8, 2.5, 1.5, 3, art_rgb(27, 26, 22), art_rgb(19, 18, 15), art_rgb(5, 4, 4),
                       art_rgb(30, 30, 27), 1, 0, 0};
const Beast wolf_look{8, 2.2, 3.5, 2, 3, art_rgb(16, 15, 14), art_rgb(10, 9, 9), art_rgb(7, 6, 6),
                      art_rgb(23, 22, 20), 0, 0, 1};
const Beast zebra_look{9, 2.8, 5, 2.5, 3, art_rgb(29, 29, 28), art_rgb(20, 20, 20), art_rgb(3, 3, 3),
                       art_rgb(31, 31, 30), 0, 1, 0};

// Sheep: walking 0..47 (6 frames), grazing 48..95 (head going down, eating,
// coming up), lying 96..103, dying 104..110.
void sheep(ArtImage& im) {
    canvas(im, 20, 16, 10, 13);
    int i = im.index, d = i % 8;
    Pose p;
    if (i < 48) {
        p.phase = (i / 8) / 6.0;
        p.stride = 1.5;
    } else if (i < 96) {
        static constexpr double drop[6] = {0.35, 0.7, 0.95, 1, 0.7, 0.35};
        p.head_drop = drop[(i - 48) / 8];
    } else if (i < 104) {
        p.crouch = 1;
    } else {
        fallen(im, sheep_look, i - 104 < 7 ? i - 104 : 6, 10, 13);
        return;
    }
    beast(im, sheep_look, d, p, 10, 13);
}

// Wolves: walking 0..95 (12 frames), dying 96..102, lunging 104..151 (6
// frames), resting 152..159.
void wolf(ArtImage& im) {
    canvas(im, 22, 18, 11, 15);
    int i = im.index, d = i % 8;
    Pose p;
    if (i < 96) {
        p.phase = (i / 8) / 12.0;
        p.stride = 2;
        p.head_drop = 0.15;
    } else if (i < 104) {
        fallen(im, wolf_look, i - 96 < 7 ? i - 96 : 6, 11, 15);
        return;
    } else if (i < 152) {
        static constexpr double rise[6] = {0, 0.4, 0.9, 1, 0.5, 0.1};
        int f = (i - 104) / 8;
        p.lunge = rise[f];
        p.jaws = f >= 1 && f <= 3;
        p.head_drop = 0.3;
    } else {
        p.crouch = 0.8;
    }
    beast(im, wolf_look, d, p, 11, 15);
}

// Zebras: walking 0..95 (12 frames; frame 0 also stands at rest), dying 96..102.
void zebra(ArtImage& im) {
    canvas(im, 26, 22, 13, 19);
    int i = im.index, d = i % 8;
    if (i >= 96) {
        fallen(im, zebra_look, i - 96 < 7 ? i - 96 : 6, 13, 19);
        return;
    }
    Pose p;
    p.phase = (i / 8) / 12.0;
    p.stride = i < 8 ? 0 : 2.5;
    beast(im, zebra_look, d, p, 13, 19);
}

}  // namespace

void art_animals(ArtImage& image) {
    if (image.kind != ArtKind::Sprite) return;
    switch (image.group) {
        case IMAGE_GROUP_SHEEP: sheep(image); return;
        case IMAGE_GROUP_WOLF: wolf(image); return;
        case IMAGE_GROUP_ZEBRA: zebra(image); return;
        default: return;
    }
}
