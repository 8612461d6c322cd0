/*
 * Encodes a whole movie held in memory as the bytes of one Smacker file. Each frame is first
 * reduced to tokens, pairs of a tree and a 16-bit value, and the tokens of all frames are counted
 * before any code exists. The counts give four length-limited Huffman trees, which are written
 * once near the front of the file. A second pass over the frames then appends palette, sound and
 * coded video for each, and fills in the size and type tables reserved earlier. The same tokens
 * feed the counting and the writing, so every value looked up at the end has a code.
 */
#include "smacker.h"

#include <algorithm>
#include <cstring>
#include <queue>

namespace {

// The four video trees in the order the file stores them.
enum { TREE_MMAP, TREE_MCLR, TREE_FULL, TREE_TYPE, TREE_COUNT };
// These numbers go straight into the low two bits of a type word, so they are part of the stream
// and cannot be reordered.
enum { BLOCK_MONO = 0, BLOCK_FULL = 1, BLOCK_VOID = 2, BLOCK_SOLID = 3 };

// The run lengths a type word can name: codes 0..58 are 1..59 blocks.
constexpr int32_t run_of_code(int code) {
    // Beyond 59 the lengths are powers of two: code 59 is 128, 60 is 256 and 63 is 2048. Nothing
    // between 59 and 128 can be named by one code.
    return code < 59 ? code + 1 : 128 << (code - 59);
}

// LSB-first bits, as every Smacker bit stream is read.
struct BitWriter {
    std::vector<uint8_t>* out;
    uint64_t acc = 0;
    int fill = 0;
    // Fewer than 8 bits are pending between calls, so even a 32-bit put fits the 64-bit
    // accumulator. Bits of value above the given width are masked off and cannot spill into later
    // fields.
    void put(uint32_t value, int bits) {
        acc |= uint64_t(value & ((uint64_t(1) << bits) - 1)) << fill;
        fill += bits;
        while (fill >= 8) {
            out->push_back(uint8_t(acc));
            acc >>= 8;
            fill -= 8;
        }
    }
    // Pads the last partial byte with zero bits. It has to run before anything else is appended to
    // the same vector, or the pending bits would land after it.
    void flush() {
        if (fill > 0) out->push_back(uint8_t(acc));
        acc = 0;
        fill = 0;
    }
};

struct Code {
    uint32_t path = 0;  // the path from the root, first step in bit 0
    int length = 0;
};

// A prefix tree stored as the file stores it: pre-order, first child = path bit 0.
struct Tree {
    // Children are indices into nodes, not pointers, because the vector reallocates as the tree
    // grows.
    struct Node {
        int child[2] = {-1, -1};
        uint32_t value = 0;
    };
    std::vector<Node> nodes;
    std::vector<uint32_t> leaves;            // the values, ascending
    std::vector<std::pair<uint32_t, Code>> codes;  // value -> code, ascending by value

    // The value must be one the tree was built with: the search result is not checked for a miss.
    const Code& code(uint32_t value) const {
        auto it = std::lower_bound(codes.begin(), codes.end(), value,
                                   [](const std::pair<uint32_t, Code>& a, uint32_t v) { return a.first < v; });
        return it->second;
    }
};

// Huffman code lengths for the counted values, none longer than max_length.
std::vector<int> code_lengths(const std::vector<uint64_t>& counts, int max_length) {
    const size_t n = counts.size();
    std::vector<int> lengths(n, 0);
    // A lone value keeps length 0: its tree is just the root, and coding it takes no bits.
    if (n <= 1) return lengths;
    std::vector<uint64_t> weights = counts;
    for (;;) {
        // parent[] of every node; leaves are 0..n-1.
        std::vector<int> parent(2 * n - 1, -1);
        using Item = std::pair<uint64_t, int>;
        // Pairs compare by weight and then by node index, so equal weights are merged in a fixed
        // order and the same counts give the same lengths.
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
        for (size_t i = 0; i < n; i++) queue.push({weights[i], int(i)});
        int next = int(n);
        while (queue.size() > 1) {
            Item a = queue.top();
            queue.pop();
            Item b = queue.top();
            queue.pop();
            // A parent's index is larger than its children's, and only the root keeps -1, which is
            // what ends the depth walk below.
            parent[size_t(a.second)] = parent[size_t(b.second)] = next;
            queue.push({a.first + b.first, next++});
        }
        int longest = 0;
        for (size_t i = 0; i < n; i++) {
            int depth = 0;
            for (int p = parent[i]; p >= 0; p = parent[size_t(p)]) depth++;
            lengths[i] = depth;
            longest = std::max(longest, depth);
        }
        // The retry ends because halving brings every weight down to 1, and equal weights give a
        // balanced tree: at most 16 levels for 65536 values and 8 for 256, within the limits of 24
        // and 8 the callers pass.
        if (longest <= max_length) return lengths;
        // Flatter counts give a shallower tree.
        for (uint64_t& w : weights) w = (w >> 1) | 1;
    }
}

// A tree for the values with their counts (ascending values, counts > 0);
// with none, the one leaf 0.
Tree build_tree(std::vector<uint32_t> values, std::vector<uint64_t> counts, int max_length) {
    if (values.empty()) {
        values.push_back(0);
        counts.push_back(1);
    }
    // The lengths share their index with values, so the sort below orders indices and leaves both
    // arrays in place.
    const std::vector<int> lengths = code_lengths(counts, max_length);
    // Canonical codes: shorter first, then by value.
    std::vector<size_t> order(values.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return lengths[a] != lengths[b] ? lengths[a] < lengths[b] : values[a] < values[b];
    });
    Tree tree;
    tree.nodes.emplace_back();
    // Kept in the caller's ascending order, which the binary search for escapes in put_big_tree
    // relies on.
    tree.leaves = values;
    uint64_t code = 0;
    int length = 0;
    for (size_t k = 0; k < order.size(); k++) {
        const size_t i = order[k];
        // Appends zeros when the length grows. Lengths 1, 2, 2 give the codes 0, 10 and 11: after
        // the first, code is 1 and is shifted to 2, then counts on to 3.
        code <<= (lengths[i] - length);
        length = lengths[i];
        int node = 0;
        Code c;
        c.length = length;
        for (int b = length - 1; b >= 0; b--) {
            const int bit = int(code >> b) & 1;
            // The canonical code is read from its top bit down, while the writer sends bit 0
            // first, so the path is the code reversed: 10 becomes path 1, a step to child 1 and
            // then to child 0.
            c.path |= uint32_t(bit) << (length - 1 - b);
            if (tree.nodes[size_t(node)].child[bit] < 0) {
                // The child's index is stored before the node is added, since it is the size of
                // the vector at that moment.
                tree.nodes[size_t(node)].child[bit] = int(tree.nodes.size());
                tree.nodes.emplace_back();
            }
            node = tree.nodes[size_t(node)].child[bit];
        }
        tree.nodes[size_t(node)].value = values[i];
        tree.codes.push_back({values[i], c});
        code++;
    }
    // The codes were added in canonical order; Tree::code searches by value and needs them sorted
    // that way.
    std::sort(tree.codes.begin(), tree.codes.end(),
              [](const std::pair<uint32_t, Code>& a, const std::pair<uint32_t, Code>& b) { return a.first < b.first; });
    return tree;
}

void put_code(BitWriter& bits, const Code& c) {
    if (c.length) bits.put(c.path, c.length);
}

// Testing one child is enough: Huffman merging joins nodes in pairs, so a node has either both
// children or none.
bool is_leaf(const Tree::Node& n) { return n.child[0] < 0; }

// An 8-bit tree: presence bit, the nodes, end bit.
void put_small_tree(BitWriter& bits, const Tree& tree) {
    bits.put(1, 1);
    struct Walk {
        BitWriter& bits;
        const Tree& tree;
        // Pre-order walk: 1 marks an inner node, followed by its two subtrees, and 0 a leaf,
        // followed by its value as 8 plain bits.
        void node(int i) {
            const Tree::Node& n = tree.nodes[size_t(i)];
            if (is_leaf(n)) {
                bits.put(0, 1);
                bits.put(n.value, 8);
                return;
            }
            bits.put(1, 1);
            node(n.child[0]);
            node(n.child[1]);
        }
    } walk{bits, tree};
    walk.node(0);
    bits.put(0, 1);
}

// A 16-bit tree with its two byte trees and its three escapes, none of which
// is a leaf, so the decoder's value cache is never reached.
void put_big_tree(BitWriter& bits, const Tree& tree) {
    std::vector<uint32_t> lows, highs;
    for (uint32_t v : tree.leaves) {
        lows.push_back(v & 0xFF);
        highs.push_back(v >> 8);
    }
    auto byte_tree = [](std::vector<uint32_t> bytes) {
        std::sort(bytes.begin(), bytes.end());
        bytes.erase(std::unique(bytes.begin(), bytes.end()), bytes.end());
        // Each byte counts once however many leaves use it. With at most 256 distinct bytes of
        // equal weight, the limit of 8 is met on the first try.
        return build_tree(bytes, std::vector<uint64_t>(bytes.size(), 1), 8);
    };
    const Tree low = byte_tree(lows), high = byte_tree(highs);
    bits.put(1, 1);
    put_small_tree(bits, low);
    put_small_tree(bits, high);
    // Takes the lowest values that are not leaves, stepping on after each one so that the three
    // differ. Leaves 0, 1 and 3 give the escapes 2, 4 and 5.
    uint32_t escape = 0;
    for (int e = 0; e < 3; e++, escape++) {
        while (std::binary_search(tree.leaves.begin(), tree.leaves.end(), escape)) escape++;
        bits.put(escape, 16);
    }
    struct Walk {
        BitWriter& bits;
        const Tree& tree;
        const Tree& low;
        const Tree& high;
        void node(int i) {
            const Tree::Node& n = tree.nodes[size_t(i)];
            if (is_leaf(n)) {
                bits.put(0, 1);
                // A leaf's value is not stored plainly but as two codes, low byte first, from the
                // byte trees written just before.
                put_code(bits, low.code(n.value & 0xFF));
                put_code(bits, high.code(n.value >> 8));
                return;
            }
            bits.put(1, 1);
            node(n.child[0]);
            node(n.child[1]);
        }
    } walk{bits, tree, low, high};
    walk.node(0);
    bits.put(0, 1);
}

struct Token {
    uint8_t tree;
    uint16_t value;
};

// The video part of one frame as tree values, in stream order.
void frame_tokens(const SmackerMovie& m, size_t k, std::vector<Token>* tokens) {
    const int32_t bw = m.width / 4, bh = m.height / 4;
    const std::vector<uint8_t>& f = m.frames[k];
    // The first frame has nothing to compare with, so none of its blocks can be void.
    const std::vector<uint8_t>* prev = k > 0 ? &m.frames[k - 1] : nullptr;
    struct Block {
        int kind;
        uint8_t colour;  // solid
        uint8_t lo, hi;  // mono
        uint16_t map;
    };
    std::vector<Block> blocks(size_t(bw) * size_t(bh));
    for (int32_t by = 0; by < bh; by++)
        for (int32_t bx = 0; bx < bw; bx++) {
            Block& b = blocks[size_t(by) * size_t(bw) + size_t(bx)];
            uint8_t px[16];
            bool same = prev != nullptr;
            for (int r = 0; r < 4; r++)
                for (int c = 0; c < 4; c++) {
                    const size_t at = size_t(by * 4 + r) * size_t(m.width) + size_t(bx * 4 + c);
                    px[r * 4 + c] = f[at];
                    if (prev && (*prev)[at] != f[at]) same = false;
                }
            if (same) {
                b.kind = BLOCK_VOID;
                continue;
            }
            // The top left pixel is always the first colour. The count goes up for every pixel
            // outside the first two colours, so above 2 it only means "more than two".
            uint8_t first = px[0], second = px[0];
            int colours = 1;
            for (uint8_t p : px)
                if (p != first && (colours == 1 || p != second)) {
                    if (colours == 1) second = p;
                    colours++;
                }
            if (colours == 1) {
                b.kind = BLOCK_SOLID;
                b.colour = first;
            } else if (colours == 2) {
                b.kind = BLOCK_MONO;
                // Bit i of the map stands for pixel i, row by row from the top left, and a set bit
                // picks hi. As lo is the first pixel's colour, bit 0 is always clear.
                b.lo = first;
                b.hi = second;
                b.map = 0;
                for (int i = 0; i < 16; i++)
                    if (px[i] == second) b.map = uint16_t(b.map | (1 << i));
            } else {
                b.kind = BLOCK_FULL;
            }
        }
    // Adds what follows the type word for one block. Void and solid blocks add nothing, as the
    // type word says it all.
    auto payload = [&](size_t i) {
        const Block& b = blocks[i];
        if (b.kind == BLOCK_MONO) {
            tokens->push_back({TREE_MCLR, uint16_t(b.hi << 8 | b.lo)});
            tokens->push_back({TREE_MMAP, b.map});
        } else if (b.kind == BLOCK_FULL) {
            const int32_t x = int32_t(i % size_t(bw)) * 4, y = int32_t(i / size_t(bw)) * 4;
            for (int r = 0; r < 4; r++) {
                const uint8_t* row = f.data() + size_t(y + r) * size_t(m.width) + size_t(x);
                // Each row goes out as two pixel pairs, the right pair before the left, with the
                // left pixel of a pair in the low byte.
                tokens->push_back({TREE_FULL, uint16_t(row[3] << 8 | row[2])});
                tokens->push_back({TREE_FULL, uint16_t(row[1] << 8 | row[0])});
            }
        }
    };
    for (size_t i = 0; i < blocks.size();) {
        size_t end = i + 1;
        // Runs go on across the ends of block rows. Solid blocks must also share their colour,
        // because one type word carries it for the whole run.
        while (end < blocks.size() && blocks[end].kind == blocks[i].kind &&
               (blocks[i].kind != BLOCK_SOLID || blocks[end].colour == blocks[i].colour))
            end++;
        // Greedy split, largest run first: 300 = 256 + 44.
        int32_t left = int32_t(end - i);
        while (left > 0) {
            int code = 63;
            while (run_of_code(code) > left) code--;
            const uint16_t colour = blocks[i].kind == BLOCK_SOLID ? blocks[i].colour : 0;
            // Kind in bits 0-1, run code in bits 2-7, colour in bits 8-15. A run of 256 solid
            // blocks of colour 5 is 5 << 8 | 60 << 2 | 3 = 1523.
            tokens->push_back({TREE_TYPE, uint16_t(colour << 8 | code << 2 | blocks[i].kind)});
            // Also moves i through the run, so the outer loop has no step of its own and goes on
            // at end.
            for (int32_t n = 0; n < run_of_code(code); n++) payload(i++);
            left -= run_of_code(code);
        }
    }
}

void put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) out[at + size_t(i)] = uint8_t(v >> (8 * i));
}

void push32(std::vector<uint8_t>& out, uint32_t v) {
    out.resize(out.size() + 4);
    put32(out, out.size() - 4, v);
}

// The palette chunk that turns the decoder's palette prev into next (6-bit
// components): unchanged entries skipped, the others given anew.
void palette_chunk(const uint8_t* prev, const uint8_t* next, bool all, std::vector<uint8_t>* out) {
    // Byte 0 is held for the chunk's length, known only at the end.
    std::vector<uint8_t> chunk(1, 0);
    for (int i = 0; i < 256;) {
        int same = 0;
        while (!all && i + same < 256 && same < 128 && std::memcmp(prev + 3 * (i + same), next + 3 * (i + same), 3) == 0)
            same++;
        if (same > 0) {
            // The top bit marks a skip of 1 to 128 entries, the count stored less one. Components
            // are at most 63, so a colour's first byte cannot be taken for a skip.
            chunk.push_back(uint8_t(0x80 | (same - 1)));
            i += same;
            continue;
        }
        chunk.push_back(next[3 * i]);
        chunk.push_back(next[3 * i + 1]);
        chunk.push_back(next[3 * i + 2]);
        i++;
    }
    // The length counts 4-byte units and includes its own byte. The largest chunk, 1 + 768 bytes,
    // makes 193 units and still fits the byte.
    const size_t units = (chunk.size() + 3) / 4;
    chunk.resize(units * 4, 0);
    chunk[0] = uint8_t(units);
    out->insert(out->end(), chunk.begin(), chunk.end());
}

}  // namespace

// Returns 0 before out is touched when the movie is refused; otherwise the old contents of out are
// replaced.
int smacker_write(const SmackerMovie& m, std::vector<uint8_t>* out) {
    const size_t frames = m.frames.size();
    if (m.width <= 0 || m.height <= 0 || m.width % 4 || m.height % 4 || frames == 0 || m.frame_ms <= 0 ||
        m.palettes.size() != frames)
        return 0;
    for (const std::vector<uint8_t>& f : m.frames)
        if (f.size() != size_t(m.width) * size_t(m.height)) return 0;

    std::vector<std::vector<Token>> tokens(frames);
    std::vector<std::vector<uint64_t>> counts(TREE_COUNT, std::vector<uint64_t>(65536, 0));
    for (size_t k = 0; k < frames; k++) {
        frame_tokens(m, k, &tokens[k]);
        for (const Token& t : tokens[k]) counts[t.tree][t.value]++;
    }
    Tree trees[TREE_COUNT];
    for (int t = 0; t < TREE_COUNT; t++) {
        std::vector<uint32_t> values;
        std::vector<uint64_t> n;
        for (uint32_t v = 0; v < 65536; v++)
            if (counts[size_t(t)][v]) {
                values.push_back(v);
                n.push_back(counts[size_t(t)][v]);
            }
        // A tree no token uses still gets its single leaf 0, so all four are written whatever the
        // movie contains.
        trees[t] = build_tree(values, n, 24);
    }
    std::vector<uint8_t> tree_bytes;
    BitWriter tree_bits{&tree_bytes};
    for (const Tree& t : trees) put_big_tree(tree_bits, t);
    tree_bits.flush();

    std::vector<uint8_t>& o = *out;
    o.assign(104, 0);
    std::memcpy(o.data(), "SMK2", 4);
    put32(o, 0x04, uint32_t(m.width));
    put32(o, 0x08, uint32_t(m.height));
    put32(o, 0x0C, uint32_t(frames));
    put32(o, 0x10, uint32_t(m.frame_ms));
    put32(o, 0x34, uint32_t(tree_bytes.size()));
    // A tree with L leaves has 2L - 1 nodes; the size allows three entries more, at 4 bytes each.
    // Five leaves give 4 * 12 = 48.
    for (int t = 0; t < TREE_COUNT; t++) put32(o, size_t(0x38 + 4 * t), uint32_t(4 * (2 * trees[t].leaves.size() + 2)));
    const bool sound = m.audio_rate > 0 && !m.audio.empty();
    if (sound) put32(o, 0x48, uint32_t(m.audio_rate) | 0x40000000u | 0x20000000u);
    // Room for a 4-byte size and a 1-byte type per frame, filled in as the frames are written. It
    // is kept as an offset because out reallocates as it grows.
    const size_t sizes_at = o.size();
    o.resize(o.size() + 5 * frames, 0);
    o.insert(o.end(), tree_bytes.begin(), tree_bytes.end());

    std::vector<uint8_t> shown(768, 0), next(768);
    size_t samples_sent = 0, largest_audio = 0;
    for (size_t k = 0; k < frames; k++) {
        const size_t start = o.size();
        uint8_t type = 0;
        for (int i = 0; i < 768; i++) next[size_t(i)] = smacker_reduce8(m.palettes[k][size_t(i)]);
        // Compared after the reduction to 6 bits, so a change too small to survive it, such as 0
        // to 1, costs no palette chunk.
        if (k == 0 || next != shown) {
            palette_chunk(shown.data(), next.data(), k == 0, &o);
            shown = next;
            type |= 1;
        }
        if (sound) {
            // Each frame carries the sound up to its end, rounded against the
            // running total so the error never builds up.
            const size_t until = std::min(m.audio.size(), size_t((uint64_t(k + 1) * uint64_t(m.frame_ms) *
                                                                      uint64_t(m.audio_rate) + 500) / 1000));
            if (until > samples_sent) {
                // With 33 ms frames at 22050 Hz the totals are 728 and then 1455, so the first two
                // frames carry 728 and 727 samples. Once the sound runs out, frames have no sound
                // chunk.
                const size_t n = until - samples_sent;
                // The chunk's length includes these 4 bytes.
                push32(o, uint32_t(4 + 2 * n));
                for (size_t s = samples_sent; s < until; s++) {
                    o.push_back(uint8_t(uint16_t(m.audio[s])));
                    o.push_back(uint8_t(uint16_t(m.audio[s]) >> 8));
                }
                largest_audio = std::max(largest_audio, 2 * n);
                samples_sent = until;
                type |= 2;
            }
        }
        const size_t video_at = o.size();
        BitWriter bits{&o};
        for (const Token& t : tokens[k]) put_code(bits, trees[t.tree].code(t.value));
        bits.flush();
        // A frame's video part is never empty, and every frame is whole 4-byte units.
        if (o.size() == video_at) o.push_back(0);
        while ((o.size() - start) % 4) o.push_back(0);
        // Sizes are multiples of 4, which leaves the low two bits free; bit 0 is set on the first
        // frame alone.
        put32(o, sizes_at + 4 * k, uint32_t(o.size() - start) | (k == 0 ? 1u : 0u));
        o[sizes_at + 4 * frames + k] = type;
    }
    // The largest sound payload in bytes, without its length field, is known only after the last
    // frame.
    put32(o, 0x18, uint32_t(largest_audio));
    return 1;
}
