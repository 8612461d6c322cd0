// The pictures of walking figures: the direction a figure is drawn facing,
// and the walking and dying frames of the 8-direction sprite groups. Every
// walker's action ends by choosing its picture with these.
#pragma once
#include <cstdint>

struct FigureRecord;

inline constexpr int32_t FIGURE_DYING_PICTURES = 96;  // a group's dying frames follow its 12 x 8 walking frames

// The facing 0..7 on screen: direction, or the last step's direction while
// direction holds a movement result, turned by the view.
int32_t figure_drawn_direction(const FigureRecord& f);
int32_t figure_drawn_direction_of(int32_t direction);
// First image id of a named image group.
int32_t figure_image_group(int32_t group);
// Walking frame (anim_frame, drawn direction) or, while dying, the dying frame.
int16_t figure_walker_image(const FigureRecord& f, int32_t group);
// anim_frame steps 0..11 and wraps.
void figure_advance_walk_frame(FigureRecord& f);
