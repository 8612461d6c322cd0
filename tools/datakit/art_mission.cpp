// The pictures around a mission: the game's start menu, the campaign's map
// of the provinces with the two marks of a choice, the map list's parchment,
// and the full-screen mission, victory and defeat pictures over the temple
// landscape of the title.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "art.h"
#include "fonts.h"
#include "graphics/image_groups.h"

void art_title_scene(ArtImage& image, int dim);

namespace {

constexpr const char* SERIF_BOLD = "DejaVuSerif-Bold.ttf";
constexpr const char* SERIF_ITALIC = "DejaVuSerif-Italic.ttf";

uint32_t noise(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 0x85EBCA77u ^ uint32_t(y) * 0xC2B2AE3Du ^ seed * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    return h ^ (h >> 12);
}

void centred(ArtImage& im, const char* face, int pixels, int baseline, const char* text, uint16_t colour) {
    const int x = (im.width - art_text_width(face, pixels, text)) / 2;
    art_text(im, face, pixels, x + 2, baseline + 2, text, art_rgb(2, 1, 1));
    art_text(im, face, pixels, x, baseline, text, colour);
}

// The title's landscape, drawn at 640 x 480 and scaled to the picture.
void landscape(ArtImage& im, int dim) {
    ArtImage small;
    small.width = 640;
    small.height = 480;
    small.pixels.assign(640 * 480, 0);
    art_title_scene(small, dim);
    for (int y = 0; y < im.height; y++)
        for (int x = 0; x < im.width; x++)
            art_put(im, x, y, small.pixels[size_t(y * 480 / im.height) * 640 + size_t(x * 640 / im.width)]);
}

// Aged parchment: a warm ground with soft blotches and darker edges.
void parchment(ArtImage& im, uint32_t seed) {
    constexpr int CELL = 48;
    auto corner = [&](int cx, int cy) { return int(noise(cx, cy, seed) % 64); };
    for (int y = 0; y < im.height; y++)
        for (int x = 0; x < im.width; x++) {
            const int cx = x / CELL, cy = y / CELL, fx = x % CELL, fy = y % CELL;
            const int top = corner(cx, cy) * (CELL - fx) + corner(cx + 1, cy) * fx;
            const int bottom = corner(cx, cy + 1) * (CELL - fx) + corner(cx + 1, cy + 1) * fx;
            const int smooth = (top * (CELL - fy) + bottom * fy) / (CELL * CELL);  // 0..63
            const int grain = int(noise(x, y, seed) % 4);
            const int edge = std::min({x, y, im.width - 1 - x, im.height - 1 - y});
            const int burn = edge < 24 ? (24 - edge) * 4 / 24 : 0;
            const int shade = (smooth * 3 + grain * 8) / 64 + burn;
            art_put(im, x, y, art_rgb(28 - shade, 24 - shade, 16 - shade));
        }
}

void border(ArtImage& im) {
    art_frame_rect(im, 0, 0, im.width, im.height, art_rgb(6, 4, 2));
    art_frame_rect(im, 6, 6, im.width - 12, im.height - 12, art_rgb(18, 12, 4));
    art_frame_rect(im, 9, 9, im.width - 18, im.height - 18, art_rgb(24, 18, 6));
}

// A laurel wreath of two leaf arcs that meet at the bottom, open at the top.
void wreath(ArtImage& im, int cx, int cy, int r, uint16_t leaf, uint16_t light) {
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 11; i++) {
            const double a = (30.0 + 15.0 * i) * 3.14159 / 180.0;
            const int x = cx + side * int(std::lround(r * std::sin(a))), y = cy - int(std::lround(r * std::cos(a)));
            for (int dy = -3; dy <= 3; dy++) {
                const int half = 4 - std::abs(dy);
                art_fill_rect(im, x - half, y + dy, 2 * half + 1, 1, leaf);
            }
            art_put(im, x, y - 1, light);
        }
}

// Land and sea of a province map: the coast follows a wave, rivers and roads
// cross the land, small towns stand along them.
void province_map(ArtImage& im, uint32_t seed) {
    parchment(im, seed);
    const uint16_t sea = art_rgb(12, 18, 24), sea_line = art_rgb(8, 13, 20), coast = art_rgb(16, 14, 8);
    const double phase = double(seed % 7);
    for (int x = 0; x < im.width; x++) {
        const int shore = im.height * 3 / 4 + int(28 * std::sin(x / 61.0 + phase) + 14 * std::sin(x / 23.0 + 2 * phase));
        art_fill_rect(im, x, shore, 1, im.height - shore, sea);
        art_fill_rect(im, x, shore, 1, 2, coast);
        for (int w = shore + 14; w < im.height - 6; w += 18)
            if ((x + w) % 40 < 12) art_put(im, x, w + int(3 * std::sin(x / 6.0)), sea_line);
    }
    // Hills as small brown arcs in the north.
    for (int i = 0; i < 40; i++) {
        const int hx = int(noise(i, 1, seed) % uint32_t(im.width)), hy = 30 + int(noise(i, 2, seed) % uint32_t(im.height / 3));
        for (int k = -8; k <= 8; k++) art_put(im, hx + k, hy - (8 - std::abs(k)) / 2, art_rgb(14, 10, 5));
    }
    // A river from the hills to the sea.
    int rx = im.width / 3 + int(seed % 100);
    for (int y = 20; y < im.height * 3 / 4 + 20; y++) {
        rx += int(noise(0, y / 9, seed) % 3) - 1;
        art_fill_rect(im, rx, y, 3, 1, sea);
    }
    // The road and its towns.
    const uint16_t road = art_rgb(16, 8, 4);
    int ry = im.height / 2;
    for (int x = 20; x < im.width - 20; x++) {
        if (x % 6 == 0) ry += int(noise(x / 30, 3, seed) % 3) - 1;
        if (x % 4 < 3) art_fill_rect(im, x, ry, 1, 2, road);
        if (x % 110 == 50) {
            art_fill_rect(im, x - 5, ry - 9, 10, 7, art_rgb(20, 6, 4));
            for (int t = 0; t < 4; t++) art_fill_rect(im, x - 6 + t, ry - 13 + t, 12 - 2 * t, 1, art_rgb(14, 4, 3));
        }
    }
    // A compass rose in the sea.
    const int cx = im.width - 60, cy = im.height - 50;
    for (int k = -22; k <= 22; k++) {
        const int w = (22 - std::abs(k)) / 5;
        art_fill_rect(im, cx - w, cy + k, 2 * w + 1, 1, art_rgb(26, 22, 12));
        art_fill_rect(im, cx + k, cy - w, 1, 2 * w + 1, art_rgb(26, 22, 12));
    }
    art_text(im, SERIF_BOLD, 14, cx - 5, cy - 28, "N", art_rgb(6, 4, 2));
    art_frame_rect(im, 0, 0, im.width, im.height, art_rgb(8, 5, 2));
}

// The mark of a mission on the campaign map: a red standard on a bronze
// disc; lit while hovered; gold with a wreath once chosen.
void marker(ArtImage& im) {
    art_clear(im, ART_CLEAR);
    const int cx = im.width / 2, cy = im.height / 2;
    const bool lit = im.index == 1, chosen = im.index == 2;
    art_disc(im, cx, cy, 17, art_rgb(4, 3, 1));
    art_disc(im, cx, cy, 15, chosen ? art_rgb(30, 24, 6) : lit ? art_rgb(28, 20, 10) : art_rgb(20, 13, 6));
    art_disc(im, cx, cy, 11, chosen ? art_rgb(26, 19, 4) : art_rgb(24, 18, 12));
    art_fill_rect(im, cx - 1, cy - 10, 2, 20, art_rgb(8, 5, 2));
    art_fill_rect(im, cx + 1, cy - 10, 9, 7, lit || chosen ? art_rgb(31, 6, 4) : art_rgb(24, 3, 2));
    art_put(im, cx - 5, cy - 6, art_rgb(31, 31, 24));
    if (chosen) wreath(im, cx, cy + 2, 13, art_rgb(6, 14, 3), art_rgb(12, 22, 6));
}

void start_menu(ArtImage& im) {
    landscape(im, 1);
    centred(im, SERIF_BOLD, 40, 62, "CITIES OF ROME", art_rgb(31, 26, 10));
    centred(im, SERIF_ITALIC, 18, 88, "Build, govern and rise in the service of the empire", art_rgb(30, 28, 22));
    border(im);
}

// The closing picture under the game's last words, and the three pictures
// shown on the way out: the temple's landscape at deepening dusk.
void closing_picture(ArtImage& im) {
    landscape(im, 2);
    border(im);
}

void exit_picture(ArtImage& im, int n) {
    landscape(im, 2 * n);
    centred(im, SERIF_BOLD, 40, 70, "FAREWELL", art_rgb(31, 26, 10));
    centred(im, SERIF_ITALIC, 18, 98, "The city of Rome awaits your return", art_rgb(30, 28, 22));
    border(im);
}

void map_list_background(ArtImage& im) {
    parchment(im, 17);
    border(im);
}

void campaign_picture(ArtImage& im) {
    parchment(im, 5);
    // The wide margin around the step map: a sea border with waves.
    for (int y = 0; y < im.height; y++)
        for (int x = 0; x < im.width; x++)
            if ((x + 3 * y) % 53 == 0 && noise(x, y, 9) % 3 == 0) art_put(im, x, y, art_rgb(18, 16, 10));
    border(im);
    centred(im, SERIF_BOLD, 22, 40, "THE PROVINCES OF THE EMPIRE", art_rgb(10, 6, 3));
}

// The provinces of the kit's campaign (data/missions/campaign.txt), named on
// their mission pictures, with the climate whose light the picture takes.
struct Province {
    const char* name;
    int climate;  // 0 central, 1 northern, 2 desert
};
constexpr Province provinces[] = {
    {"A Village by the River", 0}, {"A Town to Feed", 0},         {"The Northern Hills", 1},
    {"The Southern Coast", 2},     {"The Valley of Vines", 0},    {"The Marsh Delta", 0},
    {"The Iron Mountains", 1},     {"The Grain Plains", 0},       {"The Frontier Fort", 1},
    {"The Merchant Port", 0},      {"The Desert Oasis", 2},       {"The Forest Edge", 1},
    {"The River Meadows", 0},      {"The Stone Coast", 2},        {"The Highland Pass", 1},
    {"The Island Colony", 0},      {"The Old Capital", 0},        {"The New Colony", 0},
    {"The Eastern Gate", 2},       {"The Northern Wall", 1},
};
constexpr int LAST_STEP_FIRST_MISSION = 18;

// A northern province's light is cold and blue, a desert's warm and gold.
void climate_light(ArtImage& im, int climate) {
    if (climate == 0) return;
    for (uint16_t& p : im.pixels) {
        int r = p >> 10 & 31, g = p >> 5 & 31, b = p & 31;
        if (climate == 1) {
            r = r * 3 / 4;
            g = g * 7 / 8;
            b = std::min(31, b + 5);
        } else {
            r = std::min(31, r + 4);
            g = std::min(31, g + 2);
            b = b * 2 / 3;
        }
        p = uint16_t(r << 10 | g << 5 | b);
    }
}

void mission_picture(ArtImage& im) {
    const int i = im.index;
    const uint16_t gold = art_rgb(31, 26, 10), white = art_rgb(30, 28, 22);
    char line[64];
    if (i == 0) {
        landscape(im, 5);
        for (int y = 0; y < im.height; y += 2)
            for (int x = (y / 2) % 2; x < im.width; x += 2) art_put(im, x, y, art_rgb(10, 2, 2));
        centred(im, SERIF_BOLD, 56, 200, "DEFEAT", art_rgb(30, 8, 6));
        centred(im, SERIF_ITALIC, 24, 250, "Caesar sends another governor", white);
    } else if (i % 2 == 1) {
        // Picture 1 also opens a single map, so the first mission's says nothing of it.
        const int mission = (i - 1) / 2;
        landscape(im, 0);
        if (mission < int(std::size(provinces))) climate_light(im, provinces[mission].climate);
        if (i == 1) std::snprintf(line, sizeof line, "A NEW CITY");
        else std::snprintf(line, sizeof line, "MISSION %d", mission + 1);
        // The briefing's panel covers rows 176 to 608 of the picture on every screen, and 800 x 600
        // shows it from row 84: the heading and its line stand between the two.
        centred(im, SERIF_BOLD, 56, 128, line, gold);
        const char* under = i == 1 ? "The land is yours to build on"
                            : mission < int(std::size(provinces)) ? provinces[mission].name
                                                                  : "A new province awaits its governor";
        centred(im, SERIF_ITALIC, 28, 162, under, white);
    } else {
        const int mission = (i - 2) / 2;
        landscape(im, 0);
        wreath(im, im.width / 2, 150, 90, art_rgb(8, 18, 4), art_rgb(16, 26, 8));
        centred(im, SERIF_BOLD, 56, 170, "VICTORY", gold);
        centred(im, SERIF_ITALIC, 24, 290,
                i == 2                                ? "The city has reached its goals"
                : mission >= LAST_STEP_FIRST_MISSION ? "The Emperor himself thanks his greatest governor"
                                                      : "Rome honours its governor",
                white);
    }
    border(im);
}

// The start button of the mission screens: a raised bronze button with a
// red arrow pointing on, in its four states (normal, hovered, pressed, off).
void start_button(ArtImage& im) {
    const int state = im.index - 56, d = state == 2 ? 1 : 0;
    const uint16_t face = state == 1 ? art_rgb(28, 22, 12) : state == 3 ? art_rgb(16, 16, 16) : art_rgb(23, 18, 10);
    const uint16_t light = art_rgb(31, 29, 22), dark = art_rgb(8, 6, 3);
    art_clear(im, face);
    art_fill_rect(im, 0, 0, im.width, 2, state == 2 ? dark : light);
    art_fill_rect(im, 0, 0, 2, im.height, state == 2 ? dark : light);
    art_fill_rect(im, 0, im.height - 2, im.width, 2, state == 2 ? light : dark);
    art_fill_rect(im, im.width - 2, 0, 2, im.height, state == 2 ? light : dark);
    const uint16_t ink = state == 3 ? art_rgb(9, 9, 9) : art_rgb(22, 3, 2);
    const int cy = im.height / 2 + d;
    art_fill_rect(im, 7 + d, cy - 3, 14, 6, ink);
    for (int i = 0; i < 9; i++) art_fill_rect(im, 21 + d + i, cy - 9 + i, 1, 2 * (9 - i), ink);
}

}  // namespace

void art_mission(ArtImage& image) {
    switch (image.group) {
    case IMAGE_GROUP_START_MENU: start_menu(image); break;
    case IMAGE_GROUP_CAMPAIGN_PICTURE: campaign_picture(image); break;
    case IMAGE_GROUP_CAMPAIGN_STEPS: province_map(image, uint32_t(image.index) * 7 + 3); break;
    case IMAGE_GROUP_MAP_LIST_BACKGROUND: map_list_background(image); break;
    case IMAGE_GROUP_MISSION_PICTURES: mission_picture(image); break;
    case IMAGE_GROUP_MISSION_CHOICE: marker(image); break;
    case IMAGE_GROUP_CLOSING_PICTURE: closing_picture(image); break;
    case IMAGE_GROUP_EXIT_PICTURE_1: exit_picture(image, 0); break;
    case IMAGE_GROUP_EXIT_PICTURE_2: exit_picture(image, 1); break;
    case IMAGE_GROUP_EXIT_PICTURE_3: exit_picture(image, 2); break;
    case IMAGE_GROUP_BUILD_BUTTONS:
        if (image.index >= 56 && image.index <= 59) start_button(image);
        break;
    default: break;
    }
}
