/*
 * Steps one river drifter through a cycle of waiting, drifting and finishing, then picks its
 * picture. Waiting counts wait_ticks down to zero, drifting counts the same field up as the length
 * of the trip, and finishing turns that length into the next wait and puts the figure back at the
 * entry. Since the field has two meanings, each change of state must leave it as the next state
 * expects. The picture is chosen after the step, so a drifter that has just become special shows
 * it in the same call.
 */
#include "figures/river_drifter.h"

#include <array>
#include <cstdint>

#include "map/city_record.h"
#include "figures/figure.h"
#include "figures/figure_tile.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "map/grid.h"
#include "map/terrain_images.h"
#include "map/scenario_settings.h"
#include "shell/game_mode.h"
#include "shell/random.h"

namespace {


constexpr std::array<int8_t, 12> frames_variant0 = {0, 1, 2, 3, 4, 4, 4, 3, 2, 1, 0, 0};
constexpr std::array<int8_t, 24> frames_variant12 = {0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 3, 2,
                                                     1, 0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 0};
// A -1 stands for no picture: drifter_image turns it into image 0, so this variant shows for ten
// frames and is blank for the other fourteen.
constexpr std::array<int8_t, 24> frames_variant3 = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, -1, -1,
                                                    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

const ScenarioSettings& river_settings() { return editor_mode ? scenario_map_settings : scenario_settings; }

int point_on_map(int32_t x, int32_t y) { return x != -1 && y != -1 && map_tile_inside(x, y); }

// A short trip is followed by a long wait and a long trip by a short one.
int16_t wait_after_trip(int32_t trip) {
    // The trip is counted in moves, not calls, because drifting moves on every second call. A trip
    // of 120 waits 100 + r % 32, one of 250 waits 50 + r % 16.
    int32_t r = rand_a_bits7;
    if (trip >= 400) return static_cast<int16_t>(r % 8);
    if (trip >= 200) return static_cast<int16_t>(r % 16 + 50);
    if (trip >= 100) return static_cast<int16_t>(r % 32 + 100);
    if (trip >= 50) return static_cast<int16_t>(r % 64 + 200);
    return static_cast<int16_t>(r + 300);
}

// The tile unlink comes first, while the record still names the old tile. The tile, grid offset
// and exact position must agree afterwards: x = 10 gives exact_x = 150.
void back_to_entry(int32_t id, FigureRecord& f, const ScenarioSettings& s) {
    figure_tile_unlink(id);
    figure_release_route(id);
    f.x = static_cast<uint8_t>(s.river_entry_x);
    f.y = static_cast<uint8_t>(s.river_entry_y);
    f.grid_offset = static_cast<int16_t>(map_grid_offset(s.river_entry_x, s.river_entry_y));
    f.exact_x = static_cast<int16_t>(f.x * 15);
    f.exact_y = static_cast<int16_t>(f.y * 15);
}

void act(int32_t id, FigureRecord& f, const ScenarioSettings& s) {
    switch (f.action_state) {
        case ACTION_DRIFTER_WAITING:
            f.ghost = 1;
            if (--f.wait_ticks < 1) {
                f.action_state = ACTION_DRIFTER_DRIFTING;
                f.wait_ticks = 0;
                CityRecord& c = city_current_record();
                // The first variant 0 drifter to leave takes the pending flag and clears it, so
                // one request marks one drifter until its trip is finished.
                if (c.drifter_special_pending && f.resource == 0) {
                    f.service_value_seen = 1;
                    c.drifter_special_pending = 0;
                }
                f.destination_x = static_cast<uint8_t>(s.river_exit_x);
                f.destination_y = static_cast<uint8_t>(s.river_exit_y);
            }
            break;
        case ACTION_DRIFTER_DRIFTING:
            // The flag flips on each call and only the calls that bring it back to 0 move the
            // drifter, which halves its speed.
            f.skip_tick = f.skip_tick ? 0 : 1;
            if (f.skip_tick) break;
            f.wait_ticks++;
            figure_move_on_route(id, 1);
            f.ghost = 0;
            f.raised_ticks = 0;
            if (f.direction >= FIGURE_MOVE_ARRIVED && f.direction <= FIGURE_MOVE_NO_ROUTE)
                f.action_state = ACTION_DRIFTER_FINISHED;
            break;
        case ACTION_DRIFTER_FINISHED:
            f.ghost = 1;
            f.service_value_seen = 0;
            f.action_state = ACTION_DRIFTER_WAITING;
            // The old wait_ticks is still the trip length here and is replaced by the countdown in
            // the same statement.
            f.wait_ticks = wait_after_trip(f.wait_ticks);
            back_to_entry(id, f, s);
            break;
        default: break;
    }
}

int32_t drifter_image(FigureRecord& f) {
    int32_t v = f.resource & 3;
    if (v == 0) {
        f.anim_frame = static_cast<uint8_t>(f.anim_frame + 1 >= 12 ? 0 : f.anim_frame + 1);
        int group = f.service_value_seen ? IMAGE_GROUP_RIVER_DRIFTER_SPECIAL : IMAGE_GROUP_RIVER_DRIFTER;
        return terrain_group(group) + frames_variant0[f.anim_frame];
    }
    f.anim_frame = static_cast<uint8_t>(f.anim_frame + 1 >= 24 ? 0 : f.anim_frame + 1);
    int32_t k = v == 3 ? frames_variant3[f.anim_frame] : frames_variant12[f.anim_frame];
    return k < 0 ? 0 : terrain_group(IMAGE_GROUP_RIVER_DRIFTER + v) + k;
}

}  // namespace

void figure_action_river_drifter() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->is_boat = 2;
    const ScenarioSettings& s = river_settings();
    // Without both ends of the river on the map the drifters wait unseen.
    if (!point_on_map(s.river_exit_x, s.river_exit_y) || !point_on_map(s.river_entry_x, s.river_entry_y)) return;
    f->ghost = 0;
    f->cart_image = 0;
    f->route_class = 0;
    act(id, *f, s);
    f->image = static_cast<int16_t>(drifter_image(*f));
    // The step has already been taken, so drifters hidden in the editor keep moving through their
    // cycle.
    if (editor_mode && scenario_map_settings.river_drifters == 0) f->image = 0;
}
