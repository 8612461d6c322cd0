#include "platform/video.h"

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

namespace {

constexpr int32_t MOVIE_AUDIO_RATE = 22050;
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
uint16_t movie_pixels[MOVIE_MAX_WIDTH * MOVIE_MAX_HEIGHT];
int32_t movie_w, movie_h;
int32_t movie_frames_shown;
int64_t movie_due_ms;
int64_t movie_first_pts;
uint32_t movie_start_ms;
int16_t movie_audio_out[2 * MOVIE_AUDIO_FRAMES];

AVCodecContext* open_decoder(int stream) {
    const AVCodecParameters* par = movie_format->streams[stream]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    if (!codec) return nullptr;
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    if (!ctx) return nullptr;
    if (avcodec_parameters_to_context(ctx, par) < 0 || avcodec_open2(ctx, codec, nullptr) < 0)
        avcodec_free_context(&ctx);
    return ctx;
}

void send_sound(const AVPacket* packet) {
    if (!movie_audio || avcodec_send_packet(movie_audio, packet) < 0) return;
    AVFrame* frame = av_frame_alloc();
    if (!frame) return;
    while (avcodec_receive_frame(movie_audio, frame) == 0) {
        uint8_t* out = reinterpret_cast<uint8_t*>(movie_audio_out);
        const uint8_t** in = const_cast<const uint8_t**>(frame->extended_data);
        int got = swr_convert(movie_resampler, &out, MOVIE_AUDIO_FRAMES, in, frame->nb_samples);
        // What does not fit into the ring now is dropped: the picture leads.
        while (got > 0) {
            mixer_ring_write(MIXER_RING_VIDEO, out, uint32_t(got) * 4);
            got = swr_convert(movie_resampler, &out, MOVIE_AUDIO_FRAMES, nullptr, 0);
        }
        av_frame_unref(frame);
    }
    av_frame_free(&frame);
}

int open_sound() {
    movie_audio = open_decoder(movie_audio_stream);
    if (!movie_audio) return 0;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&movie_resampler, &stereo, AV_SAMPLE_FMT_S16, MOVIE_AUDIO_RATE,
                            &movie_audio->ch_layout, movie_audio->sample_fmt, movie_audio->sample_rate,
                            0, nullptr) < 0 ||
        swr_init(movie_resampler) < 0)
        return 0;
    WavFormat ring{1, 2, uint32_t(MOVIE_AUDIO_RATE), uint32_t(MOVIE_AUDIO_RATE) * 4, 4, 16, 0};
    if (!mixer_ring_setup(MIXER_RING_VIDEO, ring, MOVIE_RING_BYTES)) return 0;
    mixer_ring_play(MIXER_RING_VIDEO);
    return 1;
}

// Converts the decoded frame into movie_pixels; 0 for a frame of a size we
// do not hold.
int take_frame(const AVFrame* f) {
    if (f->width <= 0 || f->height <= 0 || f->width > MOVIE_MAX_WIDTH || f->height > MOVIE_MAX_HEIGHT) return 0;
    AVPixelFormat want = movie_rgb565 ? AV_PIX_FMT_RGB565LE : AV_PIX_FMT_RGB555LE;
    movie_scaler = sws_getCachedContext(movie_scaler, f->width, f->height, AVPixelFormat(f->format), f->width,
                                        f->height, want, SWS_POINT, nullptr, nullptr, nullptr);
    if (!movie_scaler) return 0;
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(movie_pixels), nullptr, nullptr, nullptr};
    int dst_pitch[4] = {f->width * 2, 0, 0, 0};
    sws_scale(movie_scaler, f->data, f->linesize, 0, f->height, dst, dst_pitch);
    movie_w = f->width;
    movie_h = f->height;
    const AVStream* st = movie_format->streams[movie_video_stream];
    int64_t pts = f->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) {
        AVRational rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : AVRational{15, 1};
        movie_due_ms = av_rescale_q(movie_frames_shown, av_inv_q(rate), AVRational{1, 1000});
    } else {
        if (movie_first_pts == AV_NOPTS_VALUE) movie_first_pts = pts;
        movie_due_ms = av_rescale_q(pts - movie_first_pts, st->time_base, AVRational{1, 1000});
    }
    return 1;
}

// Reads packets until the next picture: 1, or 0 at the end or on a bad frame.
int decode_next() {
    for (;;) {
        int r = avcodec_receive_frame(movie_video, movie_frame);
        if (r == 0) {
            int ok = take_frame(movie_frame);
            av_frame_unref(movie_frame);
            return ok;
        }
        if (r != AVERROR(EAGAIN)) return 0;
        if (movie_flushed) return 0;
        if (av_read_frame(movie_format, movie_packet) < 0) {
            avcodec_send_packet(movie_video, nullptr);
            movie_flushed = 1;
            continue;
        }
        if (movie_packet->stream_index == movie_video_stream) avcodec_send_packet(movie_video, movie_packet);
        else if (movie_packet->stream_index == movie_audio_stream) send_sound(movie_packet);
        av_packet_unref(movie_packet);
    }
}

}  // namespace

int movie_open(const char* path, int rgb565, int with_sound) {
    movie_close();
    av_log_set_level(AV_LOG_QUIET);
    if (avformat_open_input(&movie_format, path, nullptr, nullptr) < 0) return 0;
    if (avformat_find_stream_info(movie_format, nullptr) < 0) {
        movie_close();
        return 0;
    }
    movie_video_stream = av_find_best_stream(movie_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    movie_audio_stream = with_sound ? av_find_best_stream(movie_format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) : -1;
    if (movie_video_stream < 0 || !(movie_video = open_decoder(movie_video_stream))) {
        movie_close();
        return 0;
    }
    // A video without a usable sound track plays silent.
    if (movie_audio_stream >= 0 && !open_sound()) {
        avcodec_free_context(&movie_audio);
        swr_free(&movie_resampler);
        movie_audio_stream = -1;
    }
    movie_frame = av_frame_alloc();
    movie_packet = av_packet_alloc();
    movie_rgb565 = rgb565;
    movie_flushed = 0;
    movie_frames_shown = 0;
    movie_first_pts = AV_NOPTS_VALUE;
    if (!movie_frame || !movie_packet || !decode_next()) {
        movie_close();
        return 0;
    }
    movie_start_ms = clock_ms();
    return 1;
}

void movie_close() {
    if (movie_audio) mixer_ring_stop(MIXER_RING_VIDEO);
    avcodec_free_context(&movie_video);
    avcodec_free_context(&movie_audio);
    if (movie_format) avformat_close_input(&movie_format);
    sws_freeContext(movie_scaler);
    movie_scaler = nullptr;
    swr_free(&movie_resampler);
    av_frame_free(&movie_frame);
    av_packet_free(&movie_packet);
    movie_video_stream = movie_audio_stream = -1;
    movie_w = movie_h = 0;
}

int movie_is_open() { return movie_format != nullptr; }

int movie_wait() {
    if (!movie_format) return 0;
    return int64_t(uint32_t(clock_ms() - movie_start_ms)) >= movie_due_ms;
}

void movie_to_buffer(uint16_t* pixels, int32_t pitch, int32_t width, int32_t height, int32_t x, int32_t y) {
    if (!movie_format || !pixels || pitch < 2) return;
    if (width > pitch / 2) width = pitch / 2;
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

int movie_next_frame() {
    if (!movie_format) return 0;
    movie_frames_shown++;
    return decode_next();
}

int32_t movie_width() { return movie_w; }
int32_t movie_height() { return movie_h; }
int32_t movie_frame_number() { return movie_frames_shown; }
