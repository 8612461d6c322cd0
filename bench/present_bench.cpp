// Presenting the 1024 x 768 back buffer in a real window: the program's
// present (screen_present through the platform's texture) beside a plain
// SDL2 program presenting the same buffer the same way (a streaming texture
// of the same pixel format, copied over a desktop-sized full-screen window).
// Both run on the X display named by DISPLAY, or on an Xvfb server this
// benchmark starts for the run when none is named.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_dirs.h"
#include "bench_x11.h"
#include "platform/window.h"
#include "shell/display.h"
#include "shell/settings.h"

namespace {

// The video driver set to x11 for one benchmark, with whatever display ran
// before taken down first and the driver choice given back at the end (the
// next benchmark that wants its display sets it up again).
class X11Driver {
public:
    X11Driver() {
        const char* d = std::getenv("SDL_VIDEODRIVER");
        had_ = d != nullptr;
        if (had_) saved_ = d;
        platform_video_stop();
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~X11Driver() {
        platform_video_stop();
        if (had_) setenv("SDL_VIDEODRIVER", saved_.c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
    }
    X11Driver(const X11Driver&) = delete;
    X11Driver& operator=(const X11Driver&) = delete;

private:
    bool had_ = false;
    std::string saved_;
};

// A picture worth looking at: bands of colour, so nothing is trivially flat.
void fill_picture(uint16_t* pixels, int32_t width, int32_t height) {
    for (int32_t y = 0; y < height; y++)
        for (int32_t x = 0; x < width; x++) pixels[y * width + x] = uint16_t((x * 7 + y * 3) & 0x7FFF);
}

void BM_PresentX11(benchmark::State& state) {
    if (!bench_x_display()) {
        state.SkipWithError("no X display and no Xvfb to start");
        return;
    }
    bench_enter_scratch_dir();
    X11Driver driver;
    settings_resolution = RESOLUTION_1024X768;
    settings_fullscreen = 1;
    if (!window_init() || platform_headless()) {
        state.SkipWithError("no window on the X display");
        return;
    }
    fill_picture(screen_pixels, screen_width, screen_height);
    for (auto _ : state) screen_present(1);
    state.SetBytesProcessed(int64_t(state.iterations()) * screen_buffer_bytes);
    state.SetLabel("ours");
}
BENCHMARK(BM_PresentX11)->Unit(benchmark::kMillisecond);

// The plain SDL2 program: the least a present of this buffer can do, on
// SDL's own choice of renderer or on the software renderer the program picks
// where there is no graphics card.
void plain_sdl_present(benchmark::State& state, int software) {
    if (!bench_x_display()) {
        state.SkipWithError("no X display and no Xvfb to start");
        return;
    }
    bench_enter_scratch_dir();
    X11Driver driver;
    const int w = 1024, h = 768;
    std::vector<uint16_t> pixels(size_t(w) * h);
    fill_picture(pixels.data(), w, h);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    // The renderer asked for here, whatever the program's present asked for
    // before in this run.
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    if (software) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_Window* win = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_Renderer* renderer = win ? SDL_CreateRenderer(win, -1, 0) : nullptr;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, w, h) : nullptr;
    if (texture) {
        for (auto _ : state) {
            void* dest;
            int pitch;
            if (SDL_LockTexture(texture, nullptr, &dest, &pitch) == 0) {
                if (pitch == w * 2) std::memcpy(dest, pixels.data(), pixels.size() * 2);
                else
                    for (int y = 0; y < h; y++)
                        std::memcpy(static_cast<uint8_t*>(dest) + y * pitch, pixels.data() + y * w, size_t(w) * 2);
                SDL_UnlockTexture(texture);
            }
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
        state.SetBytesProcessed(int64_t(state.iterations()) * w * h * 2);
        state.SetLabel(software ? "plain SDL2, software renderer" : "plain SDL2, SDL's renderer");
    } else {
        state.SkipWithError("no texture on the X display");
    }
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (win) SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}
void BM_PresentX11PlainSdl(benchmark::State& state) { plain_sdl_present(state, 0); }
BENCHMARK(BM_PresentX11PlainSdl)->Unit(benchmark::kMillisecond);

void BM_PresentX11PlainSdlSoftware(benchmark::State& state) { plain_sdl_present(state, 1); }
BENCHMARK(BM_PresentX11PlainSdlSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
