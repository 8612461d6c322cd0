/*
 * Runs the chariots over a fixed list of tiles relative to the hippodrome's corner. Each chariot
 * reuses general figure fields: resource picks the lane and pictures, reload_ticks is the current
 * track point and leader_id the laps done. A step goes through waiting, racing and finishing,
 * while figure_chariot_place turns point and lane into a map tile according to the map rotation.
 * The destination must be set there before line_to_destination draws the straight line to it.
 */
#include "figures/action_chariot.h"

#include <array>

#include "figures/figure.h"
#include "figures/figure_goods.h"
#include "figures/figure_image.h"
#include "figures/figure_tile.h"
#include "figures/movement.h"
#include "graphics/image_groups.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/direction.h"
#include "map/grid.h"
#include "shell/random.h"

namespace {

// exact_x and exact_y count 15 units to a tile, so tile 12 lies at 180.
constexpr int32_t TILE_UNITS = 15;
constexpr int32_t LAST_FRAME = 7;
// Half of the 22 points; together with the end of a lap it gives two speed draws per lap.
constexpr int32_t SPEED_POINT = 11;
constexpr int32_t FAST = 4, STEADY = 3;

struct Point {
    int8_t x, y;
};
using Track = std::array<Point, CHARIOT_TRACK_POINTS>;
// Orientations 0 and 6; 2 and 4 run the same loop from its far end.
constexpr Track track_a = {{{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 2},
                            {12, 3}, {11, 3}, {10, 3}, {9, 3}, {8, 3}, {7, 3}, {6, 3}, {5, 3}, {4, 3}, {3, 3}, {2, 2}}};
// track_a started at its point 11: entry 0 here is {12, 3} and entry 11 is {2, 1}. A point index
// therefore means opposite ends in the two tables.
constexpr Track track_b = {{{12, 3}, {11, 3}, {10, 3}, {9, 3}, {8, 3}, {7, 3}, {6, 3}, {5, 3}, {4, 3}, {3, 3}, {2, 2},
                            {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 2}}};

int first_order() {
    int32_t r = map_geometry.map_rotation;
    return r == 0 || r == 6;
}

// Adding the id makes an odd and an even chariot get different speeds from the same random number:
// with 6, id 10 is FAST and id 11 STEADY.
void draw_speed(FigureRecord& f, int32_t id) {
    f.speed_multiplier = static_cast<uint8_t>((rand_a_bits7 + id) % 2 == 0 ? FAST : STEADY);
}

void line_to_destination(int32_t id, FigureRecord& f) {
    f.direction = static_cast<int8_t>(route_direction(f.x, f.y, f.destination_x, f.destination_y));
    figure_set_line_destination(id, f.exact_x, f.exact_y, f.destination_x * TILE_UNITS, f.destination_y * TILE_UNITS, 0);
}

// Both conditions count, so wait_ticks rises by two a tick. Starting from 0, chariot 0 reads 61 in
// the first test on tick 31, and chariot 1 reads 22 in the second on tick 11.
void wait_at_start(int32_t id, FigureRecord& f) {
    f.anim_frame = 0;
    f.reload_ticks = 0;
    figure_chariot_place(id, CHARIOT_PLACE_ON_TRACK);
    if (++f.wait_ticks > 60 && f.resource == 0) {
        f.action_state = ACTION_CHARIOT_RACING;
        f.wait_ticks = 0;
    }
    if (++f.wait_ticks > 20 && f.resource == 1) {
        f.action_state = ACTION_CHARIOT_RACING;
        f.wait_ticks = 0;
    }
}

// DIR_NONE means the chariot stands on its destination, and the next point is aimed at. After
// point 21 the index returns to 0 and the lap is counted.
void race(int32_t id, FigureRecord& f) {
    f.direction = static_cast<int8_t>(route_direction(f.x, f.y, f.destination_x, f.destination_y));
    if (f.direction == DIR_NONE) {
        int32_t point = f.reload_ticks + 1;
        if (point < CHARIOT_TRACK_POINTS) {
            if (point == SPEED_POINT) draw_speed(f, id);
        } else {
            point = 0;
            f.leader_id = static_cast<int16_t>(f.leader_id + 1);
            if (f.leader_id >= CHARIOT_LAPS) {
                f.action_state = ACTION_CHARIOT_FINISHING;
                f.wait_ticks = 0;
            }
            draw_speed(f, id);
        }
        f.reload_ticks = static_cast<uint8_t>(point);
        figure_chariot_place(id, CHARIOT_AIM_AT_POINT);
        line_to_destination(id, f);
    }
    // Having just finished, the chariot skips this move; finish() first draws its own line next
    // tick, recognised by wait_ticks 0.
    if (f.action_state != ACTION_CHARIOT_FINISHING) figure_move_on_line(id, f.speed_multiplier);
}

void finish(int32_t id, FigureRecord& f) {
    if (f.wait_ticks == 0) {
        figure_chariot_place(id, CHARIOT_AIM_AT_FINISH);
        line_to_destination(id, f);
    }
    if (f.direction != DIR_NONE) {
        figure_move_on_line(id, 1);
        f.direction = static_cast<int8_t>(route_direction(f.x, f.y, f.destination_x, f.destination_y));
    }
    // Counted twice a tick here too: the animation stops on tick 16, when this test reads 31, and
    // the figure goes on tick 76, when the next reads 152.
    if (++f.wait_ticks > 30) f.anim_frame = 0;
    if (++f.wait_ticks > 150) figure_mark_removed(f);
}

}  // namespace

void figure_chariot_place(int32_t chariot, int32_t mode) {
    FigureRecord* f = figure_get(chariot);
    if (!f) return;
    const BuildingRecord* h = building_get(f->agent_for);
    if (!h) return;
    // The second chariot drives the same track one tile further in y.
    int32_t lane = f->resource == 1 ? 1 : 0;
    Point p;
    if (mode == CHARIOT_AIM_AT_FINISH) {
        p = first_order() ? Point{1, static_cast<int8_t>(1 + lane)} : Point{12, static_cast<int8_t>(2 + lane)};
        figure_set_destination(*f, h->x + p.x, h->y + p.y);
        return;
    }
    const Track& track = first_order() ? track_a : track_b;
    // An index past the table falls back to point 0.
    p = track[f->reload_ticks < CHARIOT_TRACK_POINTS ? f->reload_ticks : 0];
    int32_t x = h->x + p.x, y = h->y + p.y + lane;
    figure_set_destination(*f, x, y);
    if (mode != CHARIOT_PLACE_ON_TRACK) return;
    // The figure must leave its old tile's list before its position changes and join the new one
    // after grid_offset is set.
    figure_tile_unlink(chariot);
    f->x = static_cast<uint8_t>(x);
    f->y = static_cast<uint8_t>(y);
    f->exact_x = static_cast<int16_t>(x * TILE_UNITS);
    f->exact_y = static_cast<int16_t>(y * TILE_UNITS);
    int32_t o = map_grid_offset(x, y);
    f->grid_offset = static_cast<int16_t>(map_offset_valid(o) ? o : -1);
    figure_tile_link(chariot);
}

void figure_hippodrome_chariots_reposition() {
    if (!city_current_record().chariots_alive) return;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        FigureRecord& f = figure_records[id];
        if (f.state != FIGURE_STATE_ALIVE || f.type != FIGURE_HIPPODROME_CHARIOT) continue;
        // Only the track point is reset; leader_id keeps the laps already run.
        f.reload_ticks = 0;
        figure_chariot_place(id, CHARIOT_PLACE_ON_TRACK);
    }
}

void figure_action_hippodrome_chariot() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    // Renewed by every chariot step; the reposition function does nothing while it is 0.
    city_current_record().chariots_alive = 1;
    f->free_position = 1;
    f->ghost = 0;
    f->anim_frame = static_cast<uint8_t>(f->anim_frame >= LAST_FRAME ? 0 : f->anim_frame + 1);
    switch (f->action_state) {
        case ACTION_CHARIOT_WAITING: wait_at_start(id, *f); break;
        case ACTION_CHARIOT_RACING: race(id, *f); break;
        case ACTION_CHARIOT_FINISHING: finish(id, *f); break;
        default: break;
    }
    int32_t d = figure_drawn_direction(*f);
    int second = f->resource == 1;
    // Eight directions per frame: frame 2 in direction 3 is picture 19 of the group.
    f->image = static_cast<int16_t>(figure_image_group(second ? IMAGE_GROUP_CHARIOT_2 : IMAGE_GROUP_CHARIOT) + d +
                                    8 * f->anim_frame);
    f->cart_image = static_cast<int16_t>(figure_image_group(second ? IMAGE_GROUP_HORSES_2 : IMAGE_GROUP_HORSES) + d);
    // The horses take the offset of the opposite direction, so 6 asks for 2.
    figure_set_cart_offset(*f, (d + 4) % 8);
}
