// Ghosts under the cursor drawn with the kit's graphics, compared with the
// pictures they are made of drawn as ghosts. The aqueduct shows the piece its
// neighbours call for. Offsets from the aqueduct patterns: no neighbour 2,
// one on the east 3, north and east 4; dry pieces 15 further on open land;
// over a dirt road a lone piece is 2 (3 with a road to the north) and 21
// further. The warehouse shows its main part, its upper storey 4 px left and
// 42 px up from the cursor cell's diamond (as on a standing warehouse), and a
// storage space on each of its other eight tiles.
#include <gtest/gtest.h>

#include <vector>

#include "cityview/preview_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/construction.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "scene_fixture.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "test_dir.h"

namespace {

constexpr int32_t W = 640, H = 480;
constexpr PreviewPoint AT = {300, 200};

struct Ghost : testing::Test {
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
    }
    void TearDown() override { screen_pixels = nullptr; }
    std::vector<uint16_t> shot(void (*draw)(int32_t), int32_t arg = 0) {
        std::fill(scene.pixels.begin(), scene.pixels.end(), uint16_t(0));
        draw(arg);
        return scene.pixels;
    }
};

int32_t piece_drawn;
void draw_ghost(int32_t) { preview_draw_aqueduct(20, 20, AT); }
void draw_piece(int32_t) { preview_image(image_group_start[IMAGE_GROUP_AQUEDUCT] + piece_drawn, AT); }

void draw_warehouse_ghost(int32_t) { preview_draw_generic(BUILDING_WAREHOUSE, 20, 20, AT); }
// The warehouse's parts by hand, with or without (storey 0) its upper storey.
void draw_warehouse_parts(int32_t storey) {
    const BuildingTypeInfo& info = building_type_row(BUILDING_WAREHOUSE);
    preview_image(image_group_start[info.image_group] + info.image_offset, AT);
    if (storey) preview_sprite(image_group_start[82] + 17, {AT.x - 4, AT.y - 42});
    for (int32_t k = 1; k < 9; k++) preview_image(image_group_start[83], preview_screen(AT, k));
}

}  // namespace

TEST_F(Ghost, TheAqueductShowsThePieceItsNeighboursCallFor) {
    // road: 0 none, 1 a road running east-west through the tile, 2 north-south
    // (two road sides either way, so the ghost is not blocked).
    const struct {
        const char* what;
        uint16_t north, east;
        int road;
        int32_t piece;
    } cases[] = {
        {"alone on grass", 0, 0, 0, 2 + 15},
        {"an aqueduct to the east", 0, TERRAIN_AQUEDUCT, 0, 3 + 15},
        {"aqueducts north and east", TERRAIN_AQUEDUCT, TERRAIN_AQUEDUCT, 0, 4 + 15},
        {"on an east-west dirt road", 0, 0, 1, 2 + 21},
        {"on a north-south dirt road", 0, 0, 2, 3 + 21},
    };
    auto put = [](int32_t x, int32_t y, uint16_t bits) { map_terrain[static_cast<size_t>(map_grid_offset(x, y))] |= bits; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        map_grids_clear();
        put(20, 19, c.north);
        put(21, 20, c.east);
        if (c.road) {
            put(20, 20, TERRAIN_ROAD);
            if (c.road == 1) put(19, 20, TERRAIN_ROAD), put(21, 20, TERRAIN_ROAD);
            else put(20, 19, TERRAIN_ROAD), put(20, 21, TERRAIN_ROAD);
        }
        std::vector<uint16_t> ghost = shot(draw_ghost);
        piece_drawn = c.piece;
        std::vector<uint16_t> expected = shot(draw_piece);
        EXPECT_TRUE(ghost == expected);
        piece_drawn = c.piece == 17 ? 18 : 17;
        EXPECT_FALSE(ghost == shot(draw_piece));
    }
}

TEST_F(Ghost, TheWarehouseShowsItsUpperStoreyAndItsSpaces) {
    build_tool_rules(0);
    city_current_record().treasury = 1000;
    const std::vector<uint16_t> ghost = shot(draw_warehouse_ghost);
    EXPECT_EQ(ghost, shot(draw_warehouse_parts, 1));
    EXPECT_NE(ghost, shot(draw_warehouse_parts, 0)) << "the upper storey shows";
}
