// The demo city: a small town laid out on a river template with the
// construction tools, from the start-up seeds, run through its first months
// and saved. The kit generator writes it into the kit as demo.sav; the
// end-to-end tests run it for years.
#pragma once
#include <string>

inline constexpr const char* DEMO_CITY_SAVE = "demo.sav";
inline constexpr int DEMO_CITY_TEMPLATE = 13;

// Builds the city in the current directory (the kit folder, after
// headless_setup) and saves it as name. 0 with a line in error when a step
// fails; the map file it starts from is removed again.
int demo_city_build(const char* name, std::string* error);
