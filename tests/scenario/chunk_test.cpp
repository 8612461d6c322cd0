/*
 * Exercises the chunk reader and writer by building blocks of bytes, packing them into a size
 * field plus body, and unpacking them again. The same buffers also go through StormLib in both
 * directions, so the body has to be a stream that both sides understand, not just one that
 * round-trips here. A position cursor carries the result of each call: it moves past the chunk on
 * success and stays put on refusal. Damaged chunks are made by editing a good one, and the tests
 * that read the log or use files create a TestDir first.
 */
#include <gtest/gtest.h>

#include <StormLib.h>

#include <cstring>
#include <string>
#include <vector>

#include "fuzz_seed.h"
#include "platform/pkware.h"
#include "scenario/chunk.h"
#include "test_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A xorshift generator keeps one byte of each step, so the same seed gives the same bytes in each
// run. The seed must not be 0, because shifts and xors of 0 stay 0 and the block would be all
// zeros.
Bytes noise(size_t n, uint32_t s) {
    Bytes b(n);
    for (auto& v : b) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        v = static_cast<uint8_t>(s);
    }
    return b;
}

// Repeats every 486 bytes: 162 bytes counting i % 7, then 324 zeros. Byte 161 holds 161 % 7 = 0,
// byte 163 is in the zero run, and byte 487 holds 487 % 7 = 4.
Bytes tiles(size_t n) {
    Bytes b(n);
    for (size_t i = 0; i < n; i++) b[i] = static_cast<uint8_t>((i / 162) % 3 == 0 ? i % 7 : 0);
    return b;
}

// Copies the first four bytes in the machine's own byte order; the file must hold at least four.
uint32_t stored_size(const Bytes& file) {
    uint32_t v = 0;
    std::memcpy(&v, file.data(), 4);
    return v;
}

struct WriteCase {
    const char* name;
    Bytes block;
    bool raw;        // stored behind 0x80000000
    int log_lines;   // lines written to status.txt
};

TEST(Chunk, BlocksRoundTripImplodedOrRaw) {
    std::vector<WriteCase> cases = {
        {"empty", {}, true, 2},
        {"one byte", {9}, true, 2},
        {"26244 zero bytes", Bytes(26244, 0), false, 0},
        {"tile grid", tiles(52488), false, 0},
        {"random", noise(10000, 3), true, 2},
        {"600000 bytes", tiles(600000), false, 0},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestDir dir;
        // The 16 spare bytes leave room for the 4-byte size field even when the body is stored
        // raw: the 10000-byte block needs 10004 of 10016.
        Bytes file(c.block.size() + 16, 0xEE);
        size_t pos = 0;
        ASSERT_EQ(chunk_write(file.data(), file.size(), &pos, c.block.data(), c.block.size()), 1);
        file.resize(pos);
        uint32_t stored = stored_size(file);
        if (c.raw) {
            EXPECT_EQ(stored, CHUNK_RAW);
            EXPECT_EQ(pos, 4 + c.block.size());
            EXPECT_TRUE(Bytes(file.begin() + 4, file.end()) == c.block);
        } else {
            EXPECT_EQ(stored, pos - 4);
            // Demands real shrinking, not merely a flag: 26244 zeros must pack into fewer than 262
            // + 10 = 272 bytes.
            EXPECT_LT(stored, c.block.size() / 100 + 10);
            // What we store is what StormLib's explode reads.
            Bytes theirs(c.block.size());
            // StormLib takes the output capacity through n and puts the expanded length back
            // there.
            int n = int(theirs.size());
            ASSERT_TRUE(SCompExplode(theirs.data(), &n, file.data() + 4, int(stored)));
            EXPECT_TRUE(theirs == c.block);
        }
        // Cases that log come before cases that must not, so the empty-log check also relies on
        // each pass having its own TestDir.
        std::string log = test_read_file("status.txt");
        if (c.log_lines) {
            EXPECT_NE(log.find("ERR:COMP2 Out of buffer space."), std::string::npos);
            EXPECT_NE(log.find("ERR:COMP Error occurred while compressing."), std::string::npos);
        } else {
            EXPECT_EQ(log, "");
        }
        // The chunk target's first byte picks its block length: 2 for 26244, 3 for 52488.
        if (c.block.size() == 26244 || c.block.size() == 52488) {
            Bytes seed{uint8_t(c.block.size() == 26244 ? 2 : 3)};
            seed.insert(seed.end(), file.begin(), file.end());
            fuzz_seed_write("chunk_read", c.name, seed.data(), seed.size());
        }
        // Filled with 0x55 so that a reader which writes nothing cannot match the block of zeros.
        Bytes back(c.block.size(), 0x55);
        size_t rpos = 0;
        ASSERT_EQ(chunk_read(file.data(), file.size(), &rpos, back.data(), back.size()), 1);
        EXPECT_EQ(rpos, file.size());
        EXPECT_TRUE(back == c.block);
    }
}

TEST(Chunk, BlocksAbove600000BytesAreRefused) {
    TestDir dir;
    Bytes block(600001, 0);
    // Far too small for the block, so the refusal must come before anything is written; the 0xEE
    // bytes and pos show that.
    Bytes file(16, 0xEE);
    size_t pos = 0;
    EXPECT_EQ(chunk_write(file.data(), file.size(), &pos, block.data(), block.size()), 0);
    EXPECT_EQ(pos, 0u);
    EXPECT_EQ(file, Bytes(16, 0xEE));
    // The raw body is complete here, which leaves the block length as the reason for refusal.
    Bytes raw(4 + block.size(), 0);
    std::memcpy(raw.data(), &CHUNK_RAW, 4);
    EXPECT_EQ(chunk_read(raw.data(), raw.size(), &pos, block.data(), block.size()), 0);
}

TEST(Chunk, StormLibStreamsReadBack) {
    Bytes block = tiles(128000);
    Bytes z(block.size());
    int zn = int(z.size());
    ASSERT_TRUE(SCompImplode(z.data(), &zn, block.data(), int(block.size())));
    Bytes file(4 + zn);
    uint32_t n = uint32_t(zn);
    std::memcpy(file.data(), &n, 4);
    std::memcpy(file.data() + 4, z.data(), zn);
    Bytes back(block.size());
    size_t pos = 0;
    ASSERT_EQ(chunk_read(file.data(), file.size(), &pos, back.data(), back.size()), 1);
    EXPECT_TRUE(back == block);
}

Bytes chunk_of(const Bytes& block) {
    Bytes file(block.size() + 16);
    size_t pos = 0;
    chunk_write(file.data(), file.size(), &pos, block.data(), block.size());
    file.resize(pos);
    return file;
}

// Changes the size field alone and leaves the body as it was.
void set_size(Bytes* file, uint32_t v) { std::memcpy(file->data(), &v, 4); }

TEST(Chunk, HostileChunksAreRefusedWithoutTouchingPastTheBlock) {
    TestDir dir;
    const Bytes block = tiles(5000);
    const Bytes good = chunk_of(block);
    struct Case {
        const char* name;
        Bytes file;
        size_t length;
    };
    std::vector<Case> cases;
    cases.push_back({"no size field", Bytes{1, 2}, block.size()});
    {
        Bytes f = good;
        set_size(&f, uint32_t(f.size()));  // runs past the end of the input
        cases.push_back({"size past the input", f, block.size()});
    }
    {
        Bytes f = good;
        // The padding supplies more than the 5001 bytes claimed, so the input is long enough and
        // the claim only exceeds the 5000-byte block.
        f.resize(f.size() + 6000);
        set_size(&f, uint32_t(block.size() + 1));
        cases.push_back({"size above the block", f, block.size()});
    }
    {
        Bytes f = good;
        f.resize(f.size() - 3);
        // The size agrees with the shortened body, so the damage shows up only while expanding.
        set_size(&f, uint32_t(f.size() - 4));
        cases.push_back({"cut stream", f, block.size()});
    }
    cases.push_back({"expands short", good, block.size() + 10});
    cases.push_back({"expands long", good, block.size() - 10});
    {
        Bytes f(4 + 100);
        set_size(&f, CHUNK_RAW);
        cases.push_back({"raw body cut", f, 200});
    }
    {
        Bytes f = good;
        f[4] = 1;  // text-mode header
        cases.push_back({"bad header", f, block.size()});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 32 bytes past c.length are guards: the reader is told only c.length, so a changed
        // 0x3C means it wrote too far.
        Bytes out(c.length + 32, 0x3C);
        size_t pos = 0;
        EXPECT_EQ(chunk_read(c.file.data(), c.file.size(), &pos, out.data(), c.length), 0);
        EXPECT_EQ(pos, 0u);
        for (size_t i = c.length; i < out.size(); i++) ASSERT_EQ(out[i], 0x3C);
    }
    EXPECT_NE(test_read_file("status.txt").find("ERR:COMP Error uncompressing."), std::string::npos);
}

TEST(Chunk, WholeFileVariantRoundTrips) {
    TestDir dir;
    Bytes block = tiles(40000);
    test_write_file("plain.bin", std::string(block.begin(), block.end()));
    ASSERT_EQ(chunk_compress_file("plain.bin", "packed.bin"), 1);
    std::string packed = test_read_file("packed.bin");
    ASSERT_GT(packed.size(), 4u);
    // The length sits lowest byte first: 40000 is 0x9C40, so the bytes are 0x40, 0x9C, 0x00. The
    // casts matter because a signed char would turn 0x9C negative and spoil the sum.
    EXPECT_EQ(uint8_t(packed[0]) | uint8_t(packed[1]) << 8 | uint8_t(packed[2]) << 16, 40000);
    ASSERT_EQ(chunk_decompress_file("packed.bin", "back.bin"), 1);
    EXPECT_EQ(test_read_file("back.bin"), std::string(block.begin(), block.end()));
    test_write_file("four.bin", std::string(4, '\0'));
    EXPECT_EQ(chunk_decompress_file("four.bin", "x.bin"), 0);
    test_write_file("big.bin", std::string(CHUNK_FILE_MAX + 1, 'a'));
    EXPECT_EQ(chunk_compress_file("big.bin", "x.bin"), 0);
}

}  // namespace
