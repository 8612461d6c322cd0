/*
 * Runs the figures of unrest, one tick per call, for the figure in figure_current_id. Protesters
 * and criminals share one routine that plays a standing animation until they are removed. A rioter
 * changes between waiting and walking: a finished wait or an arrival picks a new building, and the
 * rioter is removed when there is none. Burning is a separate entry that works on the tiles beside
 * a rioter and puts it back to waiting.
 */
#include "figures/action_unrest.h"

#include "city/city_message.h"
#include "city/ruins.h"
#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_image.h"
#include "figures/formation_army.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/direction.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "shell/frame_clock.h"

uint32_t riot_message_time;

namespace {

constexpr uint8_t RIOTER_WAITING = 120;
constexpr uint8_t RIOTER_WALKING = 121;
constexpr int32_t MESSAGE_RIOTER_FIRE = 14;
constexpr int32_t STANDING_GROUP_OFFSET = 104;
constexpr uint32_t QUIET_MESSAGE_MS = 15000;
// Runs up from 0 to 7 and down again to 1, so the cycle closes without a jump.
constexpr int8_t standing_frames[16] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1};

int32_t group() { return figure_image_group(IMAGE_GROUP_CRIMINAL); }

// The figure is removed once wait_ticks passes 200, or at once when dying, with no dying frames
// shown.
void stand_still(int32_t last_frame, int32_t frame_divisor) {
    FigureRecord& f = figure_records[figure_current_id];
    f.route_class = 1;
    f.anim_frame = static_cast<uint8_t>(f.anim_frame >= last_frame ? 0 : f.anim_frame + 1);
    f.cart_image = 0;
    if (f.action_state == FIGURE_ACTION_DYING) {
        f.state = FIGURE_STATE_REMOVE;
        return;
    }
    if (++f.wait_ticks > 200) {
        f.state = FIGURE_STATE_REMOVE;
        f.anim_frame = 0;
    }
    f.image = static_cast<int16_t>(group() + STANDING_GROUP_OFFSET + standing_frames[(f.anim_frame / frame_divisor) & 15]);
}

int burnable(const BuildingRecord& b) {
    if (b.state != BUILDING_STATE_IN_USE) return 0;
    // Among buildings with a house_size, those with a sub_type up to 5 do not burn; for the others
    // sub_type is not looked at.
    if (b.house_size && b.sub_type <= 5) return 0;
    switch (b.type) {
        case BUILDING_WAREHOUSE: case BUILDING_WAREHOUSE_SPACE: case BUILDING_FORT_GROUND: case BUILDING_FORT:
        case BUILDING_RUINS: return 0;
        default: return 1;
    }
}

// Waiting over: a new target, or the rioter disperses.
void choose_target(int32_t id, FigureRecord& f) {
    f.action_state = RIOTER_WALKING;
    int32_t b = figure_find_target_building();
    if (!b) {
        f.state = FIGURE_STATE_REMOVE;
        return;
    }
    f.destination_x = static_cast<uint8_t>(map_result_x);
    f.destination_y = static_cast<uint8_t>(map_result_y);
    f.destination_building = static_cast<int16_t>(b);
    figure_release_route(id);
}

}  // namespace

// 64 ticks divided by 4, like the criminal's 32 divided by 2, step exactly once through the 16
// standing frames.
void figure_action_protester() { stand_still(63, 4); }
void figure_action_criminal() { stand_still(31, 2); }

void figure_action_rioter() {
    int32_t id = figure_current_id;
    FigureRecord& f = figure_records[id];
    CityRecord& c = city_current_record();
    c.figures_rioters_this_tick++;
    if (f.targeted_by_figure_id == 0) c.figures_hostile_countdown = 10;
    f.route_class = 2;
    f.max_roam_length = 480;
    f.cart_image = 0;
    f.ghost = 0;
    switch (f.action_state) {
        case FIGURE_ACTION_FIGHTING: figure_fight_step(id); break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case RIOTER_WAITING:
            f.anim_frame = static_cast<uint8_t>(f.anim_frame >= 31 ? 0 : f.anim_frame + 1);
            if (++f.wait_ticks > 159) choose_target(id, f);
            break;
        case RIOTER_WALKING:
            f.anim_frame = static_cast<uint8_t>(f.anim_frame >= 11 ? 0 : f.anim_frame + 1);
            figure_move_on_route(id, 1);
            if (f.direction == FIGURE_MOVE_BLOCKED || f.direction == FIGURE_MOVE_NO_ROUTE) {
                f.action_state = RIOTER_WAITING;
                figure_release_route(id);
            } else if (f.direction == FIGURE_MOVE_ARRIVED) {
                choose_target(id, f);
            }
            break;
        default: break;
    }
    int32_t d;
    if (f.direction == FIGURE_MOVE_ATTACKING) d = f.attack_direction;
    else d = f.direction >= 0 && f.direction < 8 ? f.direction : f.previous_direction;
    d = figure_drawn_direction_of(d & 7);
    int32_t g = group(), image;
    // Walking takes pictures 0 to 95, 12 frames of eight directions; dying starts at 96 and
    // standing at 104. Attacking steps through the standing frames every tick, waiting every
    // second tick.
    if (f.action_state == FIGURE_ACTION_DYING) image = g + 96 + figure_dying_frame(f.wait_ticks);
    else if (f.direction == FIGURE_MOVE_ATTACKING) image = g + STANDING_GROUP_OFFSET + standing_frames[f.anim_frame & 15];
    else if (f.action_state == RIOTER_WALKING) image = g + d + 8 * f.anim_frame;
    else image = g + STANDING_GROUP_OFFSET + standing_frames[(f.anim_frame / 2) & 15];
    f.image = static_cast<int16_t>(image);
}

int figure_rioter_burn_adjacent(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f || !map_offset_valid(f->grid_offset)) return 0;
    // Steps of 2 visit only the four straight neighbours. The first one that can burn ends the
    // search, so a call sets at most one fire.
    for (int32_t dir = 0; dir < 8; dir += 2) {
        int32_t o = f->grid_offset + route_dir_offset[static_cast<size_t>(dir)];
        if (!map_offset_valid(o)) continue;
        int32_t bid = map_building_ids[o];
        BuildingRecord* b = building_get(bid);
        if (!b || !burnable(*b)) continue;
        // A fire within 15000 ms of the last one heard is posted without sound and does not renew
        // the time, so a steady run of fires is still heard now and then. The unsigned difference
        // also holds when the clock wraps: 704 - 4294967000 gives 1000.
        if (frame_now_ms - riot_message_time < QUIET_MESSAGE_MS + 1) city_message_sound_on = 0;
        else riot_message_time = frame_now_ms;
        city_message_post(MESSAGE_RIOTER_FIRE, b->type, f->grid_offset);
        building_collapse(bid, 0);
        // The count starts anew, so the rioter stands facing the fire for 160 ticks before it
        // picks another target.
        f->action_state = RIOTER_WAITING;
        f->wait_ticks = 0;
        f->direction = static_cast<int8_t>(dir);
        return 1;
    }
    return 0;
}
