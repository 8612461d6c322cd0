// The figure tick: every live figure runs its type's action once, in id
// order, and a figure that marked itself for removal is deleted right after.
// Run by the frame driver's simulation tick in editor and game mode alike.
#pragma once

void figure_update_all();
