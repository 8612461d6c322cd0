// The click callbacks of the information window's buttons: help and close,
// the figure rows, the house page toggle and the storage orders. They take
// no arguments, read button_param1 and ask for a redraw.
#pragma once
#include <cstdint>

void info_help_click();
void info_exit_click();
void info_figure_select();
void info_house_details_toggle();
void info_granary_orders_open();
void info_warehouse_orders_open();
void info_storage_order_cycle();
void info_granary_empty_toggle();
void info_warehouse_orders_click();
// Never fired by a button, a menu or a key; each posts its on or off warning.
extern int32_t dev_switch_a, dev_switch_b, dev_switch_c;
void dev_switch_a_toggle();
void dev_switch_b_toggle();
void dev_switch_c_toggle();
