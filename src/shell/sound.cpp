/*
 * Plays short effects from numbered mixer slots and two long streams read piece by piece from WAV
 * files. sound_init must open the device before effects load or streams play. sound_stream_play
 * stops the channel's old stream, sets up the new file with a full ring, then starts the ring and
 * a timer. That timer's callback, sound_stream_refill, tops the ring up on another thread. Both
 * threads share sound_channels and the atomic flags, which sound_stream_stop uses to wait out a
 * refill before it closes the file.
 */
#include "shell/sound.h"

#include <cstring>
#include <thread>

#include "platform/audio.h"
#include "platform/mixer.h"
#include "shell/bytes.h"
#include "shell/log.h"
#include "shell/settings.h"

int32_t sound_direct_sound;
StreamChannel sound_channels[2];
std::atomic<uint32_t> sound_stream_timer[2];
int32_t sound_stream_buffers[2];
// Raised by sound_stream_refill around its work and polled by wait_refill_done.
std::atomic<int32_t> sound_stream_in_refill[2];
std::atomic<int32_t> sound_stream_stop_request[2];
char sound_stream_names[2][64];
// One lock serves both channels: a refill that finds it taken returns at once and leaves its work
// to a later timer call.
std::atomic<int32_t> sound_timer_lock;
// Counts the waiting passes made in wait_refill_done, not the refills; logged at shutdown.
std::atomic<int32_t> was_in_int;
// Counts refills that found a stop request pending; logged at shutdown.
std::atomic<int32_t> was_in_set;
int32_t sound_wait_rounds;
int32_t sound_last_result;

namespace {

// The part being filled; the refill thread is the only one using it while a
// timer runs, the main thread only during a setup.
uint8_t sound_scratch[2][MIXER_RING_MAX / sound_stream_parts];

int channel_ok(int32_t channel) { return channel == SOUND_CHANNEL_MUSIC || channel == SOUND_CHANNEL_SPEECH; }

int channel_enabled(int32_t channel) {
    return channel == SOUND_CHANNEL_MUSIC ? settings_music_on : settings_speech_on;
}

int32_t channel_volume(int32_t channel) {
    return channel == SOUND_CHANNEL_MUSIC ? settings_music_volume : settings_speech_volume;
}

// Yields until the channel's refill flag is clear. The pass limit keeps a refill that does not
// finish from hanging the caller for good.
void wait_refill_done(int32_t channel) {
    for (uint32_t pass = 0; sound_stream_in_refill[channel].load() && pass < SOUND_WAIT_LIMIT; pass++) {
        was_in_int++;
        std::this_thread::yield();
    }
}

// Fills n bytes of the channel's scratch from the file: a looping file rewinds
// at its end, a non-looping one ends and the rest is silence. 0 ok, else the
// reader's error.
int stream_fill(int32_t channel, uint32_t n) {
    StreamChannel& s = sound_channels[channel];
    uint8_t* out = sound_scratch[channel];
    uint32_t got = 0;
    // wav_read may return less than asked, so reading goes on until n bytes are in. Once ended is
    // set the loop is skipped and the whole part becomes silence, leaving end_at where it was.
    while (got < n && !s.ended) {
        uint32_t count = 0;
        int error = wav_read(&s.file, n - got, out + got, &count);
        if (error) return error;
        got += count;
        if (count) continue;
        if (s.loop) {
            // The data chunk is known to hold at least one frame, so every
            // rewind moves the fill on.
            if (wav_start_data(&s.file)) return 1;
        } else {
            s.ended = 1;
            // This part is not in the ring yet, so the end lies got bytes past the total written:
            // with 21168 written and 3832 read, end_at is 25000.
            s.end_at = mixer_ring_written(channel) + got;
        }
    }
    // Silence is the midpoint 0x80 for unsigned 8-bit samples and 0 for signed wider ones.
    std::memset(out + got, s.format.bits_per_sample == 8 ? 0x80 : 0, n - got);
    return 0;
}

// Moves the file on by bytes the mixer had to skip, so the stream stays in time.
void stream_skip(int32_t channel, uint64_t bytes) {
    StreamChannel& s = sound_channels[channel];
    if (s.ended || !s.file.data_size) return;
    // Bytes already read plus the bytes lost. With 1000 bytes of data, 100 left and 300 lost this
    // is 1200, which a loop wraps to 200 and a non-looping file treats as its end.
    uint64_t at = uint64_t(s.file.data_size - s.file.data_left) + bytes;
    if (s.loop) at %= s.file.data_size;
    if (at >= s.file.data_size) {
        s.ended = 1;
        s.end_at = mixer_ring_written(channel);
        return;
    }
    wav_seek_data(&s.file, uint32_t(at));
}

// stopped is set before the ring is halted, so later refills leave the channel alone. The file
// stays open here; the caller or sound_stream_stop closes it.
void stream_stop_with(int32_t channel, const char* pre, const char* post) {
    sound_channels[channel].stopped = 1;
    log_line(pre, sound_stream_names[channel], 0);
    mixer_ring_stop(channel);
    log_line(post, sound_stream_names[channel], 0);
}

// Works in a fixed order: catch up with lost bytes, stop if the file's end has been heard, then
// fill the free parts. The skip comes first because it can itself set ended and end_at.
void refill_channel(int32_t channel) {
    StreamChannel& s = sound_channels[channel];
    uint64_t lost = mixer_ring_lost(channel);
    // mixer_ring_lost is compared as a running total, so only the growth since the last call is
    // skipped in the file.
    if (lost > s.lost_seen) {
        stream_skip(channel, lost - s.lost_seen);
        s.lost_seen = lost;
    }
    uint64_t played = mixer_ring_played(channel);
    // Reading the last byte is not the end of the sound: the ring runs on until playback reaches
    // end_at. The timer keeps running after that, and sound_stream_stop clears it.
    if (s.ended && played >= s.end_at) {
        if (!s.stopped) {
            s.stopped = 1;
            mixer_ring_stop(channel);
        }
        s.parts_left = 0;
        return;
    }
    // Every free part is filled, so a late or skipped call is made up at once.
    while (mixer_ring_free(channel) >= s.part_bytes) {
        if (stream_fill(channel, s.part_bytes)) {
            stream_stop_with(channel, "ERR:DS-str ts stopped - pre stop ", "ERR:DS-str ts stopped -          ");
            return;
        }
        mixer_ring_write(channel, sound_scratch[channel], s.part_bytes);
        // The running total wrapped to a place in the ring: with parts of 42336 bytes, nine parts
        // written give 381024 % 338688 = 42336.
        s.write_position = uint32_t(mixer_ring_written(channel) % s.buffer_bytes);
    }
    // Whole parts still to be heard. The comparison keeps the unsigned subtraction from wrapping
    // when playback has passed the end.
    if (s.ended) s.parts_left = uint32_t((s.end_at > played ? s.end_at - played : 0) / s.part_bytes);
}

void refill_callback(uint32_t channel) { sound_stream_refill(channel); }

}  // namespace

// Maps 1 to 100 percent onto -3000 to 0, so even the lowest setting stays audible above
// MIXER_SILENT. For 50 percent: (70 + 15) * 100 - 10000 = -1500. The integer division makes steps,
// so 1 to 3 percent all give -3000.
int32_t sound_volume_hundredths(int32_t percent) {
    if (percent <= 0) return MIXER_SILENT;
    if (percent > 100) percent = 100;
    return (70 + 30 * percent / 100) * 100 - 10000;
}

// Calling it again while the device is up changes nothing and returns 1, so running streams keep
// their state.
int sound_init() {
    if (sound_direct_sound) return 1;
    if (!audio_open()) {
        sound_last_result = 10;  // no driver
        log_line("ERR:DS failed open ", nullptr, log_number(sound_last_result));
        return 0;
    }
    for (int32_t c = 0; c < 2; c++) {
        sound_stream_timer[c] = 0;
        sound_stream_buffers[c] = 0;
        sound_stream_in_refill[c] = 0;
        sound_stream_stop_request[c] = 0;
        wav_close(&sound_channels[c].file);
    }
    sound_direct_sound = 1;
    log_line("OK :DS Installed.", nullptr, 0);
    return 1;
}

// The streams stop while sound_direct_sound is still 1, because sound_stream_stop does nothing
// once it is 0. Their timers are thus killed before the device closes.
int sound_shutdown() {
    sound_stream_stop(SOUND_CHANNEL_MUSIC);
    sound_stream_stop(SOUND_CHANNEL_SPEECH);
    for (int32_t id = 1; id <= SOUND_EFFECT_SLOTS; id++) sound_effect_release(id);
    audio_close();
    sound_direct_sound = 0;
    log_line("OK :DS was_in_interupt", nullptr, log_number(was_in_int));
    log_line("OK :DS was_in_setup", nullptr, log_number(was_in_set));
    log_line("OK :DS Released.", nullptr, 0);
    return 1;
}

// Replaces the whole set: every slot is released first, even when there is no device or the new
// list is shorter. Entry i of the list goes to slot i + 1.
int sound_effects_load(const char (*names)[32], int32_t count) {
    for (int32_t id = 1; id <= SOUND_EFFECT_SLOTS; id++) sound_effect_release(id);
    if (!sound_direct_sound) return 0;
    if (count > SOUND_EFFECT_SLOTS) count = SOUND_EFFECT_SLOTS;
    // A slot whose sound cannot be held stays empty; the later sounds still load.
    int all_held = 1;
    for (int32_t i = 0; i < count; i++) {
        char name[33];
        bytes_copy_string(name, sizeof name, names[i], 32);
        if (!std::strcmp(name, "null.wav")) continue;
        uint32_t capacity = 0, size = 0;
        // The file is read straight into the mixer's own space, and nothing belongs to a slot
        // until mixer_effect_commit. An entry that fails before then just leaves its slot empty.
        uint8_t* dest = mixer_effect_reserve(&capacity);
        WavFormat format;
        int result = wav_load(name, &size, &format, dest, capacity);
        // Result 3 makes the whole load return 0, while the other read errors only leave the slot
        // empty.
        if (result == 3) {
            log_line("ERR:Loading WAV file :", name, 0);
            all_held = 0;
            continue;
        }
        if (result) {
            log_line("ERR:Not found file :", name, 0);
            continue;
        }
        // A format the mixer cannot play would be noise: that slot stays empty.
        if (!wav_format_playable(format)) {
            log_line("ERR:Loading WAV file :", name, 0);
            continue;
        }
        if (!mixer_effect_commit(i + 1, format, size)) {
            log_line("ERR:Loading WAV file :", name, 0);
            all_held = 0;
        }
    }
    // The volumes come last because sound_effects_set_volume passes over empty slots.
    sound_effects_set_interface_volume(settings_effects_volume);
    sound_effects_set_city_volume(settings_city_sounds_volume);
    return all_held;
}

// A sound that is still playing is left to finish, and the call returns 0, as it does for an empty
// slot or effects switched off.
int sound_effect_play(int32_t id) {
    if (!sound_direct_sound || !mixer_effect_loaded(id) || !settings_effects_on) return 0;
    if (mixer_effect_playing(id)) return 0;
    return mixer_effect_play(id);
}

int sound_effect_play_panned(int32_t id, int32_t position) {
    if (!sound_direct_sound || !mixer_effect_loaded(id) || !settings_city_sounds_on) return 0;
    if (mixer_effect_playing(id)) return 0;
    // Position 0 goes to one end of the pan range and 4 to the other; every other value is
    // centred. The pan is set before the sound starts.
    int32_t pan = position == 0 ? -10000 : position == 4 ? 10000 : 0;
    mixer_effect_set_pan(id, pan);
    return mixer_effect_play(id);
}

// Unlike sound_effect_play, this does not refuse a sound that is already playing.
int sound_effect_restart(int32_t id) {
    if (!sound_direct_sound || !mixer_effect_loaded(id) || !settings_effects_on) return 0;
    mixer_effect_stop(id);
    return mixer_effect_play(id);
}

int sound_effect_is_loaded(int32_t id) { return mixer_effect_loaded(id); }

void sound_effect_release(int32_t id) {
    mixer_effect_stop(id);
    mixer_effect_release(id);
}

// Both ends of the slot range are included. Empty slots are skipped, so a sound loaded later needs
// its volume set again.
void sound_effects_set_volume(int32_t percent, int32_t first, int32_t last) {
    for (int32_t id = first; id <= last; id++)
        if (mixer_effect_loaded(id)) mixer_effect_set_volume(id, sound_volume_hundredths(percent));
}

void sound_effects_set_interface_volume(int32_t percent) {
    sound_effects_set_volume(percent, 1, SOUND_INTERFACE_LAST);
}

void sound_effects_set_city_volume(int32_t percent) {
    sound_effects_set_volume(percent, SOUND_CITY_FIRST, SOUND_EFFECT_SLOTS);
}

int sound_stream_play(const char* file, int32_t channel, int32_t loop) {
    if (!sound_direct_sound || !channel_ok(channel) || !channel_enabled(channel)) return 0;
    // A stream that ended by itself still has its timer set, so it passes through here too. Its
    // file must be closed before setup reuses the same WavFile.
    if (sound_stream_timer[channel]) sound_stream_stop(channel);
    bytes_copy_string(sound_stream_names[channel], 64, file, 64);
    if (sound_stream_setup(channel, loop)) {
        log_line("ERR:Cannot setup stream ", sound_stream_names[channel], 0);
        return 1;
    }
    if (sound_stream_start(channel)) {
        log_line("ERR:Cannot start stream ", sound_stream_names[channel], 0);
        return 2;
    }
    sound_stream_set_volume(channel_volume(channel), channel);
    sound_stream_stop_request[channel] = 0;
    return 0;
}

// Opens the file named in sound_stream_names and fills the ring, but starts neither playback nor
// timer. Each failure closes the file again, and the return value tells the step that failed. The
// channel's timer must not be running, since this writes the scratch and state the refill uses.
int sound_stream_setup(int32_t channel, int32_t loop) {
    StreamChannel& s = sound_channels[channel];
    if (wav_open(sound_stream_names[channel], &s.file, &s.format)) return 1;
    if (!wav_format_playable(s.format)) {
        wav_close(&s.file);
        return 2;
    }
    if (wav_start_data(&s.file)) {
        wav_close(&s.file);
        return 3;
    }
    // The ring holds 3.84 s of this file's own format, so a later file in
    // another format is never played at the first one's rate.
    uint32_t block = s.format.block_align;
    uint32_t per_second = s.format.samples_per_sec * block;
    // One part lasts one timer period. 22050 Hz 16-bit stereo has 88200 bytes a second: 384 *
    // 88200 / 100 / 8 = 42336 bytes, or 0.48 s. The product is taken in 64 bits so that a high
    // rate cannot overflow it.
    uint32_t part = uint32_t(uint64_t(8 * sound_stream_period_ms / 10) * per_second / 100 / sound_stream_parts);
    // Cut to whole frames, so that no part splits a sample or swaps the left and right channels.
    part -= part % block;
    if (!part || !mixer_ring_setup(channel, s.format, part * sound_stream_parts)) {
        wav_close(&s.file);
        return 4;
    }
    sound_stream_buffers[channel] = 1;
    s.part_bytes = part;
    s.buffer_bytes = part * sound_stream_parts;
    s.ended = 0;
    s.parts_left = 0;
    s.stopped = 0;
    s.loop = loop ? 1 : 0;
    s.end_at = 0;
    s.lost_seen = 0;
    // The whole ring is filled before playback, so the timer thread has several periods in hand
    // before the sound could run dry.
    for (uint32_t p = 0; p < sound_stream_parts; p++) {
        if (stream_fill(channel, part)) {
            stream_stop_with(channel, "ERR:DS-str ss stopped - pre stop ", "ERR:DS-str ss stopped -          ");
            wav_close(&s.file);
            return 5;
        }
        mixer_ring_write(channel, sound_scratch[channel], part);
    }
    // A short file may end during this first fill: 25000 bytes in parts of 10584 leave two whole
    // parts.
    if (s.ended) s.parts_left = uint32_t(s.end_at / part);
    // Eight parts fill the ring exactly, so the next write is back at its start.
    s.write_position = 0;
    return 0;
}

// Needs a successful sound_stream_setup just before it. On a timer failure it closes the file
// itself, because sound_stream_stop returns early when there is no timer.
int sound_stream_start(int32_t channel) {
    StreamChannel& s = sound_channels[channel];
    if (!sound_stream_buffers[channel]) return 1;
    mixer_ring_play(channel);
    // A callback that ran before this assignment would see a zero timer and do nothing; the next
    // one makes up the work.
    sound_stream_timer[channel] = audio_timer_start(sound_stream_period_ms, refill_callback, uint32_t(channel));
    if (!sound_stream_timer[channel]) {
        mixer_ring_stop(channel);
        wav_close(&s.file);
        return 2;
    }
    return 0;
}

void sound_stream_refill(uint32_t channel) {
    if (channel > 1) return;
    // A try-lock: the timer thread does not wait here, and a skipped call costs little because
    // refill_channel fills every free part next time.
    if (sound_timer_lock.exchange(1)) return;
    // The flag goes up before the checks, so a stop that sees it clear knows
    // this call will see its stop request.
    sound_stream_in_refill[channel] = 1;
    if (!sound_stream_timer[channel] || sound_stream_stop_request[channel] || sound_channels[channel].stopped) {
        if (sound_stream_stop_request[channel]) was_in_set++;
    } else {
        refill_channel(int32_t(channel));
    }
    sound_stream_in_refill[channel] = 0;
    sound_timer_lock.exchange(0);
}

// The order matters: block new refills, wait for a running one, kill the timer, and only then stop
// the ring and close the file. Closing earlier could take the file away from a refill that is
// reading it.
void sound_stream_stop(int32_t channel) {
    if (!sound_direct_sound || !channel_ok(channel)) return;
    if (!sound_stream_timer[channel] || !sound_stream_buffers[channel]) return;
    // Refills that start after this do nothing; one already past its check is what the wait is
    // for.
    sound_channels[channel].stopped = 1;
    wait_refill_done(channel);
    sound_stream_stop_request[channel] = 1;
    wait_refill_done(channel);
    audio_timer_kill(sound_stream_timer[channel]);
    sound_stream_timer[channel] = 0;
    mixer_ring_stop(channel);
    wav_close(&sound_channels[channel].file);
    // Cleared for the next stream, whose refills would otherwise all be turned away.
    sound_stream_stop_request[channel] = 0;
}

void sound_stream_set_volume(int32_t percent, int32_t channel) {
    if (!channel_ok(channel)) return;
    mixer_ring_set_volume(channel, sound_volume_hundredths(percent));
}
