// End-to-end runs of the program through the replay driver: headless with a
// script, and with a real window under xvfb-run when it is installed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/frame.h"
#include "replay.h"
#include "test_dir.h"
#include "ui/window.h"

namespace {

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(Replay, MovesClicksAndQuits) {
    TestDir dir;
    test_copy_kit();
    // Two frames in, the start chain has cleared the screen and found no
    // videos; the title follows, a click enters the editor, Escape + yes quits.
    const char* script =
        "# start chain, then the editor\n"
        "frames 2\n"
        "shot start.bmp\n"
        "frames 3\n"
        "move 320 240\n"
        "press left\n"
        "frames 1\n"
        "release left\n"
        "frames 2\n"
        "answer yes\n"
        "key Escape\n"
        "frames 5\n";
    int code = replay_run_text(script);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(replay_errors, 0);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
    EXPECT_EQ(editor_mode, 1);
    // The quit was taken at once: no frame ran after the yes.
    EXPECT_EQ(frame_count, 8);

    std::string bmp = test_read_file("start.bmp");
    ASSERT_EQ(bmp.size(), 54u + 800u * 600u * 3u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(bmp.find_first_not_of('\0', 54), std::string::npos);  // all black
    EXPECT_EQ(replay_hash_file("start.bmp"), 0xc4ff8700a218fa42ull);

    std::string log = test_read_file("status.txt");
    EXPECT_NE(log.find("OK :Question answered yes by script:"), std::string::npos);
    EXPECT_TRUE(ends_with(log, "OK :Exited Normally  \r\n")) << log;
}

TEST(Replay, NoKeepsRunningAndBadLinesAreSkipped) {
    TestDir dir;
    test_copy_kit();
    // Alt+X asks through Escape.
    int code = replay_run_text("answer no\nkey Alt+X\nframes 4\njump 3\npress middle\nkey NoSuchKey\nframes 2\n");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(replay_errors, 3);
    EXPECT_EQ(frame_count, 6);
    EXPECT_EQ(ui_window_id, WINDOW_EDITOR_TITLE);
    std::string log = test_read_file("status.txt");
    EXPECT_NE(log.find("OK :Question answered no by script:"), std::string::npos);
    EXPECT_NE(log.find("ERR:Replay line not understood:"), std::string::npos);
    EXPECT_TRUE(ends_with(log, "OK :Exited Normally  \r\n"));
}

// A real window on a virtual X server: it opens, shows frames, and Escape +
// yes closes it cleanly.
TEST(Replay, RealWindowUnderXvfb) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    TestDir dir;
    test_copy_kit();
    test_write_file("quit.txt", "frames 20\nanswer yes\nkey Escape\nframes 20\n");
    // The X11 side of SDL reaches the desktop bus, whose library keeps its
    // buffers to the end of the process: the leak checker is off for this run
    // (the headless runs above check the program's own memory).
    // Each run starts its search for a free display at its own number, so
    // that two test runs at once do not share (and kill) one server.
    std::string cmd = "ASAN_OPTIONS=detect_leaks=0 timeout 120 xvfb-run -a -n " + std::to_string(100 + getpid() % 800) + " " + ZV_BINARY_DIR +
                      "/replay --display quit.txt >run.txt 2>&1";
    int rc = std::system(cmd.c_str());
    ASSERT_EQ(rc, 0) << test_read_file("run.txt");
    std::string log = test_read_file("status.txt");
    EXPECT_NE(log.find("OK :Video driver x11"), std::string::npos) << log;
    EXPECT_NE(log.find("OK :Launching game loop."), std::string::npos);
    EXPECT_NE(log.find("OK :Question answered yes by script:"), std::string::npos);
    EXPECT_TRUE(ends_with(log, "OK :Exited Normally  \r\n")) << log;
}

}  // namespace
