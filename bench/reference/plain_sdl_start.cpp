// The least a program of this kind does to start: a plain SDL2 program that
// opens video and sound, a desktop-sized window with a renderer and a
// 1024 x 768 streaming texture of 16-bit pixels, presents one black frame,
// says so in status.txt as the editor does when its message loop starts,
// and waits for the request to quit, waking every tenth of a second as the
// editor's wait does. The start-up benchmark runs it beside the editor as a
// whole process. With --window-surface it draws the frame
// into the window's own framebuffer instead, as the editor does where SDL's
// software renderer would draw there anyway.
#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool window_surface = argc > 1 && std::strcmp(argv[1], "--window-surface") == 0;
    if (window_surface) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop.w = 1024, desktop.h = 768;
    SDL_Window* win = SDL_CreateWindow("plain", 0, 0, desktop.w, desktop.h, SDL_WINDOW_BORDERLESS);
    if (!win) return 1;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    if (window_surface) {
        SDL_Surface* surface = SDL_GetWindowSurface(win);
        if (!surface || SDL_LockSurface(surface) != 0) return 1;
        for (int y = 0; y < surface->h; y++)
            std::memset(static_cast<char*>(surface->pixels) + size_t(y) * size_t(surface->pitch), 0,
                        size_t(surface->w) * surface->format->BytesPerPixel);
        SDL_UnlockSurface(surface);
        SDL_UpdateWindowSurface(win);
    } else {
        renderer = SDL_CreateRenderer(win, -1, 0);
        texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, 1024, 768)
                           : nullptr;
        if (!texture) return 1;
        void* pixels;
        int pitch;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
            std::memset(pixels, 0, size_t(pitch) * 768);
            SDL_UnlockTexture(texture);
        }
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 22050;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio) SDL_PauseAudioDevice(audio, 0);
    if (FILE* f = std::fopen("status.txt", "ab")) {
        std::fputs("OK :Launching game loop.\n", f);
        std::fclose(f);
    }
    // A wait that wakes now and then: SDL turns SIGTERM into a quit event,
    // but an X11 wait with no timeout sleeps through the signal.
    SDL_Event event;
    for (;;) {
        if (SDL_WaitEventTimeout(&event, 100) && event.type == SDL_QUIT) break;
    }
    if (audio) SDL_CloseAudioDevice(audio);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}
