// The message loop: window messages first, frames while idle, until the quit
// message. Run once by the start-up sequence after the display is up.
#pragma once

// One idle step: restores a lost display, then runs a frame; 1 when a frame ran.
int frame_step();
// Runs until the window is gone; returns the quit message's code.
int main_loop_run();
