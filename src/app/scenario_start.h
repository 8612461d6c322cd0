// The start of a scenario: every table of the city state reset in place, then
// an empty map for the editor or a map or campaign mission for play, with the
// player's rank, savings, salary and tutorial switches. Called by the editor's
// title and new-map list (scenario_init) and by the start menu and mission
// screens (scenario_start).
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr int SALARY_RANKS = 11;
// Monthly salary of salary ranks 0..10.
extern const int32_t scenario_salary_by_rank[SALARY_RANKS];

// The governor's name as the city messages show it.
extern char scenario_player_name[32];

// name: the map file to play (unused in editor mode); size: new-map preset
// 0..5 (editor mode only).
void scenario_init(const char* name, int32_t size);
// 1 when name with the extension "map" can be opened; leaves name (a buffer
// of size bytes) without any extension.
int mapfile_exists(char* name, size_t size);
// Starts play: in a campaign from the mission pack, otherwise from the map
// file name (a buffer of size bytes, left without extension). 1 started; 0
// when the map or the mission's game was refused (logged), the running city
// then left as it was.
int scenario_start(char* name, size_t size);
