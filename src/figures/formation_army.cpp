/*
 * Steers enemy formations pass by pass. Each pass empties the lead and counter tables, then walks
 * the formations in id order; the first of an invasion that is neither routing nor wavering
 * becomes its lead and picks a destination, which the later ones reuse. Timers and phase counters
 * then give each army a behaviour, and the behaviour a target tile. Searches hand results back
 * through shared globals (route_distance, map_result_x/y, army_place_x/y), so a result must be
 * read before the next search overwrites it. Target choices for natives and other figures, and the
 * pending enemy kills, work straight on the building and figure records.
 */
#include "figures/formation_army.h"

#include <array>
#include <cstring>

#include "city/city_message.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "figures/route.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/route_flood.h"
#include "map/route_path.h"
#include "map/terrain.h"
#include "map/tile_query.h"
#include "shell/calc.h"
#include "shell/random.h"

// Zero means no lead has been chosen in this pass, which works because formation ids handed to
// update_army start at 1.
int32_t army_lead_formation[ARMY_INVASIONS];
int32_t army_lead_x[ARMY_INVASIONS];
int32_t army_lead_y[ARMY_INVASIONS];
int32_t army_lead_layout[ARMY_INVASIONS];
int32_t army_destination_x[ARMY_INVASIONS];
int32_t army_destination_y[ARMY_INVASIONS];
int32_t army_target_building[ARMY_INVASIONS];
int32_t army_formation_counter[ARMY_INVASIONS];
// Once set, the flag stays until no enemies are left or the tables are cleared; a later drop in
// enemy numbers does not undo it.
int32_t army_ignore_legions[ARMY_INVASIONS];
int32_t army_pass_counter;
// Written by formation_find_free_place only when it returns 1; after a failure they still hold an
// older place.
int32_t army_place_x, army_place_y;

namespace {

constexpr uint8_t ACTION_FLEE = 148;
constexpr uint8_t ACTION_ENEMY_AT_PLACE = 151;
constexpr int32_t MESSAGE_ENEMY_ATTACK = 105;
constexpr int32_t ARMY_PLACES = 20;
// Terrain that bars a standing place even where the route flood has reached the tile.
constexpr uint16_t TERRAIN_NOT_FREE_PLACE =
    TERRAIN_TREE | TERRAIN_ROCK | TERRAIN_WATER | TERRAIN_SHRUB | TERRAIN_GARDEN | TERRAIN_CLIFF | TERRAIN_RUBBLE;

struct Offset {
    int8_t x, y;
};
using Pattern = std::array<std::array<Offset, 7>, 4>;
// Rows go by facing and columns by the army's index within its invasion. Column 0 is {0, 0} in
// every row, so the lead stands on the reference tile itself.
constexpr Pattern pattern_close = {{
    {{{0, 0}, {-3, 0}, {3, 0}, {-8, 0}, {8, 0}, {-3, 8}, {3, 8}}},
    {{{0, 0}, {0, -3}, {0, 3}, {0, -8}, {0, 8}, {8, -3}, {8, 3}}},
    {{{0, 0}, {-3, 0}, {3, 0}, {-8, 0}, {8, 0}, {-3, -8}, {3, -8}}},
    {{{0, 0}, {0, -3}, {0, 3}, {0, -8}, {0, 8}, {-8, -3}, {-8, 3}}},
}};
constexpr Pattern pattern_lines = {{
    {{{0, 0}, {-6, 0}, {6, 0}, {-6, 2}, {6, 2}, {-2, 4}, {4, 6}}},
    {{{0, 0}, {0, -6}, {0, 6}, {2, -6}, {2, 6}, {4, -2}, {6, 4}}},
    {{{0, 0}, {-6, 0}, {6, 0}, {-6, -2}, {6, -2}, {-4, -6}, {4, -6}}},
    {{{0, 0}, {0, -6}, {0, 6}, {-2, -6}, {-2, 6}, {-6, -4}, {-6, 4}}},
}};
constexpr Pattern pattern_open = {{
    {{{0, 0}, {-4, 0}, {4, 0}, {-12, 0}, {12, 0}, {-4, 12}, {4, 12}}},
    {{{0, 0}, {0, -4}, {0, 4}, {0, -12}, {0, 12}, {12, -4}, {12, 4}}},
    {{{0, 0}, {-4, 0}, {4, 0}, {-12, 0}, {12, 0}, {-4, -12}, {4, -12}}},
    {{{0, 0}, {0, -4}, {0, 4}, {0, -12}, {0, 12}, {-12, -4}, {-12, 4}}},
}};

// In these lists the order is the ranking: an earlier type beats a later one whatever the
// distance.
constexpr std::array<int16_t, 9> attack_food = {71, 72, 70, 100, 101, 102, 103, 104, 105};
constexpr std::array<int16_t, 4> attack_government = {85, 84, 87, 86};
constexpr std::array<int16_t, 23> attack_houses = {79, 78, 77, 29, 28, 27, 26, 25, 24, 23, 22, 21,
                                                   20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10};
constexpr std::array<int16_t, 2> attack_military = {94, 55};
// Types 46 and 48 occur twice; position_in returns the first match, so only their earlier, higher
// rank counts.
constexpr std::array<int16_t, 82> figure_target_priority = {
    79, 78, 77, 29, 28, 27, 26, 25, 85, 84, 32, 33, 98, 65, 66,  67,  68,  69,  87,  86,  30,
    31, 47, 52, 46, 48, 53, 51, 24, 23, 22, 21, 20, 46, 48, 114, 113, 112, 111, 110, 71,  72,
    70, 74, 75, 76, 60, 61, 62, 63, 64, 34, 36, 37, 35, 94, 19,  18,  17,  16,  15,  49,  106,
    107, 109, 108, 90, 100, 101, 102, 103, 104, 105, 55, 81, 91, 92, 14, 13, 12, 11, 10};

struct TypeList {
    const int16_t* types;
    int32_t count;
};
// The list borrows the array's storage, so the array must outlive it. The tables above have static
// storage; a temporary array would leave a dangling pointer.
template <size_t N>
constexpr TypeList list_of(const std::array<int16_t, N>& a) {
    return {a.data(), static_cast<int32_t>(N)};
}

int32_t position_in(TypeList list, int32_t type) {
    for (int32_t j = 0; j < list.count; j++)
        if (list.types[j] == type) return j;
    return -1;
}

// Orientation is halved to pick one of four rows. With the close pattern, orientation 4 gives row
// 2, and index 5 there is {-3, -8}, so a reference tile of (50, 50) becomes (47, 42).
Offset army_place_offset(int32_t lead_layout, int32_t orientation, int32_t index) {
    // Formations past the table's 20 places stand on the reference tile.
    if (index < 0 || index >= ARMY_PLACES || index >= 7) return {0, 0};
    const Pattern& p = (lead_layout >= 1 && lead_layout <= 4) ? pattern_lines
                       : lead_layout == FORMATION_LAYOUT_OPEN_SQUARE ? pattern_open
                                                                     : pattern_close;
    return p[static_cast<size_t>((orientation / 2) & 3)][static_cast<size_t>(index)];
}

// Figures that are fighting or dying must keep their action state, so orders given to a whole
// formation pass over them.
int busy(const FigureRecord& f) {
    return f.action_state == FIGURE_ACTION_FIGHTING || f.action_state == FIGURE_ACTION_DYING;
}

FigureRecord* live_member(const FormationRecord& m, int32_t k) {
    FigureRecord* f = figure_get(m.figure_ids[k]);
    return f && f->state == FIGURE_STATE_ALIVE ? f : nullptr;
}

// The opponent is checked as well as the figure's own state, since it may already be gone or dying
// while this figure is still marked as fighting.
int fighting_a_legion(const FigureRecord& f) {
    if (f.action_state != FIGURE_ACTION_FIGHTING) return 0;
    const FigureRecord* o = figure_get(f.opponent_id);
    return o && o->state == FIGURE_STATE_ALIVE && o->type >= FIGURE_LEGION_JAVELIN && o->type <= FIGURE_LEGION_HEAVY &&
           o->action_state != FIGURE_ACTION_DYING;
}

void count_down(int16_t& v) {
    if (v != 0) v--;
}

// HOLD targets the army's own tile, PURSUE the formation that shot at it, ADVANCE a place around
// the lead, and ATTACK a place around the invasion's destination.
enum Behaviour { HOLD, PURSUE, ADVANCE, ATTACK };

struct Phases {
    int32_t advance, attack, pause;
};

// Lengths are in passes. With no legion near (mode 0) the attack grows at the cost of the other
// two: index 0 goes from {2, 4, 2} to {1, 10, 1}. Advance and pause must stay at least 1, because
// a zero would make phase_cycle skip the phase that is loaded from it.
Phases phase_lengths(int32_t lead_layout, int32_t index, int32_t mode) {
    if (lead_layout == FORMATION_LAYOUT_MOB || lead_layout == FORMATION_LAYOUT_SQUARE_12) {
        Phases p = index <= 1 ? Phases{2, 4, 2} : index <= 3 ? Phases{2, 5, 3} : Phases{2, 6, 4};
        if (mode == 0) {
            p.attack += 6;
            p.pause -= 1;
            p.advance -= 1;
        }
        return p;
    }
    return mode == 0 ? Phases{1, 12, 1} : Phases{6, 4, 2};
}

// At most one of the three counters is meant to run, and the one that reaches zero loads the next:
// pause, advance, attack, pause. The pass that ends a phase may already return the next behaviour.
// With {6, 4, 2} a full cycle takes 12 passes: 5 ADVANCE, 4 ATTACK and 3 HOLD.
Behaviour phase_cycle(int32_t id, FormationRecord& m, Phases p) {
    if (m.pause_phase_passes != 0) {
        m.attack_phase_passes = m.advance_phase_passes = 0;
        if (--m.pause_phase_passes == 0) {
            m.advance_phase_passes = static_cast<int16_t>(p.advance);
            formation_army_reform(id);
        }
        return HOLD;
    }
    if (m.advance_phase_passes != 0) {
        m.attack_phase_passes = m.pause_phase_passes = 0;
        if (--m.advance_phase_passes == 0) {
            m.attack_phase_passes = static_cast<int16_t>(p.attack);
            formation_army_reform(id);
            return ATTACK;
        }
        return ADVANCE;
    }
    m.advance_phase_passes = m.pause_phase_passes = 0;
    // The guard keeps a counter that is already zero from going negative; zero then falls through
    // to the pause.
    if (m.attack_phase_passes > 0) m.attack_phase_passes--;
    if (m.attack_phase_passes == 0) {
        m.pause_phase_passes = static_cast<int16_t>(p.pause);
        formation_army_reform(id);
        return HOLD;
    }
    return ATTACK;
}

// Targets are stored as bytes, so coordinates must lie within 0 to 255 or they wrap.
void set_target(FormationRecord& m, int32_t x, int32_t y) {
    m.target_x = static_cast<uint8_t>(x);
    m.target_y = static_cast<uint8_t>(y);
}

void lead_choose_destination(int32_t id, FormationRecord& m, int32_t inv, int32_t& mode) {
    army_lead_formation[inv] = id;
    army_lead_x[inv] = m.x;
    army_lead_y[inv] = m.y;
    army_lead_layout[inv] = m.layout;
    // The flood from the lead's tile fills route_distance, which the legion search reads to skip
    // tiles that cannot be reached. It has to run before formation_legion_presence_find.
    route_flood_noncitizen(m.x, m.y, -2, -2, 0, 300);
    // Mode 1 is a legion presence within 16 tiles, mode 2 one within 32, and 0 none. Only mode 1
    // changes the destination; mode 2 still heads for a building but affects the phase lengths.
    mode = formation_legion_presence_find(m.x, m.y, 16) ? 1 : formation_legion_presence_find(m.x, m.y, 32) ? 2 : 0;
    if (army_ignore_legions[inv]) mode = 0;
    if (mode == 1) {
        army_destination_x[inv] = map_result_x;
        army_destination_y[inv] = map_result_y;
        army_target_building[inv] = 0;
        return;
    }
    // The order matters: the first call writes a building tile into the formation's target, the
    // second may replace it with a tile on the way there, and the result is then copied for the
    // whole invasion.
    formation_army_choose_target(id);
    formation_army_refine_target(id);
    army_destination_x[inv] = m.target_x;
    army_destination_y[inv] = m.target_y;
    army_target_building[inv] = m.target_building_id;
}

void update_army(int32_t id, FormationRecord& m, std::array<int32_t, ARMY_INVASIONS>& modes) {
    const CityRecord& c = city_current_record();
    // An entry from a damaged file indexes no table: the army stands.
    int32_t inv = m.invasion_sequence;
    if (inv >= ARMY_INVASIONS) return;
    // The comparison is strict: with a legion strength of 10, 20 enemy soldiers do not set the
    // flag and 21 do.
    if (formation_enemy_soldier_count > 2 * formation_legion_strength) army_ignore_legions[inv] = 1;
    count_down(m.enemy_target_pick);
    count_down(m.missile_cooldown);
    count_down(m.recent_fight);
    // With no soldiers in the city there is nobody left to react to, so the timers are dropped at
    // once instead of running out.
    if (c.figures_soldiers_this_tick <= 0) m.enemy_target_pick = m.missile_cooldown = m.recent_fight = 0;
    for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
        FigureRecord* f = live_member(m, k);
        // Reloaded on every pass with a fight, after the countdown above, so it stays at 6 during
        // combat and runs down only afterwards.
        if (f && fighting_a_legion(*f)) m.recent_fight = 6;
    }
    // Returning here keeps a fleeing army from becoming lead or using up an index, so the
    // remaining armies close up in the pattern.
    if (m.rout_count != 0 || m.waver_count != 0) {
        for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
            FigureRecord* f = live_member(m, k);
            // Members already fleeing are skipped; otherwise each pass would release the route
            // they are fleeing along.
            if (!f || busy(*f) || f->action_state == ACTION_FLEE) continue;
            f->action_state = ACTION_FLEE;
            figure_release_route(m.figure_ids[k]);
        }
        return;
    }
    formation_take_first_member_position(m);
    // The lead's position is refreshed just above, because it is copied into the tables as the
    // reference tile for ADVANCE.
    if (army_lead_formation[inv] == 0) lead_choose_destination(id, m, inv, modes[static_cast<size_t>(inv)]);
    int32_t mode = modes[static_cast<size_t>(inv)];
    m.army_formation_index = static_cast<int16_t>(army_formation_counter[inv]);
    army_formation_counter[inv]++;
    m.wait_ticks++;
    // This is the fallback target: it stands whenever the behaviour below finds no free place or
    // no attacker to chase.
    set_target(m, army_destination_x[inv], army_destination_y[inv]);
    m.target_building_id = static_cast<int16_t>(army_target_building[inv]);

    Behaviour b;
    // The order of the tests is the priority: the two timers override the opening advance, which
    // overrides the disregard for legions and the phase cycle.
    if (m.enemy_target_pick != 0) {
        b = HOLD;
    } else if (m.missile_cooldown != 0) {
        b = PURSUE;
    } else if (m.wait_ticks < 32) {
        b = ADVANCE;
        // Preloads the attack counter, so the cycle opens with an attack when wait_ticks reaches
        // 32 and not with a pause.
        m.attack_phase_passes = 4;
    } else if (army_ignore_legions[inv]) {
        b = ATTACK;
    } else {
        b = phase_cycle(id, m, phase_lengths(army_lead_layout[inv], m.army_formation_index, mode));
    }
    // Several armies may reach this in one pass, but the first call zeroes the pending kills and
    // later calls return at once.
    if (m.wait_ticks > 32) formation_enemy_blessing_strike();

    Offset off = army_place_offset(army_lead_layout[inv], m.orientation, m.army_formation_index);
    switch (b) {
        case HOLD: set_target(m, m.x, m.y); break;
        case PURSUE:
            if (m.missile_attacker_formation == 0) break;  // the invasion's destination stands
            if (const FormationRecord* a = formation_get(m.missile_attacker_formation)) {
                if (a->num_figures > 0) set_target(m, a->x, a->y);
            }
            break;
        case ADVANCE:
            if (formation_find_free_place(id, army_lead_x[inv] + off.x, army_lead_y[inv] + off.y))
                set_target(m, army_place_x, army_place_y);
            break;
        case ATTACK:
            if (formation_find_free_place(id, army_destination_x[inv] + off.x, army_destination_y[inv] + off.y))
                set_target(m, army_place_x, army_place_y);
            break;
    }
}

// Every figure on the tile belongs to the formation (bounded walk).
int tile_free_of_others(int32_t offset, int32_t id) {
    int32_t f = map_figure_ids[offset];
    for (int guard = 0; f > 0 && guard < FIGURE_CAPACITY; guard++) {
        const FigureRecord* r = figure_get(f);
        if (!r) break;
        if (r->formation_id != id) return 0;
        f = r->next_on_tile;
    }
    return 1;
}

// Adds one square of presence: 1 per tile, or 3 where the first figure on the tile is a legion
// soldier. Sums stop at 127, since the grid stores signed bytes and a wrap would turn strong
// presence negative.
void add_square(int32_t x, int32_t y, int32_t r) {
    int32_t x1 = x - r, y1 = y - r, x2 = x + r, y2 = y + r;
    if (!map_clip_rect(&x1, &y1, &x2, &y2)) return;
    for (int32_t ty = y1; ty <= y2; ty++) {
        for (int32_t tx = x1; tx <= x2; tx++) {
            int32_t o = map_grid_offset(tx, ty);
            int32_t add = 1;
            const FigureRecord* f = figure_get(map_figure_ids[o]);
            if (f && f->type >= FIGURE_LEGION_JAVELIN && f->type <= FIGURE_LEGION_HEAVY) add += 2;
            int32_t v = map_legion_presence[o] + add;
            map_legion_presence[o] = static_cast<int8_t>(v > 127 ? 127 : v);
        }
    }
}

// Buildings on tiles with any legion presence are passed over. List position decides first and
// distance only between equal types, so a type 71 building 60 tiles away beats a type 72 building
// 5 tiles away. On a full tie the lower id stays.
int32_t choose_in(TypeList list, const FormationRecord& m, int32_t* out_id) {
    int32_t best = 0, best_j = 10000, best_distance = 10000;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE) continue;
        if (!map_offset_valid(b.grid_offset) || map_legion_presence[b.grid_offset] != 0) continue;
        int32_t j = position_in(list, b.type);
        if (j < 0) continue;
        int32_t d = calc_distance_max(m.x, m.y, b.x, b.y);
        if (j < best_j || (j == best_j && d < best_distance)) {
            best = id;
            best_j = j;
            best_distance = d;
        }
    }
    *out_id = best;
    return best != 0;
}

}  // namespace

void formation_invasion_tables_clear() {
    // The size is spelled out because t is a plain pointer here, and sizeof t would give the size
    // of the pointer and not of the table.
    for (int32_t* t : {army_lead_formation, army_lead_x, army_lead_y, army_lead_layout, army_destination_x,
                       army_destination_y, army_target_building, army_formation_counter, army_ignore_legions})
        std::memset(t, 0, sizeof(int32_t) * ARMY_INVASIONS);
    figure_enemy_count = 0;
    formation_enemy_soldier_count = 0;
    formation_legions_with_soldiers = 0;
    formation_legion_strength = 0;
    army_pass_counter = 0;
}

void formation_update_enemy_armies() {
    if (figure_enemy_count <= 0) {
        std::memset(army_ignore_legions, 0, sizeof army_ignore_legions);
        formation_natives_target_update(0);
        return;
    }
    // The counter passes 4 on every fifth pass, so legion presence can lag the legions by up to
    // four passes.
    if (++army_pass_counter > 4) {
        army_pass_counter = 0;
        formation_legion_presence_rebuild();
    }
    std::memset(army_lead_formation, 0, sizeof army_lead_formation);
    std::memset(army_formation_counter, 0, sizeof army_formation_counter);
    // Local to the pass: an entry is filled when the invasion's lead is chosen and is then read by
    // every army that follows it.
    std::array<int32_t, ARMY_INVASIONS> modes{};
    for (int32_t id = 1; id < FORMATION_CAPACITY; id++) {
        FormationRecord& m = formations[id];
        if (!m.in_use || m.is_legion || m.is_herd) continue;
        update_army(id, m, modes);
    }
    formation_natives_target_update(0);
}

// Squares are stacked by strength. A legion of 8 passes the thresholds 1, 4 and 7, so squares of
// radius 7, 6 and 5 overlap: tiles without soldiers get 3 near the centre and 1 on the outermost
// ring.
void formation_legion_presence_rebuild() {
    map_legion_presence.fill(0);
    static constexpr int32_t radius_by_band[6][2] = {{7, 1}, {6, 4}, {5, 7}, {4, 10}, {3, 13}, {2, 16}};
    for (int32_t i = 1; i <= FORMATION_LEGION_SLOTS; i++) {
        const FormationRecord& m = formations[i];
        if (!m.in_use || !m.is_legion) continue;
        for (const auto& band : radius_by_band)
            if (m.num_figures >= band[1]) add_square(m.x, m.y, band[0]);
    }
}

// Finds the strongest presence in the square that the last route flood reached, so the caller must
// flood first. Equal values keep the earlier tile in row order, and map_result_x/y stay untouched
// when nothing is found.
int formation_legion_presence_find(int32_t x, int32_t y, int32_t radius) {
    int32_t x1 = x - radius, y1 = y - radius, x2 = x + radius, y2 = y + radius;
    if (!map_clip_rect(&x1, &y1, &x2, &y2)) return 0;
    int32_t best = 0;
    for (int32_t ty = y1; ty <= y2; ty++) {
        for (int32_t tx = x1; tx <= x2; tx++) {
            int32_t o = map_grid_offset(tx, ty);
            if (route_distance[o] <= 0 || map_legion_presence[o] <= best) continue;
            best = map_legion_presence[o];
            map_result_x = tx;
            map_result_y = ty;
        }
    }
    return best >= 1;
}

void formation_army_choose_target(int32_t id) {
    FormationRecord* m = formation_get(id);
    if (!m) return;
    int32_t kind = m->attack_type;
    // Kind 4 and values outside the table draw one of the four lists at random, which also keeps
    // the index below in range.
    if (kind == 4 || kind < 0 || kind > 4) kind = rand_a_bits7 & 3;
    static constexpr TypeList lists[4] = {list_of(attack_food), list_of(attack_government), list_of(attack_houses),
                                          list_of(attack_military)};
    int32_t building = 0;
    // When no building of the preferred list qualifies, the general priority list is tried under
    // the same legion presence rule.
    if (!choose_in(lists[kind], *m, &building)) choose_in(list_of(figure_target_priority), *m, &building);
    const BuildingRecord* b = building_get(building);
    if (!b) return;
    // For a warehouse both the tile and the id move on by one: id 40 at (10, 12) gives target (11,
    // 12) and id 41.
    int warehouse = b->type == BUILDING_WAREHOUSE;
    set_target(*m, b->x + warehouse, b->y);
    m->target_building_id = static_cast<int16_t>(building + warehouse);
}

void formation_army_refine_target(int32_t id) {
    FormationRecord* m = formation_get(id);
    if (!m) return;
    // The second flood runs only if the first fails. If both fail, the target stays on the
    // building's own tile.
    if (!route_flood_noncitizen(m->x, m->y, m->target_x, m->target_y, m->target_building_id, 400) &&
        !route_flood_noncitizen_any(m->x, m->y, m->target_x, m->target_y))
        return;
    if (route_path_tile_at_distance(8, m->x, m->y, m->target_x, m->target_y, 20))
        set_target(*m, map_result_x, map_result_y);
}

// Tries growing square rings around (x, y), up to radius 10, until every member's layout place is
// free. Places are measured from slot 0, so member 0 would stand on the returned tile. The flood
// starts at (x, y), so tiles cut off from it are refused; it also overwrites route_distance for
// whoever uses it next.
int formation_find_free_place(int32_t id, int32_t x, int32_t y) {
    const FormationRecord* m = formation_get(id);
    if (!m) return 0;
    int32_t n = m->num_figures < FORMATION_MEMBERS ? m->num_figures : FORMATION_MEMBERS;
    LayoutOffset origin = formation_layout_offset(m->layout, 0);
    route_flood_noncitizen(x, y, -2, -2, 0, 600);
    for (int32_t r = 0; r <= 10; r++) {
        int32_t x1 = x - r, y1 = y - r, x2 = x + r, y2 = y + r;
        if (!map_clip_rect(&x1, &y1, &x2, &y2)) continue;
        for (int32_t ty = y1; ty <= y2; ty++) {
            for (int32_t tx = x1; tx <= x2; tx++) {
                // The ring is tested against the unclipped bounds, so at a map edge the clipped
                // border is not taken for a new ring.
                int ring = tx == x - r || tx == x + r || ty == y - r || ty == y + r;
                if (!ring) continue;  // inner tiles failed at a smaller radius
                int ok = 1;
                for (int32_t k = 0; k < n && ok; k++) {
                    LayoutOffset p = formation_layout_offset(m->layout, k);
                    int32_t px = tx + p.x - origin.x, py = ty + p.y - origin.y;
                    // Places off the map are never free (no wrap into the next row).
                    if (!map_tile_inside(px, py)) {
                        ok = 0;
                        break;
                    }
                    int32_t o = map_grid_offset(px, py);
                    ok = !(map_terrain[o] & TERRAIN_NOT_FREE_PLACE) && route_distance[o] > 0 && tile_free_of_others(o, id);
                }
                if (!ok) continue;
                army_place_x = tx;
                army_place_y = ty;
                return 1;
            }
        }
    }
    return 0;
}

// Restarts the members' action from its beginning at each phase change.
void formation_army_reform(int32_t id) {
    FormationRecord* m = formation_get(id);
    if (!m) return;
    for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
        FigureRecord* f = live_member(*m, k);
        if (!f || busy(*f)) continue;
        f->action_state = ACTION_ENEMY_AT_PLACE;
        f->wait_ticks = 0;
    }
}

// Takes the building nearest the native centre, leaving out the listed types. The pass calls it
// for slot 0, which the army loop never visits.
void formation_natives_target_update(int32_t slot) {
    if (slot < 0 || slot >= FORMATION_CAPACITY) return;
    const CityRecord& c = city_current_record();
    int32_t best = 0, best_distance = 10000;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE) continue;
        switch (b.type) {
            case 80: case 88: case 89: case 93: case BUILDING_WAREHOUSE: case BUILDING_FORT: continue;
            default: break;
        }
        int32_t d = calc_distance_max(c.native_centre_x, c.native_centre_y, b.x, b.y);
        if (d < best_distance) {
            best = id;
            best_distance = d;
        }
    }
    const BuildingRecord* b = building_get(best);
    if (!b) return;
    FormationRecord& m = formations[slot];
    set_target(m, b->x, b->y);
    m.target_building_id = static_cast<int16_t>(best);
}

// Ranks by type alone: neither distance nor legion presence matters, and among buildings of the
// best type the lowest id wins.
int32_t figure_find_target_building() {
    int32_t best = 0, best_j = 10000;
    TypeList list = list_of(figure_target_priority);
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        const BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE) continue;
        int32_t j = position_in(list, b.type);
        if (j >= 0 && j < best_j) {
            best = id;
            best_j = j;
        }
    }
    const BuildingRecord* b = building_get(best);
    if (!b) return 0;
    int warehouse = b->type == BUILDING_WAREHOUSE;
    map_result_x = b->x + warehouse;
    map_result_y = b->y;
    return best + warehouse;
}

// Fells living enemies in id order up to the pending number. The whole amount is used up in one
// call, even when fewer enemies are found, and the message carries the tile of the first to fall.
void formation_enemy_blessing_strike() {
    CityRecord& c = city_current_record();
    if (c.enemy_kills_pending <= 0) return;
    int32_t fallen = 0, first_offset = 0;
    for (int32_t id = 1; id < FIGURE_CAPACITY && fallen < c.enemy_kills_pending; id++) {
        FigureRecord& f = figure_records[id];
        if (f.state != FIGURE_STATE_ALIVE || f.action_state == FIGURE_ACTION_DYING) continue;
        int enemy = (f.type >= FIGURE_ENEMY_43 && f.type <= FIGURE_ENEMY_53) ||
                    (f.type >= FIGURE_ENEMY_LEGION_JAVELIN && f.type <= FIGURE_ENEMY_LEGION_HEAVY);
        if (!enemy) continue;
        f.action_state = FIGURE_ACTION_DYING;
        f.wait_ticks = 0;
        if (fallen++ == 0) first_offset = f.grid_offset;
    }
    c.enemy_kills_pending = 0;
    city_message_popup_flag = 1;
    city_message_post(MESSAGE_ENEMY_ATTACK, 0, first_offset);
}
