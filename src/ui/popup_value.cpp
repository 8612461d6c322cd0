#include "ui/popup_value.h"

// stub: replaced when its module is built
void popup_number_key(uint8_t) {}
void popup_number_enter() {}
