// The construction preview of the city view: the tinted ghost of the building
// or tool under the mouse. Drawn by cityview_draw after the row pass.
#pragma once
#include <cstdint>

void cityview_draw_preview();
