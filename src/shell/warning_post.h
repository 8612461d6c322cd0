// Posting a warning line from any floor: the ui's warnings module shows it
// (warning_show). The top floor points the hook there at start-up; while it
// is null the warning is dropped.
#pragma once
#include <cstdint>

extern void (*warning_show_hook)(int32_t type);
void warning_post(int32_t type);
