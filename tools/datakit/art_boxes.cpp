/*
 * Converts between footprint places (u, v) and screen pixels, and paints flat areas, boxes, hipped
 * roofs and wall openings from them. The forward mapping places corners and walls, and its inverse
 * decides which pixels a flat area covers. Nothing is kept between calls and later pixels replace
 * earlier ones, so a caller draws the box first, then its roof and openings.
 */
#include "art_boxes.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t round_px(double d) { return int32_t(std::lround(d)); }

// The ground place (u, v) under the screen pixel (x, y + lift).
void ground_place(Ground g, int32_t x, int32_t y, int32_t lift, double* u, double* v) {
    // Undoes area_point: a is u - v and b is u + v. With cx 30, cy 15, hw 30, hh 15 and no lift,
    // pixel (45, 15) gives a = 1, b = 0, so u = 0.5, v = -0.5. hw and hh must not be zero.
    const double a = (x - g.cx) / (g.hw / 2.0), b = (y + lift - g.cy) / (g.hh / 2.0);
    *u = (a + b) / 2;
    *v = (b - a) / 2;
}

bool inside(Area a, double u, double v) { return u >= a.u0 && u <= a.u1 && v >= a.v0 && v <= a.v1; }

}  // namespace

void area_point(Ground g, double u, double v, int32_t lift, int32_t* x, int32_t* y) {
    *x = round_px(g.cx + (u - v) * g.hw / 2.0);
    *y = round_px(g.cy + (u + v) * g.hh / 2.0) - lift;
}

void area_fill(ArtImage& im, Ground g, Area a, int32_t lift, uint16_t c) {
    int32_t left, top, right, bottom, ignore;
    // The four corners are the rectangle's extremes on screen, so they bound the scan.
    area_point(g, a.u0, a.v1, lift, &left, &ignore);
    area_point(g, a.u1, a.v0, lift, &right, &ignore);
    area_point(g, a.u0, a.v0, lift, &ignore, &top);
    area_point(g, a.u1, a.v1, lift, &ignore, &bottom);
    for (int32_t y = top; y <= bottom; y++)
        for (int32_t x = left; x <= right; x++) {
            double u, v;
            ground_place(g, x, y, lift, &u, &v);
            if (inside(a, u, v)) art_put(im, x, y, c);
        }
}

void area_box(ArtImage& im, Ground g, Area a, int32_t lift, int32_t height, Rgb wall, uint16_t top) {
    int32_t x0, x1, x2, ignore;
    area_point(g, a.u0, a.v1, 0, &x0, &ignore);
    area_point(g, a.u1, a.v1, 0, &x1, &ignore);
    area_point(g, a.u1, a.v0, 0, &x2, &ignore);
    for (int32_t x = x0; x <= x1; x++) {  // the lit face, v = v1
        // Solves area_point for u along v = v1. The clamp is needed because a rounded end column
        // can fall just outside the face.
        const double u = std::clamp(2.0 * (x - g.cx) / g.hw + a.v1, a.u0, a.u1);
        const int32_t y = round_px(g.cy + (u + a.v1) * g.hh / 2.0) - lift;
        art_fill_rect(im, x, y - height, 1, height + 1, tone(wall));
    }
    for (int32_t x = x1; x <= x2; x++) {  // the shaded face, u = u1
        const double v = std::clamp(a.u1 - 2.0 * (x - g.cx) / g.hw, a.v0, a.v1);
        const int32_t y = round_px(g.cy + (a.u1 + v) * g.hh / 2.0) - lift;
        art_fill_rect(im, x, y - height, 1, height + 1, tone(wall, 3, 5));
    }
    area_fill(im, g, a, lift + height, top);
}

void area_roof(ArtImage& im, Ground g, Area a, int32_t base, int32_t peak, Rgb roof) {
    // Half the shorter side is where d peaks, so the ridge reaches exactly peak. A step moves x by
    // a quarter pixel, leaving no column empty.
    const double ramp = std::max(1e-3, std::min(a.u1 - a.u0, a.v1 - a.v0) / 2), step = 0.5 / g.hw;
    // Monotone in u and v: whatever lies in front on screen is drawn later.
    for (double v = a.v0; v <= a.v1; v += step)
        for (double u = a.u0; u <= a.u1; u += step) {
            const double du = std::min(u - a.u0, a.u1 - u), dv = std::min(v - a.v0, a.v1 - v);
            const double d = std::min(du, dv);
            uint16_t c;
            if (dv < du) c = v > (a.v0 + a.v1) / 2 ? tone(roof) : tone(roof, 7, 10);
            else c = u > (a.u0 + a.u1) / 2 ? tone(roof, 3, 5) : tone(roof, 9, 10);
            // Half plus a quarter darkens each 5-bit channel to about three quarters, 20 becoming
            // 15; the masks stop bits spilling into the neighbouring channel.
            if (int32_t(d * g.hw / 2.5) % 3 == 2) c = uint16_t((c >> 1 & 0x3DEF) + (c >> 2 & 0x1CE7));  // rows of tiles
            int32_t x, y;
            area_point(g, u, v, base + round_px(peak * d / ramp), &x, &y);
            art_put(im, x, y, c);
            art_put(im, x, y + 1, c);
        }
}

// Both faces meet at s = 1, the front corner, so s runs rightwards on the lit face but leftwards
// on the shaded one. On a raised box, t must include its lift.
void face_point(Ground g, Area a, bool lit_face, double s, int32_t t, int32_t* x, int32_t* y) {
    if (lit_face) area_point(g, a.u0 + s * (a.u1 - a.u0), a.v1, t, x, y);
    else area_point(g, a.u1, a.v0 + s * (a.v1 - a.v0), t, x, y);
}

void face_opening(ArtImage& im, Ground g, Area a, bool lit_face, double s0, double s1, int32_t t0, int32_t t1,
                  int32_t rise, uint16_t c) {
    const double length = (lit_face ? a.u1 - a.u0 : a.v1 - a.v0) * g.hw / 2.0;
    const double step = 0.4 / std::max(1.0, length), middle = (s0 + s1) / 2, half = std::max(1e-3, (s1 - s0) / 2);
    for (double s = s0; s <= s1; s += step)
        for (int32_t t = t0; t <= t1 + rise; t++) {
            // Reached only when rise > 0, so the division is sound. The head is a half ellipse:
            // with rise 4, two pixels above t1, it keeps |q| up to about 0.87.
            if (t > t1) {
                const double q = (s - middle) / half, r = double(t - t1) / rise;
                if (q * q + r * r > 1) continue;
            }
            int32_t x, y;
            face_point(g, a, lit_face, s, t, &x, &y);
            art_put(im, x, y, c);
        }
}
