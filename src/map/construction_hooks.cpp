/*
 * Passes warnings and redraw requests on only when the matching hook is set.
 */
#include "map/construction_hooks.h"

ConstructionHooks construction_hooks;

void construction_warn(int32_t type) {
    if (construction_hooks.warning) construction_hooks.warning(type);
}

void construction_redraw() {
    if (construction_hooks.redraw) construction_hooks.redraw();
}
