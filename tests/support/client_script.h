// Replay scripts written in the 800 x 600 client's coordinates, where the
// windows' layouts are given, and played on a 1024 x 768 screen.
#pragma once
#include <cmath>
#include <string>

struct ClientScript {
    static constexpr double SCALE = 1024.0 / 800.0;
    std::string text;
    // Frames after a click that names none.
    int settle = 3;

    void line(const std::string& l) { text += l + "\n"; }
    void move(int x, int y) {
        line("move " + std::to_string(std::lround(x * SCALE)) + " " + std::to_string(std::lround(y * SCALE)));
    }
    // A left click: the mouse rests two frames on the spot, then the settle frames follow.
    void click(int x, int y, int frames = 0) {
        move(x, y);
        line("frames 2");
        line("press left");
        line("frames 1");
        line("release left");
        line("frames " + std::to_string(frames ? frames : settle));
    }
    // File entry of the editor's bar, then the item at that height.
    void file_menu(int item_y) {
        click(15, 10);
        click(40, item_y);
    }
    void new_small_map() {
        file_menu(44);
        click(150, 82, 5);  // second row of the size list at (50, 50)
    }
    // A name typed over whatever the open file dialog holds, and Enter.
    void type_over(const std::string& name) {
        for (int i = 0; i < 40; i++) line("key Backspace");
        for (char c : name) line(std::string("char ") + c);
        line("key Enter");
    }
};
