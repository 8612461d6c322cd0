#include "platform/window.h"

#include <SDL.h>
#include <dirent.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/memory.h"
#include "platform/platform_hooks.h"

namespace {

SDL_Window* win;
SDL_Renderer* renderer;
SDL_Texture* texture;
SDL_Cursor* cursor;
int32_t texture_width;
int32_t texture_height;
int texture_565;
// 1 when the texture is in the window's 32-bit format and each present
// widens the 16-bit pixels itself: SDL's software renderer scales a texture
// of the window's own format with a fast row copy, but converts and scales
// a 16-bit one pixel by pixel (about nine times the cost at 1280 x 1024).
int texture_wide;
// The window's own framebuffer when it is in the 32-bit format: each present
// widens the pixels straight into it, scaled to the window's size by nearest
// pixels as the renderer would, with no texture and no renderer copy between
// (the software renderer would copy the whole frame once more before
// showing it, and twice when it scales).
SDL_Surface* window_surface;
// Scaling into the framebuffer: the frame column under each window column
// and one frame row widened.
constexpr int32_t STRETCH_MAX = 8192;
std::array<uint16_t, STRETCH_MAX> stretch_column;
std::array<uint32_t, STRETCH_MAX> stretch_row;
int32_t stretch_window_width, stretch_frame_width;
int texture_lost;
// The picture last sent to the window, so that an unchanged frame costs a
// comparison instead of an upload and a scaling (a software renderer spends
// most of an idle program's time there).
constexpr size_t SHOWN_PIXELS_MAX = 1024 * 768;
std::array<uint16_t, SHOWN_PIXELS_MAX> shown_pixels;
int shown_valid;

// 1 when the pixels are the ones shown last; else keeps them as those.
int same_as_shown(const uint8_t* src, int32_t pitch) {
    size_t row = static_cast<size_t>(texture_width) * 2;
    if (static_cast<size_t>(texture_width) * static_cast<size_t>(texture_height) > SHOWN_PIXELS_MAX) return 0;
    auto* shown = reinterpret_cast<uint8_t*>(shown_pixels.data());
    // The rows above the first that differs are kept already.
    int32_t y = 0;
    if (shown_valid)
        while (y < texture_height && std::memcmp(shown + y * row, src + y * pitch, row) == 0) y++;
    if (shown_valid && y == texture_height) return 1;
    for (; y < texture_height; y++) std::memcpy(shown + y * row, src + y * pitch, row);
    shown_valid = 1;
    return 0;
}
int video_started;

// The window's surfaces and the texture are each a megabyte or more: they go
// on large pages like the program's own pixel buffers.
constexpr size_t SDL_LARGE_BYTES = size_t(1) << 20;
void* sdl_malloc(size_t bytes) {
    return bytes >= SDL_LARGE_BYTES ? platform_alloc_large_heap(bytes, 0) : std::malloc(bytes);
}
void* sdl_calloc(size_t count, size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    return count * size >= SDL_LARGE_BYTES ? platform_alloc_large_heap(count * size, 1) : std::calloc(count, size);
}
void* sdl_realloc(void* p, size_t bytes) { return std::realloc(p, bytes); }
void sdl_free(void* p) { std::free(p); }

// 1 when the system has a graphics card's render node. Without one the
// accelerated renderer is Mesa drawing on the processor: loading it and its
// code generator is most of a start-up on a plain X server (a fifth of a
// second), and each of its presents costs more than SDL's own software
// renderer writing into the X server's shared memory.
int graphics_card_present() {
    DIR* dir = opendir("/dev/dri");
    if (!dir) return 0;
    int found = 0;
    while (dirent* entry = readdir(dir))
        if (std::strncmp(entry->d_name, "renderD", 7) == 0) found = 1;
    closedir(dir);
    return found;
}

std::array<int8_t, 8> answers;
size_t answer_count;

// The program's texts are 8-bit (Latin-1); SDL wants UTF-8.
void latin1_to_utf8(const char* in, char* out, size_t out_size) {
    size_t o = 0;
    for (const auto* s = reinterpret_cast<const unsigned char*>(in ? in : ""); *s && o + 3 < out_size; s++) {
        if (*s < 0x80) {
            out[o++] = static_cast<char>(*s);
        } else {
            out[o++] = static_cast<char>(0xC0 | (*s >> 6));
            out[o++] = static_cast<char>(0x80 | (*s & 0x3F));
        }
    }
    out[o] = 0;
}

}  // namespace

int platform_video_start() {
    if (video_started) return 1;
    // Every buffer of either allocator goes back through std::free, so the
    // few SDL made before this call are freed the same way.
    static int memory_set;
    if (!memory_set) memory_set = SDL_SetMemoryFunctions(sdl_malloc, sdl_calloc, sdl_realloc, sdl_free) == 0;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        platform_log("ERR:Video start failed:", SDL_GetError(), 0);
        return 0;
    }
    video_started = 1;
    platform_log("OK :Video driver ", SDL_GetCurrentVideoDriver(), 0);
    return 1;
}

void platform_video_stop() {
    platform_window_destroy();
    if (!video_started) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    video_started = 0;
    // With nothing else of SDL left running, its helpers (the desktop bus
    // connection among them) go too.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

int platform_headless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

void platform_desktop_size(int32_t* width, int32_t* height) {
    SDL_DisplayMode mode;
    int display = win ? SDL_GetWindowDisplayIndex(win) : 0;
    if (display < 0) display = 0;
    if (video_started && SDL_GetDesktopDisplayMode(display, &mode) == 0) {
        *width = mode.w;
        *height = mode.h;
        return;
    }
    *width = 1024;
    *height = 768;
}

int platform_window_create(const char* title, int32_t width, int32_t height) {
    if (win) return 1;
    char utf8[256];
    latin1_to_utf8(title, utf8, sizeof utf8);
    // One window covering the desktop, as a full-screen start wants it; a
    // windowed start sizes and centres it afterwards.
    (void)width;
    (void)height;
    int32_t desk_w, desk_h;
    platform_desktop_size(&desk_w, &desk_h);
    win = SDL_CreateWindow(utf8, 0, 0, desk_w, desk_h, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (!win) {
        platform_log("ERR:Window creation failed:", SDL_GetError(), 0);
        return 0;
    }
    return 1;
}

void platform_window_destroy() {
    platform_present_stop();
    if (cursor) SDL_FreeCursor(cursor);
    cursor = nullptr;
    if (win) SDL_DestroyWindow(win);
    win = nullptr;
}

int platform_window_exists() { return win != nullptr; }

void platform_window_place(int fullscreen, int32_t width, int32_t height) {
    if (!win) return;
    // Shown first: the full-screen state is then asked of the window manager
    // rather than written into the window before it appears, which a bare X
    // server would keep for ever and turn back on after a switch to a window.
    SDL_ShowWindow(win);
    if (fullscreen) {
        // Covering the desktop first keeps the picture whole where no window
        // manager carries out the full-screen request.
        int32_t desk_w, desk_h;
        platform_desktop_size(&desk_w, &desk_h);
        SDL_SetWindowBordered(win, SDL_FALSE);
        SDL_SetWindowPosition(win, 0, 0);
        SDL_SetWindowSize(win, desk_w, desk_h);
        SDL_SetWindowFullscreen(win, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(win, 0);
        SDL_SetWindowBordered(win, SDL_TRUE);
        SDL_SetWindowResizable(win, SDL_TRUE);
        SDL_SetWindowSize(win, width, height);
        SDL_SetWindowPosition(win, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_RaiseWindow(win);
}

void platform_window_client_rect(int32_t* x, int32_t* y, int32_t* width, int32_t* height) {
    int wx = 0, wy = 0, ww = 0, wh = 0;
    if (win) {
        SDL_GetWindowPosition(win, &wx, &wy);
        SDL_GetWindowSize(win, &ww, &wh);
    }
    *x = wx;
    *y = wy;
    *width = ww;
    *height = wh;
}

int platform_window_minimised() { return win && (SDL_GetWindowFlags(win) & SDL_WINDOW_MINIMIZED) != 0; }

int platform_window_focused() {
    if (!win) return 0;
    // Without a screen there is no other application to lose the focus to.
    if (platform_headless()) return 1;
    return (SDL_GetWindowFlags(win) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

namespace {

int renderer_start();

// 1 when no graphics card is there and the user chose neither a renderer nor
// a framebuffer of their own: the software renderer would draw into the
// window's framebuffer anyway.
int framebuffer_wanted() {
    if (platform_headless() || graphics_card_present()) return 0;
    const char* chosen = std::getenv("SDL_RENDER_DRIVER");
    const char* accelerated = std::getenv("SDL_FRAMEBUFFER_ACCELERATION");
    return (!chosen || !*chosen || std::strcmp(chosen, "software") == 0) && (!accelerated || !*accelerated);
}

int framebuffer_fits(const SDL_Surface* surface) {
    return surface && surface->format->format == SDL_PIXELFORMAT_RGB888 && surface->w > 0 && surface->h > 0 &&
           surface->w <= STRETCH_MAX && texture_width <= STRETCH_MAX;
}

}  // namespace

int platform_present_start(int32_t width, int32_t height, int format_565) {
    platform_present_stop();
    if (!win) return 0;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // Plain hints: SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION set by
    // the user still win. The window's own framebuffer, not one drawn through
    // OpenGL, is what keeps the emulated renderer from loading after all.
    if (!graphics_card_present()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    texture_width = width;
    texture_height = height;
    texture_565 = format_565;
    texture_lost = 0;
    shown_valid = 0;
    if (framebuffer_wanted()) {
        SDL_Surface* surface = SDL_GetWindowSurface(win);
        if (framebuffer_fits(surface)) {
            window_surface = surface;
            return 1;
        }
    }
    return renderer_start();
}

namespace {

// The texture and renderer the frame goes through when the window's own
// framebuffer does not fit it (a window in another format, a graphics card,
// a renderer the user chose, no screen at all).
int renderer_start() {
    window_surface = nullptr;
    int32_t width = texture_width, height = texture_height;
    int format_565 = texture_565;
    renderer = SDL_CreateRenderer(win, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        platform_log("ERR:Renderer failed:", SDL_GetError(), 0);
        return 0;
    }
    SDL_RendererInfo info;
    texture_wide = !platform_headless() && SDL_GetRendererInfo(renderer, &info) == 0 &&
                   (info.flags & SDL_RENDERER_SOFTWARE) != 0 && SDL_GetWindowPixelFormat(win) == SDL_PIXELFORMAT_RGB888;
    Uint32 format = texture_wide ? SDL_PIXELFORMAT_RGB888 : format_565 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB555;
    texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) {
        platform_log("ERR:Texture failed:", SDL_GetError(), 0);
        platform_present_stop();
        return 0;
    }
    return 1;
}

}  // namespace

void platform_present_expose() { shown_valid = 0; }

namespace {

// One 16-bit pixel widened by the formula; every bit of the result copies one
// bit of the pixel, so a pixel's two bytes can be widened apart and joined.
constexpr uint32_t widen_pixel(uint32_t v, int rgb565) {
    uint32_t r = rgb565 ? (v >> 11) & 0x1F : (v >> 10) & 0x1F;
    uint32_t g = rgb565 ? (v >> 5) & 0x3F : (v >> 5) & 0x1F;
    uint32_t b = v & 0x1F;
    uint32_t g8 = rgb565 ? (g << 2 | g >> 4) : (g << 3 | g >> 2);
    return ((r << 3 | r >> 2) << 16) | (g8 << 8) | (b << 3 | b >> 2);
}

struct WidenTables {
    std::array<uint32_t, 256> low, high;
};
constexpr WidenTables widen_tables(int rgb565) {
    WidenTables t{};
    for (uint32_t i = 0; i < 256; i++) {
        t.low[i] = widen_pixel(i, rgb565);
        t.high[i] = widen_pixel(i << 8, rgb565);
    }
    return t;
}
constexpr std::array<WidenTables, 2> widen_by_format = {widen_tables(0), widen_tables(1)};

}  // namespace

void platform_widen_row(const uint16_t* src, uint32_t* dst, int32_t count, int rgb565) {
    const WidenTables& t = widen_by_format[rgb565 ? 1 : 0];
    for (int32_t i = 0; i < count; i++) dst[i] = t.low[src[i] & 0xFF] | t.high[src[i] >> 8];
}

void platform_present_stop() {
    // The framebuffer belongs to the window and goes with it.
    window_surface = nullptr;
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
}

int platform_present_ready() { return texture != nullptr || window_surface != nullptr; }

int platform_prefers_555() {
    if (!win) return 0;
    Uint32 f = SDL_GetWindowPixelFormat(win);
    return f == SDL_PIXELFORMAT_RGB555 || f == SDL_PIXELFORMAT_BGR555;
}

namespace {

int present_framebuffer(SDL_Surface* surface, const uint16_t* pixels, int32_t pitch) {
    window_surface = surface;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return 0;
    const auto* src = reinterpret_cast<const uint8_t*>(pixels);
    auto* out = static_cast<uint8_t*>(surface->pixels);
    const int32_t w = surface->w, h = surface->h;
    if (w == texture_width && h == texture_height) {
        for (int32_t y = 0; y < texture_height; y++)
            platform_widen_row(reinterpret_cast<const uint16_t*>(src + y * pitch),
                               reinterpret_cast<uint32_t*>(out + y * surface->pitch), texture_width, texture_565);
    } else {
        // Each window pixel shows the frame pixel under its centre; a window
        // row under the same frame row as the one before is a copy of it.
        if (stretch_window_width != w || stretch_frame_width != texture_width) {
            for (int32_t x = 0; x < w; x++)
                stretch_column[x] = uint16_t(int64_t(2 * x + 1) * texture_width / (2 * int64_t(w)));
            stretch_window_width = w;
            stretch_frame_width = texture_width;
        }
        int32_t shown_row = -1;
        for (int32_t y = 0; y < h; y++) {
            auto* row = reinterpret_cast<uint32_t*>(out + y * surface->pitch);
            auto from = int32_t(int64_t(2 * y + 1) * texture_height / (2 * int64_t(h)));
            if (from == shown_row) {
                std::memcpy(row, out + (y - 1) * surface->pitch, size_t(w) * 4);
                continue;
            }
            platform_widen_row(reinterpret_cast<const uint16_t*>(src + from * pitch), stretch_row.data(),
                               texture_width, texture_565);
            for (int32_t x = 0; x < w; x++) row[x] = stretch_row[stretch_column[x]];
            shown_row = from;
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return SDL_UpdateWindowSurface(win) == 0;
}

}  // namespace

int platform_present(const uint16_t* pixels, int32_t pitch) {
    if ((!texture && !window_surface) || !pixels) return 0;
    if (!platform_headless() && same_as_shown(reinterpret_cast<const uint8_t*>(pixels), pitch)) return 1;
    if (window_surface) {
        // A resized window gives a new framebuffer, perhaps of another size.
        SDL_Surface* surface = SDL_GetWindowSurface(win);
        if (framebuffer_fits(surface)) return present_framebuffer(surface, pixels, pitch);
        if (!renderer_start()) return 0;
    }
    void* dest;
    int dest_pitch;
    if (SDL_LockTexture(texture, nullptr, &dest, &dest_pitch) != 0) return 0;
    const auto* src = reinterpret_cast<const uint8_t*>(pixels);
    auto* out = static_cast<uint8_t*>(dest);
    size_t row = static_cast<size_t>(texture_width) * 2;
    if (texture_wide) {
        for (int32_t y = 0; y < texture_height; y++)
            platform_widen_row(reinterpret_cast<const uint16_t*>(src + y * pitch),
                               reinterpret_cast<uint32_t*>(out + y * dest_pitch), texture_width, texture_565);
    } else if (dest_pitch == pitch) {
        std::memcpy(out, src, row * static_cast<size_t>(texture_height));
    } else {
        for (int32_t y = 0; y < texture_height; y++) std::memcpy(out + y * dest_pitch, src + y * pitch, row);
    }
    SDL_UnlockTexture(texture);
    // Without a screen nobody sees the picture: the texture holds the frame
    // and the costly scaling to an invisible window is left out.
    if (platform_headless()) return 1;
    // The copy covers the whole client area, so nothing needs clearing first.
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    return 1;
}

void platform_present_mark_lost() { texture_lost = 1; }

int platform_present_lost() { return texture_lost; }

int platform_present_restore() {
    if (!texture_lost) return platform_present_ready();
    return platform_present_start(texture_width, texture_height, texture_565);
}

void platform_cursor_arrow() {
    if (!video_started || platform_headless()) return;
    if (!cursor) cursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (cursor && SDL_GetCursor() != cursor) SDL_SetCursor(cursor);
}

void platform_answer_next(int yes) {
    if (yes < 0) {
        answer_count = 0;
        return;
    }
    if (answer_count < answers.size()) answers[answer_count++] = static_cast<int8_t>(yes ? 1 : 0);
}

int platform_ask_yes_no(const char* caption, const char* text) {
    if (answer_count > 0) {
        int yes = answers[0];
        std::memmove(answers.data(), answers.data() + 1, answer_count - 1);
        answer_count--;
        platform_log(yes ? "OK :Question answered yes by script:" : "OK :Question answered no by script:", text, 0);
        return yes;
    }
    if (platform_headless()) {
        platform_log("OK :Question answered yes without a screen:", text, 0);
        return 1;
    }
    char utf8_caption[256], utf8_text[1024];
    latin1_to_utf8(caption, utf8_caption, sizeof utf8_caption);
    latin1_to_utf8(text, utf8_text, sizeof utf8_text);
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
    };
    const SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION, win, utf8_caption, utf8_text, 2, buttons, nullptr};
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        platform_log("ERR:Question box failed:", SDL_GetError(), 0);
        return 0;
    }
    return pressed == 1;
}
