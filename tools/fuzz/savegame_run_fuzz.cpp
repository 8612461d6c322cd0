// A saved game loaded from any bytes and, when the load takes it, played for
// 50 ticks: whatever the checks let through must run without a fault. Its
// last bytes (a real game's spare words) also pick fields of the city record
// and an extreme for each; the game is saved with them, loaded again and set
// at the last tick of a year, so that the month's and the year's arithmetic
// meet them and a field without a range shows.
#include <cstddef>
#include <cstdint>

#include "app/floor_hooks.h"
#include "app/frame.h"
#include "app/savegame.h"
#include "city/city_ranges.h"
#include "city/sim_tick.h"
#include "map/city_record.h"
#include "shell/file.h"
#include "shell/game_mode.h"
#include "shell/log.h"
#include "shell/settings.h"

namespace {

constexpr size_t PICKS = 8;
constexpr size_t PICK_BYTES = 3;  // the field (two bytes), then its element and extreme

int32_t extreme(const CityFieldRange& row, int kind) {
    const int bits = 8 * row.width;
    const int64_t type_lo = row.is_signed ? -(int64_t(1) << (bits - 1)) : 0;
    const int64_t type_hi = row.is_signed ? (int64_t(1) << (bits - 1)) - 1 : (int64_t(1) << bits) - 1;
    const int64_t values[8] = {0, -1, INT32_MIN, INT32_MAX, type_lo, type_hi, int64_t(row.lo) - 1, int64_t(row.hi) + 1};
    return int32_t(uint32_t(uint64_t(values[kind & 7])));
}

void set_extremes(const uint8_t* pick) {
    for (size_t i = 0; i < PICKS; i++, pick += PICK_BYTES) {
        const CityFieldRange& row = city_field_ranges[size_t(pick[0] | pick[1] << 8) % CITY_FIELD_RANGES];
        const int32_t element = int32_t(pick[2] >> 3) * row.count / 32;
        city_field_set(&city_records[CITY_PLAYER], row, element, extreme(row, pick[2]));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int started = (file_remember_start_dir(), floor_hooks_install(), 1);
    (void)started;
    log_reset();
    settings_autosave = 0;  // no last.sav written each month
    if (!file_write_whole("fuzz.sav", data, size)) return 0;
    if (savegame_load("fuzz.sav") != 0) return 0;
    if (size >= PICKS * PICK_BYTES) {
        set_extremes(data + size - PICKS * PICK_BYTES);
        if (savegame_save("fuzz.sav") != 0 || savegame_load("fuzz.sav") != 0) return 0;
        // The last tick of the year: the ticks below run the month's and the
        // year's sums over the values just written.
        tick = SIM_TICKS_PER_WEEK - 1;
        week = SIM_WEEKS_PER_MONTH - 1;
        month = SIM_MONTHS_PER_YEAR - 1;
    }
    editor_mode = 0;
    for (int t = 0; t < 50; t++) sim_tick();
    return 0;
}
