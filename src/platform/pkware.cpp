#include "platform/pkware.h"

#include <array>
#include <cstring>

// Stream layout: byte 0 the literal mode (0 binary), byte 1 the dictionary size as
// bits (4, 5 or 6 for 1024, 2048, 4096 bytes), then a bit stream read from the low
// bit of each byte up. A 0 bit starts a literal of 8 bits; a 1 bit a copy: a length
// code with extra bits, then a distance code with low bits (2 for length 2, else the
// dictionary bits). Length 519 is the end code.
namespace {

constexpr int LEN_CODES = 16;
constexpr std::array<uint8_t, LEN_CODES> len_bits = {3, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7};
constexpr std::array<uint8_t, LEN_CODES> len_code = {0x05, 0x03, 0x01, 0x06, 0x0A, 0x02, 0x0C, 0x14,
                                                     0x04, 0x18, 0x08, 0x30, 0x10, 0x20, 0x40, 0x00};
constexpr std::array<uint8_t, LEN_CODES> len_extra_bits = {0, 0, 0, 0, 0, 0, 0, 0,
                                                           1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<uint16_t, LEN_CODES> len_base = {0, 1, 2, 3, 4, 5, 6, 7,
                                                      8, 10, 14, 22, 38, 70, 134, 262};

constexpr int DIST_CODES = 64;
constexpr std::array<uint8_t, DIST_CODES> dist_bits = {
    2, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
    8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
constexpr std::array<uint8_t, DIST_CODES> dist_code = {
    0x03, 0x0D, 0x05, 0x19, 0x09, 0x11, 0x01, 0x3E, 0x1E, 0x2E, 0x0E, 0x36, 0x16, 0x26, 0x06, 0x3A,
    0x1A, 0x2A, 0x0A, 0x32, 0x12, 0x22, 0x42, 0x02, 0x7C, 0x3C, 0x5C, 0x1C, 0x6C, 0x2C, 0x4C, 0x0C,
    0x74, 0x34, 0x54, 0x14, 0x64, 0x24, 0x44, 0x04, 0x78, 0x38, 0x58, 0x18, 0x68, 0x28, 0x48, 0x08,
    0xF0, 0x70, 0xB0, 0x30, 0xD0, 0x50, 0x90, 0x10, 0xE0, 0x60, 0xA0, 0x20, 0xC0, 0x40, 0x80, 0x00};

constexpr int MIN_MATCH = 2;
constexpr int MAX_MATCH = 518;
constexpr int END_LENGTH = 519;
constexpr int DICT_BITS = 6;
constexpr int WINDOW = 64 << DICT_BITS;  // 4096
constexpr int SHORT_WINDOW = 64 << 2;    // length-2 copies reach 256 bytes back

// Decode tables: the next 8 bits of the stream select a code (codes are at most 8 bits).
template <size_t N>
constexpr std::array<uint8_t, 256> make_decode(const std::array<uint8_t, N>& bits,
                                               const std::array<uint8_t, N>& code) {
    std::array<uint8_t, 256> table{};
    for (size_t i = 0; i < N; i++) {
        int step = 1 << bits[i];
        for (int v = code[i]; v < 256; v += step) table[v] = static_cast<uint8_t>(i);
    }
    return table;
}
constexpr auto len_decode = make_decode(len_bits, len_code);
constexpr auto dist_decode = make_decode(dist_bits, dist_code);

// Every code must own its slots: a prefix-free, complete code fills all 256 once.
template <size_t N>
constexpr bool code_is_prefix_free(const std::array<uint8_t, N>& bits,
                                   const std::array<uint8_t, N>& code) {
    std::array<int, 256> hits{};
    for (size_t i = 0; i < N; i++)
        for (int v = code[i]; v < 256; v += 1 << bits[i]) hits[v]++;
    for (int h : hits)
        if (h != 1) return false;
    return true;
}
static_assert(code_is_prefix_free(len_bits, len_code));
static_assert(code_is_prefix_free(dist_bits, dist_code));

// A whole copy-length field (flag bit, length code, extra bits) by length.
struct LengthCode {
    uint32_t bits;
    uint8_t count;
};
constexpr std::array<LengthCode, END_LENGTH + 1> make_length_codes() {
    std::array<LengthCode, END_LENGTH + 1> table{};
    for (int len = MIN_MATCH; len <= END_LENGTH; len++) {
        int l = len - MIN_MATCH;
        int idx = LEN_CODES - 1;
        while (len_base[idx] > l) idx--;
        uint32_t v = 1u | (uint32_t(len_code[idx]) << 1) |
                     (uint32_t(l - len_base[idx]) << (1 + len_bits[idx]));
        table[len] = {v, static_cast<uint8_t>(1 + len_bits[idx] + len_extra_bits[idx])};
    }
    return table;
}
constexpr auto length_codes = make_length_codes();

struct BitWriter {
    uint8_t* out;
    size_t cap;
    size_t pos;
    uint64_t acc;
    int count;
    bool full;
};

inline void put_bits(BitWriter& w, uint32_t value, int n) {
    w.acc |= uint64_t(value) << w.count;
    w.count += n;
    while (w.count >= 8) {
        if (w.pos >= w.cap) {
            w.full = true;
            w.count = 0;
            return;
        }
        w.out[w.pos++] = static_cast<uint8_t>(w.acc);
        w.acc >>= 8;
        w.count -= 8;
    }
}

void put_copy(BitWriter& w, int len, int dist) {
    const LengthCode& lc = length_codes[len];
    put_bits(w, lc.bits, lc.count);
    uint32_t d = static_cast<uint32_t>(dist - 1);
    int low = len == MIN_MATCH ? 2 : DICT_BITS;
    uint32_t high = d >> low;
    put_bits(w, dist_code[high] | ((d & ((1u << low) - 1)) << dist_bits[high]),
             dist_bits[high] + low);
}

// Match finder: chains of earlier positions by 3-byte hash, and the last position of
// every 2-byte pair for length-2 copies.
constexpr int HASH_SIZE = 1 << 15;
constexpr int PREV_SIZE = 2 * WINDOW;
constexpr int MAX_CHAIN = 512;
constexpr int LAZY_LIMIT = 128;
// A match this long ends the search: longer ones are too rare to pay for the walk.
constexpr int NICE_LENGTH = 258;
constexpr int GOOD_LENGTH = 64;

struct Finder {
    std::array<int32_t, HASH_SIZE> head;
    std::array<int32_t, PREV_SIZE> prev;
    std::array<int32_t, 1 << 16> pair;
    const uint8_t* in;
    int32_t n;
    int32_t inserted;  // positions below this are in the tables
    // Distances of the last copies: periodic data (tile rows, records) repeats them,
    // and they are often further back than the hash chain's search reaches.
    std::array<int32_t, 2> recent;
};
Finder finder;

void remember_distance(Finder& f, int dist) {
    if (f.recent[0] != dist) {
        f.recent[1] = f.recent[0];
        f.recent[0] = dist;
    }
}

inline uint32_t hash3(const uint8_t* p) {
    return ((uint32_t(p[0]) << 10) ^ (uint32_t(p[1]) << 5) ^ p[2]) & (HASH_SIZE - 1);
}

void finder_insert_upto(Finder& f, int32_t upto) {
    for (int32_t p = f.inserted; p < upto; p++) {
        if (p + 1 < f.n) f.pair[(uint32_t(f.in[p]) << 8) | f.in[p + 1]] = p;
        if (p + 2 < f.n) {
            uint32_t h = hash3(f.in + p);
            f.prev[p & (PREV_SIZE - 1)] = f.head[h];
            f.head[h] = p;
        }
    }
    if (upto > f.inserted) f.inserted = upto;
}

struct Match {
    int len;
    int dist;
};

Match finder_best(const Finder& f, int32_t p) {
    Match best{0, 0};
    int32_t avail = f.n - p;
    if (avail < MIN_MATCH) return best;
    int limit = avail < MAX_MATCH ? avail : MAX_MATCH;
    const uint8_t* cur = f.in + p;
    for (int32_t d : f.recent) {
        if (d <= 0 || d > p || d > WINDOW) continue;
        const uint8_t* cand = cur - d;
        int len = 0;
        while (len < limit && cand[len] == cur[len]) len++;
        if (len >= 3 && len > best.len) best = {len, d};
    }
    if (avail >= 3 && best.len < limit) {
        int32_t c = f.head[hash3(cur)];
        int budget = MAX_CHAIN;
        for (int chain = 0; c >= 0 && p - c <= WINDOW && chain < budget; chain++) {
            const uint8_t* cand = f.in + c;
            if (cand[best.len] == cur[best.len] && cand[0] == cur[0] && cand[1] == cur[1]) {
                int len = 2;
                while (len < limit && cand[len] == cur[len]) len++;
                if (len > best.len) {
                    best = {len, p - c};
                    if (len >= limit || len >= NICE_LENGTH) break;
                    // Once a good match is in hand, only a short further search pays.
                    if (len >= GOOD_LENGTH && budget > chain + MAX_CHAIN / 8)
                        budget = chain + MAX_CHAIN / 8;
                }
            }
            int32_t next = f.prev[c & (PREV_SIZE - 1)];
            if (next >= c) break;
            c = next;
        }
    }
    if (best.len < 3) {
        int32_t c = f.pair[(uint32_t(cur[0]) << 8) | cur[1]];
        if (c >= 0 && p - c <= SHORT_WINDOW) best = {2, p - c};
        else best = {0, 0};
    }
    return best;
}

}  // namespace

PkwareStatus pkware_implode(const uint8_t* in, size_t in_len, uint8_t* out, size_t out_cap,
                            size_t* out_len) {
    BitWriter w{out, out_cap, 0, 0, 0, false};
    *out_len = 0;
    // The two header bytes go through the bit writer so that a tiny buffer is refused too.
    put_bits(w, 0, 8);
    put_bits(w, DICT_BITS, 8);
    if (in_len > 0x7FFFFFF0u) return PKWARE_OUTPUT_FULL;
    Finder& f = finder;
    f.head.fill(-1);
    f.pair.fill(-1);
    f.in = in;
    f.n = static_cast<int32_t>(in_len);
    f.inserted = 0;
    f.recent = {0, 0};

    int32_t p = 0;
    Match pending{0, 0};  // a match at p - 1 waiting to see whether p does better
    while (p < f.n && !w.full) {
        finder_insert_upto(f, p);
        Match m = finder_best(f, p);
        if (pending.len) {
            if (m.len > pending.len) {
                put_bits(w, uint32_t(in[p - 1]) << 1, 9);
                pending = m.len < LAZY_LIMIT ? m : Match{0, 0};
                if (!pending.len) {
                    put_copy(w, m.len, m.dist);
                    remember_distance(f, m.dist);
                    p += m.len;
                } else {
                    p++;
                }
            } else {
                put_copy(w, pending.len, pending.dist);
                remember_distance(f, pending.dist);
                p += pending.len - 1;
                pending = {0, 0};
            }
            continue;
        }
        if (m.len >= 3 && m.len < LAZY_LIMIT && p + 1 < f.n) {
            pending = m;
            p++;
        } else if (m.len >= MIN_MATCH) {
            put_copy(w, m.len, m.dist);
            remember_distance(f, m.dist);
            p += m.len;
        } else {
            put_bits(w, uint32_t(in[p]) << 1, 9);
            p++;
        }
    }
    if (pending.len) put_copy(w, pending.len, pending.dist);
    const LengthCode& end = length_codes[END_LENGTH];
    put_bits(w, end.bits, end.count);
    if (w.count > 0 && !w.full) put_bits(w, 0, 8 - w.count);
    *out_len = w.pos;
    return w.full ? PKWARE_OUTPUT_FULL : PKWARE_OK;
}

PkwareStatus pkware_explode(const uint8_t* in, size_t in_len, uint8_t* out, size_t out_cap,
                            size_t* out_len) {
    *out_len = 0;
    if (in_len < 2) return PKWARE_TRUNCATED;
    if (in[0] != 0) return PKWARE_CORRUPT;  // text-mode literals are not written by anyone here
    int dict = in[1];
    if (dict < 4 || dict > 6) return PKWARE_CORRUPT;
    const uint8_t* src = in + 2;
    const uint8_t* end = in + in_len;
    uint64_t acc = 0;
    int count = 0;
    size_t o = 0;
    for (;;) {
        // One token needs at most 1 + 7 + 8 + 8 + 6 bits.
        while (count <= 56 && src < end) {
            acc |= uint64_t(*src++) << count;
            count += 8;
        }
        if (count < 1) break;
        if (!(acc & 1)) {
            if (count < 9) break;
            if (o >= out_cap) {
                *out_len = o;
                return PKWARE_OUTPUT_FULL;
            }
            out[o++] = static_cast<uint8_t>(acc >> 1);
            acc >>= 9;
            count -= 9;
            continue;
        }
        acc >>= 1;
        count -= 1;
        int li = len_decode[acc & 0xFF];
        int lbits = len_bits[li] + len_extra_bits[li];
        if (count < lbits) break;
        int len = len_base[li] + int((acc >> len_bits[li]) & ((1u << len_extra_bits[li]) - 1)) +
                  MIN_MATCH;
        acc >>= lbits;
        count -= lbits;
        if (len == END_LENGTH) {
            *out_len = o;
            return PKWARE_OK;
        }
        int di = dist_decode[acc & 0xFF];
        int low = len == MIN_MATCH ? 2 : dict;
        int dbits = dist_bits[di] + low;
        if (count < dbits) break;
        size_t dist = ((size_t(di) << low) | ((acc >> dist_bits[di]) & ((1u << low) - 1))) + 1;
        acc >>= dbits;
        count -= dbits;
        if (dist > o) {
            *out_len = o;
            return PKWARE_CORRUPT;
        }
        if (size_t(len) > out_cap - o) {
            *out_len = o;
            return PKWARE_OUTPUT_FULL;
        }
        const uint8_t* from = out + o - dist;
        uint8_t* to = out + o;
        for (int i = 0; i < len; i++) to[i] = from[i];
        o += len;
    }
    *out_len = o;
    return PKWARE_TRUNCATED;
}

namespace {
constexpr std::array<uint32_t, 256> make_crc_table() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; i++) {
        uint32_t c = i;
        for (int k = 0; k < 8; k++) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}
constexpr auto crc_table = make_crc_table();
}  // namespace

uint32_t pkware_crc32(const uint8_t* data, size_t n, uint32_t crc) {
    for (size_t i = 0; i < n; i++) crc = crc_table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}
