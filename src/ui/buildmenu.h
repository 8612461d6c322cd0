// The build menu: which buildings and build groups are offered, from the
// scenario's allowed buildings and the tutorial stages.
#pragma once

void buildmenu_enable_all();
void buildmenu_compute_enables();
void buildmenu_buttons_update();
