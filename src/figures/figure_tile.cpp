/*
 * Keeps, for each map tile, a singly linked list of the figures standing on it, and answers
 * questions about who is there. map_figure_ids holds the first id of a tile and next_on_tile the
 * following one, with 0 as the end. Linking and unlinking find the list through the figure's own
 * grid_offset, so a moving figure must be unlinked before that field changes and linked after. The
 * queries go through tile_walk, except the fort lookup, which reads the building map, and
 * figure_enemy_near, which scans the figure array.
 */
#include "figures/figure_tile.h"

#include "map/building.h"
#include "figures/figure.h"
#include "map/grid.h"

namespace {

constexpr int32_t TILE_DEPTH_MAX = 20;

int32_t list_head(int32_t grid_offset) {
    return map_offset_valid(grid_offset) ? map_figure_ids[grid_offset] : 0;
}

// Visits the tile's list in order until visit returns non-zero (that id is
// returned) or the list ends (0). Stops at an id outside the array, at a
// figure naming itself as its successor, and after 999 entries (no real list
// is longer).
template <typename Visit>
int32_t tile_walk(int32_t grid_offset, Visit visit) {
    int32_t id = list_head(grid_offset);
    // The step limit ends the walk even if damaged links form a longer cycle, which the
    // self-reference test below would not catch.
    for (int32_t steps = 0; steps < FIGURE_CAPACITY - 1 && figure_id_valid(id); steps++) {
        if (visit(id)) return id;
        int32_t next = figure_records[id].next_on_tile;
        if (next == id) break;
        id = next;
    }
    return 0;
}

int figure_is_dying(const FigureRecord& f) { return f.action_state == FIGURE_ACTION_DYING; }

}  // namespace

void figure_tile_link(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f || !map_offset_valid(f->grid_offset)) return;
    int32_t count = 0, last = 0;
    // A figure already in this list stays where it is: linking it twice would
    // close the list into a cycle.
    if (tile_walk(f->grid_offset, [&](int32_t other) {
            if (other == id) return 1;
            count++;
            last = other;
            return 0;
        }))
        return;
    // No id was visited, so the tile is empty or its head is not a valid id; either way this
    // figure becomes the head.
    if (last == 0) {
        map_figure_ids[f->grid_offset] = static_cast<int16_t>(id);
    } else {
        figure_records[last].next_on_tile = static_cast<int16_t>(id);
    }
    f->next_on_tile = 0;
    // The depth is the number of figures ahead in the list: the third on a tile gets 2, and from
    // the 21st on it stays 20.
    f->tile_depth = static_cast<uint8_t>(count > TILE_DEPTH_MAX ? TILE_DEPTH_MAX : count);
}

// Figures behind the removed one keep their old tile_depth until figure_tile_update_depth is run
// for them.
void figure_tile_unlink(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f || !map_offset_valid(f->grid_offset)) return;
    int16_t& head = map_figure_ids[f->grid_offset];
    if (head == 0) return;
    if (head == id) {
        // A figure naming itself as successor counts as the end of the list, so the tile becomes
        // empty instead of keeping a removed id.
        head = f->next_on_tile == id ? 0 : f->next_on_tile;
        f->next_on_tile = 0;
        return;
    }
    int32_t before = 0;
    // The links run forward only, so the predecessor has to be searched for from the head.
    tile_walk(f->grid_offset, [&](int32_t other) {
        if (figure_records[other].next_on_tile == id) {
            before = other;
            return 1;
        }
        return 0;
    });
    if (before == 0) return;  // not in its tile's list: the list stays as it is
    figure_records[before].next_on_tile = f->next_on_tile == id ? 0 : f->next_on_tile;
    f->next_on_tile = 0;
}

void figure_tile_update_depth(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f || !map_offset_valid(f->grid_offset)) return;
    int32_t before = 0;
    // Stops at the figure itself, so before counts only those ahead; if it is not in the list, the
    // whole list is counted.
    tile_walk(f->grid_offset, [&](int32_t other) {
        if (other == id) return 1;
        before++;
        return 0;
    });
    f->tile_depth = static_cast<uint8_t>(before > TILE_DEPTH_MAX ? TILE_DEPTH_MAX : before);
}

int32_t figure_count_on_tile(int32_t grid_offset) {
    int32_t count = 0;
    // The visitor never stops the walk, so the count comes from the captured variable and the
    // walk's own result is ignored.
    tile_walk(grid_offset, [&](int32_t) {
        count++;
        return 0;
    });
    return count;
}

int32_t figure_legion_on_tile(int32_t grid_offset) {
    int32_t id = tile_walk(grid_offset, [](int32_t other) -> int {
        uint8_t t = figure_records[other].type;
        return t >= FIGURE_LEGION_JAVELIN && t <= FIGURE_LEGION_STANDARD;
    });
    // Yields the formation of the first match, not the figure's id. The standard counts here as
    // well as the three soldier types.
    return id ? figure_records[id].formation_id : 0;
}

int32_t formation_fort_at_tile(int32_t grid_offset) {
    const BuildingRecord* b = building_get(map_building_at(grid_offset));
    if (b && b->state == BUILDING_STATE_IN_USE &&
        (b->type == BUILDING_FORT_GROUND || b->type == BUILDING_FORT))
        return b->formation_id;
    return 0;
}

// Returns the first match in list order. The asking figure is not skipped, so a hostile one can
// find itself.
int32_t figure_hostile_on_tile(int32_t id) {
    const FigureRecord* f = figure_get(id);
    if (!f) return 0;
    return tile_walk(f->grid_offset, [](int32_t other) -> int {
        const FigureRecord& o = figure_records[other];
        if (figure_is_dying(o)) return 0;
        return (o.type >= FIGURE_ENEMY_43 && o.type <= FIGURE_ENEMY_LEGION_HEAVY) ||
               (o.type == FIGURE_NATIVE && o.action_state == 159) || o.type == FIGURE_WOLF;
    });
}

int32_t figure_citizen_on_tile(int32_t id) {
    const FigureRecord* f = figure_get(id);
    if (!f) return 0;
    return tile_walk(f->grid_offset, [](int32_t other) -> int {
        const FigureRecord& o = figure_records[other];
        if (figure_is_dying(o)) return 0;
        // The range also takes in legion soldiers, prefects and rioters; the four types cut out of
        // it are the explosion, the standard, the map flag and the river drifter.
        return o.type >= FIGURE_IMMIGRANT && o.type <= FIGURE_PATRICIAN && o.type != FIGURE_EXPLOSION &&
               o.type != FIGURE_LEGION_STANDARD && o.type != FIGURE_MAP_FLAG && o.type != FIGURE_RIVER_DRIFTER;
    });
}

// Tests a square of 12 tiles each way around either point: for x = 50 it covers 38 to 62. Only the
// invader types count, so wolves and attacking natives do not, while a dying invader does as long
// as its state is alive.
int figure_enemy_near(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        const FigureRecord& f = figure_records[id];
        if (f.state != FIGURE_STATE_ALIVE || f.type < FIGURE_ENEMY_43 || f.type > FIGURE_ENEMY_LEGION_HEAVY)
            continue;
        auto near = [&](int32_t x, int32_t y) {
            int32_t dx = f.x - x, dy = f.y - y;
            return dx <= 12 && dx >= -12 && dy <= 12 && dy >= -12;
        };
        if (near(x0, y0) || near(x1, y1)) return 1;
    }
    return 0;
}
