// Image groups with first ids 100 apart (group g starts at 6 + 100 * g) while
// a test lives, so that a picture drawn from the wrong group or offset reads
// as a different number; the kit's ids are given back at the end.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "graphics/image_index.h"

struct SpacedGroupIds {
    std::array<int16_t, IMAGE_GROUP_COUNT> saved{};
    SpacedGroupIds() {
        std::copy(std::begin(image_group_start), std::end(image_group_start), saved.begin());
        for (int32_t g = 0; g < IMAGE_GROUP_COUNT; g++) image_group_start[g] = static_cast<int16_t>(6 + 100 * g);
    }
    ~SpacedGroupIds() { std::copy(saved.begin(), saved.end(), image_group_start); }
    SpacedGroupIds(const SpacedGroupIds&) = delete;
    SpacedGroupIds& operator=(const SpacedGroupIds&) = delete;
};

// The first id of group g while SpacedGroupIds stands.
inline int32_t spaced_group(int32_t g) { return 6 + 100 * g; }
