// The audio device and the periodic timers of the streamed channels. The sound
// module (src/shell/sound.cpp) opens the device at start-up and closes it at
// shutdown; with the null backend (tests, fuzzers) the mixer runs without a
// device and timers are only registered, their callbacks run by the caller.
#pragma once
#include <cstdint>

// Opens the device at 22050 Hz stereo feeding mixer_mix: 1 ok, 0 failure.
int audio_open();
void audio_close();
int audio_is_open();
// Chooses the null backend for the next audio_open.
void audio_use_null_backend(int on);

// A periodic callback on its own thread, every period_ms; returns the timer
// id (1..), 0 when none could be started.
uint32_t audio_timer_start(uint32_t period_ms, void (*callback)(uint32_t user), uint32_t user);
// Ends the timer and waits for a callback in progress to return.
void audio_timer_kill(uint32_t id);
