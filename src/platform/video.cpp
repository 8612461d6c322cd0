/*
 * Decodes one video at a time into a 16-bit picture and leaves the pacing to the caller.
 * movie_open checks the file, loads FFmpeg, opens the decoders and leaves the first picture in
 * movie_pixels. The caller then polls movie_wait until that picture is due, copies it with
 * movie_to_buffer and asks movie_next_frame for the next one. Packets are read only while a
 * picture is wanted, and sound packets met on the way are resampled into the mixer's video ring.
 * All of this shares file-level state without locks, so calls must not overlap.
 */
#include "platform/video.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/clock.h"
#include "platform/mixer.h"
#include "platform/platform_hooks.h"

// FFmpeg and the hundred and more libraries it pulls in are loaded when the
// first video opens, not at start-up: most sessions never play one.
#define ZV_SONAME(lib, major) "lib" #lib ".so." ZV_STRINGIFY(major)
// The # operator takes its argument unexpanded, so this step between lets a version macro turn
// into its number before it becomes text.
#define ZV_STRINGIFY(x) ZV_STRINGIFY2(x)
#define ZV_STRINGIFY2(x) #x
// The major versions come from the headers compiled against, because the code reads fields of
// AVFrame, AVStream and others directly and their layout must match the loaded library. The order
// must stay that of the LIB_ enum below, which indexes the handles.
const char* movie_library_names[MOVIE_LIBRARY_COUNT] = {
    ZV_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR),       ZV_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR),
    ZV_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR),   ZV_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR),
    ZV_SONAME(swresample, LIBSWRESAMPLE_VERSION_MAJOR),
};

namespace {

// One pointer per FFmpeg function, typed from its header declaration by decltype, so calls are
// still checked by the compiler although nothing links to the function itself. A new entry also
// needs its own take() line in ff_ready, or it stays null.
struct FfmpegApi {
#define ZV_FF_ENTRY(name) decltype(&::name) name;
    ZV_FF_ENTRY(av_frame_alloc)
    ZV_FF_ENTRY(av_frame_unref)
    ZV_FF_ENTRY(av_frame_free)
    ZV_FF_ENTRY(av_rescale_q)
    ZV_FF_ENTRY(av_log_set_level)
    ZV_FF_ENTRY(avcodec_find_decoder)
    ZV_FF_ENTRY(avcodec_alloc_context3)
    ZV_FF_ENTRY(avcodec_parameters_to_context)
    ZV_FF_ENTRY(avcodec_open2)
    ZV_FF_ENTRY(avcodec_free_context)
    ZV_FF_ENTRY(avcodec_send_packet)
    ZV_FF_ENTRY(avcodec_receive_frame)
    ZV_FF_ENTRY(av_packet_alloc)
    ZV_FF_ENTRY(av_packet_unref)
    ZV_FF_ENTRY(av_packet_free)
    ZV_FF_ENTRY(avformat_open_input)
    ZV_FF_ENTRY(avformat_find_stream_info)
    ZV_FF_ENTRY(av_find_best_stream)
    ZV_FF_ENTRY(av_read_frame)
    ZV_FF_ENTRY(avformat_close_input)
    ZV_FF_ENTRY(sws_getCachedContext)
    ZV_FF_ENTRY(sws_scale)
    ZV_FF_ENTRY(sws_freeContext)
    ZV_FF_ENTRY(swr_alloc_set_opts2)
    ZV_FF_ENTRY(swr_init)
    ZV_FF_ENTRY(swr_convert)
    ZV_FF_ENTRY(swr_free)
#undef ZV_FF_ENTRY
};
FfmpegApi ff;
int ff_loaded;
void* ff_libs[MOVIE_LIBRARY_COUNT];

// Also clears up after a partial load: handles that were never opened are null and skipped. The
// table is emptied because its pointers lead into the libraries just closed.
void ff_unload() {
    for (void*& lib : ff_libs) {
        if (lib) dlclose(lib);
        lib = nullptr;
    }
    ff = FfmpegApi{};
    ff_loaded = 0;
}

// Looks up one symbol and casts it to the slot's own type. A missing symbol leaves the slot as it
// was and returns 0, which ff_ready gathers with &=.
template <typename F>
int take(void* lib, const char* name, F* slot) {
    void* p = dlsym(lib, name);
    if (p) *slot = reinterpret_cast<F>(p);
    return p != nullptr;
}

enum { LIB_AVUTIL, LIB_AVCODEC, LIB_AVFORMAT, LIB_SWSCALE, LIB_SWRESAMPLE };

// 1 when every FFmpeg function the player calls is there. A library that is
// missing is logged and tried again at the next video; once all are loaded
// they stay.
int ff_ready() {
    if (ff_loaded) return 1;
    void** libs = ff_libs;
    int ok = 1;
    for (int i = 0; i < MOVIE_LIBRARY_COUNT && ok; i++) {
        // RTLD_NOW makes unresolved symbols fail here, where it can be logged, and not in the
        // middle of a video. RTLD_LOCAL keeps the names out of the global scope, so they are
        // reached through these handles.
        libs[i] = dlopen(movie_library_names[i], RTLD_NOW | RTLD_LOCAL);
        if (!libs[i]) {
            platform_log("ERR:SMK Could not load the video library ", movie_library_names[i], 0);
            ok = 0;
        }
    }
    if (ok) {
        void* avutil = libs[LIB_AVUTIL];
        ok &= take(avutil, "av_frame_alloc", &ff.av_frame_alloc);
        ok &= take(avutil, "av_frame_unref", &ff.av_frame_unref);
        ok &= take(avutil, "av_frame_free", &ff.av_frame_free);
        ok &= take(avutil, "av_rescale_q", &ff.av_rescale_q);
        ok &= take(avutil, "av_log_set_level", &ff.av_log_set_level);
        void* avcodec = libs[LIB_AVCODEC];
        ok &= take(avcodec, "avcodec_find_decoder", &ff.avcodec_find_decoder);
        ok &= take(avcodec, "avcodec_alloc_context3", &ff.avcodec_alloc_context3);
        ok &= take(avcodec, "avcodec_parameters_to_context", &ff.avcodec_parameters_to_context);
        ok &= take(avcodec, "avcodec_open2", &ff.avcodec_open2);
        ok &= take(avcodec, "avcodec_free_context", &ff.avcodec_free_context);
        ok &= take(avcodec, "avcodec_send_packet", &ff.avcodec_send_packet);
        ok &= take(avcodec, "avcodec_receive_frame", &ff.avcodec_receive_frame);
        ok &= take(avcodec, "av_packet_alloc", &ff.av_packet_alloc);
        ok &= take(avcodec, "av_packet_unref", &ff.av_packet_unref);
        ok &= take(avcodec, "av_packet_free", &ff.av_packet_free);
        void* avformat = libs[LIB_AVFORMAT];
        ok &= take(avformat, "avformat_open_input", &ff.avformat_open_input);
        ok &= take(avformat, "avformat_find_stream_info", &ff.avformat_find_stream_info);
        ok &= take(avformat, "av_find_best_stream", &ff.av_find_best_stream);
        ok &= take(avformat, "av_read_frame", &ff.av_read_frame);
        ok &= take(avformat, "avformat_close_input", &ff.avformat_close_input);
        void* swscale = libs[LIB_SWSCALE];
        ok &= take(swscale, "sws_getCachedContext", &ff.sws_getCachedContext);
        ok &= take(swscale, "sws_scale", &ff.sws_scale);
        ok &= take(swscale, "sws_freeContext", &ff.sws_freeContext);
        void* swresample = libs[LIB_SWRESAMPLE];
        ok &= take(swresample, "swr_alloc_set_opts2", &ff.swr_alloc_set_opts2);
        ok &= take(swresample, "swr_init", &ff.swr_init);
        ok &= take(swresample, "swr_convert", &ff.swr_convert);
        ok &= take(swresample, "swr_free", &ff.swr_free);
        if (!ok) platform_log("ERR:SMK The video libraries lack a function the player needs.", nullptr, 0);
    }
    // All or nothing: one missing library or function drops the ones already opened, so ff_loaded
    // never stands for a half-filled table.
    if (!ok) ff_unload();
    ff_loaded = ok;
    return ok;
}

constexpr int32_t MOVIE_AUDIO_RATE = 22050;
// The most sample pairs one swr_convert call may write; movie_audio_out holds two 16-bit values
// for each.
constexpr int32_t MOVIE_AUDIO_FRAMES = 8192;
// About four seconds of the video's sound ahead of the mixer.
constexpr uint32_t MOVIE_RING_BYTES = MOVIE_AUDIO_RATE * 4 * 4;

AVFormatContext* movie_format;
AVCodecContext* movie_video;
AVCodecContext* movie_audio;
int movie_video_stream = -1;
int movie_audio_stream = -1;
SwsContext* movie_scaler;
SwrContext* movie_resampler;
AVFrame* movie_frame;
AVPacket* movie_packet;
int movie_flushed;
int movie_rgb565;
// Rows are packed at the current picture's width, not at MOVIE_MAX_WIDTH: pixel (x, y) is at y *
// movie_w + x. Both converters and movie_to_buffer rely on this.
uint16_t movie_pixels[MOVIE_MAX_WIDTH * MOVIE_MAX_HEIGHT];
int32_t movie_w, movie_h;
int32_t movie_frames_shown;
// When the held picture is due, in milliseconds after movie_start_ms.
int64_t movie_due_ms;
int64_t movie_first_pts;
uint32_t movie_start_ms;
int16_t movie_audio_out[2 * MOVIE_AUDIO_FRAMES];

// Returns an opened decoder that the caller must free, or null. On failure avcodec_free_context
// sets ctx to null itself, so the shared return at the end serves both cases.
AVCodecContext* open_decoder(int stream) {
    const AVCodecParameters* par = movie_format->streams[stream]->codecpar;
    const AVCodec* codec = ff.avcodec_find_decoder(par->codec_id);
    if (!codec) return nullptr;
    AVCodecContext* ctx = ff.avcodec_alloc_context3(codec);
    if (!ctx) return nullptr;
    if (ff.avcodec_parameters_to_context(ctx, par) < 0 || ff.avcodec_open2(ctx, codec, nullptr) < 0)
        ff.avcodec_free_context(&ctx);
    return ctx;
}

// Decodes one sound packet and passes on every frame it yields. Errors are silent, so a damaged
// packet costs some sound but does not stop the picture.
void send_sound(const AVPacket* packet) {
    if (!movie_audio || ff.avcodec_send_packet(movie_audio, packet) < 0) return;
    AVFrame* frame = ff.av_frame_alloc();
    if (!frame) return;
    while (ff.avcodec_receive_frame(movie_audio, frame) == 0) {
        uint8_t* out = reinterpret_cast<uint8_t*>(movie_audio_out);
        const uint8_t** in = const_cast<const uint8_t**>(frame->extended_data);
        int got = ff.swr_convert(movie_resampler, &out, MOVIE_AUDIO_FRAMES, in, frame->nb_samples);
        // What does not fit into the ring now is dropped: the picture leads.
        while (got > 0) {
            // Two channels of 16 bits make 4 bytes per sample pair: 1000 converted pairs are 4000
            // bytes.
            mixer_ring_write(MIXER_RING_VIDEO, out, uint32_t(got) * 4);
            // With null input the resampler hands out what it still holds, so output beyond 8192
            // pairs comes in further rounds until it returns 0.
            got = ff.swr_convert(movie_resampler, &out, MOVIE_AUDIO_FRAMES, nullptr, 0);
        }
        ff.av_frame_unref(frame);
    }
    ff.av_frame_free(&frame);
}

// On 0 the decoder and resampler may be left half made; movie_open frees them and goes on without
// sound.
int open_sound() {
    movie_audio = open_decoder(movie_audio_stream);
    if (!movie_audio) return 0;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (ff.swr_alloc_set_opts2(&movie_resampler, &stereo, AV_SAMPLE_FMT_S16, MOVIE_AUDIO_RATE,
                            &movie_audio->ch_layout, movie_audio->sample_fmt, movie_audio->sample_rate,
                            0, nullptr) < 0 ||
        ff.swr_init(movie_resampler) < 0)
        return 0;
    // Must describe exactly what the resampler puts out: stereo, 16 bits, 4 bytes per pair, and so
    // 22050 * 4 = 88200 bytes a second.
    WavFormat ring{1, 2, uint32_t(MOVIE_AUDIO_RATE), uint32_t(MOVIE_AUDIO_RATE) * 4, 4, 16, 0};
    if (!mixer_ring_setup(MIXER_RING_VIDEO, ring, MOVIE_RING_BYTES)) return 0;
    mixer_ring_play(MIXER_RING_VIDEO);
    return 1;
}

// A Smacker frame's palette indices, each looked up in its own palette and
// cut to the back buffer's format: the colours stay exact, where the scaler's
// way through YUV would shift and dither them.
void take_palette_frame(const AVFrame* f) {
    // For PAL8 frames FFmpeg keeps the 256 palette entries in data[1], each a native 32-bit value
    // with red in bits 16 to 23.
    const uint32_t* palette = reinterpret_cast<const uint32_t*>(f->data[1]);
    uint16_t lookup[256];
    for (int i = 0; i < 256; i++) {
        const uint32_t c = palette[i];
        const uint32_t r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
        // Low bits are cut, not rounded. Colour 0xFF8040 gives 31, 32, 8 and so 0xFC08 in 565; in
        // 555 green keeps only five bits, giving 31, 16, 8 and 0x7E08.
        lookup[i] = movie_rgb565 ? uint16_t((r >> 3) << 11 | (g >> 2) << 5 | b >> 3)
                                 : uint16_t((r >> 3) << 10 | (g >> 3) << 5 | b >> 3);
    }
    for (int32_t y = 0; y < f->height; y++) {
        // linesize may be wider than the picture, so source rows step by it while the destination
        // stays packed.
        const uint8_t* src = f->data[0] + int64_t(y) * f->linesize[0];
        uint16_t* dst = movie_pixels + int64_t(y) * f->width;
        for (int32_t x = 0; x < f->width; x++) dst[x] = lookup[src[x]];
    }
}

int take_scaled_frame(const AVFrame* f) {
    AVPixelFormat want = movie_rgb565 ? AV_PIX_FMT_RGB565LE : AV_PIX_FMT_RGB555LE;
    // The cached context is reused while size and formats stay the same and replaced when they
    // change, so the result must be stored back. Source and target sizes are equal, so SWS_POINT
    // only has to convert the format.
    movie_scaler = ff.sws_getCachedContext(movie_scaler, f->width, f->height, AVPixelFormat(f->format), f->width,
                                        f->height, want, SWS_POINT, nullptr, nullptr, nullptr);
    if (!movie_scaler) return 0;
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(movie_pixels), nullptr, nullptr, nullptr};
    int dst_pitch[4] = {f->width * 2, 0, 0, 0};
    ff.sws_scale(movie_scaler, f->data, f->linesize, 0, f->height, dst, dst_pitch);
    return 1;
}

// Converts the decoded frame into movie_pixels; 0 for a frame of a size we
// do not hold.
int take_frame(const AVFrame* f) {
    // This check guards the fixed movie_pixels array and must come before either converter writes
    // to it. Frame sizes are tested each time because they may differ from those in the file's
    // header.
    if (f->width <= 0 || f->height <= 0 || f->width > MOVIE_MAX_WIDTH || f->height > MOVIE_MAX_HEIGHT) return 0;
    if (f->format == AV_PIX_FMT_PAL8 && f->data[1]) {
        take_palette_frame(f);
    } else if (!take_scaled_frame(f)) {
        return 0;
    }
    movie_w = f->width;
    movie_h = f->height;
    const AVStream* st = movie_format->streams[movie_video_stream];
    int64_t pts = f->best_effort_timestamp;
    // Without a timestamp the time follows from the picture's number and the average rate, or 15 a
    // second if that is unknown: picture 3 is due at 3 * 1000 / 15 = 200 ms.
    if (pts == AV_NOPTS_VALUE) {
        AVRational rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : AVRational{15, 1};
        movie_due_ms = ff.av_rescale_q(movie_frames_shown, av_inv_q(rate), AVRational{1, 1000});
    } else {
        // The first timestamp becomes zero, so a stream that starts at a later time does not delay
        // its first picture.
        if (movie_first_pts == AV_NOPTS_VALUE) movie_first_pts = pts;
        movie_due_ms = ff.av_rescale_q(pts - movie_first_pts, st->time_base, AVRational{1, 1000});
    }
    return 1;
}

// Reads packets until the next picture: 1, or 0 at the end or on a bad frame.
int decode_next() {
    for (;;) {
        // The decoder is asked before more is read, since it may still hold pictures from earlier
        // packets. EAGAIN means it needs another packet; any other error, the end of the stream
        // included, ends the search.
        int r = ff.avcodec_receive_frame(movie_video, movie_frame);
        if (r == 0) {
            int ok = take_frame(movie_frame);
            ff.av_frame_unref(movie_frame);
            return ok;
        }
        if (r != AVERROR(EAGAIN)) return 0;
        if (movie_flushed) return 0;
        if (ff.av_read_frame(movie_format, movie_packet) < 0) {
            // A null packet tells the decoder that no more will come, so it releases the pictures
            // it held back. movie_flushed then stops the loop from reading past the end again.
            ff.avcodec_send_packet(movie_video, nullptr);
            movie_flushed = 1;
            continue;
        }
        // A send error is not checked: the next receive asks for more data and a damaged packet is
        // passed over.
        if (movie_packet->stream_index == movie_video_stream) ff.avcodec_send_packet(movie_video, movie_packet);
        else if (movie_packet->stream_index == movie_audio_stream) send_sound(movie_packet);
        ff.av_packet_unref(movie_packet);
    }
}

// Smacker's header and frame-size table, checked before FFmpeg sees the
// file: FFmpeg would allocate what a damaged header claims (tables for 16
// million frames, trees of 256 MB) and start on a file whose frames are cut
// off. 1 when the sizes are ones we play and the frames the table lists are
// all in the file.
int smacker_whole(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return 0;
    uint8_t head[104];
    int ok = std::fread(head, 1, sizeof head, f) == sizeof head;
    auto u32 = [&](int at) {
        return uint32_t(head[at]) | uint32_t(head[at + 1]) << 8 | uint32_t(head[at + 2]) << 16 |
               uint32_t(head[at + 3]) << 24;
    };
    // The largest tree a frame of 16-bit values can need, with its cache slots.
    constexpr uint32_t TREE_SIZE_MAX = 4u * (2u * 65536u + 2u);
    // At most an hour at 100 frames a second: far past any video of ours.
    constexpr uint32_t FRAMES_MAX = 360000;
    // Stays 0 if seeking or ftell fails, and the data_at test below then rejects the file.
    uint64_t file_size = 0;
    if (ok && std::fseek(f, 0, SEEK_END) == 0) {
        const long end = std::ftell(f);
        file_size = end > 0 ? uint64_t(end) : 0;
    }
    if (ok) {
        ok = head[0] == 'S' && head[1] == 'M' && head[2] == 'K' && (head[3] == '2' || head[3] == '4');
        const uint32_t width = u32(0x04), height = u32(0x08), frames = u32(0x0C), trees = u32(0x34);
        ok = ok && width >= 4 && height >= 4 && width <= uint32_t(MOVIE_MAX_WIDTH) && height <= uint32_t(MOVIE_MAX_HEIGHT);
        ok = ok && frames >= 1 && frames <= FRAMES_MAX;
        for (int t = 0; t < 4 && ok; t++) ok = u32(0x38 + 4 * t) <= TREE_SIZE_MAX;
        // Bit 0 of the word at 0x14 adds one more entry to the table beyond the stated frame
        // count.
        const uint64_t count = uint64_t(frames) + (u32(0x14) & 1);
        // The frame data starts after the header, five bytes of tables per entry and the trees.
        // With 100 frames, the bit set and 2000 bytes of trees that is 104 + 505 + 2000 = 2609.
        const uint64_t data_at = 104 + 5 * count + uint64_t(trees);
        ok = ok && data_at <= file_size && std::fseek(f, 104, SEEK_SET) == 0;
        uint64_t total = 0;
        for (uint64_t k = 0; k < count && ok; k++) {
            uint8_t e[4];
            ok = std::fread(e, 1, 4, f) == 4;
            // The two lowest bits of an entry are not part of the size and are masked off: 0x1003
            // counts as 0x1000 bytes. The 64-bit total cannot overflow with at most 360001
            // entries.
            total += (uint32_t(e[0]) | uint32_t(e[1]) << 8 | uint32_t(e[2]) << 16 | uint32_t(e[3]) << 24) & ~3u;
        }
        // The subtraction cannot wrap, because data_at <= file_size was checked before the loop.
        ok = ok && total <= file_size - data_at;
    }
    std::fclose(f);
    return ok;
}

// 1 for a name ending in ".smk", in any case.
int named_smacker(const char* path) {
    const size_t n = std::strlen(path);
    // The length test comes first, as n - 4 would wrap for a shorter name. Setting bit 0x20 turns
    // a capital letter into its small one.
    return n >= 4 && path[n - 4] == '.' && (path[n - 3] | 0x20) == 's' && (path[n - 2] | 0x20) == 'm' &&
           (path[n - 1] | 0x20) == 'k';
}

}  // namespace

// Returns 1 with the first picture already decoded. Any video open before is closed even if the
// new one fails, and each failure leaves no video open.
int movie_open(const char* path, int rgb565, int with_sound) {
    movie_close();
    // A missing file (the kit ships no start-up videos) fails here, before
    // the video libraries are loaded for nothing.
    if (!path || access(path, R_OK) != 0) return 0;
    if (named_smacker(path) && !smacker_whole(path)) {
        platform_log("ERR:SMK Not a whole Smacker file, or sizes past what is played: ", path, 0);
        return 0;
    }
    if (!ff_ready()) return 0;
    ff.av_log_set_level(AV_LOG_QUIET);
    // On failure FFmpeg frees the context and leaves movie_format null, so there is nothing to
    // close here.
    if (ff.avformat_open_input(&movie_format, path, nullptr, nullptr) < 0) return 0;
    if (ff.avformat_find_stream_info(movie_format, nullptr) < 0) {
        movie_close();
        return 0;
    }
    movie_video_stream = ff.av_find_best_stream(movie_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    movie_audio_stream = with_sound ? ff.av_find_best_stream(movie_format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) : -1;
    if (movie_video_stream < 0 || !(movie_video = open_decoder(movie_video_stream))) {
        movie_close();
        return 0;
    }
    // A video without a usable sound track plays silent.
    if (movie_audio_stream >= 0 && !open_sound()) {
        // Freeing sets movie_audio to null, which makes send_sound ignore packets and tells
        // movie_close that no ring is playing.
        ff.avcodec_free_context(&movie_audio);
        ff.swr_free(&movie_resampler);
        movie_audio_stream = -1;
    }
    movie_frame = ff.av_frame_alloc();
    movie_packet = ff.av_packet_alloc();
    // These must be set before decode_next, which converts and times the first picture with them.
    movie_rgb565 = rgb565;
    movie_flushed = 0;
    movie_frames_shown = 0;
    movie_first_pts = AV_NOPTS_VALUE;
    if (!movie_frame || !movie_packet || !decode_next()) {
        movie_close();
        return 0;
    }
    // The clock starts only after the first picture is ready, so the time spent loading does not
    // make the video begin late.
    movie_start_ms = clock_ms();
    return 1;
}

// May be called at any time and more than once, also on a half-opened video: the FFmpeg calls
// accept null or are guarded.
void movie_close() {
    // Has to come before the decoder is freed, since movie_audio is the only sign that the ring
    // was started.
    if (movie_audio) mixer_ring_stop(MIXER_RING_VIDEO);
    movie_video_stream = movie_audio_stream = -1;
    movie_w = movie_h = 0;
    if (!ff_loaded) return;  // nothing of FFmpeg's was ever made
    ff.avcodec_free_context(&movie_video);
    ff.avcodec_free_context(&movie_audio);
    if (movie_format) ff.avformat_close_input(&movie_format);
    ff.sws_freeContext(movie_scaler);
    // sws_freeContext takes the pointer by value and cannot clear it, unlike the other free calls
    // here.
    movie_scaler = nullptr;
    ff.swr_free(&movie_resampler);
    ff.av_frame_free(&movie_frame);
    ff.av_packet_free(&movie_packet);
}

// The video is closed first because closing calls through the table that ff_unload empties.
void movie_libraries_unload() {
    movie_close();
    ff_unload();
}

// Stays 1 after the last picture, until movie_close.
int movie_is_open() { return movie_format != nullptr; }

// Returns 1 once the held picture is due and 0 before that, without blocking. The unsigned
// difference survives a wrap of the clock: from 0xFFFFFFF0 to 0x10 is 32 ms.
int movie_wait() {
    if (!movie_format) return 0;
    return int64_t(uint32_t(clock_ms() - movie_start_ms)) >= movie_due_ms;
}

// Copies the picture with its top left corner at (x, y), clipped to the buffer. pitch is in bytes,
// and width is cut to what a row holds.
void movie_to_buffer(uint16_t* pixels, int32_t pitch, int32_t width, int32_t height, int32_t x, int32_t y) {
    if (!movie_format || !pixels || pitch < 2) return;
    if (width > pitch / 2) width = pitch / 2;
    // left, top, right and bottom are in picture coordinates. A 320-wide picture at x = -10 starts
    // at column 10; at x = 500 in a 640-wide buffer it ends at column 140.
    int32_t left = x < 0 ? -x : 0, top = y < 0 ? -y : 0;
    int32_t right = movie_w, bottom = movie_h;
    if (int64_t(x) + right > width) right = width - x;
    if (int64_t(y) + bottom > height) bottom = height - y;
    if (left >= right || top >= bottom) return;
    for (int32_t row = top; row < bottom; row++) {
        uint16_t* dst = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + int64_t(y + row) * pitch);
        const uint16_t* src = movie_pixels + int64_t(row) * movie_w;
        for (int32_t col = left; col < right; col++) dst[x + col] = src[col];
    }
}

// The number goes up before decoding because take_frame times pictures without timestamps by it.
// On 0 the video stays open, and the caller has to close it.
int movie_next_frame() {
    if (!movie_format) return 0;
    movie_frames_shown++;
    return decode_next();
}

int32_t movie_width() { return movie_w; }
int32_t movie_height() { return movie_h; }
// Counts from 0 for the picture movie_open decoded, and also moves on when movie_next_frame finds
// no further picture.
int32_t movie_frame_number() { return movie_frames_shown; }
