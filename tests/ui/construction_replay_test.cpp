// A player in game mode through the whole program builds one of every
// building the build menu offers, in each of the four view orientations:
// the tool is chosen with clicks on the side panel's group buttons and the
// menu rows, the ghost is shown over a site that refuses the building and
// over one that takes it, and a click places it. The city's records tell
// what happened: the refusal's warning with nothing built or paid, then the
// building with its parts on the tiles its footprint covers, the model's
// price charged and the undo armed.
//
// With ZV_SHOT_DIR set, the part of each screenshot around the cursor is kept
// there (refused ghost, placeable ghost, placed building) for looking at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/scenario_start.h"
#include "city/building_count.h"
#include "cityview/camera.h"
#include "cityview/preview.h"
#include "cityview/view_geometry.h"
#include "figures/formation.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/construction.h"
#include "map/grid.h"
#include "map/model.h"
#include "map/routing.h"
#include "map/scenario_settings.h"
#include "map/terrain.h"
#include "map/terrain_images.h"
#include "map/terrain_roads.h"
#include "map/terrain_walls.h"
#include "map/undo.h"
#include "replay.h"
#include "replay_lines.h"
#include "scenario/mapfile.h"
#include "shell/display.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "new_map.h"
#include "test_dir.h"
#include "ui/build_menu_list.h"
#include "ui/buildmenu.h"
#include "ui/sidepanel.h"
#include "ui/warnings.h"
#include "ui/window.h"

namespace {

constexpr int32_t RIVER_X = 146;  // the river runs down the map from x 146 to 151
constexpr int32_t RIVER_WIDTH = 6;

// What a site needs on its land before the building can stand there.
enum Need { NEED_NONE, NEED_MEADOW, NEED_ROCK, NEED_TREES, NEED_WATER, NEED_WALLS, NEED_ROAD, NEED_SHORE };

struct Kind {
    int32_t type;
    Need need;
    int32_t bad_warning;  // refusal on the bad site
};

// The menu's single buildings, in the menu's order.
const Kind kinds[] = {
    {BUILDING_FOUNTAIN, NEED_NONE, 2},
    {BUILDING_WELL, NEED_NONE, 2},
    {BUILDING_BARBER, NEED_NONE, 2},
    {BUILDING_BATHS, NEED_NONE, 2},
    {BUILDING_CLINIC, NEED_NONE, 2},
    {BUILDING_HOSPITAL, NEED_NONE, 2},
    {BUILDING_SMALL_TEMPLE_FARM, NEED_NONE, 2},
    {BUILDING_SMALL_TEMPLE_SHIP, NEED_NONE, 2},
    {BUILDING_SMALL_TEMPLE_COMMERCE, NEED_NONE, 2},
    {BUILDING_SMALL_TEMPLE_WAR, NEED_NONE, 2},
    {BUILDING_SMALL_TEMPLE_LOVE, NEED_NONE, 2},
    {BUILDING_LARGE_TEMPLE_FARM, NEED_NONE, 15},
    {BUILDING_LARGE_TEMPLE_SHIP, NEED_NONE, 15},
    {BUILDING_LARGE_TEMPLE_COMMERCE, NEED_NONE, 15},
    {BUILDING_LARGE_TEMPLE_WAR, NEED_NONE, 15},
    {BUILDING_LARGE_TEMPLE_LOVE, NEED_NONE, 15},
    {BUILDING_ORACLE, NEED_NONE, 16},
    {BUILDING_SCHOOL, NEED_NONE, 2},
    {BUILDING_ACADEMY, NEED_NONE, 2},
    {BUILDING_LIBRARY, NEED_NONE, 2},
    {BUILDING_MISSION_POST, NEED_NONE, 2},
    {BUILDING_THEATRE, NEED_NONE, 2},
    {BUILDING_AMPHITHEATRE, NEED_NONE, 2},
    {BUILDING_COLOSSEUM, NEED_NONE, 2},
    {BUILDING_HIPPODROME, NEED_NONE, 2},
    {BUILDING_GLADIATOR_PIT, NEED_NONE, 2},
    {BUILDING_LION_PIT, NEED_NONE, 2},
    {BUILDING_ACTOR_PIT, NEED_NONE, 2},
    {BUILDING_CHARIOT_PIT, NEED_NONE, 2},
    {BUILDING_FORUM, NEED_NONE, 2},
    {BUILDING_SENATE, NEED_NONE, 2},
    {BUILDING_GOV_PALACE_SMALL, NEED_NONE, 2},
    {BUILDING_GOV_PALACE_MEDIUM, NEED_NONE, 2},
    {BUILDING_GOV_PALACE_LARGE, NEED_NONE, 2},
    {BUILDING_STATUE_SMALL, NEED_NONE, 2},
    {BUILDING_STATUE_MEDIUM, NEED_NONE, 2},
    {BUILDING_STATUE_LARGE, NEED_NONE, 2},
    {BUILDING_ARCH, NEED_ROAD, 2},
    {BUILDING_ENGINEER_POST, NEED_NONE, 2},
    {BUILDING_SHIPYARD, NEED_SHORE, 25},
    {BUILDING_DOCK, NEED_SHORE, 25},
    {BUILDING_WHARF, NEED_SHORE, 25},
    {BUILDING_TOWER, NEED_WALLS, 49},
    {BUILDING_GATEHOUSE, NEED_ROAD, 2},
    {BUILDING_PREFECTURE, NEED_NONE, 2},
    {BUILDING_FORT_HEAVY, NEED_NONE, 2},
    {BUILDING_FORT_JAVELIN, NEED_NONE, 2},
    {BUILDING_FORT_FAST, NEED_NONE, 2},
    {BUILDING_MILITARY_ACADEMY, NEED_NONE, 2},
    {BUILDING_BARRACKS, NEED_NONE, 2},
    {BUILDING_WHEAT_FARM, NEED_MEADOW, 20},
    {BUILDING_VEGETABLE_FARM, NEED_MEADOW, 20},
    {BUILDING_FIG_FARM, NEED_MEADOW, 20},
    {BUILDING_OLIVE_FARM, NEED_MEADOW, 20},
    {BUILDING_VINE_FARM, NEED_MEADOW, 20},
    {BUILDING_MEAT_FARM, NEED_MEADOW, 20},
    {BUILDING_CLAY_PIT, NEED_WATER, 21},
    {BUILDING_QUARRY, NEED_ROCK, 22},
    {BUILDING_MINE, NEED_ROCK, 22},
    {BUILDING_TIMBER_YARD, NEED_TREES, 23},
    {BUILDING_WINE_WORKSHOP, NEED_NONE, 2},
    {BUILDING_OIL_WORKSHOP, NEED_NONE, 2},
    {BUILDING_WEAPONS_WORKSHOP, NEED_NONE, 2},
    {BUILDING_FURNITURE_WORKSHOP, NEED_NONE, 2},
    {BUILDING_POTTERY_WORKSHOP, NEED_NONE, 2},
    {BUILDING_MARKET, NEED_NONE, 2},
    {BUILDING_GRANARY, NEED_NONE, 2},
    {BUILDING_WAREHOUSE, NEED_NONE, 2},
};

// The footprint the test checks: the tool's size, 3 for the warehouse and
// the farms, the width along x of the hippodrome's three parts.
int32_t foot(int32_t type) {
    if (type == BUILDING_WAREHOUSE) return 3;
    if (type >= BUILDING_WHEAT_FARM && type <= BUILDING_MEAT_FARM) return 3;
    return building_type_row(type).size;
}
// Buildings a placement creates (with its parts).
int32_t parts(int32_t type) {
    if (type == BUILDING_WAREHOUSE) return 9;
    if (type == BUILDING_HIPPODROME) return 3;
    if (type == BUILDING_FORT_HEAVY || type == BUILDING_FORT_JAVELIN || type == BUILDING_FORT_FAST) return 2;
    return 1;
}
int is_fort(int32_t type) {
    return type == BUILDING_FORT_HEAVY || type == BUILDING_FORT_JAVELIN || type == BUILDING_FORT_FAST;
}

// The last warning a placed building posts on this bare land: no road beside
// it, except for those that need none; a fort misses its barracks and a
// fountain its reservoir's water.
// (Once the city is short of ten workers, that comes first for a fountain.)
int32_t notice_after(int32_t type, int32_t workers_short) {
    if (is_fort(type)) return 42;
    if (type == BUILDING_FOUNTAIN) return workers_short >= 10 && building_model_row(type).laborers > 0 ? 17 : 38;
    if (type == BUILDING_WELL || type == BUILDING_ARCH || type == BUILDING_GATEHOUSE ||
        (type >= BUILDING_STATUE_SMALL && type <= BUILDING_STATUE_LARGE))
        return 0;
    return WARNING_NO_ROAD_ACCESS;
}

struct Job {
    Kind kind;
    int32_t rotation;
    int32_t ax, ay;          // north-west tile of the footprint on the good site
    int32_t bad_x, bad_y;    // the cursor tile of the bad site
    int32_t good_warning;    // 0: placed; else the refusal expected on the good site
};

struct Outcome {
    int32_t tool = -1;                 // build_tool after the menu clicks
    int32_t bad_warning = -1, bad_new = -1, bad_paid = -1;
    int32_t good_warning = -1, good_new = -1, good_paid = -1;
    int32_t id = 0, id_type = -1, id_x = -1, id_y = -1;
    int32_t covered = 0, covered_wrong = 0;  // footprint tiles of the building and its parts, other tiles
    int32_t undo_ready = -1;
    int32_t workers_short = 0;  // the city's before the good placement
    int32_t bad_red = -1, good_green = -1, bad_found = 0, good_found = 0;
};

std::vector<Job> jobs;
std::vector<Outcome> outcomes;
size_t job_at;
int32_t treasury_before, buildings_before;
std::string shot_dir;

// Sites of the bad ghost: a tree on open land (the footprint is not free) and
// plain land (no meadow, rock, trees, water, walls or shore near).
constexpr int32_t TREE_X = 20, TREE_Y = 20;
constexpr int32_t PLAIN_X = 20, PLAIN_Y = 40;

int32_t in_use() {
    int32_t n = 0;
    for (int32_t i = 1; i < BUILDING_CAPACITY; i++) n += building_records[i].state != BUILDING_STATE_FREE;
    return n;
}

// The cursor tile that puts a size x size footprint's north-west tile at (x, y):
// the footprint covers the cursor tile and extends away from the viewer.
void cursor_for(int32_t rotation, int32_t size, int32_t x, int32_t y, int32_t* cx, int32_t* cy) {
    *cx = x;
    *cy = y;
    if (rotation == 2 || rotation == 4) *cx = x + size - 1;
    if (rotation == 4 || rotation == 6) *cy = y + size - 1;
}

// Lays the jobs out over the map, rotation after rotation: land sites in rows
// of cells west of the river, shore sites down the river's west bank.
void plan_jobs() {
    jobs.clear();
    int32_t cell_x = 30, cell_y = 8, row_h = 8, shore_y = 8;
    for (int32_t rotation : {0, 2, 4, 6}) {
        for (const Kind& k : kinds) {
            Job j{};
            j.kind = k;
            j.rotation = rotation;
            if (k.need == NEED_SHORE) {
                int32_t s = foot(k.type);
                j.ax = RIVER_X - s + 1;
                j.ay = shore_y;
                shore_y += 6;
            } else {
                int32_t w = is_fort(k.type) ? 9 : k.type == BUILDING_HIPPODROME ? 17 : foot(k.type) + 3;
                if (cell_x + w > RIVER_X - 8) {
                    cell_x = 30;
                    cell_y += row_h;
                }
                j.ax = cell_x + 1;
                j.ay = cell_y + (is_fort(k.type) ? 2 : 1);
                cell_x += w;
            }
            int rule = k.need == NEED_MEADOW || k.need == NEED_ROCK || k.need == NEED_TREES || k.need == NEED_WATER ||
                       k.need == NEED_WALLS || k.need == NEED_SHORE;
            j.bad_x = rule ? PLAIN_X : TREE_X;
            j.bad_y = rule ? PLAIN_Y : TREE_Y;
            jobs.push_back(j);
        }
    }
    // One of a kind: the second and later ones are refused on a free site.
    int legions = 0;
    for (Job& j : jobs) {
        int32_t t = j.kind.type;
        if ((t == BUILDING_HIPPODROME || t == BUILDING_SENATE || t == BUILDING_BARRACKS) && j.rotation != 0)
            j.good_warning = 4;
        if (is_fort(t) && ++legions > 6) j.good_warning = 52;
    }
}

// What each site needs, laid with the terrain's own setters so that the
// pictures follow.
void prepare_site(const Job& j) {
    const int32_t x = j.ax, y = j.ay, s = foot(j.kind.type);
    switch (j.kind.need) {
        case NEED_MEADOW: terrain_set_meadow(x - 1, y - 1, 1); break;
        case NEED_ROCK:
            map_terrain[map_grid_offset(x - 1, y - 1)] |= TERRAIN_ROCK;
            terrain_refresh_rocks();
            break;
        case NEED_TREES: terrain_set_tree(x - 1, y - 1, 1); break;
        case NEED_WATER: terrain_set_water(x - 1, y - 1, 1); break;
        case NEED_WALLS:
            for (int32_t dy = 0; dy < 2; dy++)
                for (int32_t dx = 0; dx < 2; dx++) terrain_set_wall(x + dx, y + dy, 1);
            break;
        case NEED_ROAD:
            // A road along x through the footprint's middle row.
            for (int32_t dx = -2; dx < s + 2; dx++) terrain_set_road(x + dx, y + s / 2, 1);
            terrain_refresh_roads();
            break;
        default: break;
    }
}

// The city: a 160 x 160 map started in game mode with a river down its east
// side, from an entry at the top edge to an exit at the bottom, a tree on
// open land and plenty of money.
void build_city() {
    test_play_map("builder");
    settings_game_paused = 1;
    sidepanel_collapsed = 0;
    sidepanel_set_layout();
    CityRecord& c = city_current_record();
    c.treasury = 200000;
    c.triumphal_arches_earned = 4;
    for (int32_t y = 0; y < map_geometry.map_height; y++)
        for (int32_t x = RIVER_X; x < RIVER_X + RIVER_WIDTH; x++) terrain_set_water(x, y, 1);
    scenario_settings.river_entry_x = RIVER_X + 2;
    scenario_settings.river_entry_y = 0;
    scenario_settings.river_exit_x = RIVER_X + 2;
    scenario_settings.river_exit_y = static_cast<int16_t>(map_geometry.map_height - 1);
    terrain_set_tree(TREE_X, TREE_Y, 1);
    for (const Job& j : jobs) prepare_site(j);
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_walls();
    route_grid_build_water();
    buildmenu_compute_enables();
    ui_redraw = 1;
}

// The pixel nearest the view's middle whose pick is the tile, after the
// camera was centred on it; 0 when none.
int pixel_of(int32_t offset, int32_t* px, int32_t* py) {
    const int32_t sx = mouse_x, sy = mouse_y;
    const int32_t mx = view_geometry.origin_x + cityview_pixel_width() / 2;
    const int32_t my = view_geometry.origin_y + cityview_pixel_height() / 2;
    int64_t sum_x = 0, sum_y = 0, n = 0;
    (void)mx;
    (void)my;
    for (int32_t y = view_geometry.origin_y + 40; y < view_geometry.origin_y + cityview_pixel_height() - 20; y += 3)
        for (int32_t x = view_geometry.origin_x + 20; x < view_geometry.origin_x + cityview_pixel_width() - 20; x += 3) {
            mouse_x = x;
            mouse_y = y;
            if (cityview_pick() != offset) continue;
            sum_x += x, sum_y += y, n++;
        }
    mouse_x = sx;
    mouse_y = sy;
    if (n < 8) return 0;
    *px = static_cast<int32_t>(sum_x / n);
    *py = static_cast<int32_t>(sum_y / n);
    return 1;
}

// Pixels of the ghost's tints in a box around the cursor.
int32_t tinted(int32_t px, int32_t py, uint16_t tint) {
    int32_t n = 0;
    for (int32_t y = py - 200; y < py + 120; y++)
        for (int32_t x = px - 200; x < px + 200; x++) {
            if (x < 0 || y < 0 || x >= screen_width || y >= screen_height) continue;
            uint16_t v = screen_pixels[static_cast<size_t>(y) * static_cast<size_t>(screen_pitch / 2) + static_cast<size_t>(x)];
            // A tint is ANDed over what is drawn: only its own bits remain.
            if ((v & ~tint) != 0) continue;
            if (tint == PREVIEW_GREEN && (v & 0x07e0) != 0) n++;
            if (tint == PREVIEW_RED && (v & 0xf800) != 0) n++;
        }
    return n;
}

// The part of a full screenshot around the cursor, as a BMP in ZV_SHOT_DIR.
void keep_crop(const std::string& name, int32_t px, int32_t py) {
    std::string bmp = test_read_file(name);
    std::remove(name.c_str());
    if (shot_dir.empty() || bmp.size() < 54) return;
    int32_t w = screen_width, h = screen_height;
    const int32_t cw = 480, ch = 360;
    int32_t x0 = std::max(0, std::min(px - cw / 2, w - cw)), y0 = std::max(0, std::min(py - ch * 2 / 3, h - ch));
    const size_t row = (static_cast<size_t>(w) * 3 + 3) / 4 * 4, crow = (static_cast<size_t>(cw) * 3 + 3) / 4 * 4;
    std::string out(54 + crow * ch, '\0');
    std::memcpy(out.data(), bmp.data(), 54);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++) out[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
    };
    put32(2, static_cast<uint32_t>(out.size()));
    put32(18, cw);
    put32(22, ch);
    put32(34, static_cast<uint32_t>(crow * ch));
    for (int32_t y = 0; y < ch; y++) {
        size_t src = 54 + static_cast<size_t>(h - 1 - (y0 + y)) * row + static_cast<size_t>(x0) * 3;
        size_t dst = 54 + static_cast<size_t>(ch - 1 - y) * crow;
        if (src + static_cast<size_t>(cw) * 3 <= bmp.size()) std::memcpy(out.data() + dst, bmp.data() + src, static_cast<size_t>(cw) * 3);
    }
    std::FILE* f = std::fopen((shot_dir + "/" + name).c_str(), "wb");
    if (!f) return;
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
}

std::string click_at(int32_t x, int32_t y, const char* button = "left") { return replay_click(x, y, 2, 2, button); }

// Group and item index of a type in the main menu, and of its sub-menu.
struct MenuPath {
    int32_t group = -1, item = -1, sub_group = -1, sub_item = -1;
};
MenuPath menu_path(int32_t type) {
    static constexpr int32_t sub_entries[][2] = {{19, 2}, {20, 3}, {21, 4}, {22, 96}, {23, 97}, {24, 57}};
    MenuPath p;
    auto find = [](int32_t g, int32_t t) {
        for (int32_t j = 0; j < BUILDMENU_GROUP_ITEMS && buildmenu_items[g][j] > 0; j++)
            if (buildmenu_items[g][j] == t) return j;
        return -1;
    };
    for (int32_t g = 0; g < 12 && p.group < 0; g++)
        if ((p.item = find(g, type)) >= 0) p.group = g;
    if (p.group >= 0) return p;
    for (const auto& s : sub_entries) {
        int32_t j = find(s[0], type);
        if (j < 0) continue;
        p.sub_group = s[0];
        p.sub_item = j;
        for (int32_t g = 0; g < 12 && p.group < 0; g++)
            if ((p.item = find(g, s[1])) >= 0) p.group = g;
    }
    return p;
}

// Row on screen of item j of a group: its place among the enabled items.
std::string menu_row_click(int32_t group, int32_t item) {
    int32_t row = 0, count = 0;
    for (int32_t j = 0; j < BUILDMENU_GROUP_ITEMS && buildmenu_items[group][j] > 0; j++) {
        if (!buildmenu_enabled[group][j]) continue;
        if (j < item) row++;
        count++;
    }
    int32_t y = buildmenu_positions[static_cast<size_t>(count)].y + 110 + 24 * row + 10;
    return click_at(side_panel_x1 - 258 + 128, y);
}

enum Stage {
    STAGE_START = 1,
    STAGE_SELECT = 2,
    STAGE_BAD_HOVER = 3,
    STAGE_BAD_PRESS = 4,
    STAGE_BAD_CHECK = 5,
    STAGE_GOOD_PRESS = 6,
    STAGE_GOOD_CHECK = 7,
    STAGE_NEXT = 8,
    STAGE_BAD_CENTRED = 9,
    STAGE_GOOD_CENTRED = 10,
};

int32_t cursor_px, cursor_py;
std::string shot_name(const char* what) {
    const Job& j = jobs[job_at];
    // Formatted, not concatenated: GCC 12 at -O3 warns falsely on "b" + std::string.
    char name[96];
    std::snprintf(name, sizeof name, "b%d_r%d_%s.bmp", int(j.kind.type), int(j.rotation), what);
    return name;
}
std::string shot_line(const std::string& name) { return shot_dir.empty() ? "" : "shot " + name + "\n"; }
std::string step_line(int stage) { return "step " + std::to_string(stage) + "\n"; }

// The camera is centred on the tile first; the next frames draw the view
// that the pick then reads.
int32_t hover_x, hover_y;
std::string centre(int32_t x, int32_t y, int next) {
    hover_x = x;
    hover_y = y;
    cityview_centre_on(map_grid_offset(x, y));
    return "frames 2\n" + step_line(next);
}
// Puts the mouse over the tile centred on.
std::string hover(int* found) {
    const int32_t x = hover_x, y = hover_y, o = map_grid_offset(x, y);
    *found = pixel_of(o, &cursor_px, &cursor_py);
    if (std::getenv("ZV_DEBUG")) {
        mouse_x = view_geometry.origin_x + cityview_pixel_width() / 2;
        mouse_y = view_geometry.origin_y + cityview_pixel_height() / 2;
        int32_t c = cityview_pick();
        std::printf("hover %d,%d found %d px %d,%d centre pick %d,%d w %d h %d\n", x, y, *found, cursor_px, cursor_py,
                    map_offset_x(c), map_offset_y(c), cityview_pixel_width(), cityview_pixel_height());
    }
    return "move " + std::to_string(cursor_px) + " " + std::to_string(cursor_py) + "\nframes 3\n";
}

void crop_pending(const char* what) {
    if (!shot_dir.empty()) keep_crop(shot_name(what), cursor_px, cursor_py);
}

void stage(int32_t n) {
    if (n == STAGE_START) {
        build_city();
        job_at = 0;
        replay_insert(step_line(STAGE_SELECT).c_str());
        return;
    }
    if (job_at >= jobs.size()) return;
    const Job& j = jobs[job_at];
    Outcome& out = outcomes[job_at];
    const int32_t type = j.kind.type;
    switch (n) {
        case STAGE_SELECT: {
            if (map_geometry.map_rotation != j.rotation) {
                const ImageButton& b = sidepanel_view_buttons[4];
                replay_insert((click_at(side_panel_x1 + b.x + b.width / 2, SIDEPANEL_TOP + b.y + b.height / 2) +
                               step_line(STAGE_SELECT)).c_str());
                return;
            }
            // The month's count has run since the last placement.
            building_count_update();
            if (type >= BUILDING_LARGE_TEMPLE_FARM && type <= BUILDING_LARGE_TEMPLE_LOVE) {
                city_current_record().resource_stored[12] = 0;
            }
            if (type == BUILDING_ORACLE) city_current_record().resource_stored[12] = 0;
            MenuPath p = menu_path(type);
            const ImageButton& b = sidepanel_main_buttons[p.group];
            std::string s = click_at(side_panel_x1 + b.x + b.width / 2, SIDEPANEL_TOP + b.y + b.height / 2);
            if (p.group > 2) s += menu_row_click(p.group, p.item);
            if (p.sub_group >= 0) s += menu_row_click(p.sub_group, p.sub_item);
            replay_insert((s + step_line(STAGE_BAD_HOVER)).c_str());
            return;
        }
        case STAGE_BAD_HOVER:
            out.tool = build_tool;
            replay_insert(centre(j.bad_x, j.bad_y, STAGE_BAD_CENTRED).c_str());
            return;
        case STAGE_BAD_CENTRED: {
            std::string s = hover(&out.bad_found);
            replay_insert((s + shot_line(shot_name("refused")) + step_line(STAGE_BAD_PRESS)).c_str());
            return;
        }
        case STAGE_BAD_PRESS:
            out.bad_red = tinted(cursor_px, cursor_py, PREVIEW_RED);
            crop_pending("refused");
            treasury_before = city_current_record().treasury;
            buildings_before = in_use();
            warning_last_type = 0;
            settings_game_paused = 0;
            replay_insert(("press left\nframes 1\nrelease left\nframes 1\n" + step_line(STAGE_BAD_CHECK)).c_str());
            return;
        case STAGE_BAD_CHECK: {
            settings_game_paused = 1;
            out.bad_warning = warning_last_type;
            out.bad_new = in_use() - buildings_before;
            out.bad_paid = treasury_before - city_current_record().treasury;
            // The goods a large temple or the oracle takes are in store now.
            city_current_record().resource_stored[12] = 4;
            int32_t cx = 0, cy = 0;
            cursor_for(j.rotation, foot(type), j.ax, j.ay, &cx, &cy);
            replay_insert(centre(cx, cy, STAGE_GOOD_CENTRED).c_str());
            return;
        }
        case STAGE_GOOD_CENTRED: {
            std::string s = hover(&out.good_found);
            replay_insert((s + shot_line(shot_name("ghost")) + step_line(STAGE_GOOD_PRESS)).c_str());
            return;
        }
        case STAGE_GOOD_PRESS:
            out.good_green = tinted(cursor_px, cursor_py, PREVIEW_GREEN);
            out.workers_short = city_current_record().workers_short;
            crop_pending("ghost");
            treasury_before = city_current_record().treasury;
            buildings_before = in_use();
            warning_last_type = 0;
            settings_game_paused = 0;
            replay_insert(("press left\nframes 1\nrelease left\nframes 1\n" + step_line(STAGE_GOOD_CHECK)).c_str());
            return;
        case STAGE_GOOD_CHECK: {
            settings_game_paused = 1;
            out.good_warning = warning_last_type;
            out.good_new = in_use() - buildings_before;
            out.good_paid = treasury_before - city_current_record().treasury;
            out.undo_ready = undo_ready;
            int32_t id = map_building_ids[map_grid_offset(j.ax, j.ay)];
            out.id = id;
            if (id > 0) {
                const BuildingRecord& b = building_records[id];
                out.id_type = b.type;
                out.id_x = b.x;
                out.id_y = b.y;
            }
            // Every tile of the footprint (the hippodrome's three parts, the
            // fort's ground beside it) holds the building or one of its parts.
            auto part_of = [&](int32_t tile_id) {
                for (int32_t p = id, guard = 0; p > 0 && guard < 16; p = building_records[p].next_part_building_id, guard++)
                    if (p == tile_id) return true;
                return false;
            };
            const int32_t s = foot(type), w = type == BUILDING_HIPPODROME ? 15 : s;
            for (int32_t dy = 0; dy < s; dy++)
                for (int32_t dx = 0; dx < w; dx++) {
                    int32_t t = map_building_ids[map_grid_offset(j.ax + dx, j.ay + dy)];
                    if (id > 0 && part_of(t)) out.covered++;
                    else out.covered_wrong++;
                }
            if (is_fort(type))
                for (int32_t dy = 0; dy < 4; dy++)
                    for (int32_t dx = 0; dx < 4; dx++) {
                        int32_t t = map_building_ids[map_grid_offset(j.ax + 3 + dx, j.ay - 1 + dy)];
                        if (id > 0 && part_of(t)) out.covered++;
                        else out.covered_wrong++;
                    }
            // The tool is put away with a right click before the building is looked at.
            replay_insert(("press right\nframes 1\nrelease right\nframes 3\n" + shot_line(shot_name("placed")) +
                           step_line(STAGE_NEXT)).c_str());
            return;
        }
        case STAGE_NEXT:
            crop_pending("placed");
            job_at++;
            if (job_at < jobs.size()) replay_insert(step_line(STAGE_SELECT).c_str());
            return;
        default: return;
    }
}

// The drag tools: a line or a rectangle from tile a to tile b (a click when
// both are the same), in map coordinates whatever the view's orientation.
struct Drag {
    int32_t tool, rotation;
    int32_t x1, y1, x2, y2;
    uint16_t bit;          // terrain the tool lays (0: count buildings)
    int32_t tiles;         // tiles of that terrain in the rectangle afterwards, or new buildings
    int32_t pieces;        // the price charged: pieces at the tool's cost (the aqueduct's for tool 7)
    int32_t warning;       // the refusal's warning, 0 none
    int undo;              // the undo button is clicked afterwards
    int32_t tiles_after_undo;
};

struct DragOutcome {
    int32_t tool = -1, found = 0, tiles = -1, paid = -1, warning = -1, undo_ready = -1;
    int32_t refund = -1, tiles_after_undo = -1;
};

std::vector<Drag> drags;
std::vector<DragOutcome> drag_outcomes;
size_t drag_at;
int32_t drag_ax, drag_ay, drag_bx, drag_by;

int32_t cost(int32_t type) { return building_model_row(type).cost; }

// The model's prices are known once the program has read them.
int32_t price_of(const Drag& d) {
    if (d.tool == BUILDING_AQUEDUCT_RESERVOIR) return 2 * cost(BUILDING_RESERVOIR) + d.pieces * cost(BUILDING_AQUEDUCT);
    return d.pieces * cost(d.tool);
}

int32_t count_in(const Drag& d) {
    int32_t n = 0;
    if (d.tool == BUILDING_LOW_BRIDGE || d.tool == BUILDING_TALL_BRIDGE) {
        for (int32_t x = RIVER_X; x < RIVER_X + RIVER_WIDTH; x++) n += (map_terrain[map_grid_offset(x, d.y1)] & TERRAIN_ROAD) != 0;
        return n;
    }
    for (int32_t y = std::min(d.y1, d.y2) - 1; y <= std::max(d.y1, d.y2) + 1; y++)
        for (int32_t x = std::min(d.x1, d.x2) - 1; x <= std::max(d.x1, d.x2) + 1; x++) {
            if (!map_tile_inside(x, y)) continue;
            int32_t o = map_grid_offset(x, y);
            if (d.bit) n += (map_terrain[o] & d.bit) != 0;
        }
    if (!d.bit) n = in_use();
    return n;
}

// Per orientation, a row of sites on open land and three bridges over the river.
void plan_drags() {
    drags.clear();
    for (int32_t rotation : {0, 2, 4, 6}) {
        const int32_t y = 12 + rotation / 2 * 24, by = 20 + rotation / 2 * 24;
        int32_t x = 30;
        auto add = [&](Drag d) {
            d.rotation = rotation;
            drags.push_back(d);
        };
        // 6 tiles of road, then undone; wall and aqueduct the same length.
        add({BUILDING_ROAD, 0, x, y, x + 5, y, TERRAIN_ROAD, 6, 6, 0, 1, 0});
        x += 9;
        add({BUILDING_WALL, 0, x, y, x + 5, y, TERRAIN_WALL, 6, 6, 0, 0, 0});
        x += 9;
        add({BUILDING_AQUEDUCT, 0, x, y, x + 5, y, TERRAIN_AQUEDUCT, 6, 6, 0, 0, 0});
        x += 9;
        // An aqueduct from a tree is refused.
        add({BUILDING_AQUEDUCT, 0, x, y, x + 5, y, TERRAIN_AQUEDUCT, 0, 0, 2, 0, 0});
        x += 9;
        // Two new reservoirs centred on the ends, five pieces between them.
        add({BUILDING_AQUEDUCT_RESERVOIR, 0, x + 1, y + 1, x + 9, y + 1, TERRAIN_AQUEDUCT, 5,
             5, 0, 0, 0});
        x += 13;
        add({BUILDING_HOUSE_L0, 0, x, y, x + 2, y + 1, TERRAIN_BUILDING, 6, 6, 0, 0, 0});
        x += 6;
        // The plaza takes the four road tiles of its rectangle only.
        add({BUILDING_PLAZA, 0, x, y - 1, x + 3, y + 1, 0, 0, 4, 0, 0, 0});
        x += 7;
        add({BUILDING_GARDENS, 0, x, y, x + 2, y + 2, TERRAIN_GARDEN, 9, 9, 0, 0, 0});
        x += 6;
        // Four trees and a rock: the trees go, the rock stays; undone, the trees come back.
        add({BUILDING_CLEAR_LAND, 0, x, y, x + 3, y + 1, TERRAIN_TREE, 0, 4, 0, 1, 4});
        // Bridges of six tiles from the west bank's first water tile; one from land is refused.
        add({BUILDING_LOW_BRIDGE, 0, RIVER_X, by, RIVER_X, by, TERRAIN_ROAD, 6, 6, 0, 0, 0});
        add({BUILDING_TALL_BRIDGE, 0, RIVER_X, by + 6, RIVER_X, by + 6, TERRAIN_ROAD, 6, 6, 0, 0, 0});
        add({BUILDING_LOW_BRIDGE, 0, RIVER_X - 1, by + 12, RIVER_X - 1, by + 12, TERRAIN_ROAD, 0, 0, 25, 0, 0});
    }
}

void prepare_drag(const Drag& d) {
    if (d.tool == BUILDING_AQUEDUCT && d.warning) terrain_set_tree(d.x1, d.y1, 1);
    if (d.tool == BUILDING_PLAZA)
        for (int32_t x = d.x1; x <= d.x2; x++) terrain_set_road(x, d.y1 + 1, 1);
    if (d.tool == BUILDING_CLEAR_LAND) {
        for (int32_t x = d.x1; x < d.x1 + 4; x++) terrain_set_tree(x, d.y1, 1);
        map_terrain[map_grid_offset(d.x1, d.y1 + 1)] |= TERRAIN_ROCK;
    }
}

void drag_city() {
    jobs.clear();
    build_city();
    for (const Drag& d : drags) prepare_drag(d);
    terrain_refresh_rocks();
    terrain_refresh_roads();
    route_grid_build_citizen();
    route_grid_build_noncitizen();
    route_grid_build_walls();
}

std::string drag_shot(const char* what) {
    const Drag& d = drags[drag_at];
    char name[96];
    std::snprintf(name, sizeof name, "d%d_t%d_r%d_%s.bmp", int(drag_at), int(d.tool), int(d.rotation), what);
    return name;
}

enum DragStage {
    DRAG_START = 101,
    DRAG_SELECT,
    DRAG_CENTRED,
    DRAG_HELD,
    DRAG_CHECK,
    DRAG_UNDONE,
    DRAG_NEXT,
};

std::string button_click(const ImageButton& b) {
    return click_at(side_panel_x1 + b.x + b.width / 2, SIDEPANEL_TOP + b.y + b.height / 2);
}

void drag_stage(int32_t n) {
    if (n == DRAG_START) {
        drag_city();
        drag_at = 0;
        replay_insert(step_line(DRAG_SELECT).c_str());
        return;
    }
    if (drag_at >= drags.size()) return;
    const Drag& d = drags[drag_at];
    DragOutcome& out = drag_outcomes[drag_at];
    switch (n) {
        case DRAG_SELECT: {
            if (map_geometry.map_rotation != d.rotation) {
                replay_insert((button_click(sidepanel_view_buttons[4]) + step_line(DRAG_SELECT)).c_str());
                return;
            }
            MenuPath p = menu_path(d.tool);
            std::string s = button_click(sidepanel_main_buttons[p.group]);
            if (p.group > 2) s += menu_row_click(p.group, p.item);
            replay_insert((s + centre((d.x1 + d.x2) / 2, (d.y1 + d.y2) / 2, DRAG_CENTRED)).c_str());
            return;
        }
        case DRAG_CENTRED: {
            out.tool = build_tool;
            int a = pixel_of(map_grid_offset(d.x1, d.y1), &drag_ax, &drag_ay);
            int b = pixel_of(map_grid_offset(d.x2, d.y2), &drag_bx, &drag_by);
            out.found = a && b;
            treasury_before = city_current_record().treasury;
            buildings_before = in_use();
            warning_last_type = 0;
            settings_game_paused = 0;
            cursor_px = drag_bx;
            cursor_py = drag_by;
            replay_insert(("move " + std::to_string(drag_ax) + " " + std::to_string(drag_ay) + "\nframes 2\npress left\nframes 1\nmove " +
                           std::to_string(drag_bx) + " " + std::to_string(drag_by) + "\nframes 3\n" + shot_line(drag_shot("drag")) +
                           step_line(DRAG_HELD)).c_str());
            return;
        }
        case DRAG_HELD:
            if (!shot_dir.empty()) keep_crop(drag_shot("drag"), cursor_px, cursor_py);
            replay_insert(("release left\nframes 1\n" + step_line(DRAG_CHECK)).c_str());
            return;
        case DRAG_CHECK:
            settings_game_paused = 1;
            out.paid = treasury_before - city_current_record().treasury;
            out.warning = warning_last_type;
            out.undo_ready = undo_ready;
            out.tiles = d.bit ? count_in(d) : in_use() - buildings_before;
            if (d.tool == BUILDING_PLAZA) {
                out.tiles = 0;
                for (int32_t x = d.x1; x <= d.x2; x++) out.tiles += (map_tile_bits[map_grid_offset(x, d.y1 + 1)] & 0x80) != 0;
            }
            if (d.tool == BUILDING_AQUEDUCT_RESERVOIR) {
                int32_t r = 0;
                for (int32_t i = 1; i < BUILDING_CAPACITY; i++)
                    r += building_records[i].state != BUILDING_STATE_FREE && building_records[i].type == BUILDING_RESERVOIR;
                out.tiles = out.tiles * 100 + r;
            }
            if (d.undo) {
                treasury_before = city_current_record().treasury;
                replay_insert((button_click(sidepanel_main_buttons[12]) + "frames 2\n" + step_line(DRAG_UNDONE)).c_str());
                return;
            }
            replay_insert(("press right\nframes 1\nrelease right\nframes 3\n" + shot_line(drag_shot("placed")) + step_line(DRAG_NEXT)).c_str());
            return;
        case DRAG_UNDONE:
            out.refund = city_current_record().treasury - treasury_before;
            out.tiles_after_undo = count_in(d);
            replay_insert(("press right\nframes 1\nrelease right\nframes 3\n" + shot_line(drag_shot("placed")) + step_line(DRAG_NEXT)).c_str());
            return;
        case DRAG_NEXT:
            if (!shot_dir.empty()) keep_crop(drag_shot("placed"), cursor_px, cursor_py);
            drag_at++;
            if (drag_at < drags.size()) replay_insert(step_line(DRAG_SELECT).c_str());
            return;
        default: return;
    }
}

struct ConstructionReplay : testing::Test {
    TestDir dir;
    void SetUp() override {
        test_copy_kit();
        ASSERT_EQ(test_save_new_map("builder.map", 5), 0);
        const char* d = std::getenv("ZV_SHOT_DIR");
        shot_dir = d ? d : "";
    }
    void TearDown() override {
        replay_step_hook = nullptr;
        editor_mode = 0;
        settings_game_paused = 0;
        build_tool = 0;
    }
};

TEST_F(ConstructionReplay, EveryBuildingOfTheMenuInEveryOrientation) {
    plan_jobs();
    outcomes.assign(jobs.size(), Outcome{});
    replay_step_hook = stage;
    const std::string script = std::string(replay_enter_editor) + replay_to_1024 + "step 1\n";
    std::remove("zv.inf");
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    ASSERT_EQ(job_at, jobs.size()) << "the replay stopped early";

    for (size_t i = 0; i < jobs.size(); i++) {
        const Job& j = jobs[i];
        const Outcome& o = outcomes[i];
        if (std::getenv("ZV_DEBUG"))
            std::printf("job %zu type %d rot %d tool %d bad w%d new%d paid%d red%d | good w%d new%d paid%d green%d id%d t%d at %d,%d (%d,%d) cov%d wrong%d undo%d\n",
                        i, j.kind.type, j.rotation, o.tool, o.bad_warning, o.bad_new, o.bad_paid, o.bad_red, o.good_warning,
                        o.good_new, o.good_paid, o.good_green, o.id, o.id_type, o.id_x, o.id_y, j.ax, j.ay, o.covered,
                        o.covered_wrong, o.undo_ready);
        const int32_t type = j.kind.type;
        const std::string what = "type " + std::to_string(type) + " rotation " + std::to_string(j.rotation);
        EXPECT_EQ(o.tool, type) << what;
        EXPECT_TRUE(o.bad_found && o.good_found) << what;
        // The bad site: its warning, nothing built, nothing paid, a red ghost.
        EXPECT_EQ(o.bad_warning, j.kind.bad_warning) << what;
        EXPECT_EQ(o.bad_new, 0) << what;
        EXPECT_EQ(o.bad_paid, 0) << what;
        // Only money keeps a fountain's ghost from showing.
        if (type != BUILDING_FOUNTAIN) {
            EXPECT_GT(o.bad_red, 20) << what;
        }
        if (j.good_warning) {
            EXPECT_EQ(o.good_warning, j.good_warning) << what;
            EXPECT_EQ(o.good_new, 0) << what;
            EXPECT_EQ(o.good_paid, 0) << what;
            continue;
        }
        // The good site: a green ghost, then the building on its footprint.
        EXPECT_GT(o.good_green, 100) << what;
        EXPECT_GT(o.id, 0) << what;
        EXPECT_EQ(o.id_type, is_fort(type) ? BUILDING_FORT : type) << what;
        EXPECT_EQ(o.id_x, j.ax) << what;
        EXPECT_EQ(o.id_y, j.ay) << what;
        EXPECT_EQ(o.covered_wrong, 0) << what;
        EXPECT_EQ(o.good_new, parts(type)) << what;
        EXPECT_EQ(o.good_paid, building_model_row(type).cost) << what;
        EXPECT_EQ(o.good_warning, notice_after(type, o.workers_short)) << what;
        EXPECT_EQ(o.undo_ready, type == BUILDING_ARCH ? 0 : 1) << what;
    }
}

}  // namespace

namespace {

TEST_F(ConstructionReplay, LinesAreasBridgesAndTheirUndoInEveryOrientation) {
    plan_drags();
    drag_outcomes.assign(drags.size(), DragOutcome{});
    replay_step_hook = drag_stage;
    const std::string script = std::string(replay_enter_editor) + replay_to_1024 + "step 101\n";
    std::remove("zv.inf");
    ASSERT_EQ(replay_run_text(script.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);
    ASSERT_EQ(drag_at, drags.size()) << "the replay stopped early";
    for (size_t i = 0; i < drags.size(); i++) {
        const Drag& d = drags[i];
        const DragOutcome& o = drag_outcomes[i];
        const std::string what = "drag " + std::to_string(i) + " tool " + std::to_string(d.tool) + " rotation " + std::to_string(d.rotation);
        if (std::getenv("ZV_DEBUG"))
            std::printf("%s found %d tool %d tiles %d paid %d warning %d undo %d refund %d after %d\n", what.c_str(), o.found,
                        o.tool, o.tiles, o.paid, o.warning, o.undo_ready, o.refund, o.tiles_after_undo);
        EXPECT_EQ(o.tool, d.tool) << what;
        EXPECT_TRUE(o.found) << what;
        const int32_t tiles = d.tool == BUILDING_AQUEDUCT_RESERVOIR ? d.tiles * 100 + 2 * (1 + d.rotation / 2)
                              : d.tool == BUILDING_PLAZA           ? 4
                                                                   : d.tiles;
        EXPECT_EQ(o.tiles, tiles) << what;
        EXPECT_EQ(o.paid, d.warning ? 0 : price_of(d)) << what;
        if (d.warning) {
            EXPECT_EQ(o.warning, d.warning) << what;
        }
        if (d.undo) {
            EXPECT_EQ(o.refund, price_of(d)) << what;
            EXPECT_EQ(o.tiles_after_undo, d.tiles_after_undo) << what;
        }
    }
}

}  // namespace
