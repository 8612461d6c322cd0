// One frame of the city view: clip to the view, decide the ground animation
// step, run the passes (normal or overlay), restore the clip. Called by the
// city view's window and by every window that shows the city behind it; the
// close-up by a figure's information window.
#pragma once
#include <cstdint>

// The map start offset is recorded with the camera and not used by the passes.
void cityview_draw(int32_t camera_col, int32_t camera_row, int32_t map_start_offset);
void cityview_draw_at_camera();
// The view's drawn position follows the camera without drawing: what frames
// the view on the minimap before the city view itself is drawn this frame.
void cityview_place_at_camera();
// Only the ground, the one figure in the row pass and the late pass; records
// where the figure was drawn in cityview_closeup_figure_x, _y.
void cityview_draw_closeup(int32_t camera_col, int32_t camera_row, int32_t map_start_offset, int32_t figure_id);
