#include "ui/start_menu.h"

// stub: replaced when its module is built
int32_t map_list_selected;
