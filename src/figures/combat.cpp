/*
 * Pairs figures up for melee and carries each fight through to death or release.
 * figure_engage_tile walks a tile's list of figures and puts the first target that qualifies,
 * together with the caller, into the fighting state; figure_fight_step then checks the opponent
 * again, counts the attack timer up and strikes. A strike adds to the target's damage byte, and a
 * target past its type's limit turns to the dying state, which figure_dying_step counts until the
 * record is marked for removal. Opponents know each other by ids in their figure records, while
 * sound countdowns and cry indices sit in the city record.
 */
#include "figures/combat.h"

#include "map/city_record.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "map/direction.h"
#include "map/grid.h"
#include "shell/sound.h"

namespace {

// An armed figure may attack a native just while the native is in this action state.
constexpr uint8_t NATIVE_RESTLESS = 159;
// A timer started at 0 strikes on the 24th fight step, one started at QUICK_RESTART on the 12th.
constexpr int32_t STRIKE_AT = 24;
constexpr int32_t QUICK_RESTART = 12;
constexpr int32_t BEHIND_BONUS = 4;
constexpr int32_t DYING_TICKS = 128;

int32_t category_of(const FigureRecord& f) { return figure_properties(f.type).category; }

// The relation is one-sided: a hostile figure attacks a citizen, but a citizen, criminal or native
// starts no fight here. They still strike back, because engage() puts both figures into the
// fighting state.
int attacks(const FigureRecord& a, const FigureRecord& b) {
    int32_t cb = category_of(b);
    switch (category_of(a)) {
        case FIGURE_CATEGORY_ARMED:
            return cb == FIGURE_CATEGORY_HOSTILE || cb == FIGURE_CATEGORY_CRIMINAL ||
                   (cb == FIGURE_CATEGORY_NATIVE && b.action_state == NATIVE_RESTLESS);
        case FIGURE_CATEGORY_HOSTILE:
            return cb == FIGURE_CATEGORY_CITIZEN || cb == FIGURE_CATEGORY_ARMED || cb == FIGURE_CATEGORY_CRIMINAL;
        default:
            return 0;
    }
}

// Takes null, so a figure_get result can be passed straight in. Both tests are needed, since a
// dying figure stays in FIGURE_STATE_ALIVE until its count ends.
int fit_to_fight(const FigureRecord* f) {
    return f && f->state == FIGURE_STATE_ALIVE && f->action_state != FIGURE_ACTION_DYING;
}

int qualifies(const FigureRecord& a, const FigureRecord& b) {
    if (!fit_to_fight(&b) || !attacks(a, b)) return 0;
    // The record has two attacker slots, so a target already in a fight accepts a second attacker
    // but not a third.
    return !(b.action_state == FIGURE_ACTION_FIGHTING && b.num_attackers >= 2);
}

// The caller must make sure a is not fighting yet; otherwise the saved action would itself be the
// fighting one, and figure_fight_end could not lead out of the fight. If b already fights, its
// saved action, timer and facing stay as they are.
void engage(int32_t a_id, FigureRecord& a, int32_t b_id, FigureRecord& b) {
    a.action_before_fight = a.action_state;
    a.action_state = FIGURE_ACTION_FIGHTING;
    a.opponent_id = a.attacker_id1 = static_cast<int16_t>(b_id);
    a.num_attackers = 1;
    // The figure that engages has the first blow: it strikes after 12 steps, while a newly engaged
    // target starts at 0 and needs 24.
    a.attack_timer = QUICK_RESTART;
    int on_destination = b.x == b.destination_x && b.y == b.destination_y;
    int32_t d = on_destination ? route_direction(a.previous_x, a.previous_y, b.x, b.y)
                               : route_direction(a.previous_x, a.previous_y, b.previous_x, b.previous_y);
    // Results of 8 and above are no compass direction, so they fall back to 0.
    a.attack_direction = static_cast<int8_t>(d >= 8 ? 0 : d);
    if (b.action_state != FIGURE_ACTION_FIGHTING) {
        b.action_before_fight = b.action_state;
        b.action_state = FIGURE_ACTION_FIGHTING;
        b.attack_timer = 0;
        // Half a turn of the eight directions makes the two face each other: 6 gives (6 + 4) & 7 =
        // 2.
        b.attack_direction = static_cast<int8_t>((a.attack_direction + 4) & 7);
    }
    // The first attacker also becomes b's opponent. A second one fills just the other slot, so b
    // goes on striking at the first and can be hit from behind by the second.
    if (b.num_attackers == 0) {
        b.attacker_id1 = b.opponent_id = static_cast<int16_t>(a_id);
        b.num_attackers = 1;
    } else {
        b.attacker_id2 = static_cast<int16_t>(a_id);
        b.num_attackers = 2;
    }
}

int is_citizen_or_criminal(const FigureRecord& f) {
    int32_t c = category_of(f);
    return c == FIGURE_CATEGORY_CITIZEN || c == FIGURE_CATEGORY_CRIMINAL;
}

int is_heavy_legion(int32_t type) { return type == FIGURE_LEGION_HEAVY || type == FIGURE_ENEMY_LEGION_HEAVY; }

// Both bonuses can add up, for 8 above the type's attack. The first needs a target busy with
// someone else and facing nearly the same way as the striker: with the striker at 2, that is 1, 2
// or 3.
int32_t strike_attack(const FigureRecord& a, int32_t a_id, const FigureRecord& b) {
    int32_t attack = figure_properties(a.type).attack;
    FormationFacing fa = formation_facing(a.formation_id);
    if (b.opponent_id != a_id && direction_within_one(a.attack_direction, b.attack_direction)) {
        attack += BEHIND_BONUS;
        if (fa.figure_type != FIGURE_LEGION_HEAVY) sound_effect_play(SOUND_EFFECT_SWORD_SWING);
    }
    if (fa.all_in_place && fa.figure_type == FIGURE_LEGION_HEAVY &&
        direction_within_one(a.attack_direction, fa.direction))
        attack += BEHIND_BONUS;
    return attack;
}

// A closed heavy formation gains 7 in layout 0 and 4 in layouts 1 and 2 while the figure faces the
// formation's way, but loses 4 in any layout when turned aside. The result may be negative, which
// adds to the blow: attack 5 against -2 hurts by 7.
int32_t strike_defence(const FigureRecord& b) {
    int32_t defence = figure_properties(b.type).defence;
    FormationFacing fb = formation_facing(b.formation_id);
    if (fb.all_in_place && is_heavy_legion(fb.figure_type)) {
        if (direction_within_one(b.attack_direction, fb.direction)) {
            defence += fb.layout == 0 ? 7 : (fb.layout == 1 || fb.layout == 2) ? 4 : 0;
        } else {
            defence -= 4;
        }
    }
    return defence;
}

void strike(int32_t a_id, FigureRecord& a, FigureRecord& b) {
    // Citizens and criminals are struck every 12 steps, others every 24.
    a.attack_timer = is_citizen_or_criminal(b) ? QUICK_RESTART : 0;
    int32_t hurt = strike_attack(a, a_id, b) - strike_defence(b);
    // Without this floor a defence above the attack would take damage away from the target.
    if (hurt < 0) hurt = 0;
    // The damage byte saturates: a wrap would heal a figure about to die.
    int32_t damage = b.damage + hurt;
    b.damage = static_cast<uint8_t>(damage > 255 ? 255 : damage);
    // Damage equal to the limit is survived; one point more kills. The attacker is not released
    // here: its next fight step finds the target unfit and turns to another or ends the fight.
    if (b.damage > figure_properties(b.type).max_damage) {
        b.action_state = FIGURE_ACTION_DYING;
        // From here on wait_ticks is the dying count, which must start at 0.
        b.wait_ticks = 0;
        figure_play_death_sound(b.type);
        formation_member_killed(b.formation_id);
    } else {
        figure_play_hit_sound(a.type);
    }
}

// The opponent the figure strikes at after its opponents were checked; 0
// when the fight is over.
int32_t current_opponent(FigureRecord& a) {
    if (a.num_attackers == 0) return 0;
    if (fit_to_fight(figure_get(a.opponent_id))) return a.opponent_id;
    if (a.num_attackers == 1) return 0;
    // The attacker in the other slot takes over and moves to slot one. With attackers 7 and 12 and
    // opponent 7 gone, 12 becomes both attacker_id1 and opponent, and slot two is free again.
    int32_t other = a.opponent_id == a.attacker_id1 ? a.attacker_id2 : a.attacker_id1;
    if (!fit_to_fight(figure_get(other))) return 0;
    a.num_attackers = 1;
    a.attacker_id1 = a.opponent_id = static_cast<int16_t>(other);
    a.attacker_id2 = 0;
    return other;
}

// A throttled hit sound plays once its countdown runs out, then restarts it.
void throttled(int8_t& countdown, int32_t restart, int32_t sound) {
    // With a restart of 8 the sound is heard on every eighth call; a countdown of 0 plays at once.
    if (--countdown <= 0) {
        sound_effect_play(sound);
        countdown = static_cast<int8_t>(restart);
    }
}

int is_soldier_cry(int32_t type) {
    switch (type) {
        // Types 46, 47, 48 and 52 are left out because figure_play_death_sound gives them sounds
        // of their own.
        case 10: case 11: case 12: case 13: case 16: case 41: case 42: case 43: case 44:
        case 45: case 49: case 50: case 51: case 53: case 54: case 55: case 56: case 57:
            return 1;
        default:
            return 0;
    }
}

int32_t next_cry(uint8_t& index) {
    int32_t i = index;
    // The mask keeps the cycle at 0..3: an index of 3 returns 3 and leaves 0.
    index = static_cast<uint8_t>((index + 1) & 3);
    return i & 3;
}

}  // namespace

int direction_within_one(int32_t a, int32_t b) {
    // Adding 7 steps back by one without going negative: for b = 0 it gives 7.
    return a == b || a == ((b + 1) & 7) || a == ((b + 7) & 7);
}

void figure_engage_tile(int32_t id, int32_t first) {
    FigureRecord* a = figure_get(id);
    if (!a) return;
    int32_t cat = category_of(*a);
    if (cat < FIGURE_CATEGORY_CITIZEN || cat > FIGURE_CATEGORY_HOSTILE) return;
    if (a->action_state == FIGURE_ACTION_FIGHTING) return;
    int32_t b_id = first;
    // The step limit ends the walk even if damaged links form a ring; 999 steps are enough to
    // visit each usable id once.
    for (int32_t steps = 0; steps < FIGURE_CAPACITY - 1 && figure_id_valid(b_id); steps++) {
        FigureRecord& b = figure_records[b_id];
        if (b_id != id && qualifies(*a, b)) {
            engage(id, *a, b_id, b);
            return;
        }
        if (b.next_on_tile == b_id) return;
        b_id = b.next_on_tile;
    }
}

void figure_engage_neighbours(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f || !map_offset_valid(f->grid_offset)) return;
    // The action state is read again for each direction, because figure_engage_tile changes it
    // when a fight starts.
    for (int32_t d = 0; d < 8 && f->action_state != FIGURE_ACTION_FIGHTING; d++) {
        int32_t t = map_offset_step(f->grid_offset, d);
        if (t >= 0) figure_engage_tile(id, map_figure_ids[t]);
    }
}

void figure_fight_step(int32_t id) {
    FigureRecord* a = figure_get(id);
    if (!a) return;
    // A figure caught early in its step onto a tile keeps moving, one substep per call, until its
    // progress is 6.
    if (a->progress_on_tile <= 5) {
        a->progress_on_tile++;
        figure_advance_subtile(id);
    }
    int32_t b_id = current_opponent(*a);
    if (b_id == 0) {
        figure_fight_end(id);
        return;
    }
    if (++a->attack_timer < STRIKE_AT) return;
    // Direct indexing is in range, as current_opponent returned an id that figure_get accepted.
    strike(id, *a, figure_records[b_id]);
}

// Meant for a figure that engage() put into a fight, since it restores the action saved there.
// Other records that name this figure are left as they are.
void figure_fight_end(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f) return;
    f->num_attackers = 0;
    f->attacker_id1 = f->attacker_id2 = f->opponent_id = 0;
    f->action_state = f->action_before_fight;
    figure_release_route(id);
}

void figure_dying_step(int32_t id) {
    FigureRecord* f = figure_get(id);
    if (!f) return;
    int32_t w = f->wait_ticks < 0 ? 0 : f->wait_ticks;
    // From 0 the 128th call marks the record; the count then holds at 127, so the last frame
    // stays.
    if (++w >= DYING_TICKS) {
        w = DYING_TICKS - 1;
        f->state = FIGURE_STATE_REMOVE;
    }
    f->wait_ticks = static_cast<int16_t>(w);
}

int32_t figure_dying_frame(int32_t wait_ticks) {
    // Two ticks make one step: counts 0..7 show frames 0..3, 8..31 frame 4, 32..71 frame 5, and
    // later ones frame 6.
    int32_t t = wait_ticks < 0 ? 0 : wait_ticks / 2;
    if (t < 4) return t;
    if (t < 16) return 4;
    if (t < 36) return 5;
    return 6;
}

void figure_play_hit_sound(int32_t type) {
    CityRecord& c = city_current_record();
    switch (type) {
        // Types 11 to 13 and several enemies share this countdown, so their blows thin out one
        // another's sounds.
        case 13: case 57: throttled(c.sound_hit_countdown_legion, 8, SOUND_EFFECT_SWORD); break;
        case 12: case 45: case 48: case 50: case 52: case 54:
            throttled(c.sound_hit_countdown_legion, 8, SOUND_EFFECT_SWORD_SWING);
            break;
        case 11: throttled(c.sound_hit_countdown_legion, 8, SOUND_EFFECT_SWORD_LIGHT); break;
        case 43: case 51: throttled(c.sound_hit_countdown_archer, 8, SOUND_EFFECT_SPEAR_ATTACK); break;
        case 44: case 49: throttled(c.sound_hit_countdown_club, 8, SOUND_EFFECT_CLUB); break;
        case 53: throttled(c.sound_hit_countdown_axe, 8, SOUND_EFFECT_AXE); break;
        case 69: throttled(c.sound_hit_countdown_wolf, 4, SOUND_EFFECT_WOLF_ATTACK); break;
        case 46: sound_effect_play(SOUND_EFFECT_CAMEL1); break;
        case 47:
            // The toggle flips before it is read, so two sounds alternate, starting with
            // SOUND_EFFECT_ELEPHANT from 0.
            c.sound_elephant_toggle = static_cast<int8_t>(c.sound_elephant_toggle ? 0 : 1);
            sound_effect_play(c.sound_elephant_toggle ? SOUND_EFFECT_ELEPHANT : SOUND_EFFECT_ELEPHANT + 1);
            break;
        case 17: sound_effect_play(25); break;
        default: break;
    }
}

void figure_play_death_sound(int32_t type) {
    CityRecord& c = city_current_record();
    switch (type) {
        case 69: sound_effect_play(SOUND_EFFECT_WOLF_DIE); break;
        case 68: sound_effect_play(SOUND_EFFECT_SHEEP_DIE); break;
        case 70: sound_effect_play(SOUND_EFFECT_ZEBRA_DIE); break;
        case 17: sound_effect_play(26); break;
        case 48: case 52: sound_effect_play(22); break;
        case 46: sound_effect_play(SOUND_EFFECT_CAMEL1); break;
        case 47: sound_effect_play(SOUND_EFFECT_ELEPHANT_DIE); break;
        case 19: case 21: case 58: break;
        default:
            if (is_soldier_cry(type)) sound_effect_play(SOUND_EFFECT_DIE1 + next_cry(c.sound_death_soldier_index));
            else sound_effect_play(SOUND_EFFECT_DIE3 + next_cry(c.sound_death_citizen_index));
            break;
    }
    // The war cry comes on top of the death sound, and just when this tick's count for that side
    // is exactly 1.
    if (type >= 43 && type <= 57 && c.figures_enemies_this_tick == 1)
        sound_stream_play("wavs\\Army_war_cry.wav", SOUND_CHANNEL_SPEECH, 0);
    else if (type >= 11 && type <= 13 && c.figures_soldiers_this_tick == 1)
        sound_stream_play("wavs\\barbarian_war_cry.wav", SOUND_CHANNEL_SPEECH, 0);
}
