#include "bench_dirs.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "graphics/gfx_load.h"
#include "shell/file.h"
#include "shell/log.h"

// The load runs in a folder of links to the kit's files: its log lines
// (status.txt) land there, not in the kit the build made, and the folder goes
// once the pictures are in memory.
int bench_kit_graphics_load() {
    namespace fs = std::filesystem;
    char here[4096];
    char tmpl[] = "/tmp/zvbench.XXXXXX";
    if (!getcwd(here, sizeof here) || !mkdtemp(tmpl)) return 0;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(ZV_KIT_DIR, ec))
        fs::create_symlink(e.path(), fs::path(tmpl) / e.path().filename(), ec);
    // The file code falls back to its start directory: the links, for the load.
    char start[sizeof file_start_dir];
    std::memcpy(start, file_start_dir, sizeof start);
    int ok = chdir(tmpl) == 0;
    file_remember_start_dir();
    log_reset();
    ok = ok && gfx_load_graphics() == 0;
    if (chdir(here) != 0) ok = 0;
    std::memcpy(file_start_dir, start, sizeof start);
    log_reset();
    fs::remove_all(tmpl, ec);
    return ok;
}

namespace {
char scratch_dir[] = "/tmp/zvbench.XXXXXX";
}  // namespace

void bench_enter_scratch_dir() {
    static bool made = false;
    if (!made) {
        if (!mkdtemp(scratch_dir)) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(scratch_dir, ec);
        });
        made = true;
    }
    if (chdir(scratch_dir) != 0) std::abort();
    file_remember_start_dir();
}
