// The shows drawn over a staffed venue: two masked actors on the theatre's
// stage, a pair of gladiators in the amphitheatre's arena, gladiators and a
// lion in the colosseum. Only the performers are drawn; the venue's own
// picture shows the stage and the sand around them.
#include "art.h"
#include "graphics/image_groups.h"

namespace {

const uint16_t skin = art_rgb(27, 20, 14), ink = art_rgb(3, 3, 4), steel = art_rgb(25, 25, 27);

// A standing performer, feet at (x, y), facing right when face > 0; arm up
// when raised.
void performer(ArtImage& im, int x, int y, int face, uint16_t robe, uint16_t head, int raised, int armed) {
    art_fill_rect(im, x - 1, y - 4, 1, 4, ink);  // legs
    art_fill_rect(im, x + 1, y - 4, 1, 4, ink);
    art_fill_rect(im, x - 2, y - 10, 5, 7, robe);
    art_frame_rect(im, x - 2, y - 10, 5, 7, ink);
    art_fill_rect(im, x - 1, y - 14, 3, 4, head);
    art_put(im, x + face, y - 13, ink);  // the eye toward the other
    int hx = x + 2 * face;
    if (raised) art_line(im, hx, y - 9, hx + face, y - 14, 1, skin);
    else art_line(im, hx, y - 9, hx + 2 * face, y - 7, 1, skin);
    if (armed) {
        art_line(im, hx + 2 * face, y - 8, hx + 5 * face, y - 11, 1, steel);  // the sword
        art_fill_rect(im, x - 4 * face - (face < 0 ? 2 : 0), y - 10, 3, 5, art_rgb(24, 4, 4));  // the shield
        art_frame_rect(im, x - 4 * face - (face < 0 ? 2 : 0), y - 10, 3, 5, art_rgb(26, 20, 6));
    }
}

void lion(ArtImage& im, int x, int y, int face) {
    const uint16_t coat = art_rgb(27, 19, 7), mane = art_rgb(16, 8, 2);
    art_fill_rect(im, x - 5, y - 6, 10, 4, coat);
    for (int k : {-4, -2, 2, 4}) art_fill_rect(im, x + k, y - 2, 1, 2, mane);
    art_disc(im, x + 6 * face, y - 7, 3, mane);
    art_fill_rect(im, x + 6 * face - 1, y - 8, 3, 3, coat);
    art_put(im, x + 7 * face, y - 7, ink);
    art_line(im, x - 5 * face, y - 5, x - 8 * face, y - 8, 1, coat);  // the tail
}

void canvas(ArtImage& im, int size) {
    art_resize(im, size, size);
    art_clear(im, ART_CLEAR);
}

}  // namespace

void art_shows(ArtImage& image) {
    if (image.kind != ArtKind::Sprite) return;
    switch (image.group) {
        case IMAGE_GROUP_THEATRE_SHOW:
            // A comedy and a tragedy: the white and the dark mask.
            canvas(image, 30);
            performer(image, 10, 24, 1, art_rgb(26, 22, 8), art_rgb(30, 30, 28), 1, 0);
            performer(image, 20, 24, -1, art_rgb(8, 10, 22), art_rgb(10, 8, 8), 0, 0);
            return;
        case IMAGE_GROUP_AMPHITHEATRE_SHOW:
            canvas(image, 40);
            performer(image, 14, 30, 1, art_rgb(20, 16, 10), skin, 1, 1);
            performer(image, 25, 31, -1, art_rgb(10, 12, 18), skin, 0, 1);
            return;
        case IMAGE_GROUP_COLOSSEUM_SHOW:
            canvas(image, 60);
            performer(image, 18, 38, 1, art_rgb(20, 16, 10), skin, 1, 1);
            performer(image, 28, 39, -1, art_rgb(10, 12, 18), skin, 0, 1);
            lion(image, 38, 52, -1);
            performer(image, 24, 53, 1, art_rgb(22, 6, 6), skin, 1, 1);
            return;
        default: return;
    }
}
