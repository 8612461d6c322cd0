#include "city/victory.h"

// stub: replaced when its module is built
void victory_check() {}
void victory_career_reset() {}
void victory_count_months() {}  // stub: replaced when its module is built
