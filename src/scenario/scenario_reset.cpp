#include "scenario/scenario_reset.h"

// stub: replaced when its module is built
void scenario_reset_ui() {}
