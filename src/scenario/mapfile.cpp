#include "scenario/mapfile.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/grid.h"
#include "scenario/empire.h"
#include "map/scenario_settings.h"
#include "shell/file.h"
#include "shell/log.h"
#include "shell/random.h"

int32_t mapfile_unused_word;

namespace {
constexpr auto raw = [](auto& v) { return save_row_raw(v); };

// Image groups whose first ids the map stores for recognising native buildings.

std::array<uint8_t, MAPFILE_BYTES> mapfile_buffer;
std::array<uint8_t, MAPFILE_BYTES> mapfile_stage;
// The file whose checked rows wait in mapfile_stage; empty when nothing waits.
char mapfile_staged_name[260];

int geometry_valid(const ScenarioSettings& s) {
    int32_t w = s.map_width, h = s.map_height;
    if (w < MAP_SIZE_MIN || w > MAP_SIZE_MAX || h < MAP_SIZE_MIN || h > MAP_SIZE_MAX) return 0;
    int32_t start = ((MAP_GRID_SIDE - h) / 2) * MAP_GRID_SIDE + (MAP_GRID_SIDE - w) / 2;
    return s.map_start_offset == start && s.map_row_skip == MAP_GRID_SIDE - w;
}

// A point is either unset (a coordinate of -1) or a tile of the map.
int32_t mend_point(int16_t* x, int16_t* y, const ScenarioSettings& s) {
    if (*x == -1 || *y == -1) return 0;
    if (*x >= 0 && *y >= 0 && *x < s.map_width && *y < s.map_height) return 0;
    *x = *y = -1;
    return 1;
}

template <typename T>
int32_t mend_range(T* v, int n, int lo, int hi) {
    int32_t mended = 0;
    for (int i = 0; i < n; i++)
        if (v[i] < lo || v[i] > hi) {
            v[i] = 0;
            mended++;
        }
    return mended;
}

int32_t mend_string(char* s, size_t n) {
    if (std::memchr(s, 0, n)) return 0;
    s[n - 1] = 0;
    return 1;
}

void report(const char* what, const char* file, int32_t count) {
    if (count) log_line(what, file, log_number(count));
}
}  // namespace

const SaveBlockEntry mapfile_blocks[MAPFILE_ROWS + 1] = {
    raw(map_images),    raw(map_footprint_pos),      raw(map_terrain),
    raw(map_tile_bits), raw(map_random),             raw(map_elevation),
    raw(rand_state_a),  raw(rand_state_b),           raw(map_geometry.camera_x),
    raw(map_geometry.camera_y), raw(scenario_map_settings), raw(mapfile_unused_word),
    {0, nullptr, 0},
};

int mapfile_check_settings(ScenarioSettings* s, const char* file) {
    if (!geometry_valid(*s)) {
        log_line("ERR:Map size not one this program makes ", file, log_number(s->map_width));
        return 0;
    }
    int32_t points = 0;
    for (int i = 0; i < 4; i++) points += mend_point(&s->herd_point_x[i], &s->herd_point_y[i], *s);
    for (int i = 0; i < 8; i++) {
        points += mend_point(&s->fishing_point_x[i], &s->fishing_point_y[i], *s);
        points += mend_point(&s->invasion_point_x[i], &s->invasion_point_y[i], *s);
    }
    points += mend_point(&s->earthquake_x, &s->earthquake_y, *s);
    points += mend_point(&s->entry_x, &s->entry_y, *s);
    points += mend_point(&s->exit_x, &s->exit_y, *s);
    points += mend_point(&s->river_entry_x, &s->river_entry_y, *s);
    points += mend_point(&s->river_exit_x, &s->river_exit_y, *s);
    report("ERR:Special points outside the map unset ", file, points);

    int32_t values = 0;
    if (s->empire_id < 0 || s->empire_id >= EMPIRE_COUNT) {
        s->empire_id = 0;
        values++;
    }
    if (s->climate > 2) {
        s->climate = 0;
        values++;
    }
    // Requests may ask for money (16) and troops (17) besides goods.
    values += mend_range(s->request_resource, SCENARIO_SCHEDULE_COUNT, 0, EMPIRE_RESOURCE_MAX + 2);
    values += mend_range(s->demand_change_resource, SCENARIO_SCHEDULE_COUNT, 0, EMPIRE_RESOURCE_MAX);
    // The demand-change editor offers routes up to 20, one past the last route id, so a
    // change on 20 is kept and simply matches no route.
    values += mend_range(s->demand_change_route, SCENARIO_SCHEDULE_COUNT, 0, EMPIRE_ROUTE_COUNT);
    values += mend_range(s->price_change_resource, SCENARIO_SCHEDULE_COUNT, 0, EMPIRE_RESOURCE_MAX);
    // Invasion kinds, their points (8 = any set point) and the text lists they pick from.
    values += mend_range(s->invasion_type, SCENARIO_SCHEDULE_COUNT, 0, 4);
    values += mend_range(s->invasion_from, SCENARIO_SCHEDULE_COUNT, 0, 8);
    values += mend_range(s->invasion_attack_type, SCENARIO_SCHEDULE_COUNT, 0, 4);
    values += mend_range(&s->enemy_id, 1, 0, 19);
    values += mend_range(&s->map_picture, 1, 0, 15);
    // start_rank is kept as it stands: a map may start above the rank titles (the
    // salary caps at rank 10) and every reader ranges it before indexing.
    values += mend_string(s->scenario_name, sizeof s->scenario_name);
    values += mend_string(s->scenario_description, sizeof s->scenario_description);
    report("ERR:Scenario values out of range mended ", file, values);
    return 1;
}

void mapfile_apply_geometry(const ScenarioSettings& s) {
    map_geometry_set_size(s.map_width, s.map_height);
    map_mark_off_map();
}

int mapfile_save(const char* name) {
    mapfile_staged_name[0] = 0;  // what waits may be this very file, about to change
    file_dir_restore();
    scenario_map_settings.native_image_base_a = image_group_start[IMAGE_GROUP_NATIVE_HUTS];
    scenario_map_settings.native_image_base_b = image_group_start[IMAGE_GROUP_NATIVE_HUTS] + 2;
    scenario_map_settings.native_image_base_c = image_group_start[IMAGE_GROUP_FARM_FIELDS];
    size_t n = 0;
    if (!save_rows_write(mapfile_blocks, mapfile_buffer.data(), mapfile_buffer.size(), &n) ||
        n != MAPFILE_BYTES || !file_write_replace(name, mapfile_buffer.data(), n)) {
        log_line("ERR:Could not save map ", name, 0);
        return 1;
    }
    mapfile_saved = 1;
    return 0;
}

int mapfile_read(const char* name) {
    mapfile_staged_name[0] = 0;
    file_dir_restore();
    int32_t size = file_size(name);
    if (size != int32_t(MAPFILE_BYTES)) {
        log_line("ERR:Map file missing or not 211692 bytes ", name, log_number(size));
        return 1;
    }
    if (file_read_at(name, mapfile_buffer.data(), MAPFILE_BYTES, 0) != size) {
        log_line("ERR:Could not read map ", name, 0);
        return 1;
    }
    return mapfile_read_bytes(mapfile_buffer.data(), MAPFILE_BYTES, name);
}

int mapfile_read_bytes(const uint8_t* data, size_t size, const char* name) {
    mapfile_staged_name[0] = 0;
    if (size != MAPFILE_BYTES) {
        log_line("ERR:Map file missing or not 211692 bytes ", name,
                 log_number(size > 0x7FFFFFFF ? 0x7FFFFFFF : int32_t(size)));
        return 1;
    }
    size_t pos = 0;
    if (!save_rows_read(mapfile_blocks, data, MAPFILE_BYTES, &pos, mapfile_stage.data(), mapfile_stage.size())) {
        log_line("ERR:Could not read map ", name, 0);
        return 1;
    }
    // The staged scenario block is checked before anything is replaced.
    ScenarioSettings settings;
    size_t settings_at = MAPFILE_BYTES - sizeof settings - sizeof mapfile_unused_word;
    std::memcpy(&settings, mapfile_stage.data() + settings_at, sizeof settings);
    if (!mapfile_check_settings(&settings, name)) return 1;
    std::memcpy(mapfile_stage.data() + settings_at, &settings, sizeof settings);
    // The camera rows sit just before the scenario block.
    int32_t camera[2];
    std::memcpy(camera, mapfile_stage.data() + settings_at - sizeof camera, sizeof camera);
    map_camera_mend(&camera[0], &camera[1], name);
    std::memcpy(mapfile_stage.data() + settings_at - sizeof camera, camera, sizeof camera);
    // The generator states sit before the camera; the running ones stay as they are
    // until the map is committed.
    uint32_t states[2];
    uint8_t* states_at = mapfile_stage.data() + settings_at - sizeof camera - sizeof states;
    std::memcpy(states, states_at, sizeof states);
    report("ERR:Random states of 0 seeded again ", name, rand_mend_states(&states[0], &states[1]));
    std::memcpy(states_at, states, sizeof states);
    std::snprintf(mapfile_staged_name, sizeof mapfile_staged_name, "%s", name);
    return 0;
}

int mapfile_read_once(const char* name) {
    if (mapfile_staged_name[0] && std::strcmp(mapfile_staged_name, name) == 0) return 0;
    return mapfile_read(name);
}

void mapfile_commit() {
    if (!mapfile_staged_name[0]) return;
    mapfile_staged_name[0] = 0;
    save_rows_commit(mapfile_blocks, mapfile_stage.data(), mapfile_stage.size());
    rand_states_loaded();
    mapfile_apply_geometry(scenario_map_settings);
    empire_current = scenario_map_settings.empire_id;
    empire_load(1);
}

int mapfile_load(const char* name) {
    if (mapfile_read(name) != 0) return 1;
    mapfile_commit();
    return 0;
}
