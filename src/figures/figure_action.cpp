/*
 * Maps a figure type number to the function that acts for it. A constexpr builder first fills the
 * whole table with an action that does nothing, then overwrites the slots of the types that have
 * behaviour, and the table stays constant from then on. The figure tick looks a type up through
 * figure_action_for and calls the result at once. Actions take no arguments, so figure_current_id
 * has to name the acting figure before the call.
 */
#include "figures/figure_action.h"

#include "figures/action_animal.h"
#include "figures/action_caravan.h"
#include "figures/action_cart.h"
#include "figures/action_chariot.h"
#include "figures/action_enemy.h"
#include "figures/action_entertainer.h"
#include "figures/action_fishing.h"
#include "figures/action_legion.h"
#include "figures/action_market_buyer.h"
#include "figures/action_migrant.h"
#include "figures/action_missile.h"
#include "figures/action_native.h"
#include "figures/action_prefect.h"
#include "figures/action_service.h"
#include "figures/action_ship.h"
#include "figures/action_tower.h"
#include "figures/action_unrest.h"
#include "figures/action_walker.h"
#include "figures/map_flag.h"
#include "figures/river_drifter.h"

namespace {

// Fills the unassigned slots instead of a null pointer, so a caller can call whatever it looks up
// without testing it first.
void figure_action_none() {}

constexpr std::array<FigureAction, FIGURE_TYPE_COUNT> make_table() {
    std::array<FigureAction, FIGURE_TYPE_COUNT> t{};
    // Value initialisation leaves null pointers in the array; this replaces them, so that types
    // not assigned below, such as FIGURE_NONE or FIGURE_TYPE_63, can still be called.
    for (auto& a : t) a = figure_action_none;
    t[FIGURE_IMMIGRANT] = figure_action_immigrant;
    t[FIGURE_EMIGRANT] = figure_action_emigrant;
    t[FIGURE_HOMELESS] = figure_action_homeless;
    t[FIGURE_LABOUR_SEEKER] = figure_action_labour_seeker;
    t[FIGURE_EXPLOSION] = figure_action_explosion;
    t[FIGURE_TAX_COLLECTOR] = figure_action_tax_collector;
    t[FIGURE_ENGINEER] = figure_action_engineer;
    t[FIGURE_PREFECT] = figure_action_prefect;
    t[FIGURE_MARKET_TRADER] = figure_action_market_trader;
    t[FIGURE_PRIEST] = figure_action_priest;
    t[FIGURE_SCHOOL_CHILD] = figure_action_school_child;
    t[FIGURE_TEACHER] = figure_action_teacher;
    t[FIGURE_LIBRARIAN] = figure_action_librarian;
    t[FIGURE_BARBER] = figure_action_barber;
    t[FIGURE_BATHHOUSE_WORKER] = figure_action_bathhouse_worker;
    t[FIGURE_DOCTOR] = figure_action_doctor;
    t[FIGURE_SURGEON] = figure_action_surgeon;
    t[FIGURE_TYPE_35] = figure_action_type_35;
    t[FIGURE_PATRICIAN] = figure_action_patrician;
    t[FIGURE_MISSIONARY] = figure_action_missionary;
    t[FIGURE_MAP_FLAG] = figure_action_map_flag;
    t[FIGURE_RIVER_DRIFTER] = figure_action_river_drifter;
    t[FIGURE_FISHING_MARKER] = figure_action_fishing_marker;
    // Both ends are inclusive: the javelin, fast and heavy soldiers share one action, while the
    // standard that follows them in number has its own.
    for (int32_t type = FIGURE_LEGION_JAVELIN; type <= FIGURE_LEGION_HEAVY; type++)
        t[static_cast<size_t>(type)] = figure_action_legion_soldier;
    t[FIGURE_LEGION_STANDARD] = figure_action_legion_standard;
    for (int32_t type = FIGURE_ENEMY_43; type <= FIGURE_ENEMY_LEGION_HEAVY; type++)
        t[static_cast<size_t>(type)] = figure_action_enemy_soldier;
    // FIGURE_REBEL_GLADIATOR lies inside the range just filled, so this must come after the loop;
    // placed before it, the slot would end up with the enemy soldier action.
    t[FIGURE_REBEL_GLADIATOR] = figure_action_rebel_gladiator;
    t[FIGURE_PROTESTER] = figure_action_protester;
    t[FIGURE_CRIMINAL] = figure_action_criminal;
    t[FIGURE_RIOTER] = figure_action_rioter;
    t[FIGURE_NATIVE] = figure_action_native;
    t[FIGURE_NATIVE_TRADER] = figure_action_native_trader;
    t[FIGURE_TOWER_SENTRY] = figure_action_tower_sentry;
    t[FIGURE_BALLISTA] = figure_action_ballista;
    t[FIGURE_ENEMY_ARROW] = figure_action_enemy_arrow;
    t[FIGURE_JAVELIN] = figure_action_javelin;
    t[FIGURE_BALLISTA_BOLT] = figure_action_ballista_bolt;
    t[FIGURE_ENEMY_JAVELIN] = figure_action_enemy_javelin;
    t[FIGURE_SHEEP] = figure_action_sheep;
    t[FIGURE_WOLF] = figure_action_wolf;
    t[FIGURE_ZEBRA] = figure_action_zebra;
    t[FIGURE_CART_PUSHER] = figure_action_cart_pusher;
    t[FIGURE_STORAGE_CART] = figure_action_storage_cart;
    t[FIGURE_MARKET_BUYER] = figure_action_market_buyer;
    t[FIGURE_DELIVERY_BOY] = figure_action_delivery_boy;
    t[FIGURE_TRADE_CARAVAN] = figure_action_trade_caravan;
    t[FIGURE_TRADE_CARAVAN_DONKEY] = figure_action_caravan_donkey;
    t[FIGURE_TRADE_SHIP] = figure_action_trade_ship;
    t[FIGURE_DOCKER] = figure_action_docker;
    t[FIGURE_ACTOR] = figure_action_entertainer;
    t[FIGURE_GLADIATOR] = figure_action_entertainer;
    t[FIGURE_LION_TAMER] = figure_action_entertainer;
    t[FIGURE_CHARIOTEER] = figure_action_entertainer;
    t[FIGURE_FISHING_BOAT] = figure_action_fishing_boat;
    t[FIGURE_SHIPWRECK] = figure_action_shipwreck;
    t[FIGURE_HIPPODROME_CHARIOT] = figure_action_hippodrome_chariot;
    return t;
}

}  // namespace

// A const at namespace scope has internal linkage by default; the extern declaration in the
// included header is what lets other sources link to this table.
const std::array<FigureAction, FIGURE_TYPE_COUNT> figure_action_table = make_table();

FigureAction figure_action_for(int32_t type) {
    // The test has to come before the cast, since -1 as size_t would be a huge index. The highest
    // type that reaches the table is FIGURE_TYPE_COUNT - 1.
    if (type < 0 || type >= FIGURE_TYPE_COUNT) return figure_action_none;
    return figure_action_table[static_cast<size_t>(type)];
}
