// Through the whole program under the replay driver: carts with every kind
// of load, a caravan, ships, fishing boats, a wreck, chariots with their
// horses and a lion tamer stand in the city view in their eight directions,
// as their actions leave their pictures; the shot differs from the same
// view without them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "figures/figure.h"
#include "figures/figure_goods.h"
#include "figures/figure_image.h"
#include "graphics/image_groups.h"
#include "map/grid.h"
#include "replay.h"
#include "replay_lines.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "test_dir.h"

namespace {

// The returned reference points straight into figure_records, so callers set pictures on the live
// record and not on a copy.
FigureRecord& put(int32_t type, int32_t x, int32_t y, int32_t d) {
    FigureRecord& f = figure_records[figure_create(1, type, x, y, d)];
    f.direction = static_cast<int8_t>(d);
    return f;
}

// The cart argument is the first of eight pictures, one for each direction, and d picks among
// them. The offset is set for the same d, so figure and cart agree.
void with_cart(FigureRecord& f, int32_t cart, int32_t d) {
    f.cart_image = static_cast<int16_t>(cart + d);
    figure_set_cart_offset(f, d);
}

void show_movers() {
    editor_mode = 0;
    // Paused, so that the figures keep the pictures and places given here while the replay runs
    // its frames.
    settings_game_paused = 1;
    int32_t cx = map_geometry.map_width / 2 - 8, cy = map_geometry.map_height / 2 - 8;
    for (int32_t d = 0; d < 8; d++) {
        // r takes the even numbers 0 to 14, so the carts fill columns cx to cx + 7, one row for
        // each direction.
        for (int32_t r = 0; r < 16; r += 2) {  // carts with every second resource
            FigureRecord& f = put(FIGURE_CART_PUSHER, cx + r / 2, cy + d, d);
            f.image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_CART_PUSHER) + d);
            // Odd directions take the odd loads: row d = 0 shows loads 0, 2 to 14 and row d = 1
            // shows 1, 3 to 15. Two neighbouring rows together cover all sixteen.
            with_cart(f, figure_cart_one_load(r + (d & 1)), d);
        }
        FigureRecord& c = put(FIGURE_TRADE_CARAVAN, cx + 9, cy + d, d);
        c.image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_TRADE_CARAVAN) + d);
        // Ships stand two to a tile: d = 2 and d = 3 both give cy + 2.
        FigureRecord& s = put(FIGURE_TRADE_SHIP, cx + 11, cy + 2 * (d / 2), d);
        // Odd directions take the pictures 16 further on, so d = 3 gives 3 + 16 = 19 from the
        // group's start.
        s.image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_BOATS) + d + (d & 1 ? 16 : 0));
        FigureRecord& h = put(FIGURE_HIPPODROME_CHARIOT, cx + 13, cy + d, d);
        h.image = static_cast<int16_t>(figure_image_group(d & 1 ? IMAGE_GROUP_CHARIOT_2 : IMAGE_GROUP_CHARIOT) + d);
        with_cart(h, figure_image_group(d & 1 ? IMAGE_GROUP_HORSES_2 : IMAGE_GROUP_HORSES), d);
        // The horses go on the side opposite to a pushed cart: d = 1 uses the offset of 5 and d =
        // 6 that of 2. It must follow with_cart, which has just set the offset for d itself.
        figure_set_cart_offset(h, (d + 4) % 8);
        FigureRecord& l = put(FIGURE_LION_TAMER, cx + 15, cy + d, d);
        l.image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_LION_TAMER) + d);
        with_cart(l, figure_image_group(IMAGE_GROUP_LION), d);
        FigureRecord& g = put(FIGURE_DOCKER, cx + d, cy + 9, d);
        g.image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_CART_PUSHER) + d);
        // Five sets of eight goods pictures are used in turn, so d = 6 comes back to set 1 and
        // shows picture 8 + 6 = 14.
        with_cart(g, figure_image_group(IMAGE_GROUP_CARTS_GOODS) + 8 * (d % 5), d);
    }
    FigureRecord& w = put(FIGURE_SHIPWRECK, cx + 9, cy + 9, 0);
    w.image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_WRECK));
}

// Runs for the script's "step n" lines: step 1 puts the figures in, step 2 takes them out again
// before the second shot.
void movers_step(int32_t n) {
    if (n == 1) show_movers();
    if (n == 2) figure_clear_all();
}

struct ReplayMovers : testing::Test {
    TestDir dir;
    void SetUp() override { test_copy_kit(); }
    // The hook and the modes are globals that outlive the fixture, so they are put back for
    // whatever test runs next.
    void TearDown() override {
        replay_step_hook = nullptr;
        editor_mode = 0;
        settings_game_paused = 0;
        figure_clear_all();
    }
};

TEST_F(ReplayMovers, CartsAnimalsBoatsAndChariotsAreDrawnInTheCityView) {
    std::string script = std::string(replay_enter_editor) + replay_to_1024 +
                         "step 1\nframes 3\nshot movers.bmp\nstep 2\nframes 3\nshot empty.bmp\n";
    replay_step_hook = movers_step;
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    std::string with = test_read_file("movers.bmp"), without = test_read_file("empty.bmp");
    // 54 bytes of headers, then three bytes a pixel; a row of 3072 bytes is a multiple of four and
    // needs no padding.
    ASSERT_EQ(with.size(), 54u + 1024u * 768u * 3u);
    ASSERT_EQ(without.size(), with.size());
    size_t changed = 0;
    // Counts differing bytes, not pixels. A pixel adds up to three, so passing 3000 takes at least
    // 1001 changed pixels.
    for (size_t i = 54; i < with.size(); i++) changed += with[i] != without[i];
    EXPECT_GT(changed, 3000u);
    if (const char* keep = std::getenv("ZV_KEEP_SHOTS")) {
        std::string to = std::string(keep) + "/movers.bmp";
        if (std::FILE* f = std::fopen(to.c_str(), "wb")) {
            std::fwrite(with.data(), 1, with.size(), f);
            std::fclose(f);
        }
    }
}

}  // namespace
