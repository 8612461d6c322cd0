// Saved-game rows whose owning modules do not keep them yet: each field has the
// size and meaning of its row, so saved games keep their layout byte for byte.
// Written only by the saved-game loader; an owner that takes a row over moves the
// field into its own module and points the row there.
#pragma once
#include <cstdint>

inline constexpr int SAVEGAME_CITY_MESSAGES = 1000;

struct SavegameHeld {
    // Undo snapshot copies of map_aqueduct_shape and map_bridge (construction undo).
    uint8_t undo_copy_aqueduct_shape[26244];
    uint8_t undo_copy_bridge[26244];
    uint8_t city_record_tail[2];
    uint8_t governor_name_block[64];  // second half: the governor's name used in messages
    int32_t population_graph_layout;
    int32_t word_after_governor_name;
    int32_t burning_ruin_word;
    int16_t scratch_building_list[2000];
    int32_t unused_word_194;
    int32_t barb;
    int32_t routings;
    int32_t unused_word_197;
    int32_t entry_sign_x, entry_sign_y, exit_sign_x, exit_sign_y;
    int32_t house_position_mismatches, house_position_missing;
    char file_current_name[65];
    int32_t entry_sign_offset, exit_sign_offset;
    int32_t spare_word;  // the word repeated in the 70 closing rows
};

extern SavegameHeld savegame_held;
