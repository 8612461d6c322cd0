#include "cityview/camera.h"

// stub: replaced when its module is built
std::array<CameraBookmark, 4> camera_bookmarks;
void camera_clamp() {}
