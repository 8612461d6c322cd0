// The city's people on foot: every walker is one small person in 8 screen
// directions (0 up-right, then clockwise: right, down-right, down, down-left,
// left, up-left, up) and 12 walking frames, image index d + 8 x frame, then
// the 7 pictures of falling dead from index 96. Each trade wears its own
// clothes and carries its own tool, so that a street reads at a glance: the
// prefect's red tunic and crested helmet with a bucket, the engineer's straw
// hat and pick, the priest's white robe and hood, the doctor's green robe and
// satchel, the barber's towel, the bath worker's bare chest and bucket, the
// teacher's blue robe and scroll, the tax collector's purple-edged toga and
// money bag, the labour seeker's placard, the migrants' travelling cloaks
// and the homeless people's rags; the market women's long dresses and
// baskets on the head, the delivery boys' baskets, the cart pushers' aprons,
// the actors' masks, the lion tamers' whips, the gladiators' helmets, shields
// and swords and the charioteers' caps and short red tunics. The sprite's
// offsets put the feet on the middle of the tile.
#include <algorithm>
#include <cstdlib>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

constexpr int W = 12, H = 18;

enum class Head { Hair, Helmet, StrawHat, Hood, Bald, Cap };
enum class Item { None, Bucket, Pick, Scroll, MoneyBag, Towel, Satchel, Staff, Bundle, Placard, Basket, Mask, Whip, Shield };

struct Look {
    uint16_t tunic, shade, trim;
    Head head;
    Item item;
    uint16_t item_colour;
    bool robe;       // to the ankles
    bool bare_chest;
    bool child;
    uint16_t hair;
};

uint16_t rgb(int r, int g, int b) { return art_rgb(r, g, b); }

const uint16_t SKIN = rgb(27, 20, 14), SKIN_DARK = rgb(21, 14, 9), OUTLINE = rgb(5, 4, 3),
               EYE = rgb(11, 7, 5), LEG = rgb(22, 16, 11), SANDAL = rgb(10, 6, 3);

// Draws into the image, mirrored left to right for the left-facing views.
struct Pen {
    ArtImage& image;
    bool mirror;
    int dy;  // the walking bob
    void put(int x, int y, uint16_t c) const { art_put(image, mirror ? W - 1 - x : x, y + dy, c); }
    void rect(int x, int y, int w, int h, uint16_t c) const {
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++) put(x + i, y + j, c);
    }
};

enum class Facing { Front, FrontSide, Side, BackSide, Back };

// The drawn view of direction d, and whether it is the mirror of a right-facing one.
Facing facing_of(int d, bool* mirror) {
    *mirror = d >= 4 && d <= 6;
    switch (d) {
        case 3: return Facing::Front;
        case 2: case 4: return Facing::FrontSide;
        case 1: case 5: return Facing::Side;
        case 0: case 6: return Facing::BackSide;
        default: return Facing::Back;
    }
}

void draw_head(const Pen& p, const Look& k, Facing f, int top) {
    int x = 4, y = top;
    p.rect(x, y, 4, 4, SKIN);
    uint16_t hair = k.hair;
    // Hair or the back of the head, and the face on the side it looks to.
    switch (f) {
        case Facing::Front:
            p.rect(x, y, 4, 1, hair);
            p.put(x + 1, y + 2, EYE);
            p.put(x + 2, y + 2, EYE);
            break;
        case Facing::FrontSide:
            p.rect(x, y, 4, 1, hair);
            p.put(x, y + 1, hair);
            p.put(x + 2, y + 2, EYE);
            p.put(x + 3, y + 2, EYE);
            break;
        case Facing::Side:
            p.rect(x, y, 4, 1, hair);
            p.rect(x, y + 1, 2, 2, hair);
            p.put(x + 3, y + 2, EYE);
            p.put(x + 4, y + 2, SKIN);  // the nose
            break;
        case Facing::BackSide:
            p.rect(x, y, 4, 3, hair);
            p.put(x + 3, y + 2, SKIN_DARK);
            break;
        case Facing::Back:
            p.rect(x, y, 4, 3, hair);
            break;
    }
    if (k.head == Head::Bald) p.rect(x, y, 4, 1, SKIN);
    p.rect(x, y + 4, 4, 0, SKIN);
    switch (k.head) {
        case Head::Helmet: {
            uint16_t bronze = rgb(24, 18, 6), crest = rgb(28, 4, 3);
            p.rect(x - 1, y - 1, 6, 2, bronze);
            p.put(x - 1, y + 1, bronze);
            p.put(x + 4, y + 1, bronze);
            p.rect(x, y - 3, 4, 2, crest);  // the crest across the top
            break;
        }
        case Head::StrawHat: {
            uint16_t straw = rgb(28, 24, 10), band = rgb(18, 12, 4);
            p.rect(x - 2, y, 8, 1, straw);
            p.rect(x, y - 2, 4, 2, straw);
            p.rect(x, y - 1, 4, 1, band);
            break;
        }
        case Head::Hood:
            p.rect(x - 1, y - 1, 6, 2, k.tunic);
            p.rect(x - 1, y + 1, 1, 3, k.tunic);
            p.rect(x + 4, y + 1, 1, 3, k.tunic);
            if (f == Facing::Back || f == Facing::BackSide) p.rect(x, y, 4, 3, k.tunic);
            break;
        case Head::Cap:
            p.rect(x, y - 1, 4, 2, k.trim);
            break;
        default:
            break;
    }
}

// Legs by walking phase 0..3: together, apart, together, apart the other way.
void draw_legs(const Pen& p, const Look& k, Facing f, int phase, int top, int length) {
    uint16_t leg = k.child ? SKIN : LEG;
    bool apart = phase % 2 == 1;
    if (f == Facing::Side) {
        if (apart) {
            p.rect(3, top, 2, length, leg);  // back leg
            p.rect(7, top, 2, length, leg);  // front leg
            p.rect(2, top + length - 1, 2, 1, SANDAL);
            p.rect(8, top + length - 1, 2, 1, SANDAL);
        } else {
            p.rect(5, top, 2, length, leg);
            p.rect(5, top + length - 1, 3, 1, SANDAL);
        }
        return;
    }
    // Seen from the front or back a step lifts one foot.
    int lift_left = apart && phase == 1, lift_right = apart && phase == 3;
    int spread = (f == Facing::FrontSide || f == Facing::BackSide) && apart ? 1 : 0;
    p.rect(4 - spread, top, 2, length - lift_left, leg);
    p.rect(6 + spread, top, 2, length - lift_right, leg);
    p.rect(4 - spread, top + length - 1 - lift_left, 2, 1, SANDAL);
    p.rect(6 + spread, top + length - 1 - lift_right, 2, 1, SANDAL);
}

void draw_body(const Pen& p, const Look& k, Facing f, int top, int height) {
    uint16_t body = k.bare_chest ? SKIN : k.tunic;
    p.rect(3, top, 6, height, body);
    p.rect(3, top, 1, height, k.bare_chest ? SKIN_DARK : k.shade);  // shade on the far side
    if (k.bare_chest) {
        p.rect(3, top + height - 2, 6, 2, k.tunic);  // the waist cloth
    } else {
        p.rect(3, top + height - 2, 6, 1, k.trim);  // belt or hem
        if (f == Facing::Front || f == Facing::FrontSide) p.put(f == Facing::Front ? 5 : 6, top + 1, k.trim);
    }
    if (k.robe) p.rect(2, top + height, 8, 1, k.shade);
}

// Arms swing against the legs; side views show the near arm only.
void draw_arms(const Pen& p, const Look& k, Facing f, int phase, int top) {
    uint16_t sleeve = k.bare_chest ? SKIN : k.tunic;
    int swing = phase == 1 ? 1 : phase == 3 ? -1 : 0;
    if (f == Facing::Side) {
        p.rect(5 + swing, top + 1, 2, 3, sleeve);
        p.put(5 + swing, top + 4, SKIN);
        p.put(6 + swing, top + 4, SKIN);
        return;
    }
    p.rect(2, top + std::max(0, swing), 1, 4, sleeve);
    p.rect(9, top + std::max(0, -swing), 1, 4, sleeve);
    p.put(2, top + 4 + std::max(0, swing), SKIN);
    p.put(9, top + 4 + std::max(0, -swing), SKIN);
}

// What the figure carries, in its near hand (x, y: that hand).
void draw_item(const Pen& p, const Look& k, Facing f, int hand_y) {
    int hx = f == Facing::Side ? 7 : 10;
    uint16_t c = k.item_colour;
    bool behind = f == Facing::Back || f == Facing::BackSide;
    switch (k.item) {
        case Item::Bucket:
            p.rect(hx - 1, hand_y + 1, 3, 3, c);
            p.rect(hx - 1, hand_y + 1, 3, 1, rgb(12, 20, 28));  // the water
            break;
        case Item::Pick:
            // A pick over the shoulder.
            for (int i = 0; i < 7; i++) p.put(hx - 1 - (i + 1) / 2, hand_y - i, c);
            p.rect(hx - 6, hand_y - 7, 5, 1, rgb(24, 24, 26));  // the iron head
            p.put(hx - 6, hand_y - 6, rgb(24, 24, 26));
            break;
        case Item::Scroll:
            p.rect(hx - 1, hand_y - 1, 2, 4, rgb(29, 27, 21));
            p.put(hx - 1, hand_y - 1, rgb(20, 14, 6));
            break;
        case Item::MoneyBag:
            p.rect(hx - 1, hand_y, 3, 3, c);
            p.put(hx, hand_y - 1, rgb(28, 24, 6));
            break;
        case Item::Towel:
            p.rect(hx - 1, hand_y - 3, 2, 5, rgb(30, 30, 30));
            break;
        case Item::Satchel:
            p.rect(behind ? 7 : 7, hand_y - 1, 3, 3, c);
            break;
        case Item::Staff:
            p.rect(hx, hand_y - 8, 1, 12, c);
            break;
        case Item::Bundle:
            // A bundle on the back, on a stick over the shoulder.
            p.rect(behind ? 3 : 1, 5, 3, 3, c);
            break;
        case Item::Placard:
            p.rect(hx, hand_y - 6, 1, 9, rgb(16, 10, 4));
            p.rect(hx - 2, hand_y - 9, 4, 3, rgb(30, 29, 24));
            p.put(hx - 1, hand_y - 8, OUTLINE);
            break;
        case Item::Basket:
            p.rect(3, 1, 6, 1, c);
            p.rect(4, 0, 4, 1, rgb(29, 25, 8));  // the bread and grain in it
            p.put(5, 0, rgb(10, 22, 6));
            break;
        case Item::Mask:
            // The theatre mask held up beside the face.
            p.rect(hx - 2, hand_y - 6, 3, 4, rgb(31, 30, 26));
            p.put(hx - 2, hand_y - 5, OUTLINE);
            p.put(hx, hand_y - 5, OUTLINE);
            p.put(hx - 1, hand_y - 3, rgb(24, 4, 4));
            break;
        case Item::Whip:
            p.rect(hx, hand_y - 1, 1, 3, rgb(12, 7, 3));
            for (int i = 0; i < 5; i++) p.put(hx + 1 + i / 2, hand_y + 1 + i, c);
            break;
        case Item::Shield:
            // The round shield on the far arm and the short sword in the near hand.
            p.rect(behind ? 6 : 0, 6, 4, 6, c);
            p.rect(behind ? 7 : 1, 8, 2, 2, rgb(26, 22, 8));
            p.rect(hx, hand_y - 4, 1, 4, rgb(26, 27, 29));
            break;
        case Item::None:
            break;
    }
}

void draw_walker(ArtImage& image, const Look& k, int d, int frame) {
    bool mirror;
    Facing f = facing_of(d, &mirror);
    int phase = frame % 4;
    Pen p{image, mirror, k.child ? 3 : (phase % 2 == 1 ? 0 : -0)};
    int head_top = 2, body_top = 6;
    int body_height = k.robe ? 9 : 6;
    int legs_top = body_top + body_height + (k.robe ? 1 : 0);
    int legs = H - legs_top;
    if (k.child) legs -= 3;
    bool behind = f == Facing::Back || f == Facing::BackSide;
    if (behind) draw_item(p, k, f, body_top + 4);
    draw_legs(p, k, f, phase, legs_top, legs);
    draw_body(p, k, f, body_top, body_height);
    draw_arms(p, k, f, phase, body_top);
    draw_head(p, k, f, head_top);
    if (!behind) draw_item(p, k, f, body_top + 4);
}

// Falling dead: bending, kneeling, sinking, then lying on the ground.
void draw_dying(ArtImage& image, const Look& k, int frame) {
    Pen p{image, false, 0};
    uint16_t body = k.bare_chest ? SKIN : k.tunic;
    if (frame <= 3) {
        int sink = frame * 2;
        p.rect(4 + frame / 2, 2 + sink, 4, 4, SKIN);
        p.rect(4 + frame / 2, 2 + sink, 4, 1, k.hair);
        p.rect(3, 6 + sink, 6, std::max(3, 7 - frame), body);
        p.rect(3, 6 + sink, 1, std::max(3, 7 - frame), k.shade);
        p.rect(3, 16, 3, 2, LEG);
        p.rect(6, 15 - frame / 2, 3, 3, LEG);
        p.put(2, 9 + sink, SKIN);
        p.put(9, 9 + sink, SKIN);
        return;
    }
    // Lying across the tile, head to the left; the last frames lie flat.
    int lift = frame == 4 ? 2 : 0;
    p.rect(0, 13 - lift, 3, 3, SKIN);
    p.rect(0, 13 - lift, 1, 3, k.hair);
    p.rect(3, 13 - lift / 2, 5, 3, body);
    p.rect(3, 15 - lift / 2, 5, 1, k.shade);
    p.rect(8, 14, 4, 2, LEG);
    p.rect(11, 14, 1, 2, SANDAL);
    if (frame == 6) p.rect(2, 16, 6, 1, rgb(18, 2, 2));
}

const Look look_prefect{rgb(26, 5, 4), rgb(18, 3, 2), rgb(24, 18, 6), Head::Helmet, Item::Bucket,
                        rgb(15, 10, 5), false, false, false, rgb(8, 5, 3)};
const Look look_engineer{rgb(22, 15, 7), rgb(16, 10, 4), rgb(10, 6, 2), Head::StrawHat, Item::Pick,
                         rgb(7, 5, 3), false, false, false, rgb(8, 5, 3)};
const Look look_priest{rgb(30, 30, 28), rgb(22, 22, 21), rgb(22, 6, 16), Head::Hood, Item::None,
                       0, true, false, false, rgb(8, 5, 3)};
const Look look_doctor{rgb(6, 18, 8), rgb(3, 12, 5), rgb(26, 24, 14), Head::Bald, Item::Satchel,
                       rgb(18, 11, 5), true, false, false, rgb(20, 20, 20)};
const Look look_barber{rgb(12, 20, 28), rgb(8, 14, 21), rgb(30, 30, 30), Head::Hair, Item::Towel,
                       0, false, false, false, rgb(6, 4, 2)};
const Look look_bath_worker{rgb(30, 30, 30), rgb(24, 24, 24), rgb(30, 30, 30), Head::Hair, Item::Bucket,
                            rgb(17, 11, 5), false, true, false, rgb(4, 3, 2)};
const Look look_teacher{rgb(6, 8, 22), rgb(3, 4, 15), rgb(26, 24, 14), Head::Hair, Item::Scroll,
                        0, true, false, false, rgb(20, 20, 20)};
const Look look_tax_collector{rgb(29, 28, 24), rgb(22, 21, 18), rgb(18, 4, 20), Head::Bald, Item::MoneyBag,
                              rgb(20, 13, 5), true, false, false, rgb(8, 5, 3)};
const Look look_labour_seeker{rgb(17, 15, 12), rgb(12, 10, 8), rgb(9, 6, 3), Head::Cap, Item::Placard,
                              0, false, false, false, rgb(8, 5, 3)};
const Look look_school_child{rgb(28, 24, 8), rgb(21, 17, 4), rgb(20, 8, 4), Head::Hair, Item::None,
                             0, false, false, true, rgb(10, 6, 3)};
const Look look_patrician{rgb(31, 31, 30), rgb(24, 24, 23), rgb(20, 4, 22), Head::Hair, Item::None,
                          0, true, false, false, rgb(20, 20, 20)};
const Look look_missionary{rgb(16, 10, 5), rgb(11, 7, 3), rgb(8, 5, 2), Head::Hood, Item::Staff,
                           rgb(20, 14, 7), true, false, false, rgb(8, 5, 3)};
const Look look_migrant{rgb(20, 17, 11), rgb(14, 12, 7), rgb(14, 9, 4), Head::Cap, Item::Bundle,
                        rgb(24, 20, 12), false, false, false, rgb(8, 5, 3)};
const Look look_homeless{rgb(13, 13, 12), rgb(9, 9, 8), rgb(17, 14, 10), Head::Hair, Item::Bundle,
                         rgb(15, 12, 8), false, false, false, rgb(12, 11, 10)};

const Look look_market{rgb(22, 8, 10), rgb(16, 5, 7), rgb(28, 24, 12), Head::Hair, Item::Basket,
                       rgb(20, 13, 5), true, false, false, rgb(6, 4, 2)};
const Look look_delivery_boy{rgb(26, 18, 8), rgb(19, 12, 4), rgb(12, 8, 3), Head::Hair, Item::Basket,
                             rgb(20, 13, 5), false, false, true, rgb(9, 6, 3)};
const Look look_cart_pusher{rgb(14, 16, 20), rgb(9, 11, 14), rgb(26, 24, 18), Head::Cap, Item::None,
                            0, false, false, false, rgb(8, 5, 3)};
const Look look_actor{rgb(28, 16, 2), rgb(21, 10, 1), rgb(10, 4, 22), Head::Hair, Item::Mask,
                      0, true, false, false, rgb(8, 5, 3)};
const Look look_lion_tamer{rgb(18, 11, 4), rgb(13, 7, 2), rgb(26, 20, 6), Head::Bald, Item::Whip,
                           rgb(9, 5, 2), false, false, false, rgb(8, 5, 3)};
const Look look_gladiator{rgb(20, 4, 4), rgb(14, 2, 2), rgb(24, 18, 6), Head::Helmet, Item::Shield,
                          rgb(18, 10, 4), false, true, false, rgb(8, 5, 3)};
const Look look_charioteer{rgb(27, 6, 5), rgb(19, 4, 3), rgb(30, 28, 20), Head::Cap, Item::None,
                           0, false, false, false, rgb(8, 5, 3)};

const Look* look_of(int group) {
    switch (group) {
        case IMAGE_GROUP_PREFECT: case IMAGE_GROUP_PREFECT_FIRE: return &look_prefect;
        case IMAGE_GROUP_ENGINEER: return &look_engineer;
        case IMAGE_GROUP_PRIEST: return &look_priest;
        case IMAGE_GROUP_DOCTOR: return &look_doctor;
        case IMAGE_GROUP_BARBER_WALKER: return &look_barber;
        case IMAGE_GROUP_BATHHOUSE_WORKER: return &look_bath_worker;
        case IMAGE_GROUP_TEACHER: return &look_teacher;
        case IMAGE_GROUP_TAX_COLLECTOR: return &look_tax_collector;
        case IMAGE_GROUP_LABOUR_SEEKER: return &look_labour_seeker;
        case IMAGE_GROUP_SCHOOL_CHILD: return &look_school_child;
        case IMAGE_GROUP_PATRICIAN: return &look_patrician;
        case IMAGE_GROUP_MISSIONARY: return &look_missionary;
        case IMAGE_GROUP_MIGRANT: return &look_migrant;
        case IMAGE_GROUP_HOMELESS: return &look_homeless;
        case IMAGE_GROUP_MARKET_BUYER: return &look_market;
        case IMAGE_GROUP_DELIVERY_BOY: return &look_delivery_boy;
        case IMAGE_GROUP_CART_PUSHER: return &look_cart_pusher;
        case IMAGE_GROUP_ACTOR: return &look_actor;
        case IMAGE_GROUP_LION_TAMER: case IMAGE_GROUP_LION_TAMER_BITE: return &look_lion_tamer;
        case IMAGE_GROUP_GLADIATOR: return &look_gladiator;
        case IMAGE_GROUP_CHARIOTEER: return &look_charioteer;
        default: return nullptr;
    }
}

// The prefect's sword strokes: the arm raised, then cutting down.
void draw_fighting(ArtImage& image, const Look& k, int d, int stroke) {
    stroke %= 4;
    Look armed = k;
    if (armed.item != Item::Shield) armed.item = Item::None;
    draw_walker(image, armed, d, 0);
    bool mirror;
    facing_of(d, &mirror);
    Pen p{image, mirror, 0};
    uint16_t blade = rgb(26, 27, 29);
    int hy = 7 + stroke * 2;
    p.rect(9, hy, 2, 2, SKIN);
    for (int i = 0; i < 5; i++) p.put(10 + (stroke >= 2 ? i / 2 : 0), hy - 1 - i + (stroke >= 2 ? i : 0), blade);
}

// The prefect throwing water from the bucket on a fire: 6 frames.
void draw_splashing(ArtImage& image, const Look& k, int d, int frame) {
    Look bare = k;
    bare.item = Item::None;
    draw_walker(image, bare, d, 0);
    bool mirror;
    facing_of(d, &mirror);
    Pen p{image, mirror, 0};
    p.rect(8, 8 - frame / 2, 3, 3, k.item_colour);
    uint16_t water = rgb(10, 20, 30), light = rgb(22, 28, 31);
    for (int i = 0; i < frame + 1; i++) p.put(11 - (i % 2), 9 - frame / 2 + i, i % 2 ? light : water);
}

}  // namespace

void art_people(ArtImage& image) {
    if (image.kind != ArtKind::Sprite) return;
    const Look* look = look_of(image.group);
    if (!look) return;
    // Past the walker's pictures a group may hold another run (the senate's
    // decorations after the homeless): not ours.
    int limit = image.group == IMAGE_GROUP_PREFECT        ? 136
                : image.group == IMAGE_GROUP_PREFECT_FIRE ? 144
                : image.group == IMAGE_GROUP_GLADIATOR    ? 160
                                                          : 104;
    if (image.index >= limit) return;
    art_resize(image, W, H);
    art_clear(image, ART_CLEAR);
    int i = image.index;
    if (image.group == IMAGE_GROUP_PREFECT_FIRE && i >= 96) draw_splashing(image, *look, i % 8, (i - 96) / 8);
    else if (i >= 104) draw_fighting(image, *look, i % 8, (i - 104) / 8);
    else if (i >= 96) draw_dying(image, *look, std::min(i - 96, 6));
    else draw_walker(image, *look, i % 8, i / 8);
    image.sprite_offset_x = 6;
    image.sprite_offset_y = 16;
}

// Handcarts, one picture per drawn direction d of the one with it. The cart
// is drawn at that figure's picture corner shifted by the offset of the
// direction the cart lies in, so each picture puts its wheels where the
// ground half a tile that way falls, and its shafts point to the figure.
// The first 8 are the migrants' carts with their belongings, pulled behind
// them; then 8 for each resource of the natives' traders, pushed in front.
void art_migrant_cart(ArtImage& image) {
    if (image.kind != ArtKind::Sprite || image.index >= 8 + 8 * 17) return;
    constexpr int CW = 20, CH = 22;
    art_resize(image, CW, CH);
    art_clear(image, ART_CLEAR);
    int d = image.index % 8, resource = image.index < 8 ? -1 : (image.index - 8) / 8;
    int c = resource < 0 ? (d + 4) % 8 : d;  // where the cart lies from the figure
    int toward = (c + 4) % 8;                // and where its shafts point
    // Ground point of the cart inside the picture, by the direction it lies in.
    static const int gx[8] = {7, 7, 7, 7, 7, 10, 12, 7};
    static const int gy[8] = {16, 17, 13, 13, 17, 17, 19, 19};
    // Screen steps of the directions (x counts double on the diamond grid).
    static const int sx[8] = {1, 2, 1, 0, -1, -2, -1, 0};
    static const int sy[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
    // The load by resource: none, wheat, vegetables, figs, olives, vines,
    // meat, wine, oil, ore, timber, clay, stone, weapons, furniture, pottery, money.
    static const uint16_t goods[17] = {
        0, rgb(29, 25, 8), rgb(10, 22, 6), rgb(18, 8, 18), rgb(8, 14, 6), rgb(20, 4, 16),
        rgb(26, 8, 8), rgb(16, 2, 6), rgb(24, 24, 8), rgb(12, 13, 18), rgb(17, 10, 4), rgb(24, 13, 6),
        rgb(24, 24, 23), rgb(20, 22, 25), rgb(20, 12, 5), rgb(26, 12, 6), rgb(30, 26, 4)};
    uint16_t wood = rgb(19, 12, 5), dark = rgb(11, 7, 3), wheel = rgb(7, 5, 3);
    int cx = gx[c], cy = gy[c];
    bool narrow = toward == 3 || toward == 7;  // seen along its shafts
    int w = narrow ? 8 : 12, x0 = cx - w / 2, top = cy - 6;
    int ex = cx + (sx[toward] > 0 ? w / 2 : sx[toward] < 0 ? -w / 2 : 0), ey = cy - 3 + sy[toward] * 2;
    for (int i = 0; i < 8; i++) art_put(image, ex + sx[toward] * i / 2, ey + sy[toward] * i / 3, dark);
    art_fill_rect(image, x0, top + 3, w, 4, wood);
    art_frame_rect(image, x0, top + 3, w, 4, dark);
    if (resource < 0) {
        art_fill_rect(image, x0 + 1, top, w - 2, 3, rgb(25, 21, 13));  // bundles and a blanket
        art_fill_rect(image, x0 + 2, top - 1, 3, 2, rgb(22, 18, 10));
        art_fill_rect(image, x0 + w - 5, top, 3, 2, rgb(8, 14, 22));
    } else if (resource > 0) {
        uint16_t g = goods[resource];
        art_fill_rect(image, x0 + 1, top, w - 2, 3, g);
        for (int i = x0 + 2; i < x0 + w - 1; i += 3) art_put(image, i, top, dark);  // the load's pieces
    }
    if (narrow) {
        art_fill_rect(image, x0 - 1, top + 5, 2, 4, wheel);
        art_fill_rect(image, x0 + w - 1, top + 5, 2, 4, wheel);
    } else {
        art_fill_rect(image, cx - 2, top + 6, 4, 4, wheel);
        art_put(image, cx - 1, top + 7, wood);
        art_put(image, cx, top + 8, wood);
    }
    image.sprite_offset_x = int16_t(cx);
    image.sprite_offset_y = int16_t(cy);
}
