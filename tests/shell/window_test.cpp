// The display and the window procedure's keys on the dummy video driver:
// geometry, the presentation rule, full screen and resolution keys, the quit
// question, and key repeats.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>

#include "app/frame.h"
#include "app/main_loop.h"
#include "app/window_proc.h"
#include "cityview/camera.h"
#include "map/grid.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "test_dir.h"
#include "ui/window.h"

namespace {

// Value-initialised, so every field not set here is zero. A nonzero repeat marks the event as the
// keyboard's own repeat of a key already held.
PlatEvent key(KeyCode k, uint8_t repeat = 0) {
    PlatEvent e{};
    e.type = PLAT_EV_KEY_DOWN;
    e.key = k;
    e.repeat = repeat;
    return e;
}

// The state under test is global and outlives a test. SetUp itself assigns only the two settings,
// so a test that depends on another global, such as ui_window_id or editor_mode, sets it first.
struct WindowTest : ::testing::Test {
    // Built before SetUp and destroyed after TearDown, so the display is shut down while the
    // directory still exists.
    TestDir dir;
    void SetUp() override {
        // SDL reads this variable when its video starts, so it has to be set before window_init,
        // as do the two settings below.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        clock_use_fake(1, 10000);
        window_proc_reset();
        mouse_reset();
        platform_answer_next(-1);
        settings_resolution = RESOLUTION_640X480;
        settings_fullscreen = 0;
        ASSERT_EQ(window_init(), 1);
    }
    void TearDown() override {
        dd_end_display(1);
        platform_video_stop();
        clock_use_fake(0, 0);
    }
};

TEST(PresentWiden, SixteenBitPixelsBecomeFullRangeEightBitChannels) {
    // A 6-bit channel is filled by its top two bits, a 5-bit one by its top three. In 0x8410,
    // green is 32 of 63: 100000 becomes 10000010, 0x82, while red and blue at 16 of 31 become
    // 0x84.
    struct Case {
        uint16_t pixel;
        int rgb565;
        uint32_t wide;
    };
    // Each channel's top bits fill its low bits: 16 of 31 red -> 10000100.
    const Case cases[] = {
        {0xFFFF, 1, 0xFFFFFF}, {0xF800, 1, 0xFF0000}, {0x07E0, 1, 0x00FF00}, {0x001F, 1, 0x0000FF},
        {0x0000, 1, 0x000000}, {0x8410, 1, 0x848284}, {0x0821, 1, 0x080408}, {0x7FFF, 0, 0xFFFFFF},
        {0x7C00, 0, 0xFF0000}, {0x03E0, 0, 0x00FF00}, {0x001F, 0, 0x0000FF}, {0x4210, 0, 0x848484},
        {0x8000, 0, 0x000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.pixel << " rgb565 " << c.rgb565);
        uint16_t row[3] = {0, c.pixel, 0xFFFF};
        // The ones make an output that was never written differ from black. The fourth word is a
        // guard: a row of three pixels must not reach it.
        uint32_t out[4] = {1, 1, 1, 0xDEADBEEF};
        platform_widen_row(row, out, 3, c.rgb565);
        EXPECT_EQ(out[0], 0u);
        EXPECT_EQ(out[1], c.wide);
        EXPECT_EQ(out[2], 0xFFFFFFu);  // 5-5-5 leaves the top bit unused
        EXPECT_EQ(out[3], 0xDEADBEEFu);
    }
}

TEST_F(WindowTest, GeometryByResolution) {
    struct Case { int32_t r, w, h, ui_x, ui_y; };
    // The interface keeps its 640 x 480 size and is centred: at 800 x 600 it starts at (800 - 640)
    // / 2 = 80 and (600 - 480) / 2 = 60.
    const Case cases[] = {{1, 640, 480, 0, 0}, {2, 800, 600, 80, 60}, {3, 1024, 768, 192, 144}};
    for (const Case& c : cases) {
        window_set_resolution(c.r);
        EXPECT_EQ(screen_width, c.w);
        EXPECT_EQ(screen_height, c.h);
        // The pitch is in bytes, two for each 16-bit pixel, so 800 pixels give 1600.
        EXPECT_EQ(screen_pitch, c.w * 2);
        EXPECT_EQ(screen_ui_x, c.ui_x);
        EXPECT_EQ(screen_ui_y, c.ui_y);
        EXPECT_EQ(screen_clip_right, c.w);
        EXPECT_EQ(screen_clip_bottom, c.h);
        EXPECT_EQ(settings_resolution, c.r);
    }
    // Numbers outside 1 to 3 are refused whole: screen and setting both keep the last case's
    // values.
    window_set_resolution(4);
    window_set_resolution(0);
    EXPECT_EQ(screen_width, 1024);
    EXPECT_EQ(settings_resolution, 3);
}

TEST_F(WindowTest, PresentsAtMostEvery50MsUnlessForced) {
    // A forced present empties the accumulator, which gives the steps below a known start.
    screen_present(1);
    EXPECT_EQ(present_accum_ms, 0);
    clock_advance_fake(10);
    screen_present(0);  // not shown: the time only adds up
    EXPECT_EQ(present_accum_ms, 10);
    clock_advance_fake(10);
    // Forced after 10 + 10 = 20 ms, well short of the limit, and the count still starts again from
    // zero.
    screen_present(1);
    EXPECT_EQ(present_accum_ms, 0);
    clock_advance_fake(49);
    screen_present(0);
    EXPECT_EQ(present_accum_ms, 49);
    // 49 + 1 reaches 50 exactly, and that is enough: the limit is inclusive.
    clock_advance_fake(1);
    screen_present(0);
    EXPECT_EQ(present_accum_ms, 0);
    // The request serves for one present: the next unforced call takes it and clears it, though no
    // time has passed since the last one.
    screen_present_request = 1;
    screen_present(0);
    EXPECT_EQ(screen_present_request, 0);
}

TEST_F(WindowTest, FullScreenKeyTogglesOncePerPress) {
    int32_t first = settings_fullscreen;
    window_proc(key(KEY_F6));
    EXPECT_EQ(settings_fullscreen, !first);
    // The count is odd on purpose of the check: if repeats toggled, five of them would end on the
    // other value, while an even number would cancel out and pass.
    for (int i = 0; i < 5; i++) window_proc(key(KEY_F6, 1));  // held down
    EXPECT_EQ(settings_fullscreen, !first);
    window_proc(key(KEY_F6));
    EXPECT_EQ(settings_fullscreen, first);
    EXPECT_EQ(display_suspended, 0);
    EXPECT_EQ(display_started, 1);
    EXPECT_NE(screen_pixels, nullptr);
}

TEST_F(WindowTest, ResolutionKeysRestartTheDisplay) {
    struct Case { KeyCode k; int32_t w; };
    // The widths go both up and down, and the last case returns to 640 so that the F9 below makes
    // the largest jump.
    const Case cases[] = {{KEY_F8, 800}, {KEY_F7, 640}, {KEY_F9, 1024}, {KEY_F7, 640}};
    for (const Case& c : cases) {
        window_proc(key(c.k));
        EXPECT_EQ(screen_width, c.w);
        EXPECT_EQ(display_started, 1);
        EXPECT_EQ(display_suspended, 0);
        EXPECT_EQ(ui_redraw, 1);
    }
    // The back buffer stays put: whatever drew into it may go on drawing.
    uint16_t* before = screen_pixels;
    window_proc(key(KEY_F9));
    EXPECT_EQ(screen_pixels, before);
    // The last pixel of the largest screen has to lie inside the buffer whose address was taken at
    // 640 x 480.
    screen_pixels[1024 * 768 - 1] = 0xFFFF;
}

TEST_F(WindowTest, DebugViewWrapsAndCtrlMOnlyOnStartMenu) {
    // The views run from 0 to 26. Numpad 8 steps up from 26 round to 0, and Numpad 2 steps down
    // from 0 back to 26.
    settings_debug_view = 26;
    window_proc(key(KEY_NUMPAD_8));
    EXPECT_EQ(settings_debug_view, 0);
    window_proc(key(KEY_NUMPAD_2));
    EXPECT_EQ(settings_debug_view, 26);

    editor_mode = 0;
    // window_proc remembers Ctrl between events. No key-up is sent, so both presses of M count as
    // Ctrl+M and only the window differs.
    window_proc(key(KEY_CTRL));
    ui_window_id = WINDOW_CITY;
    window_proc(key(KEY_M));
    EXPECT_EQ(editor_mode, 0);
    ui_window_id = WINDOW_START_MENU;
    window_proc(key(KEY_M));
    EXPECT_EQ(editor_mode, 1);
}

TEST_F(WindowTest, QuitQuestionAnswers) {
    struct Case { int answer; uint8_t request; };
    const Case cases[] = {{0, 0}, {1, 1}};
    for (const Case& c : cases) {
        app_quit_request = 0;
        mouse_buttons = 3;
        // The answer has to be ready before Escape is sent, because the question is asked and
        // answered inside that one window_proc call.
        platform_answer_next(c.answer);
        window_proc(key(KEY_ESCAPE));
        EXPECT_EQ(app_quit_request, c.request);
        EXPECT_EQ(mouse_buttons, 0);  // nothing stays held from before the box
    }
    // A held Escape asks once.
    app_quit_request = 0;
    // With a yes waiting, a repeat that did ask would set the quit request and be seen.
    platform_answer_next(1);
    window_proc(key(KEY_ESCAPE, 1));
    EXPECT_EQ(app_quit_request, 0);
    // Nobody took the yes, so it is withdrawn before a later question can.
    platform_answer_next(-1);
}

TEST_F(WindowTest, AltXAsksThroughEscape) {
    PlatEvent alt_x{};
    alt_x.type = PLAT_EV_SYSKEY_DOWN;
    alt_x.key = KEY_X;
    window_proc(alt_x);
    PlatEvent posted{};
    // Alt+X only posts an Escape key-down. The question comes when that event is polled and handed
    // to window_proc like a real key press.
    ASSERT_EQ(events_poll(&posted), 1);
    EXPECT_EQ(posted.type, PLAT_EV_KEY_DOWN);
    EXPECT_EQ(posted.key, KEY_ESCAPE);
    events_reset();
}

TEST_F(WindowTest, AScreenshotThatCannotBeWrittenIsLogged) {
    PlatEvent alt{};
    alt.type = PLAT_EV_SYSKEY_DOWN;
    alt.key = KEY_1;
    window_proc(alt);
    // The headers of a plain BMP take 14 + 40 = 54 bytes, so a larger file holds picture data as
    // well.
    EXPECT_GT(test_read_file("shot1.bmp").size(), 54u);
    // A folder of that name stands in for a file that cannot be written.
    ASSERT_EQ(mkdir("shot2.bmp", 0777), 0);
    alt.key = KEY_2;
    window_proc(alt);
    const std::string log = test_read_file("status.txt");
    EXPECT_NE(log.find("ERR:Screenshot not saved shot2.bmp"), std::string::npos);
    // The picture that was written must not be reported along with the one that was not.
    EXPECT_EQ(log.find("shot1.bmp"), std::string::npos);
}

// A disk that fills half-way through the picture (a file size limit stands in
// for it): the key logs the failure, the picture saved before is kept whole
// and no cut-short file is left beside it.
TEST_F(WindowTest, AScreenshotOnAFullDiskKeepsTheOldPictureAndIsLogged) {
    test_write_file("shot1.bmp", "the picture before");
    struct rlimit kept {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &kept), 0);
    struct rlimit small = kept;
    // Only the soft limit goes down. The hard limit stays, which lets an ordinary process raise
    // the soft one again afterwards.
    small.rlim_cur = 4096;  // the log stays below it, the picture does not
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the screenshot code can handle.
    void (*was)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    PlatEvent alt{};
    alt.type = PLAT_EV_SYSKEY_DOWN;
    alt.key = KEY_1;
    window_proc(alt);
    // The limit goes back before the signal handler, so no write in between can meet the small
    // limit with the default action in force.
    setrlimit(RLIMIT_FSIZE, &kept);
    signal(SIGXFSZ, was);
    EXPECT_EQ(test_read_file("shot1.bmp"), "the picture before");
    struct stat st {};
    EXPECT_NE(stat(".shot1.bmp.tmp", &st), 0);
    EXPECT_NE(test_read_file("status.txt").find("ERR:Screenshot not saved shot1.bmp"), std::string::npos);
}

TEST_F(WindowTest, WindowThatCannotFitTheDesktopGoesFullScreen) {
    // The dummy desktop is 1024 pixels wide: a 1024 x 768 window cannot be.
    settings_fullscreen = 0;
    window_proc(key(KEY_F9));
    EXPECT_EQ(settings_fullscreen, 1);
    window_proc(key(KEY_F8));
    EXPECT_EQ(settings_fullscreen, 1);  // stays as forced
    window_proc(key(KEY_F6));
    EXPECT_EQ(settings_fullscreen, 0);  // 800 x 600 fits in a window
}

TEST_F(WindowTest, FiveFiveFiveWhenAsked) {
    EXPECT_EQ(screen_pixel_format_code, 0x565);
    display_request_555 = 1;
    // F6 is pressed for the display restart it brings, which takes up the requested format. The
    // second press also returns the full screen setting to its first value.
    window_proc(key(KEY_F6));
    EXPECT_EQ(screen_pixel_format, PIXEL_FORMAT_555);
    EXPECT_EQ(screen_pixel_format_code, 0x555);
    display_request_555 = 0;
    window_proc(key(KEY_F6));
    EXPECT_EQ(screen_pixel_format_code, 0x565);
}

TEST_F(WindowTest, LostPictureIsRebuiltBeforeTheFrame) {
    platform_present_mark_lost();
    EXPECT_EQ(display_surfaces_lost(), 1);
    int32_t frames = frame_count;
    // Rebuilding does not cost a frame: the same call restores the picture and still counts one.
    EXPECT_EQ(frame_step(), 1);
    EXPECT_EQ(display_surfaces_lost(), 0);
    EXPECT_EQ(frame_count, frames + 1);
    EXPECT_EQ(app_paused, 0);
}

TEST_F(WindowTest, MinimisedPausesAndQuitRequestStopsFrames) {
    PlatEvent minimised{};
    minimised.type = PLAT_EV_MOVE_SIZE;
    // A nonzero x marks the window as minimised; the zeroed event further down stands for a
    // restored one.
    minimised.x = 1;
    window_proc(minimised);
    EXPECT_EQ(app_paused, 1);
    PlatEvent restored{};
    restored.type = PLAT_EV_MOVE_SIZE;
    window_proc(restored);
    EXPECT_EQ(app_paused, 0);
    EXPECT_EQ(app_active, 1);
    app_quit_request = 1;
    EXPECT_EQ(frame_step(), 0);
    // The request is global and would stop the frames of later tests.
    app_quit_request = 0;
}

// Where the camera lands for a bookmark, after the view's own clamping.
CameraBookmark clamped(int32_t x, int32_t y) {
    map_geometry.camera_x = x;
    map_geometry.camera_y = y;
    camera_clamp();
    return {map_geometry.camera_x, map_geometry.camera_y};
}

TEST_F(WindowTest, BookmarksOnTheCityViewOnly) {
    map_geometry.map_start_offset = 0;
    // The initialisers run in order and each moves the real camera, so it is left at elsewhere.
    const CameraBookmark at_first = clamped(0, 0), at_third = clamped(4, 6), elsewhere = clamped(10, 20);
    // F1 to F4 use entries 0 to 3. The -1 pair is an unset bookmark, and the last entry is there
    // to be overwritten by Ctrl+F4.
    camera_bookmarks = {{{0, 0}, {-1, -1}, {4, 6}, {0, 0}}};
    ui_window_id = WINDOW_EDITOR_TITLE;
    window_proc(key(KEY_F1));
    EXPECT_EQ(map_geometry.camera_x, elsewhere.x);  // not on the city view
    // From this window the key works too, and it brings the city window back as well as moving the
    // camera.
    ui_window_id = WINDOW_LEGION_SELECTED;
    window_proc(key(KEY_F1));
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    EXPECT_EQ(map_geometry.camera_x, at_first.x);
    EXPECT_EQ(map_geometry.camera_y, at_first.y);
    // Called for the move alone: away from the first bookmark, a jump by F2 would show.
    clamped(10, 20);
    window_proc(key(KEY_F2));  // unset: nothing
    EXPECT_EQ(map_geometry.camera_x, elsewhere.x);
    window_proc(key(KEY_CTRL));
    window_proc(key(KEY_F4));
    EXPECT_EQ(camera_bookmarks[3].x, elsewhere.x);
    EXPECT_EQ(camera_bookmarks[3].y, elsewhere.y);
    // Without this key-up Ctrl would still count as held, and F3 would store the camera in its
    // bookmark instead of jumping there.
    PlatEvent up{};
    up.type = PLAT_EV_KEY_UP;
    up.key = KEY_CTRL;
    window_proc(up);
    window_proc(key(KEY_F3));
    EXPECT_EQ(map_geometry.camera_x, at_third.x);
    EXPECT_EQ(map_geometry.camera_y, at_third.y);
}

}  // namespace
