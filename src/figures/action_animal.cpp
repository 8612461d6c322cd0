/*
 * Drives sheep, wolves and zebras through one shared routine, with the differences between them
 * held in a small record of numbers. On each call an animal advances its animation, acts on its
 * state and then picks its image. Resting leads to a walk to its place in the herd, and arriving
 * there leads back to resting. The hunting state is handled here but entered from elsewhere, and
 * it ends in a rest when no prey is found.
 */
#include "figures/action_animal.h"

#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/figure_image.h"
#include "figures/figure_search.h"
#include "figures/formation.h"
#include "figures/formation_army.h"
#include "figures/movement.h"
#include "figures/route.h"
#include "graphics/image_groups.h"
#include "map/city_record.h"

namespace {

constexpr uint8_t RESTING = 196;
constexpr uint8_t TO_PLACE = 197;
constexpr uint8_t HUNTING = 199;
constexpr int32_t ROUTE_CLASS_ANIMAL = 5;

struct Animal {
    int32_t rest, speed, frames, group;
};

// Fields in order: ticks of rest, walking speed, frames in the walking cycle, image group. Sheep
// are the default, so any other type would act as one.
Animal animal_of(int32_t type) {
    switch (type) {
        case FIGURE_WOLF: return {400, 2, 12, IMAGE_GROUP_WOLF};
        case FIGURE_ZEBRA: return {200, 2, 12, IMAGE_GROUP_ZEBRA};
        default: return {400, 1, 6, IMAGE_GROUP_SHEEP};
    }
}

// The sheep's grazing cycle over 64 ticks: frames 0 to 2 while the head goes down, 3 held from
// tick 6 to 51, then 4 and 5. The last eight ticks give -1, which moves the image one block of
// eight directions back, from g + 48 to g + 40.
int8_t graze_frame(int32_t k) {
    if (k < 6) return static_cast<int8_t>(k / 2);
    if (k < 52) return 3;
    if (k < 56) return static_cast<int8_t>(4 + (k - 52) / 2);
    return -1;
}

void rest(FigureRecord& f, int32_t id) {
    // Movement leaves a status such as arrived or blocked in direction, so the facing is restored
    // from previous_direction.
    f.direction = f.previous_direction;
    f.action_state = RESTING;
    // Starting from id % 32 spreads the herd out: wolf 37 starts at 5 and sets off 396 ticks
    // later, wolf 32 after 401.
    f.wait_ticks = static_cast<int16_t>(id % 32);
}

void choose_image(FigureRecord& f, int32_t id, const Animal& a) {
    int32_t g = figure_image_group(a.group);
    // A status code in direction is no facing, so the previous one is used, masked to 0..7.
    int32_t d = figure_drawn_direction_of((f.direction >= 0 && f.direction < 8 ? f.direction : f.previous_direction) & 7);
    int32_t image;
    if (f.action_state == FIGURE_ACTION_DYING) {
        image = g + (f.type == FIGURE_SHEEP ? 104 : 96) + figure_dying_frame(f.wait_ticks);
    } else if (f.type == FIGURE_WOLF && f.action_state == FIGURE_ACTION_FIGHTING) {
        image = g + 104 + d + 8 * (f.attack_timer / 4);
    } else if (f.action_state == RESTING) {
        if (f.type == FIGURE_WOLF) image = g + 152 + d;
        else if (f.type == FIGURE_ZEBRA) image = g + d;
        else if (id % 4 == 0) image = g + 96 + d;
        else image = g + 48 + d + 8 * graze_frame(f.wait_ticks & 63);
    } else {
        image = g + d + 8 * f.anim_frame;
    }
    f.image = static_cast<int16_t>(image);
}

void act() {
    int32_t id = figure_current_id;
    FigureRecord& f = figure_records[id];
    Animal a = animal_of(f.type);
    f.route_class = ROUTE_CLASS_ANIMAL;
    f.free_position = 0;
    f.ghost = 0;
    city_current_record().figures_animals_this_tick++;
    f.anim_frame = static_cast<uint8_t>(f.anim_frame + 1 >= a.frames ? 0 : f.anim_frame + 1);
    switch (f.action_state) {
        case FIGURE_ACTION_FIGHTING: figure_fight_step(id); break;
        case FIGURE_ACTION_DYING: figure_dying_step(id); break;
        case RESTING:
            // The herd's target is read only when the rest ends, so a target moved during the rest
            // is still followed.
            if (++f.wait_ticks > a.rest) {
                f.wait_ticks = static_cast<int16_t>(id % 32);
                f.action_state = TO_PLACE;
                const FormationRecord* m = formation_get(f.formation_id);
                LayoutOffset o = formation_layout_offset(FORMATION_LAYOUT_HERD, f.index_in_formation);
                // Without a formation the animal's own tile is the centre, to which its place in
                // the herd layout is added.
                int32_t tx = (m ? m->target_x : f.x) + o.x, ty = (m ? m->target_y : f.y) + o.y;
                // Layout offsets can be negative, and below zero the unsigned field would wrap to
                // a far tile.
                f.destination_x = static_cast<uint8_t>(tx < 0 ? 0 : tx);
                f.destination_y = static_cast<uint8_t>(ty < 0 ? 0 : ty);
                f.roam_length = 0;
            }
            break;
        case TO_PLACE:
            figure_move_on_route(id, a.speed);
            if (f.direction == FIGURE_MOVE_BLOCKED) figure_release_route(id);
            else if (f.direction == FIGURE_MOVE_NO_ROUTE || f.direction == FIGURE_MOVE_ARRIVED) rest(f, id);
            break;
        case HUNTING:
            figure_move_on_route(id, 2);
            if (f.direction == FIGURE_MOVE_BLOCKED) {
                figure_release_route(id);
            } else if (f.direction == FIGURE_MOVE_NO_ROUTE) {
                rest(f, id);
            } else if (f.direction == FIGURE_MOVE_ARRIVED) {
                // The prey may have moved on by the time the wolf arrives, so it searches again
                // from where it stands.
                int32_t prey = figure_find_prey(f.x, f.y, 6);
                if (prey) figure_chase(id, prey);
                else rest(f, id);
            }
            break;
        default: break;
    }
    // Comes last so that the image matches a state changed in this same tick.
    choose_image(f, id, a);
}

}  // namespace

void figure_action_sheep() { act(); }
void figure_action_wolf() { act(); }
void figure_action_zebra() { act(); }
