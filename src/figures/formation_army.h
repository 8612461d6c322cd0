// Enemy armies and herds, the last two steps of each formation pass: the
// armies of one invasion follow a lead army toward the legions or a building
// worth attacking, cycling through advance, attack and pause; herds wander
// between quiet tiles, flee new buildings, and wolves hunt. Also the natives'
// and the rioters' targets and the war god's blessing on the city's side.
#pragma once
#include <cstdint>

inline constexpr int ARMY_INVASIONS = 25;  // schedule entries 0..19, 23 curses, 24 the emperor

// Per invasion, saved rows in this order.
extern int32_t army_lead_formation[ARMY_INVASIONS];
extern int32_t army_lead_x[ARMY_INVASIONS];
extern int32_t army_lead_y[ARMY_INVASIONS];
extern int32_t army_lead_layout[ARMY_INVASIONS];
extern int32_t army_destination_x[ARMY_INVASIONS];
extern int32_t army_destination_y[ARMY_INVASIONS];
extern int32_t army_target_building[ARMY_INVASIONS];
extern int32_t army_formation_counter[ARMY_INVASIONS];
extern int32_t army_ignore_legions[ARMY_INVASIONS];
extern int32_t army_pass_counter;
// The free place found last.
extern int32_t army_place_x, army_place_y;

void formation_invasion_tables_clear();
void formation_update_enemy_armies();
void formation_update_herds();

void formation_legion_presence_rebuild();
int formation_legion_presence_find(int32_t x, int32_t y, int32_t radius);
void formation_army_choose_target(int32_t id);
void formation_army_refine_target(int32_t id);
int formation_find_free_place(int32_t id, int32_t x, int32_t y);
void formation_army_reform(int32_t id);
void formation_natives_target_update(int32_t slot);
void formation_enemy_blessing_strike();
// The building rioters, rebel gladiators and a riot go for: its id, or 0;
// the tile in map_result_x / map_result_y.
int32_t figure_find_target_building();

void formation_herds_scare(int32_t x, int32_t y);
int formation_herd_find_destination(int32_t id, int32_t tolerant, int32_t x, int32_t y, int32_t distance,
                                    int32_t escape);
// The nearest figure a wolf hunts within range of (x, y), or 0.
int32_t figure_find_prey(int32_t x, int32_t y, int32_t range);
