/*
 * Defines the shared hook table and forwards redraws through it.
 */
#include "ui/ui_hooks.h"

UiHooks ui_hooks;

void ui_screen_redraw(int force) {
    if (ui_hooks.screen_redraw) ui_hooks.screen_redraw(force);
}
