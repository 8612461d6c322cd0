/*
 * Builds the settings block in layers at start-up, each later source overriding the earlier ones,
 * and writes the same bytes back to zv.inf. Because the file is laid straight over the struct,
 * mend_block must run after a read and before the fields are used as indexes or divisors. The
 * settings_ and scenario_ names are references into this one block, so a change through either is
 * seen by both.
 */
#include "shell/settings.h"

#include <cstring>

#include "platform/window.h"
#include "shell/bytes.h"
#include "shell/file.h"
#include "shell/ini.h"
#include "shell/log.h"
#include "shell/shell_hooks.h"
#include "shell/text.h"
#include "shell/text_groups.h"

SettingsBlock settings_block;

namespace {

int32_t desktop_width_of_platform() {
    int32_t width = 0, height = 0;
    platform_desktop_size(&width, &height);
    return width;
}

int32_t (*desktop_probe)() = desktop_width_of_platform;

// Fields not set here, such as the rank and the savings, keep what they held, which is zero at
// process start.
void write_defaults() {
    SettingsBlock& s = settings_block;
    s.colour_depth = 16;
    s.fullscreen = 1;
    s.game_paused = 0;
    s.reserved_9 = 0;
    s.cd_drive = 'D';
    s.effects_on = 1;
    s.music_on = 1;
    s.speech_on = 1;
    s.resolution = 2;
    s.game_speed = 90;
    s.scroll_speed = 70;
    s.mouse_help = 2;
    s.city_sounds_on = 1;
    s.warnings_on = 1;
    s.effects_volume = 100;
    s.music_volume = 80;
    s.speech_volume = 100;
    s.city_sounds_volume = 100;
    s.reserved_124 = 2;
    s.ram_mb = 15;
    s.reserved_132 = 66;
    s.reserved_136 = 0;
}

// Brings a value into its range, logging the change.
void clamp_field(int32_t* value, int32_t low, int32_t high, const char* name) {
    if (*value >= low && *value <= high) return;
    // Logged before the change, so the line shows the value that was out of range.
    log_line("ERR:zv.inf value out of range :", name, log_number(*value));
    *value = *value < low ? low : high;
}

// The fields read from zv.inf that index tables, brought into their ranges.
void mend_block() {
    SettingsBlock& s = settings_block;
    clamp_field(&s.resolution, 1, 3, "resolution");
    clamp_field(&s.resolution_confirmed, 1, 3, "confirmed resolution");
    clamp_field(&s.debug_view, 0, 26, "debug view");
    clamp_field(&s.last_advisor, 1, 12, "last advisor");
    clamp_field(&s.mission_index, 0, 21, "mission index");
    clamp_field(&s.mouse_help, 0, 2, "mouse help");
    clamp_field(&s.rank, 0, 11, "rank");
    clamp_field(&s.game_type, 0, 2, "game type");
    clamp_field(&s.effects_volume, 0, 100, "effects volume");
    clamp_field(&s.music_volume, 0, 100, "music volume");
    clamp_field(&s.speech_volume, 0, 100, "speech volume");
    clamp_field(&s.city_sounds_volume, 0, 100, "city sounds volume");
    // The frame driver's gates divide these; the options step them within the same range.
    clamp_field(&s.game_speed, 10, 100, "game speed");
    clamp_field(&s.scroll_speed, 0, 100, "scroll speed");
    // A campaign start puts these into the city's savings, which the salary adds to.
    clamp_field(&s.start_savings, 0, SETTINGS_SAVINGS_MAX, "savings");
    for (int32_t& savings : s.savings_by_rank) clamp_field(&savings, 0, SETTINGS_SAVINGS_MAX, "savings of a rank");
    // The file may fill all 32 bytes, so the last one is forced to end the string.
    s.player_name[sizeof s.player_name - 1] = 0;
}

}  // namespace

void settings_set_desktop_probe(int32_t (*probe)()) {
    desktop_probe = probe ? probe : desktop_width_of_platform;
}

void settings_read_inf() {
    if (file_read_whole("zv.inf", &settings_block, sizeof settings_block)) mend_block();
}

void settings_read_inf_bytes(const uint8_t* data, size_t size) {
    // Shorter data replaces the leading bytes and leaves later fields as they were; empty data
    // only has the present block range-checked.
    if (size) std::memcpy(&settings_block, data, size < sizeof settings_block ? size : sizeof settings_block);
    mend_block();
}

int settings_load() {
    write_defaults();
    // The memory test below needs the RAM key now. Without one the default of 15 stands, which
    // counts as low memory.
    ini_read();
    if (settings_ram_mb <= 23) {
        settings_game_speed = 100;
        settings_scroll_speed = 100;
        settings_resolution = 1;
    }
    int32_t desktop = desktop_probe();
    // Widths from 800 to 1023 give 2; from 1024 up the earlier choice stays.
    if (desktop < 800) settings_resolution = 1;
    else if (desktop < 1024) settings_resolution = 2;
    // write_defaults leaves this field out, so it is filled once the limits have settled the
    // resolution.
    settings_resolution_confirmed = settings_resolution;
    if (shell_hooks.career_reset) shell_hooks.career_reset();
    settings_last_advisor = 1;
    // Saved values may replace the limits and defaults set above, so this has to follow them.
    settings_read_inf();
    // zv.inf also holds the memory size and drive letter; reading the ini again lets its keys win
    // over the saved ones.
    ini_read();
    // The block may have been saved while paused, and a run must not start that way.
    settings_game_paused = 0;
    // The Help menu's two option items name the state they start in.
    if (shell_hooks.settings_loaded) shell_hooks.settings_loaded();
    return 1;
}

void settings_default_names() {
    // The selection has to come first, since the copy reads text_current.
    text_select(TEXT_GROUP_DEFAULT_NAMES, 5);
    bytes_copy_string_padded(settings_player_name, sizeof settings_player_name, text_current);
    if (shell_hooks.default_file_names) shell_hooks.default_file_names();
}

void settings_write_inf() { file_write_replace("zv.inf", &settings_block, sizeof settings_block); }
