// The one flag that chooses between editor and game behaviour, read by every
// layer; set at start-up and by the editor's title picture.
#pragma once
#include <cstdint>

extern int32_t editor_mode;  // 1 while the editor runs, 0 in game mode
