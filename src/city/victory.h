// Victory and defeat: the victory state read by the frame dispatch and the
// mission-end screens, the per-tick check, the monthly count and the career
// kept in the settings block. Checked by the frame driver's tick; the career
// is reset by the settings defaults and on entering the editor.
#pragma once
#include <cstdint>

extern int8_t victory_state;  // 0 nothing, 1 won, -1 lost

void victory_check();
void victory_count_months();
// A new career: no savings by rank, favour 50, rank and mission 0.
void victory_career_reset();
