#include "figures/formation.h"

int32_t figure_enemy_count;

// stub: replaced when its module is built
void formation_clear_all() {}
void formation_invasion_tables_clear() {}
int32_t formation_create(int32_t, int32_t, int32_t, int32_t, int32_t) { return 0; }
void formation_delete(int32_t) {}
void formation_set_army(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void formation_legions_return() {}
void formation_legions_apply_losses(int32_t) {}
int32_t formation_enemy_type(int32_t) { return 0; }
void formation_make_herd(int32_t, int32_t, int32_t) {}
void formation_update_all(int32_t) {}
void formation_update_morale() {}
int formation_legion_away(int32_t) { return 0; }  // stub: replaced when its module is built
int formation_legion_strongest_disband() { return 0; }  // stub: replaced when its module is built
FormationFacing formation_facing(int32_t) { return {}; }  // stub: replaced when its module is built
void formation_member_killed(int32_t) {}  // stub: replaced when its module is built
