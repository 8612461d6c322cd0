#include <gtest/gtest.h>

#include <StormLib.h>

#include <cstring>
#include <string>
#include <vector>

#include "fuzz_seed.h"
#include "platform/pkware.h"

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t next_random(uint32_t* s) {
    *s ^= *s << 13;
    *s ^= *s >> 17;
    *s ^= *s << 5;
    return *s;
}

Bytes random_bytes(size_t n, uint32_t seed) {
    Bytes b(n);
    for (auto& v : b) v = static_cast<uint8_t>(next_random(&seed));
    return b;
}

// Resembles a saved game: runs of tile values, zero stretches, records with noise.
Bytes save_like(size_t n) {
    Bytes b(n);
    uint32_t seed = 12345;
    size_t i = 0;
    while (i < n) {
        uint32_t r = next_random(&seed);
        size_t run = 1 + (r >> 8) % 300;
        uint8_t kind = r & 3;
        for (size_t k = 0; k < run && i < n; k++, i++) {
            if (kind == 0) b[i] = 0;
            else if (kind == 1) b[i] = static_cast<uint8_t>(0x40 + (k & 7));
            else if (kind == 2) b[i] = i >= 128 ? b[i - 128] : 7;
            else b[i] = static_cast<uint8_t>(next_random(&seed) & 0x0F);
        }
    }
    return b;
}

Bytes repeat_text(size_t n) {
    const std::string text = "Forum, senate, granary, warehouse, aqueduct and road. ";
    Bytes b(n);
    for (size_t i = 0; i < n; i++) b[i] = static_cast<uint8_t>(text[(i * 7 / 5) % text.size()]);
    return b;
}

// Resembles the saved routes: 500-byte rows of direction runs, the rest zero,
// many rows starting alike, as walkers leave one building along one street.
Bytes route_rows(size_t rows) {
    Bytes b(rows * 500, 0);
    uint32_t seed = 777;
    for (size_t r = 0; r < rows; r++) {
        size_t at = r * 500, used = 0;
        int legs = 1 + int(next_random(&seed) % 4);
        for (int leg = 0; leg < legs && used < 450; leg++) {
            uint8_t dir = static_cast<uint8_t>(2 * (next_random(&seed) % 4));
            size_t len = 5 + next_random(&seed) % (r % 3 == 0 ? 120 : 40);
            for (size_t k = 0; k < len && used < 450; k++) b[at + used++] = dir;
        }
    }
    return b;
}

// Resembles the footprint row of a town: a 162-tile grid of one value with
// 1x1 to 4x4 buildings every six tiles, each tile holding its place in the
// building, so short patterns repeat along the row and a row further on.
Bytes footprint_grid() {
    Bytes b(162 * 162, 0x40);
    int k = 0;
    for (int y = 100; y + 5 < 150; y += 6) {
        for (int x = 10; x + 5 < 150; x += 6, k++) {
            if ((x / 11 + 2 * (y / 9)) % 7 == 1 || y % 23 == 5 || x % 31 == 7) continue;  // water or road
            int size = 1 + k % 4;
            for (int dy = 0; dy < size; dy++)
                for (int dx = 0; dx < size; dx++) b[size_t((y + dy) * 162 + x + dx)] = uint8_t(dy * 8 + dx);
        }
    }
    return b;
}

// Resembles the figure row: 16-bit ids on a zero grid, five to a row every
// other row, so zero runs of two lengths follow each other.
Bytes sparse_ids() {
    Bytes b(162 * 162 * 2, 0);
    for (int i = 0; i < 300; i++) {
        size_t tile = size_t((10 + i / 5 * 2) * 162 + 7 + 31 * (i % 5));
        b[2 * tile] = uint8_t(1 + i);
        b[2 * tile + 1] = uint8_t((1 + i) >> 8);
    }
    return b;
}

// Resembles source text: indented lines whose words recur a few lines apart.
Bytes indented_text(size_t lines) {
    static const char* const words[] = {"building", "figure", "route", "tile", "granary", "return", "int32_t", "if", "for", "const"};
    std::string t;
    uint32_t seed = 77;
    for (size_t l = 0; l < lines; l++) {
        t.append(4 * (1 + next_random(&seed) % 3), ' ');
        int n = 2 + int(next_random(&seed) % 5);
        for (int w = 0; w < n; w++) {
            t += words[next_random(&seed) % 10];
            t += w + 1 < n ? (next_random(&seed) % 3 ? " " : "(") : ";\n";
        }
    }
    return Bytes(t.begin(), t.end());
}

Bytes ours_implode(const Bytes& in) {
    Bytes out(pkware_implode_bound(in.size()));
    size_t n = 0;
    EXPECT_EQ(pkware_implode(in.data(), in.size(), out.data(), out.size(), &n), PKWARE_OK);
    out.resize(n);
    return out;
}

Bytes storm_implode(const Bytes& in) {
    Bytes src = in;  // StormLib takes a non-const buffer
    Bytes out(pkware_implode_bound(in.size()) + 64);
    int n = static_cast<int>(out.size());
    EXPECT_TRUE(SCompImplode(out.data(), &n, src.data(), static_cast<int>(src.size())));
    out.resize(n);
    return out;
}

struct Sample {
    const char* name;
    Bytes data;
};

std::vector<Sample> samples() {
    Bytes pairs(5000);
    for (size_t i = 0; i < pairs.size(); i++) pairs[i] = static_cast<uint8_t>((i / 2) % 251);
    return {
        {"one byte", Bytes{0x5A}},
        {"two bytes", Bytes{1, 2}},
        {"all equal", Bytes(26244, 0)},
        {"longest copies", Bytes(5000, 0xEE)},
        {"random", random_bytes(10000, 99)},
        {"text", repeat_text(20000)},
        {"short pairs", pairs},
        {"save-like 600000", save_like(600000)},
        {"route rows", route_rows(300)},
        {"footprint grid", footprint_grid()},
        {"sparse ids", sparse_ids()},
        {"indented text", indented_text(600)},
    };
}

TEST(Pkware, Crc32MatchesTheStandardCheckValue) {
    const char* s = "123456789";
    uint32_t crc = pkware_crc32(reinterpret_cast<const uint8_t*>(s), 9, 0xFFFFFFFFu);
    EXPECT_EQ(~crc, 0xCBF43926u);
    // Fed in two blocks the running value is the same.
    uint32_t part = pkware_crc32(reinterpret_cast<const uint8_t*>(s), 4, 0xFFFFFFFFu);
    EXPECT_EQ(pkware_crc32(reinterpret_cast<const uint8_t*>(s) + 4, 5, part), crc);
}

TEST(Pkware, EmptyInputIsHeaderAndEndCode) {
    Bytes z = ours_implode({});
    ASSERT_GE(z.size(), 2u);
    EXPECT_EQ(z[0], 0);
    EXPECT_EQ(z[1], 6);
    uint8_t out[4];
    size_t n = 99;
    EXPECT_EQ(pkware_explode(z.data(), z.size(), out, sizeof out, &n), PKWARE_OK);
    EXPECT_EQ(n, 0u);
}

TEST(Pkware, RoundTripsAndAgreesWithStormLibBothWays) {
    for (const Sample& s : samples()) {
        SCOPED_TRACE(s.name);
        const Bytes& in = s.data;
        Bytes ours = ours_implode(in);
        if (in.size() <= 26244) fuzz_seed_write("explode", s.name, ours.data(), ours.size());
        Bytes out(in.size());
        size_t n = 0;
        ASSERT_EQ(pkware_explode(ours.data(), ours.size(), out.data(), out.size(), &n), PKWARE_OK);
        EXPECT_EQ(n, in.size());
        EXPECT_TRUE(out == in);

        // Our stream through StormLib's explode, which wants the exact expanded size and
        // refuses any stream that is not shorter than its output (its own ones too).
        if (ours.size() < in.size()) {
            Bytes theirs_out(in.size());
            int tn = static_cast<int>(theirs_out.size());
            ASSERT_TRUE(
                SCompExplode(theirs_out.data(), &tn, ours.data(), static_cast<int>(ours.size())));
            ASSERT_EQ(size_t(tn), in.size());
            theirs_out.resize(tn);
            EXPECT_TRUE(theirs_out == in);
        }

        // StormLib's stream through ours.
        Bytes theirs = storm_implode(in);
        std::fill(out.begin(), out.end(), 0xCC);
        ASSERT_EQ(pkware_explode(theirs.data(), theirs.size(), out.data(), out.size(), &n), PKWARE_OK);
        EXPECT_EQ(n, in.size());
        EXPECT_TRUE(out == in);
    }
}

TEST(Pkware, OutputStaysWithinOnePercentOfStormLibs) {
    Bytes rows(52488);
    for (size_t i = 0; i < rows.size(); i++) rows[i] = (i / 162) % 3 == 0 ? uint8_t(i % 7) : 0;
    struct Case {
        const char* name;
        Bytes data;
    };
    for (const Case& c : {Case{"save-like", save_like(600000)}, Case{"tile rows", rows},
                          Case{"text", repeat_text(20000)}, Case{"zero grid", Bytes(26244, 0)},
                          Case{"route rows", route_rows(600)}}) {
        SCOPED_TRACE(c.name);
        EXPECT_LE(ours_implode(c.data).size() * 100, storm_implode(c.data).size() * 101);
    }
}

// Where a greedy implode does well, on zero runs between sparse ids and on
// short records repeated along a row, the weighed parse does no worse.
TEST(Pkware, OutputIsNoLongerThanStormLibsOnRepeatedShortPatterns) {
    struct Case {
        const char* name;
        Bytes data;
    };
    for (const Case& c : {Case{"sparse ids", sparse_ids()}, Case{"route rows", route_rows(600)}}) {
        SCOPED_TRACE(c.name);
        EXPECT_LE(ours_implode(c.data).size(), storm_implode(c.data).size());
    }
}

// The finder keeps its tables from call to call: what an earlier input left in
// them must never show in the next one's stream.
TEST(Pkware, AStreamDoesNotDependOnWhatWasImplodedBefore) {
    const Bytes first = ours_implode(repeat_text(20000));
    const Bytes route = ours_implode(route_rows(40));
    for (const Sample& s : samples()) ours_implode(s.data);
    EXPECT_TRUE(ours_implode(repeat_text(20000)) == first);
    // The same bytes again right after themselves, and shifted by one.
    Bytes rows = route_rows(40);
    EXPECT_TRUE(ours_implode(rows) == route);
    Bytes shifted(rows.begin() + 1, rows.end());
    Bytes shifted_first = ours_implode(shifted);
    ours_implode(rows);
    EXPECT_TRUE(ours_implode(shifted) == shifted_first);
}

TEST(Pkware, CompressesRunsHardAndRandomDataBarelyGrows) {
    EXPECT_LT(ours_implode(Bytes(26244, 0)).size(), 200u);
    Bytes r = random_bytes(10000, 5);
    EXPECT_LE(ours_implode(r).size(), pkware_implode_bound(r.size()));
}

TEST(Pkware, ImplodeNeverPassesItsOutputBuffer) {
    Bytes in = random_bytes(3000, 7);
    for (size_t cap : {size_t(0), size_t(1), size_t(2), size_t(100), size_t(2999)}) {
        Bytes out(cap + 16, 0xAB);
        size_t n = 0;
        EXPECT_EQ(pkware_implode(in.data(), in.size(), out.data(), cap, &n), PKWARE_OUTPUT_FULL);
        EXPECT_LE(n, cap);
        for (size_t i = cap; i < out.size(); i++) ASSERT_EQ(out[i], 0xAB);
    }
}

// Writes a stream bit by bit, low bit first, as the format lays it.
struct StreamBits {
    Bytes bytes{0, 6};
    uint32_t acc = 0;
    int count = 0;
    void put(uint32_t v, int n) {
        for (int i = 0; i < n; i++) {
            acc |= ((v >> i) & 1) << count;
            if (++count == 8) {
                bytes.push_back(static_cast<uint8_t>(acc));
                acc = 0;
                count = 0;
            }
        }
    }
    Bytes done() {
        Bytes b = bytes;
        if (count) b.push_back(static_cast<uint8_t>(acc));
        return b;
    }
    void literal(uint8_t c) { put(uint32_t(c) << 1, 9); }
    // A copy of length 3 at distance d (1..64): length code 0b11, distance code 0b11.
    void copy3(uint32_t d) {
        put(1, 1);
        put(0x03, 2);
        put(0x03, 2);
        put(d - 1, 6);
    }
    void end() {
        put(1, 1);
        put(0x00, 7);
        put(0xFF, 8);
    }
};

// A length-2 copy reaches 256 bytes back and no further. The finder keeps only
// a byte of the place where it last saw each pair, so a pair 512 back looks
// 256 back until the bytes there are read; the cases run in both orders, each
// after what the others left in the tables.
TEST(Pkware, LengthTwoCopiesReachExactly256BytesBack) {
    // Bytes whose pairs all differ: steps of 7, then of 5 from 3; then the
    // first pair again and a byte that makes no pair seen before.
    auto input = [](size_t gap) {
        Bytes b;
        for (size_t i = 0; i < gap; i++) b.push_back(static_cast<uint8_t>(i < 256 ? 7 * i : 5 * (i - 256) + 3));
        for (int v : {0, 7, 100}) b.push_back(static_cast<uint8_t>(v));
        return b;
    };
    struct Case {
        const char* name;
        size_t gap;
        bool copy;
    };
    const Case cases[] = {{"256 back", 256, true}, {"257 back", 257, false}, {"512 back", 512, false}};
    for (int k : {0, 1, 2, 2, 1, 0}) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        Bytes in = input(c.gap);
        StreamBits s;
        for (size_t i = 0; i < c.gap; i++) s.literal(in[i]);
        if (c.copy) {
            // Length 2 (code 101), distance 256: high part 63 (code 00000000), low bits 11.
            s.put(1, 1);
            s.put(0x05, 3);
            s.put(0x00, 8);
            s.put(0x03, 2);
        } else {
            s.literal(0);
            s.literal(7);
        }
        s.literal(100);
        s.end();
        EXPECT_TRUE(ours_implode(in) == s.done());
    }
}

TEST(Pkware, HostileStreamsAreRefused) {
    Bytes valid = ours_implode(repeat_text(1000));
    struct Case {
        const char* name;
        Bytes stream;
        size_t capacity;
        PkwareStatus expected;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, 100, PKWARE_TRUNCATED});
    cases.push_back({"header only", {0, 6}, 100, PKWARE_TRUNCATED});
    cases.push_back({"text mode", {1, 6, 0, 0}, 100, PKWARE_CORRUPT});
    cases.push_back({"dictionary 512", {0, 3, 0, 0}, 100, PKWARE_CORRUPT});
    cases.push_back({"dictionary 8192", {0, 7, 0, 0}, 100, PKWARE_CORRUPT});
    {
        StreamBits s;
        s.copy3(1);
        s.end();
        cases.push_back({"copy before any output", s.done(), 100, PKWARE_CORRUPT});
    }
    {
        StreamBits s;
        s.literal('a');
        s.literal('b');
        s.copy3(3);
        s.end();
        cases.push_back({"copy from before the start", s.done(), 100, PKWARE_CORRUPT});
    }
    {
        StreamBits s;
        s.literal('a');
        s.literal('b');
        cases.push_back({"no end code", s.done(), 100, PKWARE_TRUNCATED});
    }
    {
        StreamBits s;
        s.literal('a');
        for (int i = 0; i < 10; i++) s.copy3(1);
        s.end();
        cases.push_back({"copy past the output", s.done(), 20, PKWARE_OUTPUT_FULL});
        cases.push_back({"literal past the output", s.done(), 0, PKWARE_OUTPUT_FULL});
    }
    cases.push_back({"valid stream, small output", valid, 999, PKWARE_OUTPUT_FULL});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes out(c.capacity + 8, 0x77);
        size_t n = 0;
        EXPECT_EQ(pkware_explode(c.stream.data(), c.stream.size(), out.data(), c.capacity, &n),
                  c.expected);
        EXPECT_LE(n, c.capacity);
        for (size_t i = c.capacity; i < out.size(); i++) ASSERT_EQ(out[i], 0x77);
    }
}

TEST(Pkware, EveryCutOfAValidStreamIsRefused) {
    Bytes in = save_like(3000);
    Bytes z = ours_implode(in);
    Bytes out(in.size());
    for (size_t len = 0; len < z.size(); len++) {
        size_t n = 0;
        Bytes cut(z.begin(), z.begin() + len);  // exact size so ASan sees any over-read
        ASSERT_NE(pkware_explode(cut.data(), cut.size(), out.data(), out.size(), &n), PKWARE_OK)
            << len;
    }
}

}  // namespace
