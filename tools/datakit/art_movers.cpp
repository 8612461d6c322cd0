// Goods and shows on the move: wooden carts with their loads (one load,
// heaps of food, stacks of goods), the caravans' pack animals, trade ships,
// fishing boats and wrecks, the lion, racing chariots with their horses.
// Eight pictures per step, one per direction relative to the view (0 up the
// screen's north-east, clockwise); the sprites' offsets put them on the
// middle of the tile.
#include <cmath>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

// Screen direction of each relative direction, as the view moves a walker.
constexpr double dir_dx[8] = {0.89, 1, 0.89, 0, -0.89, -1, -0.89, 0};
// Screen y grows downwards, so a negative value points up: direction 0 is (0.89, -0.45), up and to
// the right, and direction 3 is (0, 1), straight down. The drawing code halves this value again to
// flatten shapes onto the ground.
constexpr double dir_dy[8] = {-0.45, 0, 0.45, 1, 0.45, 0, -0.45, -1};

// The numbers are the same load ids that the tables in art_movers hold, so the two must change
// together. Id 0 has no case and takes the plain brown of the default.
uint16_t load_colour(int resource) {
    switch (resource) {
        case 1: return art_rgb(29, 25, 8);    // wheat
        case 2: return art_rgb(8, 22, 6);     // vegetables
        case 3: return art_rgb(18, 6, 18);    // figs
        case 4: return art_rgb(10, 16, 4);    // olives
        case 5: return art_rgb(16, 4, 20);    // vines
        case 6: return art_rgb(26, 8, 8);     // meat
        case 7: return art_rgb(18, 2, 6);     // wine
        case 8: return art_rgb(26, 22, 6);    // oil
        case 9: return art_rgb(14, 14, 16);   // ore
        case 10: return art_rgb(16, 10, 4);   // timber
        case 11: return art_rgb(26, 14, 6);   // clay
        case 12: return art_rgb(24, 24, 22);  // stone
        case 13: return art_rgb(20, 22, 26);  // weapons
        case 14: return art_rgb(20, 12, 6);   // furniture
        case 15: return art_rgb(24, 10, 4);   // pottery
        default: return art_rgb(18, 12, 6);
    }
}

// A filled box on the screen along the direction d: length 2l, width 2w,
// centred at (cx, cy), lifted h pixels.
void box(ArtImage& im, int d, double cx, double cy, double l, double w, uint16_t c) {
    // Halving the vertical part foreshortens the box: with l = 5 it reaches 5 pixels to each side
    // when d is 1 (right), but only 2.5 up and down when d is 3 (down).
    double ux = dir_dx[d], uy = dir_dy[d] * 0.5 + (dir_dy[d] == 0 ? 0 : 0);
    // The cross axis is the heading turned a quarter, then flattened the same way. Facing right it
    // is (0, 0.5) and facing down it is (-1, 0), so positive s lies on the right hand of whatever
    // faces d.
    double vx = -dir_dy[d], vy = dir_dx[d] * 0.5;
    // Quarter-pixel steps keep neighbouring samples well under a pixel apart, so rounding leaves
    // no holes in slanted boxes. Pixels are written several times over, which does no harm with a
    // solid colour.
    for (double t = -l; t <= l; t += 0.25)
        for (double s = -w; s <= w; s += 0.25)
            art_put(im, static_cast<int>(std::lround(cx + t * ux + s * vx)),
                    static_cast<int>(std::lround(cy + t * uy + s * vy)), c);
}

// A cart with n heaps of its load (0 empty), facing d.
void cart(ArtImage& im, int d, int resource, int heaps) {
    art_resize(im, 22, 18);
    art_clear(im, ART_CLEAR);
    uint16_t wood = art_rgb(17, 10, 4), dark = art_rgb(6, 3, 1), wheel = art_rgb(4, 4, 4);
    double cx = 11, cy = 12;
    double vx = -dir_dy[d], vy = dir_dx[d] * 0.5;
    // One wheel is drawn before the body and the other after it, so the body overlaps the first
    // and the second lies over the body.
    art_disc(im, static_cast<int>(cx + 5 * vx), static_cast<int>(cy + 5 * vy + 2), 2, wheel);
    box(im, d, cx, cy, 5, 3.5, wood);
    // Each box is smaller and a little higher than the last, so the dark one survives only as a
    // thin line between the cart's side and its bed.
    box(im, d, cx, cy - 1, 4.5, 3, dark);
    box(im, d, cx, cy - 1.5, 4, 2.5, wood);
    art_disc(im, static_cast<int>(cx - 5 * vx), static_cast<int>(cy - 5 * vy + 2), 2, wheel);
    if (heaps <= 0) return;
    uint16_t c = load_colour(resource);
    uint16_t edge = art_rgb(4, 4, 4);
    for (int k = 0; k < heaps && k < 3; k++) {
        // Spreads the heaps evenly about the cart's middle, 3 pixels apart: two heaps stand at
        // -1.5 and 1.5, three at -3, 0 and 3.
        double off = (k - (heaps - 1) / 2.0) * 3;
        // The second heap sits one pixel higher, which makes the load look piled. With three heaps
        // facing right, the centres are (8, 8), (11, 7) and (14, 8).
        int hx = static_cast<int>(cx + off * dir_dx[d]), hy = static_cast<int>(cy - 4 + off * dir_dy[d] * 0.5 - k % 2);
        // Ids 7, 8, 11, 13, 14 and 15 become upright boxes; the rest, id 0 included, become round
        // heaps.
        if (resource >= 7 && resource != 9 && resource != 10 && resource != 12) {
            art_fill_rect(im, hx - 1, hy - 2, 3, 5, c);  // jars and crates
            art_frame_rect(im, hx - 1, hy - 2, 3, 5, edge);
        } else {
            art_disc(im, hx, hy, 2, c);  // heaps of food, logs and stone
            art_put(im, hx, hy - 2, edge);
        }
    }
    im.sprite_offset_x = 11;
    im.sprite_offset_y = 14;
}

void pack_animal(ArtImage& im, int d, int step, int camel) {
    art_resize(im, 20, 20);
    art_clear(im, ART_CLEAR);
    uint16_t hide = camel ? art_rgb(24, 18, 10) : art_rgb(14, 12, 10), dark = art_rgb(5, 4, 3);
    double cx = 10, cy = 12;
    box(im, d, cx, cy, 5, 2, hide);
    // The factor 3 is half of 6, the same flattening that box applies, so the head stays in line
    // with the body in each direction.
    art_disc(im, static_cast<int>(cx + 6 * dir_dx[d]), static_cast<int>(cy - 3 + 3 * dir_dy[d]), 2, hide);  // head
    if (camel) art_disc(im, static_cast<int>(cx), static_cast<int>(cy - 3), 2, hide);  // hump
    for (int k = -1; k <= 1; k += 2) {  // legs
        // Only the sideways part of the heading parts the legs: facing right the pairs start from
        // columns 7 and 13, facing straight down both start from column 10.
        int lx = static_cast<int>(cx + 3 * k * dir_dx[d]);
        art_fill_rect(im, lx + (step ? k : 0), static_cast<int>(cy) + 1, 1, 5, dark);
        art_fill_rect(im, lx - (step ? k : 0) + 1, static_cast<int>(cy) + 1, 1, 5, dark);
    }
    // Drawn last so that the packs lie over the back and part of a camel's hump. Their place
    // doesn't depend on d.
    art_fill_rect(im, static_cast<int>(cx) - 2, static_cast<int>(cy) - 5, 4, 3, art_rgb(20, 4, 4));  // packs
    art_fill_rect(im, static_cast<int>(cx) - 1, static_cast<int>(cy) - 6, 3, 2, art_rgb(26, 22, 8));
    im.sprite_offset_x = 10;
    // Row 17 is the lowest row of the legs, which start at row 13 and are 5 high. Moving the body
    // or the legs means moving this too.
    im.sprite_offset_y = 17;
}

// Kind 0 is the large ship with a square sail, 1 a small boat, 2 the wreck and 3 the small boat
// with its net out.
void boat(ArtImage& im, int d, int kind) {
    art_resize(im, 40, 34);
    art_clear(im, ART_CLEAR);
    uint16_t hull = kind == 2 ? art_rgb(9, 7, 5) : art_rgb(16, 9, 4), deck = art_rgb(22, 14, 7);
    double cx = 20, cy = 24;
    double len = kind == 0 ? 12 : 7;
    box(im, d, cx, cy, len, kind == 0 ? 4 : 2.5, hull);
    // The deck is shorter, narrower and a pixel higher than the hull, which leaves a rim of hull
    // showing.
    box(im, d, cx, cy - 1, len - 1.5, kind == 0 ? 3 : 1.5, deck);
    art_disc(im, static_cast<int>(cx + len * dir_dx[d]), static_cast<int>(cy + len * dir_dy[d] * 0.5), 1, hull);
    if (kind == 2) {  // a wreck: the hull broken, no mast, water over it
        art_fill_rect(im, static_cast<int>(cx) - 6, static_cast<int>(cy) - 1, 12, 2, art_rgb(6, 12, 22));
        art_fill_rect(im, static_cast<int>(cx) + 2, static_cast<int>(cy) - 8, 1, 6, art_rgb(9, 7, 5));
        // The wreck returns before the mast and sails, so it sets its own offsets. They equal
        // those at the end, keeping it on the same spot as a whole boat.
        im.sprite_offset_x = 20;
        im.sprite_offset_y = 26;
        return;
    }
    int mast = kind == 0 ? 20 : 11;
    art_fill_rect(im, static_cast<int>(cx), static_cast<int>(cy) - mast, 1, mast, art_rgb(8, 5, 2));
    if (kind == 0) {  // square sail with a red stripe
        // The sail covers rows 6 to 15 of a mast that runs from row 4 to 23. The frame comes after
        // the stripe so the outline stays unbroken.
        art_fill_rect(im, static_cast<int>(cx) - 6, static_cast<int>(cy) - mast + 2, 13, 10, art_rgb(29, 28, 24));
        art_fill_rect(im, static_cast<int>(cx) - 6, static_cast<int>(cy) - mast + 6, 13, 2, art_rgb(24, 4, 4));
        art_frame_rect(im, static_cast<int>(cx) - 6, static_cast<int>(cy) - mast + 2, 13, 10, art_rgb(12, 10, 8));
    } else {
        art_fill_rect(im, static_cast<int>(cx) + 1, static_cast<int>(cy) - mast + 1, 5, 7, art_rgb(28, 26, 20));
    }
    if (kind == 3) {  // the net over the side
        for (int k = 0; k < 6; k++)
            art_fill_rect(im, static_cast<int>(cx) - 10 + k * 2, static_cast<int>(cy) + 3 + (k % 2), 2, 1, art_rgb(24, 24, 20));
    }
    im.sprite_offset_x = 20;
    im.sprite_offset_y = 26;
}

void chariot(ArtImage& im, int d, int step, int variant) {
    art_resize(im, 16, 20);
    art_clear(im, ART_CLEAR);
    uint16_t body = variant ? art_rgb(4, 8, 22) : art_rgb(24, 4, 4), wheel = art_rgb(5, 4, 3);
    double cx = 8, cy = 14;
    double vx = -dir_dy[d], vy = dir_dx[d] * 0.5;
    art_disc(im, static_cast<int>(cx + 4 * vx), static_cast<int>(cy + 4 * vy + 1), 2, wheel);
    box(im, d, cx, cy - 1, 2.5, 3, body);
    art_disc(im, static_cast<int>(cx - 4 * vx), static_cast<int>(cy - 4 * vy + 1), 2, wheel);
    // The driver bobs one row down on odd steps. The body, drawn next from row 7, hides the row he
    // would then reach into.
    art_fill_rect(im, 6, 3 + (step & 1), 4, 4, art_rgb(28, 22, 16));  // the driver
    art_fill_rect(im, 5, 7, 6, 5, body);
    im.sprite_offset_x = 8;
    im.sprite_offset_y = 16;
}

void horses(ArtImage& im, int d) {
    art_resize(im, 30, 22);
    art_clear(im, ART_CLEAR);
    uint16_t coat = art_rgb(22, 20, 18), dark = art_rgb(8, 5, 3);
    for (int k = -1; k <= 1; k += 2) {
        // Shifts each horse 2.5 units along the cross axis, one to either side, so facing down
        // their centres are 5 pixels apart.
        double vx = -dir_dy[d] * 2.5 * k, vy = dir_dx[d] * 1.25 * k;
        double cx = 15 + vx, cy = 12 + vy;
        box(im, d, cx, cy, 5, 1.5, coat);
        art_disc(im, static_cast<int>(cx + 6 * dir_dx[d]), static_cast<int>(cy - 2 + 3 * dir_dy[d]), 2, coat);
        art_fill_rect(im, static_cast<int>(cx) - 3, static_cast<int>(cy) + 1, 1, 4, dark);
        art_fill_rect(im, static_cast<int>(cx) + 3, static_cast<int>(cy) + 1, 1, 4, dark);
    }
    im.sprite_offset_x = 15;
    im.sprite_offset_y = 16;
}

void lion(ArtImage& im, int d, int step) {
    art_resize(im, 20, 16);
    art_clear(im, ART_CLEAR);
    uint16_t coat = art_rgb(27, 19, 7), mane = art_rgb(16, 8, 2), dark = art_rgb(6, 3, 1);
    double cx = 10, cy = 9;
    box(im, d, cx, cy, 5, 2, coat);
    int hx = static_cast<int>(cx + 6 * dir_dx[d]), hy = static_cast<int>(cy - 2 + 3 * dir_dy[d]);
    art_disc(im, hx, hy, 3, mane);
    art_disc(im, hx, hy, 1, coat);
    // Odd steps draw the legs in from columns 7 and 13 to 8 and 12, whatever the direction.
    art_fill_rect(im, static_cast<int>(cx) - 3 + step % 2, static_cast<int>(cy) + 1, 1, 4, dark);
    art_fill_rect(im, static_cast<int>(cx) + 3 - step % 2, static_cast<int>(cy) + 1, 1, 4, dark);
    im.sprite_offset_x = 10;
    im.sprite_offset_y = 13;
}

}  // namespace

// Pictures are laid out as step times 8 plus direction: index 19 is step 2, direction 3. What the
// step means depends on the group: a load, a kind of boat or a phase of movement. Anything but a
// sprite, or a group not listed, is left untouched.
void art_movers(ArtImage& image) {
    if (image.kind != ArtKind::Sprite) return;
    int d = image.index % 8, k = image.index / 8;
    switch (image.group) {
        // Here the step is the load id itself, and step 0 is the empty cart.
        case IMAGE_GROUP_CARTS: cart(image, d, k, k == 0 ? 0 : 1); return;
        case IMAGE_GROUP_CARTS_GOODS: {
            // Steps 0 to 4 carry two heaps and later ones three, so index 43 (step 5, direction 3)
            // is wheat in three heaps. Steps past the table fall back to wheat.
            static constexpr int food[9] = {1, 2, 3, 6, 0, 1, 2, 3, 6};
            cart(image, d, k < 9 ? food[k] : 1, k >= 5 ? 3 : 2);
            return;
        }
        case IMAGE_GROUP_CARTS_OTHER_GOODS: {
            // The ids left out here, 1, 2, 3 and 6, are the foods in the table above. Index 20
            // gives step 2, so id 7, wine; steps past the end show pottery.
            static constexpr int goods[11] = {4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15};
            cart(image, d, k < 11 ? goods[k] : 15, 2);
            return;
        }
        case IMAGE_GROUP_TRADE_CARAVAN: pack_animal(image, d, k % 2, image.climate == 2); return;
        case IMAGE_GROUP_BOATS: boat(image, d, k == 0 ? 0 : k == 1 ? 1 : 3); return;
        case IMAGE_GROUP_WRECK: boat(image, image.index % 8, 2); return;
        case IMAGE_GROUP_CHARIOT: chariot(image, d, k, 0); return;
        case IMAGE_GROUP_CHARIOT_2: chariot(image, d, k, 1); return;
        case IMAGE_GROUP_HORSES:
        case IMAGE_GROUP_HORSES_2: horses(image, d); return;
        case IMAGE_GROUP_LION: lion(image, d, k); return;
        default: return;
    }
}
