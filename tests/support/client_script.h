// Replay scripts written in the 800 x 600 client's coordinates, where the
// windows' layouts are given, and played on a 1024 x 768 screen.
#pragma once
#include <cmath>
#include <string>

struct ClientScript {
    static constexpr double SCALE = 1024.0 / 800.0;
    std::string text;

    void line(const std::string& l) { text += l + "\n"; }
    void move(int x, int y) {
        line("move " + std::to_string(std::lround(x * SCALE)) + " " + std::to_string(std::lround(y * SCALE)));
    }
    // A left click: the mouse rests two frames on the spot, then settle frames follow.
    void click(int x, int y, int settle = 3) {
        move(x, y);
        line("frames 2");
        line("press left");
        line("frames 1");
        line("release left");
        line("frames " + std::to_string(settle));
    }
};
