#include "headless.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/floor_hooks.h"
#include "app/frame.h"
#include "app/savegame.h"
#include "app/scenario_start.h"
#include "city/city_invariants.h"
#include "city/house.h"
#include "city/sim_tick.h"
#include "graphics/gfx_load.h"
#include "figures/figure.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/construction.h"
#include "map/model.h"
#include "map/undo.h"
#include "scenario/mapfile.h"
#include "shell/display.h"
#include "shell/file.h"
#include "shell/game_mode.h"
#include "shell/random.h"
#include "shell/settings.h"

namespace {

bool ends_with(const char* s, const char* tail) {
    size_t n = std::strlen(s), k = std::strlen(tail);
    if (n < k) return false;
    for (size_t i = 0; i < k; i++)
        if ((s[n - k + i] | 0x20) != tail[i]) return false;
    return true;
}

void append_number(std::string* out, int32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, ",%d", v);
    out->append(buf);
}

int start_map(const char* file, std::string* error) {
    char name[64];
    size_t n = std::strlen(file);
    if (n - 4 >= sizeof name) {
        *error = "simulate: map file name too long";
        return 0;
    }
    std::memcpy(name, file, n - 4);
    name[n - 4] = 0;
    if (mapfile_read(file) != 0) {
        *error = std::string("simulate: map file refused: ") + file;
        return 0;
    }
    scenario_game_type = GAME_TYPE_SINGLE_MAP;
    rand_seed();
    scenario_start(name, sizeof name);
    return 1;
}

}  // namespace

int headless_setup() {
    // As the program's window start-up: without the seeds both generators
    // stay at 0 for ever, every weekly draw is the same and one building
    // matches the fire draw every week.
    file_remember_start_dir();
    rand_seed();
    floor_hooks_install();
    // The user's settings play no part: the autosave would write last.sav
    // into the folder of the run.
    settings_autosave = 0;
    // No window: the screen is a buffer of our own, but the image index is
    // loaded as the program loads it, so that every picture id the city
    // stores (and a saved game keeps) is the one the program would store.
    static std::vector<uint16_t> screen(size_t(SCREEN_MAX_WIDTH) * SCREEN_MAX_HEIGHT);
    screen_pixels = screen.data();
    screen_set_geometry(640, 480);
    screen_pixel_format = PIXEL_FORMAT_555;
    gfx_climate_loaded = -1;
    return gfx_load_graphics() == 0 && model_load();
}

int headless_start(const char* file, std::string* error) {
    editor_mode = 0;
    if (!file_exists(file)) {
        *error = std::string("simulate: no such file: ") + file;
        return 0;
    }
    if (ends_with(file, ".map")) return start_map(file, error);
    if (ends_with(file, ".sav")) {
        if (savegame_load(file) != 0) {
            *error = std::string("simulate: saved game refused: ") + file;
            return 0;
        }
        editor_mode = 0;
        return 1;
    }
    *error = std::string("simulate: not a map file or saved game: ") + file;
    return 0;
}

int headless_build(int32_t tool, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Every placement costs: an untouched treasury is a refusal.
    int32_t treasury = city_records[CITY_PLAYER].treasury;
    build_tool = tool;
    build_tool_rules(tool);
    undo_snapshot();
    building_in_progress = 1;
    build_estimate_cost(x1, y1, x2, y2, tool);
    building_in_progress = 0;
    build_place(CITY_PLAYER, 0, x1, y1, x2, y2, tool);
    // The tool put down, as the build menu's cancel leaves it: a tower's wall
    // rule kept would refuse the next building placed without a tool.
    build_tool = 0;
    build_tool_rules(0);
    return city_records[CITY_PLAYER].treasury != treasury;
}

void headless_tick() { sim_tick(); }

std::string trace_header() {
    std::string h =
        "month,year,population,treasury,culture,prosperity,peace,favour,sentiment,health,"
        "employed,unemployed,food_stored,tax_registered";
    char buf[24];
    for (int32_t level = 0; level < 20; level++) {
        std::snprintf(buf, sizeof buf, ",houses_%d", level);
        h += buf;
    }
    for (int32_t type = 1; type < FIGURE_TYPE_COUNT; type++) {
        std::snprintf(buf, sizeof buf, ",figures_%d", type);
        h += buf;
    }
    return h + "\n";
}

std::string trace_row() {
    const CityRecord& c = city_records[CITY_PLAYER];
    std::string row = std::to_string(weeks_elapsed / SIM_WEEKS_PER_MONTH);
    for (int32_t v : {year, c.population, c.treasury, c.rating_culture, c.rating_prosperity, c.rating_peace,
                      c.rating_favour, c.sentiment, c.health, c.workers_employed, c.workers_unemployed,
                      c.food_stored_total, c.tax_registered_percentage})
        append_number(&row, v);
    int32_t houses[20] = {};
    for (const BuildingRecord& b : building_records) {
        if (b.state != BUILDING_STATE_IN_USE || !b.house_size) continue;
        int32_t level = house_level(b);
        if (level >= 0 && level < 20) houses[level]++;
    }
    for (int32_t n : houses) append_number(&row, n);
    int32_t figures[FIGURE_TYPE_COUNT] = {};
    for (const FigureRecord& f : figure_records)
        if (f.state == FIGURE_STATE_ALIVE && f.type < FIGURE_TYPE_COUNT) figures[f.type]++;
    for (int32_t type = 1; type < FIGURE_TYPE_COUNT; type++) append_number(&row, figures[type]);
    return row + "\n";
}

namespace {

// Saves the game when the run stands at the tick asked for; 0 when that save failed.
int save_if_due(const SimulateRun& run, int64_t ticks, std::string* error) {
    if (ticks != run.save_at_tick || savegame_save(run.save_name) == 0) return 1;
    *error += std::string("simulate: could not save ") + run.save_name + "\n";
    return 0;
}

}  // namespace

int simulate_run(const SimulateRun& run, std::string* trace, std::string* error) {
    if (!headless_start(run.file, error)) return SIMULATE_REFUSED;
    // The run ends with the month's last tick; a game saved in the middle of
    // a month has fewer ticks left in its first.
    const int64_t last = run.months > 0 ? int64_t(run.months) * SIM_WEEKS_PER_MONTH * SIM_TICKS_PER_WEEK -
                                              (int64_t(week) * SIM_TICKS_PER_WEEK + tick)
                                        : 0;
    if (run.save_at_tick > last) {
        *error += "simulate: the run ends at tick " + std::to_string(last) + ", before the save at tick " +
                  std::to_string(run.save_at_tick) + "\n";
        return SIMULATE_USAGE;
    }
    *trace = trace_header();
    int code = SIMULATE_OK;
    int64_t ticks = 0;
    for (int32_t months = 0; months < run.months;) {
        if (!save_if_due(run, ticks, error)) return SIMULATE_REFUSED;
        headless_tick();
        ticks++;
        if (tick != 0) continue;
        char why[CITY_INVARIANT_TEXT];
        if (city_invariants_check(why)) {
            char line[CITY_INVARIANT_TEXT + 48];
            std::snprintf(line, sizeof line, "simulate: week %d: %s\n", weeks_elapsed, why);
            *error += line;
            code = SIMULATE_BROKEN;
        }
        if (week != 0) continue;
        *trace += trace_row();
        months++;
    }
    // A save at the last tick is the game as the run leaves it.
    if (!save_if_due(run, ticks, error)) return SIMULATE_REFUSED;
    return code;
}
