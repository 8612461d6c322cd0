/*
 * Steps two shift registers together and publishes their low 15, 7 and 3 bits as the draws.
 * rand_next saves the old 7-bit value of the first register in a ring before stepping, and
 * rand_restore_from_states rebuilds that ring by running the register backwards. rand_seed changes
 * the states alone; the published values follow at the next step.
 */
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
uint32_t rand_states_replaced;

void rand_seed() {
    rand_state_a = RAND_SEED_A;
    rand_state_b = RAND_SEED_B;
    rand_states_replaced++;
}

void rand_states_loaded() { rand_states_replaced++; }

// 31 shifts of a register fed back from bits 0 and 4 into bit 30.
static uint32_t rand_shift(uint32_t state) {
    // After 31 shifts all 31 bits are new. One shift takes state 1 to 0x40000000.
    for (int i = 0; i < 31; i++) {
        uint32_t feedback = (state ^ (state >> 4)) & 1;
        state >>= 1;
        if (feedback) state |= 0x40000000;
    }
    return state;
}

// The step undone: bits 1..30 come back from bits 0..29, and bit 0 is what
// bit 30 (the feedback) and bit 3 (the old bit 4) say it was.
static uint32_t rand_unshift(uint32_t state) {
    for (int i = 0; i < 31; i++) {
        // Example: 0x40000000 has bit 30 set and bit 3 clear, so bit 0 was 1 and the state returns
        // to 1.
        uint32_t bit0 = ((state >> 30) ^ (state >> 3)) & 1;
        state = ((state << 1) & 0x7FFFFFFE) | bit0;
    }
    return state;
}

// The values of one register overlap: the 3 bits are the low end of the 7, and those of the 15.
static void rand_outputs() {
    rand_a_bits15 = static_cast<int32_t>(rand_state_a & 0x7FFF);
    rand_a_bits7 = static_cast<int32_t>(rand_state_a & 0x7F);
    rand_a_bits3 = static_cast<int32_t>(rand_state_a & 7);
    rand_b_bits15 = static_cast<int32_t>(rand_state_b & 0x7FFF);
    rand_b_bits7 = static_cast<int32_t>(rand_state_b & 0x7F);
    rand_b_bits3 = static_cast<int32_t>(rand_state_b & 7);
}

void rand_next() {
    rand_history[static_cast<size_t>(rand_history_index)] = rand_a_bits7;
    rand_history_index++;
    if (rand_history_index >= 100) rand_history_index = 0;
    rand_state_a = rand_shift(rand_state_a);
    rand_state_b = rand_shift(rand_state_b);
    rand_outputs();
}

void rand_restore_from_states() {
    rand_outputs();
    uint32_t state = rand_state_a;
    // Slot 99 gets the state one step back and slot 0 the one 100 steps back, which rand_next then
    // overwrites first.
    for (int j = 99; j >= 0; j--) {
        state = rand_unshift(state);
        rand_history[static_cast<size_t>(j)] = static_cast<int32_t>(state & 0x7F);
    }
    rand_history_index = 0;
}

void rand_prime() {
    rand_states_replaced++;
    rand_history_index = 0;
    // 100 steps fill each slot once and wrap the index back to 0.
    for (int i = 0; i < 100; i++) rand_next();
}

int32_t rand_mend_states(uint32_t* a, uint32_t* b) {
    int32_t mended = 0;
    if (*a == 0) {
        *a = RAND_SEED_A;
        mended++;
    }
    if (*b == 0) {
        *b = RAND_SEED_B;
        mended++;
    }
    return mended;
}
