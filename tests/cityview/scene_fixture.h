// The data kit's graphics loaded into a w x h back buffer and a small fixed
// map with grass, trees, water, buildings and figures, laid out for an
// orientation (footprint anchors depend on it). For the draw pass tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Scene {
    std::vector<uint16_t> pixels;
};

// Loads the kit from the current directory (a TestDir with the kit copied).
int scene_load_graphics(Scene* scene, int32_t width, int32_t height);
void scene_build_map(int32_t orientation);
// FNV-1a of a file's bytes.
uint64_t scene_hash(const std::string& bytes);
