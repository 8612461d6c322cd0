// Formations: the 50 saved records of legions, enemy armies and herds, their
// member places by layout, creation and deletion, the member lists rebuilt
// each pass, morale, and the twice-weekly formation pass and monthly morale
// step of the tick schedule. Forts create and delete legions, invasions
// create armies, the map start creates herds; the scenario start clears all.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int FORMATION_CAPACITY = 50;
inline constexpr int FORMATION_MEMBERS = 16;
inline constexpr int FORMATION_FIRST_ARMY = 10;
inline constexpr int FORMATION_LEGION_SLOTS = 6;  // legions 1..6 get the legion-only steps

enum FormationLayout : int16_t {
    FORMATION_LAYOUT_BLOCK = 0,
    FORMATION_LAYOUT_DOUBLE_LINE_X = 1,
    FORMATION_LAYOUT_DOUBLE_LINE_Y = 2,
    FORMATION_LAYOUT_OPEN_LINE_X = 3,
    FORMATION_LAYOUT_OPEN_LINE_Y = 4,
    FORMATION_LAYOUT_RING = 5,
    FORMATION_LAYOUT_ATTACK = 6,
    FORMATION_LAYOUT_SQUARE = 7,
    FORMATION_LAYOUT_MOB = 8,
    FORMATION_LAYOUT_HERD = 9,
    FORMATION_LAYOUT_BY_ORIENTATION = 10,
    FORMATION_LAYOUT_OPEN_SQUARE = 11,
    FORMATION_LAYOUT_SQUARE_12 = 12,
    FORMATION_LAYOUT_13 = 13,
};
inline constexpr int FORMATION_LAYOUT_COUNT = 14;

// Little-endian, 128 bytes, saved whole as one block of 50.
struct FormationRecord {
    uint8_t in_use;
    uint8_t city;
    uint8_t ordinal;
    uint8_t is_at_fort;
    int16_t figure_type;
    int16_t building_id;
    int16_t figure_ids[FORMATION_MEMBERS];
    uint8_t num_figures;
    uint8_t max_figures;
    int16_t layout;
    int16_t morale;
    uint8_t x;
    uint8_t y;
    uint8_t destination_x;
    uint8_t destination_y;
    uint8_t home_x;
    uint8_t home_y;
    uint8_t target_x;
    uint8_t target_y;
    int16_t target_building_id;
    int16_t standard_figure_id;
    uint8_t is_legion;
    uint8_t reserved_3b;
    int16_t attack_type;
    int16_t legion_recruit_type;
    int16_t has_military_training;
    int16_t total_damage;
    int16_t max_total_damage;
    int16_t wait_ticks;
    int16_t recent_fight;
    int16_t attack_phase_passes;
    int16_t advance_phase_passes;
    int16_t pause_phase_passes;
    int16_t army_formation_index;
    int16_t all_in_place;
    int16_t enemy_target_pick;
    int16_t missile_cooldown;
    int16_t missile_attacker_formation;
    int16_t prev_layout;
    int16_t cursed_lose_orders;
    uint8_t waver_count;
    uint8_t empire_service;
    uint8_t in_distant_battle;
    uint8_t is_herd;
    uint8_t enemy_type;
    uint8_t direction;
    uint8_t prev_x_for_direction;
    uint8_t prev_y_for_direction;
    uint8_t direction_hold;
    uint8_t orientation;
    uint8_t months_from_home;
    uint8_t rout_count;
    uint8_t invasion_sequence;
    uint8_t herd_growth_timer;
    uint8_t herd_escape_direction;
    uint8_t reserved_6d[17];
    int16_t invasion_id;
};
static_assert(sizeof(FormationRecord) == 128);
static_assert(offsetof(FormationRecord, figure_type) == 0x04);
static_assert(offsetof(FormationRecord, building_id) == 0x06);
static_assert(offsetof(FormationRecord, figure_ids) == 0x08);
static_assert(offsetof(FormationRecord, num_figures) == 0x28);
static_assert(offsetof(FormationRecord, max_figures) == 0x29);
static_assert(offsetof(FormationRecord, layout) == 0x2a);
static_assert(offsetof(FormationRecord, morale) == 0x2c);
static_assert(offsetof(FormationRecord, x) == 0x2e);
static_assert(offsetof(FormationRecord, destination_x) == 0x30);
static_assert(offsetof(FormationRecord, home_x) == 0x32);
static_assert(offsetof(FormationRecord, target_x) == 0x34);
static_assert(offsetof(FormationRecord, target_building_id) == 0x36);
static_assert(offsetof(FormationRecord, standard_figure_id) == 0x38);
static_assert(offsetof(FormationRecord, is_legion) == 0x3a);
static_assert(offsetof(FormationRecord, attack_type) == 0x3c);
static_assert(offsetof(FormationRecord, legion_recruit_type) == 0x3e);
static_assert(offsetof(FormationRecord, has_military_training) == 0x40);
static_assert(offsetof(FormationRecord, total_damage) == 0x42);
static_assert(offsetof(FormationRecord, max_total_damage) == 0x44);
static_assert(offsetof(FormationRecord, wait_ticks) == 0x46);
static_assert(offsetof(FormationRecord, recent_fight) == 0x48);
static_assert(offsetof(FormationRecord, attack_phase_passes) == 0x4a);
static_assert(offsetof(FormationRecord, advance_phase_passes) == 0x4c);
static_assert(offsetof(FormationRecord, pause_phase_passes) == 0x4e);
static_assert(offsetof(FormationRecord, army_formation_index) == 0x50);
static_assert(offsetof(FormationRecord, all_in_place) == 0x52);
static_assert(offsetof(FormationRecord, enemy_target_pick) == 0x54);
static_assert(offsetof(FormationRecord, missile_cooldown) == 0x56);
static_assert(offsetof(FormationRecord, missile_attacker_formation) == 0x58);
static_assert(offsetof(FormationRecord, prev_layout) == 0x5a);
static_assert(offsetof(FormationRecord, cursed_lose_orders) == 0x5c);
static_assert(offsetof(FormationRecord, waver_count) == 0x5e);
static_assert(offsetof(FormationRecord, empire_service) == 0x5f);
static_assert(offsetof(FormationRecord, in_distant_battle) == 0x60);
static_assert(offsetof(FormationRecord, is_herd) == 0x61);
static_assert(offsetof(FormationRecord, enemy_type) == 0x62);
static_assert(offsetof(FormationRecord, direction) == 0x63);
static_assert(offsetof(FormationRecord, prev_x_for_direction) == 0x64);
static_assert(offsetof(FormationRecord, direction_hold) == 0x66);
static_assert(offsetof(FormationRecord, orientation) == 0x67);
static_assert(offsetof(FormationRecord, months_from_home) == 0x68);
static_assert(offsetof(FormationRecord, rout_count) == 0x69);
static_assert(offsetof(FormationRecord, invasion_sequence) == 0x6a);
static_assert(offsetof(FormationRecord, herd_growth_timer) == 0x6b);
static_assert(offsetof(FormationRecord, herd_escape_direction) == 0x6c);
static_assert(offsetof(FormationRecord, reserved_6d) == 0x6d);
static_assert(offsetof(FormationRecord, invasion_id) == 0x7e);

extern FormationRecord formations[FORMATION_CAPACITY];
// Saved words of the table.
extern int32_t formation_highest_id;
extern int32_t formation_legion_last_id;
extern int32_t formation_legion_count;
// Counted by the member rebuild of each pass (saved).
extern int32_t figure_enemy_count;  // armies with soldiers; prefects and towers look for them
extern int32_t formation_enemy_soldier_count;
extern int32_t formation_legions_with_soldiers;
extern int32_t formation_legion_strength;

struct LayoutOffset {
    int8_t x, y;
};
extern const std::array<std::array<LayoutOffset, FORMATION_MEMBERS>, FORMATION_LAYOUT_COUNT> formation_layout_offsets;
// The place of member index (any value: past 16 the last place) in a layout
// (out of range: layout 0).
LayoutOffset formation_layout_offset(int32_t layout, int32_t index);

// The record of slot 1..49; nullptr for 0 (never a formation) and beyond.
FormationRecord* formation_get(int32_t id);

void formation_clear_all();
// After a load: member, standard and fort ids and layouts out of range are
// cleared; the count of values mended.
int32_t formation_table_mend();
// A new legion for the fort: the slot 1..49, or 0 when the table is full.
int32_t formation_create_legion(int32_t fort);
// A new army or herd at (x, y): slot 10..49 or 0.
int32_t formation_create(int32_t member_type, int32_t layout, int32_t orientation, int32_t x, int32_t y);
void formation_delete(int32_t id);
// The fields an invasion gives each army it lands.
void formation_set_army(int32_t id, int32_t attack_type, int32_t orientation, int32_t enemy_type,
                        int32_t invasion_sequence, int32_t invasion_id);
// The invader kind of an army (0 for a free slot or an id out of range).
int32_t formation_enemy_type(int32_t id);
// Herds made at the map start: marks the formation as a herd of max_figures.
void formation_make_herd(int32_t id, int32_t wait_ticks, int32_t max_figures);

// Member lists, counts and damage sums from the live figures.
void formation_rebuild_members();
// The formation stands where its first member stands while that one lives.
void formation_take_first_member_position(FormationRecord& m);
void formation_legion_recount();
void formation_change_morale(int32_t id, int32_t delta);
// A member died in melee or by a missile: members recounted and morale lowered.
void formation_member_killed(int32_t id);
void formation_update_all(int32_t flag);
void formation_update_morale();

// Queries.
int32_t formation_legion_by_index(int32_t n);
int32_t formation_count_legions();
int formation_any_legion_recruiting();
int32_t formation_enemy_army_position(int32_t invasion_id);
// 1 while the legion is away at a distant battle (its standard is not drawn).
int formation_legion_away(int32_t id);
// What melee reads of a fighter's formation: its member type, layout, whether
// every member stands in place and the way it faces; zeros for none.
struct FormationFacing {
    int32_t figure_type, layout, all_in_place, direction;
};
FormationFacing formation_facing(int32_t id);

// Distant battle and the war god's great curse.
void formation_legions_dispatch();
void formation_legions_return();
void formation_legions_apply_losses(int32_t percent);
int formation_legion_strongest_disband();

// Soldier figures that belong to formations (legions, invaders, herds).
int figure_is_formation_member(int32_t type);
