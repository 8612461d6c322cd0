// The data kit's graphics and map texts loaded as at start-up, drawn into a
// back buffer of the test's size; pictures of the screen go to the build
// folder's shots/ for looking at.
#pragma once
#include <cstdint>
#include <vector>

struct KitScreen {
    std::vector<uint16_t> pixels;
    // Copies the kit into the current directory, sets the screen up at w x h
    // and loads the graphics and the map texts; a failure fails the test.
    void open(int32_t w, int32_t h);
    ~KitScreen();
};

// The screen as it stands now, written to shots/<name>.
void kit_shot(const char* name);
