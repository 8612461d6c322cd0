#include "ui/button.h"

// stub: replaced when its module is built
int32_t button_param1;
int32_t button_param2;
int32_t button_hover_image;
int32_t button_hover_arrow;
int32_t menu_bar_hover;
int32_t ui_hit_x;
int32_t ui_hit_y;
