// An empire working file read from memory (its header and the first empire's
// objects, from any bytes), then walked as a map load takes it: the city
// table built, the pictures stepped and each city's goods asked for.
#include <cstddef>
#include <cstdint>

#include "fuzz_kit.h"
#include "fuzz_walk.h"
#include "map/city_record.h"
#include "scenario/empire.h"
#include "shell/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_kit_load();  // the pictures of the objects come from the kit's graphics index
    log_reset();
    city_current = 1;
    empire_current = 0;
    empire_load_bytes(data, size, EMPIRE_WORKING_FILE);
    fuzz_walk_empire();
    return 0;
}
