// The weekly checks of a running city: the counts and grids that several
// modules keep in step must agree with a fresh recount of the records behind
// them. The checks are read-only; the headless runs and the tests call them
// between weeks. The saved-game load mends the building grid by the same
// rules, so that a game it accepts passes them.
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr size_t CITY_INVARIANT_TEXT = 160;

// The failures found, 0 when every check holds; the first is described in why.
int32_t city_invariants_check(char (&why)[CITY_INVARIANT_TEXT]);
// Makes the building-id grid and the building records agree: a standing
// building whose footprint leaves the grid is freed, a tile naming a free
// building or one whose footprint misses it is cleared, a standing building
// whose footprint crosses a tile held by another standing one is freed, and
// a standing building's tile that names no building (or one being removed)
// is given back to it. The number of values mended.
int32_t city_building_grid_mend();
