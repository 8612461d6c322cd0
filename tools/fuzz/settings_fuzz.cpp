// The settings files from any bytes: the first byte picks zv.inf, zvmap.inf or
// Praxil3.ini, the rest is the file. Each is read as start-up reads it, then
// the code that trusts the values runs (the frame gates, the camera).
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "cityview/camera.h"
#include "cityview/cityview.h"
#include "fuzz_kit.h"
#include "fuzz_walk.h"
#include "map/grid.h"
#include "shell/file.h"
#include "shell/log.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    int kit = fuzz_kit_load();
    log_reset();
    static const char* const names[3] = {"zv.inf", "zvmap.inf", "Praxil3.ini"};
    const char* name = names[data[0] % 3];
    if (!fuzz_write(name, data + 1, size - 1)) return 0;
    if (data[0] % 3 == 1) {
        // Read as the graphics load reads it: a file of another size is no geometry.
        uint8_t geometry[49] = {};
        int32_t got = file_read_at(name, geometry, sizeof geometry, 0);
        if (got == int32_t(sizeof map_geometry)) map_geometry_from_bytes(geometry, size_t(got));
        camera_clamp();
        if (kit) cityview_draw_at_camera();
    } else {
        settings_load();
        fuzz_walk_settings();
    }
    std::remove(name);  // the next run starts from the kit's other files only
    return 0;
}
