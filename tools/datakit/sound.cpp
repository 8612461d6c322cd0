// The kit's sounds: the interface, city and battle effects, the title and
// city music and the buildings' sounds, synthesised from the recipes in
// data/sound/ and written as mono WAV files: 16 bits at 22050 Hz, the
// buildings' 8 bits at 11025 Hz.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "sound_synth.h"

namespace {

void put16(std::string* out, uint32_t v) {
    out->push_back(char(v & 0xFF));
    out->push_back(char((v >> 8) & 0xFF));
}

void put32(std::string* out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

// Scales the signal to the given peak and writes it as a mono PCM WAV file:
// 16 bits at 22050 Hz, or 8 bits at half the rate (each pair of samples
// averaged) for the many short sounds that should cost little room.
int kit_write_wav(const KitPaths& paths, const std::string& name, const std::vector<double>& signal, double peak,
                  int bits) {
    double top = 1e-9;
    for (double s : signal) top = std::fmax(top, std::fabs(s));
    const int rate = bits == 8 ? KIT_SOUND_RATE / 2 : KIT_SOUND_RATE;
    std::string data;
    if (bits == 8) {
        for (size_t i = 0; i + 1 < signal.size(); i += 2) {
            const double v = (signal[i] + signal[i + 1]) / 2 / top * peak;
            data.push_back(char(uint8_t(std::lround(128.0 + v * 127.0))));
        }
    } else {
        for (double s : signal) put16(&data, uint32_t(int32_t(std::lround(s / top * peak * 32767.0))) & 0xFFFF);
    }
    std::string file = "RIFF";
    put32(&file, uint32_t(36 + data.size()));
    file += "WAVEfmt ";
    put32(&file, 16);
    put16(&file, 1);
    put16(&file, 1);
    put32(&file, uint32_t(rate));
    put32(&file, uint32_t(rate * bits / 8));
    put16(&file, uint16_t(bits / 8));
    put16(&file, uint16_t(bits));
    file += "data";
    put32(&file, uint32_t(data.size()));
    file += data;
    return kit_write(paths, name, file.data(), file.size());
}

// A note name with octave ("C5", "F#4", "Bb2") as a frequency; 0 when it is
// not one.
double kit_note_hz(const std::string& note) {
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return 0;
    int semitone = steps[note[0] - 'A'];
    size_t at = 1;
    if (note[at] == '#') semitone++, at++;
    else if (note[at] == 'b') semitone--, at++;
    if (at >= note.size() || note[at] < '0' || note[at] > '9') return 0;
    int octave = note[at] - '0';
    int from_a4 = (octave - 4) * 12 + semitone - 9;
    return 440.0 * std::pow(2.0, from_a4 / 12.0);
}

// A struck tone: quick attack, exponential decay, a few partials.
void kit_add_tone(std::vector<double>* out, size_t start, double hz, double seconds, double decay,
              const double* partials, int count, double level) {
    size_t n = size_t(seconds * KIT_SOUND_RATE);
    for (size_t i = 0; i < n && start + i < out->size(); i++) {
        double t = double(i) / KIT_SOUND_RATE;
        double env = std::fmin(1.0, t / 0.008) * std::exp(-t / decay);
        // A short fade at the end keeps the note from clicking.
        env *= std::fmin(1.0, double(n - i) / (0.01 * KIT_SOUND_RATE));
        double s = 0;
        for (int p = 0; p < count; p++) s += partials[2 * p + 1] * std::sin(2 * KIT_PI * hz * partials[2 * p] * t);
        (*out)[start + i] += level * env * s;
    }
}

uint32_t kit_noise_seed = 0x2545F491u;
double kit_noise() {
    kit_noise_seed = kit_noise_seed * 1664525u + 1013904223u;
    return double(kit_noise_seed >> 8) / double(1u << 23) - 1.0;
}

std::vector<double> kit_sound_effect(const std::string& kind, const std::string& pitch, double ms) {
    size_t n = size_t(ms / 1000.0 * KIT_SOUND_RATE);
    std::vector<double> s(n, 0.0);
    double seconds = ms / 1000.0;
    if (kind == "click") {
        const double partials[] = {1.0, 1.0, 2.0, 0.3};
        kit_add_tone(&s, 0, std::atof(pitch.c_str()), seconds, seconds / 5, partials, 2, 1.0);
        for (size_t i = 0; i < n && i < 40; i++) s[i] += 0.4 * kit_noise() * (1.0 - double(i) / 40);
    } else if (kind == "thud") {
        double hz = std::atof(pitch.c_str()), phase = 0;
        for (size_t i = 0; i < n; i++) {
            double t = double(i) / KIT_SOUND_RATE;
            phase += 2 * KIT_PI * hz * (1.0 - 0.5 * t / seconds) / KIT_SOUND_RATE;
            s[i] = std::exp(-t / (seconds / 4)) * (std::sin(phase) + 0.2 * kit_noise()) * std::fmin(1.0, t / 0.003);
        }
    } else if (kind == "noise") {
        double cut = std::atof(pitch.c_str()), low = 0;
        double k = 1.0 - std::exp(-2 * KIT_PI * cut * 4 / KIT_SOUND_RATE);
        for (size_t i = 0; i < n; i++) {
            double t = double(i) / KIT_SOUND_RATE;
            low += k * (kit_noise() - low);
            s[i] = low * std::exp(-t / (seconds / 3)) * std::fmin(1.0, t / 0.004);
        }
    } else if (kind == "chime") {
        std::vector<std::string> notes;
        std::stringstream list(pitch);
        for (std::string note; std::getline(list, note, ',');) notes.push_back(note);
        if (notes.empty()) return {};
        const double partials[] = {1.0, 1.0, 2.0, 0.35, 2.76, 0.15};
        double step = seconds / double(notes.size() + 1);
        for (size_t i = 0; i < notes.size(); i++) {
            double hz = kit_note_hz(notes[i]);
            if (hz <= 0) return {};
            size_t at = size_t(double(i) * step * KIT_SOUND_RATE);
            kit_add_tone(&s, at, hz, seconds - double(i) * step, step * 1.5, partials, 3, 1.0);
        }
    } else if (kind == "cry") {
        // A voice: a falling tone with a few vowel-like partials and a tremble.
        double hz = std::atof(pitch.c_str()), phase = 0;
        const double voice[] = {1.0, 0.7, 0.45, 0.25, 0.12};
        for (size_t i = 0; i < n; i++) {
            double t = double(i) / KIT_SOUND_RATE, k = t / seconds;
            phase += 2 * KIT_PI * hz * (1.0 - 0.4 * k) * (1.0 + 0.02 * std::sin(2 * KIT_PI * 6 * t)) / KIT_SOUND_RATE;
            double v = 0;
            for (int p = 0; p < 5; p++) v += voice[p] * std::sin(double(p + 1) * phase);
            s[i] = (v + 0.08 * kit_noise()) * std::fmin(1.0, t / 0.03) * std::fmin(1.0, (1.0 - k) * 4);
        }
    } else if (kind == "horn") {
        // Held brass notes of the names in the pitch column, one after another.
        std::vector<std::string> notes;
        std::stringstream list(pitch);
        for (std::string note; std::getline(list, note, ',');) notes.push_back(note);
        if (notes.empty()) return {};
        size_t each = n / notes.size();
        for (size_t j = 0; j < notes.size(); j++) {
            double hz = kit_note_hz(notes[j]);
            if (hz <= 0) return {};
            for (size_t i = 0; i < each; i++) {
                double t = double(i) / KIT_SOUND_RATE, rest = double(each - i) / KIT_SOUND_RATE, v = 0;
                for (int p = 1; p <= 6; p++) v += std::sin(2 * KIT_PI * hz * p * t) / p;
                s[j * each + i] = v * std::fmin(1.0, t / 0.05) * std::fmin(1.0, rest / 0.04);
            }
        }
    } else if (kind == "drum") {
        // Low struck skins, four to a second.
        double hz = std::atof(pitch.c_str());
        size_t beat = KIT_SOUND_RATE / 4;
        for (size_t at = 0; at < n; at += beat) {
            double accent = (at / beat) % 4 == 0 ? 1.0 : 0.6;
            for (size_t i = 0; i < beat && at + i < n; i++) {
                double t = double(i) / KIT_SOUND_RATE;
                s[at + i] = accent * std::exp(-t / 0.05) * (std::sin(2 * KIT_PI * hz * (1.0 - t) * t) + 0.3 * kit_noise());
            }
        }
    } else if (kind == "swish") {
        // Air torn by something thrown or swung: noise whose band falls.
        double cut = std::atof(pitch.c_str()), low = 0, band = 0;
        for (size_t i = 0; i < n; i++) {
            double t = double(i) / KIT_SOUND_RATE, k = t / seconds;
            double c = 1.0 - std::exp(-2 * KIT_PI * cut * (1.5 - k) / KIT_SOUND_RATE);
            low += c * (kit_noise() - low);
            band += 0.2 * (low - band);
            s[i] = (low - band) * std::sin(KIT_PI * k);
        }
    } else {
        return {};
    }
    return s;
}

namespace {

// A recipe of sounds, one line each: file, kind, pitch, length in ms, level in
// per cent. Lines naming the same file one after another are layered into it,
// each at its own level. Kinds the effects do not know are the scene sounds.
// With a peak given, every file is scaled to it and the levels only balance
// the layers of a file.
int make_effects(const KitPaths& paths, const char* recipe, int bits, double peak) {
    std::string text;
    if (!kit_read_text(paths, recipe, &text)) return 0;
    std::stringstream lines(text);
    int count = 0;
    std::string current;
    std::vector<double> mix;
    double loudest = 0;
    auto flush = [&]() {
        if (current.empty()) return 1;
        count++;
        return kit_write_wav(paths, current, mix, peak > 0 ? peak : loudest, bits);
    };
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream fields(line);
        std::string name, kind, pitch;
        double ms = 0, level = 0;
        if (!(fields >> name >> kind >> pitch >> ms >> level) || ms <= 0 || ms > 5000 || level <= 0 || level > 100) {
            std::fprintf(stderr, "datakit: bad sound line in %s: %s\n", recipe, line.c_str());
            return 0;
        }
        std::vector<double> s = kit_sound_effect(kind, pitch, ms);
        if (s.empty()) s = kit_sound_scene(kind, pitch, ms);
        if (s.empty()) {
            std::fprintf(stderr, "datakit: cannot make %s\n", name.c_str());
            return 0;
        }
        if (name != current) {
            if (!flush()) return 0;
            current = name;
            mix.assign(s.size(), 0.0);
            loudest = 0;
        }
        double top = 1e-9;
        for (double v : s) top = std::fmax(top, std::fabs(v));
        if (mix.size() < s.size()) mix.resize(s.size(), 0.0);
        for (size_t i = 0; i < s.size(); i++) mix[i] += s[i] / top * level / 100.0;
        loudest = std::fmax(loudest, level / 100.0);
    }
    return flush() && count > 0;
}

// Renders one voice's notes from beat 0 on; returns the beats it spans.
double render_voice(std::vector<double>* out, const std::vector<std::string>& notes, double beat_s, int bass) {
    const double lead[] = {1.0, 1.0, 2.0, 0.45, 3.0, 0.2, 4.0, 0.08};
    const double low[] = {1.0, 1.0, 2.0, 0.3};
    double beat = 0;
    for (const std::string& token : notes) {
        size_t slash = token.find('/');
        double beats = slash == std::string::npos ? 1.0 : std::atof(token.c_str() + slash + 1);
        std::string note = token.substr(0, slash);
        if (beats <= 0) return -1;
        if (note != "-") {
            double hz = kit_note_hz(note);
            if (hz <= 0) return -1;
            size_t at = size_t(beat * beat_s * KIT_SOUND_RATE);
            double length = beats * beat_s;
            if (bass) kit_add_tone(out, at, hz, length, length * 0.8, low, 2, 0.55);
            else kit_add_tone(out, at, hz, length, length * 0.45, lead, 4, 0.45);
        }
        beat += beats;
    }
    return beat;
}

int make_music(const KitPaths& paths, const char* recipe) {
    std::string text;
    if (!kit_read_text(paths, recipe, &text)) return 0;
    std::string file;
    double beat_ms = 0;
    std::vector<std::string> melody, bass;
    std::stringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream fields(line);
        std::string key;
        fields >> key;
        std::vector<std::string>* voice = key == "melody" ? &melody : key == "bass" ? &bass : nullptr;
        if (key == "file") fields >> file;
        else if (key == "beat_ms") fields >> beat_ms;
        else if (voice) for (std::string note; fields >> note;) voice->push_back(note);
    }
    if (file.empty() || beat_ms < 50 || melody.empty()) return 0;
    double beat_s = beat_ms / 1000.0;
    std::vector<double> probe;
    double beats = render_voice(&probe, melody, beat_s, 0);
    if (beats <= 0) return 0;
    std::vector<double> music(size_t(beats * beat_s * KIT_SOUND_RATE), 0.0);
    if (render_voice(&music, melody, beat_s, 0) != beats || render_voice(&music, bass, beat_s, 1) != beats) {
        std::fprintf(stderr, "datakit: the voices of %s differ in length\n", recipe);
        return 0;
    }
    return kit_write_wav(paths, file, music, 0.7, 16);
}

// The title music, and the city's pieces the kit makes of its own.
constexpr const char* music_recipes[] = {
    "sound/title_music.txt",
    "sound/city_music_rome2.txt",
    "sound/city_music_rome3.txt",
    "sound/city_music_rome4.txt",
    "sound/city_music_rome5.txt",
    "sound/city_music_combat.txt",
    "sound/city_music_combat_long.txt",
};

}  // namespace

int kit_make_sound(const KitPaths& paths) {
    if (!make_effects(paths, "sound/effects.txt", 16, 0) ||
        !make_effects(paths, "sound/buildings.txt", 8, 0.8)) return 0;
    for (const char* recipe : music_recipes)
        if (!make_music(paths, recipe)) return 0;
    return 1;
}
