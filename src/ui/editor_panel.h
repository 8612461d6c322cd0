// The editor side panel: which of its pages shows. Set at start-up and by the
// page buttons.
#pragma once
#include <cstdint>

// stub: replaced when its module is built
extern int32_t editor_panel_page;  // 0 terrain tools, 1 scenario
