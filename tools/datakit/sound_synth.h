// The data kit's sound synthesis, shared by the effects and music
// (sound.cpp) and the scene sounds of the buildings (sound_scenes.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "datakit.h"

inline constexpr int KIT_SOUND_RATE = 22050;
inline constexpr double KIT_PI = 3.14159265358979323846;

// A note name with octave ("C5", "F#4", "Bb2") as a frequency; 0 when it is not one.
double kit_note_hz(const std::string& note);
// A struck tone from sample start: quick attack, exponential decay, the
// partials as (multiple, level) pairs.
void kit_add_tone(std::vector<double>* out, size_t start, double hz, double seconds, double decay,
                  const double* partials, int count, double level);
// The kit's own noise, -1..1, the same sequence on every run.
double kit_noise();
extern uint32_t kit_noise_seed;

// The effects' kinds (click, thud, noise, chime); empty for another kind.
std::vector<double> kit_sound_effect(const std::string& kind, const std::string& pitch, double ms);
// The scene kinds of sound/buildings.txt; empty for another kind or a bad pitch.
std::vector<double> kit_sound_scene(const std::string& kind, const std::string& pitch, double ms);

int kit_write_wav(const KitPaths& paths, const std::string& name, const std::vector<double>& signal, double peak,
                  int bits);
