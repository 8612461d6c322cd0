// The city's ambient sounds in a run with no window: the view's drawing pass
// counts what it draws, and the frame's sound step picks, 30 seconds after
// the start, the channels of the buildings in view one every two seconds,
// each with a sound of the kit.
#include <gtest/gtest.h>

#include <vector>

#include "city/citysound.h"
#include "cityview/cityview.h"
#include "platform/audio.h"
#include "scene_fixture.h"
#include "shell/display.h"
#include "shell/frame_clock.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "test_dir.h"

namespace {

struct CitySoundView : testing::Test {
    TestDir dir;
    Scene scene;
    void SetUp() override {
        test_copy_kit();
        ASSERT_TRUE(scene_load_graphics(&scene, 640, 480));
        audio_use_null_backend(1);
        settings_effects_on = settings_city_sounds_on = 1;
        settings_effects_volume = settings_city_sounds_volume = 100;
        ASSERT_EQ(sound_init(), 1);
        ASSERT_EQ(sound_effects_load(sound_effect_names_full, SOUND_EFFECT_LIST), 1);
    }
    void TearDown() override {
        sound_shutdown();
        audio_use_null_backend(0);
        screen_pixels = nullptr;
    }
};

TEST_F(CitySoundView, TheBuildingsInViewPlayTheirKitSoundsInChannelOrder) {
    scene_build_map(0);  // a house, a market, a granary and a senate in view
    frame_now_ms = 1000;
    citysound_init();
    std::vector<int32_t> played;
    for (int32_t frame = 0; frame < 800; frame++) {
        cityview_draw_at_camera();
        frame_now_ms += 50;
        int32_t before = 0;
        for (const CitySoundChannel& c : city_sound_channels) before += c.times_played;
        citysound_tick();
        int32_t after = 0;
        for (const CitySoundChannel& c : city_sound_channels) after += c.times_played;
        if (after > before) {
            played.push_back(city_sound_current);
            EXPECT_EQ(sound_effect_is_loaded(city_sound_current), 1) << city_sound_current;
            EXPECT_GE(frame_now_ms, 31000u);
        }
    }
    // All four are ready together once 30 s have passed; the lowest channel
    // goes first, then one every two seconds: houses (1), market (30),
    // granary (31), senate (38).
    const std::vector<int32_t> expected = {30, 83, 87, 99};
    EXPECT_EQ(played, expected);
}

}  // namespace
