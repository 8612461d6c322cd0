#include "ui/button.h"

// stub: replaced when its module is built
int32_t button_param1;
int32_t button_param2;
