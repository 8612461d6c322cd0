#include "city/citysound.h"

// stub: replaced when its module is built
void citysound_tick() {}
// stub: replaced when its module is built
void citysound_music_reset() {}
// stub: replaced when its module is built
void citysound_music_update() {}
void citysound_init() {}  // stub: replaced when its module is built
void citysound_count_building(int, int) {}  // stub: replaced when its module is built
void citysound_halve_counts() {}  // stub: replaced when its module is built
void citysound_count_type(int, int) {}  // stub: replaced when its module is built
