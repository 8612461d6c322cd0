/*
 * Hands out storage records by a first-fit scan of a fixed table; id 0 doubles as the failure
 * result, and a released record keeps its old contents until it is taken again.
 */
#include "map/storage_settings.h"

#include <cstring>

StorageSettings storage_settings[STORAGE_CAPACITY];

void storage_clear_all() { std::memset(storage_settings, 0, sizeof storage_settings); }

int32_t storage_settings_alloc() {
    for (int32_t id = 1; id < STORAGE_CAPACITY; id++) {
        StorageSettings& s = storage_settings[id];
        if (s.in_use == 0) {
            std::memset(&s, 0, sizeof s);
            s.in_use = 1;
            return id;
        }
    }
    return 0;
}

void storage_settings_release(int32_t id) {
    if (id > 0 && id < STORAGE_CAPACITY) storage_settings[id].in_use = 0;
}
