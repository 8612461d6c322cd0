// Whether the map in the editor is saved: 1 after the map was saved or a new
// map made, 0 after an edit. Every editing floor clears it; the map file
// writer and the File menu set and read it.
#pragma once
#include <cstdint>

extern int32_t mapfile_saved;
