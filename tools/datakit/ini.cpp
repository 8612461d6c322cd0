// Praxil3.ini: the memory size that picks the sound set and the start
// resolution, and the disc drive letter (the disc is the kit's cd folder).
#include <cstring>

#include "datakit.h"

int kit_make_ini(const KitPaths& paths) {
    const char text[] = "[Praxil3]\r\nRAM=32\r\nCDDrive=D\r\n";
    return kit_write(paths, "Praxil3.ini", text, std::strlen(text));
}
