// Folders for the benchmarks: the built data kit's graphics loaded without
// writing into the kit folder, and a scratch folder for the files and the
// log a benchmark writes, removed when the program ends.
#pragma once

// 1 when gfx_load_graphics read the kit; the current directory is kept.
int bench_kit_graphics_load();
// Enters the program's scratch folder (made on the first call) and makes it
// the start directory of the file code.
void bench_enter_scratch_dir();
