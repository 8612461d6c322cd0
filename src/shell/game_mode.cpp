/*
 * Defines the mode flag; a global starts at 0, game mode.
 */
#include "shell/game_mode.h"

int32_t editor_mode;
