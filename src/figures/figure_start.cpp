/*
 * Places the figures a map begins with. A reset empties the figure array and the invasion tables,
 * then makes the map flags; the start function adds fishing markers and herds outside the editor,
 * and river drifters when asked. Only the drifters are removed before being made again, so in game
 * mode a second start call without a reset would add another set of markers and herds.
 */
#include "figures/figure_start.h"

#include "map/city_record.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "figures/formation_army.h"
#include "figures/movement.h"
#include "map/scenario_settings.h"
#include "shell/game_mode.h"
#include "shell/random.h"

namespace {

constexpr uint8_t ACTION_HERD_ANIMAL = 196;
constexpr uint8_t ACTION_RIVER_DRIFTER = 128;
constexpr int32_t HERD_LAYOUT = 9;

struct Drifter {
    uint8_t variant;
    int16_t delay;
};
constexpr Drifter river_drifters[] = {
    {3, 10},  {1, 50},  {3, 100}, {2, 130}, {1, 200}, {3, 250},  {2, 400},  {3, 430},  {2, 500},  {1, 600},
    {3, 70},  {3, 750}, {2, 820}, {3, 830}, {3, 900}, {3, 980},  {1, 1010}, {2, 1030}, {0, 1200}, {1, 1300},
};

struct Herd {
    uint8_t animal;
    int32_t size;
};
// Indexed by climate number 0..2, each entry giving the animal and how many are placed at each
// herd point.
constexpr Herd herds_by_climate[] = {{FIGURE_SHEEP, 10}, {FIGURE_WOLF, 8}, {FIGURE_ZEBRA, 12}};

void create_fishing_markers() {
    const ScenarioSettings& s = scenario_settings;
    for (int i = 0; i < 8; i++) {
        // A point is set when neither coordinate is -1: x = 0 is the west edge.
        if (s.fishing_point_x[i] == -1 || s.fishing_point_y[i] == -1) continue;
        // Draws a new random value before it is read below, so the markers do not all start from
        // the same one.
        rand_next();
        int32_t id = figure_create(CITY_PLAYER, FIGURE_FISHING_MARKER, s.fishing_point_x[i], s.fishing_point_y[i], 0);
        FigureRecord* f = figure_get(id);
        if (!f) continue;
        f->anim_frame = static_cast<uint8_t>(rand_a_bits7 & 31);
        // Taken from the same random value as the frame: 45 gives frame 13 and progress 5.
        f->progress_on_tile = static_cast<int8_t>(rand_a_bits7 & 7);
        // Start and end are the same point, a line of no length.
        figure_set_line_destination(id, f->exact_x, f->exact_y, f->exact_x, f->exact_y, 0);
    }
}

void create_herds() {
    const ScenarioSettings& s = scenario_settings;
    // A climate from a damaged file gets the central herds.
    const Herd& herd = herds_by_climate[s.climate < 3 ? s.climate : 0];
    for (int i = 0; i < 4; i++) {
        int32_t x = s.herd_point_x[i], y = s.herd_point_y[i];
        if (x <= 0) continue;
        // The formation has to exist first, because each animal stores its id; 0 means none was
        // made and the point is skipped.
        int32_t formation = formation_create(herd.animal, HERD_LAYOUT, 0, x, y);
        if (formation == 0) continue;
        formation_make_herd(formation, 24, herd.size);
        for (int n = 0; n < herd.size; n++) {
            rand_next();
            int32_t id = figure_create(CITY_PLAYER, herd.animal, x, y, 0);
            FigureRecord* f = figure_get(id);
            if (!f) continue;
            f->action_state = ACTION_HERD_ANIMAL;
            f->formation_id = static_cast<int16_t>(formation);
            // Spreads the waiting times over 0..31 by id, so neighbours do not act in step: ids 40
            // and 41 get 8 and 9.
            f->wait_ticks = static_cast<int16_t>(id & 31);
        }
    }
}

}  // namespace

void figure_reset_for_new_map() {
    figure_clear_all();
    formation_invasion_tables_clear();
    for (int n = 1; n <= FIGURE_MAP_FLAGS; n++) {
        FigureRecord* f = figure_get(figure_create(CITY_PLAYER, FIGURE_MAP_FLAG, -1, -1, 0));
        // Numbers the flags 1..25 in the resource field; they are created at -1, -1, off the map.
        if (f) f->resource = static_cast<uint8_t>(n);
    }
}

void figure_create_map_start(int32_t x, int32_t y, int32_t flag) {
    if (!editor_mode) {
        create_fishing_markers();
        create_herds();
    }
    // The editor shows drifters regardless of the scenario's setting, but flag must be set in both
    // modes.
    if (flag && (editor_mode || scenario_settings.river_drifters)) {
        // Old drifters go first, so that moving the river entry point does not leave a second set
        // behind.
        for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
            if (figure_records[id].state != FIGURE_STATE_FREE && figure_records[id].type == FIGURE_RIVER_DRIFTER)
                figure_delete(id);
        }
        for (const Drifter& d : river_drifters) {
            FigureRecord* f = figure_get(figure_create(CITY_PLAYER, FIGURE_RIVER_DRIFTER, x, y, 0));
            if (!f) break;
            f->action_state = ACTION_RIVER_DRIFTER;
            f->resource = d.variant;
            f->wait_ticks = d.delay;
        }
    }
}
