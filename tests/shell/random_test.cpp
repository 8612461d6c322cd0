// The random generators, percent and distance helpers and memory helpers.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "shell/calc.h"
#include "shell/mem.h"
#include "shell/random.h"

namespace {

struct Step {
    uint32_t a, b;
    int32_t a15, a7, a3, b15, b7, b3;
};

// The first steps from the start-up seeds; map files carry these states, so
// any change here breaks every saved map.
constexpr std::array<Step, 6> golden = {{
    {0x292321ef, 0x5d425705, 8687, 111, 7, 22277, 5, 5},
    {0x23b113f1, 0x70967275, 5105, 113, 1, 29301, 117, 5},
    {0x518a02ce, 0x679f1552, 718, 78, 6, 5458, 82, 2},
    {0x4492a2e2, 0x59e6e407, 8930, 98, 2, 25607, 7, 7},
    {0x20db88cc, 0x64788a47, 2252, 76, 4, 2631, 71, 7},
    {0x22d63040, 0x7a3f02e3, 12352, 64, 0, 739, 99, 3},
}};

TEST(Random, SeededSequenceIsFixed) {
    rand_seed();
    rand_a_bits7 = 0;
    rand_history_index = 0;
    for (const Step& s : golden) {
        rand_next();
        EXPECT_EQ(rand_state_a, s.a);
        EXPECT_EQ(rand_state_b, s.b);
        EXPECT_EQ(rand_a_bits15, s.a15);
        EXPECT_EQ(rand_a_bits7, s.a7);
        EXPECT_EQ(rand_a_bits3, s.a3);
        EXPECT_EQ(rand_b_bits15, s.b15);
        EXPECT_EQ(rand_b_bits7, s.b7);
        EXPECT_EQ(rand_b_bits3, s.b3);
    }
}

TEST(Random, PrimeFillsHistoryWithPreviousOutputs) {
    rand_seed();
    rand_history_index = 57;
    rand_next();  // leaves an output from before the priming
    int32_t before = rand_a_bits7;
    rand_prime();
    EXPECT_EQ(rand_history_index, 0);
    EXPECT_EQ(rand_history[0], before);
    EXPECT_EQ(rand_history[1], golden[1].a7);
    EXPECT_EQ(rand_history[2], golden[2].a7);
    EXPECT_EQ(rand_state_a, 0x382a56c7u);  // 101 steps from the seed
}

// A saved game stores the two states only; the outputs and the history ring
// the population draws read come back from the state by stepping back.
TEST(Random, OutputsAndHistoryComeBackFromTheStatesAlone) {
    // Six steps from the seeds, by the table above: the ring ends with the
    // seed's own output (0x87 & 0x7f) and the outputs of steps 1 to 5.
    rand_state_a = golden[5].a;
    rand_state_b = golden[5].b;
    rand_a_bits7 = rand_b_bits15 = -1;
    rand_history_index = 42;
    rand_restore_from_states();
    EXPECT_EQ(rand_a_bits15, golden[5].a15);
    EXPECT_EQ(rand_a_bits7, golden[5].a7);
    EXPECT_EQ(rand_a_bits3, golden[5].a3);
    EXPECT_EQ(rand_b_bits15, golden[5].b15);
    EXPECT_EQ(rand_b_bits7, golden[5].b7);
    EXPECT_EQ(rand_b_bits3, golden[5].b3);
    EXPECT_EQ(rand_history_index, 0);
    EXPECT_EQ(rand_history[94], 0x07);
    for (size_t k = 0; k < 5; k++) EXPECT_EQ(rand_history[95 + k], golden[k].a7) << k;
    EXPECT_EQ(rand_state_a, golden[5].a) << "the states stay as loaded";

    // Primed from the seeds, the ring is the one the steps wrote.
    rand_seed();
    rand_next();
    rand_prime();
    std::array<int32_t, 100> primed = rand_history;
    rand_history.fill(-1);
    rand_history_index = 13;
    rand_restore_from_states();
    EXPECT_EQ(rand_history_index, 0);
    EXPECT_TRUE(rand_history == primed);

    // Later the ring is read from its index on: the same values in that order.
    for (int i = 0; i < 37; i++) rand_next();
    std::array<int32_t, 100> ring = rand_history;
    int32_t index = rand_history_index;
    rand_restore_from_states();
    for (size_t j = 0; j < 100; j++) EXPECT_EQ(rand_history[j], ring[(size_t(index) + j) % 100]) << j;
}

TEST(Random, ZeroStateStaysZero) {
    rand_state_a = 0;
    rand_state_b = 0;
    rand_next();
    EXPECT_EQ(rand_state_a, 0u);
    EXPECT_EQ(rand_b_bits15, 0);
}

TEST(Calc, Table) {
    struct Case { int32_t got, want; };
    const Case cases[] = {
        {calc_percentage(5, 0), 0},
        {calc_percentage(1, 3), 33},
        {calc_percentage(-1, 3), -33},
        {calc_percentage(7, -2), -350},
        {calc_percent_of(-7, 50), -3},
        {calc_percent_of(200, 150), 300},
        {calc_distance_max(0, 0, 3, -5), 5},
        {calc_distance_max(4, 4, 4, 4), 0},
        {calc_distance_max(-3, 2, 6, 1), 9},
    };
    for (size_t i = 0; i < std::size(cases); i++) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(Mem, FillCoversBlocksAndTail) {
    for (int32_t value : {-1, 0}) {
        std::array<uint8_t, 72> buf;
        buf.fill(0x5A);
        mem_fill(buf.data() + 1, 70, value);
        EXPECT_EQ(buf[0], 0x5A);
        EXPECT_EQ(buf[71], 0x5A);
        for (int i = 1; i <= 70; i++) ASSERT_EQ(buf[static_cast<size_t>(i)], static_cast<uint8_t>(value)) << i;
    }
}

TEST(Mem, AndWordsMasksWholeGrid) {
    std::vector<uint16_t> grid(26244 + 1, 0xFFFF);
    mem_and_words(grid.data(), 26244, 0x0F0F);
    for (size_t i = 0; i < 26244; i++) ASSERT_EQ(grid[i], 0x0F0F) << i;
    EXPECT_EQ(grid[26244], 0xFFFF);
}

TEST(Mem, CopiesAndByteMask) {
    std::array<uint8_t, 67> src;
    for (size_t i = 0; i < src.size(); i++) src[i] = static_cast<uint8_t>(i * 7 + 1);
    std::array<uint8_t, 67> a{}, b{}, c{};
    mem_copy(src.data(), a.data(), 67);
    mem_copy_words(src.data(), b.data(), 67);
    mem_copy_bytes(src.data(), c.data(), 67);
    EXPECT_EQ(a, src);
    EXPECT_EQ(b, src);
    EXPECT_EQ(c, src);
    mem_and_bytes(a.data(), 66, 0x0F);
    for (size_t i = 0; i < 66; i++) ASSERT_EQ(a[i], src[i] & 0x0F);
    EXPECT_EQ(a[66], src[66]);
}

}  // namespace
