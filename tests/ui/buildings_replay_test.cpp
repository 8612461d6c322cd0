// Through the whole program under the replay driver: a street of the city's
// services, temples, schools, venues, farms and works at 1024 x 768 in game
// mode, and a second one of the training grounds, the governor's villa and
// palace, the large statue, both arches and a plaza, each drawn as itself:
// the screen around every building's footprint shows a picture of many
// colours, never a stand-in block of one colour and its number.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/frame.h"
#include "cityview/camera.h"
#include "cityview/view_geometry.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/building.h"
#include "map/footprint.h"
#include "map/build_tools.h"
#include "map/building_parts.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/tile_query.h"
#include "replay.h"
#include "replay_lines.h"
#include "shell/settings.h"
#include "test_dir.h"
#include "view_pick.h"
#include "ui/sidepanel.h"
#include "ui/window.h"

namespace {

struct Placed {
    int16_t type;
    int group, offset, size;
    int32_t dx, dy;  // from the street's first tile
};

// Four rows of buildings, their fronts to the south-west.
const Placed street[] = {
    {BUILDING_WELL, IMAGE_GROUP_WELL, 0, 1, 0, 0},
    {BUILDING_PREFECTURE, IMAGE_GROUP_PREFECTURE, 0, 1, 2, 0},
    {BUILDING_ENGINEER_POST, IMAGE_GROUP_ENGINEER_POST, 0, 1, 4, 0},
    {BUILDING_CLINIC, IMAGE_GROUP_CLINIC, 0, 1, 6, 0},
    {BUILDING_BARBER, IMAGE_GROUP_BARBER, 0, 1, 8, 0},
    {BUILDING_SCHOOL, IMAGE_GROUP_SCHOOL, 0, 2, 10, 0},
    {BUILDING_LIBRARY, IMAGE_GROUP_LIBRARY, 0, 2, 13, 0},
    {BUILDING_THEATRE, IMAGE_GROUP_THEATRE, 0, 2, 16, 0},
    {BUILDING_FORUM, IMAGE_GROUP_FORUM, 0, 2, 19, 0},
    {BUILDING_ORACLE, IMAGE_GROUP_ORACLE, 0, 2, 22, 0},
    {BUILDING_SMALL_TEMPLE_FARM, IMAGE_GROUP_TEMPLE_FARM, 0, 2, 0, 3},
    {BUILDING_SMALL_TEMPLE_SHIP, IMAGE_GROUP_TEMPLE_SHIP, 0, 2, 3, 3},
    {BUILDING_SMALL_TEMPLE_COMMERCE, IMAGE_GROUP_TEMPLE_COMMERCE, 0, 2, 6, 3},
    {BUILDING_SMALL_TEMPLE_WAR, IMAGE_GROUP_TEMPLE_WAR, 0, 2, 9, 3},
    {BUILDING_SMALL_TEMPLE_LOVE, IMAGE_GROUP_TEMPLE_LOVE, 0, 2, 12, 3},
    {BUILDING_HOSPITAL, IMAGE_GROUP_HOSPITAL, 0, 3, 15, 3},
    {BUILDING_ACADEMY, IMAGE_GROUP_ACADEMY, 0, 3, 19, 3},
    {BUILDING_LARGE_TEMPLE_FARM, IMAGE_GROUP_TEMPLE_FARM, 1, 3, 0, 7},
    {BUILDING_LARGE_TEMPLE_SHIP, IMAGE_GROUP_TEMPLE_SHIP, 1, 3, 4, 7},
    {BUILDING_LARGE_TEMPLE_COMMERCE, IMAGE_GROUP_TEMPLE_COMMERCE, 1, 3, 8, 7},
    {BUILDING_LARGE_TEMPLE_WAR, IMAGE_GROUP_TEMPLE_WAR, 1, 3, 12, 7},
    {BUILDING_LARGE_TEMPLE_LOVE, IMAGE_GROUP_TEMPLE_LOVE, 1, 3, 16, 7},
    {BUILDING_AMPHITHEATRE, IMAGE_GROUP_AMPHITHEATRE, 0, 3, 20, 7},
    {BUILDING_QUARRY, IMAGE_GROUP_QUARRY, 0, 2, 0, 11},
    {BUILDING_MINE, IMAGE_GROUP_MINE, 0, 2, 3, 11},
    {BUILDING_TIMBER_YARD, IMAGE_GROUP_TIMBER_YARD, 0, 2, 6, 11},
    {BUILDING_CLAY_PIT, IMAGE_GROUP_CLAY_PIT, 0, 2, 9, 11},
    {BUILDING_WINE_WORKSHOP, IMAGE_GROUP_WINE_WORKSHOP, 0, 2, 12, 11},
    {BUILDING_OIL_WORKSHOP, IMAGE_GROUP_OIL_WORKSHOP, 0, 2, 15, 11},
    {BUILDING_WEAPONS_WORKSHOP, IMAGE_GROUP_WEAPONS_WORKSHOP, 0, 2, 18, 11},
    {BUILDING_FURNITURE_WORKSHOP, IMAGE_GROUP_FURNITURE_WORKSHOP, 0, 2, 21, 11},
    {BUILDING_POTTERY_WORKSHOP, IMAGE_GROUP_POTTERY_WORKSHOP, 0, 2, 24, 11},
    {BUILDING_STATUE_SMALL, IMAGE_GROUP_STATUES, 0, 1, 4, 15},
    {BUILDING_STATUE_MEDIUM, IMAGE_GROUP_STATUES, 1, 2, 6, 15},
    {BUILDING_MISSION_POST, IMAGE_GROUP_MISSION_POST, 0, 2, 9, 15},
    {BUILDING_WAREHOUSE, IMAGE_GROUP_WAREHOUSE, 0, 1, 12, 15},
    {BUILDING_COLOSSEUM, IMAGE_GROUP_COLOSSEUM, 0, 5, 16, 15},
    {BUILDING_GOV_PALACE_SMALL, IMAGE_GROUP_GOV_PALACE_SMALL, 0, 3, 4, 18},
    {BUILDING_GATEHOUSE, IMAGE_GROUP_GATEHOUSE, 1, 2, 9, 19},  // its banner over the road's axis 1
};

// The second street; sub_type 1 and 2 are the arches' axes.
struct PlacedAxis {
    Placed at;
    int16_t sub_type;
};
const PlacedAxis grounds[] = {
    {{BUILDING_GLADIATOR_PIT, IMAGE_GROUP_GLADIATOR_PIT, 0, 3, 0, 0}, 0},
    {{BUILDING_LION_PIT, IMAGE_GROUP_LION_PIT, 0, 3, 4, 0}, 0},
    {{BUILDING_ACTOR_PIT, IMAGE_GROUP_ACTOR_PIT, 0, 3, 8, 0}, 0},
    {{BUILDING_CHARIOT_PIT, IMAGE_GROUP_CHARIOT_PIT, 0, 3, 12, 0}, 0},
    {{BUILDING_MILITARY_ACADEMY, IMAGE_GROUP_MILITARY_ACADEMY, 0, 3, 5, 11}, 0},
    {{BUILDING_GOV_PALACE_MEDIUM, IMAGE_GROUP_GOV_PALACE_MEDIUM, 0, 4, 0, 5}, 0},
    {{BUILDING_GOV_PALACE_LARGE, IMAGE_GROUP_GOV_PALACE_LARGE, 0, 5, 5, 5}, 0},
    {{BUILDING_STATUE_LARGE, IMAGE_GROUP_STATUES, 2, 3, 11, 5}, 0},
    {{BUILDING_ARCH, IMAGE_GROUP_TRIUMPHAL_ARCH, 0, 3, 15, 5}, 1},
    {{BUILDING_ARCH, IMAGE_GROUP_TRIUMPHAL_ARCH, 2, 3, 19, 5}, 2},
};
constexpr int32_t plaza_dx = 12, plaza_dy = 10, plaza_w = 5, plaza_h = 3;

int32_t street_x, street_y, street_centre_dx = 10, street_centre_dy = 11;

// Game mode, paused, the side panel open; the street begins left of the map's middle.
void start_street(int32_t left) {
    editor_mode = 0;
    settings_game_paused = 1;
    sidepanel_collapsed = 0;
    street_x = map_geometry.map_width / 2 - left;
    street_y = map_geometry.map_height / 2 - 8;
}

void place(const Placed& p, int16_t sub_type) {
    int32_t id = building_create(1, p.type, street_x + p.dx, street_y + p.dy);
    building_records[id].state = BUILDING_STATE_IN_USE;
    building_records[id].sub_type = sub_type;
    footprint_add(id, street_x + p.dx, street_y + p.dy, p.size, p.size, image_group_start[p.group] + p.offset,
                  TERRAIN_BUILDING);
}

void build_grounds() {
    start_street(12);
    for (const PlacedAxis& g : grounds) {
        place(g.at, g.sub_type);
        if (g.at.type == BUILDING_ARCH) build_arch_roads(street_x + g.at.dx, street_y + g.at.dy, g.sub_type);
    }
    // A plaza: road tiles marked as plaza, their pictures chosen by the plaza rule.
    for (int32_t y = 0; y < plaza_h; y++)
        for (int32_t x = 0; x < plaza_w; x++) {
            const int32_t o = map_grid_offset(street_x + plaza_dx + x, street_y + plaza_dy + y);
            map_terrain[o] = TERRAIN_ROAD;
            map_tile_bits[o] = 0x80;
            map_images[o] = 0;
            map_footprint_pos[o] = 0x40;
        }
    terrain_refresh_plazas(0, 0, map_geometry.map_width - 1, map_geometry.map_height - 1, 1);
    cityview_centre_on(map_grid_offset(street_x + 11, street_y + 8));
    ui_redraw = 1;
}

void build_street() {
    start_street(14);
    for (const Placed& p : street) place(p, p.type == BUILDING_GATEHOUSE ? 1 : 0);
    int32_t farm = building_create(1, BUILDING_VINE_FARM, street_x, street_y + 14);
    building_records[farm].state = BUILDING_STATE_IN_USE;
    footprint_add_farm(farm, street_x, street_y + 14, image_group_start[IMAGE_GROUP_FARM_FIELDS] + 20, 100);
    cityview_centre_on(map_grid_offset(street_x + street_centre_dx, street_y + street_centre_dy));
    ui_redraw = 1;
}

void street_step(int32_t n) {
    if (n == 1) build_street();
    if (n == 2) build_grounds();
}

uint32_t bmp_pixel(const std::string& bmp, int x, int y) {
    const size_t row = 1024 * 3, at = 54 + size_t(767 - y) * row + size_t(x) * 3;
    return uint32_t(uint8_t(bmp[at + 2])) << 16 | uint32_t(uint8_t(bmp[at + 1])) << 8 | uint8_t(bmp[at]);
}

// The colours on screen around the footprint of size tiles whose top corner
// tile is at (dx, dy) from the street's first tile; -1 when it lies off the view.
int colours_around(const std::string& bmp, int32_t dx, int32_t dy, int32_t size) {
    int32_t x = 0, y = 0;
    if (!test_pixel_of_tile(map_grid_offset(street_x + dx, street_y + dy), &x, &y)) return -1;
    if (x < 20 * size || x + 20 * size > 1024 - 170 || y < 20 || y + 30 * size > 760) return -1;
    std::set<uint32_t> colours;
    for (int32_t sy = y - 10; sy < y + 30 * (size - 1) + 8; sy++)
        for (int32_t sx = x - 20 * size; sx < x + 20 * size; sx++) colours.insert(bmp_pixel(bmp, sx, sy));
    return int(colours.size());
}

struct ReplayStreet : testing::Test {
    TestDir dir;
    void SetUp() override { test_copy_kit(); }
    void TearDown() override {
        replay_step_hook = nullptr;
        editor_mode = 0;
        settings_game_paused = 0;
    }
    // Plays step n of the streets at 1024 x 768 and returns its screenshot.
    std::string shot_of_step(int n, const std::string& name) {
        std::string script = std::string(replay_enter_editor) + replay_to_1024 + "step " + std::to_string(n) +
                             "\nmove 500 700\nframes 3\nshot " + name + "\n";
        replay_step_hook = street_step;
        EXPECT_EQ(replay_run_text(script.c_str()), 0);
        EXPECT_EQ(replay_errors, 0);
        std::string bmp = test_read_file(name);
        EXPECT_EQ(bmp.size(), 54u + 1024u * 768u * 3u);
        test_keep_shot(name);
        return bmp;
    }
};

// A stand-in block is its colour in three shades, a dark edge and white digits over the ground.
TEST_F(ReplayStreet, EveryBuildingIsDrawnAsItself) {
    const std::string bmp = shot_of_step(1, "street.bmp");
    ASSERT_EQ(bmp.size(), 54u + 1024u * 768u * 3u);
    int on_screen = 0;
    for (const Placed& p : street) {
        SCOPED_TRACE(p.type);
        const int colours = colours_around(bmp, p.dx, p.dy, p.size);
        if (colours < 0) continue;
        on_screen++;
        EXPECT_GT(colours, 9);
    }
    EXPECT_GT(on_screen, 20);
}

TEST_F(ReplayStreet, TrainingGroundsResidencesAndMonumentsAreDrawnAsThemselves) {
    const std::string bmp = shot_of_step(2, "grounds.bmp");
    ASSERT_EQ(bmp.size(), 54u + 1024u * 768u * 3u);
    for (const PlacedAxis& g : grounds) {
        SCOPED_TRACE(g.at.type);
        EXPECT_GT(colours_around(bmp, g.at.dx, g.at.dy, g.at.size), 9);
    }
    SCOPED_TRACE("plaza");
    EXPECT_GT(colours_around(bmp, plaza_dx, plaza_dy, 2), 9);
}

}  // namespace
