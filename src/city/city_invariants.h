// The weekly checks of a running city: the counts and grids that several
// modules keep in step must agree with a fresh recount of the records behind
// them. Read-only; the headless runs and the tests call them between weeks.
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr size_t CITY_INVARIANT_TEXT = 160;

// The failures found, 0 when every check holds; the first is described in why.
int32_t city_invariants_check(char (&why)[CITY_INVARIANT_TEXT]);
