// The figures of the native settlements: the native walks between its hut
// and the meeting place, or attacks the city while the natives are
// restless; the native trader carries away goods the city exports.
#pragma once

void figure_action_native();
void figure_action_native_trader();
