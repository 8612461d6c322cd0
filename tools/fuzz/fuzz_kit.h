// The fuzz targets run inside a copy of the data kit (tools/fuzz/run makes one
// per target): fuzz_kit_load reads its texts, graphics and model the way the
// program's start-up does, so that a damaged file reaches the code that runs
// after the kit is in, not only the first checks.
#pragma once
#include <cstddef>
#include <cstdint>

// Loads the kit from the current directory once; 1 when every part loaded.
int fuzz_kit_load();

// Writes data[0..size) to name in the current directory; 1 on success.
int fuzz_write(const char* name, const uint8_t* data, size_t size);
