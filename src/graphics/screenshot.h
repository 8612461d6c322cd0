// Screenshots: the back buffer written as a 24-bit BMP file. Called by the
// window procedure for Alt+1 ("shot1.bmp") and Alt+2 ("shot2.bmp").
#pragma once
#include <cstdint>

// Writes the file in the current directory; 1 when it is written whole, 0
// when there is no screen, no scratch memory or the file cannot be written.
int screenshot_save(const char* name);
