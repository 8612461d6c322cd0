/*
 * Turns a figure's direction and animation state into picture numbers, allowing for the rotation
 * of the view.
 */
#include "figures/figure_image.h"

#include "figures/combat.h"
#include "figures/figure.h"
#include "map/grid.h"
#include "map/terrain_images.h"

int32_t figure_drawn_direction_of(int32_t direction) {
    // With direction 1 and rotation 2 the difference is -1, which wraps to 7.
    return map_wrap(direction - map_geometry.map_rotation, 8);
}

int32_t figure_drawn_direction(const FigureRecord& f) {
    int32_t d = f.direction >= 0 && f.direction < 8 ? f.direction : f.previous_direction;
    return figure_drawn_direction_of(d);
}

int32_t figure_image_group(int32_t group) { return terrain_group(group); }

int16_t figure_walker_image(const FigureRecord& f, int32_t group) {
    int32_t base = figure_image_group(group);
    if (f.action_state == FIGURE_ACTION_DYING)
        return static_cast<int16_t>(base + FIGURE_DYING_PICTURES + figure_dying_frame(f.wait_ticks));
    // Frame 5 facing 3 gives base + 43; the last walking picture is 8 * 11 + 7 = 95, just before
    // the dying ones.
    return static_cast<int16_t>(base + figure_drawn_direction(f) + 8 * f.anim_frame);
}

void figure_advance_walk_frame(FigureRecord& f) {
    f.anim_frame = static_cast<uint8_t>(f.anim_frame >= 11 ? 0 : f.anim_frame + 1);
}
