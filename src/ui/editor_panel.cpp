#include "ui/editor_panel.h"

// stub: replaced when its module is built
int32_t editor_panel_page;
