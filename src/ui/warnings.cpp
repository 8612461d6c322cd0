#include "ui/warnings.h"

// stub: replaced when its module is built
void warning_show(int32_t) {}
void warnings_reset() {}
void warnings_draw() {}
