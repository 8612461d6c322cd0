#include "test_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/bytes.h"
#include "shell/file.h"
#include "shell/log.h"

TestDir::TestDir() {
    char here[4096];
    previous = getcwd(here, sizeof here) ? here : ".";
    previous_start = file_start_dir;
    char tmpl[] = "/tmp/zvtest.XXXXXX";
    path = mkdtemp(tmpl);
    if (chdir(path.c_str()) != 0) std::abort();
    file_remember_start_dir();
    log_reset();
}

TestDir::~TestDir() {
    if (chdir(previous.c_str()) != 0) std::abort();
    bytes_copy_string(file_start_dir, sizeof file_start_dir, previous_start.c_str(), previous_start.size());
    log_reset();
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

void test_write_file(const std::string& name, const std::string& bytes) {
    std::filesystem::path p(name);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    // A linked kit file gets a file of its own rather than being written through.
    std::error_code ec;
    std::filesystem::remove(p, ec);
    std::ofstream(name, std::ios::binary) << bytes;
}

std::string test_read_file(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

namespace {

// Links the kit's file in place of a copy; 0 when the folders do not allow it.
bool link_kit_file(const std::filesystem::path& from, const std::string& name) {
    std::error_code ec;
    std::filesystem::remove(name, ec);
    ec.clear();
    std::filesystem::create_hard_link(from, name, ec);
    return !ec;
}

// 1 for a file the program writes into the folder it runs in (its log, its
// settings, the map geometry, the user's maps, saved games and screenshots):
// a kit folder that the editor was started in holds them, and every test
// starts from the kit's own files alone.
bool written_by_a_run(const std::string& name) {
    return name == "status.txt" || name == "zv.inf" || name == "zvmap.inf" || name == "shot1.bmp" ||
           name == "shot2.bmp" || name.ends_with(".map") || (name.ends_with(".sav") && name != "demo.sav");
}

// The logo, intro and credits that stand between a start and the title.
bool is_startup_video(const std::string& name) {
    return name == "map_logo.smk" || name == "map_intro.smk" || name == "map_credits.smk";
}

}  // namespace

// The full-screen pictures (picture_*.555) and the sounds are only ever read,
// and make up most of the kit's bytes: they are linked, not copied, where the
// folders allow it.
void test_copy_kit() { test_copy_kit_with(0); }

void test_copy_kit_with(int startup_videos) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& e : fs::directory_iterator(ZV_KIT_DIR)) {
        const std::string name = e.path().filename().string();
        std::error_code ec;
        if (e.is_regular_file() && written_by_a_run(name)) continue;
        if (e.is_regular_file() && !startup_videos && is_startup_video(name)) continue;
        if (e.is_regular_file() && name.rfind("picture_", 0) == 0 && link_kit_file(e.path(), name)) continue;
        if (e.is_directory() && name == "wavs") {
            fs::create_directories(name, ec);
            for (const fs::directory_entry& w : fs::directory_iterator(e.path())) {
                const std::string linked = name + "/" + w.path().filename().string();
                if (!w.is_regular_file() || !link_kit_file(w.path(), linked))
                    fs::copy(w.path(), linked, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            }
            continue;
        }
        fs::copy(e.path(), name, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

void test_keep_shot(const std::string& name) {
    const char* dir = std::getenv("ZV_SHOT_DIR");
    if (!dir) return;
    std::error_code ec;
    std::filesystem::copy_file(name, std::string(dir) + "/" + name, std::filesystem::copy_options::overwrite_existing, ec);
}
