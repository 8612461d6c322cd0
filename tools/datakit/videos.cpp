// The videos step of the data kit: the start-up videos (logo, intro,
// credits), the victory scenes and the city messages' videos, drawn by the
// scenes in art_video_*.cpp and written as Smacker files.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "smacker.h"
#include "sound_synth.h"
#include "video_art.h"

namespace {

// The sound tracks are kept at half the kit's rate: a video's sound is
// background, and half the bytes.
constexpr int32_t VIDEO_SOUND_RATE = KIT_SOUND_RATE / 2;

struct Colour {
    int c[3];
};

// Red sits in bits 10 to 14, green in 5 to 9 and blue in 0 to 4, so each channel comes out as
// 0..31 and the top bit is ignored: 0x7C00 gives {31, 0, 0}.
Colour colour_of(uint16_t p) { return Colour{{p >> 10 & 31, p >> 5 & 31, p & 31}}; }

// One box of colours for the median cut: the colours with their counts.
struct Box {
    std::vector<std::pair<uint16_t, uint64_t>> colours;
    uint64_t total = 0;
    // Finds the channel in which the box's colours lie furthest apart and puts that spread in
    // *range; on a tie the earlier channel wins. The box must hold a colour, or the starting
    // limits would give a range of -31.
    int longest_axis(int* range) const {
        int lo[3] = {31, 31, 31}, hi[3] = {0, 0, 0};
        for (const auto& [p, n] : colours) {
            const Colour c = colour_of(p);
            for (int a = 0; a < 3; a++) lo[a] = std::min(lo[a], c.c[a]), hi[a] = std::max(hi[a], c.c[a]);
        }
        int axis = 0;
        for (int a = 1; a < 3; a++)
            if (hi[a] - lo[a] > hi[axis] - lo[axis]) axis = a;
        *range = hi[axis] - lo[axis];
        return axis;
    }
};

// The 256 colours standing for all the video's colours: each drawn colour when
// there are no more, else a median cut weighted by how often each is drawn.
std::vector<uint16_t> video_palette(const KitVideo& v) {
    // One counter for each 15-bit colour, so the mask keeps the index in range whatever the top
    // bit holds.
    std::vector<uint64_t> counts(32768, 0);
    for (const std::vector<uint16_t>& f : v.frames)
        for (uint16_t p : f) counts[p & 0x7FFF]++;
    Box all;
    for (uint32_t p = 0; p < 32768; p++)
        if (counts[p]) {
            all.colours.push_back({uint16_t(p), counts[p]});
            all.total += counts[p];
        }
    std::vector<uint16_t> palette;
    // With few enough colours nothing is averaged: they go in by ascending value, and a video
    // without frames gives an empty palette.
    if (all.colours.size() <= 256) {
        for (const auto& c : all.colours) palette.push_back(c.first);
        return palette;
    }
    std::vector<Box> boxes{all};
    while (boxes.size() < 256) {
        // Split the box whose spread weighs most.
        size_t best = boxes.size();
        double best_score = 0;
        int best_axis = 0;
        for (size_t i = 0; i < boxes.size(); i++) {
            if (boxes[i].colours.size() < 2) continue;
            int range = 0;
            const int axis = boxes[i].longest_axis(&range);
            // The square root keeps a large flat area from taking all the splits: a spread of 20
            // over 100 pixels scores 200 and goes before a spread of 3 over 2500 pixels, which
            // scores 150.
            const double score = double(range) * std::sqrt(double(boxes[i].total));
            if (best == boxes.size() || score > best_score) best = i, best_score = score, best_axis = axis;
        }
        // No box has two colours left to part, so the palette stays shorter than 256.
        if (best == boxes.size()) break;
        Box& b = boxes[best];
        std::sort(b.colours.begin(), b.colours.end(), [&](const auto& x, const auto& y) {
            return colour_of(x.first).c[best_axis] < colour_of(y.first).c[best_axis];
        });
        // The cut falls where the pixels, not the colours, are halved. With counts 5, 3, 2 the
        // first colour fills the half of 10 and the cut is 1; the loop's bound leaves at least one
        // colour for the upper box.
        uint64_t half = 0;
        size_t cut = 0;
        while (cut + 1 < b.colours.size() && half + b.colours[cut].second <= b.total / 2) half += b.colours[cut++].second;
        // When the first colour alone has more than half the pixels, as with counts 8, 1, 1, the
        // loop takes nothing; without this the lower box would be empty and its mean a division by
        // zero.
        if (cut == 0) cut = 1;
        Box upper;
        upper.colours.assign(b.colours.begin() + long(cut), b.colours.end());
        b.colours.resize(cut);
        b.total = 0;
        for (const auto& c : b.colours) b.total += c.second;
        for (const auto& c : upper.colours) upper.total += c.second;
        // This may move the boxes in memory, so b must not be used after it; both totals are
        // summed before.
        boxes.push_back(upper);
    }
    for (const Box& b : boxes) {
        // Each box gives one entry, the mean of its colours weighted by their pixel counts.
        double sum[3] = {0, 0, 0};
        for (const auto& [p, n] : b.colours) {
            const Colour c = colour_of(p);
            for (int a = 0; a < 3; a++) sum[a] += double(c.c[a]) * double(n);
        }
        int m[3];
        for (int a = 0; a < 3; a++) m[a] = int(std::lround(sum[a] / double(b.total)));
        palette.push_back(art_rgb(m[0], m[1], m[2]));
    }
    return palette;
}

// Halves the rate by averaging each pair of samples and scales by the track's peak, measured
// before averaging, to 0.8 of full scale. With a peak of 2.0, the pair 2.0 and 1.0 becomes 19660.
// A last odd sample is dropped, and the tiny starting peak keeps a silent track from dividing by
// zero.
std::vector<int16_t> video_sound(const std::vector<double>& s) {
    std::vector<int16_t> out;
    double top = 1e-9;
    for (double v : s) top = std::max(top, std::fabs(v));
    for (size_t i = 0; i + 1 < s.size(); i += 2)
        out.push_back(int16_t(std::lround((s[i] + s[i + 1]) / 2 / top * 0.8 * 32767.0)));
    return out;
}

}  // namespace

KitVideo kit_video_new(int32_t width, int32_t height) {
    KitVideo v;
    v.width = width;
    v.height = height;
    v.frame_ms = 100;
    return v;
}

// Each part is scaled by its own peak to its level and added at its start, so overlapping parts
// can sum above 1; video_sound levels the whole track later. What runs past the end is cut off. A
// start time must not be negative, since it becomes an unsigned index.
std::vector<double> kit_video_sound(double seconds, const std::vector<KitVideoSound>& parts) {
    std::vector<double> out(size_t(seconds * KIT_SOUND_RATE), 0.0);
    for (const KitVideoSound& p : parts) {
        std::vector<double> s = kit_sound_scene(p.kind, p.pitch, p.ms);
        // The scene kinds are tried first; a kind that yields no samples there is taken as an
        // effect.
        if (s.empty()) s = kit_sound_effect(p.kind, p.pitch, p.ms);
        double top = 1e-9;
        for (double v : s) top = std::max(top, std::fabs(v));
        const size_t start = size_t(p.at * KIT_SOUND_RATE);
        for (size_t i = 0; i < s.size() && start + i < out.size(); i++) out[start + i] += s[i] / top * p.level;
    }
    return out;
}

ArtImage kit_video_canvas(const KitVideo& video) {
    ArtImage image;
    image.kind = ArtKind::Opaque;
    image.width = video.width;
    image.height = video.height;
    image.pixels.assign(size_t(video.width) * size_t(video.height), 0);
    return image;
}

void kit_video_add(KitVideo* video, const ArtImage& frame, int light) {
    video->frames.push_back(frame.pixels);
    // The list of lights stays empty until the first frame that is not at 256, then the earlier
    // frames are filled in. If the fourth frame comes with 128, three 256s go before it, and from
    // then on the list grows with the frames.
    if (light != 256 && video->light.empty()) video->light.assign(video->frames.size() - 1, 256);
    if (!video->light.empty()) video->light.push_back(light);
}

void kit_video_blit(ArtImage& canvas, const ArtImage& picture, int32_t x, int32_t y) {
    for (int32_t row = 0; row < picture.height; row++)
        for (int32_t col = 0; col < picture.width; col++) {
            const uint16_t p = picture.pixels[size_t(row) * size_t(picture.width) + size_t(col)];
            if (p != ART_CLEAR) art_put(canvas, x + col, y + row, p);
        }
}

int kit_write_video(const KitPaths& paths, const std::string& name, const KitVideo& v) {
    SmackerMovie m;
    m.width = v.width;
    m.height = v.height;
    m.frame_ms = v.frame_ms;
    const std::vector<uint16_t> palette = video_palette(v);
    // Nearest palette entry of every colour drawn.
    std::vector<int> index(32768, -1);
    for (const std::vector<uint16_t>& f : v.frames) {
        std::vector<uint8_t> out(f.size());
        for (size_t i = 0; i < f.size(); i++) {
            // The cache is shared by all frames, so the palette is searched once for each distinct
            // colour; -1 marks one not met yet.
            int& k = index[f[i] & 0x7FFF];
            if (k < 0) {
                const Colour c = colour_of(f[i]);
                int best = 1 << 30;
                for (size_t e = 0; e < palette.size(); e++) {
                    const Colour p = colour_of(palette[e]);
                    // The squared differences count 3 for red, 4 for green and 2 for blue: being 2
                    // off in green costs 16, in blue only 8.
                    const int d = (c.c[0] - p.c[0]) * (c.c[0] - p.c[0]) * 3 + (c.c[1] - p.c[1]) * (c.c[1] - p.c[1]) * 4 +
                                  (c.c[2] - p.c[2]) * (c.c[2] - p.c[2]) * 2;
                    // The first of equally near entries is kept. A colour that is itself in the
                    // palette has distance 0, so a video of up to 256 colours keeps them exactly.
                    if (d < best) best = d, k = int(e);
                }
            }
            out[i] = uint8_t(k);
        }
        m.frames.push_back(std::move(out));
    }
    // Every frame gets its own copy of the palette, dimmed by its light, while the pixel indices
    // stay the same.
    for (size_t k = 0; k < v.frames.size(); k++) {
        const int light = v.light.empty() ? 256 : v.light[k];
        SmackerPalette p{};
        for (size_t e = 0; e < palette.size(); e++) {
            const Colour c = colour_of(palette[e]);
            // The top bits are repeated below to widen 5 bits to 8, so 31 becomes 255 and 16
            // becomes 132; at light 128 the 255 is then shown as 127.
            for (int a = 0; a < 3; a++) p[3 * e + size_t(a)] = uint8_t(((c.c[a] << 3) | (c.c[a] >> 2)) * light / 256);
        }
        m.palettes.push_back(p);
    }
    if (!v.sound.empty()) {
        m.audio_rate = VIDEO_SOUND_RATE;
        m.audio = video_sound(v.sound);
    }
    std::vector<uint8_t> bytes;
    if (!smacker_write(m, &bytes)) {
        std::fprintf(stderr, "datakit: %s: not a video the writer can write\n", name.c_str());
        return 0;
    }
    return kit_write(paths, name, bytes.data(), bytes.size());
}

int kit_make_videos(const KitPaths& paths) {
    struct Named {
        const char* name;
        KitVideo (*make)();
    };
    // Where the program looks: the start-up videos beside the program, the
    // victory scenes and the messages' videos in smk/.
    static const Named videos[] = {
        {"map_logo.smk", kit_video_logo},
        {"map_intro.smk", kit_video_intro},
        {"map_credits.smk", kit_video_credits},
        {"smk/victory_balcony.smk", kit_video_victory_balcony},
        {"smk/victory_senate.smk", kit_video_victory_senate},
        {"smk/win_game.smk", kit_video_win_game},
        {"smk/invasion.smk", kit_video_invasion},
        {"smk/earthquake.smk", kit_video_earthquake},
        {"smk/wrath.smk", kit_video_wrath},
        {"smk/emperor.smk", kit_video_emperor},
    };
    // A video that fails does not stop the ones after it, but its 0 stays in the result.
    int ok = 1;
    for (const Named& v : videos) ok &= kit_write_video(paths, v.name, v.make());
    return ok;
}
