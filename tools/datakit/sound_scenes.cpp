// The scene sounds the information windows play for each building: short
// pictures in sound of what happens there (water, hammers, saws, a crowd,
// birds, animals); the drums and horns are the effects' own. Each kind takes
// a pitch in Hz and a length and makes the same samples on every run.
#include <cmath>
#include <cstdlib>

#include "sound_synth.h"

namespace {

struct Samples {
    std::vector<double> s;
    double seconds;
    explicit Samples(double ms) : s(size_t(ms / 1000.0 * KIT_SOUND_RATE), 0.0), seconds(ms / 1000.0) {}
    size_t at(double t) const { return size_t(t * KIT_SOUND_RATE); }
};

double random01() { return (kit_noise() + 1.0) / 2.0; }

// A one-pole low-passed noise of the given cut-off, added at level from t0 for
// length seconds under the envelope env(t / length).
template <typename Env>
void add_noise(Samples& out, double t0, double length, double cut_hz, double level, Env env) {
    const double k = 1.0 - std::exp(-2 * KIT_PI * cut_hz / KIT_SOUND_RATE);
    double low = 0;
    const size_t first = out.at(t0), n = size_t(length * KIT_SOUND_RATE);
    for (size_t i = 0; i < n && first + i < out.s.size(); i++) {
        low += k * (kit_noise() - low);
        out.s[first + i] += level * low * env(double(i) / double(n));
    }
}

// A tone gliding from hz to hz_end with a quick attack and a decay.
void add_glide(Samples& out, double t0, double length, double hz, double hz_end, double level, double decay) {
    double phase = 0;
    const size_t first = out.at(t0), n = size_t(length * KIT_SOUND_RATE);
    for (size_t i = 0; i < n && first + i < out.s.size(); i++) {
        const double t = double(i) / KIT_SOUND_RATE, f = double(i) / double(n);
        phase += 2 * KIT_PI * (hz + (hz_end - hz) * f) / KIT_SOUND_RATE;
        const double env = std::fmin(1.0, t / 0.004) * std::exp(-t / decay) * std::fmin(1.0, (1.0 - f) * 20);
        out.s[first + i] += level * env * std::sin(phase);
    }
}

double swell(double f) { return std::sin(KIT_PI * f); }
double burst(double f) { return std::exp(-f * 6) * std::fmin(1.0, f * 40); }

void water(Samples& o, double cut) {
    add_noise(o, 0, o.seconds, cut, 1.0, [](double f) { return swell(f) * (0.8 + 0.2 * std::sin(f * 37)); });
    for (int i = 0; i < int(o.seconds * 10); i++) {
        const double hz = 500 + 900 * random01();
        add_glide(o, random01() * o.seconds * 0.9, 0.05, hz, hz * 1.8, 0.35, 0.02);
    }
}

void drips(Samples& o, double hz) {
    for (double t = 0.05; t < o.seconds - 0.1; t += 0.18 + 0.15 * random01())
        add_glide(o, t, 0.08, hz, hz * 2.2, 1.0, 0.025);
    add_noise(o, 0, o.seconds, 300, 0.15, swell);
}

// Metal on metal or stone: struck tones with inharmonic partials, in a beat.
void hammer(Samples& o, double hz, double beat) {
    const double partials[] = {1.0, 1.0, 2.76, 0.5, 5.4, 0.25};
    for (double t = 0.02; t < o.seconds - 0.1; t += beat) {
        kit_add_tone(&o.s, o.at(t), hz * (0.97 + 0.06 * random01()), 0.25, 0.05, partials, 3, 1.0);
        add_noise(o, t, 0.03, 4000, 0.6, burst);
    }
}

void saw(Samples& o, double cut) {
    add_noise(o, 0, o.seconds, cut, 1.0, [](double f) { return std::pow(std::fabs(std::sin(f * KIT_PI * 7)), 0.7); });
}

// Many voices: murmur tones that wander in pitch over a soft rush.
void crowd(Samples& o, double cut) {
    add_noise(o, 0, o.seconds, cut, 0.6, swell);
    for (int v = 0; v < 6; v++) {
        double t = random01() * 0.2;
        while (t < o.seconds - 0.2) {
            const double hz = 140 + 160 * random01(), length = 0.12 + 0.15 * random01();
            add_glide(o, t, length, hz, hz * (0.8 + 0.4 * random01()), 0.25, length);
            t += length + 0.05 * random01();
        }
    }
}

void coins(Samples& o, double hz) {
    const double partials[] = {1.0, 1.0, 2.4, 0.6, 4.1, 0.3};
    for (int i = 0; i < 6; i++)
        kit_add_tone(&o.s, o.at(0.1 + random01() * (o.seconds - 0.3)), hz * (0.9 + 0.3 * random01()), 0.2, 0.04,
                     partials, 3, 1.0);
}

void birds(Samples& o, double hz) {
    for (double t = 0.05; t < o.seconds - 0.2; t += 0.25 + 0.3 * random01()) {
        const double base = hz * (0.85 + 0.3 * random01());
        for (int k = 0; k < 2 + int(random01() * 2); k++)
            add_glide(o, t + 0.07 * k, 0.06, base, base * 1.5, 1.0, 0.05);
    }
}

void growl(Samples& o, double hz) {
    double phase = 0;
    const size_t n = o.s.size();
    for (size_t i = 0; i < n; i++) {
        const double f = double(i) / double(n);
        phase += 2 * KIT_PI * hz * (1.0 + 0.3 * std::sin(f * KIT_PI)) / KIT_SOUND_RATE;
        const double saw_wave = std::fmod(phase / (2 * KIT_PI), 1.0) * 2 - 1;
        o.s[i] += swell(std::fmin(1.0, f * 1.3)) * (0.7 * saw_wave + 0.5 * kit_noise()) * (0.7 + 0.3 * std::sin(f * 90));
    }
    add_noise(o, 0, o.seconds, 400, 0.6, swell);
}

void clash(Samples& o, double hz) {
    const double partials[] = {1.0, 1.0, 2.9, 0.7, 4.7, 0.5, 6.3, 0.3};
    for (double t = 0.05; t < o.seconds - 0.2; t += 0.2 + 0.25 * random01()) {
        kit_add_tone(&o.s, o.at(t), hz * (0.9 + 0.2 * random01()), 0.3, 0.08, partials, 4, 1.0);
        add_noise(o, t, 0.04, 6000, 0.8, burst);
    }
}

// A gallop: three hoof beats and a rest, over and over.
void hooves(Samples& o, double hz) {
    const double partials[] = {1.0, 1.0, 2.3, 0.5};
    for (double t = 0.02; t < o.seconds - 0.1; t += 0.36)
        for (double d : {0.0, 0.08, 0.16}) {
            kit_add_tone(&o.s, o.at(t + d), hz * (0.9 + 0.2 * random01()), 0.08, 0.02, partials, 2, 1.0);
            add_noise(o, t + d, 0.02, 2500, 0.5, burst);
        }
}

void wind(Samples& o, double cut) {
    add_noise(o, 0, o.seconds, cut, 1.0, [](double f) { return swell(f) * (0.6 + 0.4 * std::sin(f * 9)); });
}

void crackle(Samples& o, double cut) {
    add_noise(o, 0, o.seconds, cut, 0.5, swell);
    for (int i = 0; i < int(o.seconds * 25); i++) add_noise(o, random01() * o.seconds, 0.01, 5000, 1.0, burst);
}

void rustle(Samples& o, double cut) {
    for (double t = 0.02; t < o.seconds - 0.15; t += 0.15 + 0.2 * random01())
        add_noise(o, t, 0.12, cut, 1.0, [](double f) { return std::sin(KIT_PI * f) * (0.5 + 0.5 * std::fabs(std::sin(f * 40))); });
}

// A cow's low call: a tone that rises and falls, with a nasal edge.
void moo(Samples& o, double hz) {
    double phase = 0;
    const size_t n = o.s.size();
    for (size_t i = 0; i < n; i++) {
        const double f = double(i) / double(n);
        phase += 2 * KIT_PI * hz * (1.0 + 0.25 * std::sin(f * KIT_PI)) / KIT_SOUND_RATE;
        o.s[i] += swell(f) * (std::sin(phase) + 0.4 * std::sin(3 * phase) + 0.2 * std::sin(5 * phase));
    }
}

void snip(Samples& o, double hz) {
    const double partials[] = {1.0, 1.0, 1.9, 0.5};
    for (double t = 0.05; t < o.seconds - 0.1; t += 0.3)
        for (double d : {0.0, 0.06}) {
            kit_add_tone(&o.s, o.at(t + d), hz, 0.04, 0.01, partials, 2, 1.0);
            add_noise(o, t + d, 0.02, 7000, 0.5, burst);
        }
}

// Wood under strain: a slow squeak gliding up and back down.
void creak(Samples& o, double hz) {
    const double each = o.seconds / 2;
    add_glide(o, 0, each, hz, hz * 1.5, 0.6, each);
    add_glide(o, each, each, hz * 1.4, hz * 0.9, 0.6, each);
    add_noise(o, 0, o.seconds, 800, 0.3, swell);
}

void waves(Samples& o, double cut) {
    add_noise(o, 0, o.seconds, cut, 1.0, [](double f) { return std::pow(std::sin(KIT_PI * f), 2) * (0.6 + 0.4 * std::sin(f * 11)); });
}

// A potter's wheel or a press turning: a low hum that beats slowly.
void hum(Samples& o, double hz) {
    const size_t n = o.s.size();
    for (size_t i = 0; i < n; i++) {
        const double t = double(i) / KIT_SOUND_RATE, f = double(i) / double(n);
        o.s[i] += swell(f) * (std::sin(2 * KIT_PI * hz * t) + 0.5 * std::sin(2 * KIT_PI * hz * 1.01 * t)) *
                  (0.7 + 0.3 * std::sin(2 * KIT_PI * 3 * t));
    }
}

}  // namespace

std::vector<double> kit_sound_scene(const std::string& kind, const std::string& pitch, double ms) {
    Samples o(ms);
    const double hz = std::atof(pitch.c_str());
    if (hz <= 0) return {};
    if (kind == "water") water(o, hz);
    else if (kind == "drips") drips(o, hz);
    else if (kind == "hammer") hammer(o, hz, 0.32);
    else if (kind == "chisel") hammer(o, hz, 0.18);
    else if (kind == "saw") saw(o, hz);
    else if (kind == "crowd") crowd(o, hz);
    else if (kind == "coins") coins(o, hz);
    else if (kind == "birds") birds(o, hz);
    else if (kind == "growl") growl(o, hz);
    else if (kind == "clash") clash(o, hz);
    else if (kind == "hooves") hooves(o, hz);
    else if (kind == "wind") wind(o, hz);
    else if (kind == "crackle") crackle(o, hz);
    else if (kind == "rustle") rustle(o, hz);
    else if (kind == "moo") moo(o, hz);
    else if (kind == "snip") snip(o, hz);
    else if (kind == "creak") creak(o, hz);
    else if (kind == "waves") waves(o, hz);
    else if (kind == "hum") hum(o, hz);
    else return {};
    return o.s;
}
