// What the platform code asks of the shell above it: the log line its
// failures go to, and the opening of a media file by its game name (the
// start directory first, then the disc folder). The top floor sets them at
// start-up; while null nothing is logged and no file opens.
#pragma once
#include <cstdint>

struct PlatformHooks {
    int (*log)(const char* message, const char* text, int64_t number);
    // A read-only descriptor, or -1.
    int (*open_media)(const char* name);
};
extern PlatformHooks platform_hooks;

void platform_log(const char* message, const char* text, int64_t number);
int platform_open_media(const char* name);
