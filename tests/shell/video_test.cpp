/*
 * Runs the video layer against a small 16-bit back buffer, a fake clock and a null audio backend,
 * and judges it by the pixels, the global window state, the mixer's video ring and the lines in
 * status.txt. video_play opens a file and draws its first frame, then video_frame is called after
 * each step of the clock until the video ends or video_stop ends it. Most of this state is global,
 * so the fixture sets it up before each test and puts the screen back afterwards. A test must have
 * a Screen in use and video_request set before it calls video_play.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/mixer.h"
#include "platform/video.h"
#include "shell/display.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/video.h"
#include "app/frame_windows.h"
#include "info/advisors.h"
#include "shell/mouse.h"
#include "smacker.h"
#include "test_dir.h"
#include "ui/button.h"
#include "ui/message_window.h"
#include "ui/window.h"
#include "ui/window_frame.h"

namespace {

// FFmpeg cannot write Smacker, so the test video is lossless FFV1 in Matroska:
// 40 x 30 pure red at 10 frames a second for one second, with a sine tone.
const std::string& test_video() {
    // The clip is encoded once and its path kept for the later tests. The path is stored only when
    // ffmpeg exits with 0; until then the result is empty, which makes SetUp skip the test.
    static std::string path;
    if (!path.empty() || std::system("command -v ffmpeg >/dev/null 2>&1") != 0) return path;
    // mkdtemp writes the final name over the X characters, so the template has to be a writable
    // array and not a literal.
    char tmpl[] = "/tmp/zvvideo.XXXXXX";
    std::string dir = mkdtemp(tmpl);
    std::string out = dir + "/clip.mkv";
    std::string cmd = "ffmpeg -loglevel error -nostdin -y -f lavfi -i color=c=red:size=40x30:rate=10:duration=1 "
                      "-f lavfi -i sine=frequency=440:sample_rate=22050:duration=1 -c:v ffv1 -pix_fmt bgr0 "
                      "-c:a pcm_s16le -shortest " + out;
    if (std::system(cmd.c_str()) == 0) path = out;
    return path;
}

// A back buffer with guard pixels after its last row.
struct Screen {
    // pixels is declared first and so is initialised first; its size comes from the parameters w
    // and h, not from the members width and height, which are not set yet at that point.
    std::vector<uint16_t> pixels;
    int32_t width, height;
    Screen(int32_t w, int32_t h) : pixels(size_t(w * h + 64), 0), width(w), height(h) { use(); }
    // Points the global screen at this buffer. The constructor calls it, so the Screen made last
    // is the one drawn to, which is how a test changes the resolution during a video.
    void use() {
        screen_pixels = pixels.data();
        screen_width = width;
        screen_height = height;
        screen_pitch = width * 2;
    }
    // x and y must lie inside the buffer. Rows are exactly width pixels apart, matching the pitch
    // of width * 2 bytes.
    uint16_t at(int32_t x, int32_t y) const { return pixels[size_t(y * width + x)]; }
    // The 64 guard pixels start at 0, so a non-zero pixel there was written past the last row. A
    // write past the right end of an earlier row lands in the next row instead and has to be
    // looked for with at().
    bool guard_clear() const {
        for (size_t i = size_t(width * height); i < pixels.size(); i++)
            if (pixels[i]) return false;
        return true;
    }
};

// The saved_ members take the global values when the fixture is constructed, before SetUp or any
// Screen changes them.
struct VideoTest : ::testing::Test {
    TestDir dir;
    uint16_t* saved_pixels = screen_pixels;
    int32_t saved_w = screen_width, saved_h = screen_height, saved_pitch = screen_pitch;
    int32_t saved_format = screen_pixel_format_code;
    void SetUp() override {
        if (test_video().empty()) GTEST_SKIP() << "ffmpeg is not on PATH";
        std::filesystem::create_directories("smk");
        // The copy is named Clip.mkv while the tests ask for smk\clip.mkv, so each successful play
        // also shows that the lookup accepts backslashes and ignores case.
        std::filesystem::copy_file(test_video(), "smk/Clip.mkv");
        clock_use_fake(1, 1000);
        audio_use_null_backend(1);
        sound_init();
        // With 5-6-5 pixels pure red is 0xF800, the value the tests look for.
        screen_pixel_format_code = 0x565;
        ui_window_id = WINDOW_EDITOR_TITLE;
        ui_redraw = 0;
        video_request = 2;
    }
    void TearDown() override {
        // The video is closed while the sound is still up, since its sound goes through a mixer
        // ring. A test's Screen is a local that is already gone here, so closing must not draw.
        video_close();
        sound_shutdown();
        audio_use_null_backend(0);
        clock_use_fake(0, 0);
        screen_pixels = saved_pixels;
        screen_width = saved_w;
        screen_height = saved_h;
        screen_pitch = saved_pitch;
        screen_pixel_format_code = saved_format;
    }
    bool logged(const char* text) { return test_read_file("status.txt").find(text) != std::string::npos; }
};

TEST_F(VideoTest, PlaysFrameByFrameIntoTheBackBufferWithSound) {
    Screen screen(100, 80);
    ASSERT_EQ(video_play("smk\\clip.mkv", 10, 20, 0, WINDOW_EDITOR_TITLE), 1);
    EXPECT_EQ(ui_window_id, WINDOW_VIDEO);
    EXPECT_EQ(screen.at(10, 20), 0xF800);
    // At (10, 20) the 40 x 30 clip covers x 10 to 49 and y 20 to 49. The two red pixels are
    // opposite corners, and the three checks after them lie one pixel outside.
    EXPECT_EQ(screen.at(49, 49), 0xF800);
    EXPECT_EQ(screen.at(9, 20), 0);
    EXPECT_EQ(screen.at(50, 20), 0);
    EXPECT_EQ(screen.at(10, 50), 0);
    // frames starts at 1 because video_play drew the first frame, so nine steps of the clock make
    // ten. The limit of 100 calls stops the loop if the video never ends.
    int frames = 1, calls = 0;
    while (ui_window_id == WINDOW_VIDEO && calls++ < 100) {
        int32_t before = movie_frame_number();
        video_frame();  // not due yet: nothing happens
        EXPECT_EQ(movie_frame_number(), before);
        clock_advance_fake(100);
        video_frame();
        frames++;
    }
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(ui_window_id, WINDOW_EDITOR_TITLE);
    EXPECT_EQ(ui_redraw, 1);
    EXPECT_EQ(video_request, 0);
    EXPECT_EQ(video_playing, 0);
    // The clip has one second of sound at 22050 samples a second. The bound is 22050 * 4 / 2 =
    // 44100, so the exact length of the encoded sound does not matter.
    EXPECT_GT(mixer_ring_written(MIXER_RING_VIDEO), 22050u * 4 / 2);
    EXPECT_TRUE(logged("OK :SMK natural end of smk\\clip.mkv"));
    std::string log = test_read_file("status.txt");
    size_t mem = log.find("MEM:Max alloc after = ");
    ASSERT_NE(mem, std::string::npos);
    // The searched text is 22 characters long, so mem + 22 is the first character of the value.
    // The cast is needed because isdigit is undefined for negative char values.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(log[mem + 22]))) << log;
}

TEST_F(VideoTest, ClipsAtTheEdgesAndFollowsAResolutionChange) {
    Screen big(100, 80);
    // Only 20 x 10 pixels of the clip fit at (80, 70). If row 79 were drawn at full width, its
    // last 20 pixels would land in the guard.
    ASSERT_EQ(video_play("smk\\clip.mkv", 80, 70, 0, WINDOW_EDITOR_TITLE), 1);
    EXPECT_EQ(big.at(99, 79), 0xF800);
    EXPECT_TRUE(big.guard_clear());
    // This Screen replaces big as the target while the video is playing, so the next frame has to
    // use the new size and pitch.
    Screen small(50, 40);
    video_x = -10;
    video_y = 25;
    clock_advance_fake(100);
    video_frame();
    EXPECT_EQ(small.at(0, 25), 0xF800);
    // At x = -10 and y = 25 the clip spans x -10 to 29 and y 25 to 54. In the 50 x 40 buffer that
    // leaves x 0 to 29 and y 25 to 39, so (29, 39) is the last red pixel and (30, 39) stays 0.
    EXPECT_EQ(small.at(29, 39), 0xF800);
    EXPECT_EQ(small.at(30, 39), 0);
    EXPECT_TRUE(small.guard_clear());
    video_x = 60;  // wholly outside the new buffer
    clock_advance_fake(100);
    video_frame();
    EXPECT_TRUE(small.guard_clear());
}

TEST_F(VideoTest, FramesFollowThePixelFormat) {
    Screen screen(64, 48);
    // Has to be set before video_play, which draws the first frame. With 5-5-5 pixels red is 31 <<
    // 10 = 0x7C00.
    screen_pixel_format_code = 0x555;
    ASSERT_EQ(video_play("smk\\clip.mkv", 0, 0, 0, WINDOW_EDITOR_TITLE), 1);
    EXPECT_EQ(video_buffer_format, VIDEO_FORMAT_555);
    EXPECT_EQ(screen.at(0, 0), 0x7C00);
}

TEST_F(VideoTest, ClickEndsTheVideo) {
    Screen screen(64, 48);
    // video_stop returns 1 only when it ended a video, so it gives 0 here and again after the stop
    // below.
    EXPECT_EQ(video_stop(), 0);
    ASSERT_EQ(video_play("smk\\clip.mkv", 0, 0, 0, WINDOW_CITY), 1);
    EXPECT_EQ(video_stop(), 1);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    EXPECT_EQ(ui_redraw, 1);
    EXPECT_TRUE(logged("OK :SMK user ends smk\\clip.mkv"));
    EXPECT_EQ(video_stop(), 0);
}

TEST_F(VideoTest, MissingOrUnreadableFilesAreSkipped) {
    Screen screen(64, 48);
    test_write_file("smk/bad.smk", std::string(4096, 'x'));
    const char* names[] = {"smk\\none.smk", "smk\\bad.smk"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Each round starts at a window other than the return window and with no redraw pending,
        // so the checks show that a failed open still moves on and asks for a redraw.
        ui_window_id = WINDOW_START_MENU;
        ui_redraw = 0;
        video_request = 2;
        EXPECT_EQ(video_play(name, 0, 0, 0, WINDOW_EDITOR_TITLE), 0);
        EXPECT_EQ(ui_window_id, WINDOW_EDITOR_TITLE);
        EXPECT_EQ(ui_redraw, 1);
        EXPECT_EQ(video_playing, 0);
        EXPECT_TRUE(logged((std::string("ERR:SMK Could not open ") + name).c_str()));
    }
    EXPECT_TRUE(screen.guard_clear());
    EXPECT_EQ(screen.at(0, 0), 0);
}

TEST_F(VideoTest, MissingVideoLibrariesSkipTheVideoWithALineAndAreTriedAgain) {
    Screen screen(64, 48);
    // Libraries that are already loaded would be used as they are, and the changed name would
    // never be read.
    movie_libraries_unload();
    const char* codec_library = movie_library_names[1];
    movie_library_names[1] = "libzv-no-such-codecs.so.1";
    ui_window_id = WINDOW_START_MENU;
    EXPECT_EQ(video_play("smk\\clip.mkv", 0, 0, 0, WINDOW_EDITOR_TITLE), 0);
    // The name is global, so it is put back before any check and before the second play.
    movie_library_names[1] = codec_library;
    EXPECT_EQ(ui_window_id, WINDOW_EDITOR_TITLE);
    EXPECT_EQ(ui_redraw, 1);
    EXPECT_EQ(video_playing, 0);
    EXPECT_TRUE(logged("ERR:SMK Could not load the video library libzv-no-such-codecs.so.1"));
    EXPECT_TRUE(logged("ERR:SMK Could not open smk\\clip.mkv"));
    EXPECT_EQ(screen.at(0, 0), 0);
    // With the library back the same video plays.
    video_request = 2;
    // A failed load is not remembered: this call tries the libraries again.
    ASSERT_EQ(video_play("smk\\clip.mkv", 0, 0, 0, WINDOW_EDITOR_TITLE), 1);
    EXPECT_EQ(screen.at(0, 0), 0xF800);
}

TEST_F(VideoTest, SoundFollowsTheEffectsSettingExceptBeforeCreditsAndTitle) {
    Screen screen(64, 48);
    struct Case {
        uint8_t return_window;
        uint8_t effects_on;
        int sound;
    };
    // With the effects off, the videos that return to the intro or the victory transition are
    // silent, while those that return to the credits or the editor title keep their sound.
    const Case cases[] = {
        {WINDOW_VIDEO_INTRO, 1, 1},   {WINDOW_VIDEO_INTRO, 0, 0},   {WINDOW_VICTORY_TRANSITION, 0, 0},
        {WINDOW_VIDEO_CREDITS, 0, 1}, {WINDOW_EDITOR_TITLE, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.return_window));
        settings_effects_on = c.effects_on;
        video_request = 1;
        ASSERT_EQ(video_play("smk\\clip.mkv", 0, 0, 0, c.return_window), 1);
        EXPECT_EQ(mixer_ring_playing(MIXER_RING_VIDEO), c.sound);
        video_stop();
        EXPECT_EQ(mixer_ring_playing(MIXER_RING_VIDEO), 0);
    }
    // The fixture does not save this setting, so the test sets it back to 1 itself.
    settings_effects_on = 1;
}

// While a city message's video plays, the video window is the message window's:
// its buttons are drawn and take the mouse, a left click elsewhere leaves the
// video playing and a right click closes the message with its video.
TEST_F(VideoTest, MessageVideoKeepsTheMessageWindowsButtonsAndClicks) {
    Screen screen(640, 480);
    struct Case {
        int32_t layout;
        uint8_t left, right;
        int32_t playing;
        uint8_t window;
    };
    // With the message layout on, a right click goes to msgwin_saved_window, the city, and a left
    // click changes nothing. With it off, either click ends the video and goes to the return
    // window passed to video_play, the message window.
    const Case cases[] = {
        {1, 1, 0, 1, WINDOW_VIDEO}, {1, 0, 1, 0, WINDOW_CITY},    {1, 0, 0, 1, WINDOW_VIDEO},
        {0, 1, 0, 0, WINDOW_MESSAGE}, {0, 0, 1, 0, WINDOW_MESSAGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout << int(c.left) << int(c.right));
        video_request = 1;
        msgwin_saved_window = WINDOW_CITY;
        ASSERT_EQ(video_play("smk\\clip.mkv", 40, 36, 0, WINDOW_MESSAGE), 1);
        // Set after video_play and before the window functions run, which choose between the two
        // behaviours by it.
        msgwin_video_layout = c.layout;
        mouse_x = mouse_y = 2;
        mouse_left_released = c.left;
        mouse_right_released = c.right;
        ui_buttons_redraw = 0;
        window_video_foreground();
        EXPECT_EQ(ui_buttons_redraw, c.layout);
        window_video_input();
        EXPECT_EQ(video_playing, c.playing);
        EXPECT_EQ(ui_window_id, c.window);
        mouse_left_released = mouse_right_released = 0;
        msgwin_video_layout = 0;
        // Rows that expect the video to go on leave it playing, so it is closed before the next
        // row starts its own.
        video_close();
    }
}

// A pop-up's video ends when its advisor button opens the advisor's page, so
// that a later video (a victory's) takes its own clicks, not the message's.
TEST_F(VideoTest, AMessageVideoEndsWhenItsAdvisorButtonOpensThePage) {
    Screen screen(640, 480);
    const int32_t game_type = scenario_game_type, last_advisor = settings_last_advisor;
    const int32_t advisor = advisor_current, anim = window_open_anim[ADVISOR_PANEL_SLOT];
    scenario_game_type = GAME_TYPE_EDITOR;
    video_request = 1;
    msgwin_saved_window = WINDOW_CITY;
    ASSERT_EQ(video_play("smk\\clip.mkv", 40, 36, 0, WINDOW_MESSAGE), 1);
    msgwin_video_layout = 1;
    // The button's parameter is the number of the advisor, which has to turn up in
    // advisor_current.
    button_param1 = 3;
    msgwin_advisor_click();
    // The page wins over both the video's return window and msgwin_saved_window.
    EXPECT_EQ(ui_window_id, WINDOW_ADVISORS);
    EXPECT_EQ(advisor_current, 3);
    EXPECT_EQ(video_playing, 0);
    EXPECT_EQ(msgwin_video_layout, 0);
    // Opening the page changes globals outside the fixture's care, so the test puts back the
    // values it saved at its start.
    scenario_game_type = game_type;
    settings_last_advisor = last_advisor;
    advisor_current = advisor;
    window_open_anim[ADVISOR_PANEL_SLOT] = anim;
}

// Without a request video_play returns 0 as for a bad file, but it leaves the window alone and
// logs nothing.
TEST_F(VideoTest, NoRequestNoVideo) {
    video_request = 0;
    ui_window_id = WINDOW_START_MENU;
    EXPECT_EQ(video_play("smk\\clip.mkv", 0, 0, 0, WINDOW_EDITOR_TITLE), 0);
    EXPECT_EQ(ui_window_id, WINDOW_START_MENU);
    EXPECT_FALSE(logged("SMK"));
}

// Damaged Smacker files are refused with a line in status.txt, and the
// program goes on at the window the video would have returned to.
// A good 32 x 16 video of 4 frames: stripes that move down a row a frame.
std::string good_video() {
    SmackerMovie m;
    m.width = 32;
    m.height = 16;
    m.frame_ms = 100;
    SmackerPalette p{};
    for (int i = 0; i < 256; i++) p[size_t(3 * i)] = uint8_t(i), p[size_t(3 * i + 1)] = uint8_t(255 - i);
    for (int k = 0; k < 4; k++) {
        std::vector<uint8_t> f(32 * 16);
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 32; x++) f[size_t(y * 32 + x)] = uint8_t((x * 7 + (y + k) * 13) & 0xFF);
        // Each frame is paired with a palette of its own, here the same one four times.
        m.frames.push_back(f);
        m.palettes.push_back(p);
    }
    std::vector<uint8_t> bytes;
    smacker_write(m, &bytes);
    return std::string(bytes.begin(), bytes.end());
}

// Overwrites four bytes in place, low byte first: 0x0FFFFFF0 becomes F0 FF FF 0F. The caller keeps
// at + 4 within the string.
void put32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) s[at + size_t(i)] = char(v >> (8 * i));
}

// Plays name from a city message: 1 when it played.
int play_from_message(const char* name) {
    ui_window_id = WINDOW_MESSAGE;
    ui_redraw = 0;
    // Needed before each play, since video_play does nothing while the request is 0, and a video
    // that ends clears it.
    video_request = 2;
    return video_play(name, 0, 0, 0, WINDOW_CITY);
}

TEST_F(VideoTest, TheKitsSmackerFilePlays) {
    Screen screen(64, 48);
    test_write_file("good.smk", good_video());
    EXPECT_EQ(play_from_message("good.smk"), 1);
    EXPECT_EQ(ui_window_id, WINDOW_VIDEO);
}

TEST_F(VideoTest, DamagedTruncatedAndHugeSmackerFilesAreRefused) {
    Screen screen(64, 48);
    const std::string good = good_video();
    ASSERT_GT(good.size(), 200u);
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"cut.smk", good.substr(0, good.size() - 40)});
    // Shorter than the 104-byte header, so there are not even enough bytes to read all its fields.
    cases.push_back({"header.smk", good.substr(0, 60)});
    std::string wide = good;
    // Here and below one field at a time is made huge while the file keeps its length, so each
    // case tests the check on that field alone.
    put32(wide, 0x04, 40000);
    cases.push_back({"wide.smk", wide});
    std::string tall = good;
    put32(tall, 0x08, 0x7FFFFFFF);
    cases.push_back({"tall.smk", tall});
    std::string frames = good;
    put32(frames, 0x0C, 0xFFFFFF);
    cases.push_back({"frames.smk", frames});
    std::string trees = good;
    put32(trees, 0x38, 0x0FFFFFF0);
    cases.push_back({"trees.smk", trees});
    std::string tree_block = good;
    put32(tree_block, 0x34, 0x7FFFFFF0);
    cases.push_back({"treeblock.smk", tree_block});
    std::string frame_size = good;
    put32(frame_size, 104, 0xFFFFFFF0);
    cases.push_back({"framesize.smk", frame_size});
    std::string sign = good;
    sign[3] = '9';
    cases.push_back({"sign.smk", sign});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_write_file(c.name, c.bytes);
        EXPECT_EQ(play_from_message(c.name), 0);
        EXPECT_EQ(ui_window_id, WINDOW_CITY);
        EXPECT_EQ(video_playing, 0);
        const std::string log = test_read_file("status.txt");
        EXPECT_NE(log.find(std::string("ERR:SMK Could not open ") + c.name), std::string::npos);
        // This second line shows that the file was turned down as damaged and not merely as
        // missing.
        EXPECT_NE(log.find("ERR:SMK Not a whole Smacker file"), std::string::npos);
    }
}

// Garbage in the trees or the frames: FFmpeg refuses the file or draws what
// it can; either way nothing is written outside the video's place and the
// program ends up back at its window.
TEST_F(VideoTest, GarbageInsideASmackerFileIsRefusedOrPlaysToTheEnd) {
    Screen screen(64, 48);
    const std::string good = good_video();
    const size_t tables = 104 + 5 * 4;
    // The first three places lie at and just after the start of the trees, the last one near the
    // end of the final frame. The header and the frame table stay intact, so the sizes still add
    // up.
    for (size_t at : {tables, tables + 4, tables + 40, good.size() - 30}) {
        SCOPED_TRACE(at);
        std::string bad = good;
        for (size_t i = at; i < at + 24 && i < bad.size(); i++) bad[i] = char(0xA5 ^ (i * 29));
        test_write_file("garbage.smk", bad);
        std::fill(screen.pixels.begin(), screen.pixels.end(), uint16_t(0x1111));
        const int played = play_from_message("garbage.smk");
        for (int i = 0; i < 20 && ui_window_id == WINDOW_VIDEO; i++) {
            clock_advance_fake(100);
            video_frame();
        }
        EXPECT_EQ(ui_window_id, WINDOW_CITY);
        EXPECT_EQ(video_playing, 0);
        if (!played) {
            EXPECT_NE(test_read_file("status.txt").find("ERR:SMK Could not open garbage.smk"), std::string::npos);
        }
        // Outside the 32 x 16 video the back buffer is untouched.
        for (int y = 0; y < 48; y++)
            for (int x = 0; x < 64; x++) {
                // Inside the picture any pixel is accepted, because the decoder may draw whatever
                // it makes of the noise.
                if (x < 32 && y < 16) continue;
                ASSERT_EQ(screen.at(x, y), 0x1111) << x << "," << y;
            }
    }
}

}  // namespace
