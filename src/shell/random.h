// The two 31-bit shift-register random generators and their history ring.
// Seeded by window_init, stepped once per simulation tick (sim_tick) and by
// map set-up; the states are stored in map files and saved games.
#pragma once
#include <array>
#include <cstdint>

extern uint32_t rand_state_a;
extern uint32_t rand_state_b;
extern int32_t rand_a_bits15;
extern int32_t rand_a_bits7;
extern int32_t rand_a_bits3;
extern int32_t rand_b_bits15;
extern int32_t rand_b_bits7;
extern int32_t rand_b_bits3;
extern std::array<int32_t, 100> rand_history;  // last 100 values of rand_a_bits7
extern int32_t rand_history_index;
// Counts the times the states were replaced rather than stepped: the start-up
// seed, a scenario start priming them, a map file or saved game bringing its
// own. The debug check that drawing leaves the generators alone lets a frame
// whose drawing started a city (the briefing starts its mission) through.
extern uint32_t rand_states_replaced;

inline constexpr uint32_t RAND_SEED_A = 0x54657687;
inline constexpr uint32_t RAND_SEED_B = 0x72641663;

// Both states back to the start-up seeds.
void rand_seed();
// One step of both generators; the previous rand_a_bits7 enters the history.
void rand_next();
// Restarts the history ring and fills it with 100 steps.
void rand_prime();
// After the states alone were loaded (a saved game keeps nothing else): the
// outputs of those states, and the history ring as the 100 steps that led
// to them left it, read from the index on (oldest first): the ring of the
// game that was saved, turned to start at index 0.
void rand_restore_from_states();
// A state of 0 never leaves 0 (every draw would be 0 for ever) and no seed
// or step makes one: a file that brings one is damaged. Such a state gets its
// seed again. Returns the count of states mended.
int32_t rand_mend_states(uint32_t* a, uint32_t* b);
// A loader that wrote both states from a file says so.
void rand_states_loaded();
