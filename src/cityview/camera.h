// The camera of the city view and its four bookmarks. Clamped after every move.
#pragma once
#include <array>
#include <cstdint>

struct CameraBookmark {
    int32_t x, y;
};
extern std::array<CameraBookmark, 4> camera_bookmarks;

void camera_clamp();
