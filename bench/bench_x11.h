// An X display for the benchmarks that draw in a real window.
#pragma once

// 1 when an X display is there to draw on: the one DISPLAY names, or an Xvfb
// server started on the first call (DISPLAY then names it) and stopped when
// the program ends.
int bench_x_display();
