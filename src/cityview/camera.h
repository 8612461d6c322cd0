// The camera of the city view and its four bookmarks. Clamped after every move.
#pragma once
#include <array>
#include <cstdint>

struct CameraBookmark {
    int32_t x, y;
};
extern std::array<CameraBookmark, 4> camera_bookmarks;

void camera_clamp();
// The view geometry for the collapsed or the open side panel.
void cityview_setup_wide();
void cityview_setup_normal();
// Sets the four view bookmarks to -1.
void camera_bookmarks_reset();
