/*
 * Prepares a repeatable scene for tests that draw: graphics in a buffer held by the caller's
 * Scene, then a fixed map with a camera on it. scene_load_graphics has to come first, because
 * scene_build_map takes its image numbers from image_group_start. Both work on the program's
 * globals, so a second call replaces the earlier scene.
 */
#include "scene_fixture.h"

#include "replay.h"

#include "map/building.h"
#include "cityview/camera.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "graphics/gfx_load.h"
#include "graphics/image_index.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "shell/display.h"
#include "shell/random.h"
#include "ui/sidepanel.h"

int scene_load_graphics(Scene* scene, int32_t width, int32_t height) {
    // Sized for the largest screen whatever width and height are. screen_pixels points into this
    // vector, so the Scene must outlive the drawing and the vector must not be resized meanwhile.
    scene->pixels.assign(size_t(SCREEN_MAX_WIDTH) * SCREEN_MAX_HEIGHT, 0);
    screen_pixels = scene->pixels.data();
    screen_set_geometry(width, height);
    screen_pixel_format = PIXEL_FORMAT_555;
    gfx_climate_loaded = -1;
    // The loader reports success as 0; callers of this function get 1 for success.
    return gfx_load_graphics() == 0;
}

static int32_t group(int g) { return image_group_start[g]; }

static void add_building(int16_t type, int32_t x, int32_t y, int32_t size, int32_t image) {
    int32_t id = building_create(1, type, x, y);
    building_records[id].state = BUILDING_STATE_IN_USE;
    building_records[id].num_workers = 10;
    footprint_add(id, x, y, size, size, image, TERRAIN_BUILDING);
}

void scene_build_map(int32_t orientation) {
    rand_seed();
    building_clear_all();
    figure_clear_all();
    map_geometry = {};
    map_geometry_set_size(40, 40);
    // Set before the buildings are added, since the footprint anchors depend on it.
    cityview_orientation = orientation;
    map_geometry.map_rotation = orientation;
    map_grids_clear();
    for (int32_t y = 0; y < 40; y++) {
        for (int32_t x = 0; x < 40; x++) {
            size_t g = static_cast<size_t>(map_grid_offset(x, y));
            if (x >= 4 && x < 10 && y >= 3 && y < 14) {
                map_terrain[g] = TERRAIN_TREE;
                // Varies the picture by position so that it repeats from run to run: tile 4, 3
                // gives (12 + 3) % 32, image 15 of the group.
                map_images[g] = static_cast<uint16_t>(group(4) + (x * 3 + y) % 32);
            } else if (y >= 20 && y < 24) {
                map_terrain[g] = TERRAIN_WATER;
                map_images[g] = static_cast<uint16_t>(group(5) + (x + y) % 6);
            }
        }
    }
    add_building(BUILDING_MARKET, 14, 8, 2, group(22));
    add_building(BUILDING_GRANARY, 18, 10, 3, group(99));
    add_building(BUILDING_SENATE, 24, 4, 5, group(62));
    add_building(BUILDING_HOUSE_L0, 14, 14, 1, group(26));
    for (int32_t i = 0; i < 12; i++) {
        // Three rows of four with differing directions and steps: i = 5 stands on 13, 13, faces 5
        // and is at progress 5.
        int32_t f = figure_create(1, FIGURE_PREFECT, 12 + i % 4, 12 + i / 4, i % 8);
        figure_records[f].image = static_cast<int16_t>(group(105) + i % 8);
        figure_records[f].progress_on_tile = static_cast<int8_t>(i);
    }
    // The table needs the final map size and orientation, and the view size must be set before the
    // camera is centred.
    cityview_build_table(orientation, 0);
    sidepanel_collapsed = 0;
    cityview_setup_normal();
    cityview_centre_on(map_grid_offset(18, 12));
}

uint64_t scene_hash(const std::string& bytes) { return replay_hash_bytes(bytes.data(), bytes.size()); }
