// The software mixer behind the one audio device: effect voices held whole in
// one pool, and ring-buffer voices for the two streamed channels and a video's
// sound. The audio callback (audio.cpp) calls mixer_mix; tests call it directly.
// Every function takes the mixer's own lock, so any thread may call them.
#pragma once
#include <cstdint>

#include "platform/wav.h"

inline constexpr int MIXER_EFFECTS = 161;            // slot ids 1..160
inline constexpr int MIXER_RINGS = 3;                // music, speech, video sound
inline constexpr int MIXER_RING_VIDEO = 2;
inline constexpr uint32_t MIXER_RING_MAX = 737280;   // 3.84 s of 16-bit stereo at 48 kHz
inline constexpr uint32_t MIXER_POOL_BYTES = 24u << 20;
inline constexpr int32_t MIXER_SILENT = -10000;      // hundredths of a decibel

// Resets every voice and sets the output rate of mixer_mix's frames.
void mixer_open(int32_t output_rate);
int32_t mixer_output_rate();
// Mixes frames of interleaved 16-bit stereo into out.
void mixer_mix(int16_t* out, int32_t frames);

// Effects. The pool is filled at the top: reserve, load into the returned
// bytes, then commit the slot with the loaded size.
uint8_t* mixer_effect_reserve(uint32_t* capacity);
int mixer_effect_commit(int slot, const WavFormat& format, uint32_t size);
void mixer_effect_release(int slot);
int mixer_effect_loaded(int slot);
int mixer_effect_playing(int slot);
// Starts from the current position; a finished effect starts from the top.
int mixer_effect_play(int slot);
void mixer_effect_stop(int slot);
void mixer_effect_set_volume(int slot, int32_t volume);
void mixer_effect_set_pan(int slot, int32_t pan);

// Ring voices. The ring plays bytes the writer appended and silence where it
// has nothing yet; the bytes it had to skip are counted as lost, so the play
// position always follows real time.
int mixer_ring_setup(int ring, const WavFormat& format, uint32_t ring_bytes);
// Appends up to n bytes at the write position without overtaking unplayed
// data; returns the bytes taken.
uint32_t mixer_ring_write(int ring, const uint8_t* data, uint32_t n);
uint32_t mixer_ring_free(int ring);
void mixer_ring_play(int ring);
void mixer_ring_stop(int ring);
int mixer_ring_playing(int ring);
void mixer_ring_set_volume(int ring, int32_t volume);
// Totals since the setup, in bytes of the ring's format.
uint64_t mixer_ring_played(int ring);
uint64_t mixer_ring_written(int ring);
uint64_t mixer_ring_lost(int ring);

// Linear gain of a volume in hundredths of a decibel (-10000 is silence).
float mixer_gain(int32_t volume);
