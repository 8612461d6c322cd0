/*
 * Replaces the native pictures on a loaded map with real building records, then keeps their unrest
 * up to date. Creation scans the map tile by tile, recognising each kind by the image numbers in
 * the scenario settings, and ties huts to centres once all of them exist. The update rebuilds the
 * unrest marks from nothing, using the sentiment that creation set to full. Huts and centres share
 * this logic and differ in radius; crops take no part in it.
 */
#include "city/natives.h"

#include "map/building.h"
#include "map/city_record.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/footprint.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/tile_area.h"
#include "map/scenario_settings.h"
#include "shell/calc.h"
#include "shell/game_mode.h"

namespace {

constexpr int32_t CENTRES_LISTED = 499;
constexpr int32_t HUT_RADIUS = 3;
constexpr int32_t CENTRE_RADIUS = 6;
constexpr int32_t EDITOR_CLEAR_EXTRA = 2;  // the editor clears a wider square

int32_t hut_image(int32_t k) { return image_group_start[IMAGE_GROUP_NATIVE_HUTS] + k; }

// The area a settlement unsettles, or in the editor the wider one it clears.
void mark_area(const BuildingRecord& b, int32_t radius) {
    if (editor_mode)
        map_area_unmark_unrest(b.x, b.y, b.size, radius + EDITOR_CLEAR_EXTRA);
    else
        map_area_mark_unrest(b.x, b.y, b.size, radius);
}

// Returns 0 on failure; callers pass that through building_get and test the pointer before
// touching the record.
int32_t create_at(int32_t type, int32_t x, int32_t y, int32_t image) {
    // A full array leaves the tile as it was rather than writing record 0.
    int32_t id = building_create(CITY_PLAYER, type, x, y);
    BuildingRecord* b = building_get(id);
    if (!b) return 0;
    b->state = BUILDING_STATE_IN_USE;
    footprint_add(id, x, y, b->size, b->size, image, TERRAIN_BUILDING);
    return id;
}

// Each hut keeps the id of its nearest centre in sub_type, or 0 when the map has no centre. Equal
// distances go to the centre with the lower id.
void link_huts_to_centres() {
    int32_t centres[CENTRES_LISTED];
    int32_t n = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY && n < CENTRES_LISTED; id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state == BUILDING_STATE_IN_USE && b.type == BUILDING_NATIVE_CENTRE) centres[n++] = id;
    }
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& hut = building_records[id];
        if (hut.state != BUILDING_STATE_IN_USE || hut.type != BUILDING_NATIVE_HUT) continue;
        int32_t best = 0, best_distance = 0;
        for (int32_t i = 0; i < n; i++) {
            const BuildingRecord& c = building_records[centres[i]];
            int32_t d = calc_distance_max(hut.x, hut.y, c.x, c.y);
            if (!best || d < best_distance) {
                best = centres[i];
                best_distance = d;
            }
        }
        hut.sub_type = static_cast<int16_t>(best);
    }
}

void create_tile(int32_t x, int32_t y) {
    const ScenarioSettings& s = scenario_map_settings;
    int32_t o = map_grid_offset(x, y);
    // The editor uses variant 0 throughout; in play the tile's random bit varies the crops'
    // picture and progress and the huts' spawn delay.
    int32_t variant = editor_mode ? 0 : map_random[o] & 1;
    int32_t image = map_images[o];
    CityRecord& city = city_records[CITY_PLAYER];
    if (image == s.native_image_base_a || image == s.native_image_base_a + 1) {
        BuildingRecord* hut = building_get(create_at(BUILDING_NATIVE_HUT, x, y, hut_image(image - s.native_image_base_a)));
        if (!hut) return;
        // Starting at full means a new settlement is restless from the first update, without
        // having to build up to it.
        hut->sentiment = NATIVE_UNREST_FULL;
        hut->figure_spawn_delay = static_cast<uint8_t>(variant);
        mark_area(*hut, HUT_RADIUS);
    } else if (image == s.native_image_base_b) {
        int32_t id = create_at(BUILDING_NATIVE_CENTRE, x, y, hut_image(2));
        BuildingRecord* centre = building_get(id);
        if (!centre) return;
        centre->sentiment = NATIVE_UNREST_FULL;
        mark_area(*centre, CENTRE_RADIUS);
        // Only the first centre found in the scan is recorded for the city; 0, 0 stands for none
        // yet.
        if (city.native_centre_x == 0 && city.native_centre_y == 0) {
            city.native_centre_x = x;
            city.native_centre_y = y;
        }
    } else if (image == s.native_image_base_c) {
        int32_t field_image = image_group_start[IMAGE_GROUP_FARM_FIELDS] + variant;
        BuildingRecord* field = building_get(create_at(BUILDING_NATIVE_CROPS, x, y, field_image));
        if (field) field->industry_progress = static_cast<int16_t>(variant);
    } else {
        // A building tile whose picture matches no native kind gets no record and is turned to
        // grass.
        footprint_to_grass(0, x, y);
    }
}

}  // namespace

void natives_create_from_map() {
    const MapGeometry& g = map_geometry;
    for (int32_t y = 0; y < g.map_height; y++)
        for (int32_t x = 0; x < g.map_width; x++) {
            int32_t o = map_grid_offset(x, y);
            if ((map_terrain[o] & TERRAIN_BUILDING) && map_building_ids[o] == 0) create_tile(x, y);
        }
    // This has to wait for the whole scan, as a hut's tile may come before that of its nearest
    // centre.
    link_huts_to_centres();
}

// All unrest marks are wiped first and only restless settlements mark their area again, so a
// settlement whose sentiment has dropped loses its marks here. Sentiment climbs by 1 a run: 98
// becomes 99 and is skipped, and the next run reaches 100 and acts at once.
void natives_update() {
    for (uint8_t& p : map_footprint_pos) p &= static_cast<uint8_t>(~FOOTPRINT_UNREST);
    CityRecord& city = city_records[CITY_PLAYER];
    if (city.natives_are_restless > 0) city.natives_are_restless--;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE) continue;
        int32_t radius;
        if (b.type == BUILDING_NATIVE_HUT) radius = HUT_RADIUS;
        else if (b.type == BUILDING_NATIVE_CENTRE) radius = CENTRE_RADIUS;
        else continue;
        if (b.sentiment < NATIVE_UNREST_FULL) b.sentiment++;
        if (b.sentiment < NATIVE_UNREST_FULL) continue;
        if (!editor_mode) map_area_mark_unrest(b.x, b.y, b.size, radius);
        // Set to 2 and lowered by 1 at the start of each run, the flag outlasts its cause: with
        // the buildings gone it reads 1 after the next run and 0 after the one following.
        if (map_area_has_settler_building(b.x, b.y, b.size, radius)) city.natives_are_restless = 2;
    }
}
