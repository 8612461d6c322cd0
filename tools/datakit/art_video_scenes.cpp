// The victory scenes and the videos of the city messages a player must not
// miss, all 400 x 292 as the result and message windows place them.
#include <algorithm>
#include <cmath>

#include "fonts.h"
#include "graphics/image_groups.h"
#include "sound_synth.h"
#include "video_art.h"

namespace {

// Each scene function builds one short clip purely from code. It opens a W x H video, paints every
// frame from back to front on a canvas of its own, appends it with kit_video_add, then attaches a
// synthesised sound track and returns the clip. Positions and poses are computed from the frame
// number f, so no frame depends on the one before it. The helpers keep no state and share only W,
// H and the tone tables. Ten frames make a second, so a loop of 50 frames goes with 5.0 seconds of
// sound, and the two must change together. Colour channels run from 0 to 31.
constexpr int32_t W = 400, H = 292;


// Sky in bands of four rows, from top to bottom colour.
void sky(ArtImage& image, int32_t bottom, int top_r, int top_g, int top_b, int low_r, int low_g, int low_b) {
    for (int32_t y = 0; y < bottom; y += 4) {
        // t stays below 16 because y stays below bottom, so the last band stops just short of the
        // low colour: with bottom 200 the band at y = 196 gets t = 15.
        const int t = y * 16 / std::max(1, bottom);
        // The last band is cut to the rows that remain, so the sky never paints past bottom; with
        // bottom 150 the band at 148 is two rows high.
        art_fill_rect(image, 0, y, W, std::min(4, bottom - y),
                      art_rgb(top_r + (low_r - top_r) * t / 16, top_g + (low_g - top_g) * t / 16,
                              top_b + (low_b - top_b) * t / 16));
    }
}

// A figure's position, size, colours and pose for person(). All its measures are multiples of
// scale counted from feet, so moving feet moves the whole figure.
struct Person {
    int32_t x, feet;        // the middle of the feet
    int scale;              // 2 for the near figures, 1 far away
    uint16_t robe, trim;
    int arm;                // 0 down, 1 raised, 2 pointing forward
};

const uint16_t skin_tones[4] = {art_rgb(26, 19, 14), art_rgb(23, 16, 11), art_rgb(19, 13, 9), art_rgb(28, 21, 16)};
const uint16_t hair_tones[3] = {art_rgb(5, 3, 2), art_rgb(12, 8, 4), art_rgb(18, 17, 16)};

// A standing Roman: robe, trim, head with hair, the right arm as posed.
void person(ArtImage& image, const Person& p, int tone) {
    const int s = p.scale;
    // The two remainders pair skins and hair differently as tone counts up. Tone must not be
    // negative, or the index would fall before the tables.
    const uint16_t skin = skin_tones[tone % 4], hair = hair_tones[tone % 3];
    // The body is 30 units tall: at scale 2 with feet at 150, top is 90 and the head's centre 96.
    // Scenes that put a wreath or a face on a figure repeat this sum, so change them together.
    const int32_t top = p.feet - 30 * s;
    art_triangle(image, p.x - 8 * s, p.feet, p.x + 8 * s, p.feet, p.x, top + 6 * s, p.robe);
    // This block squares off the shoulders, which the triangle alone would narrow to a point under
    // the head.
    art_fill_rect(image, p.x - 5 * s, top + 7 * s, 10 * s, 16 * s, p.robe);
    art_line(image, p.x - 5 * s, top + 8 * s, p.x + 4 * s, p.feet - 6 * s, std::max(1, s), p.trim);
    art_disc(image, p.x, top + 3 * s, 4 * s, skin);
    // Hair goes on after the head disc, as it covers the top of it.
    art_fill_rect(image, p.x - 4 * s, top - 1 * s, 8 * s, 2 * s, hair);
    if (p.arm == 1) art_line(image, p.x + 4 * s, top + 9 * s, p.x + 9 * s, top - 5 * s, 2 * s, skin);
    else if (p.arm == 2) art_line(image, p.x + 4 * s, top + 9 * s, p.x + 15 * s, top + 8 * s, 2 * s, skin);
    else art_line(image, p.x + 5 * s, top + 9 * s, p.x + 7 * s, top + 19 * s, 2 * s, skin);
    art_line(image, p.x - 5 * s, top + 9 * s, p.x - 7 * s, top + 19 * s, 2 * s, skin);
}

// Heads and raised arms of a crowd filling the bottom rows; those whose turn
// it is (by frame) wave.
void crowd(ArtImage& image, int32_t top, int frame, uint16_t ground) {
    art_fill_rect(image, 0, top, W, H - top, ground);
    // Rows are painted from the back to the front, and each body runs down to the bottom edge, so
    // a nearer row covers the one behind.
    for (int row = 0; row < 3; row++)
        for (int k = 0; k < 22; k++) {
            // Odd rows shift by 9, half the spacing of 18, so heads show between those in front.
            const int32_t x = 8 + k * 18 + (row % 2) * 9, y = top + 14 + row * 16;
            const int n = row * 22 + k;
            // Each figure has its arm up for two frames in every five. The factor 7 puts
            // neighbours out of step: n = 0 waves when frame % 5 is 0 or 1, n = 1 when it is 3 or
            // 4.
            const bool up = (n * 7 + frame) % 5 < 2;
            const uint16_t cloth = (n % 3 == 0) ? art_rgb(24, 22, 18) : (n % 3 == 1 ? art_rgb(18, 8, 6) : art_rgb(10, 12, 18));
            art_fill_rect(image, x - 6, y + 4, 12, H - y, cloth);
            art_disc(image, x, y - (up ? 2 : 0), 5, skin_tones[n % 4]);
            art_fill_rect(image, x - 5, y - 6 - (up ? 2 : 0), 10, 3, hair_tones[n % 3]);
            if (up) art_line(image, x + 5, y + 4, x + 9, y - 10, 3, skin_tones[n % 4]);
        }
}

// A title across the top, as large as fits.
void banner(ArtImage& image, const char* text, uint16_t colour) {
    // The size shrinks from 26 until the text leaves 12 pixels free on each side. It stops at 12
    // even if the text is still wider, so keep titles short.
    int size = 26;
    while (size > 12 && art_text_width(kit_video_bold_face(), size, text) > W - 24) size--;
    // The dark copy, two pixels right and down, must come first so that the coloured text lies
    // over its shadow.
    kit_video_text_centred(image, kit_video_bold_face(), size, W / 2 + 2, 38, text, art_rgb(2, 1, 1));
    kit_video_text_centred(image, kit_video_bold_face(), size, W / 2, 36, text, colour);
}

// A row of columns under a pediment: a temple or senate front, centred on cx.
void columned_front(ArtImage& image, int32_t cx, int32_t ground, int32_t width, int32_t height, int columns,
                    uint16_t lit, uint16_t shade) {
    const int32_t left = cx - width / 2;
    art_fill_rect(image, left - 10, ground - 8, width + 20, 8, shade);
    art_fill_rect(image, left - 5, ground - 14, width + 10, 6, lit);
    art_fill_rect(image, left, ground - 14 - height, width, height, shade);
    // Whole-number division: 260 over 8 columns gives a step of 32, with columns 16 wide set in by
    // 8, and the 4 pixels left over stay as wall on the right. columns must not be zero.
    const int32_t step = width / columns;
    for (int c = 0; c < columns; c++) art_fill_rect(image, left + c * step + step / 4, ground - 14 - height, step / 2, height, lit);
    art_fill_rect(image, left - 6, ground - 24 - height, width + 12, 10, lit);
    // The pediment's tip is 60 + height above ground, so a front with height 80 standing at 180
    // reaches up to row 40. The smaller dark triangle then goes on top to leave a lit rim.
    art_triangle(image, left - 8, ground - 24 - height, left + width + 8, ground - 24 - height, cx, ground - 60 - height, lit);
    art_triangle(image, left + 10, ground - 27 - height, left + width - 10, ground - 27 - height, cx, ground - 52 - height,
                 shade);
}

}  // namespace

// Paint order makes the depth here: wall and door, the governor, the hangings, the balustrade
// across his legs, then the crowd over the foot of the wall, with petals and title last.
KitVideo kit_video_victory_balcony() {
    KitVideo v = kit_video_new(W, H);
    const uint16_t stone = art_rgb(26, 23, 18), stone_dark = art_rgb(17, 14, 11);
    for (int f = 0; f < 50; f++) {
        ArtImage image = kit_video_canvas(v);
        sky(image, 200, 10, 16, 28, 26, 22, 18);
        // The palace wall with its balcony, a door behind the governor.
        art_fill_rect(image, 90, 40, 220, 190, stone);
        for (int y = 52; y < 230; y += 12) art_fill_rect(image, 90, y, 220, 1, stone_dark);
        art_fill_rect(image, 175, 70, 50, 80, art_rgb(6, 4, 3));
        art_arc(image, 200, 70, 25, 180, 360, 3, stone_dark);
        // The pose changes every four frames, beginning with the arm pointing forward and then
        // raised.
        Person governor{200, 150, 2, art_rgb(28, 27, 24), art_rgb(20, 3, 10), (f / 4) % 2 ? 1 : 2};
        person(image, governor, 0);
        // Banners either side.
        for (int side = 0; side < 2; side++) {
            const int32_t bx = side ? 250 : 120;
            art_fill_rect(image, bx, 60, 30, 90, art_rgb(22, 3, 4));
            art_fill_rect(image, bx, 60, 30, 4, art_rgb(30, 24, 9));
            art_triangle(image, bx, 150, bx + 30, 150, bx + 15, 162, art_rgb(22, 3, 4));
        }
        // The balcony's balustrade.
        art_fill_rect(image, 150, 150, 100, 6, stone_dark);
        for (int32_t x = 154; x < 248; x += 8) art_fill_rect(image, x, 132, 4, 18, stone_dark);
        art_fill_rect(image, 148, 128, 104, 5, stone);
        crowd(image, 214, f, art_rgb(14, 12, 8));
        // Petals thrown up by the crowd.
        for (int k = 0; k < 16; k++) {
            // Each petal moves 3 to 5 pixels right and 5 down a frame and wraps round. Petal 1
            // starts at (53, 97); rows stay within 60 to 209, above the crowd's ground at 214.
            const int32_t x = (k * 53 + f * (3 + k % 3)) % W, y = 60 + (k * 37 + f * 5) % 150;
            art_fill_rect(image, x, y, 3, 2, k % 2 ? art_rgb(31, 20, 24) : art_rgb(31, 29, 12));
        }
        banner(image, "VICTORY!", art_rgb(31, 26, 10));
        // Fade-in: the level climbs from 40 by 36 a frame and reaches 256 at frame 6, where the
        // min holds it.
        kit_video_add(&v, image, std::min(256, 40 + f * 36));
    }
    v.sound = kit_video_sound(5.0, {{0.0, "crowd", "1500", 5000, 0.5},
                                    {0.2, "chime", "C5,E5,G5,C6", 2200, 0.6},
                                    {2.4, "chime", "G4,C5,E5,G5", 2200, 0.5}});
    return v;
}

// The far row is drawn at scale 1 and the near row after it at scale 2, so the near senators
// overlap those behind.
KitVideo kit_video_victory_senate() {
    KitVideo v = kit_video_new(W, H);
    const uint16_t marble = art_rgb(28, 27, 24), shade = art_rgb(18, 17, 16);
    for (int f = 0; f < 50; f++) {
        ArtImage image = kit_video_canvas(v);
        sky(image, 180, 8, 14, 26, 22, 24, 28);
        columned_front(image, 200, 180, 260, 80, 8, marble, shade);
        kit_video_text_centred(image, kit_video_bold_face(), 11, 200, 112, "SENATVS", art_rgb(8, 6, 4));
        // The senators on the steps: in turn they rise and raise their arms.
        art_fill_rect(image, 0, 180, W, H - 180, art_rgb(22, 20, 16));
        for (int row = 0; row < 2; row++)
            for (int k = 0; k < 9; k++) {
                const int n = row * 9 + k;
                const int32_t x = 30 + k * 42 + row * 20, feet = 236 + row * 44;
                // Turns come two frames apart: senator 0 at frame 7, senator 16 at frame 39.
                // Before his turn a senator keeps his arm down; afterwards it changes every three
                // frames.
                const bool up = f > 6 + n * 2;
                Person senator{x, feet - (up ? 0 : 8), 1 + row, art_rgb(29, 28, 25), art_rgb(20, 3, 10),
                               up ? ((f + n) / 3 % 2 ? 1 : 0) : 0};
                // The ninth place in the near row is left out: at x = 386 and scale 2 the robe
                // would reach 402, past the right edge.
                if (row == 1 && k > 7) continue;
                person(image, senator, n);
            }
        banner(image, "THE SENATE HONOURS YOU", art_rgb(31, 26, 10));
        kit_video_add(&v, image, std::min(256, 40 + f * 36));
    }
    v.sound = kit_video_sound(5.0, {{0.4, "crowd", "900", 4600, 0.45},
                                    {0.0, "chime", "D4,F#4,A4,D5", 2600, 0.6},
                                    {2.6, "chime", "A4,D5,F#5", 2200, 0.5}});
    return v;
}

KitVideo kit_video_win_game() {
    KitVideo v = kit_video_new(W, H);
    for (int f = 0; f < 60; f++) {
        ArtImage image = kit_video_canvas(v);
        art_clear(image, art_rgb(20, 10, 3));
        // Rays turning slowly behind the wreath.
        for (int k = 0; k < 16; k++) {
            // Sixteen rays 22.5 degrees apart turn 1.5 degrees a frame, so the pattern repeats
            // every 15 frames. A length of 400 carries them past the farthest corner, about 257
            // pixels away.
            const double a = (k * 22.5 + f * 1.5) * KIT_PI / 180, b = a + 0.12;
            art_triangle(image, 200, 130, 200 + int32_t(400 * std::cos(a)), 130 + int32_t(400 * std::sin(a)),
                         200 + int32_t(400 * std::cos(b)), 130 + int32_t(400 * std::sin(b)), art_rgb(27, 18, 5));
        }
        // The golden laurel comes down onto the emperor's head.
        art_fill_rect(image, 160, 150, 80, 90, art_rgb(16, 3, 10));
        art_fill_rect(image, 150, 140, 100, 12, art_rgb(30, 24, 9));
        // The arm goes up from frame 31, after the wreath has settled at frame 23.
        Person emperor{200, 232, 2, art_rgb(20, 4, 14), art_rgb(30, 24, 9), f > 30 ? 1 : 0};
        person(image, emperor, 3);
        // The wreath falls 6 pixels a frame and stops at 174, just above the head's centre at 232
        // - 60 + 6 = 178. It is drawn after the emperor so that it lies over his hair.
        const int32_t wy = std::min(174, 40 + f * 6);
        for (int k = 0; k < 14; k++) {
            const double a = (k * 360.0 / 14) * KIT_PI / 180;
            art_ellipse(image, 200 + int32_t(13 * std::cos(a)), wy + int32_t(5 * std::sin(a)), 4, 3,
                        k % 2 ? art_rgb(31, 27, 8) : art_rgb(26, 20, 4));
        }
        crowd(image, 244, f, art_rgb(12, 9, 5));
        banner(image, "HAIL, CAESAR!", art_rgb(31, 29, 14));
        kit_video_add(&v, image, std::min(256, 30 + f * 30));
    }
    v.sound = kit_video_sound(6.0, {{0.0, "crowd", "1800", 6000, 0.45},
                                    {0.3, "chime", "C4,G4,C5,E5,G5,C6", 3200, 0.7},
                                    {3.4, "chime", "F4,A4,C5,F5", 2400, 0.5}});
    return v;
}

// Ranks and banner share the same 4 pixels a frame, which keeps the column together as it
// advances. Everything starts partly beyond the left edge, so the scene counts on drawing being
// clipped to the canvas.
KitVideo kit_video_invasion() {
    KitVideo v = kit_video_new(W, H);
    for (int f = 0; f < 50; f++) {
        ArtImage image = kit_video_canvas(v);
        sky(image, 150, 14, 8, 8, 28, 16, 8);
        art_fill_rect(image, 0, 150, W, H - 150, art_rgb(12, 13, 6));
        // The city wall with its towers on the right.
        art_fill_rect(image, 300, 90, 100, 70, art_rgb(21, 19, 15));
        for (int32_t x = 300; x < W; x += 16) art_fill_rect(image, x, 82, 9, 8, art_rgb(21, 19, 15));
        art_fill_rect(image, 330, 120, 24, 40, art_rgb(5, 4, 3));
        // The enemy's ranks march in from the left, spears up, shields red.
        for (int row = 0; row < 3; row++)
            for (int k = 0; k < 7; k++) {
                // The leading soldier of the nearest row goes from x = 48 to 244 over the clip, so
                // the column never reaches the wall at 300.
                const int32_t x = -140 + f * 4 + k * 28 + row * 10, feet = 190 + row * 30;
                // The legs swap every frame, and neighbours in a rank are on opposite steps.
                const int step = (f + k) % 2;
                art_line(image, x - 3, feet, x - 3 + (step ? 3 : -3), feet - 12, 3, art_rgb(6, 4, 3));
                art_line(image, x + 3, feet, x + 3 + (step ? -3 : 3), feet - 12, 3, art_rgb(6, 4, 3));
                art_fill_rect(image, x - 6, feet - 30, 12, 18, art_rgb(10, 8, 6));
                art_disc(image, x, feet - 35, 5, skin_tones[(k + row) % 4]);
                art_fill_rect(image, x - 5, feet - 42, 10, 4, art_rgb(14, 14, 15));
                art_line(image, x + 9, feet - 4, x + 11, feet - 64, 2, art_rgb(12, 9, 5));
                art_triangle(image, x + 8, feet - 64, x + 14, feet - 64, x + 11, feet - 72, art_rgb(24, 24, 26));
                art_ellipse(image, x - 8, feet - 22, 6, 10, art_rgb(22, 4, 3));
            }
        // A war banner at the head of the column.
        const int32_t bx = -40 + f * 4;
        art_line(image, bx, 210, bx, 120, 2, art_rgb(12, 9, 5));
        art_fill_rect(image, bx, 120, 26, 18, art_rgb(4, 4, 4));
        art_disc(image, bx + 13, 129, 5, art_rgb(26, 4, 3));
        kit_video_add(&v, image);
    }
    // War drums on the march, the hooves and the clash of arms.
    std::vector<KitVideoSound> sound = {{0.0, "hooves", "110", 5000, 0.35}, {2.0, "clash", "1300", 2800, 0.3}};
    // A drum beat every half second, the last at 4.5 and over by 4.9, inside the 5 seconds.
    for (int k = 0; k < 10; k++) sound.push_back({0.5 * k, "thud", "70", 400, 0.6});
    v.sound = kit_video_sound(5.0, sound);
    return v;
}

KitVideo kit_video_earthquake() {
    KitVideo v = kit_video_new(W, H);
    ArtImage houses[4];
    // The pictures are fetched once, before the frames, since every frame uses the same ones.
    for (int k = 0; k < 4; k++) kit_group_picture(IMAGE_GROUP_HOUSES_2, k, &houses[k]);
    ArtImage grass;
    kit_group_picture(IMAGE_GROUP_GRASS_FILL, 0, &grass);
    for (int f = 0; f < 50; f++) {
        ArtImage image = kit_video_canvas(v);
        sky(image, 120, 16, 15, 14, 24, 20, 16);
        art_fill_rect(image, 0, 120, W, H - 120, art_rgb(11, 9, 6));
        // The town shakes: everything drawn a few pixels off, by frame.
        const int32_t dx = f < 40 ? ((f * 7) % 5) - 2 : 0, dy = f < 40 ? ((f * 3) % 3) - 1 : 0;
        for (int i = 0; i < 6; i++)
            for (int j = 0; j < 6; j++) kit_video_blit(image, grass, 200 + 30 * (i - j) - 29 + dx, 110 + 15 * (i + j) + dy);
        // A crack runs across the ground, wider as the quake goes on.
        const int reach = std::min(10, f / 3);
        for (int k = 0; k < reach; k++) {
            const int32_t x0 = 40 + k * 32, y0 = 180 + ((k * 37) % 23) - 11;
            // The end of segment k uses the formula for the start of segment k + 1, so the pieces
            // join: segment 0 runs from (40, 169) to (72, 183), where segment 1 begins.
            const int32_t x1 = 72 + k * 32, y1 = 180 + (((k + 1) * 37) % 23) - 11;
            art_line(image, x0 + dx, y0 + dy, x1 + dx, y1 + dy, 2 + std::min(4, f / 8), art_rgb(4, 3, 2));
        }
        for (int k = 0; k < 4; k++) {
            // The houses stand on tiles (1,1), (4,1), (1,4) and (4,4), an order that paints the
            // farthest first.
            const int i = k % 2 == 0 ? 1 : 4, j = k < 2 ? 1 : 4;
            const ArtImage& h = houses[k];
            const int32_t tilt = (k == 1 && f > 30) ? 6 : 0;  // one falls into the crack
            // Taking off h.height sets the picture's bottom on the tile's lower corner, whatever
            // its height: house 1 on tile (4,1) ends at row 110 + 75 + 30 = 215.
            kit_video_blit(image, h, 200 + 30 * (i - j) - h.width / 2 + dx, 110 + 15 * (i + j) + 30 - h.height + dy + tilt);
        }
        // Dust rising where the ground breaks.
        for (int k = 0; k < reach; k++)
            art_disc(image, 56 + k * 32 + dx, 172 - (f % 6) - k % 3 * 4, 6 + (f + k) % 5, art_rgb(20, 18, 14));
        kit_video_add(&v, image);
    }
    // The rumble, the cracking ground and the falling walls.
    std::vector<KitVideoSound> sound = {{0.0, "growl", "45", 4200, 0.7}, {0.2, "crackle", "220", 4000, 0.4}};
    for (int k = 0; k < 5; k++) sound.push_back({0.5 + 0.7 * k, "thud", "55", 600, 0.5});
    v.sound = kit_video_sound(5.0, sound);
    return v;
}

// Picture and sound keep the same beat of 16 frames, or 1.6 seconds; changing one means changing
// the other.
KitVideo kit_video_wrath() {
    KitVideo v = kit_video_new(W, H);
    const uint16_t marble = art_rgb(22, 21, 19), shade = art_rgb(13, 12, 11);
    for (int f = 0; f < 50; f++) {
        ArtImage image = kit_video_canvas(v);
        sky(image, 200, 4, 4, 8, 10, 9, 14);
        // Storm clouds rolling over.
        for (int k = 0; k < 9; k++)
            art_ellipse(image, (k * 61 + f * 2) % (W + 80) - 40, 30 + (k % 3) * 16, 50, 18, art_rgb(7 + k % 3, 7 + k % 3, 10));
        art_fill_rect(image, 0, 200, W, H - 200, art_rgb(7, 8, 5));
        columned_front(image, 200, 230, 150, 60, 6, marble, shade);
        // Three strikes of lightning, each with a flash of the whole scene.
        const int strike = f % 16;
        // Bolts show in frames 6 to 8, 22 to 24 and 38 to 40. The clip ends at frame 49, before a
        // fourth could start.
        const bool bolt = strike >= 6 && strike < 9;
        if (bolt) {
            int32_t x = 150 + (f / 16) * 40, y = 40;
            while (y < 150) {
                // The sideways step depends only on y, so the bolt holds its shape for its three
                // frames. Each strike repeats that shape 40 pixels further right.
                const int32_t nx = x + ((y * 13) % 31) - 15, ny = y + 22;
                art_line(image, x, y, nx, ny, 4, art_rgb(31, 31, 24));
                x = nx;
                y = ny;
            }
        }
        // Fire on the temple after the first strike.
        if (f > 8)
            for (int k = 0; k < 5; k++)
                art_triangle(image, 150 + k * 22, 150, 166 + k * 22, 150, 158 + k * 22, 120 - ((f + k * 3) % 7) * 3,
                             k % 2 ? art_rgb(31, 20, 4) : art_rgb(31, 12, 2));
        // Frames without a bolt are held at 200, which leaves room for the strike to flash at 256.
        kit_video_add(&v, image, bolt && strike == 6 ? 256 : (bolt ? 256 : 200));
    }
    // The storm, a thunderclap with each strike, and the fire.
    std::vector<KitVideoSound> sound = {{0.0, "wind", "300", 5000, 0.35}, {1.0, "crackle", "300", 3800, 0.3}};
    for (int k = 0; k < 3; k++) {
        // The claps start at 0.6, 2.2 and 3.8 seconds, which are frames 6, 22 and 38, the first
        // frame of each bolt.
        sound.push_back({0.6 + 1.6 * k, "noise", "900", 1200, 0.8});
        sound.push_back({0.7 + 1.6 * k, "thud", "40", 1400, 0.7});
    }
    v.sound = kit_video_sound(5.0, sound);
    return v;
}

KitVideo kit_video_emperor() {
    KitVideo v = kit_video_new(W, H);
    for (int f = 0; f < 45; f++) {
        ArtImage image = kit_video_canvas(v);
        // A red hall: curtains either side of the throne.
        art_clear(image, art_rgb(12, 2, 3));
        for (int32_t x = 0; x < W; x += 20) art_fill_rect(image, x, 0, 8, H, art_rgb(16, 3, 4));
        art_fill_rect(image, 0, 240, W, H - 240, art_rgb(20, 17, 12));
        art_fill_rect(image, 140, 80, 120, 170, art_rgb(30, 24, 9));
        art_fill_rect(image, 150, 90, 100, 150, art_rgb(16, 3, 10));
        // The emperor rises and points at the governor.
        // He shakes his fist, then points again.
        const int pose = f < 10 ? 0 : ((f / 5) % 2 ? 1 : 2);
        // feet goes from 264 to 244 in ten frames, two pixels at a time, then stays.
        Person emperor{200, 244 - std::min(10, f) * 2 + 20, 4, art_rgb(20, 4, 14), art_rgb(30, 24, 9), pose};
        person(image, emperor, 3);
        // His laurel and his frown.
        const int32_t head_y = emperor.feet - 120 + 12;
        for (int k = 0; k < 6; k++) art_ellipse(image, 186 + k * 6, head_y - 14 + (k % 5 == 0 ? 4 : 0), 4, 3, art_rgb(31, 26, 8));
        // The inner end of each brow is three pixels lower than the outer, which makes the frown.
        art_line(image, 190, head_y - 2, 197, head_y + 1, 2, art_rgb(4, 2, 1));
        art_line(image, 210, head_y - 2, 203, head_y + 1, 2, art_rgb(4, 2, 1));
        art_fill_rect(image, 194, head_y + 10, 12, 2, art_rgb(8, 3, 2));
        if (f >= 20) kit_video_text_centred(image, kit_video_bold_face(), 22, 200, 40, "CAESAR IS ANGRY", art_rgb(31, 26, 10));
        kit_video_add(&v, image, std::min(256, 60 + f * 40));
    }
    v.sound = kit_video_sound(4.5, {{0.0, "thud", "60", 900, 0.7},
                                    {0.9, "thud", "50", 900, 0.7},
                                    {1.8, "chime", "D3,F3,Ab3", 2400, 0.6}});
    return v;
}
