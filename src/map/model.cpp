#include "map/model.h"

#include <cstring>

#include "graphics/gfx_load.h"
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
