// The top bar: its background, the menu bar of the current mode and, in game
// mode, the funds, population and date fields. Drawn by the map view's
// background (forced) and by the frame after every window (when changed).
#pragma once
#include <cstdint>

extern int32_t topbar_redraw;  // set by the menu bar and the tooltips
extern int32_t topbar_hover_field;  // 0 none, 1 funds, 2 population, 3 date
extern int32_t topbar_funds_x;
extern int32_t topbar_population_x;
extern int32_t topbar_date_x;
extern int32_t topbar_drawn_funds;
extern int32_t topbar_drawn_population;
extern int32_t topbar_drawn_month;

void topbar_draw(int32_t force);
// The bar painted now whatever the window: for a window that leaves the bar
// in view without drawing it.
void topbar_paint();
// Whether the top bar shows over window id.
int topbar_shown_on(int32_t window);
void topbar_field_hit();
void topbar_field_help();
