// Victory check and the campaign career. Checked by the frame driver's tick;
// the career is reset by the settings defaults and on entering the editor.
#pragma once

void victory_check();
void victory_career_reset();
void victory_count_months();
