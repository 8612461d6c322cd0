// The calls that lower floors make upward, pointed at their targets. Run by
// start-up before anything else, and by every test program before its first
// test, so that tests see the same calls the program makes.
#pragma once

void floor_hooks_install();
