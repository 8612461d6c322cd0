// Every drawing path of image_draw, image_draw_top and image_draw_tinted
// against a slow per-pixel model, at random places overhanging every edge of
// random clip rectangles, with guard words around the back buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "graphics/blit.h"
#include "graphics/image_draw.h"
#include "graphics/iso_blit.h"
#include "graphics/rle.h"
#include "graphics_fixture.h"
#include "shell/display.h"

namespace {

// The clip offsets drawn from the generator stay below 60 and 40, so W and H must stay above those
// for the later remainders to be positive. The largest footprint, 298 x 150, is bigger than this
// screen and can overhang opposite edges at once.
constexpr int32_t W = 160, H = 120;

// The expected back buffer: row-major pixels W wide plus the clip rectangle, whose right and
// bottom edges are exclusive. Writes outside the clip are dropped, so callers may pass coordinates
// anywhere.
struct Model {
    std::vector<uint16_t> px;
    int32_t l, r, t, b;
    void put(int64_t x, int64_t y, uint16_t v) {
        if (x >= l && x < r && y >= t && y < b) px[size_t(y * W + x)] = v;
    }
    void and_at(int64_t x, int64_t y, uint16_t m) {
        if (x >= l && x < r && y >= t && y < b) px[size_t(y * W + x)] &= m;
    }
};

// Take this after the clip is set and before the draw under test: it copies both, and the model's
// pixels are then painted onto that copy.
Model model_now() {
    return Model{screen_copy(), screen_clip_left, screen_clip_right, screen_clip_top, screen_clip_bottom};
}

// A picture with runs of key colour, never another pixel equal to the key.
std::vector<uint16_t> random_picture(std::mt19937& rng, int32_t w, int32_t h, int key_percent) {
    std::vector<uint16_t> p(size_t(w) * h);
    int in_key = 0;
    for (auto& v : p) {
        // The state is redrawn for about 15 pixels in 100 and otherwise kept, which makes runs.
        // Runs pass over row ends, since the loop knows no rows.
        if (int(rng() % 100) < 15) in_key = int(rng() % 100) < key_percent;
        v = in_key ? IMAGE_KEY_COLOUR : uint16_t(rng() % 0xF000);
    }
    return p;
}

std::vector<uint8_t> encode(const std::vector<uint16_t>& p, int32_t w, int32_t y, int32_t rows) {
    std::vector<uint8_t> out(p.size() * 4 + 16);
    int32_t n = rle_encode_rect(p.data(), out.data(), int32_t(out.size()), w, 0, y, w, rows);
    out.resize(size_t(n));
    return out;
}

// Diamond at (x, y) by the halves and side-parts rule, then the clip rectangle.
void model_diamond(Model& m, const uint16_t* tile, int64_t x, int64_t y, uint16_t mask) {
    // A tile that only touches a clip edge is outside. This must come first, because the halves
    // below are moved to the edge and would show up even for a tile that is wholly out of view.
    if (x + 58 <= m.l || x >= m.r || y + 30 <= m.t || y >= m.b || m.r <= m.l || m.b <= m.t) return;
    int first = 0, last = 29;
    int64_t top = y;
    // A tile over the top edge shows only its lower half, moved so that row 15 lands on the edge:
    // with y = -10 and the clip top at 0, top becomes -15 and row 15 is drawn at 0, not at 5. The
    // top edge wins when both are crossed.
    if (y < m.t) { first = 15; top = m.t - 15; }
    else if (y + 30 > m.b) last = 14;
    // Sideways, a tile over the left edge keeps columns 30..57, with column 30 moved onto the
    // edge; one over the right edge keeps columns 0..27 in place. Columns 28 and 29 appear only in
    // a tile that crosses neither.
    int c_from = 0, c_to = 58;
    int64_t left = x;
    if (x < m.l) { c_from = 30; left = m.l - 30; }
    else if (x + 58 > m.r) c_to = 28;
    for (int r = first; r <= last; r++)
        for (int c = iso_row_start(r); c < iso_row_start(r) + iso_row_length(r); c++)
            if (c >= c_from && c < c_to) {
                // The tile data holds only the diamond's own pixels, row after row, so the row's
                // first column is taken off before indexing.
                uint16_t v = tile[iso_row_offset(r) + c - iso_row_start(r)];
                m.put(left + c, top + r, mask ? uint16_t(v & mask) : v);
            }
}

// RleTint masks the picture's own colours through image_tint_mask; Tinted and RleTinted go through
// image_draw_tinted, which masks the ground under the silhouette.
enum class Case { Keyed, Opaque, Rle, RleTint, RleTinted, Colour, Tinted, Diamond, DiamondTint, Footprint, Top };

struct DrawCase {
    const char* name;
    Case what;
    int32_t width, height;  // width 0: random sprite sizes
    int footprint;
};

const DrawCase draw_cases[] = {
    {"keyed sprite", Case::Keyed, 0, 0, 0},
    {"opaque picture", Case::Opaque, 0, 0, 0},
    {"run-length sprite", Case::Rle, 0, 0, 0},
    {"run-length sprite with a long transparent row", Case::Rle, 300, 7, 0},
    {"run-length sprite under a tint", Case::RleTint, 0, 0, 0},
    {"single-colour glyph", Case::Colour, 0, 0, 0},
    {"tinted run-length silhouette", Case::RleTinted, 0, 0, 0},
    {"tinted silhouette", Case::Tinted, 0, 0, 0},
    {"diamond", Case::Diamond, 58, 30, 1},
    {"tinted diamond", Case::DiamondTint, 58, 30, 1},
    {"footprint 2", Case::Footprint, 118, 60, 2},
    {"footprint 3", Case::Footprint, 178, 90, 3},
    {"footprint 5", Case::Footprint, 298, 150, 5},
    {"top part of a tile", Case::Top, 58, 70, 1},
    {"top part of footprint 3", Case::Top, 178, 140, 3},
};

class ImageDrawModel : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ImageDrawModel, MatchesPerPixelModel) {
    const DrawCase& dc = GetParam();
    // The fixed seed makes a failing round repeatable. An added or moved rng call changes the
    // places and pictures that follow it.
    std::mt19937 rng(1234);
    TestScreen screen;
    for (int round = 0; round < 150; round++) {
        screen_setup(&screen, W, H);
        images_reset();
        image_tint_mask = 0;
        // Every third round, from round 0, keeps the clip that screen_setup leaves; the others get
        // a random one at least one pixel wide and high.
        if (round % 3) {
            screen_clip_left = int32_t(rng() % 60);
            screen_clip_right = screen_clip_left + 1 + int32_t(rng() % (W - screen_clip_left));
            screen_clip_top = int32_t(rng() % 40);
            screen_clip_bottom = screen_clip_top + 1 + int32_t(rng() % (H - screen_clip_top));
        }
        int32_t w = dc.width ? dc.width : 1 + int32_t(rng() % 70);
        int32_t h = dc.height ? dc.height : 1 + int32_t(rng() % 50);
        // x runs from -w - 30 to W + 29, so some pictures miss the screen altogether; y does the
        // same with h and H.
        int32_t x = int32_t(rng() % (W + w + 60)) - w - 30;
        int32_t y = int32_t(rng() % (H + h + 60)) - h - 30;
        // The set bits keep the mask from being 0, which model_diamond takes as no tint.
        uint16_t mask = uint16_t(rng() | 0x0101);
        Model m = model_now();
        // At 100 percent, everything after the first redraw is key colour. A skip count is a
        // single byte, so a clear row of 300 pixels needs more than one skip.
        std::vector<uint16_t> pic = random_picture(rng, w, h, dc.width == 300 ? 100 : 40);
        int expect_return = -1;
        int got = 0;
        ImageRecord rec = record_of(IMAGE_KIND_SPRITE, int16_t(w), int16_t(h), 0);
        switch (dc.what) {
        case Case::Keyed:
        case Case::Opaque:
        case Case::Tinted: {
            if (dc.what == Case::Opaque) rec.kind = 40;
            rec.length = w * h * 2;
            image_put(7, rec, pixel_bytes(pic));
            // Key-coloured pixels of an opaque picture are expected on the screen only when it
            // lies wholly inside the clip; a clipped one is expected to leave them out.
            bool inside = x >= m.l && x + w <= m.r && y >= m.t && y + h <= m.b;
            for (int32_t r = 0; r < h; r++)
                for (int32_t c = 0; c < w; c++) {
                    uint16_t v = pic[size_t(r * w + c)];
                    if (dc.what == Case::Tinted) {
                        if (v != IMAGE_KEY_COLOUR) m.and_at(x + c, y + r, mask);
                    } else if (v != IMAGE_KEY_COLOUR || (dc.what == Case::Opaque && inside)) {
                        m.put(x + c, y + r, v);
                    }
                }
            got = dc.what == Case::Tinted ? image_draw_tinted(7, x, y, mask) : image_draw(7, x, y);
            break;
        }
        case Case::Rle:
        case Case::RleTint:
        case Case::RleTinted:
        case Case::Colour: {
            std::vector<uint8_t> data = encode(pic, w, 0, h);
            rec.kind = dc.what == Case::Colour ? IMAGE_KIND_COLOUR : IMAGE_KIND_SPRITE;
            rec.rle = 1;
            rec.length = int32_t(data.size());
            image_put(7, rec, data);
            if (dc.what == Case::RleTint) image_tint_mask = mask;
            image_draw_colour = 0x1234;
            for (int32_t r = 0; r < h; r++)
                for (int32_t c = 0; c < w; c++) {
                    uint16_t v = pic[size_t(r * w + c)];
                    // The key test looks at the stored pixel, before tinting, so a masked colour
                    // that happens to equal the key still counts as drawn.
                    if (v == IMAGE_KEY_COLOUR) continue;
                    if (dc.what == Case::Colour) v = 0x1234;
                    if (dc.what == Case::RleTint) v &= mask;
                    if (dc.what == Case::RleTinted) m.and_at(x + c, y + r, mask);
                    else m.put(x + c, y + r, v);
                }
            got = dc.what == Case::RleTinted ? image_draw_tinted(7, x, y, mask) : image_draw(7, x, y);
            break;
        }
        case Case::Diamond:
        case Case::DiamondTint:
        case Case::Footprint: {
            int n = dc.footprint;
            std::vector<uint16_t> tiles(size_t(n) * n * ISO_TILE_PIXELS);
            // Any value may occur, the key colour included, as diamonds are copied without a key.
            for (auto& v : tiles) v = uint16_t(rng());
            rec.kind = IMAGE_KIND_ISOMETRIC;
            rec.length = int32_t(tiles.size() * 2);
            image_put(7, rec, pixel_bytes(tiles));
            if (dc.what == Case::DiamondTint) image_tint_mask = mask;
            int i = 0;
            for (int k = 0; k <= 2 * n - 2; k++) {
                // Tiles are stored in rows from the top of the footprint, left to right: for n = 3
                // the rows hold 1, 2, 3, 2 and 1 tiles. A row of two sits at x - 30 and x + 30,
                // and each row is 15 lower.
                int mm = std::min(k + 1, 2 * n - 1 - k);
                for (int j = 0; j < mm; j++, i++)
                    model_diamond(m, &tiles[size_t(i) * ISO_TILE_PIXELS], x + 30 * (2 * j - (mm - 1)), y + 15 * k,
                                  image_tint_mask);
            }
            // Larger footprints are expected to return 58 wherever they lie, even out of view.
            if (n > 1) expect_return = 58;
            got = image_draw(7, x, y);
            break;
        }
        case Case::Top: {
            int n = dc.footprint;
            int32_t top_rows = h - (15 * n + 1);
            // The footprint's bytes come before the top part. Their filler is not in the model, so
            // drawing any of it fails the comparison.
            std::vector<uint8_t> data(size_t(n) * n * ISO_TILE_BYTES, 0x11);
            std::vector<uint8_t> top = encode(pic, w, 0, top_rows);
            data.insert(data.end(), top.begin(), top.end());
            rec.kind = IMAGE_KIND_ISOMETRIC;
            rec.has_top = 1;
            rec.footprint_length = n * n * ISO_TILE_BYTES;
            rec.length = int32_t(data.size());
            image_put(7, rec, data);
            // The picture's bottom lines up with the footprint's, at y + 30 * n. For n = 3 and h =
            // 140 the top part starts at x - 60, y - 50.
            int64_t tx = x - 30 * (n - 1), ty = int64_t(y) + 30 * n - h;
            for (int32_t r = 0; r < top_rows; r++)
                for (int32_t c = 0; c < w; c++)
                    if (pic[size_t(r * w + c)] != IMAGE_KEY_COLOUR) m.put(tx + c, ty + r, pic[size_t(r * w + c)]);
            image_draw_top(7, x, y);
            break;
        }
        }
        // Cleared before the assertions, since a failing one leaves the test at once and the tint
        // would stay set.
        image_tint_mask = 0;
        ASSERT_TRUE(screen_guards_intact(screen)) << dc.name << " round " << round;
        ASSERT_EQ(screen_copy(), m.px) << dc.name << " round " << round << " at " << x << "," << y;
        if (dc.what != Case::Top) {
            // The expected result is the visible width: x = -10 and w = 30 against a clip from 0
            // to 160 give 20. It is 0 when either direction has no overlap.
            int64_t vis_w = std::min<int64_t>(x + w, m.r) - std::max<int64_t>(x, m.l);
            int32_t clip_h = dc.footprint == 1 ? 30 : h;
            int64_t vis_h = std::min<int64_t>(y + clip_h, m.b) - std::max<int64_t>(y, m.t);
            int64_t expect = expect_return >= 0 ? expect_return : (vis_w > 0 && vis_h > 0 ? vis_w : 0);
            ASSERT_EQ(got, expect) << dc.name << " round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllPaths, ImageDrawModel, ::testing::ValuesIn(draw_cases),
                         [](const auto& test_info) {
                             std::string n = test_info.param.name;
                             // Test names may hold only letters, digits and underscores, and must
                             // stay distinct after this replacement.
                             for (char& c : n) if (!isalnum((unsigned char)c)) c = '_';
                             return n;
                         });

}  // namespace
