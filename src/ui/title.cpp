#include "ui/title.h"

// stub: replaced when its module is built
void window_editor_title_draw() {}
