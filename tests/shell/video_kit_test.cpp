// Every video the program plays is in the kit, and plays through the
// program's own video layer: its size and frame count are the ones the kit
// wrote, its pictures are not blank and move, its sound is not silence, and
// the city messages that must not be missed name theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "movie_fixture.h"
#include "platform/mixer.h"
#include "shell/file.h"
#include "shell/text.h"

namespace {

struct KitVideoCase {
    const char* name;  // as the program names it
    int32_t width, height, frames;
    bool sound;
};

// The start-up videos, the victory scenes and the messages' videos.
const KitVideoCase kit_videos[] = {
    {"map_logo.smk", 500, 292, 40, true},
    {"map_intro.smk", 640, 480, 96, true},
    {"map_credits.smk", 640, 480, 313, true},
    {"smk\\victory_balcony.smk", 400, 292, 50, true},
    {"smk\\victory_senate.smk", 400, 292, 50, true},
    {"smk\\win_game.smk", 400, 292, 60, true},
    {"smk\\invasion.smk", 400, 292, 50, true},
    {"smk\\earthquake.smk", 400, 292, 50, true},
    {"smk\\wrath.smk", 400, 292, 50, true},
    {"smk\\emperor.smk", 400, 292, 45, true},
};

struct KitVideos : MovieFixture {
    void SetUp() override {
        MovieFixture::SetUp();
        if (!IsSkipped()) test_copy_kit_with(1);
    }
};

uint64_t picture_hash(const std::vector<uint16_t>& px) {
    uint64_t h = 14695981039346656037ull;
    for (uint16_t p : px) h = (h ^ p) * 1099511628211ull;
    return h;
}

size_t colours_in(const std::vector<uint16_t>& px) {
    std::set<uint16_t> seen(px.begin(), px.end());
    return seen.size();
}

TEST_F(KitVideos, EveryVideoPlaysWithItsSizeFramesPicturesAndSound) {
    for (const KitVideoCase& c : kit_videos) {
        SCOPED_TRACE(c.name);
        char path[512];
        ASSERT_EQ(file_resolve(c.name, path, sizeof path), 1);
        ASSERT_EQ(movie_open(path, 1, c.sound ? 1 : 0), 1);
        EXPECT_EQ(movie_width(), c.width);
        EXPECT_EQ(movie_height(), c.height);
        std::vector<uint16_t> px(size_t(c.width) * size_t(c.height));
        uint64_t last = 0;
        int32_t changes = 0;
        size_t middle_colours = 0;
        int32_t frames = 0;
        do {
            std::fill(px.begin(), px.end(), uint16_t(0));
            movie_to_buffer(px.data(), c.width * 2, c.width, c.height, 0, 0);
            const uint64_t hash = picture_hash(px);
            if (frames > 0 && hash != last) changes++;
            last = hash;
            if (frames == c.frames / 2) middle_colours = colours_in(px);
            frames++;
        } while (movie_next_frame() && frames < 100000);
        EXPECT_EQ(frames, c.frames);
        // A picture, not a flat screen, and one that moves: at least one frame
        // in four differs from the one before.
        EXPECT_GE(middle_colours, 3u);
        EXPECT_GE(changes, c.frames / 4);
        if (c.sound) {
            EXPECT_GT(mixer_ring_written(MIXER_RING_VIDEO), 0u);
            int peak = 0;
            std::vector<int16_t> out(2 * 4410);
            for (int k = 0; k < 20; k++) {
                mixer_mix(out.data(), 4410);
                for (int16_t s : out) peak = std::max(peak, std::abs(int(s)));
            }
            EXPECT_GT(peak, 1000);
        }
        movie_close();
    }
}

// A city message that must not be missed names its video, the video is in the
// kit, and the subtitle the video layout shows is written.
TEST_F(KitVideos, UrgentMessagesNameTheirVideos) {
    ASSERT_EQ(text_files_load("zv_map.eng", "zv_map_mm.eng"), 1);
    struct Named {
        int32_t record;
        const char* video;
    };
    const Named named[] = {
        {122, "smk\\invasion.smk"}, {261, "smk\\earthquake.smk"}, {140, "smk\\wrath.smk"}, {141, "smk\\wrath.smk"},
        {142, "smk\\wrath.smk"},    {143, "smk\\wrath.smk"},      {144, "smk\\wrath.smk"}, {117, "smk\\emperor.smk"},
        {118, "smk\\emperor.smk"},
    };
    for (const Named& n : named) {
        SCOPED_TRACE(n.record);
        const MessageTextEntry& e = msgwin_entries[n.record];
        ASSERT_NE(e.video_name, 0);
        EXPECT_STREQ(msgwin_string(e.video_name), n.video);
        EXPECT_EQ(file_exists(n.video), 1);
        EXPECT_GT(std::string(msgwin_string(e.subtitle)).size(), 20u);
        // The normal layout keeps to its body: no subtitle place.
        EXPECT_EQ(e.subtitle_x, 0);
    }
}

}  // namespace
