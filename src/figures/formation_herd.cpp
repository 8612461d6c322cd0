// The herds' step of the formation pass, their destinations, the scare of a
// new building and the wolves' prey.
#include "figures/figure.h"
#include "figures/formation.h"
#include "figures/formation_army.h"
#include "figures/figure_search.h"
#include "figures/route.h"
#include "map/city_record.h"
#include "map/direction.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/tile_query.h"
#include "shell/calc.h"
#include "shell/random.h"
#include "shell/sound.h"

namespace {

constexpr uint8_t ACTION_ANIMAL_REST = 196;
constexpr uint8_t ACTION_WOLF_HUNT = 199;
constexpr int32_t SOUND_EFFECT_WOLF_HOWL = 156;

// roam is the distance to a new destination, and period the number of passes a herd waits between
// moves.
struct HerdKind {
    int32_t roam, period, tolerant, attacks;
};

// A herd acts on the pass after its period has run out, so wolves move every 7th pass, zebras
// every 5th and the others every 21st.
HerdKind herd_kind(int32_t type) {
    switch (type) {
        case FIGURE_WOLF: return {16, 6, 1, 1};
        case FIGURE_ZEBRA: return {20, 4, 0, 0};
        default: return {8, 20, 0, 0};
    }
}

int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

int busy(const FigureRecord& f) {
    return f.action_state == FIGURE_ACTION_FIGHTING || f.action_state == FIGURE_ACTION_DYING;
}

// Works by exclusion: any type not listed here counts as prey, so a new figure type is hunted
// unless it is added.
int wolf_prey(const FigureRecord& f) {
    switch (f.type) {
        case 0: case 6: case 14: case 20: case 25: case 36: case 37: return 0;
        default: break;
    }
    if (f.type >= 41 && f.type <= 63) return 0;
    if (f.type >= 67 && f.type <= 70) return 0;
    if (f.type >= FIGURE_LEGION_JAVELIN && f.type <= FIGURE_LEGION_HEAVY && f.action_state == 80) return 0;
    return 1;
}

// A pack below its maximum gains a wolf on every 33rd pass. The timer is reset before the home
// tile is checked, so a blocked home costs a full wait.
void grow_wolves(int32_t id, FormationRecord& m) {
    if (m.figure_type != FIGURE_WOLF || m.num_figures >= m.max_figures) return;
    if (++m.herd_growth_timer <= 32) return;
    m.herd_growth_timer = 0;
    if (!map_tile_inside(m.home_x, m.home_y)) return;
    // Road is taken out of the mask, so a road across the home tile does not stop new wolves.
    if (map_terrain[map_grid_offset(m.home_x, m.home_y)] & (TERRAIN_MASK_BLOCKING & ~TERRAIN_ROAD)) return;
    int32_t wolf = figure_create(CITY_PLAYER, FIGURE_WOLF, m.home_x, m.home_y, 0);
    if (FigureRecord* f = figure_get(wolf)) {
        f->action_state = ACTION_ANIMAL_REST;
        f->formation_id = static_cast<int16_t>(id);
        // The low five bits of the figure id spread the starting waits: wolf 70 starts at 6 and
        // wolf 71 at 7.
        f->wait_ticks = static_cast<int16_t>(wolf & 31);
    }
}

void hunt(FigureRecord& wolf, int32_t wolf_id) {
    int32_t prey = figure_find_prey(wolf.x, wolf.y, 6);
    if (!prey) {
        wolf.action_state = ACTION_ANIMAL_REST;
        return;
    }
    wolf.action_state = ACTION_WOLF_HUNT;
    figure_chase(wolf_id, prey);
}

// A herd either moves to a new quiet place or, for wolves that are fighting or were shot at, stays
// where it is while its members hunt.
void update_herd(int32_t id, FormationRecord& m) {
    grow_wolves(id, m);
    HerdKind kind = herd_kind(m.figure_type);
    int attacking = 0;
    for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
        const FigureRecord* f = figure_get(m.figure_ids[k]);
        if (f && f->action_state == FIGURE_ACTION_FIGHTING) attacking = 1;
    }
    if (m.missile_cooldown != 0) attacking = 1;
    if (!kind.attacks) attacking = 0;
    formation_take_first_member_position(m);
    // Lifts the counter past the period, so an attacking pack acts on every pass without waiting.
    if (attacking) m.wait_ticks = static_cast<int16_t>(kind.period + 1);
    if (++m.wait_ticks <= kind.period) return;
    m.wait_ticks = 0;
    if (attacking) {
        m.target_x = m.x;
        m.target_y = m.y;
    } else {
        // On failure the escape direction is kept for the next attempt, which comes a full period
        // later because wait_ticks is already zero. Once a quiet tile is found the direction is
        // spent, even if no free place follows.
        if (!formation_herd_find_destination(id, kind.tolerant, m.x, m.y, kind.roam, m.herd_escape_direction)) return;
        m.herd_escape_direction = 0;
        if (!formation_find_free_place(id, map_result_x, map_result_y)) return;
        m.target_x = static_cast<uint8_t>(army_place_x);
        m.target_y = static_cast<uint8_t>(army_place_y);
    }
    if (m.figure_type == FIGURE_WOLF) {
        CityRecord& c = city_current_record();
        // The countdown belongs to the city, so all packs share it: one howl for every 12 times
        // any pack gets this far.
        if (--c.wolf_howl_countdown <= 0) {
            c.wolf_howl_countdown = 12;
            sound_effect_play(SOUND_EFFECT_WOLF_HOWL);
        }
    }
    for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
        FigureRecord* f = figure_get(m.figure_ids[k]);
        if (!f || f->state != FIGURE_STATE_ALIVE || busy(*f)) continue;
        f->wait_ticks = 401;
        if (attacking && m.figure_type == FIGURE_WOLF) {
            hunt(*f, m.figure_ids[k]);
        } else {
            f->action_state = ACTION_ANIMAL_REST;
        }
    }
}

}  // namespace

void formation_update_herds() {
    if (city_current_record().figures_animals_this_tick <= 0) return;
    for (int32_t id = 1; id < FORMATION_CAPACITY; id++) {
        FormationRecord& m = formations[id];
        if (m.in_use && m.is_herd && m.num_figures > 0) update_herd(id, m);
    }
}

int formation_herd_find_destination(int32_t id, int32_t tolerant, int32_t x, int32_t y, int32_t distance,
                                    int32_t escape) {
    // The mask leaves only the even directions 0, 2, 4 and 6; adding the id keeps herds updated in
    // the same pass from all choosing alike.
    int32_t dir = (rand_a_bits7 + id) & 6;
    if (escape) {
        dir = escape & 7;
        tolerant = 1;
    }
    // Each retry turns by two of the eight directions, so four tries cover a full circle.
    for (int tries = 0; tries < 4; tries++) {
        int32_t tx = x + route_dir_delta[static_cast<size_t>(dir)].x * distance;
        int32_t ty = y + route_dir_delta[static_cast<size_t>(dir)].y * distance;
        // Keeps the goal off the border: from x = 5 with a step of -1 and a distance of 16, tx is
        // -11 and becomes 1.
        tx = clamp(tx, 1, map_geometry.map_width - 2);
        ty = clamp(ty, 1, map_geometry.map_height - 2);
        if (map_find_quiet_tile(tx, ty, tolerant)) return 1;
        dir = (dir + 2) & 7;
        if (dir == 8) dir = 0;
    }
    return 0;
}

void formation_herds_scare(int32_t x, int32_t y) {
    for (int32_t id = 1; id < FORMATION_CAPACITY; id++) {
        FormationRecord& m = formations[id];
        if (!m.in_use || !m.is_herd || m.num_figures == 0) continue;
        if (calc_distance_max(x, y, m.x, m.y) > 6) continue;
        // 50 exceeds every herd's period, so the herd acts on its next pass instead of finishing
        // its wait.
        m.wait_ticks = 50;
        // Measured from the given tile toward the herd, so following it leads away.
        m.herd_escape_direction = static_cast<uint8_t>(route_direction(x, y, m.x, m.y) & 7);
    }
}

// Prey that another figure already targets counts as twice as far, which spreads a pack over
// several victims. At range 6, a targeted figure 3 tiles away counts as 6 and loses to a free one
// at 5; a targeted one at 4 counts as 8 and is out of range.
int32_t figure_find_prey(int32_t x, int32_t y, int32_t range) {
    int32_t best = 0, best_distance = 10000;
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        const FigureRecord& f = figure_records[id];
        if (f.state != FIGURE_STATE_ALIVE || f.action_state == FIGURE_ACTION_DYING || !wolf_prey(f)) continue;
        int32_t d = calc_distance_max(x, y, f.x, f.y);
        if (f.targeted_by_figure_id) d *= 2;
        if (d < best_distance) {
            best = id;
            best_distance = d;
        }
    }
    return best_distance <= range ? best : 0;
}
