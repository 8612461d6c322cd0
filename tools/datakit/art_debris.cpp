// The debris of a building blown up: a burning stone or beam flying off,
// 8 frames from a bright ball of fire round a dark lump to a smoking ember.
#include <algorithm>
#include <cstdlib>

#include "art.h"

void art_debris(ArtImage& image) {
    if (image.kind != ArtKind::Sprite || image.index >= 8) return;
    constexpr int S = 16, C = 8;
    art_resize(image, S, S);
    art_clear(image, ART_CLEAR);
    int f = image.index;
    uint16_t heart = art_rgb(31, 29, 12), flame = art_rgb(31, 17, 3), edge = art_rgb(23, 6, 2),
             smoke = art_rgb(13, 12, 12), smoke_light = art_rgb(19, 18, 17), stone = art_rgb(9, 7, 6),
             glow = art_rgb(26, 10, 3);
    // The fire round it shrinks as it flies; smoke trails behind from the middle on.
    int fire = std::max(0, 6 - f);
    for (int s = 0; s < std::min(f, 5); s++) {
        int r = 1 + s / 2;
        art_fill_rect(image, C + 2 + s * 2 - r / 2, C - 2 - s - r / 2, r, r, s % 2 ? smoke_light : smoke);
    }
    for (int y = -fire; y <= fire; y++)
        for (int x = -fire; x <= fire; x++) {
            int d = std::abs(x) + std::abs(y);
            if (d > fire + (f + x * y) % 2) continue;
            art_put(image, C + x, C + y, d * 3 <= fire ? heart : d * 3 <= fire * 2 ? flame : edge);
        }
    // The lump itself, glowing at the end.
    art_fill_rect(image, C - 1, C - 1, 3, 2, stone);
    art_put(image, C + 1, C, f >= 6 ? glow : stone);
    art_put(image, C - 1, C + 1, stone);
    image.sprite_offset_x = C;
    image.sprite_offset_y = C;
}
