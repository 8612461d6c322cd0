// Screenshots: the back buffer written as a 24-bit BMP file. Called by the
// window procedure for Alt+1 ("shot1.bmp") and Alt+2 ("shot2.bmp").
#pragma once
#include <cstdint>

// Writes the file in the current directory; 1, or 0 when no scratch memory.
// A file that cannot be created is skipped (still 1).
int screenshot_save(const char* name);
