#include "map/model.h"

#include <cstdio>
#include <cstring>

#include "graphics/gfx_load.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "shell/file.h"
#include "shell/log.h"

BuildingModel building_model[MODEL_BUILDING_ROWS];
HouseModel house_model[MODEL_HOUSE_ROWS];

const BuildingModel& building_model_row(int32_t type) {
    return building_model[type >= 0 && type < MODEL_BUILDING_ROWS ? type : 0];
}

const HouseModel& house_model_row(int32_t level) {
    return house_model[level >= 0 && level < MODEL_HOUSE_ROWS ? level : 0];
}

namespace {

constexpr size_t MODEL_CLEARED_BYTES = 100000;
constexpr int32_t MODEL_BRACE_COUNT_MAX = 199;

// A cursor over the text that never passes its end.
struct Scan {
    const char* text;
    size_t size;
    size_t pos;
};

size_t find_word(const char* text, size_t size, const char* word) {
    size_t n = std::strlen(word);
    for (size_t i = 0; i + n <= size; i++) {
        if (std::memcmp(text + i, word, n) == 0) return i;
    }
    return 0;  // missing: from the start of the text
}

void skip_past(Scan& s, char c) {
    while (s.pos < s.size && s.text[s.pos] != c) s.pos++;
    if (s.pos < s.size) s.pos++;
}

// The next value: skip to a digit or '-', then an optional minus and the
// digits up to the first non-digit. 0 once the text is used up.
int32_t read_value(Scan& s) {
    while (s.pos < s.size && s.text[s.pos] != '-' && (s.text[s.pos] < '0' || s.text[s.pos] > '9')) s.pos++;
    int negative = 0;
    if (s.pos < s.size && s.text[s.pos] == '-') {
        negative = 1;
        s.pos++;
    }
    int64_t v = 0;
    while (s.pos < s.size && s.text[s.pos] >= '0' && s.text[s.pos] <= '9') {
        // Long digit runs saturate instead of overflowing.
        if (v < INT32_MAX) v = v * 10 + (s.text[s.pos] - '0');
        s.pos++;
    }
    if (v > INT32_MAX) v = INT32_MAX;
    return static_cast<int32_t>(negative ? -v : v);
}

struct ColumnRange {
    int32_t lo, hi;
};
constexpr ColumnRange ANY{INT32_MIN, INT32_MAX};  // unused columns feed no arithmetic
constexpr ColumnRange DESIRABILITY{-100, 100};   // the grid's own limits
constexpr ColumnRange RINGS{0, MAP_RINGS};
constexpr ColumnRange REACH{0, MAP_GRID_SIDE};  // rings past the sixth add nothing
constexpr ColumnRange NEED{0, 100};

// What each column may hold. A price times every tile of the map, the people
// of every house at the largest size and their taxes stay inside 32 bits.
constexpr ColumnRange building_columns[8] = {
    {0, 10000}, DESIRABILITY, RINGS, DESIRABILITY, REACH, {0, 1000}, ANY, ANY};
constexpr ColumnRange house_columns[20] = {
    DESIRABILITY, DESIRABILITY, NEED, NEED, NEED, NEED, ANY,  NEED,        NEED,     NEED,
    NEED,         NEED,         NEED, NEED, NEED, ANY,  ANY, {0, 1000}, {0, 1000}, {0, 100}};
static_assert(sizeof(BuildingModel) == sizeof building_columns / sizeof(ColumnRange) * 4);
static_assert(sizeof(HouseModel) == sizeof house_columns / sizeof(ColumnRange) * 4);

// Brings every value into its column's range; the first one changed is
// logged by its table, row and column, then how many were.
int32_t clamp_rows(int32_t* values, int rows, const ColumnRange* columns, int count, const char* table) {
    int32_t clamped = 0;
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < count; c++) {
            int32_t& v = values[r * count + c];
            if (v >= columns[c].lo && v <= columns[c].hi) continue;
            if (!clamped) {
                char where[64];
                std::snprintf(where, sizeof where, "%s row %d column %d", table, r, c + 1);
                log_line("ERR:model value out of range ", where, log_number(v));
            }
            v = v < columns[c].lo ? columns[c].lo : columns[c].hi;
            clamped++;
        }
    if (clamped) log_line("ERR:model values brought into range ", table, log_number(clamped));
    return clamped;
}

void read_rows(Scan& s, int32_t* values, int rows, int columns) {
    for (int r = 0; r < rows; r++) {
        skip_past(s, '{');
        for (int c = 0; c < columns; c++) {
            values[r * columns + c] = read_value(s);
            skip_past(s, ',');
        }
    }
}

}  // namespace

int model_parse(const char* text, size_t size) {
    size_t buildings = find_word(text, size, "ALL BUILDINGS");
    int32_t braces = 0;
    for (size_t i = buildings; i < size && braces < MODEL_BRACE_COUNT_MAX; i++) braces += text[i] == '{';
    if (braces != MODEL_ROWS) {
        log_line("ERR:model has incorrect no of lines ", nullptr, log_number(braces));
        return 0;
    }
    BuildingModel new_buildings[MODEL_BUILDING_ROWS];
    HouseModel new_houses[MODEL_HOUSE_ROWS];
    Scan s{text, size, buildings};
    read_rows(s, &new_buildings[0].cost, MODEL_BUILDING_ROWS, 8);
    s.pos = find_word(text, size, "ALL HOUSES");
    read_rows(s, &new_houses[0].devolve_desirability, MODEL_HOUSE_ROWS, 20);
    clamp_rows(&new_buildings[0].cost, MODEL_BUILDING_ROWS, building_columns, 8, "buildings");
    clamp_rows(&new_houses[0].devolve_desirability, MODEL_HOUSE_ROWS, house_columns, 20, "houses");
    std::memcpy(building_model, new_buildings, sizeof building_model);
    std::memcpy(house_model, new_houses, sizeof house_model);
    return 1;
}

int model_load() {
    if (!image_scratch || image_scratch_bytes <= 0) {
        log_line("ERR:no spare screen for model", nullptr, 0);
        return 0;
    }
    size_t room = static_cast<size_t>(image_scratch_bytes);
    std::memset(image_scratch, 0, room < MODEL_CLEARED_BYTES ? room : MODEL_CLEARED_BYTES);
    int32_t length = file_size("zv_model.txt");
    if (!file_read_whole("zv_model.txt", image_scratch, room)) {
        log_line("ERR:no zv_model.txt file", nullptr, 0);
        return 0;
    }
    if (static_cast<size_t>(length) > room) {
        // The screen-sized buffer is the whole work space; a longer file
        // would be cut off somewhere in its rows.
        log_line("ERR:zv_model.txt larger than the model buffer ", nullptr, log_number(length));
        return 0;
    }
    if (!model_parse(reinterpret_cast<const char*>(image_scratch), static_cast<size_t>(length))) return 0;
    log_line(" OK: model loaded", nullptr, 0);
    return 1;
}
