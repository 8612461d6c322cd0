/*
 * Keeps the shared table of legions, enemy armies and herds in step with the figures that belong
 * to them. Figures carry a formation id, and formation_rebuild_members turns those back links into
 * member lists, counts and damage sums that the morale, fleeing and distant battle code reads.
 * formation_update_all runs the pass in a fixed order: positions from the old lists, rebuild,
 * facing, healing, morale, legion timers, then armies and herds. Orders flow back to the figures
 * through their action_state. Lists are only as fresh as the last rebuild, so loops that change
 * members go through live_member.
 */
#include "figures/formation.h"

#include <cstring>

#include "figures/figure.h"
#include "figures/formation_army.h"
#include "figures/formation_legion.h"
#include "figures/route.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "shell/sound.h"

// Slot 0 stays unused because id 0 means "no formation" in a figure's formation_id.
FormationRecord formations[FORMATION_CAPACITY];
// Raised by formation_create_legion and zeroed by formation_clear_all; deleting a formation or
// creating an army here does not change it.
int32_t formation_highest_id;
int32_t formation_legion_last_id;
int32_t formation_legion_count;
// Counts formations, not figures: one for each army that is neither legion nor herd and still has
// members.
int32_t figure_enemy_count;
int32_t formation_enemy_soldier_count;
int32_t formation_legions_with_soldiers;
// Members summed over the legions, heavy ones with half as many again, rounded down: 15 heavy
// soldiers add 15 + 7 = 22.
int32_t formation_legion_strength;

namespace {

constexpr int32_t SOUND_EFFECT_SHIELDS_CLOSED = 158;
constexpr uint8_t ACTION_LEGION_AT_FORT = 80;
constexpr uint8_t ACTION_LEGION_DISBANDED = 82;
constexpr uint8_t ACTION_LEGION_ATTACK = 86;
constexpr uint8_t ACTION_LEGION_TO_BATTLE = 87;
constexpr uint8_t ACTION_LEGION_FROM_BATTLE = 88;
constexpr uint8_t ACTION_FLEE = 148;

using Row = std::array<LayoutOffset, FORMATION_MEMBERS>;
// A filled 4 by 4 block with the first member at its corner rather than its middle; layouts 6, 7
// and 12 share it.
constexpr Row square = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}, {1, 2}, {0, 2},
                         {2, 2}, {3, 0}, {3, 1}, {3, 2}, {1, 3}, {2, 3}, {0, 3}, {3, 3}}};
// Puts every member on the formation's own tile. It fills the rows of layouts 10 and 13;
// formation_create replaces layout 10 with a double line before storing it.
constexpr Row all_zero = {};

int is_legion_soldier(int32_t type) { return type >= FIGURE_LEGION_JAVELIN && type <= FIGURE_LEGION_HEAVY; }

// Dying counts as busy too, so that a new order does not overwrite the action state of a figure
// that is already falling.
int busy_fighting(const FigureRecord& f) {
    return f.action_state == FIGURE_ACTION_FIGHTING || f.action_state == FIGURE_ACTION_DYING;
}

// A listed figure may have been marked for removal since the last rebuild, so its state is tested
// again here.
FigureRecord* live_member(const FormationRecord& m, int32_t i) {
    FigureRecord* f = figure_get(m.figure_ids[i]);
    return f && f->state == FIGURE_STATE_ALIVE ? f : nullptr;
}

// The highest morale formation_change_morale allows. Training lifts a legion's cap by 20;
// formations of other types, herds included, go by enemy_type, except the heavy enemy legion with
// its fixed 100.
int32_t morale_cap(const FormationRecord& m) {
    switch (m.figure_type) {
        case FIGURE_LEGION_HEAVY: return m.has_military_training ? 100 : 80;
        case FIGURE_ENEMY_LEGION_HEAVY: return 100;
        case FIGURE_LEGION_JAVELIN:
        case FIGURE_LEGION_FAST: return m.has_military_training ? 80 : 60;
        default: break;
    }
    if (m.enemy_type <= 4) return 80;
    if (m.enemy_type == 8 || m.enemy_type == 10) return 90;
    return 70;
}

void update_facing(FormationRecord& m) {
    // The previous position is not refreshed during the hold, so the first pass after it compares
    // against where the formation stood before the hold began.
    if (m.direction_hold > 0) {
        m.direction_hold--;
        return;
    }
    if (m.enemy_target_pick != 0) {
        // The mask keeps the result in 0..7 whatever the figure's direction holds. Without a first
        // member the old facing stands.
        if (FigureRecord* f = figure_get(m.figure_ids[0])) m.direction = static_cast<uint8_t>(f->direction & 7);
    } else {
        int32_t dx = m.x - m.prev_x_for_direction, dy = m.y - m.prev_y_for_direction;
        int32_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
        int use_y = 0, use_x = 0;
        // A line can face only across its length, so only one axis counts; block and ring take the
        // axis of the larger move, with ties going to y. For dx 3 and dy -2 a block turns east,
        // while a double line along x turns north. Other layouts, and a formation that did not
        // move along its axis, keep their facing.
        switch (m.layout) {
            case FORMATION_LAYOUT_DOUBLE_LINE_X:
            case FORMATION_LAYOUT_OPEN_LINE_X: use_y = 1; break;
            case FORMATION_LAYOUT_DOUBLE_LINE_Y:
            case FORMATION_LAYOUT_OPEN_LINE_Y: use_x = 1; break;
            case FORMATION_LAYOUT_BLOCK:
            case FORMATION_LAYOUT_RING:
                if (adx > ady) use_x = 1;
                else use_y = 1;
                break;
            default: break;
        }
        if (use_y && dy < 0) m.direction = DIR_NORTH;
        if (use_y && dy > 0) m.direction = DIR_SOUTH;
        if (use_x && dx < 0) m.direction = DIR_WEST;
        if (use_x && dx > 0) m.direction = DIR_EAST;
    }
    m.prev_x_for_direction = m.x;
    m.prev_y_for_direction = m.y;
}

void heal_resting_soldiers() {
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        FigureRecord& f = figure_records[id];
        // Only the at-fort action heals, one damage point each pass; soldiers on the march or in
        // battle recover nothing here.
        if (f.state == FIGURE_STATE_ALIVE && is_legion_soldier(f.type) && f.action_state == ACTION_LEGION_AT_FORT &&
            f.damage > 0)
            f.damage--;
    }
}

void battle_morale() {
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        FormationRecord& m = formations[i];
        if (!m.in_use || m.is_herd) continue;
        // Legions at the fort or away neither spread panic nor start to rout, though the inner
        // loop can still change their morale.
        if (m.is_legion && (m.is_at_fort || m.in_distant_battle)) continue;
        // Both counts being zero makes the collapse spread once: every formation on the same side
        // loses 10 and the other side gains 10. The formation itself is in the loop, so one at 18
        // drops to 8 and starts to rout in this same pass. Formations in later slots are tested
        // with their changed morale, so a collapse can run on down the table at once.
        if (m.morale <= 20 && m.waver_count == 0 && m.rout_count == 0) {
            for (int32_t j = 1; j < FORMATION_CAPACITY; j++) {
                const FormationRecord& o = formations[j];
                if (!o.in_use || o.is_herd) continue;
                int32_t gain = (o.is_legion == m.is_legion) ? -10 : 10;
                formation_change_morale(j, gain);
            }
        }
        if (m.morale <= 10) {
            m.rout_count++;
        } else if (m.morale <= 20) {
            // Reached only when a count was already set, since a first collapse always takes
            // morale down to 10 or less.
            m.waver_count++;
        }
    }
}

// Members not fighting, dying or already fleeing run; 1 when the formation flees.
int send_fleeing(FormationRecord& m) {
    if (m.rout_count == 0 && m.waver_count == 0) return 0;
    for (int32_t i = 0; i < FORMATION_MEMBERS; i++) {
        FigureRecord* f = live_member(m, i);
        // Members already fleeing are left out, otherwise each pass would release the route they
        // are running on.
        if (!f || busy_fighting(*f) || f->action_state == ACTION_FLEE) continue;
        f->action_state = ACTION_FLEE;
        figure_release_route(m.figure_ids[i]);
    }
    // Returns 1 even when no member changed, so that the caller gives a fleeing legion no attack
    // order.
    return 1;
}

void count_down(int16_t& v) {
    if (v != 0) v--;
}

// Covers only slots 1 to FORMATION_LEGION_SLOTS; a legion in a later slot gets no countdown,
// flight or attack orders from here.
void legion_timers() {
    const CityRecord& c = city_current_record();
    for (int32_t i = 1; i <= FORMATION_LEGION_SLOTS; i++) {
        FormationRecord& m = formations[i];
        if (!m.in_use || !m.is_legion) continue;
        count_down(m.cursed_lose_orders);
        count_down(m.enemy_target_pick);
        count_down(m.missile_cooldown);
        count_down(m.recent_fight);
        // Must come before the member scan below: with no enemies on the map the timers are
        // cleared, but a legion still in melee, say with rioters, gets its recent_fight back.
        if (c.figures_enemies_this_tick <= 0) m.enemy_target_pick = m.missile_cooldown = m.recent_fight = 0;
        for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
            FigureRecord* f = live_member(m, k);
            // Six passes of memory: the value is renewed while any member fights and, with enemies
            // still about, reaches zero on the sixth pass after the last blow.
            if (f && f->action_state == FIGURE_ACTION_FIGHTING) m.recent_fight = 6;
        }
        if (send_fleeing(m)) continue;
        if (m.layout != FORMATION_LAYOUT_ATTACK) continue;
        // figure_enemy_count comes from this pass's rebuild, which therefore has to run earlier.
        // With nobody left to attack, the legion returns to the layout it had before.
        if (c.figures_attacking_natives_this_tick + c.figures_rioters_this_tick + figure_enemy_count > 0) {
            for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
                FigureRecord* f = live_member(m, k);
                if (f && !busy_fighting(*f)) f->action_state = ACTION_LEGION_ATTACK;
            }
        } else {
            m.layout = m.prev_layout;
        }
    }
}

uint8_t saturate_u8(int32_t v) { return static_cast<uint8_t>(v > 255 ? 255 : (v < 0 ? 0 : v)); }

}  // namespace

// Rows are indexed by the FormationLayout value, so their order must match the enum. Each row
// starts with {0, 0}: the first member stands on the formation's own tile, which is why
// formation_take_first_member_position can copy its position back. Some rows, such as the ring,
// repeat offsets, so members there share tiles.
const std::array<std::array<LayoutOffset, FORMATION_MEMBERS>, FORMATION_LAYOUT_COUNT> formation_layout_offsets = {{
    {{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {-1, 0}, {-1, 1}, {0, -1}, {1, -1},
      {-1, -1}, {2, -1}, {2, 0}, {2, 1}, {0, 2}, {1, 2}, {-1, 2}, {2, 2}}},
    {{{0, 0}, {0, 1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-2, 0}, {-2, 1},
      {2, 0}, {2, 1}, {-3, 0}, {-3, 1}, {3, 0}, {3, 1}, {-4, 0}, {-4, 1}}},
    {{{0, 0}, {0, -1}, {0, 1}, {1, 0}, {1, -1}, {1, 1}, {0, -2}, {1, -2},
      {0, 2}, {1, 2}, {0, -3}, {1, -3}, {0, 3}, {1, 3}, {0, -4}, {1, -4}}},
    {{{0, 0}, {2, 0}, {-2, 0}, {1, 1}, {-1, 1}, {3, 1}, {-3, 1}, {4, 0},
      {-4, 0}, {5, 1}, {6, 0}, {-5, 1}, {-6, 0}, {7, 1}, {8, 0}, {-7, 1}}},
    {{{0, 0}, {0, -2}, {0, 2}, {1, -1}, {1, 1}, {1, -3}, {1, 3}, {0, -4},
      {0, 4}, {1, -5}, {0, -6}, {1, 5}, {0, 6}, {1, -7}, {0, -8}, {1, 7}}},
    {{{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1},
      {-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 0}}},
    square,
    square,
    {{{0, 0}, {1, -1}, {0, 1}, {0, 0}, {1, 0}, {-1, 1}, {2, 1}, {-1, -1},
      {1, -1}, {0, 1}, {1, 0}, {0, 2}, {1, 1}, {-1, 1}, {1, -2}, {-1, 1}}},
    {{{0, 0}, {2, 1}, {-1, -1}, {1, 1}, {1, 0}, {-1, 1}, {3, 1}, {-2, -1},
      {0, 2}, {-4, 0}, {-1, 3}, {0, 5}, {1, 4}, {4, 0}, {2, 3}, {-5, 2}}},
    all_zero,
    {{{0, 0}, {2, 0}, {0, 2}, {2, 2}, {-2, 0}, {-2, 2}, {0, -2}, {2, -2},
      {-2, -2}, {4, -2}, {4, 0}, {4, 2}, {0, 4}, {2, 4}, {-2, 4}, {4, 4}}},
    square,
    all_zero,
}};

LayoutOffset formation_layout_offset(int32_t layout, int32_t index) {
    // Both values are clamped before the size_t casts, as a negative one would become a huge
    // index.
    if (layout < 0 || layout >= FORMATION_LAYOUT_COUNT) layout = 0;
    // Members past the 16 places stand on the last one rather than off the row.
    if (index < 0) index = 0;
    if (index >= FORMATION_MEMBERS) index = FORMATION_MEMBERS - 1;
    return formation_layout_offsets[static_cast<size_t>(layout)][static_cast<size_t>(index)];
}

// Free slots are returned as well; callers that need a living formation must test in_use
// themselves.
FormationRecord* formation_get(int32_t id) {
    if (id < 1 || id >= FORMATION_CAPACITY) return nullptr;
    return &formations[id];
}

// Relies on the figure types of each group being numbered without gaps: a type inserted inside a
// range becomes a formation member, and is then listed and counted by the rebuild.
int figure_is_formation_member(int32_t type) {
    return (type >= FIGURE_LEGION_JAVELIN && type <= FIGURE_LEGION_HEAVY) ||
           (type >= FIGURE_ENEMY_43 && type <= FIGURE_ENEMY_53) ||
           (type >= FIGURE_ENEMY_LEGION_JAVELIN && type <= FIGURE_ENEMY_LEGION_HEAVY) ||
           (type >= FIGURE_SHEEP && type <= FIGURE_ZEBRA);
}

// The enemy and strength totals are not touched; the next rebuild sets them.
void formation_clear_all() {
    std::memset(formations, 0, sizeof formations);
    formation_highest_id = 0;
    formation_legion_last_id = 0;
    formation_legion_count = 0;
}

int32_t formation_table_mend() {
    int32_t mended = 0;
    auto mend_id = [&mended](int16_t& v, int32_t capacity) {
        if (v < 0 || v >= capacity) {
            v = 0;
            mended++;
        }
    };
    // Free slots and slot 0 are checked too, because any record may be read by index later. Each
    // bad value counts once, so a record with layout 20 and one bad figure id adds 2.
    for (FormationRecord& m : formations) {
        for (int16_t& id : m.figure_ids) mend_id(id, FIGURE_CAPACITY);
        mend_id(m.standard_figure_id, FIGURE_CAPACITY);
        mend_id(m.building_id, BUILDING_CAPACITY);
        mend_id(m.target_building_id, BUILDING_CAPACITY);
        mend_id(m.missile_attacker_formation, FORMATION_CAPACITY);
        if (m.layout < 0 || m.layout >= FORMATION_LAYOUT_COUNT) {
            m.layout = 0;
            mended++;
        }
        if (m.prev_layout < 0 || m.prev_layout >= FORMATION_LAYOUT_COUNT) {
            m.prev_layout = 0;
            mended++;
        }
    }
    return mended;
}

void formation_legion_recount() {
    formation_legion_last_id = 0;
    formation_legion_count = 0;
    int32_t heavy = 0;
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        const FormationRecord& m = formations[i];
        if (!m.in_use || !m.is_legion) continue;
        // Slots are walked upwards, so the last write leaves the highest legion slot.
        formation_legion_last_id = i;
        formation_legion_count++;
        if (m.figure_type == FIGURE_LEGION_HEAVY) heavy++;
    }
    city_current_record().heavy_legion_count = heavy;
}

int32_t formation_create_legion(int32_t fort) {
    BuildingRecord* b = building_get(fort);
    if (!b) return 0;
    // Brings the count up to date before it is raised by one below. The last legion id and the
    // city's heavy legion count take in the new legion only at the next recount.
    formation_legion_recount();
    // The search starts at 1 and may run on into the army slots when the lower ones are taken.
    int32_t slot = 1;
    while (slot < FORMATION_CAPACITY && formations[slot].in_use) slot++;
    if (slot >= FORMATION_CAPACITY) return 0;
    FormationRecord& m = formations[slot];
    // Clears what the slot held before, so every field not set below starts at zero, including the
    // standard's id if its creation fails.
    std::memset(&m, 0, sizeof m);
    m.in_use = 1;
    m.is_legion = 1;
    m.city = static_cast<uint8_t>(city_current);
    m.figure_type = b->sub_type;
    m.building_id = static_cast<int16_t>(fort);
    m.layout = FORMATION_LAYOUT_DOUBLE_LINE_X;
    m.morale = 50;
    m.is_at_fort = 1;
    m.max_figures = FORMATION_MEMBERS;
    m.ordinal = static_cast<uint8_t>(slot - 1);
    // The legion's place lies beside the fort's origin: a fort at (40, 20) gives (43, 19).
    m.x = m.destination_x = m.home_x = static_cast<uint8_t>(b->x + 3);
    m.y = m.destination_y = m.home_y = static_cast<uint8_t>(b->y - 1);
    int32_t standard = figure_create(b->city_id, FIGURE_LEGION_STANDARD, 0, 0, 0);
    if (FigureRecord* s = figure_get(standard)) {
        // The link runs both ways, and formation_delete checks the standard's side of it before
        // deleting the figure.
        s->agent_for = static_cast<int16_t>(fort);
        s->formation_id = static_cast<int16_t>(slot);
        m.standard_figure_id = static_cast<int16_t>(standard);
    }
    formation_legion_count++;
    if (slot > formation_highest_id) formation_highest_id = slot;
    return slot;
}

// Sets only the fields below and leaves the rest of the slot as it was, counting on deletion and
// the rebuild to have zeroed it. x and y stay unset until a first member lives. Members must be
// added, or formation_make_herd called, before the next rebuild, which wipes an army without
// members.
int32_t formation_create(int32_t member_type, int32_t layout, int32_t orientation, int32_t x, int32_t y) {
    int32_t slot = FORMATION_FIRST_ARMY;
    while (slot < FORMATION_CAPACITY && formations[slot].in_use) slot++;
    if (slot >= FORMATION_CAPACITY) return 0;
    FormationRecord& m = formations[slot];
    m.home_x = static_cast<uint8_t>(x);
    m.home_y = static_cast<uint8_t>(y);
    m.in_use = 1;
    m.is_legion = 0;
    m.city = 0;
    m.figure_type = static_cast<int16_t>(member_type);
    m.ordinal = static_cast<uint8_t>(slot - FORMATION_FIRST_ARMY);
    if (layout == FORMATION_LAYOUT_BY_ORIENTATION)
        layout = (orientation == 0 || orientation == 4) ? FORMATION_LAYOUT_DOUBLE_LINE_X : FORMATION_LAYOUT_DOUBLE_LINE_Y;
    m.layout = static_cast<int16_t>(layout);
    // May lie above the cap for the army's type; the next morale change, even one of 0, pulls it
    // down.
    m.morale = 100;
    return slot;
}

void formation_delete(int32_t id) {
    FormationRecord* m = formation_get(id);
    if (!m || !m->in_use) return;
    FigureRecord* s = figure_get(m->standard_figure_id);
    // The type and back link are compared because the stored id could by now belong to another
    // figure.
    if (s && s->type == FIGURE_LEGION_STANDARD && s->formation_id == id) figure_delete(m->standard_figure_id);
    std::memset(m, 0, sizeof *m);
    // The soldiers keep their formation_id; the rebuild passes over them while the slot is free.
    formation_legion_recount();
}

void formation_set_army(int32_t id, int32_t attack_type, int32_t orientation, int32_t enemy_type,
                        int32_t invasion_sequence, int32_t invasion_id) {
    FormationRecord* m = formation_get(id);
    if (!m || !m->in_use) return;
    m->attack_type = static_cast<int16_t>(attack_type);
    m->orientation = static_cast<uint8_t>(orientation);
    m->enemy_type = static_cast<uint8_t>(enemy_type);
    m->invasion_sequence = static_cast<uint8_t>(invasion_sequence);
    m->invasion_id = static_cast<int16_t>(invasion_id);
}

int32_t formation_enemy_type(int32_t id) {
    const FormationRecord* m = formation_get(id);
    return m && m->in_use ? m->enemy_type : 0;
}

// The herd flag keeps the record alive when its last animal dies, and leaves it out of facing,
// battle and monthly morale.
void formation_make_herd(int32_t id, int32_t wait_ticks, int32_t max_figures) {
    FormationRecord* m = formation_get(id);
    if (!m) return;
    m->is_herd = 1;
    m->wait_ticks = static_cast<int16_t>(wait_ticks);
    m->max_figures = static_cast<uint8_t>(max_figures);
}

void formation_take_first_member_position(FormationRecord& m) {
    if (FigureRecord* f = live_member(m, 0)) {
        m.x = f->x;
        m.y = f->y;
    }
}

// Works in three steps: empty all lists, add each living figure to the formation it names, then
// total the formations for the city. Places are given out in order of figure id, so after a death
// the others move up and index_in_formation changes; do not keep a place number across this call.
void formation_rebuild_members() {
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        FormationRecord& m = formations[i];
        std::memset(m.figure_ids, 0, sizeof m.figure_ids);
        m.num_figures = 0;
        m.total_damage = 0;
        m.max_total_damage = 0;
        // Assumed true until a member without the square layout flag is found, so a legion without
        // soldiers counts as being at its fort.
        m.is_at_fort = 1;
    }
    for (int32_t id = 1; id < FIGURE_CAPACITY; id++) {
        FigureRecord& f = figure_records[id];
        if (f.state != FIGURE_STATE_ALIVE || !figure_is_formation_member(f.type)) continue;
        FormationRecord* m = formation_get(f.formation_id);
        if (!m || !m->in_use) continue;
        m->num_figures = saturate_u8(m->num_figures + 1);
        m->total_damage = static_cast<int16_t>(m->total_damage + f.damage);
        m->max_total_damage = static_cast<int16_t>(m->max_total_damage + figure_properties(f.type).max_damage);
        if (f.use_square_layout != 1) m->is_at_fort = 0;
        // A seventeenth member is still in the count and damage sums but finds no free place and
        // keeps its old index.
        for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
            if (m->figure_ids[k] != 0) continue;
            m->figure_ids[k] = static_cast<int16_t>(id);
            f.index_in_formation = static_cast<uint8_t>(k);
            break;
        }
    }
    figure_enemy_count = 0;
    formation_enemy_soldier_count = 0;
    formation_legions_with_soldiers = 0;
    formation_legion_strength = 0;
    int32_t legions = 0, for_service = 0, soldiers = 0;
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        FormationRecord& m = formations[i];
        if (!m.in_use || m.is_herd) continue;
        if (m.is_legion) {
            legions++;
            if (m.num_figures == 0) continue;
            if (m.empire_service) for_service++;
            soldiers += m.num_figures;
            // The old value is kept so that the shield sound plays once, when a heavy legion
            // closes up, and not on every pass it stands still.
            int16_t was = m.all_in_place;
            m.all_in_place = 1;
            for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
                const FigureRecord* f = figure_get(m.figure_ids[k]);
                if (f && f->direction != FIGURE_MOVE_ARRIVED) m.all_in_place = 0;
            }
            formation_legions_with_soldiers++;
            formation_legion_strength += m.num_figures;
            if (m.figure_type == FIGURE_LEGION_HEAVY) {
                formation_legion_strength += m.num_figures / 2;
                if (was == 0 && m.all_in_place) sound_effect_play(SOUND_EFFECT_SHIELDS_CLOSED);
            }
        } else if (m.num_figures == 0) {
            // Frees the slot of a destroyed army. Legions without soldiers keep theirs, as the
            // fort still owns them.
            std::memset(&m, 0, sizeof m);
        } else {
            figure_enemy_count++;
            formation_enemy_soldier_count += m.num_figures;
        }
    }
    CityRecord& c = city_current_record();
    c.legion_count_city = saturate_u8(legions);
    c.legions_for_empire_service = saturate_u8(for_service);
    c.legion_soldiers_total = saturate_u8(soldiers);
}

// The cap applies whatever the sign of delta, so a delta of 0 still trims: an army at 100 with
// enemy_type 6 falls to 70.
void formation_change_morale(int32_t id, int32_t delta) {
    FormationRecord* m = formation_get(id);
    if (!m) return;
    int32_t v = m->morale + delta;
    int32_t cap = morale_cap(*m);
    if (v > cap) v = cap;
    if (v < 0) v = 0;
    m->morale = static_cast<int16_t>(v);
}

void formation_member_killed(int32_t id) {
    // A figure without a formation (id 0) has no record to lower.
    FormationRecord* m = formation_get(id);
    if (!m) return;
    formation_rebuild_members();
    // The fewer are left, the harder the blow: 16 survivors give a share of 6 and a loss of 5, 10
    // give 10 and 10, 4 give 25 and 15, and a single one gives 100 and 20. With nobody left the
    // share is 0, which avoids a division by zero.
    int32_t share = m->num_figures ? 100 / m->num_figures : 0;
    int32_t loss = share < 8 ? 5 : share < 10 ? 7 : share < 14 ? 10 : share < 20 ? 12 : share < 30 ? 15 : 20;
    formation_change_morale(id, -loss);
}

void formation_update_all(int32_t flag) {
    formation_legion_recount();
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        FormationRecord& m = formations[i];
        // Uses the lists of the previous rebuild; if the first member has died since, the position
        // stands until a later pass. A running missile_cooldown also holds it still.
        if (m.in_use && m.missile_cooldown <= 0) formation_take_first_member_position(m);
    }
    formation_rebuild_members();
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        FormationRecord& m = formations[i];
        if (m.in_use && !m.is_herd) update_facing(m);
    }
    heal_resting_soldiers();
    // A nonzero flag skips only the collapse and rout step; all the other steps still run.
    if (flag == 0) battle_morale();
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        if (formations[i].in_use && formations[i].is_legion) formations[i].max_figures = FORMATION_MEMBERS;
    }
    legion_timers();
    formation_update_enemy_armies();
    formation_update_herds();
}

void formation_update_morale() {
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        FormationRecord& m = formations[i];
        if (!m.in_use || m.is_herd) continue;
        if (!m.is_legion) {
            // A change of 0 only brings the army's morale down to its cap.
            formation_change_morale(i, 0);
        } else if (m.is_at_fort) {
            m.months_from_home = 0;
            // Clearing both counts at the fort ends the flight, and lets a later collapse spread
            // panic again.
            m.rout_count = 0;
            m.waver_count = 0;
            formation_change_morale(i, 5);
            if (m.layout == FORMATION_LAYOUT_ATTACK) m.layout = m.prev_layout;
        } else if (m.recent_fight == 0) {
            // Months with recent fighting do not count. The first three months away cost nothing;
            // from the fourth on each takes 5. The stop at 100 keeps the byte from wrapping.
            if (m.months_from_home < 100) m.months_from_home++;
            if (m.months_from_home > 3) formation_change_morale(i, -5);
        }
    }
}

// n counts from 1 in slot order; zero, a negative number or one past the last legion gives 0.
int32_t formation_legion_by_index(int32_t n) {
    int32_t seen = 0;
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        if (formations[i].in_use && formations[i].is_legion && ++seen == n) return i;
    }
    return 0;
}

int32_t formation_count_legions() {
    int32_t n = 0;
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) n += formations[i].in_use && formations[i].is_legion;
    return n;
}

int formation_any_legion_recruiting() {
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        if (formations[i].in_use && formations[i].is_legion && formations[i].legion_recruit_type) return 1;
    }
    return 0;
}

int32_t formation_enemy_army_position(int32_t invasion_id) {
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        const FormationRecord& m = formations[i];
        if (!m.in_use || m.is_legion || m.is_herd || m.invasion_id != invasion_id) continue;
        // A new army has no position until its first member lives, so (0, 0) is reported as not
        // found.
        if (m.x == 0 && m.y == 0) return 0;
        return map_grid_offset(m.x, m.y);
    }
    return 0;
}

int formation_legion_away(int32_t id) {
    const FormationRecord* m = formation_get(id);
    return m && m->in_use && m->in_distant_battle;
}

FormationFacing formation_facing(int32_t id) {
    const FormationRecord* m = formation_get(id);
    if (!m || !m->in_use) return {};
    return {m->figure_type, m->layout, m->all_in_place, m->direction};
}

void formation_legions_dispatch() {
    CityRecord& c = city_current_record();
    int32_t strength = 0, sent = 0;
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        FormationRecord& m = formations[i];
        // A legion goes only if it is marked for empire service and has soldiers at the last
        // rebuild.
        if (!m.in_use || !m.is_legion || !m.empire_service || m.num_figures == 0) continue;
        m.in_distant_battle = 1;
        m.is_at_fort = 0;
        sent = 1;
        int heavy = m.figure_type == FIGURE_LEGION_HEAVY;
        // Heavy infantry and training each add one to a soldier's weight: 16 trained heavy
        // soldiers count 48, 16 untrained javelin throwers 16, together 64.
        int32_t weight = heavy && m.has_military_training ? 3 : (heavy || m.has_military_training) ? 2 : 1;
        strength += m.num_figures * weight;
        for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
            FigureRecord* f = live_member(m, k);
            if (f && f->action_state != FIGURE_ACTION_DYING) {
                f->action_state = ACTION_LEGION_TO_BATTLE;
                figure_release_route(m.figure_ids[k]);
            }
        }
    }
    // The strength byte saturates: a wrap would send a large army as a small one.
    c.distant_battle_roman_strength = saturate_u8(strength);
    // The travel time is left alone when no legion went, while the strength above is then written
    // as 0.
    if (sent) c.distant_battle_roman_months_to_travel_forth = static_cast<uint8_t>(scenario_settings.legion_marker_count);
}

void formation_legions_return() {
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        FormationRecord& m = formations[i];
        if (!m.in_use || !m.is_legion || !m.in_distant_battle) continue;
        m.in_distant_battle = 0;
        for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
            FigureRecord* f = live_member(m, k);
            if (!f || f->action_state == FIGURE_ACTION_DYING) continue;
            f->action_state = ACTION_LEGION_FROM_BATTLE;
            // Makes the rebuild count the returning soldiers as at the fort while they are still
            // walking home.
            f->use_square_layout = 1;
            figure_release_route(m.figure_ids[k]);
        }
    }
}

void formation_legions_apply_losses(int32_t percent) {
    for (int32_t i = 1; i < FORMATION_CAPACITY; i++) {
        FormationRecord& m = formations[i];
        if (!m.in_use || !m.is_legion || !m.in_distant_battle) continue;
        // Taken before the dead are picked, and from survivors too: a legion at 80 comes out at 5.
        formation_change_morale(i, -75);
        int32_t n = 0;
        for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
            FigureRecord* f = live_member(m, k);
            if (f && f->action_state != FIGURE_ACTION_DYING) n++;
        }
        // Rounds down, so 30 percent of 16 soldiers takes 4, but of 3 soldiers none.
        int32_t lost = n * percent / 100;
        // Nobody will be left, which also holds for a legion that was already empty; clearing the
        // flag makes formation_legions_return pass it by.
        if (lost >= n) {
            m.is_at_fort = 1;
            m.in_distant_battle = 0;
        }
        for (int32_t k = 0; k < FORMATION_MEMBERS && lost > 0; k++) {
            FigureRecord* f = live_member(m, k);
            if (!f || f->action_state == FIGURE_ACTION_DYING) continue;
            // The figure is only marked; it stays in figure_ids until the next rebuild, but
            // live_member already ignores it.
            f->state = FIGURE_STATE_REMOVE;
            lost--;
        }
    }
}

int formation_legion_strongest_disband() {
    int32_t best = 0, best_strength = 0;
    for (int32_t i = 1; i <= FORMATION_LEGION_SLOTS; i++) {
        const FormationRecord& m = formations[i];
        if (!m.in_use || !m.is_legion) continue;
        // Heavy soldiers count double, so 9 of them (18) outrank 16 light ones. Ties go to the
        // lower slot, and the test for best being 0 lets a legion without soldiers be chosen when
        // there is no stronger one.
        int32_t s = m.num_figures * (m.figure_type == FIGURE_LEGION_HEAVY ? 2 : 1);
        if (best == 0 || s > best_strength) {
            best = i;
            best_strength = s;
        }
    }
    if (best == 0) return 0;
    FormationRecord& m = formations[best];
    for (int32_t k = 0; k < FORMATION_MEMBERS; k++) {
        // Fighting and dying members get this order as well, unlike the fleeing and attack orders.
        if (FigureRecord* f = live_member(m, k)) f->action_state = ACTION_LEGION_DISBANDED;
    }
    // legion_timers takes one off per pass, so this lasts 96 passes.
    m.cursed_lose_orders = 96;
    formation_rebuild_members();
    return 1;
}
