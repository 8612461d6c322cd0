#include "scenario/request.h"

// stub: replaced when its module is built
void request_setup() {}
void request_monthly() {}
void trade_demand_changes_setup() {}
void trade_price_changes_setup() {}
void trade_demand_changes_monthly() {}
void trade_price_changes_monthly() {}
