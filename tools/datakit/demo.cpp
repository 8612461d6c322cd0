// demo.sav: the demo city, laid out by the engine itself on the kit just
// written (its model, pictures and templates), so that the saved game holds
// what the program would have saved.
#include <cstdio>
#include <string>
#include <unistd.h>

#include "datakit.h"
#include "demo_city.h"
#include "headless.h"

int kit_make_demo(const KitPaths& paths) {
    char back[4096];
    if (!getcwd(back, sizeof back) || chdir(paths.kit) != 0) return 0;
    // The engine logs into the folder it runs in; the kit ships no log.
    FILE* had_log = std::fopen("status.txt", "rb");
    if (had_log) std::fclose(had_log);
    std::string error;
    int ok = headless_setup() && demo_city_build(DEMO_CITY_SAVE, &error);
    if (!error.empty()) std::fprintf(stderr, "datakit: %s\n", error.c_str());
    if (!had_log) std::remove("status.txt");
    return chdir(back) == 0 && ok;
}
