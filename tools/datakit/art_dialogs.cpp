// Art of the file dialogs' image buttons: OK, cancel, scroll up and
// scroll down, each as normal, hovered, pressed and disabled, 34 x 34.
#include <cstdlib>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

// 1 where the button's sign covers (x, y) of the 18 x 18 sign box.
int sign_at(int button, int x, int y) {
    switch (button) {
    case 0:  // a tick
        return (x >= 2 && x <= 7 && std::abs(y - (x + 8)) <= 1) || (x >= 7 && x <= 16 && std::abs(y - (22 - x)) <= 1);
    case 1:  // a cross
        return x >= 2 && x <= 15 && (std::abs(x - y) <= 1 || std::abs(x + y - 17) <= 1) && y >= 2 && y <= 15;
    case 2:  // a triangle pointing up
        return y >= 4 && y <= 13 && std::abs(x - 9) <= (y - 4);
    default:  // a triangle pointing down
        return y >= 4 && y <= 13 && std::abs(x - 9) <= (13 - y);
    }
}

}  // namespace

void art_dialogs(ArtImage& image) {
    if (image.group != IMAGE_GROUP_DIALOG_BUTTONS) return;
    const int button = (image.index / 4) % 4, state = image.index % 4;
    const uint16_t face = state == 1 ? art_rgb(26, 22, 14) : state == 3 ? art_rgb(16, 16, 16) : art_rgb(22, 18, 11);
    const uint16_t light = art_rgb(30, 28, 22), dark = art_rgb(9, 7, 4);
    const uint16_t ink = state == 3 ? art_rgb(10, 10, 10) : button == 1 ? art_rgb(22, 3, 2) : art_rgb(3, 14, 4);
    art_clear(image, face);
    const int w = image.width, h = image.height;
    // Raised edges, sunk while pressed.
    const uint16_t top = state == 2 ? dark : light, bottom = state == 2 ? light : dark;
    art_fill_rect(image, 0, 0, w, 2, top);
    art_fill_rect(image, 0, 0, 2, h, top);
    art_fill_rect(image, 0, h - 2, w, 2, bottom);
    art_fill_rect(image, w - 2, 0, 2, h, bottom);
    const int ox = (w - 18) / 2 + (state == 2 ? 1 : 0), oy = (h - 18) / 2 + (state == 2 ? 1 : 0);
    for (int y = 0; y < 18; y++)
        for (int x = 0; x < 18; x++)
            if (sign_at(button, x, y)) art_put(image, ox + x, oy + y, ink);
}
