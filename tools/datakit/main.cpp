// The data kit generator: writes every file the program reads into the kit
// folder, from the human-readable sources under data/. Run by the build.
#include <cstdio>
#include <sys/stat.h>

#include "datakit.h"

const char* kit_data_dir;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: datakit DATA_DIR KIT_DIR\n");
        return 2;
    }
    KitPaths paths{argv[1], argv[2]};
    kit_data_dir = paths.data;
    mkdir(paths.kit, 0777);
    int ok = 1;
    for (size_t i = 0; i < kit_step_count; i++) {
        const KitStep& step = kit_steps[i];
        if (!step.make(paths)) {
            std::fprintf(stderr, "datakit: %s failed\n", step.name);
            ok = 0;
        }
    }
    return ok ? 0 : 1;
}
