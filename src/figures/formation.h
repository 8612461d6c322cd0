// Formations: the 50 saved records of legions, enemy armies and herds, with
// the twice-weekly formation pass and the monthly morale step of the tick
// schedule. Forts create and delete legions; the scenario start clears all.
#pragma once
#include <cstdint>

void formation_clear_all();
void formation_invasion_tables_clear();
// A new formation slot 10..49 or 0.
int32_t formation_create(int32_t member_type, int32_t layout, int32_t orientation, int32_t x, int32_t y);
void formation_delete(int32_t id);
// The fields an invasion gives each army it lands.
void formation_set_army(int32_t id, int32_t attack_type, int32_t orientation, int32_t enemy_type,
                        int32_t invasion_sequence, int32_t invasion_id);
// The invader kind of an army (0 for a free slot or an id out of range).
int32_t formation_enemy_type(int32_t id);
// Herds made at the map start: marks the formation as a herd of max_figures.
void formation_make_herd(int32_t id, int32_t wait_ticks, int32_t max_figures);
void formation_update_all(int32_t flag);
void formation_update_morale();
// 1 while the legion is away at a distant battle (its standard is not drawn).
int formation_legion_away(int32_t id);
// The war god's great curse: the strongest legion is disbanded; 1 done, 0 no legion.
int formation_legion_strongest_disband();
// The distant battle: the legions that went come home; the losses in percent.
void formation_legions_return();
void formation_legions_apply_losses(int32_t percent);
// What melee reads of a fighter's formation: its member type, layout, whether
// every member stands in place and the way it faces; zeros for none.
struct FormationFacing {
    int32_t figure_type, layout, all_in_place, direction;
};
FormationFacing formation_facing(int32_t id);
// A member died in melee: members recounted and morale lowered.
void formation_member_killed(int32_t id);
// Live invaders counted by the formation pass; prefects look for them.
extern int32_t figure_enemy_count;
