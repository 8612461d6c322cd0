// Placeholder figures: a small person in the colour of its group, eight
// images per animation step, one per direction relative to the view (0 up the
// screen's north-east, clockwise), the face turned that way; the sprite's
// offsets put its feet on the middle of the tile.
#include <algorithm>

#include "art.h"

namespace {

// Screen step of each relative direction, as the view moves a walker.
constexpr int dir_dx[8] = {1, 2, 1, 0, -1, -2, -1, 0};
constexpr int dir_dy[8] = {-1, 0, 1, 1, 1, 0, -1, -1};

}  // namespace

void art_figures(ArtImage& image) {
    if (image.kind != ArtKind::Sprite) return;
    art_resize(image, 12, 18);
    art_clear(image, ART_CLEAR);
    int d = image.index % 8, step = image.index / 8 % 2;
    uint16_t body = art_group_colour(image.group, image.climate), skin = art_rgb(28, 22, 16),
             dark = art_rgb(4, 4, 6);
    art_fill_rect(image, 4, 1, 4, 4, skin);   // head
    art_fill_rect(image, 3, 5, 6, 7, body);   // tunic
    art_frame_rect(image, 3, 5, 6, 7, dark);
    art_fill_rect(image, 4 - step, 12, 2, 5, dark);  // legs, apart on odd steps
    art_fill_rect(image, 6 + step, 12, 2, 5, dark);
    // The face: two dark pixels on the side it looks to.
    art_put(image, 6 + dir_dx[d], 3 + dir_dy[d], dark);
    art_put(image, 5 + dir_dx[d], 3 + dir_dy[d], dark);
    image.sprite_offset_x = 6;
    image.sprite_offset_y = 16;
}
