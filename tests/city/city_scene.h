// A city on a plain map for the headless tests of the weekly jobs: empty
// grids, cleared records, a model of zeros, and helpers that stand buildings
// and roads on the map without the construction tools.
#pragma once
#include <cstdint>

#include "map/building.h"

void city_scene(int32_t width, int32_t height);
// A building in use on its whole footprint (ids and the building bit).
int32_t city_place(int32_t type, int32_t x, int32_t y);
// An inhabited house of the given level (size by level) with people.
int32_t city_place_house(int32_t level, int32_t x, int32_t y, int32_t people);
// Road tiles from (x1, y1) to (x2, y2), a straight line, with the routing grids rebuilt.
void city_road(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void city_routes_rebuild();
