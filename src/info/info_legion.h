// The legion window: a legion's standard, soldiers, health, training and
// morale, its formation orders and the return to its fort.
#pragma once
#include <cstdint>

// What the window reads of a legion's formation record.
struct LegionView {
    int32_t ordinal, is_at_fort, figure_type, num_figures, layout, morale, has_military_training;
    int32_t total_damage, max_total_damage, all_in_place, prev_layout, cursed_lose_orders, in_distant_battle;
};
LegionView legion_view(int32_t formation_id);
// 5, or for heavy legions 4 trained and 3 untrained.
int32_t legion_order_count(const LegionView& v);
// Legions asking for recruits (the barracks window's demand).
int32_t info_legions_recruiting();

int32_t legion_health_item(const LegionView& v);
// The formation button (0..4) of the legion's layout, -1 none.
int32_t legion_layout_button(const LegionView& v);
// The layout a formation button (0..4) gives.
int32_t legion_button_layout(const LegionView& v, int32_t button);
// Title and explanation items for a hovered button (1..5, 0 none).
void legion_order_texts(const LegionView& v, int32_t hovered, int32_t* title, int32_t* explanation);

void legion_window_draw(int32_t formation_id);
void legion_window_draw_orders_foreground();
void legion_window_mouse();
void legion_order_layout();
void legion_order_return();
