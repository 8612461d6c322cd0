// The reset of the view and the user interface, at start-up and from every
// scenario start.
#pragma once

// stub: replaced when its module is built
void scenario_reset_ui();
