// The game's File menu: back to the start menu, replay of the scenario, and
// the saved-game dialog opened with this program's load and save. Gives the
// game menu bar's File entry its items at start-up (floor_hooks_install).
#pragma once

void game_file_menu_install();
