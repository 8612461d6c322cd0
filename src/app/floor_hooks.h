// The calls that lower floors make upward, pointed at their targets. Run by
// start-up before anything else, and by every test program before its first
// test, so that tests see the same calls the program makes.
#pragma once

void floor_hooks_install();
// The hooks that open and leave the mission's result screens (won, lost,
// promotion, next mission) and start a scenario from them. The program sets
// them after floor_hooks_install; headless tests leave them null, so a won or
// lost mission only records its result.
void floor_hooks_install_screens();
// Back to null: the replay driver, once the program it ran has ended.
void floor_hooks_remove_screens();
