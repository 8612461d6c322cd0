#include "shell/random.h"

#include <cstddef>

uint32_t rand_state_a;
uint32_t rand_state_b;
int32_t rand_a_bits15;
int32_t rand_a_bits7;
int32_t rand_a_bits3;
int32_t rand_b_bits15;
int32_t rand_b_bits7;
int32_t rand_b_bits3;
std::array<int32_t, 100> rand_history;
int32_t rand_history_index;

void rand_seed() {
    rand_state_a = RAND_SEED_A;
    rand_state_b = RAND_SEED_B;
}

// 31 shifts of a register fed back from bits 0 and 4 into bit 30.
static uint32_t rand_shift(uint32_t state) {
    for (int i = 0; i < 31; i++) {
        uint32_t feedback = (state ^ (state >> 4)) & 1;
        state >>= 1;
        if (feedback) state |= 0x40000000;
    }
    return state;
}

void rand_next() {
    rand_history[static_cast<size_t>(rand_history_index)] = rand_a_bits7;
    rand_history_index++;
    if (rand_history_index >= 100) rand_history_index = 0;
    rand_state_a = rand_shift(rand_state_a);
    rand_state_b = rand_shift(rand_state_b);
    rand_a_bits15 = static_cast<int32_t>(rand_state_a & 0x7FFF);
    rand_a_bits7 = static_cast<int32_t>(rand_state_a & 0x7F);
    rand_a_bits3 = static_cast<int32_t>(rand_state_a & 7);
    rand_b_bits15 = static_cast<int32_t>(rand_state_b & 0x7FFF);
    rand_b_bits7 = static_cast<int32_t>(rand_state_b & 0x7F);
    rand_b_bits3 = static_cast<int32_t>(rand_state_b & 7);
}

void rand_prime() {
    rand_history_index = 0;
    for (int i = 0; i < 100; i++) rand_next();
}
