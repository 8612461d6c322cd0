/*
 * Flies arrows, javelins and ballista bolts along a straight line until they hit a figure, reach
 * the end of the line or grow too old. All four entry functions share one flight, and the figure's
 * type selects whom it can hit, its sound and its pictures. A hit works out damage from the
 * properties of both types, may start the target's death, and tells the target's formation who
 * shot.
 */
#include "figures/action_missile.h"

#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_image.h"
#include "figures/figure_tile.h"
#include "figures/formation.h"
#include "figures/movement.h"
#include "graphics/image_groups.h"
#include "map/grid.h"
#include "shell/sound.h"

namespace {

// The longest flight in ticks, counted in progress_on_tile, which serves here as the missile's
// age.
constexpr int32_t MISSILE_LIFE = 120;
constexpr int32_t SOUND_EFFECT_SILENT_ARROW = 11;
constexpr int32_t SOUND_EFFECT_BALLISTA_HIT_GROUND = 14;
constexpr int32_t SOUND_EFFECT_BALLISTA_HIT_PERSON = 15;
constexpr int32_t SOUND_EFFECT_JAVELIN = 24;

struct Missile {
    int hits_citizens;
    int32_t hit_sound;
    // Start of the kind's pictures within the missile group, which has 16 directions to a kind.
    int32_t image_offset;
};

Missile missile_of(int32_t type) {
    switch (type) {
        case FIGURE_ENEMY_ARROW: return {1, SOUND_EFFECT_SILENT_ARROW, 16};
        case FIGURE_BALLISTA_BOLT: return {0, SOUND_EFFECT_BALLISTA_HIT_PERSON, 32};
        case FIGURE_ENEMY_JAVELIN: return {1, SOUND_EFFECT_JAVELIN, 0};
        default: return {0, SOUND_EFFECT_JAVELIN, 0};
    }
}

// The closed shield wall of a heavy legion standing in its block.
int shield_wall(int32_t missile_type, const FigureRecord& t) {
    int from_enemy = missile_type == FIGURE_ENEMY_ARROW || missile_type == FIGURE_ENEMY_JAVELIN;
    int heavy = (from_enemy && t.type == FIGURE_LEGION_HEAVY) ||
                (missile_type == FIGURE_JAVELIN && t.type == FIGURE_ENEMY_LEGION_HEAVY);
    if (!heavy) return 0;
    FormationFacing m = formation_facing(t.formation_id);
    return m.all_in_place && m.layout == FORMATION_LAYOUT_BLOCK;
}

void hit(FigureRecord& missile, FigureRecord& t) {
    int32_t dmg = figure_properties(missile.type).missile_attack - figure_properties(t.type).missile_defence;
    if (dmg < 0) dmg = 0;
    // Set last, so it replaces the computed damage: an attack of 10 against a defence of 2 does 8,
    // but 1 against the wall.
    if (shield_wall(missile.type, t)) dmg = 1;
    int32_t max = figure_properties(t.type).max_damage;
    int32_t total = t.damage + dmg;
    // Damage equal to the maximum is survived. With a maximum of 50, a total of 50 lives on and 51
    // dies. The stored value is capped at 255 to fit its byte.
    if (total > max) {
        t.damage = static_cast<uint8_t>(max + 1 > 255 ? 255 : max + 1);
        t.action_state = FIGURE_ACTION_DYING;
        t.wait_ticks = 0;
        figure_play_death_sound(t.type);
        formation_member_killed(t.formation_id);
    } else {
        t.damage = static_cast<uint8_t>(total);
    }
    if (missile.type != FIGURE_BALLISTA_BOLT) {
        // A target outside any formation has no record to mark.
        if (FormationRecord* m = formation_get(t.formation_id)) {
            m->missile_cooldown = 6;
            const FigureRecord* shooter = figure_get(missile.agent_for);
            // The shooter may be gone by the time its missile lands; 0 then stands for no
            // formation.
            m->missile_attacker_formation = shooter ? shooter->formation_id : 0;
        }
    }
}

void fly() {
    int32_t id = figure_current_id;
    FigureRecord& f = figure_records[id];
    Missile kind = missile_of(f.type);
    f.free_position = 1;
    if (++f.progress_on_tile > MISSILE_LIFE) f.state = FIGURE_STATE_REMOVE;
    int ended = figure_move_on_line(id, 4);
    int32_t target = kind.hits_citizens ? figure_citizen_on_tile(id) : figure_hostile_on_tile(id);
    FigureRecord* t = figure_get(target);
    // The target is looked for after the move and counts before the end of the line, so a missile
    // can still hit on its last step.
    if (!t) {
        if (ended) {
            if (f.type == FIGURE_BALLISTA_BOLT) sound_effect_play(SOUND_EFFECT_BALLISTA_HIT_GROUND);
            f.state = FIGURE_STATE_REMOVE;
        }
    } else {
        hit(f, *t);
        sound_effect_play(kind.hit_sound);
        f.state = FIGURE_STATE_REMOVE;
    }
    // Turns the flight direction into the view's, in sixteenths of a circle: direction 3 at
    // rotation 2 gives -1, which wraps to 15.
    int32_t d = f.direction - 2 * map_geometry.map_rotation;
    if (d < 0) d += 16;
    f.image = static_cast<int16_t>(figure_image_group(IMAGE_GROUP_MISSILES) + kind.image_offset + (d & 15));
}

}  // namespace

void figure_action_enemy_arrow() { fly(); }
void figure_action_javelin() { fly(); }
void figure_action_ballista_bolt() { fly(); }
void figure_action_enemy_javelin() { fly(); }
