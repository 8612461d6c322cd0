/*
 * Mixes whole effects and streamed rings into 16-bit stereo at one output rate. An effect's
 * samples are loaded into a shared pool by mixer_effect_reserve and mixer_effect_commit and played
 * from there; a ring is fed by mixer_ring_write while mixer_mix consumes it. Both step a 16.16
 * position in source frames once per output frame, which converts the rate by repeating or
 * skipping frames. The step is fixed at commit or setup, so mixer_open, which also clears every
 * voice, comes before both. mixer_lock guards the voices and the pool's top.
 */
#include "platform/mixer.h"

#include <cmath>
#include <cstring>
#include <mutex>

namespace {

struct Source {
    uint16_t channels;
    uint16_t bits;
    uint16_t block;
    uint32_t step;  // source frames per output frame, 16.16
};

// While a slot is loaded its position stays below frames; mix_effect relies on this when it reads
// before testing.
struct EffectVoice {
    uint32_t offset;  // in the pool
    uint32_t bytes;
    uint32_t frames;
    Source source;
    uint64_t position;  // source frames, 16.16
    int32_t volume, pan;
    float gain_left, gain_right;
    uint8_t loaded, playing;
};

// position, written and lost keep growing from the setup on; only accesses to the ring's memory
// take them modulo bytes.
struct RingVoice {
    uint32_t bytes;
    Source source;
    uint64_t position;  // source frames since the setup, 16.16
    uint64_t written, lost;
    uint64_t silent_until;  // skipped bytes stay silent when a frame repeats
    int32_t volume;
    float gain;
    uint8_t ready, playing;
};

std::mutex mixer_lock;
int32_t mixer_rate = 22050;
uint8_t mixer_pool[MIXER_POOL_BYTES];
uint32_t mixer_pool_top;
EffectVoice mixer_effects[MIXER_EFFECTS];
RingVoice mixer_rings[MIXER_RINGS];
uint8_t mixer_ring_bytes[MIXER_RINGS][MIXER_RING_MAX];

Source source_of(const WavFormat& f) {
    // 44100 Hz into 22050 gives 2.0 (131072), every second frame; 11025 gives 0.5 (32768), each
    // frame twice. The minimum of 1 keeps a position from standing still.
    uint64_t step = (uint64_t(f.samples_per_sec) << 16) / uint64_t(mixer_rate);
    return Source{f.channels, f.bits_per_sample, f.block_align, uint32_t(step ? step : 1)};
}

// 8-bit samples are unsigned around 128, so 0 becomes -32768 and 255 becomes 32512; 16-bit ones
// are signed, low byte first.
inline int32_t sample_at(const uint8_t* p, uint16_t bits) {
    if (bits == 8) return (int32_t(p[0]) - 128) << 8;
    return int16_t(uint16_t(p[0] | (p[1] << 8)));
}

inline void frame_at(const uint8_t* p, const Source& s, int32_t* left, int32_t* right) {
    *left = sample_at(p, s.bits);
    *right = s.channels == 2 ? sample_at(p + s.bits / 8, s.bits) : *left;
}

// Volume -2000 gives 0.1 on both sides; a pan of 2000 then lowers the left to 0.01.
void effect_gains(EffectVoice* v) {
    float g = mixer_gain(v->volume);
    v->gain_left = g;
    v->gain_right = g;
    // A pan attenuates the far side, as the volume attenuates both.
    if (v->pan < 0) v->gain_right = g * mixer_gain(v->pan);
    if (v->pan > 0) v->gain_left = g * mixer_gain(-v->pan);
}

// Bytes of the ring's data consumed: every frame before the current one.
uint64_t played_of(const RingVoice& v) { return (v.position >> 16) * v.source.block; }

int slot_ok(int slot) { return slot > 0 && slot < MIXER_EFFECTS; }
int ring_ok(int ring) { return ring >= 0 && ring < MIXER_RINGS; }

void mix_effect(EffectVoice* v, int32_t* acc, int32_t frames) {
    const uint8_t* data = mixer_pool + v->offset;
    for (int32_t i = 0; i < frames; i++) {
        uint64_t f = v->position >> 16;
        int32_t l, r;
        frame_at(data + f * v->source.block, v->source, &l, &r);
        acc[2 * i] += int32_t(float(l) * v->gain_left);
        acc[2 * i + 1] += int32_t(float(r) * v->gain_right);
        v->position += v->source.step;
        // A finished effect is free to play again at once, from its start.
        if ((v->position >> 16) >= v->frames) {
            v->playing = 0;
            v->position = 0;
            return;
        }
    }
}

void mix_ring(int ring, int32_t* acc, int32_t frames) {
    RingVoice* v = &mixer_rings[ring];
    const uint8_t* data = mixer_ring_bytes[ring];
    uint32_t block = v->source.block;
    for (int32_t i = 0; i < frames; i++) {
        uint64_t at = played_of(*v);
        if (at + block > v->written) {
            // Nothing written here yet: play silence and let the writer skip it.
            v->lost += at + block - v->written;
            // With at 8, block 4 and written 0, lost grows by 12 and the writer's next byte
            // belongs at 12.
            v->written = at + block;
            // At a step of 0.5 the same frame comes up again and now passes the test against
            // written; this mark keeps it silent, as no data was stored there.
            v->silent_until = v->written;
        } else if (at >= v->silent_until) {
            int32_t l, r;
            frame_at(data + at % v->bytes, v->source, &l, &r);
            acc[2 * i] += int32_t(float(l) * v->gain);
            acc[2 * i + 1] += int32_t(float(r) * v->gain);
        }
        v->position += v->source.step;
    }
}

}  // namespace

// -600 gives 10 to the power -0.3, about 0.5. Volumes above 0 are cut to 1, so no voice is
// amplified.
float mixer_gain(int32_t volume) {
    if (volume <= MIXER_SILENT) return 0.0f;
    if (volume >= 0) return 1.0f;
    return float(std::pow(10.0, double(volume) / 2000.0));
}

void mixer_open(int32_t output_rate) {
    std::lock_guard<std::mutex> hold(mixer_lock);
    // A rate of 0 would make source_of divide by zero.
    mixer_rate = output_rate > 0 ? output_rate : 22050;
    std::memset(mixer_effects, 0, sizeof mixer_effects);
    std::memset(mixer_rings, 0, sizeof mixer_rings);
    mixer_pool_top = 0;
}

int32_t mixer_output_rate() { return mixer_rate; }

void mixer_mix(int16_t* out, int32_t frames) {
    // Shared between calls, so it is touched only under the lock.
    static int32_t acc[2 * 4096];
    std::lock_guard<std::mutex> hold(mixer_lock);
    while (frames > 0) {
        int32_t n = frames < 4096 ? frames : 4096;
        std::memset(acc, 0, sizeof(int32_t) * 2 * size_t(n));
        for (EffectVoice& v : mixer_effects)
            if (v.playing) mix_effect(&v, acc, n);
        for (int r = 0; r < MIXER_RINGS; r++)
            if (mixer_rings[r].playing) mix_ring(r, acc, n);
        // Clipping waits until all voices are summed: 164 of them at full scale reach about 5.4
        // million, well inside 32 bits.
        for (int32_t i = 0; i < 2 * n; i++) {
            int32_t s = acc[i];
            out[i] = int16_t(s > 32767 ? 32767 : s < -32768 ? -32768 : s);
        }
        out += 2 * n;
        frames -= n;
    }
}

// Claims nothing by itself: a second call before the commit returns the same bytes. The caller
// fills them without the lock, which works because no loaded effect lies above the top; another
// commit or release in between can move the top.
uint8_t* mixer_effect_reserve(uint32_t* capacity) {
    std::lock_guard<std::mutex> hold(mixer_lock);
    *capacity = MIXER_POOL_BYTES - mixer_pool_top;
    return mixer_pool + mixer_pool_top;
}

int mixer_effect_commit(int slot, const WavFormat& format, uint32_t size) {
    if (!slot_ok(slot) || !wav_format_playable(format)) return 0;
    std::lock_guard<std::mutex> hold(mixer_lock);
    // A loaded slot must be released first, and size must hold at least one whole frame, so frames
    // is never 0.
    if (mixer_effects[slot].loaded || size < format.block_align || size > MIXER_POOL_BYTES - mixer_pool_top)
        return 0;
    EffectVoice& v = mixer_effects[slot];
    // Volume and pan go back to 0 here; set them after the commit.
    v = EffectVoice{};
    v.offset = mixer_pool_top;
    v.bytes = size;
    v.source = source_of(format);
    v.frames = size / format.block_align;
    v.loaded = 1;
    effect_gains(&v);
    // Size 10 moves the top by 12. mixer_effect_release repeats this rounding to recognise the
    // topmost effect.
    mixer_pool_top += (size + 3) & ~3u;
    if (mixer_pool_top > MIXER_POOL_BYTES) mixer_pool_top = MIXER_POOL_BYTES;
    return 1;
}

void mixer_effect_release(int slot) {
    if (!slot_ok(slot)) return;
    std::lock_guard<std::mutex> hold(mixer_lock);
    EffectVoice& v = mixer_effects[slot];
    if (!v.loaded) return;
    // Only the topmost effect returns its bytes at once; a hole below it waits until no slot is
    // loaded. With 100 bytes at 0 and 52 at 100, releasing the first leaves the top at 152, and
    // releasing the second brings it to 0.
    if (v.offset + ((v.bytes + 3) & ~3u) == mixer_pool_top) mixer_pool_top = v.offset;
    v = EffectVoice{};
    int any = 0;
    for (const EffectVoice& e : mixer_effects) any |= e.loaded;
    if (!any) mixer_pool_top = 0;
}

int mixer_effect_loaded(int slot) {
    if (!slot_ok(slot)) return 0;
    std::lock_guard<std::mutex> hold(mixer_lock);
    return mixer_effects[slot].loaded;
}

int mixer_effect_playing(int slot) {
    if (!slot_ok(slot)) return 0;
    std::lock_guard<std::mutex> hold(mixer_lock);
    return mixer_effects[slot].playing;
}

int mixer_effect_play(int slot) {
    if (!slot_ok(slot)) return 0;
    std::lock_guard<std::mutex> hold(mixer_lock);
    EffectVoice& v = mixer_effects[slot];
    if (!v.loaded) return 0;
    v.playing = 1;
    return 1;
}

void mixer_effect_stop(int slot) {
    if (!slot_ok(slot)) return;
    std::lock_guard<std::mutex> hold(mixer_lock);
    // The position stays, so the next mixer_effect_play resumes there.
    mixer_effects[slot].playing = 0;
}

void mixer_effect_set_volume(int slot, int32_t volume) {
    if (!slot_ok(slot)) return;
    std::lock_guard<std::mutex> hold(mixer_lock);
    mixer_effects[slot].volume = volume;
    effect_gains(&mixer_effects[slot]);
}

void mixer_effect_set_pan(int slot, int32_t pan) {
    if (!slot_ok(slot)) return;
    std::lock_guard<std::mutex> hold(mixer_lock);
    // -10000 silences the right side, 10000 the left.
    mixer_effects[slot].pan = pan < -10000 ? -10000 : pan > 10000 ? 10000 : pan;
    effect_gains(&mixer_effects[slot]);
}

int mixer_ring_setup(int ring, const WavFormat& format, uint32_t ring_bytes) {
    if (!ring_ok(ring) || !wav_format_playable(format)) return 0;
    // Whole frames only: mix_ring reads a frame in one piece, so none may straddle the ring's end.
    if (ring_bytes < format.block_align || ring_bytes > MIXER_RING_MAX ||
        ring_bytes % format.block_align)
        return 0;
    std::lock_guard<std::mutex> hold(mixer_lock);
    RingVoice& v = mixer_rings[ring];
    // The volume outlives the setup and may be chosen before it; the totals restart at 0 and the
    // ring is left stopped.
    int32_t volume = v.volume;
    v = RingVoice{};
    v.bytes = ring_bytes;
    v.source = source_of(format);
    v.volume = volume;
    v.gain = mixer_gain(volume);
    v.ready = 1;
    return 1;
}

uint32_t mixer_ring_write(int ring, const uint8_t* data, uint32_t n) {
    if (!ring_ok(ring)) return 0;
    std::lock_guard<std::mutex> hold(mixer_lock);
    RingVoice& v = mixer_rings[ring];
    if (!v.ready) return 0;
    uint64_t played = played_of(v);
    // written never passes played + bytes, so this cannot go below zero. With bytes 1000, played
    // 200 and written 900, room is 300: 100 bytes go to the ring's end and 200 to its start.
    uint64_t room = played + v.bytes - v.written;
    if (n > room) n = uint32_t(room);
    for (uint32_t done = 0; done < n;) {
        uint32_t at = uint32_t(v.written % v.bytes);
        uint32_t run = v.bytes - at < n - done ? v.bytes - at : n - done;
        std::memcpy(mixer_ring_bytes[ring] + at, data + done, run);
        done += run;
        v.written += run;
    }
    return n;
}

uint32_t mixer_ring_free(int ring) {
    if (!ring_ok(ring)) return 0;
    std::lock_guard<std::mutex> hold(mixer_lock);
    const RingVoice& v = mixer_rings[ring];
    if (!v.ready) return 0;
    uint64_t played = played_of(v);
    return uint32_t(played + v.bytes - v.written);
}

void mixer_ring_play(int ring) {
    if (!ring_ok(ring)) return;
    std::lock_guard<std::mutex> hold(mixer_lock);
    if (mixer_rings[ring].ready) mixer_rings[ring].playing = 1;
}

void mixer_ring_stop(int ring) {
    if (!ring_ok(ring)) return;
    std::lock_guard<std::mutex> hold(mixer_lock);
    // Position and unplayed bytes stay, so mixer_ring_play carries on from here.
    mixer_rings[ring].playing = 0;
}

int mixer_ring_playing(int ring) {
    if (!ring_ok(ring)) return 0;
    std::lock_guard<std::mutex> hold(mixer_lock);
    return mixer_rings[ring].playing;
}

void mixer_ring_set_volume(int ring, int32_t volume) {
    if (!ring_ok(ring)) return;
    std::lock_guard<std::mutex> hold(mixer_lock);
    mixer_rings[ring].volume = volume;
    mixer_rings[ring].gain = mixer_gain(volume);
}

// Silence counts as played too; the total stands still while the ring is stopped.
uint64_t mixer_ring_played(int ring) {
    if (!ring_ok(ring)) return 0;
    std::lock_guard<std::mutex> hold(mixer_lock);
    return played_of(mixer_rings[ring]);
}

// Includes the bytes mix_ring skipped; less mixer_ring_lost, it is what the writer delivered.
uint64_t mixer_ring_written(int ring) {
    if (!ring_ok(ring)) return 0;
    std::lock_guard<std::mutex> hold(mixer_lock);
    return mixer_rings[ring].written;
}

uint64_t mixer_ring_lost(int ring) {
    if (!ring_ok(ring)) return 0;
    std::lock_guard<std::mutex> hold(mixer_lock);
    return mixer_rings[ring].lost;
}
