// The data kit generator's steps. Each step writes one family of kit files;
// kit_steps lists them in the order they run (steps.cpp).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct KitPaths {
    const char* data;  // the repository's data/ folder
    const char* kit;   // the kit folder being written
};

struct KitStep {
    const char* name;
    int (*make)(const KitPaths&);
};

// The data/ folder of this run, for the art that reads sources of its own.
extern const char* kit_data_dir;

extern const KitStep kit_steps[];
extern const size_t kit_step_count;

// Small helpers shared by the steps.
std::string kit_path(const char* dir, const std::string& name);
int kit_write(const KitPaths& paths, const std::string& name, const void* data, size_t size);
int kit_read_text(const KitPaths& paths, const std::string& name, std::string* out);
// Writes the file and info headers of an uncompressed, bottom-up bitmap into
// bmp, which holds the whole zeroed file: width x height pixels of bits each
// from data_offset, with palette_colours palette entries after the headers.
void kit_bmp_header(std::vector<uint8_t>& bmp, int32_t width, int32_t height, int bits, uint32_t data_offset,
                    uint32_t palette_colours);
