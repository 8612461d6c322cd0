/*
 * Forwards logging and media opening through a table that, being static, starts null; each call
 * tests its pointer.
 */
#include "platform/platform_hooks.h"

PlatformHooks platform_hooks;

void platform_log(const char* message, const char* text, int64_t number) {
    if (platform_hooks.log) platform_hooks.log(message, text, number);
}

int platform_open_media(const char* name) { return platform_hooks.open_media ? platform_hooks.open_media(name) : -1; }
