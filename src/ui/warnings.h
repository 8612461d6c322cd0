// On-screen warning lines. Shown by many Parts, drawn by the frame driver.
#pragma once
#include <cstdint>

void warning_show(int32_t type);
void warnings_reset();
void warnings_draw();
