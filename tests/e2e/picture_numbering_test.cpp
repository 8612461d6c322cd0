// The city keeps picture ids in its grids and records, but what it does must
// not follow from how the kit numbers its pictures: the demo city built and
// run with the groups laid out in another order, or with no image index at
// all (a headless run may have none), gives the trace of the kit's numbering.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "demo_city.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "headless.h"
#include "shell/game_mode.h"
#include "test_dir.h"

namespace {

constexpr int32_t MONTHS = 24;

std::string demo_trace() {
    std::string error, trace;
    if (!demo_city_build("numbered.sav", &error)) return "build: " + error;
    SimulateRun run;
    run.file = "numbered.sav";
    run.months = MONTHS;
    int code = simulate_run(run, &trace, &error);
    return code == SIMULATE_OK ? trace : "run: " + error;
}

// Every group moved to where the groups laid out from last to first put it,
// its records with it, so each id names the same picture as before under
// its new number.
void number_groups_backwards(const ImageIndexBlock& kit) {
    int32_t count[IMAGE_GROUP_COUNT] = {};
    const int16_t* start = kit.header.image_group_start;
    for (int32_t g = 0; g < IMAGE_GROUP_COUNT; g++) {
        if (start[g] <= 0) continue;
        int32_t next = IMAGE_RECORD_COUNT;
        for (int32_t k = 0; k < IMAGE_GROUP_COUNT; k++)
            if (start[k] > start[g] && start[k] < next) next = start[k];
        count[g] = next - start[g];
    }
    int32_t at = 6;
    for (int32_t g = IMAGE_GROUP_COUNT - 1; g >= 0; g--) {
        if (start[g] <= 0) continue;
        image_group_start[g] = static_cast<int16_t>(at);
        for (int32_t k = 0; k < count[g]; k++) image_records[at + k] = kit.records[start[g] + k];
        at += count[g];
    }
}

TEST(DemoCity, TraceDoesNotDependOnPictureNumbering) {
    TestDir dir;
    test_copy_kit();
    int mode = editor_mode;
    ASSERT_TRUE(headless_setup());
    auto kit = std::make_unique<ImageIndexBlock>(image_index);
    const std::string want = demo_trace();
    ASSERT_EQ(want.compare(0, 6, "month,"), 0) << want;

    number_groups_backwards(*kit);
    ASSERT_NE(image_group_start[IMAGE_GROUP_GARDENS], kit->header.image_group_start[IMAGE_GROUP_GARDENS]);
    const int16_t gardens = image_group_start[IMAGE_GROUP_GARDENS];
    EXPECT_EQ(demo_trace(), want) << "the groups numbered backwards";
    EXPECT_EQ(image_group_start[IMAGE_GROUP_GARDENS], gardens) << "the run kept the numbering it was given";

    image_index_clear();
    EXPECT_EQ(demo_trace(), want) << "no image index";
    EXPECT_EQ(image_group_start[IMAGE_GROUP_GARDENS], 0) << "the run kept the index away";

    image_index = *kit;
    editor_mode = mode;
}

}  // namespace
