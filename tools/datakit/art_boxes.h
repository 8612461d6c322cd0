// Solids on any rectangle of a footprint, not only on a centred diamond:
// long halls, wings, piers, platforms and roofs laid along one axis of the
// map. A place on the footprint is given as (u, v), each from -1 at the back
// corner to 1: u runs towards the right-hand corner, v towards the left-hand
// one. Lit from the left like the solids of art_solids.h.
#pragma once
#include <cstdint>

#include "art_solids.h"

// A rectangle of the footprint: u0..u1 by v0..v1.
struct Area {
    double u0, u1, v0, v1;
};

// The screen point of (u, v) on the ground, raised by lift pixels.
void area_point(Ground g, double u, double v, int32_t lift, int32_t* x, int32_t* y);
// The ground of a rectangle, lift pixels up, in one colour.
void area_fill(ArtImage& im, Ground g, Area a, int32_t lift, uint16_t c);
// A box on the rectangle from lift up to lift + height: its left face (the
// side towards v1) lit, its right face (towards u1) in shade, its top in top.
void area_box(ArtImage& im, Ground g, Area a, int32_t lift, int32_t height, Rgb wall, uint16_t top);
// A hipped roof on a box whose top is at base, peak pixels above the eaves:
// its ridge runs along the longer side; the faces towards the light lit.
void area_roof(ArtImage& im, Ground g, Area a, int32_t base, int32_t peak, Rgb roof);
// A point of the lit face (v = a.v1) or the shaded face (u = a.u1) of a box:
// s 0..1 along the face from its far end, t pixels above the ground.
void face_point(Ground g, Area a, bool lit_face, double s, int32_t t, int32_t* x, int32_t* y);
// Paints the part s0..s1, t0..t1 of a face; with an arched head of rise
// pixels when rise > 0 (a doorway, a window, an arcade's opening).
void face_opening(ArtImage& im, Ground g, Area a, bool lit_face, double s0, double s1, int32_t t0, int32_t t1,
                  int32_t rise, uint16_t c);
