#include "platform/pkware.h"

#include <algorithm>
#include <array>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
static_assert(SHORT_WINDOW == 256, "the pair table keeps a byte of each position");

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
    // Room for a whole word: the finished bytes go at once (at most 39 bits
    // are held), the rest of the word being written over next time.
    if (w.cap - w.pos >= 8) {
        std::memcpy(w.out + w.pos, &w.acc, 8);
        int bytes = w.count >> 3;
        w.pos += size_t(bytes);
        w.acc >>= 8 * bytes;
        w.count &= 7;
        return;
    }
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
    uint32_t d = static_cast<uint32_t>(dist - 1);
    int low = len == MIN_MATCH ? 2 : DICT_BITS;
    uint32_t high = d >> low;
    // Both fields in one: at most 16 bits of length, 14 of distance.
    uint32_t dist_field = dist_code[high] | ((d & ((1u << low) - 1)) << dist_bits[high]);
    put_bits(w, lc.bits | dist_field << lc.count, lc.count + dist_bits[high] + low);
}

// Match finder: a binary tree of the earlier positions of the window under each
// 4-byte hash, ordered by the bytes that follow, the last position under every
// 3-byte hash for 3-byte copies and the last position of every 2-byte pair for
// length-2 copies. The tree is searched and updated in one walk, the newest
// position becoming the root, so a walk meets for every length the nearest
// position that reaches it. Positions inside copies taken whole may go on a
// chain under the same hash instead of into the tree.
constexpr int HASH_BITS = 15;
constexpr int HASH_SIZE = 1 << HASH_BITS;
constexpr int TREE_SIZE = 2 * WINDOW;  // more than the window, a power of two
// Walks step over at most this many nodes: repetitive data makes deep trees.
constexpr int WALK_CUT = 16;
// The tree orders positions by at most this many bytes; a longer copy found in
// it is measured to its end afterwards.
constexpr int TREE_LIMIT = 96;
// Far enough below any position that the window test alone ends a walk there.
constexpr int32_t NO_POS = -(1 << 28);
// Positions kept in head and the run ends carry a base that rises from call to call,
// so the tables need clearing only when it nears this.
constexpr int32_t BASE_LIMIT = 1 << 30;
// Inside a copy taken whole only some positions go into the tree: the bytes
// it copies are in the tree already, but further back, often past the
// window, and a later copy that starts inside this one is then missed
// (periodic rows are made of such copies). Walking every position of every
// copy would cost the monthly save about a third more; these are where later
// copies start most often, for a fraction of that.
// A long copy: its last positions. A middling one: all of them.
constexpr int WHOLE_LONG = 128;
constexpr int LONG_TAIL = 32;
constexpr int WHOLE_MIDDLE = 64;
// A short one: the first few after its start, its last two, and every
// second of the few before those.
constexpr int SHORT_HEAD = 5;
constexpr int SHORT_TAIL = 12;
// The positions of a short copy taken whole that go under their 3-byte hash
// besides those in the tree: its last ones. Every one of a long copy's would
// halve the speed on runs.
constexpr int HEAD3_TAIL = 32;
// Inside copies taken whole in text the positions go on a chain under their
// 4-byte hash instead, at the cost of two stores, and the latest few on it
// are measured beside the walk: walking them into the tree cost text a third
// of its time, and the chain's nearer copies keep it as small. In binary data
// the tree finds much that the chain does not (grids of few values, image
// numbers of a plain map), except where the values are many (the image
// numbers of a busy map): there the chain serves as well, and copies are
// taken whole from a shorter length on (see MANY_TAKE_LENGTH).
// Each block is judged by its first span: text has next to no bytes outside
// the printable ones, and fewer than 80 values; those rows have about a hundred.
// Where copies taken whole cover under a third of the input so far (prose, as
// the READMEs) there are too few such positions to pay for a look at every
// one: they are left out, some 1% larger for a twelfth of the time.
enum Keep : uint8_t { KEEP_TREE, KEEP_CHAIN };
constexpr int MANY_VALUES = 80;
constexpr int KEEP_SPAN = 1024;
constexpr int KEEP_BLOCK = 4096;
constexpr int TEXT_BINARY = KEEP_SPAN / 16;  // bytes of UTF-8 and the like a text may hold
constexpr std::array<uint8_t, 256> make_binary_bytes() {
    std::array<uint8_t, 256> t{};
    for (int b = 0; b < 256; b++) t[b] = !((b >= 0x20 && b < 0x7F) || (b >= 0x09 && b <= 0x0D));
    return t;
}
constexpr auto binary_byte = make_binary_bytes();
constexpr int CHAIN_DEPTH = 3;
constexpr int CHAIN_COVER = 3;  // the part of the input copies taken whole must cover, at least one in this

// Runs of one byte value, kept by their end: a run with what follows it is
// often repeated from the tail of an earlier, longer run. The positions
// inside a run stay out of the tree: under one hash they would line up as a
// chain, one node for each byte of every run, that no walk gets through.
constexpr int RUN_SLOTS = 64;  // the last runs of each value, one bit each in a mask
// Kept side by side so that all the slots are sifted at once: most of them
// end in reach and are long enough, and only the byte after decides.
struct RunSlots {
    std::array<int32_t, RUN_SLOTS> end;  // with the call's base, as head keeps its positions
    std::array<int32_t, RUN_SLOTS> len;
    std::array<uint8_t, RUN_SLOTS> after;  // the byte that ends the run
};
constexpr int RECENT_DISTANCES = 4;
constexpr int MIN_RUN = 4;

struct Finder {
    // Under each 4-byte hash the tree's root and then the chain's latest
    // position: a walk's root and the chain come in one cache line.
    std::array<int32_t, 2 * HASH_SIZE> head;
    std::array<int32_t, HASH_SIZE> head3;  // the last position under each 3-byte hash
    std::array<int32_t, 2 * TREE_SIZE> son;  // smaller, larger child of each position
    std::array<int32_t, TREE_SIZE> chain;    // the position before each on its chain, with the base
    // The low byte of the last position of every pair: a length-2 copy reaches
    // only 256 bytes back, and a guess that lands on other bytes is no copy
    // (had the pair been there, that place would be the last one).
    std::array<uint8_t, 1 << 16> pair;
    const uint8_t* in;
    int32_t n;
    int32_t inserted;   // positions below this are in the tables
    int32_t base;       // added to the positions kept in head
    int32_t next_base;  // the next call's, 0 when it clears the tables
    // The copy taken whole last: positions below skip_to go into the tree
    // only as its length decides.
    int32_t skip_from;
    int32_t skip_to;
    // Distances of the last copies, the latest first: periodic data (tile rows,
    // records) repeats them, and they are often further back than a walk reaches.
    std::array<int32_t, RECENT_DISTANCES> recent;
    // Which of the 64 positions from rep_from start with three bytes that one
    // of them repeats, a bit each: the distances change only between
    // stretches, and text seldom repeats any, so one look serves many.
    int32_t rep_from;
    uint64_t rep_mask;
    bool rep_stale;
    std::array<RunSlots, 256> runs;
    std::array<uint8_t, 256> run_next;
    int32_t run_scan;   // runs ending before this are recorded
    int32_t run_start;  // where the run at run_scan began
    int32_t keep_to;    // keep says how the block below this keeps positions inside copies
    Keep keep;
    bool many;          // and whether it has many byte values
    int32_t whole;      // the bytes of the copies taken whole so far
};
Finder finder;

// The slots whose run ends in [lo, hi) and is at least run long, a bit each.
uint64_t runs_in_reach(const RunSlots& slots, int32_t lo, int32_t hi, int32_t run) {
    static_assert(RUN_SLOTS == 64);
    uint64_t mask = 0;
#if defined(__SSE2__)
    const __m128i lo1 = _mm_set1_epi32(lo - 1), hi4 = _mm_set1_epi32(hi), run1 = _mm_set1_epi32(run - 1);
    for (int k = 0; k < RUN_SLOTS; k += 4) {
        __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(slots.end.data() + k));
        __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(slots.len.data() + k));
        __m128i ok = _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(e, lo1), _mm_cmplt_epi32(e, hi4)),
                                   _mm_cmpgt_epi32(l, run1));
        mask |= uint64_t(_mm_movemask_ps(_mm_castsi128_ps(ok))) << k;
    }
#else
    for (int k = 0; k < RUN_SLOTS; k++)
        mask |= uint64_t(slots.end[k] >= lo && slots.end[k] < hi && slots.len[k] >= run) << k;
#endif
    return mask;
}

// The slots whose run was ended by the byte b, a bit each.
uint64_t runs_ended_by(const RunSlots& slots, uint8_t b) {
    uint64_t mask = 0;
#if defined(__SSE2__)
    const __m128i want = _mm_set1_epi8(char(b));
    for (int k = 0; k < RUN_SLOTS; k += 16) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(slots.after.data() + k));
        mask |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(a, want)))) << k;
    }
#else
    for (int k = 0; k < RUN_SLOTS; k++) mask |= uint64_t(slots.after[k] == b) << k;
#endif
    return mask;
}

// Records the runs of MIN_RUN bytes or more that end before upto.
void record_runs_upto(Finder& f, int32_t upto) {
    for (int32_t s = f.run_scan; s < upto; s++) {
        if (s == 0) continue;
        // Inside a run: to its end eight bytes at a time.
        for (uint64_t a, b; s + 8 <= upto; s += 8) {
            std::memcpy(&a, f.in + s, 8);
            std::memcpy(&b, f.in + s - 1, 8);
            if (uint64_t d = a ^ b) {
                s += __builtin_ctzll(d) >> 3;
                break;
            }
        }
        if (s >= upto || f.in[s] == f.in[s - 1]) continue;
        int32_t len = s - f.run_start;
        if (len >= MIN_RUN) {
            uint8_t v = f.in[f.run_start];
            RunSlots& slots = f.runs[v];
            slots.end[f.run_next[v]] = s + f.base;
            slots.len[f.run_next[v]] = len;
            slots.after[f.run_next[v]] = f.in[s];
            f.run_next[v] = uint8_t((f.run_next[v] + 1) % RUN_SLOTS);
        }
        // Past the end of a run text seldom repeats a byte: to the next two
        // alike eight at a time, every byte before them a run of one.
        for (uint64_t a, b; s + 9 <= upto; s += 8) {
            std::memcpy(&a, f.in + s + 1, 8);
            std::memcpy(&b, f.in + s, 8);
            uint64_t d = a ^ b;
            if (uint64_t same = (d - 0x0101010101010101u) & ~d & 0x8080808080808080u) {
                s += __builtin_ctzll(same) >> 3;
                break;
            }
        }
        f.run_start = s;
    }
    if (upto > f.run_scan) f.run_scan = upto;
}

void remember_distance(Finder& f, int dist) {
    int k = 0;
    while (k < RECENT_DISTANCES - 1 && f.recent[k] != dist) k++;
    for (; k > 0; k--) f.recent[k] = f.recent[k - 1];
    f.recent[0] = dist;
    f.rep_stale = true;
}

// The positions of the 64 from p whose first three bytes one of the recent
// distances repeats, a bit each; all of them near the input's end.
uint64_t recent_repeats(const Finder& f, int32_t p) {
    constexpr int SPAN = 64 + 16;
    if (p + SPAN > f.n) return ~0ull;
    uint64_t mask = 0;
    for (int32_t d : f.recent) {
        if (d == 0) continue;
        // The bytes alike at d, 80 of them, a bit each.
        uint64_t lo = 0, hi = 0;
        const uint8_t* a = f.in + p;
        const uint8_t* b = a - d;
#if defined(__SSE2__)
        for (int k = 0; k < 64; k += 16) {
            __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k));
            __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + k));
            lo |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)))) << k;
        }
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 64));
        __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 64));
        hi = uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)));
#else
        for (int k = 0; k < 64; k++) lo |= uint64_t(a[k] == b[k]) << k;
        for (int k = 64; k < SPAN; k++) hi |= uint64_t(a[k] == b[k]) << (k - 64);
#endif
        mask |= lo & (lo >> 1 | hi << 63) & (lo >> 2 | hi << 62);
    }
    return mask;
}

// Four bytes of one value: p is inside a run, and out of the tree.
inline bool in_run(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v == uint32_t(p[0]) * 0x01010101u;
}

inline uint32_t hash3(const uint8_t* p) {
    return ((uint32_t(p[0]) << 10) ^ (uint32_t(p[1]) << 5) ^ p[2]) & (HASH_SIZE - 1);
}

inline uint32_t hash4(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return (v * 2654435761u) >> (32 - HASH_BITS);
}

// The copies on offer at one position: for each length the nearest distance
// that reaches it, as (length, distance) steps of rising length. The parse
// weighs them by their exact bits, since a nearer copy has a shorter code.
struct Match {
    int len;
    int dist;
};
constexpr int MAX_STEPS = 24;
struct Matches {
    std::array<Match, MAX_STEPS> m;
    int count;
};

void add_step(Matches& ms, int len, int dist) {
    if (ms.count && ms.m[ms.count - 1].len >= len) return;
    if (ms.count == MAX_STEPS) {
        ms.m[MAX_STEPS - 1] = {len, dist};
        return;
    }
    ms.m[ms.count++] = {len, dist};
}

// Puts (len, dist) among the steps, dropping those it outdoes (no longer
// and no nearer), unless one of them outdoes it.
void merge_step(Matches& ms, int len, int dist) {
    int k = ms.count;
    while (k > 0 && ms.m[k - 1].len >= len) k--;
    if (k < ms.count && ms.m[k].dist <= dist) return;
    int j = k;
    while (j > 0 && ms.m[j - 1].dist >= dist) j--;
    int to = k < ms.count && ms.m[k].len == len ? k + 1 : k;
    if (to == j) {
        if (ms.count == MAX_STEPS) return;
        for (int i = ms.count; i > j; i--) ms.m[i] = ms.m[i - 1];
        ms.count++;
    } else if (to > j + 1) {
        int i = j + 1;
        for (int from = to; from < ms.count; from++) ms.m[i++] = ms.m[from];
        ms.count = i;
    }
    ms.m[j] = {len, dist};
}

void drop_step(Matches& ms, int k) {
    for (k++; k < ms.count; k++) ms.m[k - 1] = ms.m[k];
    ms.count--;
}

// Inlined: the tree walk measures a copy at nearly every node.
inline __attribute__((always_inline)) int match_length(const uint8_t* a, const uint8_t* b,
                                                       int limit) {
    int len = 0;
    while (len + 8 <= limit) {
        uint64_t x, y;
        std::memcpy(&x, a + len, 8);
        std::memcpy(&y, b + len, 8);
        if (uint64_t d = x ^ y) return len + (__builtin_ctzll(d) >> 3);
        len += 8;
    }
    while (len < limit && a[len] == b[len]) len++;
    return len;
}

// Puts p into the tree, and with ms the copies the walk meets into it (the
// longest measured to its end, up to limit).
template <bool Search>
void tree_walk(Finder& f, int32_t p, Matches* ms, int limit) {
    // Locals: the stores into the tree could alias the finder's fields.
    const uint8_t* const in = f.in;
    int32_t* const son = f.son.data();
    const uint8_t* cur = in + p;
    uint32_t h = hash4(cur);
    // The next walk's root, most often the next position's: its slot is
    // seldom in the first cache.
    if (p + 5 < f.n) __builtin_prefetch(&f.head[2 * hash4(cur + 1)]);
    int32_t c = f.head[2 * h] - f.base;
    f.head[2 * h] = p + f.base;
    int32_t* smaller = son + 2 * (p & (TREE_SIZE - 1));
    int32_t* larger = smaller + 1;
    const int tree_limit = limit < TREE_LIMIT ? limit : TREE_LIMIT;
    int len_smaller = 0, len_larger = 0, best = Search && ms->count ? ms->m[ms->count - 1].len : 2;
    for (int cut = WALK_CUT; p - c <= WINDOW && cut > 0; cut--) {
        int32_t* node = son + 2 * (c & (TREE_SIZE - 1));
        const uint8_t* cand = in + c;
        int len = len_smaller < len_larger ? len_smaller : len_larger;
        if (cand[len] == cur[len]) {
            len += 1 + match_length(cand + len + 1, cur + len + 1, tree_limit - len - 1);
            if (Search && len > best) {
                best = len;
                if (len == tree_limit && tree_limit < limit) len += match_length(cand + len, cur + len, limit - len);
                // Longer than every step before: only a full list needs care.
                ms->m[ms->count < MAX_STEPS ? ms->count++ : MAX_STEPS - 1] = {len, p - c};
            }
            if (len >= tree_limit) {
                // cur sorts as the node does: it takes the node's place.
                *smaller = node[0];
                *larger = node[1];
                return;
            }
        }
        if (cand[len] < cur[len]) {
            *smaller = c;
            smaller = node + 1;
            c = *smaller;
            len_smaller = len;
        } else {
            *larger = c;
            larger = node;
            c = *larger;
            len_larger = len;
        }
    }
    *smaller = NO_POS;
    *larger = NO_POS;
}

inline void tree_insert(Finder& f, int32_t p) {
    if (p + 3 >= f.n) return;
    int32_t avail = f.n - p;
    if (avail > 3 && in_run(f.in + p)) return;
    f.head3[hash3(f.in + p)] = p + f.base;
    tree_walk<false>(f, p, nullptr, avail < MAX_MATCH ? avail : MAX_MATCH);
}

// The chosen positions of the copy taken whole last, from f.inserted on.
void insert_inside_copy(Finder& f, int32_t upto) {
    const int32_t from = f.skip_from, end = f.skip_to < upto ? f.skip_to : upto;
    const int len = f.skip_to - from;
    int32_t p = f.inserted;
    if (len < WHOLE_MIDDLE) {
        for (; p <= from + SHORT_HEAD && p < end; p++) tree_insert(f, p);
        if (p < f.skip_to - SHORT_TAIL) p = f.skip_to - SHORT_TAIL;
        for (; p < end; p++)
            if (f.skip_to - p <= 2 || (f.skip_to - p) % 2 == 0) tree_insert(f, p);
        return;
    }
    if (len >= WHOLE_LONG && p < f.skip_to - LONG_TAIL) p = f.skip_to - LONG_TAIL;
    for (; p < end; p++) tree_insert(f, p);
}

// The positions of the copy taken whole last, from f.inserted on, on the
// chain under their 4-byte hash; a run's are left to the run table.
void chain_inside_copy(Finder& f, int32_t upto) {
    // Locals: the stores could alias the finder's fields for the compiler.
    const uint8_t* const in = f.in;
    int32_t* const head = f.head.data();
    int32_t* const chain = f.chain.data();
    for (int32_t q = f.inserted, last = std::min({f.skip_to, upto, f.n - 3}); q < last; q++) {
        if (in_run(in + q)) continue;
        int32_t& latest = head[2 * hash4(in + q) + 1];
        chain[q & (TREE_SIZE - 1)] = latest;
        latest = q + f.base;
    }
}

// 1 when the block keeps the positions inside copies taken whole on the
// chain, and those copies cover enough of the input up to at for it to pay.
bool chains_upto(const Finder& f, int32_t at) {
    return f.keep == KEEP_CHAIN && int64_t(f.whole) * CHAIN_COVER >= at;
}

// Positions from f.inserted up to upto go into the pair table and the tree,
// or, inside a copy taken whole, as the block keeps them.
void finder_insert_upto(Finder& f, int32_t upto) {
    // A pair further back than a length-2 copy reaches is never looked up again.
    int32_t p = upto - f.inserted > SHORT_WINDOW ? upto - SHORT_WINDOW : f.inserted;
    // Locals: a byte store could alias the finder's fields for the compiler.
    const uint8_t* const in = f.in;
    uint8_t* const pair = f.pair.data();
    for (int32_t q = p, last = std::min(upto, f.n - 1); q < last; q++)
        pair[(uint32_t(in[q]) << 8) | in[q + 1]] = uint8_t(q);
    // A short copy's last positions under their 3-byte hash: a short copy
    // often starts just before where the next begins. Longer ones put all
    // they keep into the tree, and so under the hash too.
    int32_t* const head3 = f.head3.data();
    if (f.skip_to - f.skip_from < WHOLE_MIDDLE)
        for (int32_t q = std::max(p, upto - HEAD3_TAIL), last = std::min(upto, f.n - 2); q < last; q++)
            head3[hash3(in + q)] = q + f.base;
    if (f.inserted < f.skip_to) {
        if (f.keep == KEEP_TREE) insert_inside_copy(f, upto);
        else if (chains_upto(f, f.skip_to)) chain_inside_copy(f, upto);
    }
    for (p = f.inserted > f.skip_to ? f.inserted : f.skip_to; p < upto; p++) tree_insert(f, p);
    if (upto > f.inserted) f.inserted = upto;
}

// Every (length, nearest distance) step at p, longest last; p joins the tables.
void finder_steps(Finder& f, int32_t p, Matches& ms) {
    ms.count = 0;
    if (p >= f.keep_to) {
        std::array<uint8_t, 256> seen{};
        int binary = 0;
        for (int32_t q = p, e = std::min(f.n, p + KEEP_SPAN); q < e; q++) {
            seen[f.in[q]] = 1;
            binary += binary_byte[f.in[q]];
        }
        int values = 0;
        for (uint8_t v : seen) values += v;
        f.many = binary >= TEXT_BINARY && values >= MANY_VALUES;
        f.keep = binary < TEXT_BINARY || f.many ? KEEP_CHAIN : KEEP_TREE;
        f.keep_to = p + KEEP_BLOCK;
    }
    if (p > f.inserted) finder_insert_upto(f, p);
    int32_t avail = f.n - p;
    if (avail < MIN_MATCH) return;
    int limit = avail < MAX_MATCH ? avail : MAX_MATCH;
    const uint8_t* cur = f.in + p;
    uint8_t& last_pair = f.pair[(uint32_t(cur[0]) << 8) | cur[1]];
    // The next position's pair, as the walk's root ahead.
    if (avail > 2) __builtin_prefetch(&f.pair[(uint32_t(cur[1]) << 8) | cur[2]]);
    int32_t back = int32_t(uint8_t(uint32_t(p) - last_pair));
    if (back == 0) back = SHORT_WINDOW;
    // Without a branch: whether the pair is there is as good as random.
    int32_t q = back <= p ? p - back : p;
    uint16_t there, here;
    std::memcpy(&there, f.in + q, 2);
    std::memcpy(&here, cur, 2);
    ms.m[0] = {MIN_MATCH, back};
    ms.count = (back <= p) & (there == here);
    last_pair = uint8_t(p);
    f.inserted = p + 1;
    if (avail < 3) return;
    if (avail > 3 && in_run(cur)) {
        // The tree holds no run: the copy of the byte before reaches the run's end.
        if (p > 0 && cur[-1] == cur[0]) add_step(ms, 1 + match_length(cur + 1, cur, limit - 1), 1);
    } else if (avail > 3) {
        tree_walk<true>(f, p, &ms, limit);
    }
    // The chain's positions are nearer than the tree's copies of them, often
    // nearer than any the walk met: shorter ones count too.
    if (avail > 3 && chains_upto(f, p)) {
        int32_t c = f.head[2 * hash4(cur) + 1] - f.base;
        for (int k = 0; k < CHAIN_DEPTH && p - c <= WINDOW; k++) {
            int len = match_length(f.in + c, cur, limit);
            if (len >= 4) merge_step(ms, len, p - c);
            c = f.chain[c & (TREE_SIZE - 1)] - f.base;
        }
    }
    // The nearest 3-byte copy: the tree is kept under four bytes, where its
    // walks are shorter. It is of use only where its distance code is
    // shorter than that of the step that covers length 3, so a step that
    // near makes the look needless: looking at every position cost short
    // text about a twelfth of its time.
    uint32_t h3 = hash3(cur);
    const int three = ms.count && ms.m[0].len == MIN_MATCH;
    const int32_t cover = ms.count > three ? dist_bits[(ms.m[three].dist - 1) >> DICT_BITS] : INT32_MAX;
    if (cover > dist_bits[0]) {
        int32_t c3 = f.head3[h3] - f.base;
        if (p - c3 <= WINDOW && f.in[c3] == cur[0] && f.in[c3 + 1] == cur[1] && f.in[c3 + 2] == cur[2] &&
            dist_bits[(p - c3 - 1) >> DICT_BITS] < cover && ms.count < MAX_STEPS) {
            for (int k = ms.count; k > three; k--) ms.m[k] = ms.m[k - 1];
            ms.m[three] = {3, p - c3};
            ms.count++;
        }
    }
    f.head3[h3] = p + f.base;
    // A length-2 step further than a longer copy's distance is no use.
    if (ms.count > 1 && ms.m[0].len == 2 && ms.m[0].dist > ms.m[1].dist) drop_step(ms, 0);
    int best = ms.count ? ms.m[ms.count - 1].len : 2;
    // In a run: the earlier runs as long or longer, ending where this one
    // would, the latest first, as nearer copies cost fewer bits.
    // Only a copy longer than the best can be of use: its byte at best
    // decides most of them at once (a local, as the steps' stores could
    // alias the input for the compiler).
    const uint8_t* const in = f.in;
    if (best < limit && cur[0] == cur[1] && cur[1] == cur[2] && avail > MIN_RUN) {
        int run = 1 + match_length(cur + 1, cur, limit - 1);
        if (run >= MIN_RUN && run <= limit) {
            record_runs_upto(f, p);
            uint8_t want = cur[best];
            const RunSlots& slots = f.runs[cur[0]];
            // A slot's copy starts at c = end - base - run, in reach and before p.
            int32_t from = p > WINDOW ? p - WINDOW : 0;
            uint64_t reach = runs_in_reach(slots, from + f.base + run, p + f.base + run, run);
            // While best is the run's length, the byte a copy needs next is the
            // one that ended the earlier run.
            bool after_decides = best == run;
            uint64_t after = after_decides ? runs_ended_by(slots, want) : 0;
            // The latest first: from the slot written last down, then round.
            const int last = (f.run_next[cur[0]] - 1) & (RUN_SLOTS - 1);
            const uint64_t below = (2ull << last) - 1;
            for (uint64_t part : {reach & below, reach & ~below}) {
                while (uint64_t sift = after_decides ? part & after : part) {
                    int k = 63 - __builtin_clzll(sift);
                    part &= (1ull << k) - 1;
                    int32_t c = slots.end[k] - f.base - run;
                    if (!after_decides && in[c + best] != want) continue;
                    int len = match_length(in + c, cur, limit);
                    if (len > best) {
                        add_step(ms, len, p - c);
                        best = len;
                        if (best >= limit) goto runs_done;
                        want = cur[best];
                        after_decides = false;
                    }
                }
            }
        runs_done:;
        }
    }
    // A remembered distance is never past p or the window: it was a copy's
    // before p. 0 fills the places no copy has taken yet.
    if (best < limit) {
        // A step from one is at least three bytes long.
        if (f.rep_stale || uint32_t(p - f.rep_from) >= 64) {
            f.rep_mask = recent_repeats(f, p);
            f.rep_from = p;
            f.rep_stale = false;
        }
        if (!(f.rep_mask >> (p - f.rep_from) & 1)) return;
        const std::array<int32_t, RECENT_DISTANCES> recent = f.recent;
        // Most positions of text repeat none of them: the last bytes up to
        // cur[best] that a longer copy must match, three or four, tell at
        // once, without a branch for each distance.
        bool any = avail < 4;
        if (!any) {
            int o = best < 3 ? 0 : best - 3;
            uint32_t keep = best < 3 ? 0xFFFFFFu : 0xFFFFFFFFu;
            uint32_t here4;
            std::memcpy(&here4, cur + o, 4);
            auto repeats = [&](int32_t d) {
                uint32_t there4;
                std::memcpy(&there4, cur + o - d, 4);
                return (d != 0) & (((there4 ^ here4) & keep) == 0);
            };
            static_assert(RECENT_DISTANCES == 4);
            any = repeats(recent[0]) | repeats(recent[1]) | repeats(recent[2]) | repeats(recent[3]);
        }
        if (!any) return;
        uint8_t want = cur[best];
        for (int32_t d : recent) {
            if (d == 0 || cur[best - d] != want) continue;
            int len = match_length(cur - d, cur, limit);
            if (len >= 3 && len > best) {
                add_step(ms, len, d);
                best = len;
                if (best >= limit) break;
                want = cur[best];
            }
        }
    }
}

inline int copy_bits(int len, int dist) {
    int low = len == MIN_MATCH ? 2 : DICT_BITS;
    return length_codes[len].count + dist_bits[(dist - 1) >> low] + low;
}

// The parse of one stretch of input: the fewest bits that reach each position
// from the stretch's start and the last step of that way. Tile rows and
// records repeat at many distances, where the longest copy at each position
// (the greedy choice) often costs more than a shorter, nearer one.
constexpr int SEGMENT = 4096;
// A copy this long is taken as it stands, ending the stretch before it.
// Shorter ones are weighed. In grids of two or three values copies of 10 to
// 12 bytes are everywhere; taking them as they stand lost about 1% while
// nothing inside them went into the tree, and costs little now that their
// first and last positions do. Each length more costs about a tenth in
// speed, which the monthly save pays.
constexpr int TAKE_LENGTH = 10;
// In binary data of many values (the image numbers of a busy map) copies
// are taken whole from 8 bytes on: the parse has fewer positions to weigh,
// a tenth of the time, and with the chain finding where the next copy
// starts inside one that comes out smaller than leaving them out.
constexpr int MANY_TAKE_LENGTH = 8;
struct Parse {
    // The step that arrives at each position: its length (1 a literal) in the
    // low 16 bits, its distance above.
    std::array<uint32_t, SEGMENT + 1> step;
    std::array<Match, SEGMENT + 1> path;
};
constexpr uint32_t LITERAL_STEP = 1;

// The positions a step from here can still reach, weighed in lanes: the
// fewest bits that reach each of the twelve after it and the step that does.
// No copy weighed is longer than nine, so a position is settled once the
// window moves past it, and the costs never go through memory.
using Lanes = int32_t __attribute__((vector_size(16)));
static_assert(TAKE_LENGTH - 1 < 12);
struct Ahead {
    Lanes cost0, cost1, cost2;  // lengths 1 to 4, 5 to 8, 9 to 12
    Lanes step0, step1, step2;
};
constexpr int32_t NO_COST = INT32_MAX;  // nothing arrives there yet
constexpr Lanes no_costs = {NO_COST, NO_COST, NO_COST, NO_COST};
// The length a lane stands for, and the bits of that length's copy field.
constexpr Lanes lengths0 = {1, 2, 3, 4}, lengths1 = {5, 6, 7, 8}, lengths2 = {9, 10, 11, 12};
constexpr int32_t lane_bits_of(int len) { return len >= MIN_MATCH && len < TAKE_LENGTH ? length_codes[len].count : 0; }
constexpr Lanes lane_bits(int first) {
    return Lanes{lane_bits_of(first), lane_bits_of(first + 1), lane_bits_of(first + 2), lane_bits_of(first + 3)};
}
constexpr Lanes bits0 = lane_bits(1), bits1 = lane_bits(5), bits2 = lane_bits(9);

// The lanes where take is set get cost and step, if cheaper.
inline void offer(Lanes& costs, Lanes& steps, Lanes cost, Lanes step, Lanes take) {
    Lanes better = take & (cost < costs);
    costs = (cost & better) | (costs & ~better);
    steps = (step & better) | (steps & ~better);
}

// The copies of m's distance from length from to m's own.
inline void offer_copies(Ahead& a, uint32_t here, int from, const Match& m) {
    const int32_t far = int32_t(here) + dist_bits[(m.dist - 1) >> DICT_BITS] + DICT_BITS;
    // Only a length-2 copy takes the short distance field; from is past 2
    // unless it reaches that far.
    const int32_t near = from == MIN_MATCH ? int32_t(here) + dist_bits[(m.dist - 1) >> 2] + 2 : far;
    const Lanes dist = Lanes{} + (m.dist << 16);
    offer(a.cost0, a.step0, Lanes{far, near, far, far} + bits0, dist | lengths0, (lengths0 >= from) & (lengths0 <= m.len));
    // Most steps are short: the rows past them are left alone.
    if (m.len >= 5) offer(a.cost1, a.step1, far + bits1, dist | lengths1, (lengths1 >= from) & (lengths1 <= m.len));
    if (m.len >= 9) offer(a.cost2, a.step2, far + bits2, dist | lengths2, (lengths2 >= from) & (lengths2 <= m.len));
}

// Moves the window one position on; returns the cost of the position it
// settles, whose step goes to *settled.
inline uint32_t move_ahead(Ahead& a, uint32_t here, uint32_t* settled) {
    // Only the literal from here reaches one on: it is weighed as the
    // position settles, and wins over the copies from before only if cheaper.
    const uint32_t copy = uint32_t(a.cost0[0]);
    const bool literal = here + 9 < copy;
    *settled = literal ? LITERAL_STEP : uint32_t(a.step0[0]);
    const uint32_t cost = literal ? here + 9 : copy;
    a.cost0 = __builtin_shufflevector(a.cost0, a.cost1, 1, 2, 3, 4);
    a.cost1 = __builtin_shufflevector(a.cost1, a.cost2, 1, 2, 3, 4);
    a.cost2 = __builtin_shufflevector(a.cost2, no_costs, 1, 2, 3, 4);
    a.step0 = __builtin_shufflevector(a.step0, a.step1, 1, 2, 3, 4);
    a.step1 = __builtin_shufflevector(a.step1, a.step2, 1, 2, 3, 4);
    a.step2 = __builtin_shufflevector(a.step2, Lanes{}, 1, 2, 3, 4);
    return cost;
}

Parse parse;

void put_literal(BitWriter& w, uint8_t b) { put_bits(w, uint32_t(b) << 1, 9); }

// Writes the cheapest steps from start to start + end.
void emit_parse(BitWriter& w, Finder& f, int32_t start, int end) {
    Parse& ps = parse;
    int k = 0;
    for (int i = end; i > 0; i -= int(ps.step[i] & 0xFFFF)) ps.path[k++] = {int(ps.step[i] & 0xFFFF), int(ps.step[i] >> 16)};
    int32_t p = start;
    while (k > 0) {
        const Match& m = ps.path[--k];
        if (m.len == 1) {
            put_literal(w, f.in[p]);
        } else {
            put_copy(w, m.len, m.dist);
            remember_distance(f, m.dist);
        }
        p += m.len;
    }
}

// The bits of the first b bytes of a copy, as a copy or as literals.
int held_head_bits(int b, int dist) {
    if (b == 0) return 0;
    if (b == 1) return 9;
    if (b == 2) return dist <= SHORT_WINDOW ? std::min(18, copy_bits(MIN_MATCH, dist)) : 18;
    return copy_bits(b, dist);
}

// A copy taken whole is written only once the stretch after it is parsed: a
// copy taken at that stretch's start (take, at start) may match backwards
// into it, and then takes over its tail, or all of it, where that costs
// fewer bits (two copies of a periodic row often fit in one a few bytes
// further on). Writes what is left of held; returns how far take now starts
// before start.
int write_held(BitWriter& w, const uint8_t* in, int32_t start, Match held, Match take) {
    int most = std::min({held.len, MAX_MATCH - take.len, int(start - take.dist)});
    int back = 0;
    while (back + 8 <= most) {
        uint64_t x, y;
        std::memcpy(&x, in + start - back - 8, 8);
        std::memcpy(&y, in + start - back - 8 - take.dist, 8);
        if (uint64_t d = x ^ y) {
            most = back + (__builtin_clzll(d) >> 3);
            break;
        }
        back += 8;
    }
    while (back < most && in[start - back - 1] == in[start - back - 1 - take.dist]) back++;
    // The bits change only where a length code does: the shortest heads and
    // the longest are worth weighing.
    int keep = held.len;
    int best = copy_bits(held.len, held.dist) + copy_bits(take.len, take.dist);
    for (int b = held.len - back; b < held.len; b = b < held.len - back + 3 || b >= held.len - 3 ? b + 1 : held.len - 3) {
        int bits = held_head_bits(b, held.dist) + copy_bits(take.len + held.len - b, take.dist);
        if (bits < best) {
            best = bits;
            keep = b;
        }
    }
    const int32_t from = start - held.len;
    if (keep == 1 || (keep == 2 && held_head_bits(2, held.dist) == 18)) {
        for (int k = 0; k < keep; k++) put_literal(w, in[from + k]);
    } else if (keep >= 2) {
        put_copy(w, keep, held.dist);
    }
    return held.len - keep;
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
    // The tables keep what earlier calls put in them, each call's positions
    // raised above the last's by more than the window: none of them is near
    // enough to be taken for one of this input's.
    f.in = in;
    f.n = static_cast<int32_t>(in_len);
    if (f.next_base == 0 || f.n > BASE_LIMIT - f.next_base) {
        f.head.fill(NO_POS);
        f.head3.fill(NO_POS);
        for (RunSlots& slots : f.runs) {
            slots.end.fill(NO_POS);
            slots.len.fill(0);
        }
        f.base = f.n > BASE_LIMIT - WINDOW - 1 ? 0 : WINDOW + 1;
    } else {
        f.base = f.next_base;
    }
    f.next_base = f.base == 0 ? 0 : f.base + f.n + WINDOW + 1;
    f.inserted = 0;
    f.skip_from = 0;
    f.skip_to = 0;
    f.run_scan = 0;
    f.run_start = 0;
    f.keep_to = 0;
    f.whole = 0;
    f.recent.fill(0);
    f.rep_stale = true;
    Parse& ps = parse;
    Matches ms;

    int32_t start = 0;
    Match held{0, 0};
    while (start < f.n && !w.full) {
        int span = f.n - start < SEGMENT ? int(f.n - start) : SEGMENT;
        Ahead ahead{no_costs, no_costs, no_costs, {}, {}, {}};
        uint32_t here = 0;
        int end = span;
        Match take{0, 0};
        for (int i = 0; i < span; i++) {
            int32_t p = start + i;
            finder_steps(f, p, ms);
            if (ms.count) {
                const Match& longest = ms.m[ms.count - 1];
                if (longest.len >= (f.many ? MANY_TAKE_LENGTH : TAKE_LENGTH)) {
                    // The copy may well start before the position that found it.
                    int back = 0;
                    while (back < i && longest.len + back < MAX_MATCH && p - back - 1 - longest.dist >= 0 &&
                           in[p - back - 1] == in[p - back - 1 - longest.dist])
                        back++;
                    end = i - back;
                    take = {longest.len + back, longest.dist};
                    break;
                }
                // Length-2 copies reach only SHORT_WINDOW back.
                int from = ms.m[0].dist <= SHORT_WINDOW ? MIN_MATCH : MIN_MATCH + 1;
                for (int k = 0; k < ms.count; k++) {
                    offer_copies(ahead, here, from, ms.m[k]);
                    from = ms.m[k].len + 1;
                }
            }
            here = move_ahead(ahead, here, &ps.step[i + 1]);
        }
        if (held.len && end == 0 && take.len) {
            int back = write_held(w, in, start, held, take);
            take.len += back;
            start -= back;
        } else if (held.len) {
            put_copy(w, held.len, held.dist);
        }
        held.len = 0;
        emit_parse(w, f, start, end);
        start += end;
        if (take.len) {
            held = take;
            remember_distance(f, take.dist);
            f.skip_from = start;
            f.whole += take.len;
            start += take.len;
            f.skip_to = start;
        }
    }
    if (held.len) put_copy(w, held.len, held.dist);
    const LengthCode& end_code = length_codes[END_LENGTH];
    put_bits(w, end_code.bits, end_code.count);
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
