/*
 * Runs a frame's passes between setting the clip to the view and giving it back to the screen.
 * clip_to_view comes first because it also records draw_col and draw_row, from which the passes
 * walk the cell table. In the normal view the ground pass notes cells for the row pass, and the
 * row pass notes figures for the late pass, so their order is fixed.
 */
#include "cityview/cityview.h"

#include <cassert>

#include "cityview/draw_passes.h"
#include "cityview/overlay.h"
#include "cityview/preview.h"
#include "cityview/view_geometry.h"
#include "graphics/rle_cache.h"
#include "map/grid.h"
#include "shell/display.h"
#include "shell/frame_clock.h"
#include "shell/random.h"

namespace {

int32_t recorded_start_offset;

void clip_to_view(int32_t camera_col, int32_t camera_row, int32_t map_start_offset) {
    view_geometry.draw_col = camera_col;
    view_geometry.draw_row = camera_row;
    recorded_start_offset = map_start_offset;
    screen_clip_left = view_geometry.origin_x;
    screen_clip_right = view_geometry.clip_right;
    screen_clip_top = view_geometry.origin_y;
    screen_clip_bottom = view_geometry.clip_bottom;
}

void clip_to_screen() {
    // Left at the view's box, the clip would cut off whatever is drawn outside the view next.
    screen_clip_left = 0;
    screen_clip_right = screen_width;
    screen_clip_top = 0;
    screen_clip_bottom = screen_height;
}

}  // namespace

void cityview_draw(int32_t camera_col, int32_t camera_row, int32_t map_start_offset) {
#ifndef NDEBUG
    // Drawing never changes the simulation: a replay must not depend on what was shown.
    const uint32_t rand_before_a = rand_state_a, rand_before_b = rand_state_b;
#endif
    clip_to_view(camera_col, camera_row, map_start_offset);
    rle_cache_frame_begin();
    ViewGeometry& v = view_geometry;
    v.anim_step = 0;
    // The signed difference makes a clock that went back negative, which restarts the interval
    // instead of holding the animation until the clock catches up. At 60 the step stays 0, at 61
    // it is 1 for this frame.
    int32_t since = static_cast<int32_t>(frame_now_ms - v.anim_last_ms);
    if (since > 60 || since < 0) {
        v.anim_last_ms = frame_now_ms;
        v.anim_step = 1;
    }
    if (map_style == 0) {
        cityview_draw_ground();
        cityview_draw_rows(CITYVIEW_FIGURES_ALL);
        cityview_draw_preview();
        cityview_draw_late(CITYVIEW_FIGURES_ALL);
    } else {
        cityview_draw_overlay_ground();
        cityview_draw_overlay_rows();
        cityview_draw_preview();
        cityview_draw_late(CITYVIEW_FIGURES_OVERLAY);
    }
    cityview_draw_debug_values();
    rle_cache_frame_end();
    clip_to_screen();
    assert(rand_state_a == rand_before_a && rand_state_b == rand_before_b);
}

void cityview_draw_at_camera() {
    cityview_draw(map_geometry.camera_x, map_geometry.camera_y, map_geometry.map_start_offset);
}

void cityview_place_at_camera() {
    view_geometry.draw_col = map_geometry.camera_x;
    view_geometry.draw_row = map_geometry.camera_y;
}

void cityview_draw_closeup(int32_t camera_col, int32_t camera_row, int32_t map_start_offset, int32_t figure_id) {
    // The animation step is not decided here: the ground pass sees the one already in
    // view_geometry.
    clip_to_view(camera_col, camera_row, map_start_offset);
    rle_cache_frame_begin();
    cityview_draw_ground();
    cityview_draw_rows(figure_id);
    cityview_draw_late(CITYVIEW_FIGURES_ALL);
    rle_cache_frame_end();
    clip_to_screen();
}
