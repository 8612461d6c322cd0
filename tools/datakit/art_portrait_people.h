// The people of the portraits (group 190) and the things around them, for
// the portraits' table (art_portraits.cpp).
#pragma once
#include <cstdint>

#include "art.h"

namespace art_portrait {

struct C {
    int r, g, b;
};

uint16_t ink(C c, int d = 0);

constexpr C SKIN{27, 20, 14}, TANNED{23, 15, 9}, DARK_SKIN{17, 10, 5};
constexpr C BLACK_HAIR{5, 4, 3}, BROWN_HAIR{12, 7, 3}, FAIR_HAIR{26, 21, 9}, RED_HAIR{22, 9, 3}, GREY_HAIR{22, 22, 21};
constexpr C WHITE{29, 29, 27}, OFF_WHITE{26, 25, 21}, RED{24, 4, 3}, BRONZE{25, 18, 6}, IRON{19, 19, 21};
constexpr C LEAF{6, 18, 5}, OUTLINE{5, 3, 2};

enum class Hat {
    Bare,
    Bald,
    Wreath,
    Ivy,
    Helmet,
    Cap,
    Hood,
    Scarf,
    Feathers,
    Horns,
    FurCap,
    Spikes,
    Leather,
    Grille,
    Crest,
    Turban
};

// A townsman in an off-white tunic unless told otherwise.
struct Person {
    C skin = SKIN, hair = BROWN_HAIR, cloth = OFF_WHITE, trim{20, 18, 14};
    Hat hat = Hat::Bare;
    C hat_colour{0, 0, 0};
    int beard = 0;  // 0 none, 1 stubble, 2 full
    bool child = false, long_hair = false, frown = false;
};

// The head's middle and half sizes.
struct Head {
    int cx, cy, rx, ry;
};

// A sky darkening upward, over ground of the given colour from row y.
void sky_and_ground(ArtImage& im, C sky, C ground, int horizon);
void wall(ArtImage& im, C stone);
void frame(ArtImage& im);
void person(ArtImage& im, const Person& p);
// The things of the build groups and trades, drawn behind or before a person.
void house(ArtImage& im, int x, int y);
void temple(ArtImage& im, int x, int y, int w);
void columns(ArtImage& im, int x, int y, int w, int h, C stone);
void scroll(ArtImage& im, int x, int y, int w, int h);
void amphora(ArtImage& im, int x, int y, C clay);
void shield(ArtImage& im, int x, int y, C face_colour);
void spear(ArtImage& im, int x, int y0, int y1);
void flames(ArtImage& im, int x, int y);
void horse_head(ArtImage& im, int x, int y, C coat);

}  // namespace art_portrait
