/*
 * Advances two kinds of figure by one tick each, the one named by figure_current_id, as state
 * machines over action_state. Both handlers reset their per-tick fields, run the step for the
 * current state, and then choose the image from the state that step left behind. Searches leave
 * their goal tile in map_result_x and map_result_y, which are copied into the figure straight
 * away. Removal only marks the record, so the rest of the handler still runs on it.
 */
#include "figures/action_native.h"

#include "city/warehouse.h"
#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_goods.h"
#include "figures/figure_image.h"
#include "figures/formation.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/tile_query.h"
#include "scenario/trade.h"
#include "scenario/trade_warehouse.h"

namespace {

constexpr uint8_t TO_MEETING = 156;
constexpr uint8_t GOING_HOME = 157;
constexpr uint8_t AT_HOME = 158;
constexpr uint8_t ATTACKING = 159;
constexpr uint8_t TRADER_TO_WAREHOUSE = 160;
constexpr uint8_t TRADER_HOME = 161;
constexpr uint8_t TRADER_WAITING = 162;
constexpr uint8_t TRADER_AT_WAREHOUSE = 163;

void remove(FigureRecord& f) { f.state = FIGURE_STATE_REMOVE; }

// Lumps success and failure together; a caller that must tell them apart tests direction itself.
int ended(const FigureRecord& f) {
    return f.direction == FIGURE_MOVE_ARRIVED || f.direction == FIGURE_MOVE_BLOCKED || f.direction == FIGURE_MOVE_NO_ROUTE;
}

// Stands still until the wait runs out, then picks the next trip. When the natives are calm but
// the centre is gone or has no free tile beside it, the state stays as it is and a new wait
// begins.
void native_wait(int32_t id, FigureRecord& f, const BuildingRecord& hut) {
    f.anim_frame = 0;
    // The id staggers departures: with id % 4 of 0 the native moves on at the 11th tick, with 3 at
    // the 14th.
    if (++f.wait_ticks <= 10 + id % 4) return;
    f.wait_ticks = 0;
    figure_release_route(id);
    const CityRecord& c = city_current_record();
    if (c.natives_are_restless == 0) {
        // The hut's sub_type is used here as the building id of the centre.
        const BuildingRecord* centre = building_get(hut.sub_type);
        if (centre && map_free_or_road_beside(centre->x, centre->y, centre->size)) {
            f.action_state = TO_MEETING;
            f.destination_x = static_cast<uint8_t>(map_result_x);
            f.destination_y = static_cast<uint8_t>(map_result_y);
        }
    } else {
        // Tile and building both come from formation 0. They are copied once at departure, and
        // this handler does not refresh them on the way.
        const FormationRecord& target = formations[0];
        f.action_state = ATTACKING;
        f.destination_x = target.target_x;
        f.destination_y = target.target_y;
        f.destination_building = target.target_building_id;
    }
}

// 1 when a warehouse was found and the trader heads there.
int to_next_warehouse(int32_t id, FigureRecord& f) {
    // The figure is written only after a hit, so on 0 the caller is free to choose between going
    // home and removal.
    int32_t w = trade_caravan_find_warehouse(id, f.x, f.y, 0, -1);
    if (!w) return 0;
    f.destination_building = static_cast<int16_t>(w);
    f.action_state = TRADER_TO_WAREHOUSE;
    f.destination_x = static_cast<uint8_t>(map_result_x);
    f.destination_y = static_cast<uint8_t>(map_result_y);
    return 1;
}

void go_home(FigureRecord& f) {
    f.action_state = TRADER_HOME;
    f.destination_x = f.source_x;
    f.destination_y = f.source_y;
}

}  // namespace

void figure_action_native() {
    int32_t id = figure_current_id;
    FigureRecord& f = figure_records[id];
    f.route_class = 0;
    f.free_position = 0;
    f.max_roam_length = 800;
    const BuildingRecord* hut = building_get(f.agent_for);
    // The hut must be in use and still name this figure. The tick goes on after the mark, which is
    // why AT_HOME tests hut again before using it.
    if (!hut || hut->state != BUILDING_STATE_IN_USE || hut->figure_id != id) remove(f);
    f.anim_frame = static_cast<uint8_t>(f.anim_frame >= 11 ? 0 : f.anim_frame + 1);
    CityRecord& c = city_current_record();
    switch (f.action_state) {
        case FIGURE_ACTION_FIGHTING: figure_fight_step(id); break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case ATTACKING:
            // Renewed on each tick of an attack, so the countdown cannot run out while a native is
            // still attacking. Prefects read it before they look for targets.
            c.figures_hostile_countdown = 10;
            c.figures_attacking_natives_this_tick++;
            // The class was reset to 0 above, so it has to be set again before every move of an
            // attacker.
            f.route_class = 2;
            figure_move_on_route(id, 1);
            // AT_HOME does not mean the native is at its hut here: it waits where it stopped, and
            // native_wait then picks its next goal.
            if (ended(f)) f.action_state = AT_HOME;
            break;
        case AT_HOME:
            if (hut) native_wait(id, f, *hut);
            break;
        case TO_MEETING:
            figure_move_on_route(id, 1);
            if (f.direction == FIGURE_MOVE_BLOCKED || f.direction == FIGURE_MOVE_NO_ROUTE) {
                remove(f);
            } else if (f.direction == FIGURE_MOVE_ARRIVED) {
                f.action_state = GOING_HOME;
                f.destination_x = f.source_x;
                f.destination_y = f.source_y;
            }
            break;
        case GOING_HOME:
            figure_move_on_route(id, 1);
            if (ended(f)) remove(f);
            break;
        default: break;
    }
    f.enemy_images = 1;
    int32_t d;
    // A direction outside 0 to 7 is a move result and not a heading, so the previous heading is
    // used instead.
    if (f.action_state == FIGURE_ACTION_FIGHTING || f.direction == FIGURE_MOVE_ATTACKING) d = f.attack_direction;
    else d = f.direction >= 0 && f.direction < 8 ? f.direction : f.previous_direction;
    d = figure_drawn_direction_of(d & 7);
    int32_t image;
    // Images lie eight headings to a frame. A fight holds frame 0 while the timer is below 12,
    // then changes frame every two counts: timer 17 gives (17 - 12) / 2 = 2, an offset of 16.
    if (f.action_state == FIGURE_ACTION_FIGHTING)
        image = 393 + d + (f.attack_timer < 12 ? 0 : 8 * ((f.attack_timer - 12) / 2));
    else if (f.action_state == FIGURE_ACTION_DYING) image = 441 + figure_dying_frame(f.wait_ticks);
    else if (f.direction == FIGURE_MOVE_ATTACKING) image = 393 + d + 8 * (f.anim_frame / 2);
    else if (f.action_state == ATTACKING) image = 297 + d + 8 * f.anim_frame;
    else image = 201 + d + 8 * f.anim_frame;
    f.image = static_cast<int16_t>(image);
}

// Goes from warehouse to warehouse, buying at each until it has nothing more to offer, and turns
// home when the search for another one fails.
void figure_action_native_trader() {
    int32_t id = figure_current_id;
    FigureRecord& f = figure_records[id];
    f.ghost = 0;
    f.route_class = 0;
    f.anim_frame = static_cast<uint8_t>(f.anim_frame >= 11 ? 0 : f.anim_frame + 1);
    f.cart_image = 0;
    switch (f.action_state) {
        case FIGURE_ACTION_FIGHTING: figure_fight_step(id); break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case TRADER_WAITING:
            // Ghost is cleared at the top of every tick, so the wait has to set it again each
            // time.
            f.ghost = 1;
            if (++f.wait_ticks > 10) {
                f.wait_ticks = 0;
                if (!to_next_warehouse(id, f)) remove(f);
            }
            f.anim_frame = 0;
            break;
        case TRADER_TO_WAREHOUSE: {
            figure_move_on_route(id, 1);
            const BuildingRecord* w = building_get(f.destination_building);
            // A blocked trader drops its route but keeps its state and tries again next tick;
            // having no route at all ends it.
            if (f.direction == FIGURE_MOVE_ARRIVED) f.action_state = TRADER_AT_WAREHOUSE;
            else if (f.direction == FIGURE_MOVE_BLOCKED) figure_release_route(id);
            else if (f.direction == FIGURE_MOVE_NO_ROUTE) {
                remove(f);
                f.ghost = 1;
            }
            // Tested whatever the move returned: a warehouse lost on the way removes the trader,
            // even on the tick it arrives.
            if (!w || w->state != BUILDING_STATE_IN_USE) remove(f);
            break;
        }
        case TRADER_AT_WAREHOUSE:
            // A warehouse lost after arrival is treated more mildly than one lost on the way: the
            // trader looks for another or goes home.
            if (!warehouse_standing(f.destination_building)) {
                f.wait_ticks = 0;
                if (!to_next_warehouse(id, f)) go_home(f);
            } else if (++f.wait_ticks > 10) {
                f.wait_ticks = 0;
                // The state does not change after a purchase, so the trader buys again every 11
                // ticks until this test fails.
                if (warehouse_has_export_for(id, f.ruler, f.destination_building, 0)) {
                    int32_t r = warehouse_export_load(f.ruler, f.destination_building, 0);
                    // A native trader has no trader record: its sale books nowhere.
                    if (f.trader_id != 0) trade_trader_count_sale(id, r);
                    f.trip_loads_bought = static_cast<uint8_t>(f.trip_loads_bought + 3);
                } else if (!to_next_warehouse(id, f)) {
                    go_home(f);
                }
            }
            f.anim_frame = 0;
            break;
        case TRADER_HOME:
            figure_move_on_route(id, 1);
            if (f.direction == FIGURE_MOVE_ARRIVED || f.direction == FIGURE_MOVE_NO_ROUTE) remove(f);
            else if (f.direction == FIGURE_MOVE_BLOCKED) figure_release_route(id);
            break;
        default: break;
    }
    int32_t d = figure_drawn_direction(f);
    int32_t g = figure_image_group(IMAGE_GROUP_CART_PUSHER);
    if (f.action_state == FIGURE_ACTION_DYING) f.image = static_cast<int16_t>(g + 96 + figure_dying_frame(f.wait_ticks));
    else f.image = static_cast<int16_t>(g + d + 8 * f.anim_frame);
    // Cart images come eight to a resource after the first eight: resource 2 at heading 3 lies 8 +
    // 16 + 3 = 27 past the start of the group.
    f.cart_image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_CARTS_PUSHED) + 8 + 8 * f.resource + d);
    figure_set_cart_offset(f, d);
}
