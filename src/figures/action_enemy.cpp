/*
 * Steps enemy soldiers and rebel gladiators once a tick and then picks their picture. A soldier's
 * place is its formation's target plus its layout offset; it stands there, marches when the target
 * moves and engages while the formation has a recent fight. figure_action_enemy_soldier sets frame
 * and speed, calls figure_enemy_action for the state step and then choose_image, which reads the
 * state that step left behind. Searches again hand over tiles in map_result_x and map_result_y.
 * Gladiators have their own two-state loop of pausing and attacking buildings.
 */
#include "figures/action_enemy.h"

#include "city/map_events.h"
#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_image.h"
#include "figures/figure_search.h"
#include "figures/figure_tile.h"
#include "figures/formation.h"
#include "figures/formation_army.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "map/city_record.h"
#include "map/direction.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "shell/sound.h"

namespace {

constexpr uint8_t FLEE = 148;
constexpr uint8_t AT_PLACE = 151;
constexpr uint8_t STANDING = 152;
constexpr uint8_t MARCHING = 153;
constexpr uint8_t ENGAGING = 154;
constexpr uint8_t GLADIATOR_PAUSE = 158;
constexpr uint8_t GLADIATOR_ATTACK = 159;
constexpr int32_t SOUND_EFFECT_CRY_B = 23;
constexpr int32_t SOUND_EFFECT_CRY_A = 27;

constexpr int8_t shoot_frames[16] = {0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5};

// The throw shows over the first 32 ticks of the timer; later it stands still.
int32_t shoot_frame(int32_t attack_timer) {
    // Timer 7 gives index 3 and frame 3, timer 20 index 10 and frame 5; from 32 on the index
    // leaves the table and frame 0 is shown.
    const int32_t k = attack_timer / 2;
    return k >= 0 && k < 16 ? shoot_frames[k] : 0;
}

// Offsets are counted from base, where the walking pictures start. shooting matters only for the
// types ranged() names, so a type added there needs an offset here.
struct PictureSet {
    int16_t base, fight, dying, shooting;
    uint8_t fight_plain;  // fighting shows the plain direction picture
    uint8_t fight_walks;  // fighting shows the walking pictures
};
// Twelve walking frames of eight directions fill 601 to 696, six shooting frames 697 to 744;
// fighting starts at 745 and dying at 793.
constexpr PictureSet set_a = {601, 144, 192, 96, 0, 0};
constexpr PictureSet set_b = {449, 96, 144, 0, 0, 0};

// kind is the formation's enemy_type and makes a difference for FIGURE_ENEMY_49 alone. Types
// without a case share set_b.
PictureSet picture_set(int32_t type, int32_t kind) {
    switch (type) {
        case FIGURE_ENEMY_43: return set_a;
        case FIGURE_ENEMY_CAMEL: return {601, 0, 144, 96, 1, 0};
        case FIGURE_ENEMY_ELEPHANT: return {601, 0, 104, 0, 0, 1};
        case FIGURE_ENEMY_48: return {601, 96, 144, 0, 0, 0};
        case FIGURE_ENEMY_49:
            if (kind == 0) return {201, 192, 240, 0, 0, 0};
            if (kind == 1) return {449, 144, 192, 0, 0, 0};
            return set_b;
        case FIGURE_ENEMY_51: return {449, 144, 192, 96, 0, 0};
        case FIGURE_ENEMY_52: return {601, 0, 144, 96, 1, 0};
        case FIGURE_ENEMY_53: return {601, 96, 144, 0, 0, 0};
        default: return set_b;
    }
}

int32_t speed_of(int32_t type) {
    switch (type) {
        case FIGURE_ENEMY_48: case FIGURE_ENEMY_52: return 3;
        case FIGURE_ENEMY_49: case FIGURE_ENEMY_51: return 2;
        default: return 1;
    }
}

int ranged(int32_t type) {
    return type == FIGURE_ENEMY_43 || type == FIGURE_ENEMY_CAMEL || type == FIGURE_ENEMY_51 || type == FIGURE_ENEMY_52;
}

void remove(FigureRecord& f) { f.state = FIGURE_STATE_REMOVE; }

// Has the signature figure_chase_moved expects, since engaging() passes it on as a callback.
void set_destination(FigureRecord& f, int32_t x, int32_t y) {
    f.destination_x = static_cast<uint8_t>(x);
    f.destination_y = static_cast<uint8_t>(y);
}

void march_signal(const FormationRecord& m) {
    const char* file = m.layout == FORMATION_LAYOUT_MOB         ? "wavs\\drums.wav"
                       : m.layout == FORMATION_LAYOUT_SQUARE_12 ? "wavs\\horn2.wav"
                                                                : "wavs\\horn1.wav";
    sound_stream_play(file, SOUND_CHANNEL_SPEECH, 0);
}

// Two counters work together: reload_ticks spaces the searches for a target, attack_timer runs
// from 1 to 100 during a throw and rests at 0.
void shoot(int32_t id, FigureRecord& f, FormationRecord& m) {
    CityRecord& c = city_current_record();
    if (++f.reload_ticks > figure_properties(f.type).reload_delay) {
        f.reload_ticks = 0;
        if (figure_find_enemy_missile_target(id, 10, c.figures_soldiers_this_tick < 4)) {
            f.attack_timer = 1;
            // Faces the target at once; the missile below flies to the same map_result tile, so no
            // other search may come between.
            f.direction = static_cast<int8_t>(route_direction_ratio(f.x, f.y, map_result_x, map_result_y));
        } else {
            f.attack_timer = 0;
        }
    }
    if (f.attack_timer == 0) return;
    // The timer is 1 in the tick the target was found, so the missile leaves straight away; the
    // later values only drive the picture.
    if (f.attack_timer == 1) {
        int arrows = m.enemy_type == 4 || m.enemy_type == 5 || m.enemy_type == 9 || m.enemy_type == 10;
        figure_launch_missile(id, f.x, f.y, map_result_x, map_result_y, arrows ? FIGURE_ENEMY_ARROW : FIGURE_ENEMY_JAVELIN);
        // While this is not 0, drawn_direction keeps ranged soldiers facing the direction they
        // threw in.
        m.enemy_target_pick = 6;
        // The countdown belongs to the city and is touched for arrows only. From 10, the tenth
        // arrow shot by whichever soldier makes the sound.
        if (arrows && --c.enemy_arrow_sound_countdown == 0) {
            c.enemy_arrow_sound_countdown = 10;
            sound_effect_play(SOUND_EFFECT_ARROW);
        }
    }
    f.attack_timer = static_cast<uint8_t>(f.attack_timer + 1 > 100 ? 0 : f.attack_timer + 1);
}

// The soldier holds its place until wait_ticks runs out, then tests each tick whether to fight or
// to follow the formation. Ranged types shoot from here in either case.
void at_place(int32_t id, FigureRecord& f, FormationRecord& m) {
    figure_tile_update_depth(id);
    f.anim_frame = 0;
    figure_release_route(id);
    if (--f.wait_ticks <= 0) {
        f.wait_ticks = 0;
        // A soldier still marked ghost is on its first turn here; the formation's first one sounds
        // the signal, and clearing the mark below keeps it from sounding again.
        if (f.ghost && f.index_in_formation == 0) march_signal(m);
        f.ghost = 0;
        if (m.recent_fight != 0) {
            f.action_state = ENGAGING;
        } else {
            // The offsets are signed but stored in unsigned bytes, so the cast back is needed: a
            // stored 254 is -2, and target 40 gives 38.
            int32_t dx = m.target_x + static_cast<int8_t>(f.formation_position_x);
            int32_t dy = m.target_y + static_cast<int8_t>(f.formation_position_y);
            set_destination(f, dx, dy);
            // Directions below 8 mean the place is another tile. A soldier already on it stays in
            // this state.
            if (route_direction(f.x, f.y, dx, dy) < 8) f.action_state = MARCHING;
        }
    }
    if (ranged(f.type)) shoot(id, f, m);
}

void marching(int32_t id, FigureRecord& f, FormationRecord& m) {
    // Every 50 ticks the place is worked out again, because the formation's target may have moved,
    // and the old route is dropped with it.
    if (--f.wait_ticks <= 0) {
        f.wait_ticks = 50;
        int32_t dx = m.target_x + static_cast<int8_t>(f.formation_position_x);
        int32_t dy = m.target_y + static_cast<int8_t>(f.formation_position_y);
        set_destination(f, dx, dy);
        // Already there: the soldier stops before taking a step and keeps the 50 just set as its
        // wait at the place.
        if (f.x == dx && f.y == dy) {
            f.action_state = AT_PLACE;
            return;
        }
        f.destination_building = m.target_building_id;
        figure_release_route(id);
    }
    figure_move_on_route(id, f.speed_multiplier);
    // Arrival and failure both end in AT_PLACE, which sends the soldier marching again if it is
    // not on its tile.
    if (f.direction >= FIGURE_MOVE_ARRIVED && f.direction <= FIGURE_MOVE_NO_ROUTE) f.action_state = AT_PLACE;
}

void engaging(int32_t id, FigureRecord& f, FormationRecord& m) {
    CityRecord& c = city_current_record();
    // The fight over, the soldier keeps its place from the next tick on; its
    // engaging step still runs in this one.
    if (m.recent_fight == 0) f.action_state = AT_PLACE;
    if (f.type == FIGURE_ENEMY_48 || f.type == FIGURE_ENEMY_52) {
        // Shared by all soldiers of these types in the city, so the cry comes sooner the more of
        // them fight: ten of them bring 127 to 0 in about 13 ticks.
        if (--c.enemy_cry_countdown_b <= 0) {
            c.enemy_cry_countdown_b = 127;  // the byte holds no 200
            sound_effect_play(SOUND_EFFECT_CRY_B);
        }
    } else if (f.type != FIGURE_ENEMY_CAMEL && f.type != FIGURE_ENEMY_ELEPHANT) {
        if (--c.enemy_cry_countdown_a <= 0) {
            c.enemy_cry_countdown_a = 127;
            sound_effect_play(SOUND_EFFECT_CRY_A);
        }
    }
    const FigureRecord* t = figure_get(f.target_figure_id);
    // A target that has vanished or is dying is forgotten, so a new one is sought in this same
    // tick.
    if (!t || t->state != FIGURE_STATE_ALIVE || t->action_state == FIGURE_ACTION_DYING) f.target_figure_id = 0;
    if (f.target_figure_id == 0) {
        int32_t s = figure_find_legion_soldier(f.x, f.y);
        FigureRecord* e = figure_get(s);
        if (!e) {
            // Nobody left to fight: the soldier stands for 50 ticks before it looks at the
            // formation again.
            f.action_state = AT_PLACE;
            f.wait_ticks = 50;
            return;
        }
        figure_chase(id, s);
    }
    figure_move_on_route(id, f.speed_multiplier);
    // Checked after the step; a 0 ends the chase and returns the soldier to its formation place.
    if (!figure_chase_moved(id, set_destination)) f.action_state = AT_PLACE;
}

// direction also carries move codes of 8 and above, such as arrival. Then the previous direction
// is used, so that a soldier who stops goes on facing the way it walked.
int32_t drawn_direction(const FigureRecord& f, const FormationRecord& m) {
    int32_t d;
    if (f.action_state == FIGURE_ACTION_FIGHTING) d = f.attack_direction;
    else if (ranged(f.type) && m.enemy_target_pick != 0) d = f.direction;
    else d = f.direction >= 0 && f.direction < 8 ? f.direction : f.previous_direction;
    return figure_drawn_direction_of(d & 7);
}

// The first 12 ticks hold frame 0, then each frame lasts two ticks: timer 14 gives 8 and timer 17
// gives 16.
int32_t fight_frames(const FigureRecord& f) { return f.attack_timer < 12 ? 0 : 8 * ((f.attack_timer - 12) / 2); }

void choose_image(FigureRecord& f, const FormationRecord& m) {
    int32_t d = drawn_direction(f, m);
    int32_t image;
    if (f.type == FIGURE_ENEMY_LEGION_HEAVY) {
        // The legion's pictures come from an image group of the game, so enemy_images is cleared
        // here; the other types set it and use the fixed numbers of picture_set.
        f.enemy_images = 0;
        int32_t g = figure_image_group(IMAGE_GROUP_ENEMY_LEGION);
        if (f.direction == FIGURE_MOVE_ATTACKING && f.action_state != FIGURE_ACTION_FIGHTING)
            image = g + d + (f.attack_timer < 12 ? 0 : 8 * ((f.attack_timer - 12) / 2));
        else if (f.action_state == FIGURE_ACTION_FIGHTING) image = g + d + fight_frames(f);
        else if (f.action_state == FIGURE_ACTION_DYING) image = g + 152 + figure_dying_frame(f.wait_ticks);
        else image = g + 48 + d + 8 * f.anim_frame;
        f.image = static_cast<int16_t>(image);
        return;
    }
    // The order of the tests below matters: a ranged soldier at its place shows its throwing
    // frames even when its direction is the attacking code.
    f.enemy_images = 1;
    PictureSet p = picture_set(f.type, m.enemy_type);
    if (f.action_state == FIGURE_ACTION_FIGHTING) {
        image = p.fight_plain ? p.base + d
                : p.fight_walks ? p.base + d + 8 * f.anim_frame
                                : p.base + p.fight + d + fight_frames(f);
    } else if (ranged(f.type) && f.action_state == AT_PLACE) {
        image = p.base + p.shooting + d + 8 * shoot_frame(f.attack_timer);
    } else if (f.action_state == FIGURE_ACTION_DYING) {
        image = p.base + p.dying + figure_dying_frame(f.wait_ticks);
    } else if (f.direction == FIGURE_MOVE_ATTACKING) {
        // Halving the 12 walking frames leaves fighting frames 0 to 5.
        image = p.base + p.fight + d + 8 * (f.anim_frame / 2);
    } else {
        image = p.base + d + 8 * f.anim_frame;
    }
    f.image = static_cast<int16_t>(image);
}

}  // namespace

void figure_enemy_action() {
    int32_t id = figure_current_id;
    FigureRecord& f = figure_records[id];
    CityRecord& c = city_current_record();
    c.figures_enemies_this_tick++;
    f.route_class = 2;
    // Used when the formation is missing, so that the steps can read and write m without testing
    // for null.
    static FormationRecord none{};
    FormationRecord* mp = formation_get(f.formation_id);
    FormationRecord& m = mp ? *mp : none;
    // Worked out each tick before the state step, because at_place and marching add these offsets
    // to the target.
    LayoutOffset o = formation_layout_offset(m.layout, f.index_in_formation);
    f.formation_position_x = static_cast<uint8_t>(o.x);
    f.formation_position_y = static_cast<uint8_t>(o.y);
    switch (f.action_state) {
        case FIGURE_ACTION_FIGHTING: figure_fight_step(id); break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case AT_PLACE: at_place(id, f, m); break;
        case FLEE:
            // A fleeing soldier heads for its source tile and is removed when the walk ends,
            // whether it got there or not.
            set_destination(f, f.source_x, f.source_y);
            figure_move_on_route(id, f.speed_multiplier);
            if (f.direction >= FIGURE_MOVE_ARRIVED && f.direction <= FIGURE_MOVE_NO_ROUTE) remove(f);
            break;
        case STANDING: figure_tile_update_depth(id); break;
        case MARCHING: marching(id, f, m); break;
        case ENGAGING: engaging(id, f, m); break;
        default: break;
    }
}

void figure_action_enemy_soldier() {
    int32_t id = figure_current_id;
    FigureRecord& f = figure_records[id];
    // These two types return before anything is counted, moved or drawn.
    if (f.type == FIGURE_ENEMY_LEGION_JAVELIN || f.type == FIGURE_ENEMY_LEGION_FAST) return;
    f.anim_frame = static_cast<uint8_t>(f.anim_frame + 1 >= 12 ? 0 : f.anim_frame + 1);
    f.cart_image = 0;
    // Has to be set before figure_enemy_action, whose marching, engaging and fleeing steps move by
    // it.
    f.speed_multiplier = static_cast<uint8_t>(speed_of(f.type));
    if (f.type == FIGURE_ENEMY_LEGION_HEAVY) city_current_record().figures_imperial_soldiers_this_tick++;
    figure_enemy_action();
    static FormationRecord none{};
    const FormationRecord* m = formation_get(f.formation_id);
    choose_image(f, m ? *m : none);
}

void figure_action_rebel_gladiator() {
    int32_t id = figure_current_id;
    FigureRecord& f = figure_records[id];
    f.route_class = 0;
    f.free_position = 0;
    // A fight shows sixteen frames, the walk twelve.
    const int32_t next_frame = f.anim_frame + 1;
    f.anim_frame = static_cast<uint8_t>(next_frame >= 12 ? 0 : next_frame);
    // Revolt state 2 kills every gladiator at its next step; those already dying are left out so
    // that their count is not started again.
    if (revolt_state == 2 && f.action_state != FIGURE_ACTION_DYING) {
        f.action_state = FIGURE_ACTION_DYING;
        f.wait_ticks = 0;
        f.anim_frame = 0;
    }
    switch (f.action_state) {
        case FIGURE_ACTION_FIGHTING:
            figure_fight_step(id);
            f.anim_frame = static_cast<uint8_t>(next_frame > 15 ? 0 : next_frame);
            break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case GLADIATOR_ATTACK:
            // Renewed on each tick of an attack, so it cannot run down while a gladiator is
            // walking to a target.
            city_current_record().figures_hostile_countdown = 10;
            f.route_class = 2;
            figure_move_on_route(id, 1);
            if (f.direction >= FIGURE_MOVE_ARRIVED && f.direction <= FIGURE_MOVE_NO_ROUTE) f.action_state = GLADIATOR_PAUSE;
            break;
        case GLADIATOR_PAUSE:
            f.anim_frame = 0;
            // The last two bits of the id spread the searches over several ticks: id 7 adds 3 and
            // acts on the 14th tick, id 8 on the 11th.
            if (++f.wait_ticks > 10 + (id & 3)) {
                f.wait_ticks = 0;
                f.action_state = GLADIATOR_ATTACK;
                int32_t b = figure_find_target_building();
                if (b) {
                    set_destination(f, map_result_x, map_result_y);
                    f.destination_building = static_cast<int16_t>(b);
                    // The old route led to the previous building; a new one is needed for the
                    // destination just set.
                    figure_release_route(id);
                } else {
                    // With no building left to attack the gladiator disappears.
                    remove(f);
                }
            }
            break;
        default: break;
    }
    int32_t g = figure_image_group(IMAGE_GROUP_GLADIATOR);
    // While fighting it faces its opponent; otherwise a direction of 8 or more is a move code and
    // the previous one is shown.
    int32_t d = figure_drawn_direction_of((f.action_state == FIGURE_ACTION_FIGHTING ? f.attack_direction
                                           : f.direction < 8 ? f.direction : f.previous_direction) & 7);
    // Walking fills offsets 0 to 95, dying starts at 96 and fighting at 104, where the 16 frames
    // are halved to 8 pictures per direction.
    int32_t image;
    if (f.action_state == FIGURE_ACTION_FIGHTING || f.direction == FIGURE_MOVE_ATTACKING)
        image = g + 104 + d + 8 * (f.anim_frame / 2);
    else if (f.action_state == FIGURE_ACTION_DYING) image = g + 96 + figure_dying_frame(f.wait_ticks);
    else image = g + d + 8 * f.anim_frame;
    f.image = static_cast<int16_t>(image);
}
