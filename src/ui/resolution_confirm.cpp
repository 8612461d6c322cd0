#include "ui/resolution_confirm.h"

// stub: replaced when its module is built
void window_resolution_confirm_open() {}
