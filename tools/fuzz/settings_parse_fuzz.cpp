// The settings files read from memory (any bytes): the first byte picks zv.inf,
// zvmap.inf or Praxil3.ini, the rest is the file. Each is read over the
// settings as start-up reads it, then the code that trusts the values runs
// (the frame gates, the camera).
#include <cstddef>
#include <cstdint>

#include "cityview/camera.h"
#include "fuzz_walk.h"
#include "map/grid.h"
#include "shell/ini.h"
#include "shell/log.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    log_reset();
    const uint8_t* file = data + 1;
    size_t n = size - 1;
    switch (data[0] % 3) {
    case 0: settings_read_inf_bytes(file, n); break;
    case 1:
        // A file of another size is no geometry, as the graphics load reads it.
        if (n == sizeof map_geometry) map_geometry_from_bytes(file, n);
        camera_clamp();
        break;
    default: ini_read_bytes(file, n); break;
    }
    fuzz_walk_settings();
    return 0;
}
