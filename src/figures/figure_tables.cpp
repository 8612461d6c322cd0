#include "figures/figure.h"

// Category, maximum damage, melee attack and defence, missile defence,
// attack and range, reload delay, two unused bytes.
constexpr FigureTypeProperties figure_type_properties[FIGURE_TYPE_COUNT] = {
    {0, 0, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_NONE
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_IMMIGRANT
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_EMIGRANT
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_HOMELESS
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_CART_PUSHER
    {0, 0, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_LABOUR_SEEKER
    {0, 0, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_EXPLOSION
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_TAX_COLLECTOR
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_ENGINEER
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_STORAGE_CART
    {2, 40, 4, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_PREFECT
    {2, 80, 4, 0, 0, 4, 10, 100, {0, 0}},  // FIGURE_LEGION_JAVELIN
    {2, 120, 8, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_LEGION_FAST
    {2, 150, 10, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_LEGION_HEAVY
    {0, 0, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_LEGION_STANDARD
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_ACTOR
    {2, 100, 9, 2, 0, 0, 0, 0, {0, 0}},  // FIGURE_GLADIATOR
    {2, 100, 15, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_LION_TAMER
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_CHARIOTEER
    {1, 10, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_TRADE_CARAVAN
    {0, 0, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_TRADE_SHIP
    {1, 10, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_TRADE_CARAVAN_DONKEY
    {4, 12, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_PROTESTER
    {4, 12, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_CRIMINAL
    {4, 12, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_RIOTER
    {0, 0, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_FISHING_BOAT
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_MARKET_TRADER
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_PRIEST
    {1, 10, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_SCHOOL_CHILD
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_TEACHER
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_LIBRARIAN
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_BARBER
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_BATHHOUSE_WORKER
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_DOCTOR
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_SURGEON
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_TYPE_35
    {0, 0, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_MAP_FLAG
    {0, 0, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_RIVER_DRIFTER
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_DOCKER
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_MARKET_BUYER
    {1, 10, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_PATRICIAN
    {5, 40, 6, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_NATIVE
    {2, 50, 6, 0, 0, 6, 20, 50, {0, 0}},  // FIGURE_TOWER_SENTRY
    {3, 70, 5, 0, 0, 4, 10, 70, {0, 0}},  // FIGURE_ENEMY_43
    {3, 90, 7, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_ENEMY_44
    {3, 120, 12, 2, 2, 0, 0, 0, {0, 0}},  // FIGURE_ENEMY_45
    {3, 120, 7, 1, 0, 5, 10, 70, {0, 0}},  // FIGURE_ENEMY_CAMEL
    {3, 200, 20, 5, 8, 6, 10, 70, {0, 0}},  // FIGURE_ENEMY_ELEPHANT
    {3, 120, 15, 4, 4, 0, 0, 0, {0, 0}},  // FIGURE_ENEMY_48
    {3, 90, 7, 1, 0, 0, 0, 0, {0, 0}},  // FIGURE_ENEMY_49
    {3, 110, 10, 1, 2, 0, 0, 0, {0, 0}},  // FIGURE_ENEMY_50
    {3, 70, 5, 0, 0, 3, 10, 100, {0, 0}},  // FIGURE_ENEMY_51
    {3, 100, 6, 1, 0, 4, 10, 70, {0, 0}},  // FIGURE_ENEMY_52
    {3, 120, 15, 2, 3, 0, 0, 0, {0, 0}},  // FIGURE_ENEMY_53
    {3, 100, 9, 2, 0, 0, 0, 0, {0, 0}},  // FIGURE_REBEL_GLADIATOR
    {3, 90, 4, 0, 0, 4, 10, 100, {0, 0}},  // FIGURE_ENEMY_LEGION_JAVELIN
    {3, 100, 8, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_ENEMY_LEGION_FAST
    {3, 150, 13, 2, 0, 0, 0, 0, {0, 0}},  // FIGURE_ENEMY_LEGION_HEAVY
    {5, 40, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_NATIVE_TRADER
    {0, 100, 0, 0, 0, 12, 0, 0, {0, 0}},  // FIGURE_ENEMY_ARROW
    {0, 100, 0, 0, 0, 20, 0, 0, {0, 0}},  // FIGURE_JAVELIN
    {0, 100, 0, 0, 0, 200, 0, 0, {0, 0}},  // FIGURE_BALLISTA_BOLT
    {0, 100, 0, 0, 0, 0, 15, 200, {0, 0}},  // FIGURE_BALLISTA
    {0, 100, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_TYPE_63
    {0, 100, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_MISSIONARY
    {0, 100, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_FISHING_MARKER
    {0, 100, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_DELIVERY_BOY
    {0, 100, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_SHIPWRECK
    {1, 10, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_SHEEP
    {3, 80, 8, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_WOLF
    {1, 20, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_ZEBRA
    {0, 100, 0, 0, 0, 10, 0, 0, {0, 0}},  // FIGURE_ENEMY_JAVELIN
    {0, 100, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_HIPPODROME_CHARIOT
    {0, 100, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_TYPE_73
    {0, 100, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_TYPE_74
    {0, 100, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_TYPE_75
    {0, 100, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_TYPE_76
    {0, 100, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_TYPE_77
    {0, 100, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_TYPE_78
    {0, 100, 0, 0, 0, 0, 0, 0, {0, 0}},  // FIGURE_TYPE_79
};
static_assert(sizeof figure_type_properties / sizeof figure_type_properties[0] == FIGURE_TYPE_COUNT);

// Name group by FigureType: -1 no name, -2 an invader named by its army's
// enemy kind (figure_name_group).
constexpr int8_t figure_name_group_by_type[FIGURE_TYPE_COUNT] = {
    0, 0, 0, 0, 0, 0, -1, 3, 4, 0,  // 0..9
    5, 6, 7, 8, -1, 9, 10, 11, 12, 17,  // 10..19
    18, 17, 0, 0, 0, 18, 2, 1, 0, 1,  // 20..29
    1, 0, 2, 1, 1, 0, 0, 0, 0, 2,  // 30..39
    1, 13, 5, -2, -2, -2, -2, -2, -2, -2,  // 40..49
    -2, -2, -2, -2, 0, 6, 7, 8, 13, 0,  // 50..59
    0, 0, 0, -1, 1, -1, 0, 0, 0, 0,  // 60..69
    0, 0, -1, 0, 0, 0, 0, 0, 0, 0,  // 70..79
};
static_assert(sizeof figure_name_group_by_type == FIGURE_TYPE_COUNT);

// Base text item and cycle length of each name group.
constexpr FigureNameGroup figure_name_groups[FIGURE_NAME_GROUPS_USED] = {
    {1, 64},   {66, 32},  {99, 32},  {132, 32}, {165, 32}, {198, 32}, {231, 32},
    {264, 32}, {297, 32}, {330, 32}, {363, 32}, {396, 16}, {413, 16}, {430, 32},
    {463, 32}, {496, 32}, {529, 32}, {562, 16}, {579, 16},
};
static_assert(sizeof figure_name_groups / sizeof figure_name_groups[0] == FIGURE_NAME_GROUPS_USED);
