// The camera of the city view (camera_x, camera_y of MapGeometry: the table
// cell at the view's top left), its four bookmarks, rotating the view and
// centring it on a tile. Moved by the edge scroll and arrow keys, the minimap,
// the bookmarks and the messages; clamped after every move.
#pragma once
#include <array>
#include <cstdint>

#include "cityview/view_geometry.h"  // the view sizes the camera is clamped for

struct CameraBookmark {
    int32_t x, y;
};
extern std::array<CameraBookmark, 4> camera_bookmarks;  // -1 = unset

// Keeps the camera inside the playable map and makes camera_y even.
void camera_clamp();
// One step in a screen direction 0..7 (0 up, clockwise); 8 does nothing.
void camera_scroll(int32_t direction);
// Sets the four view bookmarks to -1.
void camera_bookmarks_reset();
// Puts the tile in the middle of the view, then clamps.
void cityview_centre_on(int32_t grid_offset);
// Turn the view one step keeping the centre tile centred; the caller copies
// the orientation into map_rotation, rebuilds the map's oriented data and clamps.
void cityview_rotate_right();
void cityview_rotate_left();

int32_t camera_view_cols();
int32_t camera_view_rows();
int32_t camera_view_pixel_width();
int32_t camera_view_pixel_height();
