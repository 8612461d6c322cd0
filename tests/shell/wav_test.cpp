/*
 * Feeds the WAV reader small files built byte by byte and checks its result codes, sizes and log
 * lines. wav_load does the whole job in one call, while streaming takes wav_open, wav_start_data,
 * wav_read as often as needed and then wav_close. Each test writes into its own TestDir, so
 * status.txt holds only what that test caused.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/wav.h"
#include "test_dir.h"
#include "wav_fixture.h"

namespace {

// 16-bit mono, so one sample frame is two bytes; the expected sizes in the table follow from that.
std::string fmt16() { return wav_chunk("fmt ", wav_fmt_body(1, 1, 22050, 16)); }
std::string zero_block() {
    std::string body = wav_fmt_body(1, 1, 22050, 16);
    // Bytes 12 and 13 of a fmt body are the block align, after the tag (2), channels (2), rate (4)
    // and byte rate (4).
    body[12] = body[13] = 0;
    return body;
}
std::string data(size_t n) { return wav_chunk("data", std::string(n, '\x11')); }

// When wav_open fails with any code in the table, wav_load gives 1. A load_error of 2 means the
// file opens but holds no whole frame of data.
struct WavCase {
    const char* what;
    std::string bytes;
    int open_error;      // wav_open's result
    int load_error;      // wav_load's result
    uint32_t data_size;  // when loaded
    int logged;          // a refusal line in status.txt
};

// A torn frame is dropped: 7 bytes of two-byte frames load as 6, and 1 byte loads as nothing. The
// three-byte LIST chunk is followed by a pad byte, which the reader must skip to find the next
// chunk header.
std::vector<WavCase> wav_cases() {
    return {
        {"plain 16-bit mono", wav_riff(fmt16() + data(8)), 0, 0, 8, 0},
        {"8-bit stereo", wav_pcm(2, 11025, 8, {1, 2, 3, 4}), 0, 0, 4, 0},
        {"list chunk and odd pad before data",
         wav_riff(fmt16() + wav_chunk("LIST", "abc") + data(6)), 0, 0, 6, 0},
        {"data before fmt", wav_riff(data(4) + fmt16()), 0, 0, 4, 0},
        {"torn last frame is cut", wav_riff(fmt16() + data(7)), 0, 0, 6, 0},
        {"fmt with extra bytes", wav_riff(wav_chunk("fmt ", wav_fmt_body(1, 1, 22050, 16) + wav_u16(0)) + data(2)),
         0, 0, 2, 0},
        {"empty file", "", 2, 1, 0, 1},
        {"only a header", "RIFF", 2, 1, 0, 1},
        {"big-endian container", "RIFX" + wav_u32(4) + "WAVE", 2, 1, 0, 1},
        {"not a wave", "RIFF" + wav_u32(4) + "AVI ", 3, 1, 0, 1},
        {"riff size beyond the file", wav_riff(fmt16() + data(8), 1000), 6, 1, 0, 1},
        {"data size lying", wav_riff(fmt16() + wav_chunk("data", "abcd", 0x7FFFFFF0)), 6, 1, 0, 1},
        {"chunk size of all ones", wav_riff(fmt16() + wav_chunk("junk", "", 0xFFFFFFFF)), 6, 1, 0, 1},
        {"fmt too short", wav_riff(wav_chunk("fmt ", std::string(12, '\1')) + data(2)), 5, 1, 0, 1},
        {"no fmt chunk", wav_riff(data(8)), 4, 1, 0, 1},
        {"zero block align", wav_riff(wav_chunk("fmt ", zero_block()) + data(2)),
         7, 1, 0, 1},
        {"zero channels", wav_riff(wav_chunk("fmt ", wav_fmt_body(1, 0, 22050, 16, 2)) + data(2)), 7, 1, 0, 1},
        {"no data chunk", wav_riff(fmt16()), 0, 2, 0, 1},
        {"zero-length data", wav_riff(fmt16() + data(0)), 0, 2, 0, 1},
        {"data shorter than one frame", wav_riff(fmt16() + data(1)), 0, 2, 0, 1},
    };
}

TEST(Wav, GoodAndHostileFiles) {
    for (const WavCase& c : wav_cases()) {
        SCOPED_TRACE(c.what);
        TestDir dir;
        test_write_file("wavs/t.wav", c.bytes);
        WavFile file;
        WavFormat format;
        // The file was written as wavs/t.wav, so the lookup must take backslashes and ignore case.
        EXPECT_EQ(wav_open("wavs\\T.WAV", &file, &format), c.open_error);
        EXPECT_EQ(file.fd >= 0, c.open_error == 0);
        // Called after failed opens too, when fd is negative.
        wav_close(&file);
        uint8_t dest[64];
        std::memset(dest, 0xEE, sizeof dest);
        // Starts at a value no case expects, so a failed load is seen to set it to 0.
        uint32_t size = 99;
        EXPECT_EQ(wav_load("wavs\\t.wav", &size, &format, dest, 32), c.load_error);
        EXPECT_EQ(size, c.load_error ? 0u : c.data_size);
        EXPECT_EQ(dest[32], 0xEE);  // never past the capacity
        std::string log = test_read_file("status.txt");
        EXPECT_EQ(log.find("ERR:WAV") != std::string::npos, c.logged != 0) << log;
    }
}

TEST(Wav, MissingFileIsNotLoggedByTheReader) {
    TestDir dir;
    WavFile file;
    WavFormat format;
    EXPECT_EQ(wav_open("wavs\\none.wav", &file, &format), 1);
    EXPECT_EQ(test_read_file("status.txt"), "");
}

TEST(Wav, FallsBackToTheDiscFolder) {
    TestDir dir;
    test_write_file("cd/wavs/disc.wav", wav_pcm(1, 22050, 16, {5, 6}));
    uint8_t dest[8];
    uint32_t size = 0;
    WavFormat format;
    // The file exists only under cd, and the name passed does not mention that folder.
    EXPECT_EQ(wav_load("wavs\\Disc.wav", &size, &format, dest, sizeof dest), 0);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(dest[0], 5);
}

TEST(Wav, LoadRefusesDataLargerThanTheDestination) {
    TestDir dir;
    test_write_file("big.wav", wav_riff(fmt16() + data(40)));
    uint8_t dest[16];
    uint32_t size = 0;
    WavFormat format;
    // 40 bytes do not fit in 16, and the load is refused with its own code, 3, rather than cut
    // short.
    EXPECT_EQ(wav_load("big.wav", &size, &format, dest, sizeof dest), 3);
}

TEST(Wav, ReadsInPartsAndRewinds) {
    TestDir dir;
    // 8-bit WAV samples are unsigned with 128 as silence, so 0, 256 and 512 are stored as 128, 129
    // and 130.
    test_write_file("s.wav", wav_pcm(1, 8000, 8, {0, 256, 512, 768, 1024}));
    WavFile file;
    WavFormat format;
    ASSERT_EQ(wav_open("s.wav", &file, &format), 0);
    ASSERT_EQ(wav_start_data(&file), 0);
    uint8_t out[8];
    uint32_t count = 0;
    EXPECT_EQ(wav_read(&file, 3, out, &count), 0);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(out[2], 130);
    // Only two of the five bytes are left. A short read, and then an empty one, still return 0, so
    // a caller must look at count to find the end.
    EXPECT_EQ(wav_read(&file, 8, out, &count), 0);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(wav_read(&file, 8, out, &count), 0);
    EXPECT_EQ(count, 0u);
    // Starting the data again goes back to the first sample.
    ASSERT_EQ(wav_start_data(&file), 0);
    EXPECT_EQ(wav_read(&file, 1, out, &count), 0);
    EXPECT_EQ(out[0], 128);
    wav_close(&file);
}

struct FormatCase {
    uint16_t tag, channels, bits;
    uint32_t rate;
    int playable;
};

// The refused rows differ in tag, sample width, channel count or rate; 48000 is accepted, 96000
// and 1000 are not.
TEST(Wav, PlayableFormats) {
    const FormatCase cases[] = {
        {1, 1, 8, 22050, 1}, {1, 2, 16, 44100, 1}, {1, 2, 16, 48000, 1}, {2, 1, 4, 22050, 0},
        {1, 1, 24, 22050, 0}, {1, 3, 16, 22050, 0}, {1, 1, 16, 96000, 0}, {1, 1, 16, 1000, 0},
    };
    for (const FormatCase& c : cases) {
        // WavFormat takes the rate third, unlike FormatCase. The cast is needed because braces do
        // not allow the int product to narrow.
        WavFormat f{c.tag, c.channels, c.rate, 0, uint16_t(c.channels * c.bits / 8), c.bits, 0};
        EXPECT_EQ(wav_format_playable(f), c.playable) << c.tag << " " << c.channels << " " << c.bits;
    }
}

}  // namespace
