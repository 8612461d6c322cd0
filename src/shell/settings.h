// The settings block: 552 bytes kept for the whole run and stored byte for
// byte in zv.inf (read at start-up, written at exit). Owned by the settings
// module; every subsystem reads and writes its fields by their names below.
#pragma once
#include <cstddef>
#include <cstdint>

enum GameType : int32_t {
    GAME_TYPE_CAMPAIGN = 0,
    GAME_TYPE_EDITOR = 1,
    GAME_TYPE_SINGLE_MAP = 2,
};

inline constexpr int32_t SETTINGS_BLOCK_BYTES = 552;
inline constexpr int32_t SETTINGS_RANKS = 100;
// Most a governor's savings may hold: the city's limit for one amount of money,
// so that the monthly salary added to them stays inside 32 bits.
inline constexpr int32_t SETTINGS_SAVINGS_MAX = 100000000;

struct SettingsBlock {
    int32_t colour_depth;
    int32_t fullscreen;
    uint8_t game_paused;
    uint8_t reserved_9;
    uint8_t cd_drive;
    uint8_t effects_on;
    uint8_t music_on;
    uint8_t speech_on;
    uint8_t reserved_14[2];
    int32_t resolution;  // Resolution 1..3
    int32_t game_speed;
    int32_t scroll_speed;
    char player_name[32];
    int32_t debug_view;
    int32_t reserved_64;
    int32_t reserved_68;  // cleared by the empire working-copy reset
    int32_t reserved_72;
    int32_t last_advisor;
    int32_t mission_index;
    int32_t mouse_help;
    int32_t start_favour;
    int32_t start_savings;
    int32_t rank;
    int32_t game_type;  // GameType
    uint8_t city_sounds_on;
    uint8_t warnings_on;
    uint8_t autosave;
    uint8_t option_107;
    int32_t effects_volume;
    int32_t music_volume;
    int32_t speech_volume;
    int32_t city_sounds_volume;
    int32_t reserved_124;
    int32_t ram_mb;
    int32_t reserved_132;
    int32_t reserved_136;
    int32_t resolution_confirmed;
    int32_t reserved_144;
    int32_t savings_by_rank[SETTINGS_RANKS];
    int32_t victory_video;
};
static_assert(sizeof(SettingsBlock) == SETTINGS_BLOCK_BYTES);
static_assert(offsetof(SettingsBlock, fullscreen) == 4);
static_assert(offsetof(SettingsBlock, game_paused) == 8);
static_assert(offsetof(SettingsBlock, cd_drive) == 10);
static_assert(offsetof(SettingsBlock, speech_on) == 13);
static_assert(offsetof(SettingsBlock, resolution) == 16);
static_assert(offsetof(SettingsBlock, scroll_speed) == 24);
static_assert(offsetof(SettingsBlock, player_name) == 28);
static_assert(offsetof(SettingsBlock, debug_view) == 60);
static_assert(offsetof(SettingsBlock, reserved_68) == 68);
static_assert(offsetof(SettingsBlock, last_advisor) == 76);
static_assert(offsetof(SettingsBlock, mission_index) == 80);
static_assert(offsetof(SettingsBlock, mouse_help) == 84);
static_assert(offsetof(SettingsBlock, rank) == 96);
static_assert(offsetof(SettingsBlock, game_type) == 100);
static_assert(offsetof(SettingsBlock, city_sounds_on) == 104);
static_assert(offsetof(SettingsBlock, option_107) == 107);
static_assert(offsetof(SettingsBlock, effects_volume) == 108);
static_assert(offsetof(SettingsBlock, city_sounds_volume) == 120);
static_assert(offsetof(SettingsBlock, ram_mb) == 128);
static_assert(offsetof(SettingsBlock, resolution_confirmed) == 140);
static_assert(offsetof(SettingsBlock, savings_by_rank) == 148);
static_assert(offsetof(SettingsBlock, victory_video) == 548);

extern SettingsBlock settings_block;

// The fields by the names the rest of the program uses.
inline int32_t& settings_colour_depth = settings_block.colour_depth;
inline int32_t& settings_fullscreen = settings_block.fullscreen;
inline uint8_t& settings_game_paused = settings_block.game_paused;
inline uint8_t& settings_cd_drive = settings_block.cd_drive;
inline uint8_t& settings_effects_on = settings_block.effects_on;
inline uint8_t& settings_music_on = settings_block.music_on;
inline uint8_t& settings_speech_on = settings_block.speech_on;
inline int32_t& settings_resolution = settings_block.resolution;
inline int32_t& settings_game_speed = settings_block.game_speed;
inline int32_t& settings_scroll_speed = settings_block.scroll_speed;
inline char (&settings_player_name)[32] = settings_block.player_name;
inline int32_t& settings_debug_view = settings_block.debug_view;
inline int32_t& settings_last_advisor = settings_block.last_advisor;
inline int32_t& scenario_mission_index = settings_block.mission_index;
inline int32_t& settings_mouse_help = settings_block.mouse_help;
inline int32_t& scenario_start_favour = settings_block.start_favour;
inline int32_t& scenario_start_savings = settings_block.start_savings;
inline int32_t& scenario_rank = settings_block.rank;
inline int32_t& scenario_game_type = settings_block.game_type;
inline uint8_t& settings_city_sounds_on = settings_block.city_sounds_on;
inline uint8_t& settings_warnings_on = settings_block.warnings_on;
inline uint8_t& settings_autosave = settings_block.autosave;
inline uint8_t& settings_option_107 = settings_block.option_107;
inline int32_t& settings_effects_volume = settings_block.effects_volume;
inline int32_t& settings_music_volume = settings_block.music_volume;
inline int32_t& settings_speech_volume = settings_block.speech_volume;
inline int32_t& settings_city_sounds_volume = settings_block.city_sounds_volume;
inline int32_t& settings_ram_mb = settings_block.ram_mb;
inline int32_t& settings_resolution_confirmed = settings_block.resolution_confirmed;
inline int32_t (&scenario_savings_by_rank)[SETTINGS_RANKS] = settings_block.savings_by_rank;
inline int32_t& settings_victory_video = settings_block.victory_video;

// Defaults, Praxil3.ini, the low-memory and desktop limits, then zv.inf and
// the ini again. Always 1.
int settings_load();
// Reads zv.inf over the block (at most 552 bytes) and brings the fields that
// index tables or become the city's money into their ranges, with a log line
// for each one that was not.
void settings_read_inf();
// The same for the file's bytes already in memory: at most 552 of them are
// read over the block, then its fields are brought into range.
void settings_read_inf_bytes(const uint8_t* data, size_t size);
// Player name and the file-name fields from text group 9.
void settings_default_names();
// Writes zv.inf; failures are ignored.
void settings_write_inf();

// The desktop width the start-up limits the resolution by comes from the
// platform; tests put their own in (nullptr restores the platform's).
void settings_set_desktop_probe(int32_t (*probe)());
