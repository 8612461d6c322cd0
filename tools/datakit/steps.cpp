#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "datakit.h"

int kit_make_texts(const KitPaths& paths);
int kit_make_ini(const KitPaths& paths);
int kit_make_model(const KitPaths& paths);
int kit_make_empire(const KitPaths& paths);
int kit_make_graphics(const KitPaths& paths);
int kit_make_sound(const KitPaths& paths);
int kit_make_videos(const KitPaths& paths);
int kit_make_voice(const KitPaths& paths);
int kit_make_templates(const KitPaths& paths);
int kit_make_missions(const KitPaths& paths);
int kit_make_demo(const KitPaths& paths);

// Each generator adds its step here, in the order the kit is made.
const KitStep kit_steps[] = {
    {"texts", kit_make_texts},
    {"ini", kit_make_ini},
    {"model", kit_make_model},
    {"graphics", kit_make_graphics},
    {"empire", kit_make_empire},  // after the graphics step: reads its index
    {"sound", kit_make_sound},
    {"videos", kit_make_videos},  // draws with the graphics step's art
    {"voice", kit_make_voice},  // after the texts step: speaks the kit's own words
    {"templates", kit_make_templates},
    {"missions", kit_make_missions},  // the engine runs on the kit made so far
    {"demo city", kit_make_demo},       // last: the engine plays on the kit
};
const size_t kit_step_count = sizeof kit_steps / sizeof kit_steps[0];

std::string kit_path(const char* dir, const std::string& name) {
    return std::string(dir) + "/" + name;
}

int kit_write(const KitPaths& paths, const std::string& name, const void* data, size_t size) {
    std::string path = kit_path(paths.kit, name);
    // Make the folders of nested names such as "wavs/panel1.wav".
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
        mkdir(kit_path(paths.kit, name.substr(0, slash)).c_str(), 0777);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    int ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

void kit_bmp_header(std::vector<uint8_t>& bmp, int32_t width, int32_t height, int bits, uint32_t data_offset,
                    uint32_t palette_colours) {
    auto put = [&](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; i++) bmp[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(2, uint32_t(bmp.size()), 4);
    put(10, data_offset, 4);
    put(14, 40, 4);
    put(18, uint32_t(width), 4);
    put(22, uint32_t(height), 4);
    put(26, 1, 2);
    put(28, uint32_t(bits), 2);
    put(34, uint32_t(bmp.size()) - data_offset, 4);
    put(46, palette_colours, 4);
}

int kit_read_text(const KitPaths& paths, const std::string& name, std::string* out) {
    std::ifstream in(kit_path(paths.data, name), std::ios::binary);
    if (!in) return 0;
    std::stringstream ss;
    ss << in.rdbuf();
    *out = ss.str();
    return 1;
}
