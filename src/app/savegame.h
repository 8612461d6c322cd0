// Saved games and mission packs: the 299-row table of saved tables, the writer, the
// staged reader with its checks, the rebuild after a load and the rank autosave.
// Called by the file dialogs, the scenario start (mission packs), the monthly
// autosave and, after every simulation tick, the frame driver.
#pragma once
#include <cstddef>
#include <cstdint>

#include "scenario/save_rows.h"

inline constexpr int SAVEGAME_ROWS = 299;
inline constexpr int SAVEGAME_CHUNK_ROWS = 27;
inline constexpr size_t SAVEGAME_BLOCK_BYTES = 1255013;  // all rows before compression
inline constexpr int32_t SAVEGAME_VERSION = 102;
inline constexpr int SAVEGAME_MISSION_PACKS = 5;
// The front of a mission pack: the byte offset of each mission's saved game
// (little-endian), 0 or less for a mission the pack does not hold. The games
// follow the table, each in the saved-game layout. The reader looks up only
// the entry of the current mission, so packs with a longer table read alike.
inline constexpr int32_t MISSION_PACK_MISSIONS = 22;
inline constexpr const char* const savegame_pack_names[SAVEGAME_MISSION_PACKS] = {
    "mission1.pak", "mission2.pak", "mission3.pak", "mission4.pak", "mission5.pak"};
struct MissionPackIndex {
    int32_t game_offset[MISSION_PACK_MISSIONS];
};
static_assert(sizeof(MissionPackIndex) == 88);
static_assert(offsetof(MissionPackIndex, game_offset) == 0);
// Largest file the writer can make: every row raw, chunks with their size word.
inline constexpr size_t SAVEGAME_FILE_MAX = SAVEGAME_BLOCK_BYTES + 4 * SAVEGAME_CHUNK_ROWS;

extern const SaveBlockEntry savegame_blocks[SAVEGAME_ROWS + 1];
extern int32_t savegame_version;
extern const char* const savegame_rank_names[12];

// 0 on success, 1 when the file cannot be written.
int savegame_save(const char* name);
// 0 on success, 1 when the file cannot be read or fails its checks (the running
// game is then left exactly as it was).
int savegame_load(const char* name);
// The read of savegame_load for a saved game already in memory (data[0..size),
// labelled name in the log): staged, checked and committed, 0 on success and 1
// when refused (the running game then untouched). The city is not rebuilt from
// it: savegame_after_load does that.
int savegame_read_bytes(const uint8_t* data, size_t size, const char* name);
// 1 when the current mission's game was read from mission pack 0..4, else 0
// with a line in status.txt naming the pack, the mission and the reason.
int savegame_load_mission(int32_t pack);
void savegame_after_load();
void savegame_autosave_rank();
