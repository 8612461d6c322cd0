#include "bench_x11.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

pid_t xvfb_pid = 0;

void stop_xvfb() {
    if (xvfb_pid <= 0) return;
    kill(xvfb_pid, SIGTERM);
    waitpid(xvfb_pid, nullptr, 0);
    xvfb_pid = 0;
}

}  // namespace

int bench_x_display() {
    static int state = -1;
    if (state >= 0) return state;
    state = 0;
    const char* named = std::getenv("DISPLAY");
    if (named && *named) return state = 1;
    if (access("/usr/bin/Xvfb", X_OK) != 0) return 0;
    // A display number nobody holds.
    int number = 90;
    char socket[64], display[16];
    struct stat st;
    for (;; number++) {
        std::snprintf(socket, sizeof socket, "/tmp/.X11-unix/X%d", number);
        if (number >= 200 || stat(socket, &st) != 0) break;
    }
    std::snprintf(display, sizeof display, ":%d", number);
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        execl("/usr/bin/Xvfb", "Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) return 0;
    xvfb_pid = pid;
    std::atexit(stop_xvfb);
    for (int i = 0; i < 100 && stat(socket, &st) != 0; i++) usleep(50000);
    if (stat(socket, &st) != 0) return 0;
    setenv("DISPLAY", display, 1);
    // The socket shows up before the server takes clients (and -noreset keeps
    // it from restarting when the last client leaves): wait until SDL can
    // open the display, so no repetition of a benchmark finds it missing.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    std::string saved = driver ? driver : "";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    int opened = 0;
    for (int i = 0; i < 100 && !opened; i++) {
        opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (opened) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        else usleep(50000);
    }
    if (driver) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
    return state = opened;
}

