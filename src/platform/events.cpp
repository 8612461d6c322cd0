/*
 * Turns SDL events into PlatEvent messages and hands them out one at a time. events_poll empties
 * the posted ring first, then asks the scripted source if one is set, otherwise poll_system, which
 * runs SDL's events through translate until one yields a message. Typed text takes a detour, since
 * one SDL event can hold several characters: they are posted to the ring and come out over the
 * next polls. The ring and the source pointer have no lock, so posting and polling belong on one
 * thread.
 */
#include "platform/events.h"

#include <SDL.h>

#include <array>

#include "platform/window.h"
#include "platform/platform_hooks.h"

namespace {

constexpr size_t POSTED_SLOTS = 16;
// A ring: the oldest event is at posted_head, the next free slot posted_count places on. With head
// 14 and count 3 a new event goes to slot 1.
std::array<PlatEvent, POSTED_SLOTS> posted;
size_t posted_head;
size_t posted_count;
int (*scripted_source)(PlatEvent*);

int take_posted(PlatEvent* out) {
    if (posted_count == 0) return 0;
    *out = posted[posted_head];
    posted_head = (posted_head + 1) % POSTED_SLOTS;
    posted_count--;
    return 1;
}

KeyCode key_from_sdl(SDL_Keycode k) {
    switch (k) {
    case SDLK_BACKSPACE: return KEY_BACKSPACE;
    case SDLK_RETURN: return KEY_ENTER;
    case SDLK_KP_ENTER: return KEY_ENTER;
    case SDLK_LCTRL: return KEY_CTRL;
    case SDLK_RCTRL: return KEY_CTRL;
    case SDLK_ESCAPE: return KEY_ESCAPE;
    case SDLK_END: return KEY_END;
    case SDLK_HOME: return KEY_HOME;
    case SDLK_LEFT: return KEY_LEFT;
    case SDLK_UP: return KEY_UP;
    case SDLK_RIGHT: return KEY_RIGHT;
    case SDLK_DOWN: return KEY_DOWN;
    case SDLK_INSERT: return KEY_INSERT;
    case SDLK_DELETE: return KEY_DELETE;
    case SDLK_a: return KEY_A;
    case SDLK_m: return KEY_M;
    case SDLK_x: return KEY_X;
    case SDLK_1: return KEY_1;
    case SDLK_2: return KEY_2;
    case SDLK_KP_1: return KEY_NUMPAD_1;
    case SDLK_KP_2: return KEY_NUMPAD_2;
    case SDLK_KP_8: return KEY_NUMPAD_8;
    case SDLK_KP_MINUS: return KEY_NUMPAD_MINUS;
    case SDLK_F1: return KEY_F1;
    case SDLK_F2: return KEY_F2;
    case SDLK_F3: return KEY_F3;
    case SDLK_F4: return KEY_F4;
    case SDLK_F5: return KEY_F5;
    case SDLK_F6: return KEY_F6;
    case SDLK_F7: return KEY_F7;
    case SDLK_F8: return KEY_F8;
    case SDLK_F9: return KEY_F9;
    default: return KEY_NONE;
    }
}

// Typed text arrives as UTF-8; the program's texts are 8-bit, so code points
// up to 255 pass as one character each and the rest are dropped.
void post_text(const char* text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    while (*s) {
        uint32_t cp;
        if (s[0] < 0x80) {
            cp = s[0];
            s += 1;
        } else if ((s[0] & 0xE0) == 0xC0 && (s[1] & 0xC0) == 0x80) {
            // The bytes C3 A9 become (3 << 6) | 0x29 = 0xE9.
            cp = ((s[0] & 0x1Fu) << 6) | (s[1] & 0x3Fu);
            s += 2;
        } else {
            // Longer sequences and stray bytes: one byte is stepped over, then the continuation
            // bytes after it; the terminating zero ends that loop too.
            s++;
            while ((*s & 0xC0) == 0x80) s++;
            continue;
        }
        // Control characters are dropped as well; Backspace, Enter and Escape arrive as key events
        // instead.
        if (cp < 0x20 || cp > 0xFF) continue;
        PlatEvent e{};
        e.type = PLAT_EV_CHAR;
        e.ch = static_cast<uint8_t>(cp);
        events_post(&e);
    }
}

// 1 when the SDL event became a message in out.
int translate(const SDL_Event& ev, PlatEvent* out) {
    *out = PlatEvent{};
    switch (ev.type) {
    case SDL_QUIT:
        out->type = PLAT_EV_CLOSE;
        return 1;
    case SDL_DISPLAYEVENT:
        out->type = PLAT_EV_DISPLAY_CHANGE;
        platform_desktop_size(&out->x, &out->y);
        return 1;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The presentation is told directly; the 0 sends poll_system on to the next event.
        platform_present_mark_lost();
        return 0;
    case SDL_KEYDOWN: {
        KeyCode k = key_from_sdl(ev.key.keysym.sym);
        if (k == KEY_NONE) return 0;
        // Alt changes only the press: the release is PLAT_EV_KEY_UP either way.
        out->type = (ev.key.keysym.mod & KMOD_ALT) ? PLAT_EV_SYSKEY_DOWN : PLAT_EV_KEY_DOWN;
        out->key = k;
        out->repeat = ev.key.repeat ? 1 : 0;
        return 1;
    }
    case SDL_KEYUP: {
        KeyCode k = key_from_sdl(ev.key.keysym.sym);
        if (k == KEY_NONE) return 0;
        out->type = PLAT_EV_KEY_UP;
        out->key = k;
        return 1;
    }
    case SDL_TEXTINPUT:
        // The ring is empty here, as events_poll has just tried it, so the character taken is this
        // text's first. A text with nothing to pass gives 0.
        post_text(ev.text.text);
        return take_posted(out);
    case SDL_MOUSEMOTION:
        out->type = PLAT_EV_MOUSE_MOVE;
        out->x = ev.motion.x;
        out->y = ev.motion.y;
        return 1;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (ev.button.button != SDL_BUTTON_LEFT && ev.button.button != SDL_BUTTON_RIGHT) return 0;
        out->type = ev.type == SDL_MOUSEBUTTONDOWN ? PLAT_EV_BUTTON_DOWN : PLAT_EV_BUTTON_UP;
        out->button = ev.button.button == SDL_BUTTON_LEFT ? 0 : 1;
        out->x = ev.button.x;
        out->y = ev.button.y;
        return 1;
    case SDL_WINDOWEVENT:
        switch (ev.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out->type = PLAT_EV_ACTIVATE;
            out->x = ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            return 1;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // x is 1 only for minimising; restoring, moving and resizing all arrive with 0.
            out->type = PLAT_EV_MOVE_SIZE;
            out->x = ev.window.event == SDL_WINDOWEVENT_MINIMIZED;
            return 1;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            out->type = PLAT_EV_DISPLAY_CHANGE;
            platform_desktop_size(&out->x, &out->y);
            return 1;
        case SDL_WINDOWEVENT_EXPOSED:
            out->type = PLAT_EV_PAINT;
            return 1;
        case SDL_WINDOWEVENT_CLOSE:
            out->type = PLAT_EV_CLOSE;
            return 1;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

// Events that translate to nothing are skipped within the call, so 0 means that SDL's queue is
// empty or its event system is not running.
int poll_system(PlatEvent* out) {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return 0;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (translate(ev, out)) return 1;
    }
    return 0;
}

}  // namespace

int events_poll(PlatEvent* out) {
    if (take_posted(out)) return 1;
    if (scripted_source) {
        // The window system's own events are drained unseen: a script is the
        // only input of a replay.
        // Pumping still lets SDL follow the real window (its size, exposure).
        if (SDL_WasInit(SDL_INIT_EVENTS)) {
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        }
        return scripted_source(out);
    }
    return poll_system(out);
}

void events_wait(PlatEvent* out) {
    for (;;) {
        if (events_poll(out)) return;
        if (scripted_source || !SDL_WasInit(SDL_INIT_EVENTS)) continue;
        // The null pointer leaves the event in SDL's queue for events_poll to fetch. The 100 ms
        // limit brings the loop back to the posted ring even when SDL stays quiet.
        SDL_WaitEventTimeout(nullptr, 100);
    }
}

int events_wait_timeout(PlatEvent* out, uint32_t ms) {
    if (events_poll(out)) return 1;
    if (scripted_source || !SDL_WasInit(SDL_INIT_EVENTS)) return 0;
    if (!SDL_WaitEventTimeout(nullptr, static_cast<int>(ms))) return 0;
    // An event that translates to nothing also ends the wait, so 0 can come back before ms has run
    // out.
    return events_poll(out);
}

int events_scripted() { return scripted_source != nullptr; }

// The event is copied, so the caller's may be a local, as in post_text. When the ring is full the
// new event is lost and the waiting ones keep their order.
void events_post(const PlatEvent* event) {
    if (posted_count == POSTED_SLOTS) {
        platform_log("ERR:Event queue full, event dropped:", nullptr, event->type + 1);
        return;
    }
    posted[(posted_head + posted_count) % POSTED_SLOTS] = *event;
    posted_count++;
}

void events_set_source(int (*source)(PlatEvent* out)) { scripted_source = source; }

// A count of 0 hides the old slot contents; the scripted source stays set.
void events_reset() {
    posted_head = 0;
    posted_count = 0;
}
