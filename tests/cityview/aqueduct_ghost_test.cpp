// The aqueduct's ghost under the cursor shows the piece its neighbours call
// for, drawn with the kit's graphics: the same pixels as that piece of the
// aqueduct group drawn as a ghost. Offsets from the aqueduct patterns: no
// neighbour 2, one on the east 3, north and east 4; dry pieces 15 further on
// open land; over a dirt road a lone piece is 2 (3 with a road to the north)
// and 21 further.
#include <gtest/gtest.h>

#include <vector>

#include "cityview/preview_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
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

struct AqueductGhost : testing::Test {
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
    std::vector<uint16_t> shot(void (*draw)(int32_t)) {
        std::fill(scene.pixels.begin(), scene.pixels.end(), uint16_t(0));
        draw(0);
        return scene.pixels;
    }
};

int32_t piece_drawn;
void draw_ghost(int32_t) { preview_draw_aqueduct(20, 20, AT); }
void draw_piece(int32_t) { preview_image(image_group_start[IMAGE_GROUP_AQUEDUCT] + piece_drawn, AT); }

}  // namespace

TEST_F(AqueductGhost, ShowsThePieceItsNeighboursCallFor) {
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
