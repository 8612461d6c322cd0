// The editor's title picture and the loading pictures: a temple on a hill at
// dusk under the program's name. The bottom band stays dark for the line the
// title window writes there in white.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art.h"
#include "graphics/image_groups.h"
#include "fonts.h"

namespace {

// Paints fixed 640 x 480 compositions straight into an image, back to front, so each layer covers
// what the earlier ones left. art_title picks the title or loading painter by image group; both
// call scene for the landscape, then add lettering and finish with the frame. Colours are held as
// 0..31 channels in Rgb and packed by rgb, which also darkens them by dim, so one scene serves at
// several brightnesses. The layers share no state but the image itself, which makes the order of
// calls matter.
struct Rgb {
    int r, g, b;
};

// Scales each channel by (8 - dim) / 8 in whole numbers: at dim 3 a 31 becomes 31 * 5 / 8 = 19. A
// dim of 0 changes nothing and 8 gives black.
uint16_t rgb(Rgb c, int dim) {
    auto f = [&](int v) { return std::clamp(v * (8 - dim) / 8, 0, 31); };
    return art_rgb(f(c.r), f(c.g), f(c.b));
}

// Gives a at t = 0 and b at t = range; range must not be 0, since it divides.
Rgb lerp(Rgb a, Rgb b, int t, int range) {
    return Rgb{a.r + (b.r - a.r) * t / range, a.g + (b.g - a.g) * t / range, a.b + (b.b - a.b) * t / range};
}

// A dusk gradient, dithered in 2 x 2 cells so its 32 steps do not band.
void sky(ArtImage& image, int horizon, int dim) {
    const Rgb top = {3, 5, 14}, mid = {16, 10, 16}, low = {30, 19, 9};
    static const int order[2][2] = {{0, 2}, {3, 1}};
    for (int y = 0; y < image.height; y++) {
        // Rows below the horizon keep its colour, so the sky fills the whole picture and later
        // layers need not meet it exactly. The horizon must be at least 1, or range becomes 0 and
        // the division below fails.
        const int t = std::min(y, horizon);
        const Rgb a = t < horizon / 2 ? top : mid, b = t < horizon / 2 ? mid : low;
        const int pos = t < horizon / 2 ? t : t - horizon / 2, range = t < horizon / 2 ? horizon / 2 : horizon - horizon / 2;
        for (int x = 0; x < image.width; x++) {
            auto channel = [&](int from, int to) {
                // Works in quarter steps, and the cell's 0..3 decides which pixels round up. On
                // row 3 of a horizon of 300, red is 3 * 4 + 13 * 4 * 3 / 150 = 13; adding 3 or 1
                // gives 16 or 14, so pixels alternate between 4 and 3. Dimming comes after the
                // dither.
                const int v = from * 4 + (to - from) * 4 * pos / range + order[y & 1][x & 1];
                return std::clamp(v / 4 * (8 - dim) / 8, 0, 31);
            };
            art_put(image, x, y, art_rgb(channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)));
        }
    }
}

void sun(ArtImage& image, int cx, int cy, int radius, int dim) {
    for (int y = cy - radius - 12; y <= cy + radius + 12; y++)
        for (int x = cx - radius - 12; x <= cx + radius + 12; x++) {
            const double d = std::hypot(x - cx, y - cy);
            // The pixel is reached directly below, so this test must come before the index is
            // formed.
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            uint16_t& p = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            // Inside the radius the disc replaces the sky; over the next 12 pixels the halo's
            // weight falls from 120 to 0 and blends with what is already there, so the sky must be
            // painted first.
            if (d <= radius) p = rgb({31, 27, 14}, dim);
            else if (d <= radius + 12) p = art_mix(p, rgb({31, 22, 10}, dim), int(120 * (radius + 12 - d) / 12));
        }
}

// Rolling hills: a silhouette row by column from two waves.
void hills(ArtImage& image, int base, int height, double phase, Rgb colour, int dim) {
    for (int x = 0; x < image.width; x++) {
        // The two wave factors stay within 0.2..1 and 0.4..1, so a crest rises between 0.08 and 1
        // times height above base. With base 312 and height 40, top lies between 272 and 309.
        const int top = base - int(height * (0.6 + 0.4 * std::sin(x / 53.0 + phase)) * (0.7 + 0.3 * std::sin(x / 17.0 + 2 * phase)));
        art_fill_rect(image, x, top, 1, image.height - top, rgb(colour, dim));
    }
}

void fields(ArtImage& image, int top, int bottom, int dim) {
    for (int y = top; y < bottom; y++) {
        // Furrows alternate every 6 rows, and both tones fade toward the same dark green at the
        // bottom.
        const int band = (y - top) / 6 % 2;
        Rgb c = band ? Rgb{11, 14, 5} : Rgb{13, 15, 6};
        c = lerp(c, Rgb{6, 8, 3}, y - top, bottom - top);
        art_fill_rect(image, 0, y, image.width, 1, rgb(c, dim));
    }
}

// A six-columned temple whose steps stand at (cx, ground).
void temple(ArtImage& image, int cx, int ground, int scale, int dim) {
    const Rgb lit = {27, 24, 18}, shade = {17, 14, 11}, dark = {8, 6, 5};
    // Every measure is a multiple of scale; at scale 3 the temple is 180 wide with columns 84
    // high.
    const int width = 60 * scale, column_h = 28 * scale, left = cx - width / 2;
    for (int s = 0; s < 3; s++) {
        const int w = width + (3 - s) * 4 * scale, h = 2 * scale;
        art_fill_rect(image, cx - w / 2, ground - (s + 1) * h, w, h, rgb(s % 2 ? lit : shade, dim));
        art_fill_rect(image, cx - w / 2, ground - (s + 1) * h, w, 1, rgb({30, 27, 21}, dim));
    }
    // Three steps of 2 * scale each put the floor 6 * scale above the ground, so this must follow
    // any change to the steps.
    const int floor = ground - 6 * scale;
    // The dark interior goes in first and shows only between the columns drawn over it.
    art_fill_rect(image, left + 2 * scale, floor - column_h, width - 4 * scale, column_h, rgb(dark, dim));
    for (int c = 0; c < 6; c++) {
        // Spreads six columns over five equal gaps, with the same margin at both ends: at scale 3
        // they start at left + 9, 30 apart, and the last ends 9 short of the right edge.
        const int x = left + 3 * scale + c * (width - 10 * scale) / 5, w = 4 * scale;
        art_fill_rect(image, x, floor - column_h, w, column_h, rgb(lit, dim));
        art_fill_rect(image, x + w - scale, floor - column_h, scale, column_h, rgb(shade, dim));
        for (int f = 1; f < 3; f++) art_fill_rect(image, x + f * w / 3, floor - column_h, 1, column_h, rgb(shade, dim));
        art_fill_rect(image, x - scale / 2, floor - column_h - scale, w + scale, scale, rgb(lit, dim));
    }
    const int beam = floor - column_h - scale;
    art_fill_rect(image, left, beam - 4 * scale, width, 4 * scale, rgb(lit, dim));
    art_fill_rect(image, left, beam - scale, width, scale, rgb(shade, dim));
    // The pediment: a low triangle over the beam.
    const int peak = 10 * scale;
    for (int row = 0; row < peak; row++) {
        const int half = (width / 2) * (row + 1) / peak;
        art_fill_rect(image, cx - half, beam - 4 * scale - peak + row, 2 * half, 1, rgb(row < 2 ? shade : lit, dim));
    }
    // A smaller shaded triangle inside the first leaves a lit rim along the slopes and the base.
    for (int row = 3; row < peak - 1; row++) {
        const int half = (width / 2 - 4 * scale) * (row - 2) / (peak - 2);
        art_fill_rect(image, cx - half, beam - 4 * scale - peak + row, 2 * half, 1, rgb(shade, dim));
    }
}

void centred_text(ArtImage& image, const char* face, int pixels, int baseline, const char* text, uint16_t colour,
                  uint16_t shadow) {
    // Centres the text by its measured width; the shadow is drawn first so the lettering covers
    // it.
    const int x = (image.width - art_text_width(face, pixels, text)) / 2;
    art_text(image, face, pixels, x + 2, baseline + 2, text, shadow);
    art_text(image, face, pixels, x, baseline, text, colour);
}

void frame(ArtImage& image, int dim) {
    art_frame_rect(image, 0, 0, image.width, image.height, rgb({6, 4, 2}, dim));
    art_frame_rect(image, 3, 3, image.width - 6, image.height - 6, rgb({26, 20, 8}, dim));
    art_frame_rect(image, 4, 4, image.width - 8, image.height - 8, rgb({14, 10, 4}, dim));
}

// Positions are absolute and suit only a 640 x 480 picture. The sun precedes the hills so that
// they hide its lower part.
void scene(ArtImage& image, int dim) {
    sky(image, 300, dim);
    sun(image, 470, 262, 38, dim);
    hills(image, 312, 40, 0.0, {13, 9, 13}, dim);
    hills(image, 336, 30, 1.7, {9, 8, 8}, dim);
    fields(image, 350, image.height, dim);
    // The temple's hill.
    for (int y = 0; y < 70; y++) {
        // The mound widens from 110 to 317 either side of the centre, staying within the 640
        // columns. Its top is already wider than the temple's lowest step, 108 either side.
        const int half = 110 + y * 3;
        art_fill_rect(image, 320 - half, 330 + y, 2 * half, 1, rgb(lerp({12, 13, 6}, {8, 10, 4}, y, 70), dim));
    }
    temple(image, 320, 338, 3, dim);
}

void title_picture(ArtImage& image) {
    scene(image, 0);
    centred_text(image, "DejaVuSerif-Bold.ttf", 44, 100, "ROMAN MAP EDITOR", art_rgb(31, 26, 10), art_rgb(3, 2, 1));
    centred_text(image, "DejaVuSerif-Italic.ttf", 20, 142, "Scenarios and maps for the cities of the empire",
                 art_rgb(30, 28, 22), art_rgb(3, 2, 1));
    // Covers the fields across the full width, so it must come before the frame, whose sides it
    // would otherwise erase.
    art_fill_rect(image, 0, 446, image.width, image.height - 446, art_rgb(2, 2, 3));
    art_fill_rect(image, 0, 446, image.width, 1, art_rgb(20, 15, 6));
    frame(image, 0);
}

void loading_picture(ArtImage& image) {
    // The first loading picture is slightly brighter than the others. The lettering colours bypass
    // dim and stand out against the darkened scene.
    const int dim = image.index == 0 ? 3 : 4;
    scene(image, dim);
    centred_text(image, "DejaVuSerif-Bold.ttf", 40, 120, "ROMAN MAP EDITOR", art_rgb(24, 20, 8), art_rgb(2, 1, 1));
    centred_text(image, "DejaVuSans.ttf", 18, 430, "Loading the pictures of the empire...", art_rgb(28, 27, 24),
                 art_rgb(2, 1, 1));
    frame(image, dim);
}

}  // namespace

// The dusk temple landscape on a 640 x 480 picture, darkened by dim (0..7);
// the game's start menu and mission pictures are drawn over it.
void art_title_scene(ArtImage& image, int dim) { scene(image, dim); }

void art_title(ArtImage& image) {
    // The painters' fixed coordinates need this exact size; a picture of another size, or of
    // another group, is left untouched.
    if (image.width != 640 || image.height != 480) return;
    if (image.group == IMAGE_GROUP_EDITOR_TITLE) title_picture(image);
    if (image.group == IMAGE_GROUP_LOADING) loading_picture(image);
}
