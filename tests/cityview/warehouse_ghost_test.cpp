// The warehouse's ghost: the main part with its top, its upper storey 4 px
// left and 42 px up from the cursor cell's diamond (as on a standing
// warehouse), then a storage space on each of the other eight tiles, all
// drawn with the kit's graphics and the green tint.
#include <gtest/gtest.h>

#include <vector>

#include "cityview/preview_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/construction.h"
#include "map/grid.h"
#include "map/model.h"
#include "scene_fixture.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "test_dir.h"

namespace {

constexpr int32_t W = 640, H = 480;
constexpr PreviewPoint AT = {300, 240};

struct WarehouseGhost : testing::Test {
    TestDir dir;
    Scene scene;
    void SetUp() override {
        test_copy_kit();
        ASSERT_TRUE(scene_load_graphics(&scene, W, H));
        map_geometry = {};
        map_geometry_set_size(40, 40);
        map_grids_clear();
        editor_mode = 0;
        building_in_progress = 0;
        build_tool_rules(0);
        city_current_record().treasury = 1000;
    }
    void TearDown() override { screen_pixels = nullptr; }
    std::vector<uint16_t> shot(void (*draw)()) {
        std::fill(scene.pixels.begin(), scene.pixels.end(), uint16_t(0));
        draw();
        return scene.pixels;
    }
};

void draw_ghost() { preview_draw_generic(BUILDING_WAREHOUSE, 20, 20, AT); }

void draw_parts(int storey) {
    const BuildingTypeInfo& info = building_type_row(BUILDING_WAREHOUSE);
    preview_image(image_group_start[info.image_group] + info.image_offset, AT);
    if (storey) preview_sprite(image_group_start[82] + 17, {AT.x - 4, AT.y - 42});
    for (int32_t k = 1; k < 9; k++) preview_image(image_group_start[83], preview_screen(AT, k));
}
void draw_by_hand() { draw_parts(1); }
void draw_without_storey() { draw_parts(0); }

}  // namespace

TEST_F(WarehouseGhost, ShowsItsUpperStoreyAndItsSpaces) {
    const std::vector<uint16_t> ghost = shot(draw_ghost);
    EXPECT_EQ(ghost, shot(draw_by_hand));
    EXPECT_NE(ghost, shot(draw_without_storey)) << "the upper storey shows";
}
