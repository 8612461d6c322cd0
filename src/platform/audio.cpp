/*
 * Plays the mixer's output through an SDL device and runs periodic callbacks on threads of their
 * own. The device pulls 16-bit stereo from the mixer, which is therefore opened first. With the
 * null backend neither device nor timer thread is started, yet opening and starting a timer still
 * report success.
 */
#include "platform/audio.h"

#include <SDL.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/mixer.h"

namespace {

constexpr int AUDIO_RATE = 22050;
constexpr int AUDIO_TIMERS = 4;

struct AudioTimer {
    std::thread thread;
    // Guards quit, which the timer thread reads and audio_timer_kill sets.
    std::mutex lock;
    std::condition_variable wake;
    bool used = false;
    bool quit = false;
};

SDL_AudioDeviceID audio_device;
int audio_open_flag;
int audio_null_backend;
std::array<AudioTimer, AUDIO_TIMERS> audio_timers;

void audio_callback(void*, Uint8* stream, int len) {
    // A frame is two 16-bit samples, 4 bytes, so a 4096 byte buffer asks for 1024 frames.
    mixer_mix(reinterpret_cast<int16_t*>(stream), len / 4);
}

void timer_loop(AudioTimer* t, uint32_t period_ms, void (*callback)(uint32_t), uint32_t user) {
    auto due = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> hold(t->lock);
    for (;;) {
        // Advancing the due time by the period, not from the present time, keeps small delays from
        // adding up.
        due += std::chrono::milliseconds(period_ms);
        // True only when quit is set; the predicate is tested before sleeping, so a kill during
        // the callback is noticed here.
        if (t->wake.wait_until(hold, due, [t] { return t->quit; })) return;
        // Released during the callback so that audio_timer_kill can set quit meanwhile.
        hold.unlock();
        callback(user);
        hold.lock();
        // A late wake-up starts a new period instead of firing a burst.
        auto now = std::chrono::steady_clock::now();
        // With a 10 ms period due at 100, finishing at 125 moves the next call to 135; finishing
        // at 108 leaves it at 110.
        if (now > due + std::chrono::milliseconds(period_ms)) due = now;
    }
}

}  // namespace

void audio_use_null_backend(int on) { audio_null_backend = on; }

int audio_open() {
    if (audio_open_flag) return 1;
    if (audio_null_backend) {
        mixer_open(AUDIO_RATE);
        audio_open_flag = 1;
        return 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec want{}, got{};
    want.freq = AUDIO_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = audio_callback;
    mixer_open(AUDIO_RATE);
    // SDL converts to whatever the hardware wants, so the mixer's rate holds.
    audio_device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (!audio_device) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    // SDL opens devices paused, so no sound is pulled before this call.
    SDL_PauseAudioDevice(audio_device, 0);
    audio_open_flag = 1;
    return 1;
}

void audio_close() {
    if (!audio_open_flag) return;
    // Zero under the null backend, where SDL was never started.
    if (audio_device) {
        SDL_CloseAudioDevice(audio_device);
        audio_device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    audio_open_flag = 0;
}

int audio_is_open() { return audio_open_flag; }

uint32_t audio_timer_start(uint32_t period_ms, void (*callback)(uint32_t), uint32_t user) {
    if (!period_ms || !callback) return 0;
    for (int i = 0; i < AUDIO_TIMERS; i++) {
        AudioTimer& t = audio_timers[size_t(i)];
        if (t.used) continue;
        t.used = true;
        t.quit = false;
        if (!audio_null_backend) t.thread = std::thread(timer_loop, &t, period_ms, callback, user);
        // Ids are the slot index plus one, leaving 0 for failure.
        return uint32_t(i + 1);
    }
    return 0;
}

void audio_timer_kill(uint32_t id) {
    if (id < 1 || id > AUDIO_TIMERS) return;
    AudioTimer& t = audio_timers[id - 1];
    if (!t.used) return;
    {
        std::lock_guard<std::mutex> hold(t.lock);
        t.quit = true;
    }
    t.wake.notify_all();
    // Waits for a running callback to finish, so a callback must not kill its own timer. Only then
    // may the slot be reused.
    if (t.thread.joinable()) t.thread.join();
    t.used = false;
}
