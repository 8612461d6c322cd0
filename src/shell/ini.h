// The ini file Praxil3.ini: the memory size ("RAM") and the disc drive letter
// ("CDDrive"). Read twice by settings_load at start-up.
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr int32_t INI_MAX_BYTES = 20000;

// 1 when the file was read (its keys then set settings_ram_mb and
// settings_cd_drive), 0 when it could not be read.
int ini_read();
// The same for the file's bytes already in memory (beyond INI_MAX_BYTES unread).
int ini_read_bytes(const uint8_t* data, size_t size);
