// Art of the message window: its buttons (group 134: messages help and close),
// the back arrow and the list icons of group 90, the twenty-six message pictures
// of group 159 (100 x 80 scenes of the help pages and city messages).
#include <cstdlib>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

uint16_t rgb(int r, int g, int b) { return art_rgb(r, g, b); }

// A triangle with its apex at (cx, top) and its base on y = bottom, half as wide as high.
void peak(ArtImage& im, int cx, int top, int bottom, int half, uint16_t c) {
    for (int y = top; y <= bottom; y++) {
        int w = half * (y - top) / (bottom - top + 1);
        art_fill_rect(im, cx - w, y, 2 * w + 1, 1, c);
    }
}

void tree(ArtImage& im, int x, int y) {
    art_fill_rect(im, x - 1, y, 3, 7, rgb(12, 7, 3));
    art_disc(im, x, y - 4, 6, rgb(3, 15, 4));
    art_disc(im, x - 2, y - 6, 2, rgb(6, 20, 6));
}

void scroll(ArtImage& im, int x, int y, int w, int h) {
    const uint16_t paper = rgb(29, 26, 19), edge = rgb(19, 14, 8), ink = rgb(8, 6, 4);
    art_fill_rect(im, x, y, w, h, paper);
    art_fill_rect(im, x - 3, y - 2, 4, h + 4, edge);
    art_fill_rect(im, x + w - 1, y - 2, 4, h + 4, edge);
    for (int r = y + 6; r < y + h - 4; r += 6) art_fill_rect(im, x + 5, r, w - 12 - (r * 7) % 11, 2, ink);
}

void flag(ArtImage& im, int x, int y, uint16_t c) {
    art_fill_rect(im, x, y, 2, 22, rgb(10, 7, 4));
    art_fill_rect(im, x + 2, y, 12, 8, c);
}

void grass(ArtImage& im) {
    art_clear(im, rgb(14, 20, 7));
    for (int i = 0; i < 60; i++) art_put(im, (i * 37) % im.width, 30 + (i * 23) % 50, rgb(10, 17, 5));
}

void sky_and_ground(ArtImage& im, uint16_t ground) {
    art_clear(im, rgb(17, 23, 30));
    art_fill_rect(im, 0, 48, im.width, im.height - 48, ground);
}

void picture(ArtImage& im) {
    const uint16_t water = rgb(6, 13, 24), rock = rgb(16, 15, 14), sand = rgb(27, 23, 14);
    const uint16_t brown = rgb(16, 10, 5), red = rgb(26, 4, 3), gold = rgb(30, 25, 6), white = rgb(31, 31, 31);
    switch (im.index + 1) {
    case 1:  // the editor's drawing board: a plan on a table
        art_clear(im, rgb(14, 9, 5));
        art_fill_rect(im, 12, 10, 76, 56, rgb(28, 26, 20));
        art_fill_rect(im, 22, 20, 30, 22, rgb(14, 20, 7));
        art_fill_rect(im, 52, 30, 26, 26, water);
        art_line(im, 14, 60, 86, 14, 2, brown);
        break;
    case 2:  // a new map: open grass with a surveyor's grid
        grass(im);
        for (int x = 0; x < 100; x += 20) art_fill_rect(im, x, 0, 1, 80, rgb(18, 24, 10));
        for (int y = 0; y < 80; y += 20) art_fill_rect(im, 0, y, 100, 1, rgb(18, 24, 10));
        break;
    case 3:  // painted land: trees, a lake and rocks on the grass
        grass(im);
        art_disc(im, 70, 52, 18, water);
        for (int i = 0; i < 5; i++) tree(im, 12 + 9 * i, 30 + (i % 2) * 8);
        art_disc(im, 20, 64, 6, rock);
        art_disc(im, 30, 68, 5, rock);
        break;
    case 4:  // raised land with a cliff and a ramp
        sky_and_ground(im, rgb(14, 20, 7));
        art_fill_rect(im, 20, 30, 60, 18, rgb(12, 18, 6));
        art_fill_rect(im, 20, 48, 60, 10, rgb(15, 11, 7));
        for (int i = 0; i < 14; i++) art_fill_rect(im, 62 + i, 48 + i * 10 / 14, 14 - i, 1, sand);
        break;
    case 5:  // special points: flags on the grass
        grass(im);
        flag(im, 20, 30, red);
        flag(im, 48, 24, rgb(4, 8, 26));
        flag(im, 76, 34, gold);
        break;
    case 6:  // a road leading to native huts
        grass(im);
        art_fill_rect(im, 0, 56, 100, 8, sand);
        peak(im, 70, 20, 44, 14, brown);
        art_fill_rect(im, 62, 44, 16, 8, rgb(20, 14, 8));
        peak(im, 40, 26, 46, 11, brown);
        break;
    case 7:  // the scenario: a scroll with a seal
        art_clear(im, rgb(9, 6, 4));
        scroll(im, 16, 12, 68, 56);
        art_disc(im, 70, 58, 6, red);
        break;
    case 8:  // the empire: a map with cities and routes
        art_clear(im, rgb(27, 24, 16));
        art_disc(im, 50, 40, 20, rgb(8, 15, 24));
        art_line(im, 12, 20, 50, 40, 1, red);
        art_line(im, 50, 40, 88, 62, 1, red);
        for (int i = 0; i < 3; i++) art_disc(im, 12 + 38 * i, 20 + 21 * i, 3, brown);
        break;
    case 9:  // saving: tablets stacked in a chest
        art_clear(im, rgb(9, 6, 4));
        art_fill_rect(im, 20, 36, 60, 34, brown);
        art_frame_rect(im, 20, 36, 60, 34, gold);
        for (int i = 0; i < 3; i++) art_fill_rect(im, 28 + 4 * i, 14 + 7 * i, 40, 6, rgb(24, 20, 12));
        break;
    case 10:  // moving around: a compass rose
        art_clear(im, rgb(27, 24, 16));
        peak(im, 50, 8, 40, 6, red);
        art_line(im, 20, 40, 80, 40, 3, brown);
        art_line(im, 50, 40, 50, 72, 3, brown);
        art_disc(im, 50, 40, 4, gold);
        break;
    case 11:  // messages: a messenger's scroll tied with a ribbon
    case 14:
        art_clear(im, rgb(9, 6, 4));
        scroll(im, 18, 14, 64, 52);
        art_fill_rect(im, 46, 10, 6, 60, red);
        break;
    case 12:  // an earthquake: a crack through the ground and a falling column
        sky_and_ground(im, rgb(15, 12, 8));
        for (int i = 0; i < 10; i++) art_line(im, 5 + 9 * i, 52 + (i % 2) * 14, 14 + 9 * i, 52 + ((i + 1) % 2) * 14, 3, rgb(2, 1, 1));
        art_fill_rect(im, 60, 14, 10, 34, white);
        art_line(im, 72, 18, 88, 40, 8, rgb(26, 26, 24));
        break;
    case 13:  // gladiators: a sword across a round shield
        art_clear(im, rgb(20, 6, 4));
        art_disc(im, 50, 40, 26, gold);
        art_disc(im, 50, 40, 6, brown);
        art_line(im, 20, 70, 80, 10, 4, white);
        art_fill_rect(im, 24, 58, 12, 4, brown);
        break;
    case 15:  // land trade stopped: a caravan under a sand cloud
        sky_and_ground(im, sand);
        art_disc(im, 30, 24, 16, rgb(24, 19, 10));
        art_fill_rect(im, 40, 50, 26, 12, brown);
        art_disc(im, 44, 64, 4, rgb(6, 4, 2));
        art_disc(im, 62, 64, 4, rgb(6, 4, 2));
        break;
    case 16:  // sea trade stopped: a ship in high waves
        art_clear(im, rgb(10, 12, 16));
        art_fill_rect(im, 0, 50, 100, 30, water);
        art_fill_rect(im, 30, 42, 40, 10, brown);
        art_fill_rect(im, 48, 12, 3, 30, brown);
        peak(im, 56, 14, 38, 10, white);
        for (int x = 0; x < 100; x += 16) art_disc(im, x, 52, 6, rgb(20, 24, 28));
        break;
    case 17:  // wages: a stack of coins
        art_clear(im, rgb(10, 7, 4));
        for (int i = 0; i < 6; i++) art_fill_rect(im, 30, 60 - 7 * i, 40, 6, i % 2 ? gold : rgb(26, 20, 4));
        art_disc(im, 78, 62, 8, gold);
        break;
    case 18:  // contaminated water: a well with green water
        sky_and_ground(im, rgb(14, 20, 7));
        art_fill_rect(im, 30, 40, 40, 26, rock);
        art_fill_rect(im, 34, 40, 32, 8, rgb(8, 20, 4));
        art_fill_rect(im, 30, 14, 4, 26, brown);
        art_fill_rect(im, 66, 14, 4, 26, brown);
        art_fill_rect(im, 28, 12, 44, 4, brown);
        break;
    case 19:  // a mine collapse: a hill with broken beams
        sky_and_ground(im, rgb(13, 10, 6));
        peak(im, 50, 10, 60, 40, rock);
        art_fill_rect(im, 40, 42, 20, 18, rgb(2, 2, 2));
        art_line(im, 38, 40, 62, 60, 3, brown);
        art_line(im, 62, 40, 40, 58, 3, brown);
        break;
    case 21: {  // the emperor: a laurel-crowned head in profile before a purple drape
        art_clear(im, rgb(14, 4, 16));
        for (int x = 0; x < 100; x += 10) art_fill_rect(im, x, 0, 4, 80, rgb(18, 6, 20));
        const uint16_t skin = rgb(28, 22, 16), laurel = rgb(6, 18, 4);
        art_disc(im, 56, 34, 17, rgb(10, 6, 3));                 // hair at the back of the head
        art_disc(im, 48, 40, 16, skin);                          // the face, turned left
        art_disc(im, 32, 42, 4, skin);                           // nose
        art_fill_rect(im, 42, 52, 16, 14, skin);             // neck
        art_disc(im, 42, 36, 2, rgb(4, 3, 2));                   // eye
        art_fill_rect(im, 36, 50, 8, 2, rgb(20, 10, 8));     // mouth
        art_fill_rect(im, 22, 64, 56, 16, rgb(30, 30, 28));  // toga
        art_line(im, 26, 66, 74, 78, 4, rgb(22, 4, 22));         // the purple stripe
        for (int i = 0; i < 9; i++) art_disc(im, 36 + 5 * i, 22 + 2 * std::abs(i - 4) / 2, 3, laurel);
        break;
    }
    case 22: {  // an enemy army: spears and round shields massed on a hill under a red banner
        sky_and_ground(im, rgb(12, 14, 6));
        peak(im, 50, 30, 79, 60, rgb(13, 16, 7));
        for (int i = 0; i < 9; i++) {
            int x = 10 + 10 * i, y = 50 + (i % 2) * 6;
            art_line(im, x + 3, y - 22, x + 3, y + 4, 1, brown);          // spear
            art_fill_rect(im, x + 2, y - 24, 3, 3, white);             // spear head
            art_disc(im, x, y, 5, i % 3 ? rgb(20, 16, 6) : red);           // shield
            art_disc(im, x, y, 1, rgb(6, 4, 2));
        }
        art_fill_rect(im, 46, 6, 2, 30, brown);
        art_fill_rect(im, 48, 6, 18, 12, red);
        break;
    }
    case 23: {  // the emperor's legion: a golden eagle on its standard over red shields
        art_clear(im, rgb(20, 5, 4));
        art_fill_rect(im, 48, 26, 4, 54, brown);                       // the pole
        art_fill_rect(im, 38, 38, 24, 14, red);                        // banner
        art_frame_rect(im, 38, 38, 24, 14, gold);
        art_disc(im, 50, 18, 7, gold);                                     // the eagle's body
        peak(im, 50, 8, 14, 4, gold);                                  // its head
        art_line(im, 30, 10, 44, 20, 3, gold);                             // wings
        art_line(im, 70, 10, 56, 20, 3, gold);
        for (int i = 0; i < 4; i++) {
            art_fill_rect(im, 6 + 24 * i, 60, 16, 20, rgb(26, 6, 4));  // tall shields
            art_frame_rect(im, 6 + 24 * i, 60, 16, 20, gold);
        }
        break;
    }
    case 24: {  // a distant battle: crossed swords over a map of the empire
        art_clear(im, rgb(27, 24, 16));
        art_disc(im, 32, 46, 18, rgb(8, 15, 24));
        art_disc(im, 76, 26, 12, rgb(8, 15, 24));
        art_line(im, 14, 70, 50, 40, 1, red);                              // the march
        art_line(im, 86, 10, 54, 38, 1, rgb(4, 4, 4));
        art_line(im, 24, 14, 78, 68, 4, white);                            // two swords
        art_line(im, 78, 14, 24, 68, 4, white);
        art_fill_rect(im, 20, 62, 12, 4, brown);
        art_fill_rect(im, 70, 62, 12, 4, brown);
        break;
    }
    case 25: {  // goods for Rome: a cart loaded with amphorae and sacks
        sky_and_ground(im, sand);
        art_fill_rect(im, 16, 46, 64, 12, brown);                      // the cart bed
        art_disc(im, 28, 62, 9, rgb(10, 6, 3));
        art_disc(im, 28, 62, 3, rgb(20, 14, 8));
        art_disc(im, 66, 62, 9, rgb(10, 6, 3));
        art_disc(im, 66, 62, 3, rgb(20, 14, 8));
        for (int i = 0; i < 4; i++) {
            art_disc(im, 24 + 14 * i, 36, 6, rgb(22, 10, 4));              // amphorae
            art_fill_rect(im, 22 + 14 * i, 26, 4, 6, rgb(22, 10, 4));
        }
        art_line(im, 80, 52, 96, 46, 2, brown);                            // the shaft
        break;
    }
    case 26: {  // prices: a merchant's scales with coins in one pan
        art_clear(im, rgb(10, 7, 4));
        art_fill_rect(im, 48, 16, 4, 54, gold);                        // the post
        art_fill_rect(im, 36, 70, 28, 4, gold);
        art_line(im, 18, 26, 82, 18, 2, gold);                             // the beam, tipped
        art_line(im, 20, 26, 14, 46, 1, gold);
        art_line(im, 20, 26, 28, 46, 1, gold);
        art_line(im, 80, 18, 74, 38, 1, gold);
        art_line(im, 80, 18, 88, 38, 1, gold);
        art_fill_rect(im, 10, 46, 22, 3, gold);                        // the pans
        art_fill_rect(im, 70, 38, 22, 3, gold);
        for (int i = 0; i < 3; i++) art_disc(im, 16 + 5 * i, 43 - (i % 2) * 3, 3, rgb(30, 28, 10));
        break;
    }
    default:  // a flooded clay pit
        sky_and_ground(im, rgb(14, 20, 7));
        art_fill_rect(im, 16, 40, 68, 30, rgb(20, 10, 5));
        art_fill_rect(im, 22, 46, 56, 20, water);
        break;
    }
    art_frame_rect(im, 0, 0, im.width, im.height, rgb(6, 4, 2));
}

// Raised button faces in the four states: normal, hovered, pressed, disabled.
void button_face(ArtImage& im, int state) {
    const uint16_t face = state == 1 ? rgb(26, 22, 14) : state == 3 ? rgb(16, 16, 16) : rgb(22, 18, 11);
    const uint16_t light = rgb(30, 28, 22), dark = rgb(9, 7, 4);
    art_clear(im, face);
    const uint16_t top = state == 2 ? dark : light, bottom = state == 2 ? light : dark;
    art_fill_rect(im, 0, 0, im.width, 2, top);
    art_fill_rect(im, 0, 0, 2, im.height, top);
    art_fill_rect(im, 0, im.height - 2, im.width, 2, bottom);
    art_fill_rect(im, im.width - 2, 0, 2, im.height, bottom);
}

void message_buttons(ArtImage& im) {
    // The close button's pictures (4..7) are the empire window's art.
    const int button = im.index / 4, state = im.index % 4;
    if (button > 0) return;
    button_face(im, state);
    const uint16_t ink = state == 3 ? rgb(10, 10, 10) : button == 1 ? rgb(22, 3, 2) : rgb(3, 6, 20);
    const int d = state == 2 ? 1 : 0;
    if (button == 1) {  // close: a cross
        art_line(im, 7 + d, 7 + d, 16 + d, 16 + d, 3, ink);
        art_line(im, 16 + d, 7 + d, 7 + d, 16 + d, 3, ink);
        return;
    }
    // help: a question mark
    art_line(im, 8 + d, 7 + d, 14 + d, 5 + d, 2, ink);
    art_line(im, 14 + d, 5 + d, 16 + d, 9 + d, 2, ink);
    art_line(im, 16 + d, 9 + d, 12 + d, 13 + d, 2, ink);
    art_line(im, 12 + d, 13 + d, 12 + d, 15 + d, 2, ink);
    art_fill_rect(im, 11 + d, 18 + d, 3, 3, ink);
}

// Group 90: the back arrow (8..11) and the message list's icons (14..17).
void arrows_and_icons(ArtImage& im) {
    if (im.index >= 8 && im.index <= 11) {
        const int state = im.index - 8, d = state == 2 ? 1 : 0;
        button_face(im, state);
        const uint16_t ink = state == 3 ? rgb(10, 10, 10) : rgb(3, 14, 4);
        for (int x = 0; x < 8; x++) art_fill_rect(im, 7 + x + d, 10 - x / 2 + d, 1, x + 1, ink);
        art_fill_rect(im, 15 + d, 8 + d, 10, 4, ink);
        return;
    }
    if (im.index >= 18 && im.index <= 25) {
        // The side panel's messages button (18..21) and problems button (22..25):
        // a sealed letter, the problems one with a red warning mark.
        const int state = (im.index - 18) % 4, d = state == 2 ? 1 : 0, problems = im.index >= 22;
        button_face(im, state);
        const uint16_t ink = state == 3 ? rgb(10, 10, 10) : rgb(8, 6, 4);
        const uint16_t paper = state == 3 ? rgb(18, 18, 18) : rgb(31, 29, 22);
        const int lx = problems ? 6 : 10;
        art_fill_rect(im, lx + d, 6 + d, 18, 13, paper);
        art_frame_rect(im, lx + d, 6 + d, 18, 13, ink);
        art_line(im, lx + 1 + d, 7 + d, lx + 9 + d, 13 + d, 1, ink);
        art_line(im, lx + 16 + d, 7 + d, lx + 9 + d, 13 + d, 1, ink);
        if (!problems) art_disc(im, lx + 9 + d, 14 + d, 2, state == 3 ? ink : rgb(24, 3, 3));
        else {
            const uint16_t red = state == 3 ? ink : rgb(27, 3, 2);
            art_fill_rect(im, 29 + d, 5 + d, 4, 11, red);
            art_fill_rect(im, 29 + d, 18 + d, 4, 3, red);
        }
        return;
    }
    if (im.index < 14 || im.index > 17) return;
    // 14/16 unread, 15/17 read; 16/17 name a place. A folded letter, with a pin for a place.
    const int read = (im.index - 14) % 2, place = im.index >= 16;
    art_clear(im, ART_CLEAR);
    const uint16_t paper = read ? rgb(20, 18, 14) : rgb(31, 29, 22);
    art_fill_rect(im, 0, 2, 16, 11, paper);
    art_frame_rect(im, 0, 2, 16, 11, rgb(8, 6, 4));
    art_line(im, 1, 3, 8, 8, 1, rgb(8, 6, 4));
    art_line(im, 14, 3, 8, 8, 1, rgb(8, 6, 4));
    if (place) art_disc(im, 20, 6, 3, rgb(26, 4, 3));
}

}  // namespace

void art_messages(ArtImage& image) {
    if (image.group == IMAGE_GROUP_MESSAGE_PICTURES) picture(image);
    else if (image.group == IMAGE_GROUP_MESSAGE_ORNAMENTS) message_buttons(image);
    else if (image.group == IMAGE_GROUP_ARROWS) arrows_and_icons(image);
}
