// The side panel's input every frame: the 17 editor panel buttons hit-tested
// with the mouse moving across them, and the menu bar's title hit test.
#include <benchmark/benchmark.h>

#include "shell/mouse.h"
#include "ui/editor_panel.h"
#include "ui/menu_bar.h"

namespace {

void BM_EditorPanelMouse(benchmark::State& state) {
    int32_t i = 0;
    for (auto _ : state) {
        mouse_x = 838 + (i * 7) % 162;
        mouse_y = 24 + (i * 13) % 450;
        mouse_left_pressed = 0;
        mouse_right_released = 0;
        benchmark::DoNotOptimize(button_image_mouse(838, 24, editor_panel_buttons, EDITOR_PANEL_BUTTONS));
        i++;
    }
}
BENCHMARK(BM_EditorPanelMouse);

void BM_MenuBarHit(benchmark::State& state) {
    MenuBarEntry bar[5] = {{10, 40, 6, 7, nullptr, 0}, {72, 120, 6, 2, nullptr, 0}, {152, 190, 6, 3, nullptr, 0},
                           {222, 270, 6, 10, nullptr, 0}, {302, 350, 6, 149, nullptr, 0}};
    int32_t i = 0;
    for (auto _ : state) {
        mouse_x = (i * 11) % 400;
        mouse_y = 6 + i % 14;
        benchmark::DoNotOptimize(menu_bar_hit(bar, 5));
        i++;
    }
}
BENCHMARK(BM_MenuBarHit);

}  // namespace
