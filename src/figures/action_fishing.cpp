/*
 * Runs one tick of a fishing boat or a wreck. A boat and its wharf point at each other, agent_for
 * one way and wharf_boat_id the other, and the entry checks that pair before a state handler runs.
 * Once it has a wharf the boat circles through waiting, sailing out, fishing and bringing the
 * catch home, with the mooring kept in source_x and source_y. Searches leave their tile in
 * map_result_x and map_result_y, to be used before the next search.
 */
#include "figures/action_fishing.h"

#include "city/city_message.h"
#include "city/storage.h"
#include "figures/figure.h"
#include "figures/figure_goods.h"
#include "figures/figure_image.h"
#include "figures/figure_tile.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "map/building.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "shell/calc.h"

int32_t fishing_no_route_message_wait;

namespace {

constexpr int32_t TILE_UNITS = 15;
constexpr int32_t SHIPYARD_WAIT = 49;
constexpr int32_t NO_ROUTE_MESSAGE_WAIT = 12;
constexpr int32_t WRECK_FRAMES = 127;
constexpr int32_t BOAT_PICTURES = 8;
constexpr int32_t FISHING_PICTURES = 16;

// The boat's new home at the wharf found, sailing to its mooring.
void take_wharf(int32_t id, FigureRecord& f, int32_t wharf) {
    // Both halves of the link are written together; without the wharf's half the entry would look
    // for another wharf on the next tick.
    f.agent_for = static_cast<int16_t>(wharf);
    building_records[wharf].wharf_boat_id = static_cast<int16_t>(id);
    f.action_state = ACTION_BOAT_TO_WHARF;
    figure_set_destination(f, map_result_x, map_result_y);
    f.source_x = static_cast<uint8_t>(map_result_x);
    f.source_y = static_cast<uint8_t>(map_result_y);
    figure_release_route(id);
}

void sail(int32_t id, FigureRecord& f) {
    figure_move_on_route(id, 1);
    f.raised_ticks = 0;
}

void to_fish(int32_t id, FigureRecord& f) {
    sail(id, f);
    if (f.direction == FIGURE_MOVE_ARRIVED) {
        if (map_boat_settled(id)) {
            f.action_state = ACTION_BOAT_FISHING;
            f.wait_ticks = 0;
        } else {
            // The point is taken: on a little to the free water beside it.
            figure_release_route(id);
            figure_set_destination(f, map_result_x, map_result_y);
            // direction holds the arrival code at this point, so the last real heading is put
            // back.
            f.direction = f.previous_direction;
        }
    } else if (f.direction == FIGURE_MOVE_BLOCKED || f.direction == FIGURE_MOVE_NO_ROUTE) {
        f.action_state = ACTION_BOAT_AT_WHARF;
        figure_set_destination(f, f.source_x, f.source_y);
    }
}

void to_wharf(int32_t id, FigureRecord& f) {
    sail(id, f);
    if (f.direction == FIGURE_MOVE_ARRIVED) {
        f.action_state = ACTION_BOAT_AT_WHARF;
        f.wait_ticks = 0;
    } else if (f.direction == FIGURE_MOVE_BLOCKED) {
        figure_release_route(id);
    } else if (f.direction == FIGURE_MOVE_NO_ROUTE) {
        // The countdown is lowered by failed boats, not by ticks: a message sets it to 12, twelve
        // further failures bring it to 0 silently, and the next one posts again.
        if (fishing_no_route_message_wait < 1) {
            city_message_popup_flag = 1;
            city_message_post(MESSAGE_BOAT_CANNOT_REACH_WHARF, 0, 0);
            fishing_no_route_message_wait = NO_ROUTE_MESSAGE_WAIT;
        } else {
            fishing_no_route_message_wait--;
        }
        figure_mark_removed(f);
    }
}

void at_wharf(int32_t id, FigureRecord& f, const BuildingRecord& w) {
    int32_t p = building_staffing_percent(w);
    // A catch still lying at the wharf counts as no staff, so the boat stays in; its wait_ticks is
    // kept meanwhile.
    if (w.wharf_catch_loads > 0) p = 0;
    if (p <= 0) return;
    // The wait shortens with staffing: 100 percent gives 10 ticks, 50 gives 260 and 1 gives 505.
    if (++f.wait_ticks < (102 - p) * 5) return;
    // Cleared before the search, so a boat that finds no fishing point waits the full time again.
    f.wait_ticks = 0;
    if (map_nearest_fishing_point(id)) {
        f.action_state = ACTION_BOAT_TO_FISH;
        figure_set_destination(f, map_result_x, map_result_y);
        figure_release_route(id);
    }
}

void catch_home(int32_t id, FigureRecord& f, BuildingRecord& w) {
    sail(id, f);
    if (f.direction == FIGURE_MOVE_ARRIVED) {
        f.action_state = ACTION_BOAT_AT_WHARF;
        f.wait_ticks = 0;
        w.figure_spawn_delay = 1;
        w.wharf_catch_loads++;
    } else if (f.direction == FIGURE_MOVE_BLOCKED) {
        figure_release_route(id);
    } else if (f.direction == FIGURE_MOVE_NO_ROUTE) {
        figure_mark_removed(f);
    }
}

}  // namespace

void figure_action_fishing_boat() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    BuildingRecord* home = building_get(f->agent_for);
    if (!home || home->state != BUILDING_STATE_IN_USE) {
        figure_mark_removed(*f);
        if (!home) return;
    }
    // At the shipyard agent_for still names the yard, so there is no wharf link to check. In the
    // other states a mismatch means the wharf does not list this boat, which then needs a new
    // wharf or is removed.
    if (f->action_state != ACTION_BOAT_AT_SHIPYARD && home->wharf_boat_id != id) {
        int32_t w = map_find_free_wharf(id);
        if (!w) {
            figure_mark_removed(*f);
            return;
        }
        take_wharf(id, *f, w);
        // The handlers below read and write the wharf through home, so it has to follow the boat
        // to the new one.
        home = &building_records[w];
    }
    f->ghost = 0;
    f->is_boat = 1;
    figure_advance_walk_frame(*f);
    f->cart_image = 0;
    switch (f->action_state) {
        case ACTION_BOAT_AT_SHIPYARD:
            if (++f->wait_ticks > SHIPYARD_WAIT) {
                f->wait_ticks = 0;
                // Tried on the 50th tick and, while no wharf is free, every 50 ticks after that.
                if (int32_t w = map_find_free_wharf(id)) {
                    home->figure_id = 0;
                    take_wharf(id, *f, w);
                }
            }
            break;
        case ACTION_BOAT_TO_FISH: to_fish(id, *f); break;
        case ACTION_BOAT_FISHING:
            if (++f->wait_ticks >= BOAT_FISHING_TICKS) {
                f->wait_ticks = 0;
                f->action_state = ACTION_BOAT_CATCH_HOME;
                figure_set_destination(*f, f->source_x, f->source_y);
                figure_release_route(id);
            }
            break;
        case ACTION_BOAT_TO_WHARF: to_wharf(id, *f); break;
        case ACTION_BOAT_AT_WHARF: at_wharf(id, *f, *home); break;
        case ACTION_BOAT_CATCH_HOME: catch_home(id, *f, *home); break;
        default: break;
    }
    int32_t pictures = f->action_state == ACTION_BOAT_FISHING ? FISHING_PICTURES : BOAT_PICTURES;
    f->image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_BOATS) + pictures + figure_drawn_direction(*f));
}

void figure_action_shipwreck() {
    int32_t id = figure_current_id;
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->ghost = 0;
    f->raised_ticks = 0;
    f->is_boat = 1;
    f->anim_frame = static_cast<uint8_t>(f->anim_frame >= WRECK_FRAMES ? 0 : f->anim_frame + 1);
    // Placing happens once, since wait_ticks is then raised to 1000. The wreck is unlinked while
    // its position still names the old tile, and linked again even when no open water was found,
    // in which case it stays where it was.
    if (f->wait_ticks < WRECK_SETTLED) {
        figure_tile_unlink(id);
        if (map_find_open_water(id)) {
            f->x = static_cast<uint8_t>(map_result_x);
            f->y = static_cast<uint8_t>(map_result_y);
            f->grid_offset = static_cast<int16_t>(map_grid_offset(map_result_x, map_result_y));
            f->exact_x = static_cast<int16_t>(map_result_x * TILE_UNITS + 7);
            f->exact_y = static_cast<int16_t>(map_result_y * TILE_UNITS + 7);
        }
        figure_tile_link(id);
        f->wait_ticks = WRECK_SETTLED;
    }
    // The first tick leaves 1001 here; the 1001st reaches 2001 and removes the wreck.
    if (++f->wait_ticks > WRECK_GONE) figure_mark_removed(*f);
    f->image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_WRECK) + f->anim_frame / 16);
}
