#include "fuzz_kit.h"

#include <cstdio>
#include <vector>

#include "app/floor_hooks.h"
#include "graphics/gfx_load.h"
#include "map/model.h"
#include "shell/display.h"
#include "shell/file.h"
#include "shell/log.h"
#include "shell/settings.h"
#include "shell/text.h"

namespace {

std::vector<uint16_t> screen;

}  // namespace

int fuzz_kit_load() {
    static int loaded = -1;
    if (loaded >= 0) return loaded;
    floor_hooks_install();
    file_remember_start_dir();
    log_reset();
    screen.assign(size_t(SCREEN_MAX_WIDTH) * SCREEN_MAX_HEIGHT, 0);
    screen_pixels = screen.data();
    screen_set_geometry(640, 480);
    screen_pitch = 2 * 640;
    screen_pixel_format = PIXEL_FORMAT_555;
    // No display in a fuzz run: a fixed desktop keeps the start-up limits the same.
    settings_set_desktop_probe([] { return int32_t(1024); });
    settings_load();
    gfx_climate_loaded = -1;
    loaded = text_files_load("zv_map.eng", "zv_map_mm.eng") && gfx_load_graphics() == 0 && model_load();
    if (!loaded) std::fprintf(stderr, "fuzz: no data kit in the current directory; the targets run without it\n");
    return loaded;
}

int fuzz_write(const char* name, const uint8_t* data, size_t size) {
    return file_write_whole(name, data, size);
}
