#include "ui/buildmenu.h"

// stub: replaced when its module is built
void buildmenu_enable_all() {}
void buildmenu_compute_enables() {}
void buildmenu_buttons_update() {}
