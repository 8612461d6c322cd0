// Script lines that many replays begin with, kept in one place so that every
// replay reaches the editor and the large screen the same way.
#pragma once
#include <cstdint>
#include <string>

// The title picture clicked: the editor opens on its first new map.
inline constexpr const char* replay_enter_editor = "frames 5\nmove 320 240\npress left\nframes 1\nrelease left\nframes 3\n";
// The same click a frame sooner, in the picture's middle, with a frame more
// after it (the replays whose screenshots were taken that way keep it).
inline constexpr const char* replay_enter_editor_middle =
    "frames 4\nmove 400 300\npress left\nframes 1\nrelease left\nframes 4\n";
// F9's resolution list, its 1024 x 768 row picked.
inline constexpr const char* replay_to_1024 = "key F9\nframes 4\nmove 512 336\npress left\nframes 1\nrelease left\nframes 4\n";

// A click at client pixel (x, y): the mouse rests there rest frames before
// the press and settle frames after the release.
inline std::string replay_click(int32_t x, int32_t y, int32_t rest = 2, int32_t settle = 3, const char* button = "left") {
    return "move " + std::to_string(x) + " " + std::to_string(y) + "\nframes " + std::to_string(rest) + "\npress " +
           button + "\nframes 1\nrelease " + button + "\nframes " + std::to_string(settle) + "\n";
}
