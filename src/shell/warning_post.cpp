/*
 * Forwards a warning type to whichever handler is currently installed.
 */
#include "shell/warning_post.h"

void (*warning_show_hook)(int32_t type);

void warning_post(int32_t type) {
    if (warning_show_hook) warning_show_hook(type);
}
