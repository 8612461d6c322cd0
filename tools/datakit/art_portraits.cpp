// The portraits of group 190 (image = the figure window's entry - 1): a head
// and shoulders of each kind of figure before a background of its place,
// with its headgear and what it carries. The first thirteen are also the side
// panel's build pictures (housing, clear land, road, water, health, religion,
// education, entertainment, administration, engineering, security, industry
// and no tool), and image 0 heads the editor's "About" page, so each of them
// shows its figure among the things of its build group.
#include <algorithm>
#include <cstdlib>

#include "art.h"
#include "art_portrait_people.h"

namespace {

using namespace art_portrait;

// The animals and boats of the figure window.
void animal(ArtImage& im, int entry) {
    sky_and_ground(im, {14, 20, 28}, {10, 19, 7}, 30);
    if (entry == 54) {  // sheep: a woolly white body, black face and legs
        art_fill_rect(im, 11, 36, 3, 9, ink(OUTLINE));
        art_fill_rect(im, 27, 36, 3, 9, ink(OUTLINE));
        for (int k = 0; k < 7; k++) art_disc(im, 10 + 4 * k, 28 + (k % 2) * 3, 6, ink(WHITE, -(k % 2) * 2));
        art_ellipse(im, 38, 24, 5, 6, ink({6, 5, 4}));
        art_fill_rect(im, 35, 22, 2, 2, ink(WHITE));
        art_fill_rect(im, 40, 22, 2, 2, ink(WHITE));
        art_put(im, 36, 22, ink(OUTLINE));
        art_put(im, 40, 22, ink(OUTLINE));
    } else if (entry == 55) {  // wolf: grey, pointed ears, long muzzle and teeth
        const C fur{13, 13, 13};
        art_ellipse(im, 20, 30, 14, 7, ink(fur));
        art_fill_rect(im, 9, 34, 3, 11, ink(fur, -3));
        art_fill_rect(im, 28, 34, 3, 11, ink(fur, -3));
        art_line(im, 6, 28, 1, 22, 3, ink(fur));
        art_disc(im, 34, 20, 7, ink(fur));
        art_triangle(im, 29, 15, 33, 15, 30, 7, ink(fur, -3));
        art_triangle(im, 35, 15, 39, 15, 37, 7, ink(fur, -3));
        art_triangle(im, 38, 18, 38, 26, 47, 23, ink(fur, 3));
        art_fill_rect(im, 40, 24, 6, 1, ink(WHITE));
        art_fill_rect(im, 35, 18, 2, 2, ink({30, 26, 4}));
        art_put(im, 46, 22, ink(OUTLINE));
    } else {  // zebra: white with black stripes, a dark mane
        const C coat{29, 29, 28};
        art_ellipse(im, 20, 30, 14, 7, ink(coat));
        art_fill_rect(im, 9, 34, 3, 11, ink(coat));
        art_fill_rect(im, 28, 34, 3, 11, ink(coat));
        horse_head(im, 32, 12, coat);
        // Black stripes across the coat only.
        for (int y = 0; y < im.height; y++)
            for (int x = 0; x < im.width; x++)
                if (im.pixels[size_t(y * im.width + x)] == ink(coat) && (x + y / 3) % 4 < 2)
                    art_put(im, x, y, ink(OUTLINE));
        art_put(im, 39, 15, ink(OUTLINE));
    }
}

void boat(ArtImage& im, bool wreck) {
    sky_and_ground(im, {14, 20, 28}, {5, 11, 22}, 33);
    for (int x = 2; x < 46; x += 6) art_fill_rect(im, x, 37 + (x / 6) % 3 * 3, 3, 1, ink({20, 25, 30}));
    const C hull{17, 10, 4};
    if (!wreck) {
        for (int y = 0; y < 7; y++) art_fill_rect(im, 7 + y, 27 + y, 34 - 2 * y, 1, ink(hull, -y / 2));
        art_fill_rect(im, 23, 5, 2, 22, ink({10, 6, 2}));
        art_triangle(im, 25, 6, 25, 25, 39, 24, ink(OFF_WHITE));
        art_line(im, 9, 20, 16, 34, 1, ink({10, 6, 2}));  // the net line
        art_disc(im, 17, 35, 2, ink({20, 18, 12}));
        return;
    }
    // A hull on its side with a broken mast and floating planks.
    art_triangle(im, 6, 34, 38, 34, 10, 24, ink(hull));
    art_fill_rect(im, 6, 33, 32, 2, ink(hull, -4));
    art_line(im, 20, 30, 36, 14, 2, ink({10, 6, 2}));
    art_triangle(im, 30, 19, 36, 14, 40, 26, ink(OFF_WHITE, -6));
    art_fill_rect(im, 38, 38, 7, 2, ink(hull));
    art_fill_rect(im, 4, 42, 8, 2, ink(hull));
}

// A warrior of the invaders: tunic, skin, headgear, and what he fights with
// (0 spear, 1 bow, 2 sling, 3 sword) or rides (4 horse, 5 camel, 6 chariot).
struct Warrior {
    C tunic, skin, hair;
    Hat hat;
    C hat_colour, trim;
    int arms;
};

Warrior warrior_of(int entry) {
    switch (entry) {
        case 20: return {OFF_WHITE, TANNED, BLACK_HAIR, Hat::Scarf, {22, 20, 16}, {8, 10, 20}, 0};
        case 21: return {{16, 10, 4}, {22, 14, 8}, BLACK_HAIR, Hat::Feathers, {18, 12, 6}, RED, 0};
        case 22: return {{16, 11, 6}, SKIN, RED_HAIR, Hat::FurCap, {10, 7, 4}, {12, 8, 4}, 4};
        case 23: return {{22, 10, 4}, SKIN, BROWN_HAIR, Hat::Helmet, BRONZE, RED, 6};
        case 24: return {{20, 20, 4}, SKIN, FAIR_HAIR, Hat::Spikes, {0, 0, 0}, {6, 14, 6}, 3};
        case 27: return {{6, 6, 8}, SKIN, BLACK_HAIR, Hat::Helmet, IRON, {16, 4, 18}, 4};
        case 28: return {OFF_WHITE, DARK_SKIN, BLACK_HAIR, Hat::Scarf, {26, 24, 18}, {20, 14, 6}, 5};
        case 29: return {{10, 14, 20}, SKIN, BROWN_HAIR, Hat::Cap, IRON, {22, 22, 20}, 1};
        case 31: return {{20, 16, 10}, SKIN, BLACK_HAIR, Hat::Feathers, BRONZE, {8, 10, 20}, 4};
        case 32: return {{20, 16, 10}, SKIN, BLACK_HAIR, Hat::Crest, BRONZE, {8, 10, 20}, 0};
        case 34: return {{14, 9, 4}, TANNED, BROWN_HAIR, Hat::Bare, {0, 0, 0}, {10, 6, 2}, 2};
        case 35: return {{24, 8, 4}, SKIN, BROWN_HAIR, Hat::Cap, BRONZE, {26, 22, 8}, 0};
        case 36: return {{20, 8, 4}, SKIN, BLACK_HAIR, Hat::Spikes, {0, 0, 0}, {4, 14, 10}, 3};
        case 37: return {{20, 8, 4}, SKIN, RED_HAIR, Hat::Bare, {0, 0, 0}, {4, 14, 10}, 4};
        case 39: return {{26, 22, 6}, SKIN, BLACK_HAIR, Hat::Crest, {28, 22, 6}, {28, 4, 4}, 3};
        case 40: return {{22, 4, 4}, SKIN, BLACK_HAIR, Hat::Crest, BRONZE, {4, 4, 4}, 3};
        case 43: return {{6, 6, 8}, SKIN, BLACK_HAIR, Hat::Helmet, IRON, {16, 4, 18}, 0};
        case 44: return {WHITE, DARK_SKIN, BLACK_HAIR, Hat::Scarf, {6, 10, 24}, {28, 24, 4}, 0};
        case 45: return {{24, 20, 12}, DARK_SKIN, BLACK_HAIR, Hat::Turban, {6, 10, 24}, {28, 24, 4}, 1};
        case 46: return {{22, 10, 4}, SKIN, BROWN_HAIR, Hat::Crest, BRONZE, RED, 0};
        case 47: return {{26, 22, 14}, SKIN, BROWN_HAIR, Hat::Turban, {26, 22, 14}, RED, 1};
        case 48: return {{6, 6, 8}, SKIN, BLACK_HAIR, Hat::Helmet, IRON, {16, 4, 18}, 3};
        default: return {{14, 9, 4}, SKIN, BROWN_HAIR, Hat::Horns, IRON, {17, 11, 5}, 3};
    }
}

void warrior(ArtImage& im, int entry) {
    const Warrior w = warrior_of(entry);
    sky_and_ground(im, {17, 18, 23}, {12, 14, 6}, 34);  // a grey sky over a field of battle
    if (w.arms == 4) horse_head(im, 2, 12, {14, 9, 4});
    if (w.arms == 5) {  // the camel's head on its long neck
        art_line(im, 5, 44, 8, 16, 5, ink({24, 18, 10}));
        art_ellipse(im, 10, 12, 6, 4, ink({24, 18, 10}));
        art_put(im, 9, 11, ink(OUTLINE));
    }
    if (w.arms == 6) {  // the chariot's wheel
        art_arc(im, 8, 36, 8, 0, 360, 2, ink({14, 9, 4}));
        static constexpr int spokes[4][2] = {{6, 0}, {6, 6}, {0, 6}, {-6, 6}};
        for (const auto& d : spokes) art_line(im, 8 - d[0], 36 - d[1], 8 + d[0], 36 + d[1], 1, ink({14, 9, 4}));
    }
    if (w.arms == 0) spear(im, 40, 3, 47);
    Person p{w.skin, w.hair, w.tunic, w.trim, w.hat, w.hat_colour, 2, false, false, true};
    if (w.hat == Hat::Crest || w.hat == Hat::Helmet) p.beard = 1;
    person(im, p);
    if (w.arms == 1) {  // a bow held up before the shoulder
        art_arc(im, 34, 34, 11, -80, 80, 2, ink({16, 10, 4}));
        art_line(im, 36, 23, 36, 45, 1, ink(OFF_WHITE));
    }
    if (w.arms == 2) {  // a sling swung overhead
        art_line(im, 38, 44, 42, 10, 1, ink({18, 14, 8}));
        art_disc(im, 42, 9, 2, ink({16, 16, 16}));
    }
    if (w.arms == 3) {  // a sword raised before the shoulder
        art_fill_rect(im, 38, 12, 3, 24, ink(IRON, 4));
        art_fill_rect(im, 35, 35, 9, 2, ink(BRONZE));
        art_fill_rect(im, 38, 37, 3, 5, ink({12, 7, 3}));
    }
}

void elephant(ArtImage& im) {
    sky_and_ground(im, {17, 18, 23}, {12, 14, 6}, 34);
    const C grey{16, 16, 17};
    art_ellipse(im, 24, 24, 13, 12, ink(grey));    // the head
    art_ellipse(im, 9, 24, 7, 11, ink(grey, -3));  // the ears
    art_ellipse(im, 39, 24, 7, 11, ink(grey, -3));
    art_fill_rect(im, 21, 30, 7, 12, ink(grey));  // the trunk
    art_fill_rect(im, 23, 42, 6, 4, ink(grey, -2));
    art_line(im, 18, 32, 13, 40, 3, ink(OFF_WHITE));  // tusks
    art_line(im, 31, 32, 36, 40, 3, ink(OFF_WHITE));
    art_fill_rect(im, 18, 21, 3, 2, ink(OUTLINE));
    art_fill_rect(im, 29, 21, 3, 2, ink(OUTLINE));
    art_fill_rect(im, 14, 5, 21, 8, ink(RED));  // the howdah's cloth and a driver
    art_frame_rect(im, 14, 5, 21, 8, ink({28, 22, 6}));
    art_disc(im, 24, 4, 3, ink(TANNED));
}

// The thirteen that are also build pictures, and the rest of the figures.
void portrait(ArtImage& im) {
    const int entry = im.index + 1;
    const C sky{14, 20, 28}, grass{10, 19, 7};
    switch (entry) {
        case 1:  // housing, and the actor: a man in an ivy wreath before his house
            sky_and_ground(im, sky, grass, 36);
            house(im, 33, 14);
            house(im, 1, 18);
            person(im, {.cloth = {28, 22, 6}, .trim = RED, .hat = Hat::Ivy});
            break;
        case 2:  // religion, and the barber: a shaven man in white with his shears, before a temple
            sky_and_ground(im, sky, {24, 22, 16}, 40);
            temple(im, 29, 8, 17);
            temple(im, 1, 8, 17);
            person(im, {.cloth = WHITE, .trim = {8, 10, 22}, .hat = Hat::Bald});
            art_line(im, 36, 46, 41, 33, 2, ink(IRON, 4));
            art_line(im, 41, 46, 36, 33, 2, ink(IRON, 4));
            art_arc(im, 35, 45, 2, 0, 360, 1, ink(OUTLINE));
            art_arc(im, 42, 45, 2, 0, 360, 1, ink(OUTLINE));
            break;
        case 3:  // administration, and the bath attendant: a towel on his shoulder, the senate behind
            sky_and_ground(im, sky, {24, 22, 16}, 38);
            art_disc(im, 8, 14, 7, ink({27, 25, 18}));
            columns(im, 0, 16, 16, 22, {28, 26, 20});
            art_disc(im, 40, 14, 7, ink({27, 25, 18}));
            columns(im, 32, 16, 16, 22, {28, 26, 20});
            person(im, {.hair = BLACK_HAIR, .cloth = {8, 16, 24}, .trim = {20, 26, 30}});
            art_fill_rect(im, 9, 34, 9, 14, ink(WHITE));  // the towel
            for (int y = 36; y < 48; y += 3) art_fill_rect(im, 9, y, 9, 1, ink(WHITE, -5));
            break;
        case 4:  // water, and the cart pusher: a capped porter with a water jar, a fountain behind
            sky_and_ground(im, sky, {6, 14, 28}, 36);
            art_fill_rect(im, 34, 22, 10, 14, ink({24, 22, 18}));
            art_fill_rect(im, 38, 10, 2, 12, ink({24, 22, 18}));
            art_line(im, 39, 10, 44, 20, 1, ink({16, 24, 31}));
            art_line(im, 38, 10, 33, 20, 1, ink({16, 24, 31}));
            person(im,
                   {.cloth = {20, 13, 6}, .trim = {14, 9, 4}, .hat = Hat::Cap, .hat_colour = {16, 10, 4}, .beard = 1});
            amphora(im, 9, 22, {22, 11, 5});
            art_disc(im, 9, 23, 2, ink({6, 14, 30}));  // water at its mouth
            break;
        case 5:  // entertainment, and the schoolchild: a boy holding up a theatre mask before the stage curtain
            for (int x = 0; x < im.width; x++)
                art_fill_rect(im, x, 0, 1, im.height, ink({22, 4, 6}, (x % 6) < 2 ? -5 : 0));
            art_fill_rect(im, 0, 0, im.width, 4, ink({28, 22, 6}));
            person(im, {.hair = {16, 9, 3}, .cloth = {28, 26, 10}, .trim = {18, 14, 4}, .child = true});
            art_disc(im, 39, 34, 6, ink(WHITE));  // the mask
            art_fill_rect(im, 36, 32, 2, 2, ink(OUTLINE));
            art_fill_rect(im, 41, 32, 2, 2, ink(OUTLINE));
            art_arc(im, 39, 35, 3, 20, 160, 1, ink(OUTLINE));
            art_fill_rect(im, 38, 40, 2, 8, ink(SKIN));
            break;
        case 6:  // health, and the doctor: a grey-bearded man in white, the healer's snake staff beside him
            wall(im, {27, 26, 23});
            person(im, {.hair = GREY_HAIR, .cloth = WHITE, .trim = RED, .beard = 2});
            // The healer's staff with a snake coiled round it, its head at the top.
            art_fill_rect(im, 41, 5, 2, 42, ink({16, 10, 4}));
            for (int y = 12; y < 44; y += 6) {
                art_line(im, 38, y, 45, y + 3, 1, ink({10, 16, 4}));
                art_line(im, 45, y + 3, 38, y + 6, 1, ink({10, 16, 4}));
            }
            art_ellipse(im, 40, 10, 3, 2, ink({10, 16, 4}));
            art_put(im, 39, 9, ink(OUTLINE));
            art_fill_rect(im, 4, 6, 9, 3, ink(RED));  // a red cross on the wall
            art_fill_rect(im, 7, 3, 3, 9, ink(RED));
            break;
        case 7:  // education, and the engineer: a capped man unrolling his plans, scrolls behind
            wall(im, {18, 12, 6});
            // Shelves of rolled scrolls, seen end on.
            for (int r = 0; r < 3; r++)
                for (int side : {0, 35}) {
                    art_fill_rect(im, side, 12 + 10 * r, 13, 2, ink({10, 6, 2}));
                    for (int k = 0; k < 3; k++) {
                        art_disc(im, side + 2 + 4 * k, 9 + 10 * r, 2, ink({30, 28, 20}));
                        art_put(im, side + 2 + 4 * k, 9 + 10 * r, ink({18, 12, 6}));
                    }
                }
            person(
                im,
                {.cloth = {14, 10, 6}, .trim = {24, 20, 10}, .hat = Hat::Cap, .hat_colour = {12, 12, 16}, .beard = 1});
            scroll(im, 28, 35, 16, 10);
            break;
        case 8:  // engineering, and every figure without its own picture: a workman with a hammer, an arch behind
            sky_and_ground(im, sky, grass, 40);
            art_fill_rect(im, 0, 8, 48, 6, ink({24, 22, 17}));
            art_fill_rect(im, 0, 14, 8, 26, ink({24, 22, 17}));
            art_fill_rect(im, 40, 14, 8, 26, ink({24, 22, 17}));
            art_arc(im, 24, 22, 16, 180, 360, 2, ink({18, 16, 12}));
            person(im, {.hair = {14, 8, 3},
                        .cloth = {16, 12, 8},
                        .trim = {10, 7, 4},
                        .hat = Hat::Cap,
                        .hat_colour = {18, 12, 6},
                        .beard = 2});
            art_line(im, 33, 47, 41, 26, 3, ink({18, 11, 5}));  // the hammer
            art_fill_rect(im, 36, 21, 10, 6, ink(IRON));
            art_frame_rect(im, 36, 21, 10, 6, ink(OUTLINE));
            break;
        case 9:  // security, and the homeless: an old soldier in a ragged hood, his shield and spear behind
            sky_and_ground(im, {18, 18, 20}, {12, 10, 7}, 38);
            spear(im, 7, 2, 47);
            shield(im, 35, 14, RED);
            person(im, {.skin = TANNED,
                        .cloth = {13, 11, 8},
                        .trim = {8, 6, 4},
                        .hat = Hat::Hood,
                        .hat_colour = {12, 10, 8},
                        .beard = 1,
                        .frown = true});
            for (int k = 0; k < 4; k++) art_fill_rect(im, 10 + 8 * k, 42 + k % 2, 3, 2, ink({20, 16, 10}));  // patches
            break;
        case 10:  // industry, and the lion tamer: a strong man with a lion skin and whip, jars and crates behind
            wall(im, {20, 14, 8});
            amphora(im, 6, 6, {22, 11, 5});
            amphora(im, 42, 8, {20, 12, 6});
            art_fill_rect(im, 1, 24, 10, 10, ink({18, 12, 5}));
            art_frame_rect(im, 1, 24, 10, 10, ink(OUTLINE));
            art_fill_rect(im, 37, 25, 10, 10, ink({18, 12, 5}));
            art_frame_rect(im, 37, 25, 10, 10, ink(OUTLINE));
            person(im, {.skin = TANNED, .hair = BLACK_HAIR, .cloth = {28, 18, 4}, .trim = {20, 10, 2}, .beard = 2});
            art_ellipse(im, 14, 37, 6, 5, ink({28, 18, 4}, 2));  // the lion's mane on his shoulder
            art_disc(im, 14, 37, 3, ink({26, 20, 8}));
            art_line(im, 34, 47, 44, 30, 2, ink({12, 7, 3}));  // the whip
            art_arc(im, 40, 27, 5, 200, 360, 1, ink({12, 7, 3}));
            break;
        case 11:  // road, and the charioteer: a padded cap, straps across his chest, a paved road behind
            sky_and_ground(im, sky, grass, 22);
            art_triangle(im, 20, 22, 28, 22, 47, 47, ink({17, 15, 12}));
            art_triangle(im, 20, 22, 0, 47, 47, 47, ink({17, 15, 12}));
            art_fill_rect(im, 5, 18, 3, 8, ink({26, 25, 22}));  // a milestone
            art_disc(im, 6, 18, 2, ink({26, 25, 22}));
            person(im, {.cloth = {4, 18, 6}, .trim = {14, 9, 4}, .hat = Hat::Leather, .hat_colour = {18, 11, 5}});
            art_line(im, 9, 36, 38, 47, 2, ink({14, 9, 4}));
            art_line(im, 38, 36, 9, 47, 2, ink({14, 9, 4}));
            break;
        case 12:  // clear land, and the market trader: a woman in a headscarf with her basket, a dug field and spade
                  // behind
            sky_and_ground(im, sky, {15, 9, 4}, 30);
            for (int y = 31; y < 48; y += 3) art_fill_rect(im, 0, y, 48, 1, ink({11, 6, 2}));
            art_line(im, 40, 6, 41, 28, 2, ink({18, 11, 5}));
            art_fill_rect(im, 38, 26, 7, 7, ink(IRON, 2));
            art_fill_rect(im, 37, 5, 7, 2, ink({18, 11, 5}));
            person(im, {.cloth = {8, 18, 8}, .trim = {28, 24, 8}, .hat = Hat::Scarf, .hat_colour = {24, 8, 10}});
            art_ellipse(im, 10, 41, 8, 5, ink({22, 16, 7}));  // the basket of fruit
            for (int k = 0; k < 4; k++) art_disc(im, 5 + 3 * k, 37, 2, ink(k % 2 ? C{28, 6, 4} : C{26, 22, 4}));
            art_arc(im, 10, 40, 8, 190, 350, 1, ink({14, 9, 3}));
            break;
        case 13:  // no tool, and the citizen in the street: a man in a plain toga before the town wall
            sky_and_ground(im, sky, {24, 22, 16}, 40);
            art_fill_rect(im, 0, 22, 48, 18, ink({24, 21, 15}));
            for (int x = 0; x < 48; x += 6) art_fill_rect(im, x, 18, 4, 4, ink({24, 21, 15}));
            for (int y = 27; y < 40; y += 5) art_fill_rect(im, 0, y, 48, 1, ink({18, 15, 10}));
            person(im, {.cloth = WHITE, .trim = {18, 16, 12}});
            break;
        case 14:  // priest: a laurel wreath, white robe, the temple behind
            sky_and_ground(im, {20, 18, 26}, {24, 22, 16}, 40);
            temple(im, 28, 8, 18);
            person(im, {.hair = GREY_HAIR, .cloth = WHITE, .trim = {22, 6, 22}, .hat = Hat::Wreath});
            break;
        case 15:  // protester, criminal and rioter: a scowling hooded man with a torch
            sky_and_ground(im, {10, 6, 6}, {8, 6, 4}, 38);
            flames(im, 40, 10);
            art_fill_rect(im, 39, 20, 2, 27, ink({14, 9, 4}));
            person(im, {.cloth = {18, 4, 4},
                        .trim = {10, 3, 3},
                        .hat = Hat::Hood,
                        .hat_colour = {10, 6, 6},
                        .beard = 1,
                        .frown = true});
            break;
        case 16:  // tax collector: a blue tunic, a purse of coins and his tablet
            wall(im, {24, 22, 17});
            person(im, {.hair = BLACK_HAIR, .cloth = {8, 8, 20}, .trim = {26, 22, 8}});
            art_disc(im, 11, 40, 5, ink({16, 10, 4}));  // the purse
            art_disc(im, 8, 36, 2, ink({30, 26, 6}));
            art_disc(im, 13, 35, 2, ink({30, 26, 6}));
            art_fill_rect(im, 32, 34, 11, 13, ink({18, 11, 5}));  // the tablet
            art_fill_rect(im, 34, 36, 7, 9, ink({6, 6, 4}));
            break;
        case 17:  // dock worker: a cap, a sack on his shoulder, the harbour behind
            sky_and_ground(im, sky, {5, 11, 22}, 30);
            art_fill_rect(im, 30, 26, 18, 6, ink({16, 10, 4}));
            person(im,
                   {.cloth = {14, 10, 6}, .trim = {10, 7, 4}, .hat = Hat::Cap, .hat_colour = {20, 18, 14}, .beard = 1});
            art_ellipse(im, 10, 34, 9, 6, ink({24, 20, 12}));
            art_line(im, 4, 31, 16, 37, 1, ink({16, 12, 6}));
            break;
        case 18:  // prefect: a bronze helmet with its crest and a water bucket
        case 19:  // the prefect at a fire
            if (entry == 19) {
                sky_and_ground(im, {14, 6, 4}, {8, 6, 4}, 40);
                flames(im, 7, 18);
                flames(im, 41, 22);
            } else {
                wall(im, {24, 22, 17});
            }
            person(im, {.cloth = RED,
                        .trim = {28, 22, 6},
                        .hat = Hat::Helmet,
                        .hat_colour = BRONZE,
                        .beard = entry == 19 ? 1 : 0});
            art_fill_rect(im, 34, 36, 9, 9, ink({16, 10, 4}));  // the bucket
            art_fill_rect(im, 35, 37, 7, 2, ink({6, 14, 30}));
            art_arc(im, 38, 36, 4, 180, 360, 1, ink(IRON));
            break;
        case 25:  // caravan trader: a turban, a striped robe, his donkey beside him
            sky_and_ground(im, {22, 22, 28}, {26, 22, 12}, 36);
            horse_head(im, 1, 14, {16, 14, 13});
            art_triangle(im, 2, 15, 5, 15, 3, 6, ink({16, 14, 13}));
            person(im, {.skin = TANNED,
                        .hair = BLACK_HAIR,
                        .cloth = {22, 16, 6},
                        .trim = {8, 10, 20},
                        .hat = Hat::Turban,
                        .hat_colour = {28, 26, 20},
                        .beard = 2});
            for (int y = 36; y < 48; y += 3) art_fill_rect(im, 16, y, 17, 1, ink({8, 10, 20}));
            break;
        case 26:  // mounted auxiliary: a helmet, the horse's head beside him
        case 41:  // legionary: a helmet and a red shield
        case 42:  // javelin thrower: a light helmet and his javelin
            sky_and_ground(im, sky, grass, 36);
            if (entry == 26) horse_head(im, 2, 12, {14, 9, 4});
            if (entry == 42) spear(im, 40, 2, 47);
            person(im, {.cloth = RED,
                        .trim = IRON,
                        .hat = entry == 42 ? Hat::Cap : Hat::Helmet,
                        .hat_colour = entry == 42 ? BRONZE : IRON});
            if (entry == 41) shield(im, 34, 28, RED);
            break;
        case 33:  // gladiator: the closed helmet with its grille
            sky_and_ground(im, {26, 24, 18}, {28, 24, 14}, 40);
            person(im, {.cloth = SKIN, .trim = RED, .hat = Hat::Grille, .hat_colour = {20, 20, 22}});
            art_line(im, 22, 32, 16, 47, 3, ink({16, 10, 4}));  // a shoulder strap
            break;
        case 30: elephant(im); break;
        case 38:  // delivery boy: a young lad with a bundle on his head
            sky_and_ground(im, sky, grass, 38);
            person(im, {.hair = BLACK_HAIR, .cloth = {24, 20, 10}, .trim = {16, 12, 6}, .child = true});
            // A tied sack of goods carried on his head.
            art_ellipse(im, 24, 10, 11, 5, ink({22, 16, 7}));
            art_line(im, 17, 6, 31, 14, 1, ink({12, 8, 3}));
            art_line(im, 31, 6, 17, 14, 1, ink({12, 8, 3}));
            break;
        case 50:  // tower sentry: a helmeted archer on the battlements
            sky_and_ground(im, sky, {22, 20, 16}, 34);
            for (int x = 0; x < 48; x += 8) art_fill_rect(im, x, 28, 5, 6, ink({22, 20, 16}));
            person(im, {.cloth = {16, 4, 4}, .trim = IRON, .hat = Hat::Helmet, .hat_colour = IRON});
            art_arc(im, 36, 34, 11, -80, 80, 2, ink({16, 10, 4}));
            art_line(im, 38, 23, 38, 45, 1, ink(OFF_WHITE));
            break;
        case 52:  // teacher and librarian: an older man reading a scroll
            wall(im, {18, 12, 6});
            person(im, {.hair = GREY_HAIR, .cloth = {10, 10, 26}, .trim = WHITE, .beard = 2});
            scroll(im, 6, 35, 16, 10);
            break;
        case 53:  // missionary: a hooded traveller with a staff
            sky_and_ground(im, sky, grass, 36);
            art_fill_rect(im, 40, 4, 2, 43, ink({16, 10, 4}));
            person(im, {.hair = BROWN_HAIR,
                        .cloth = {18, 18, 18},
                        .trim = {10, 8, 6},
                        .hat = Hat::Hood,
                        .hat_colour = {18, 18, 18},
                        .beard = 2});
            break;
        case 54:
        case 55:
        case 56: animal(im, entry); break;
        case 58:  // patrician: a laurel wreath and a toga with its purple band
            sky_and_ground(im, sky, {24, 22, 16}, 40);
            columns(im, 0, 6, 12, 34, {28, 26, 20});
            columns(im, 36, 6, 12, 34, {28, 26, 20});
            person(im, {.hair = GREY_HAIR, .cloth = WHITE, .trim = {18, 4, 20}, .hat = Hat::Wreath});
            break;
        case 60: boat(im, false); break;
        case 62: boat(im, true); break;
        case 63:  // native trader: feathers, a bundle of goods
            sky_and_ground(im, sky, grass, 36);
            person(im, {.skin = {22, 14, 8},
                        .hair = BLACK_HAIR,
                        .cloth = {16, 10, 4},
                        .trim = {24, 20, 12},
                        .hat = Hat::Feathers,
                        .hat_colour = {18, 12, 6},
                        .long_hair = true});
            art_fill_rect(im, 31, 34, 14, 10, ink({24, 20, 12}));
            art_frame_rect(im, 31, 34, 14, 10, ink(OUTLINE));
            art_line(im, 31, 34, 44, 43, 1, ink({14, 9, 4}));
            break;
        case 20:
        case 21:
        case 22:
        case 23:
        case 24:
        case 27:
        case 28:
        case 29:
        case 31:
        case 32:
        case 34:
        case 35:
        case 36:
        case 37:
        case 39:
        case 40:
        case 43:
        case 44:
        case 45:
        case 46:
        case 47:
        case 48: warrior(im, entry); break;
        default:  // no figure reads these: a townsman
            sky_and_ground(im, sky, grass, 38);
            person(im, {.cloth = {18, 16, 12}, .hat = Hat::Cap, .hat_colour = {14, 10, 6}});
            break;
    }
    frame(im);
}

}  // namespace

void art_portraits(ArtImage& image) { portrait(image); }
