// The start-up videos: the program's mark coming into view, a landscape
// taking shape with a town growing on it, and the scrolling credits.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fonts.h"
#include "graphics/image_groups.h"
#include "sound_synth.h"
#include "video_art.h"

namespace {

constexpr const char* SERIF_BOLD = "DejaVuSerif-Bold.ttf";
constexpr const char* SERIF_ITALIC = "DejaVuSerif-Italic.ttf";
constexpr const char* SANS = "DejaVuSans.ttf";
constexpr const char* SANS_BOLD = "DejaVuSans-Bold.ttf";

void centred(ArtImage& image, const char* face, int pixels, int32_t cx, int32_t baseline, const char* text,
             uint16_t colour) {
    art_text(image, face, pixels, cx - art_text_width(face, pixels, text) / 2, baseline, text, colour);
}

// A laurel leaf: a small pointed ellipse along the direction (dx, dy).
void leaf(ArtImage& image, double cx, double cy, double dx, double dy, uint16_t colour) {
    for (int t = -7; t <= 7; t++) {
        const double w = 3.2 * (1.0 - std::fabs(t) / 8.0);
        const double px = cx + dx * t, py = cy + dy * t;
        art_disc(image, int32_t(std::lround(px)), int32_t(std::lround(py)), int32_t(std::lround(w)), colour);
    }
}

// The mark: a temple front inside a laurel wreath of leaves pairs (all of
// them when leaves is 12 or more), centred on (cx, cy).
void mark(ArtImage& image, int32_t cx, int32_t cy, int leaves, uint16_t gold, uint16_t shade) {
    const double r = 74;
    const int shown = std::min(leaves, 12);
    // The stem grows with its leaves, up both sides from the bottom.
    for (int side = -1; side <= 1 && shown > 0; side += 2)
        for (double d = 14; d <= 20 + (shown - 1) * 12.5; d += 1.5) {
            const double a = (90 + side * d) * KIT_PI / 180;
            art_disc(image, int32_t(std::lround(cx + r * std::cos(a))), int32_t(std::lround(cy + r * std::sin(a))), 1,
                     shade);
        }
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < shown; k++) {
            const double a = (90 + side * (20 + k * 12.5)) * KIT_PI / 180;
            const double ca = std::cos(a), sa = std::sin(a);
            const double x = cx + r * ca, y = cy + r * sa;
            const double tx = sa * side, ty = -ca * side;  // along the wreath, upwards
            leaf(image, x + 8 * ca, y + 8 * sa, 0.45 * (tx + ca), 0.45 * (ty + sa), gold);
            leaf(image, x - 7 * ca, y - 7 * sa, 0.45 * (tx - ca), 0.45 * (ty - sa), shade);
        }
    // The temple: steps, four columns, architrave and pediment.
    art_fill_rect(image, cx - 40, cy + 26, 80, 5, gold);
    art_fill_rect(image, cx - 34, cy + 21, 68, 5, shade);
    for (int c = 0; c < 4; c++) art_fill_rect(image, cx - 30 + c * 18, cy - 12, 8, 33, gold);
    art_fill_rect(image, cx - 36, cy - 20, 72, 8, gold);
    art_triangle(image, cx - 40, cy - 22, cx + 40, cy - 22, cx, cy - 44, gold);
    art_triangle(image, cx - 28, cy - 25, cx + 28, cy - 25, cx, cy - 37, shade);
}

}  // namespace

KitVideo kit_video_logo() {
    KitVideo v = kit_video_new(500, 292);
    const uint16_t back = art_rgb(2, 2, 4), gold = art_rgb(30, 24, 9), shade = art_rgb(19, 13, 4);
    const uint16_t bright = art_rgb(31, 31, 25);
    const char* title = "ROMAN MAP EDITOR";
    const int32_t title_w = art_text_width(SERIF_BOLD, 36, title);
    for (int f = 0; f < 40; f++) {
        ArtImage image = kit_video_canvas(v);
        art_clear(image, back);
        mark(image, 250, 112, f < 4 ? 0 : (f - 3), gold, shade);
        ArtImage plain = image;
        centred(image, SERIF_BOLD, 36, 250, 236, title, gold);
        centred(image, SERIF_ITALIC, 15, 250, 264, "Scenarios and maps for the cities of the empire", shade);
        // A gleam runs over the name once the mark is whole.
        if (f >= 18 && f < 32) {
            ArtImage lit = plain;
            centred(lit, SERIF_BOLD, 36, 250, 236, title, bright);
            const int32_t gx = 250 - title_w / 2 - 20 + (title_w + 40) * (f - 18) / 13;
            for (int32_t y = 196; y < 244; y++)
                for (int32_t x = std::max(0, gx - 14); x < std::min(v.width, gx + 14); x++) {
                    const size_t at = size_t(y) * size_t(v.width) + size_t(x);
                    if (image.pixels[at] != back) image.pixels[at] = lit.pixels[at];
                }
        }
        kit_video_add(&v, image, std::min(256, f * 256 / 14));
    }
    v.sound = kit_video_sound(4.0, {{0.0, "wind", "300", 2500, 0.25},
                                    {0.3, "chime", "C4,G4,C5,E5,G5", 2600, 0.8},
                                    {1.8, "chime", "C6,G5", 1800, 0.4}});
    return v;
}

namespace {

// The intro's island: 9 x 9 tiles, tile (i, j) centred on the screen at
// (320 + 30 (i - j), 170 + 15 (i + j)).
constexpr int ISLAND = 9;
int32_t tile_x(int i, int j) { return 320 + 30 * (i - j); }
int32_t tile_y(int i, int j) { return 170 + 15 * (i + j); }

// Draws a picture whose footprint's top tile is (i, j): its box's bottom is
// the footprint's bottom corner.
void place(ArtImage& canvas, const ArtImage& p, int i, int j, int tiles) {
    kit_video_blit(canvas, p, tile_x(i, j) - p.width / 2, tile_y(i, j) - 15 + 30 * tiles - p.height);
}

struct Placed {
    int i, j, tiles, group, index, frame;
};

}  // namespace

KitVideo kit_video_intro() {
    KitVideo v = kit_video_new(640, 480);
    // The pictures, drawn once.
    ArtImage grass[8], trees[4], road;
    for (int k = 0; k < 8; k++) kit_group_picture(IMAGE_GROUP_GRASS_FILL, k, &grass[k]);
    for (int k = 0; k < 4; k++) kit_group_picture(IMAGE_GROUP_TREES, 24 + k, &trees[k]);
    kit_group_picture(IMAGE_GROUP_ROADS, 1, &road);
    // The town, in the order it is built: the road first, then houses beside
    // it, a forum, a temple and better houses.
    std::vector<Placed> town;
    int at = 34;
    for (int i = 0; i < ISLAND; i++) town.push_back({i, 4, 1, IMAGE_GROUP_ROADS, 0, at++});
    const int house_spots[][2] = {{2, 3}, {3, 5}, {5, 3}, {1, 5}, {6, 5}, {3, 3}, {7, 3}, {5, 5}, {2, 5}, {6, 3}};
    for (int k = 0; k < 10; k++)
        town.push_back({house_spots[k][0], house_spots[k][1], 1, IMAGE_GROUP_HOUSES_0, k % 4, at + 2 * k});
    at += 22;
    town.push_back({3, 1, 2, IMAGE_GROUP_FORUM, 0, at});
    town.push_back({5, 6, 2, IMAGE_GROUP_TEMPLE_FARM, 0, at + 4});
    for (int k = 0; k < 5; k++)
        town.push_back({house_spots[k][0], house_spots[k][1], 1, IMAGE_GROUP_HOUSES_2, k % 4, at + 8 + 2 * k});
    const int frames = 96;
    for (int f = 0; f < frames; f++) {
        ArtImage image = kit_video_canvas(v);
        // Sky over the sea, in bands of four rows.
        for (int32_t y = 0; y < v.height; y += 4) {
            const int t = std::min(31, y / 8);
            const uint16_t c = y < 120 ? art_rgb(12 + t / 2, 18 + t / 3, 28) : art_rgb(4, 10 + std::min(8, (y - 120) / 40), 20);
            art_fill_rect(image, 0, y, v.width, 4, c);
        }
        // The land rises from the middle outwards; then the trees.
        for (int s = 0; s <= 2 * (ISLAND - 1); s++)
            for (int i = 0; i < ISLAND; i++) {
                const int j = s - i;
                if (j < 0 || j >= ISLAND) continue;
                // Round on the map, so an oval on the screen.
                const double d = std::hypot(i - 4, j - 4);
                if (f < 2 + int(3.5 * d)) continue;
                const ArtImage& g = grass[(i * 7 + j * 3) % 8];
                place(image, g, i, j, 1);
            }
        const int tree_spots[][2] = {{0, 0}, {1, 0}, {0, 1}, {8, 0}, {8, 1}, {0, 8}, {8, 8}, {7, 8}, {0, 7}, {1, 1}};
        std::vector<Placed> all;
        for (int k = 0; k < 10; k++) all.push_back({tree_spots[k][0], tree_spots[k][1], 1, IMAGE_GROUP_TREES, k % 4, 26 + k / 2});
        for (const Placed& p : town) {
            // A better house replaces the one on its spot.
            if (p.frame > f) continue;
            all.erase(std::remove_if(all.begin(), all.end(), [&](const Placed& q) { return q.i == p.i && q.j == p.j; }),
                      all.end());
            all.push_back(p);
        }
        // Back to front: by the footprint's bottom row.
        std::stable_sort(all.begin(), all.end(), [](const Placed& a, const Placed& b) {
            return a.i + a.j + 2 * a.tiles < b.i + b.j + 2 * b.tiles;
        });
        for (const Placed& p : all) {
            if (p.frame > f) continue;
            if (p.group == IMAGE_GROUP_TREES) {
                place(image, trees[p.index], p.i, p.j, 1);
            } else if (p.group == IMAGE_GROUP_ROADS) {
                place(image, road, p.i, p.j, 1);
            } else {
                ArtImage b;
                if (kit_group_picture(p.group, p.index, &b)) place(image, b, p.i, p.j, p.tiles);
            }
        }
        if (f >= 76) {
            centred(image, SERIF_BOLD, 34, 321, 72, "ROMAN MAP EDITOR", art_rgb(2, 2, 4));
            centred(image, SERIF_BOLD, 34, 320, 70, "ROMAN MAP EDITOR", art_rgb(31, 26, 10));
        }
        kit_video_add(&v, image, f < 86 ? std::min(256, 64 + f * 24) : (frames - f) * 256 / 10);
    }
    v.sound = kit_video_sound(9.6, {{0.0, "wind", "400", 3400, 0.3},
                                    {0.8, "birds", "2800", 2600, 0.25},
                                    {3.4, "hammer", "900", 4200, 0.35},
                                    {5.6, "crowd", "800", 4000, 0.3},
                                    {7.6, "chime", "G4,C5,E5", 1800, 0.5}});
    return v;
}

namespace {

struct CreditLine {
    int kind;  // 0 heading, 1 line, 2 gap
    const char* text;
};

const CreditLine credit_lines[] = {
    {0, "ROMAN MAP EDITOR"},
    {1, "The scenario and map editor, on the whole engine of the game"},
    {2, ""},
    {0, "The program's parts"},
    {1, "Platform: window, sound mixer and video player"},
    {1, "Shell: files, settings, status log and texts"},
    {1, "Graphics: pictures, fonts and drawing"},
    {1, "Map: terrain, roads, buildings and routes"},
    {1, "Simulation: the city, its people and its scenarios"},
    {1, "City view: the isometric city and its overlays"},
    {1, "Interface: panels, menus, messages and advisors"},
    {1, "Windows: the editor and the information windows"},
    {1, "Application: start-up, frames and windows"},
    {2, ""},
    {0, "The data kit"},
    {1, "Pictures, sounds, voices, texts and videos"},
    {1, "made by the kit's own generator"},
    {2, ""},
    {0, "Built on"},
    {1, "SDL2: windows, input and sound output"},
    {1, "FFmpeg: playing the videos"},
    {1, "FreeType and the DejaVu fonts: the kit's letters"},
    {1, "GoogleTest: the tests"},
    {1, "CMake and Ninja: the build"},
    {2, ""},
    {0, "Thank you for playing"},
};

}  // namespace

KitVideo kit_video_credits() {
    KitVideo v = kit_video_new(640, 480);
    // The whole roll drawn once, then shown through the window four rows a frame.
    int32_t roll_h = 480 + 40;
    for (const CreditLine& l : credit_lines) roll_h += l.kind == 0 ? 40 : l.kind == 1 ? 26 : 22;
    roll_h += 480;
    ArtImage roll;
    roll.kind = ArtKind::Opaque;
    roll.width = 640;
    roll.height = roll_h;
    roll.pixels.assign(size_t(640) * size_t(roll_h), 0);
    const uint16_t back = art_rgb(1, 1, 2);
    art_clear(roll, back);
    int32_t y = 480 + 40;
    for (const CreditLine& l : credit_lines) {
        const int32_t h = l.kind == 0 ? 40 : l.kind == 1 ? 26 : 22;
        const uint16_t colour = l.kind == 0 ? art_rgb(30, 24, 9) : art_rgb(27, 27, 25);
        if (l.kind == 0) centred(roll, SERIF_BOLD, 22, 320, y + 24, l.text, colour);
        else if (l.kind == 1) centred(roll, SANS, 15, 320, y + 18, l.text, colour);
        // Two colours a line: each moving block is then a cheap two-colour one.
        auto level = [](uint16_t c) { return (c >> 10 & 31) + (c >> 5 & 31) + (c & 31); };
        for (size_t at = size_t(y) * 640; at < size_t(y + h) * 640; at++)
            roll.pixels[at] = 2 * (level(roll.pixels[at]) - level(back)) >= level(colour) - level(back) ? colour : back;
        y += h;
    }
    // Two gold rules frame the window; they stay, the text moves.
    for (int32_t top = 0; top + 480 <= roll_h; top += 4) {
        ArtImage image = kit_video_canvas(v);
        std::copy(roll.pixels.begin() + long(top) * 640, roll.pixels.begin() + long(top + 480) * 640, image.pixels.begin());
        art_fill_rect(image, 0, 0, 640, 24, back);
        art_fill_rect(image, 0, 456, 640, 24, back);
        art_fill_rect(image, 80, 20, 480, 2, art_rgb(19, 13, 4));
        art_fill_rect(image, 80, 458, 480, 2, art_rgb(19, 13, 4));
        kit_video_add(&v, image);
    }
    const double seconds = double(v.frames.size()) / 10.0;
    const char* phrases[] = {"C4,E4,G4,C5", "A3,C4,E4,A4", "F3,A3,C4,F4", "G3,B3,D4,G4"};
    std::vector<KitVideoSound> tune;
    for (int k = 0; 2.4 * k + 2 < seconds; k++) tune.push_back({2.4 * k, "chime", phrases[k % 4], 2400, 0.35});
    v.sound = kit_video_sound(seconds, tune);
    return v;
}

void kit_video_text_centred(ArtImage& image, const char* face, int pixels, int32_t cx, int32_t baseline,
                            const char* text, uint16_t colour) {
    centred(image, face, pixels, cx, baseline, text, colour);
}

const char* kit_video_bold_face() { return SANS_BOLD; }
