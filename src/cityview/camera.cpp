#include "cityview/camera.h"

// stub: replaced when its module is built
std::array<CameraBookmark, 4> camera_bookmarks;
void camera_clamp() {}
void cityview_setup_wide() {}
void cityview_setup_normal() {}
void camera_bookmarks_reset() {}  // stub: replaced when its module is built
