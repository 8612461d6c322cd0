// The fuzz targets run inside a copy of the data kit (tools/fuzz/run makes one
// per target): fuzz_kit_load reads its texts, graphics and model the way the
// program's start-up does, so that a damaged file reaches the code that runs
// after the kit is in, not only the first checks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Loads the kit from the current directory once; 1 when every part loaded.
int fuzz_kit_load();

// The bytes of a file of the kit, read from the current directory on the
// first call for that name and kept (empty when it is missing).
const std::vector<uint8_t>& fuzz_kit_file(const char* name);

// Writes data[0..size) to name in the current directory; 1 on success.
int fuzz_write(const char* name, const uint8_t* data, size_t size);

// The graphics index of a climate, damaged: data is a list of patches (3-byte
// offset, 1-byte length, that many bytes) laid over a copy of the kit's index
// of the northern climate in index, so that a few changed records sit among
// sound ones; a last patch that runs past the end of data cuts the index at its
// offset. The ids of the records a patch changed go to touched.
void fuzz_patch_index(const uint8_t* data, size_t size, std::vector<uint8_t>* index, std::vector<int32_t>* touched);

// The text targets' input: the first byte picks the text file (even) or the
// message file (odd), the rest is that file; the other one is the kit's. Loads
// the pair from memory as text_files_load loads files; 1 when it was taken.
int fuzz_load_text_pair(const uint8_t* data, size_t size);
// The kit's own pair loaded again.
void fuzz_load_kit_texts();
