// Number and list popups. The window procedure hands them typed digits and Enter.
#pragma once
#include <cstdint>

void popup_number_key(uint8_t c);
void popup_number_enter();
