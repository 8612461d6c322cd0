#include "shell/ini.h"

#include <cstring>

#include "shell/file.h"
#include "shell/log.h"
#include "shell/settings.h"
#include "shell/strings.h"

namespace {

char ini_text[INI_MAX_BYTES + 1];

// Position just after the '=' that follows the key's first occurrence, or -1
// when the key or its '=' is missing: the setting then keeps its value.
int32_t ini_value_at(const char* key, int32_t length) {
    int32_t at = string_find(ini_text, key, length);
    if (at == 0 && !string_starts_with(ini_text, key, length)) return -1;
    int32_t eq = mem_find_byte(ini_text + at, '=', length - at);
    if (eq == 0) return -1;
    return at + eq;
}

// The keys of the length bytes now in ini_text.
int read_keys(int32_t length) {
    if (length <= 0) {
        log_line("Err:Could not read norvel.ini", nullptr, 0);
        return 0;
    }
    ini_text[length] = 0;
    int32_t ram = ini_value_at("RAM", length);
    if (ram >= 0) {
        while (ini_text[ram] == ' ' || ini_text[ram] == '\t') ram++;
        settings_ram_mb = string_to_int(ini_text + ram);
    }
    int32_t drive = ini_value_at("CDDrive", length);
    if (drive >= 0 && drive < length) settings_cd_drive = uint8_t(ini_text[drive]);
    return 1;
}

}  // namespace

int ini_read() { return read_keys(file_read_at("Praxil3.ini", ini_text, INI_MAX_BYTES, 0)); }

int ini_read_bytes(const uint8_t* data, size_t size) {
    size_t length = size < size_t(INI_MAX_BYTES) ? size : size_t(INI_MAX_BYTES);
    if (length) std::memcpy(ini_text, data, length);
    return read_keys(int32_t(length));
}
