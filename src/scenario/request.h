// The emperor's requests and the demand and price changes of the scenario:
// set up at the play start, advanced monthly.
#pragma once

void request_setup();
void request_monthly();
void trade_demand_changes_setup();
void trade_price_changes_setup();
void trade_demand_changes_monthly();
void trade_price_changes_monthly();
