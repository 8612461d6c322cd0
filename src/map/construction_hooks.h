// What the construction code needs of the floors above it, reached through
// hooks the upper floor sets at start-up (all null in tests of the map alone,
// where they do nothing): the warning line, the redraw request, the
// confirmation question of clear land, the placement checks that only warn,
// and the build menu's recount after an arch.
#pragma once
#include <cstdint>

struct ConstructionHooks {
    // A placement begins: the warnings shown so far no longer silence its checks.
    void (*placement_start)();
    void (*warning)(int32_t type);
    void (*redraw)();
    // Asks message (a text of the confirmation popup) with yes and no; the
    // answer (1 yes, 0 no) goes to on_answer.
    void (*confirm)(int32_t message, void (*on_answer)(int yes));
    // The warning-only checks of a placed single building (type, shifted
    // anchor, size); not run in editor mode.
    void (*placement_checks)(int32_t type, int32_t x, int32_t y, int32_t size);
    void (*menu_enables)();
    // Herds near the end tile of a construction move away.
    void (*herds_scare)(int32_t x, int32_t y);
    // 1 when an enemy soldier stands within 12 tiles of either end.
    int (*enemy_near)(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // People of a cleared house leave as homeless walkers from its tile.
    void (*homeless)(int32_t x, int32_t y, int32_t people);
    // The city pays for what was built (only a city in use, never in the editor).
    void (*pay)(int32_t city, int32_t amount);
    // 1 when boats from the river entry reach a water tile beside the 3x3 dock site.
    int (*dock_reachable)(int32_t x, int32_t y);
    // Loads a large temple or the oracle takes from the city's warehouses, and
    // gives back when undone; without them only the city's totals change.
    int32_t (*goods_take)(int32_t city, int32_t resource, int32_t loads);
    void (*goods_give)(int32_t city, int32_t resource, int32_t loads);
    // An undone building leaves the map at once, tiles and record; without
    // it the building waits in state 2 for the city's clean-up.
    void (*take_down)(int32_t building_id);
};
extern ConstructionHooks construction_hooks;

void construction_warn(int32_t type);
void construction_redraw();
