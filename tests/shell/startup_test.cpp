#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "test_dir.h"

namespace {

// Runs the built program in the current directory under `timeout 20`, so a
// hang can never block the suite. Once it reports the message loop it is asked
// to close, as the window system's close would; returns its exit status.
int run_program() {
    pid_t child = fork();
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execlp("timeout", "timeout", "20", ZV_BINARY_DIR "/zvmap", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    bool asked = false;
    for (;;) {
        pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (!asked && test_read_file("status.txt").find("OK :Launching game loop.") != std::string::npos) {
            kill(child, SIGTERM);  // timeout passes it on to the program
            asked = true;
        }
        usleep(20000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The log lines after the first one, without their time stamps.
std::string messages(const std::string& log) {
    std::string out;
    size_t pos = log.find("\r\n");
    pos = log.find("\r\n", pos + 2);  // after the rule
    while (pos != std::string::npos && pos + 2 < log.size()) {
        size_t end = log.find("\r\n", pos + 2);
        std::string line = log.substr(pos + 2, end - pos - 2);
        out += (line.size() > 12 ? line.substr(12) : line) + "\n";
        pos = end;
    }
    return out;
}

TEST(Startup, NormalRunLogsEveryStepAndExitsWithZero) {
    TestDir dir;
    test_copy_kit();
    EXPECT_EQ(run_program(), 0);
    std::string log = test_read_file("status.txt");
    EXPECT_EQ(log.rfind("OK :Game text loaded.", 0), 0u) << log;
    EXPECT_EQ(log.substr(21 + 10 + 2, 62), std::string(60, '-') + "\r\n");
    std::string lines = messages(log);
    const char* const steps[] = {"OK :Direct draw initialised.\n", "OK :ZV setup.\n",
                                 "OK :Direct sound initialised.\n", "OK :Launching game loop.\n",
                                 "OK :removed manmades=0  \n", "OK :Exited Normally  \n"};
    size_t at = 0;
    for (const char* step : steps) {
        size_t found = lines.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << " in\n" << lines;
        at = found;
    }
    EXPECT_EQ(lines.find("ERR:Exited"), std::string::npos) << lines;
    EXPECT_EQ(test_read_file("zv.inf").size(), 552u);
    EXPECT_EQ(test_read_file("zvmap.inf").size(), 48u);
}

TEST(Startup, MissingTextFileEndsAtOnceWithAFailureCode) {
    TestDir dir;
    test_copy_kit();
    std::remove("zv_map.eng");
    EXPECT_NE(run_program(), 0);
    std::string log = test_read_file("status.txt");
    EXPECT_EQ(log.rfind("ERR:Exited ZV, 'zv.eng' or 'zv_mm.eng' files not found or too large.", 0), 0u) << log;
    EXPECT_EQ(log.find("\r\n", log.find(std::string(60, '-'))), log.size() - 2) << log;  // nothing after the rule
    EXPECT_EQ(test_read_file("zv.inf"), "");
}

TEST(Startup, GraphicsAndModelFailuresPassThroughTheExitSequence) {
    struct Case { const char* removed; const char* logged; };
    const Case cases[] = {
        {"zvmap.kpx", "ERR:Exited ZV, Could not find main 'dat' file.\n"},
        {"The_empire.555", "ERR:Exited ZV, Could not find 'the_empire.dat' file.\n"},
        {"zv_model.txt", "ERR:Exited ZV, could not load model.\n"},
    };
    for (const Case& c : cases) {
        TestDir dir;
        test_copy_kit();
        std::remove(c.removed);
        EXPECT_NE(run_program(), 0) << c.removed;
        std::string lines = messages(test_read_file("status.txt"));
        size_t failed = lines.find(c.logged);
        ASSERT_NE(failed, std::string::npos) << c.removed << ":\n" << lines;
        EXPECT_EQ(lines.find("OK :Launching game loop."), std::string::npos);
        EXPECT_NE(lines.find("OK :removed manmades=0  \nOK :Exited Normally  \n", failed), std::string::npos) << lines;
        EXPECT_EQ(test_read_file("zv.inf").size(), 552u);
        EXPECT_EQ(test_read_file("zvmap.inf").size(), 48u);
    }
}

TEST(Startup, ExitWritesTheSettingsTheProgramRanWith) {
    TestDir dir;
    test_copy_kit();
    std::string inf(552, '\0');
    inf[16] = 3;   // 1024 x 768, kept over the start-up limits
    inf[96] = 99;  // a rank out of range comes back clamped
    test_write_file("zv.inf", inf);
    EXPECT_EQ(run_program(), 0);
    std::string saved = test_read_file("zv.inf");
    ASSERT_EQ(saved.size(), 552u);
    EXPECT_EQ(saved[16], 3);
    EXPECT_EQ(saved[96], 11);
    EXPECT_EQ(saved[128], 32);  // RAM from the kit's ini
}

}  // namespace
