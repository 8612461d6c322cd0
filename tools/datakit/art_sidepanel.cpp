// The game's side panel: the carved wooden panel in its expanded and collapsed
// forms with their lower extensions, the advisors and empire buttons, the
// briefing and rotation buttons, the slide arrows, the twelve build-group
// buttons with undo and go-to, and the desert's own build pictures of four
// groups (the others are portraits, art_portraits.cpp). Each
// button comes as normal, lit (hovered), pressed and greyed (disabled).
#include <algorithm>
#include <cstdlib>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

uint16_t rgb(int r, int g, int b) { return art_rgb(std::clamp(r, 0, 31), std::clamp(g, 0, 31), std::clamp(b, 0, 31)); }

int grain(int x, int y) {
    uint32_t h = uint32_t(x) * 2654435761u ^ uint32_t(y / 3) * 40503u;
    h ^= h >> 15;
    return int(h % 3) - 1;
}

// Dark oiled wood, the top bar's tone, with its grain running down the panel.
uint16_t wood(int x, int y) { return rgb(14 + grain(x, y), 9 + grain(x, y), 4); }

void carve_frame(ArtImage& im, int x, int y, int w, int h, bool sunk) {
    const uint16_t lit = rgb(24, 17, 8), dark = rgb(4, 2, 1);
    art_fill_rect(im, x, y, w, 1, sunk ? dark : lit);
    art_fill_rect(im, x, y, 1, h, sunk ? dark : lit);
    art_fill_rect(im, x, y + h - 1, w, 1, sunk ? lit : dark);
    art_fill_rect(im, x + w - 1, y, 1, h, sunk ? lit : dark);
}

// The panel: wood framed by a carved rim, with sunk sockets where the buttons,
// the minimap and the build picture sit.
void panel(ArtImage& im) {
    static const int sizes[6][2] = {{42, 450}, {162, 450}, {162, 126}, {42, 126}, {162, 294}, {42, 294}};
    const int k = std::min(im.index, 5);
    art_resize(im, sizes[k][0], sizes[k][1]);
    for (int y = 0; y < im.height; y++)
        for (int x = 0; x < im.width; x++) art_put(im, x, y, wood(x, y));
    carve_frame(im, 0, 0, im.width, im.height, false);
    carve_frame(im, 1, 1, im.width - 2, im.height - 2, false);
    if (k == 0) {
        carve_frame(im, 5, 3, 33, 22, true);
        for (int n = 0; n < 12; n++) carve_frame(im, 1, 31 + 35 * n, 41, 28, true);
        return;
    }
    if (k == 1) {
        carve_frame(im, 3, 2, 119, 27, true);    // the overlay button
        carve_frame(im, 126, 4, 33, 22, true);   // the slide arrow
        carve_frame(im, 7, 34, 147, 113, true);  // the minimap
        art_fill_rect(im, 8, 35, 145, 111, rgb(0, 0, 0));
        carve_frame(im, 6, 154, 150, 25, true);   // advisors and empire
        carve_frame(im, 6, 183, 151, 24, true);   // briefing and rotation
        carve_frame(im, 5, 214, 51, 51, true);    // the build picture
        carve_frame(im, 60, 214, 96, 51, true);
        for (int r = 0; r < 5; r++) carve_frame(im, 11, 275 + 36 * r, 143, 30, true);
        return;
    }
    // The lower extensions: a sunk field.
    carve_frame(im, 5, 5, im.width - 10, im.height - 10, true);
}

// A raised stone face; pressed it sinks and its picture moves down a pixel.
void face(ArtImage& im, int state) {
    const bool pressed = state == 2, grey = state == 3;
    const int lift = state == 1 ? 4 : 0;
    art_clear(im, grey ? rgb(15, 15, 15) : rgb(23 + lift, 20 + lift, 14 + lift));
    carve_frame(im, 0, 0, im.width, im.height, pressed);
    carve_frame(im, 1, 1, im.width - 2, im.height - 2, pressed);
}

struct Ink {
    bool grey;
    uint16_t operator()(int r, int g, int b) const {
        if (!grey) return rgb(r, g, b);
        int v = (r * 3 + g * 5 + b * 2) / 10;
        return rgb(v / 2 + 5, v / 2 + 5, v / 2 + 5);
    }
};

// The picture of build group c (1..12, 0 none) in a box of side s at (x, y).
void group_icon(ArtImage& im, int c, int x, int y, int s, Ink ink) {
    const int cx = x + s / 2, cy = y + s / 2, u = std::max(1, s / 12);
    const uint16_t dark = ink(5, 3, 2);
    switch (c) {
    case 1:  // housing: a small house under a tiled roof
        art_fill_rect(im, x + s / 5, cy, s * 3 / 5, s * 2 / 5, ink(28, 24, 16));
        art_frame_rect(im, x + s / 5, cy, s * 3 / 5, s * 2 / 5, dark);
        art_triangle(im, x + s / 10, cy, x + s - s / 10, cy, cx, y + s / 8, ink(25, 7, 4));
        art_fill_rect(im, cx - u, cy + s / 8, 2 * u + 1, s * 2 / 5 - s / 8, dark);
        break;
    case 2: {  // clear land: a spade driven into a heap of earth
        art_ellipse(im, cx + s / 6, y + s - s / 6, s / 3, s / 9, ink(15, 9, 4));
        const int hx = cx + s / 12, hy = cy + s / 12;  // where the handle meets the blade
        art_line(im, x + s / 5, y + s / 5, hx, hy, u + 1, ink(18, 11, 5));
        art_line(im, x + s / 10, y + s * 3 / 10, x + s * 3 / 10, y + s / 10, u + 1, ink(18, 11, 5));  // the grip
        const int w = std::max(2, s / 8), l = s * 3 / 10;
        const int ax = hx + w, ay = hy - w, bx = hx - w, by = hy + w;  // the blade's shoulders
        const uint16_t steel = ink(21, 21, 23);
        art_triangle(im, ax, ay, bx, by, ax + l, ay + l, steel);
        art_triangle(im, bx, by, ax + l, ay + l, bx + l, by + l, steel);
        art_triangle(im, ax + l, ay + l, bx + l, by + l, hx + l + w, hy + l + w, steel);
        art_line(im, ax, ay, ax + l, ay + l, 1, ink(29, 29, 30));  // its lit edge
        break;
    }
    case 3:  // road: a paved road running into the distance
        art_triangle(im, cx - s / 10, y + s / 8, cx + s / 10, y + s / 8, x + s - s / 8, y + s - s / 8, ink(17, 15, 12));
        art_triangle(im, cx - s / 10, y + s / 8, x + s / 8, y + s - s / 8, x + s - s / 8, y + s - s / 8, ink(17, 15, 12));
        for (int k = 0; k < 3; k++) art_fill_rect(im, cx - u / 2, y + s / 4 + k * s / 4, u + 1, s / 8, ink(29, 27, 20));
        break;
    case 4:  // water: a drop
        art_disc(im, cx, cy + s / 8, s / 4, ink(6, 14, 30));
        art_triangle(im, cx - s / 4, cy + s / 8, cx + s / 4, cy + s / 8, cx, y + s / 8, ink(6, 14, 30));
        art_disc(im, cx - s / 10, cy + s / 6, std::max(1, s / 14), ink(24, 28, 31));
        break;
    case 5:  // health: a white field with a red cross
        art_fill_rect(im, x + s / 6, y + s / 6, s * 2 / 3, s * 2 / 3, ink(30, 30, 28));
        art_frame_rect(im, x + s / 6, y + s / 6, s * 2 / 3, s * 2 / 3, dark);
        art_fill_rect(im, cx - s / 10, y + s / 4, s / 5, s / 2, ink(26, 3, 3));
        art_fill_rect(im, x + s / 4, cy - s / 10, s / 2, s / 5, ink(26, 3, 3));
        break;
    case 6:  // religion: a temple front
        art_triangle(im, x + s / 8, y + s / 3, x + s - s / 8, y + s / 3, cx, y + s / 8, ink(28, 26, 20));
        for (int k = 0; k < 4; k++) art_fill_rect(im, x + s / 5 + k * s * 3 / 16, y + s / 3 + u, std::max(1, s / 12), s / 2 - u, ink(28, 26, 20));
        art_fill_rect(im, x + s / 8, y + s * 5 / 6, s * 3 / 4, std::max(2, s / 10), ink(24, 22, 16));
        break;
    case 7:  // education: an open scroll with lines of writing
        art_fill_rect(im, x + s / 5, y + s / 4, s * 3 / 5, s / 2, ink(30, 28, 20));
        art_fill_rect(im, x + s / 8, y + s / 5, s / 10 + 1, s * 3 / 5, ink(20, 13, 6));
        art_fill_rect(im, x + s - s / 8 - s / 10, y + s / 5, s / 10 + 1, s * 3 / 5, ink(20, 13, 6));
        for (int k = 1; k < 4; k++) art_fill_rect(im, x + s / 4, y + s / 4 + k * s / 8, s / 2, std::max(1, u / 2), dark);
        break;
    case 8:  // entertainment: a theatre mask
        art_disc(im, cx, cy, s * 3 / 8, ink(30, 26, 8));
        art_disc(im, cx - s / 7, cy - s / 10, std::max(1, s / 12), dark);
        art_disc(im, cx + s / 7, cy - s / 10, std::max(1, s / 12), dark);
        art_arc(im, cx, cy + s / 20, s / 5, 20, 160, u, dark);
        break;
    case 9:  // administration: the senate's dome over columns
        art_disc(im, cx, y + s / 2, s / 4, ink(27, 25, 18));
        art_fill_rect(im, x + s / 8, y + s / 2, s * 3 / 4, s / 2 - s / 8, wood(0, 0));
        for (int k = 0; k < 5; k++) art_fill_rect(im, x + s / 6 + k * s * 3 / 20, y + s / 2, std::max(1, s / 14), s / 3, ink(28, 26, 20));
        art_fill_rect(im, x + s / 8, y + s * 5 / 6, s * 3 / 4, std::max(2, s / 10), ink(24, 22, 16));
        art_fill_rect(im, x + s / 8, y + s / 2 - u, s * 3 / 4, u + 1, ink(24, 22, 16));
        break;
    case 10:  // engineering: a hammer
        art_line(im, x + s / 4, y + s - s / 5, x + s * 3 / 5, y + s * 2 / 5, u + 1, ink(18, 11, 5));
        art_line(im, x + s * 2 / 5, y + s / 5, x + s - s / 6, y + s * 3 / 5, s / 6, ink(18, 18, 20));
        break;
    case 11:  // security: a red legionary shield with its boss
        art_fill_rect(im, x + s / 4, y + s / 8, s / 2, s * 3 / 4, ink(24, 4, 3));
        art_frame_rect(im, x + s / 4, y + s / 8, s / 2, s * 3 / 4, ink(28, 22, 6));
        art_disc(im, cx, cy, std::max(1, s / 9), ink(28, 22, 6));
        break;
    case 12:  // industry and commerce: an amphora
        art_disc(im, cx, cy + s / 12, s / 4, ink(22, 11, 5));
        art_triangle(im, cx - s / 4, cy + s / 8, cx + s / 4, cy + s / 8, cx, y + s - s / 10, ink(22, 11, 5));
        art_fill_rect(im, cx - s / 14, y + s / 8, s / 7 + 1, s / 4, ink(22, 11, 5));
        art_arc(im, cx - s / 6, y + s / 3, s / 8, 90, 270, u, ink(18, 9, 4));
        art_arc(im, cx + s / 6, y + s / 3, s / 8, -90, 90, u, ink(18, 9, 4));
        break;
    default:  // no tool: a laurel wreath
        art_arc(im, cx, cy, s / 3, 100, 260, u + 1, ink(6, 17, 5));
        art_arc(im, cx, cy, s / 3, -80, 80, u + 1, ink(6, 17, 5));
        break;
    }
}

// Which build group each four images of the button group show, by image offset / 4.
constexpr int button_groups[12] = {1, 4, 2, 3, 9, 8, 7, 6, 12, 11, 5, 10};

void build_button(ArtImage& im) {
    const int k = im.index / 4, state = im.index % 4, d = state == 2 ? 1 : 0;
    const Ink ink{state == 3};
    if (k >= 13) art_resize(im, 27, 27);
    face(im, state);
    const int s = std::min(im.width, im.height) - 4;
    const int x = (im.width - s) / 2 + d, y = (im.height - s) / 2 + d;
    if (k < 12) group_icon(im, button_groups[k], x, y, s, ink);
    else if (k == 12) {  // undo: an arrow turning back
        art_arc(im, im.width / 2 + d, im.height / 2 + 2 + d, 7, 180, 360, 2, ink(6, 4, 2));
        art_triangle(im, im.width / 2 - 11 + d, im.height / 2 + d, im.width / 2 - 3 + d, im.height / 2 + d,
                 im.width / 2 - 7 + d, im.height / 2 + 6 + d, ink(6, 4, 2));
    } else if (k == 13) {  // go to the place: a red pin
        art_disc(im, 13 + d, 11 + d, 6, ink(26, 4, 3));
        art_disc(im, 13 + d, 11 + d, 2, ink(31, 31, 31));
        art_triangle(im, 8 + d, 14 + d, 18 + d, 14 + d, 13 + d, 23 + d, ink(26, 4, 3));
    }  // the start button (k 14) is the mission screens' own
}

void view_button(ArtImage& im) {
    const int state = im.index % 3, d = state == 2 ? 1 : 0;
    face(im, state);
    const Ink ink{false};
    const int cx = im.width / 2 + d, cy = im.height / 2 + d;
    if (im.index < 3) {  // advisors: a counsellor's bust
        art_disc(im, cx, cy - 4, 4, ink(27, 20, 14));
        art_triangle(im, cx - 9, cy + 9, cx + 9, cy + 9, cx, cy - 1, ink(30, 30, 28));
        art_line(im, cx - 7, cy + 1, cx + 5, cy + 8, 2, ink(22, 4, 4));
    } else {  // the empire: land and sea in a round frame
        art_disc(im, cx, cy, 9, ink(6, 13, 26));
        art_disc(im, cx - 3, cy - 2, 4, ink(9, 19, 6));
        art_disc(im, cx + 4, cy + 3, 3, ink(9, 19, 6));
        art_put(im, cx - 3, cy - 2, ink(28, 4, 4));
        art_arc(im, cx, cy, 9, 0, 360, 1, ink(26, 21, 6));
    }
}

void small_button(ArtImage& im) {
    const int which = im.index / 3, state = im.index % 3, d = state == 2 ? 1 : 0;
    face(im, state);
    const Ink ink{false};
    const int cx = im.width / 2 + d, cy = im.height / 2 + d;
    const uint16_t dark = ink(6, 4, 2);
    switch (which) {
    case 0:  // the briefing: a rolled scroll
        art_fill_rect(im, cx - 8, cy - 5, 16, 10, ink(30, 28, 20));
        art_fill_rect(im, cx - 10, cy - 6, 3, 12, ink(20, 13, 6));
        art_fill_rect(im, cx + 7, cy - 6, 3, 12, ink(20, 13, 6));
        for (int k = -2; k <= 2; k += 2) art_fill_rect(im, cx - 5, cy + k, 10, 1, dark);
        break;
    case 1:  // north: a needle pointing up, red to the north
        art_triangle(im, cx - 4, cy, cx + 4, cy, cx, cy - 8, ink(26, 3, 3));
        art_triangle(im, cx - 4, cy, cx + 4, cy, cx, cy + 8, ink(28, 28, 26));
        break;
    default: {  // turn the view left or right: a curved arrow
        const bool right = which == 3;
        art_arc(im, cx, cy + 2, 7, 190, 350, 2, dark);
        const int tip = right ? cx + 7 : cx - 7;
        art_triangle(im, tip - 4, cy + 1, tip + 4, cy + 1, tip, cy + 6, dark);
        break;
    }
    }
}

// The slide arrows: a double chevron to the right (slide away), to the left (back).
void slide_arrow(ArtImage& im) {
    const int state = im.index % 4, d = state == 2 ? 1 : 0;
    face(im, state);
    const Ink ink{state == 3};
    const bool right = im.index < 4;
    for (int k = 0; k < 2; k++) {
        const int x = im.width / 2 - 6 + 7 * k + d, y = im.height / 2 + d;
        if (right) art_triangle(im, x, y - 5, x, y + 5, x + 5, y, ink(6, 4, 2));
        else art_triangle(im, x + 5, y - 5, x + 5, y + 5, x, y, ink(6, 4, 2));
    }
}

// The desert's own pictures of four groups: the tool over sunlit dunes with a
// palm, where the other climates show it on parchment.
constexpr int desert_groups[4] = {2, 3, 4, 11};

void desert_build_picture(ArtImage& im) {
    const int w = im.width, h = im.height;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const int dune = h / 3 + (x * x) % 37 / 12 - x / 9;  // the skyline of the dunes
            const int ripple = ((x + 2 * y) / 3) % 4 == 0 ? -2 : 0;
            art_put(im, x, y, y < dune ? rgb(24 - y / 4, 27 - y / 6, 31) : rgb(30 + ripple, 24 + ripple, 13 + ripple));
        }
    art_disc(im, w - 9, 7, 4, rgb(31, 30, 20));  // the sun
    // A palm on the left dune: a leaning trunk, drooping fronds and dates.
    const uint16_t trunk = rgb(17, 11, 5), frond = rgb(5, 17, 4);
    const int px = 8, py = h / 2 - 5;
    art_line(im, 4, h - 5, px, py, 2, trunk);
    for (int k = 0; k < 5; k++) {
        static const int ends[5][2] = {{-7, 4}, {-6, -3}, {0, -6}, {6, -3}, {7, 4}};
        art_line(im, px, py, px + ends[k][0], py + ends[k][1], 2, frond);
    }
    art_disc(im, px, py + 2, 1, rgb(12, 6, 2));
    group_icon(im, desert_groups[im.index & 3], 8, 6, w - 12, Ink{false});
    carve_frame(im, 0, 0, w, h, false);
}

}  // namespace

void art_sidepanel(ArtImage& image) {
    switch (image.group) {
    case IMAGE_GROUP_SIDE_PANEL: panel(image); break;
    case IMAGE_GROUP_SIDE_PANEL_VIEW_BUTTONS: view_button(image); break;
    case IMAGE_GROUP_SIDE_PANEL_SMALL_BUTTONS: small_button(image); break;
    case IMAGE_GROUP_BUILD_BUTTONS: build_button(image); break;
    case IMAGE_GROUP_ARROWS:
        if (image.index < 8) slide_arrow(image);
        break;
    case IMAGE_GROUP_BUILD_PICTURES_SOUTH: desert_build_picture(image); break;
    default: break;
    }
}
