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

int kit_read_text(const KitPaths& paths, const std::string& name, std::string* out) {
    std::ifstream in(kit_path(paths.data, name), std::ios::binary);
    if (!in) return 0;
    std::stringstream ss;
    ss << in.rdbuf();
    *out = ss.str();
    return 1;
}
